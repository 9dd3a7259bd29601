// The shared core of the BMP and ICO readers: validates a packed DIB header
// against the data it came with, then converts its rows to 32-bit pixels.
// Internal to the codecs library.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/gdi/codecs/byte_reader.h"
#include "platform/gdi/codecs/decoded_image.h"

namespace platform::codecs {

// One colour channel of a 16- or 32-bit pixel: where it sits and how wide
// it is, so any mask scales to 0..255.
struct ChannelMask {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint64_t max = 0;  // largest value after shifting; 0 for an absent channel

  std::uint32_t Extract(std::uint32_t pixel) const {
    if (max == 0) return 0;
    std::uint64_t v = (pixel & mask) >> shift;
    return static_cast<std::uint32_t>((v * 255 + max / 2) / max);
  }
};

struct DibLayout {
  int width = 0;
  int height = 0;  // rows of colour data (for icon entries: half the header's height)
  bool topDown = false;
  int bitsPerPixel = 0;
  bool bitfields = false;  // masks below decide 16/32-bit channels
  ChannelMask red, green, blue, alpha;
  std::uint32_t palette[256] = {};  // opaque 0xAARRGGBB; unused entries black
  std::uint64_t bitsOffset = 0;     // from the start of the DIB
  std::uint64_t stride = 0;         // bytes per row, padded to 4
};

enum class DibKind {
  kPlain,      // a bitmap: height may be negative (top-down)
  kIconEntry,  // an icon entry: bottom-up, height counts colour and mask rows
};

// Validates the header and the tables after it and computes the row layout.
// `bitsOffset` (from the DIB's start) overrides the default position of the
// rows (right after header, masks and palette); it may not point into those.
// Fails unless all rows fit in `dib`.
std::optional<DibLayout> ParseDib(std::span<const std::uint8_t> dib, DibKind kind,
                                  std::optional<std::uint64_t> bitsOffset);

// Converts the rows described by `layout` (already validated against `dib`).
std::optional<DecodedImage> DecodeDibPixels(std::span<const std::uint8_t> dib, const DibLayout& layout);

}  // namespace platform::codecs
