// Writes PNG files of any colour type with libpng directly, so the decoder
// is tested on formats our own encoder never produces.
#pragma once

#include <cstdint>
#include <vector>

namespace codecs_test {

struct PngSpec {
  int width = 2;
  int height = 2;
  int colorType = 0;  // PNG_COLOR_TYPE_*
  int bitDepth = 8;
  bool interlaced = false;
  std::vector<std::vector<std::uint8_t>> rows;  // packed sample bytes as PNG stores them
  std::vector<std::uint8_t> palette;            // R, G, B triples
  std::vector<std::uint8_t> transparency;       // tRNS: palette alphas, or a grey/RGB key as 16-bit samples
};

std::vector<std::uint8_t> WritePngFixture(const PngSpec& spec);

// Rewrites the width and height in a PNG's IHDR chunk and fixes its CRC,
// so only the size is wrong.
std::vector<std::uint8_t> WithPngSize(std::vector<std::uint8_t> png, std::uint32_t width, std::uint32_t height);

}  // namespace codecs_test
