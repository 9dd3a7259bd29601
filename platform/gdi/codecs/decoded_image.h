// What every picture decoder hands back: the pixels plus the two facts about
// the file that bitmaps keep (their nominal depth and whether alpha is real).
#pragma once

#include <memory>

#include "platform/base/surface.h"

namespace platform::codecs {

struct DecodedImage {
  std::shared_ptr<platform::Surface> pixels;  // 0xAARRGGBB rows top to bottom
  int bitsPerPixel = 32;                      // the file's nominal depth (1, 4, 8, 16, 24, 32)
  bool hasAlpha = false;                      // true when the alpha channel carries data
};

}  // namespace platform::codecs
