// A skin bitmap: pixels plus the nominal depth of the file they came from
// (24 or 32 for skins). An empty bitmap has no pixels.
#pragma once

#include <memory>

#include "platform/base/surface.h"

namespace skin {

struct SkinBitmap {
  std::shared_ptr<platform::Surface> pixels;
  int bitsPerPixel = 24;

  bool Empty() const { return !pixels; }
  int Width() const { return pixels ? pixels->Width() : 0; }
  int Height() const { return pixels ? pixels->Height() : 0; }
};

}  // namespace skin
