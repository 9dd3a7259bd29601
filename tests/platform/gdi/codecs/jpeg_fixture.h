// Makes JPEG fixtures with libjpeg's compressor: baseline or progressive,
// colour, greyscale or Adobe-style CMYK.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/surface.h"

namespace codecs_test {

enum class JpegKind { kColor, kGray, kCmyk };

struct JpegOptions {
  JpegKind kind = JpegKind::kColor;
  bool progressive = false;
  int quality = 95;
};

// Greyscale stores the red channel; CMYK stores inverted ink values (as
// Adobe's writers do, with an Adobe marker) that decode back to the colour.
std::vector<std::uint8_t> CompressJpeg(const platform::Surface& picture, const JpegOptions& options);

// A greyscale progressive JPEG of `scans` scans (at most 704): the DC
// coefficient and every AC coefficient alone, refined one bit per scan.
std::vector<std::uint8_t> CompressGrayWithScans(const platform::Surface& picture, int scans);

// A picture of four flat quadrants (top-left, top-right, bottom-left,
// bottom-right), colours 0x00RRGGBB.
platform::Surface Quadrants(int width, int height, const std::uint32_t (&colors)[4]);

}  // namespace codecs_test
