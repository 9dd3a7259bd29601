/*
 * Turns a BmpSpec into little-endian BMP bytes. BuildDib writes the info header in either the
 * 12-byte core layout or the longer one, then the masks, the palette and the 4-byte-padded rows.
 * BuildBmp puts the 14-byte file header in front, taking the file size from the DIB and the pixel
 * offset from TablesSize. PutU16 and PutU32 append bytes, while SetU32 overwrites in place and
 * throws through at() past the end.
 */
#include "tests/platform/gdi/codecs/bmp_builder.h"

namespace codecs_test {

void PutU16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void SetU32(Bytes& out, std::size_t offset, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.at(offset + i) = static_cast<std::uint8_t>(v >> (8 * i));
}

namespace {

std::size_t TablesSize(const BmpSpec& spec) {
  std::size_t size = spec.headerSize;
  // Masks follow the header as separate fields only after a 40-byte header; larger headers hold
  // them inside their stated size, so they add nothing here.
  if (spec.headerSize == 40) size += spec.masks.size() * 4;
  size += spec.palette.size() * (spec.headerSize == 12 ? 3 : 4);
  return size;
}

}  // namespace

Bytes BuildDib(const BmpSpec& spec) {
  Bytes out;
  PutU32(out, spec.headerSize);
  if (spec.headerSize == 12) {
    PutU16(out, static_cast<std::uint32_t>(spec.width));
    PutU16(out, static_cast<std::uint32_t>(spec.height));
    PutU16(out, spec.planes);
    PutU16(out, spec.bitsPerPixel);
  } else {
    PutU32(out, static_cast<std::uint32_t>(spec.width));
    PutU32(out, static_cast<std::uint32_t>(spec.height));
    PutU16(out, spec.planes);
    PutU16(out, spec.bitsPerPixel);
    PutU32(out, spec.compression);
    PutU32(out, 0);  // image size: may be 0 for BI_RGB
    PutU32(out, 2835);
    PutU32(out, 2835);
    PutU32(out, spec.colorsUsed);
    PutU32(out, 0);
    if (spec.headerSize == 40) {
      for (std::uint32_t m : spec.masks) PutU32(out, m);
    } else {
      std::size_t start = out.size();
      // Zero-fills the header up to its stated size, then writes the masks over the fields that
      // follow the first 40 bytes. For a 52-byte header, R, G and B land at offsets 40, 44 and 48.
      out.resize(spec.headerSize, 0);
      for (std::size_t i = 0; i < spec.masks.size(); ++i) SetU32(out, start + 4 * i, spec.masks[i]);
    }
  }
  for (std::uint32_t c : spec.palette) {
    out.push_back(static_cast<std::uint8_t>(c));
    out.push_back(static_cast<std::uint8_t>(c >> 8));
    out.push_back(static_cast<std::uint8_t>(c >> 16));
    if (spec.headerSize != 12) out.push_back(0);
  }
  const bool topDown = spec.height < 0;
  for (std::size_t i = 0; i < spec.rows.size(); ++i) {
    const Bytes& row = spec.rows[topDown ? i : spec.rows.size() - 1 - i];
    out.insert(out.end(), row.begin(), row.end());
    // Each row is padded to a multiple of four: a 9-byte row gets (4 − 9 % 4) % 4 = 3 zeros, and a
    // 12-byte row gets none.
    out.insert(out.end(), (4 - row.size() % 4) % 4, 0);
  }
  return out;
}

Bytes BuildBmp(const BmpSpec& spec) {
  Bytes dib = BuildDib(spec);
  Bytes out = {'B', 'M'};
  PutU32(out, static_cast<std::uint32_t>(14 + dib.size()));
  PutU32(out, 0);
  // The pixel offset is 14 plus the tables, for example 14 + 40 = 54 for a 24-bit file with no
  // masks or palette.
  PutU32(out, static_cast<std::uint32_t>(14 + TablesSize(spec)));
  out.insert(out.end(), dib.begin(), dib.end());
  return out;
}

}  // namespace codecs_test
