/*
 * Writes a surface as an uncompressed .bmp file. It checks the depth and size, computes the padded
 * row stride, and writes the 54 bytes of headers. It then emits the surface rows from last to
 * first, as little-endian B, G, R (and A) bytes.
 */
#include "platform/gdi/codecs/bmp.h"

#include "platform/gdi/codecs/byte_reader.h"

namespace platform::codecs {

std::vector<std::uint8_t> EncodeBmp(const platform::Surface& pixels, int bitsPerPixel) {
  if (bitsPerPixel != 24 && bitsPerPixel != 32) return {};
  const int width = pixels.Width();
  const int height = pixels.Height();
  if (width <= 0 || height <= 0) return {};
  // Each row rounds up to whole 32-bit words. For example, width 3 at 24 bits is 72 bits, and (72
  // + 31) / 32 * 4 = 12 bytes: 9 bytes of pixels and 3 of padding.
  const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bitsPerPixel + 31) / 32 * 4;
  const std::uint64_t imageSize = stride * static_cast<std::uint64_t>(height);
  constexpr std::uint32_t kHeadersSize = 14 + 40;
  // The file-size field is 32 bits, so a file of 2^32 bytes or more cannot be described and yields
  // an empty vector instead.
  if (imageSize + kHeadersSize > 0xFFFFFFFFu) return {};

  std::vector<std::uint8_t> out;
  out.reserve(kHeadersSize + imageSize);
  out.push_back('B');
  out.push_back('M');
  PutU32(out, static_cast<std::uint32_t>(kHeadersSize + imageSize));
  PutU32(out, 0);  // reserved
  PutU32(out, kHeadersSize);
  PutU32(out, 40);
  PutU32(out, static_cast<std::uint32_t>(width));
  PutU32(out, static_cast<std::uint32_t>(height));  // positive: bottom-up
  PutU16(out, 1);
  PutU16(out, static_cast<std::uint16_t>(bitsPerPixel));
  PutU32(out, 0);  // BI_RGB
  PutU32(out, static_cast<std::uint32_t>(imageSize));
  PutU32(out, 2835);  // 72 dots per inch, in pixels per metre
  PutU32(out, 2835);
  PutU32(out, 0);
  PutU32(out, 0);

  // Bytes of zero padding per row. This is 0 whenever width times bytes per pixel is already a
  // multiple of 4, as at 32 bits.
  const std::size_t padding = static_cast<std::size_t>(stride) - static_cast<std::size_t>(width) * (bitsPerPixel / 8);
  // The positive height in the header means the first stored row is the bottom of the picture, so
  // rows go out from the last surface row up.
  for (int y = height - 1; y >= 0; --y) {
    const std::uint32_t* row = pixels.Row(y);
    for (int x = 0; x < width; ++x) {
      std::uint32_t p = row[x];
      out.push_back(static_cast<std::uint8_t>(p));
      out.push_back(static_cast<std::uint8_t>(p >> 8));
      out.push_back(static_cast<std::uint8_t>(p >> 16));
      if (bitsPerPixel == 32) out.push_back(static_cast<std::uint8_t>(p >> 24));
    }
    out.insert(out.end(), padding, 0);
  }
  return out;
}

}  // namespace platform::codecs
