// Builds small BMP files byte by byte for the codec tests, so each test
// states the exact header fields and row bytes of the format it checks.
#pragma once

#include <cstdint>
#include <vector>

namespace codecs_test {

using Bytes = std::vector<std::uint8_t>;

void PutU16(Bytes& out, std::uint32_t v);
void PutU32(Bytes& out, std::uint32_t v);
void SetU32(Bytes& out, std::size_t offset, std::uint32_t v);

struct BmpSpec {
  std::uint32_t headerSize = 40;  // 12, 40, 52, 56, 108 or 124
  std::int32_t width = 3;
  std::int32_t height = 2;  // negative: rows stored top-down
  std::uint16_t planes = 1;
  std::uint16_t bitsPerPixel = 24;
  std::uint32_t compression = 0;
  std::vector<std::uint32_t> masks;    // R, G, B[, A]: after a 40-byte header, else inside the header
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB, written as quads (triples after a 12-byte header)
  std::uint32_t colorsUsed = 0;
  // Unpadded pixel bytes of each row, top row first; the builder pads each
  // to 4 bytes and stores them bottom-up unless height is negative.
  std::vector<Bytes> rows;
};

// The packed DIB: header, masks, palette, rows.
Bytes BuildDib(const BmpSpec& spec);
// The DIB behind a 14-byte file header whose data offset points at the rows.
Bytes BuildBmp(const BmpSpec& spec);

}  // namespace codecs_test
