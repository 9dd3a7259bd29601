// Reading every BMP format we accept, from hand-built 3 × 2 files with known
// pixels, both as .bmp files and as packed DIBs.
#include <gtest/gtest.h>

#include "platform/gdi/codecs/bmp.h"
#include "tests/platform/gdi/codecs/bmp_builder.h"
#include "tests/platform/gdi/codecs/pixel_matchers.h"

namespace codecs_test {
namespace {

using platform::codecs::DecodeBmp;
using platform::codecs::DecodeDib;

// One decoder case: the spec is built both as a file and as a packed DIB, with the ARGB pixels the
// decoder must return and whether it must report alpha.
struct FormatCase {
  const char* name;
  BmpSpec spec;
  std::vector<std::uint32_t> expected;  // 3 × 2, top row first
  bool hasAlpha = false;
};

// Gives each index a distinct colour: red rises with i, green falls and blue is half of i. For
// example, Ramp(128) has red 0x80, green 0x7F and blue 0x40, which is 0x807F40.
std::uint32_t Ramp(std::uint32_t i) { return (i << 16) | ((255 - i) << 8) | (i / 2); }

// Supplies all 256 entries, so any 8-bit index has its own colour, and the pixel read back shows
// which index the decoder took.
std::vector<std::uint32_t> RampPalette() {
  std::vector<std::uint32_t> palette;
  for (std::uint32_t i = 0; i < 256; ++i) palette.push_back(Ramp(i));
  return palette;
}

// Stored pixel bytes are blue, green, red, so {0, 0, 0xFF} is red and {0x20, 0x40, 0x80} is
// 0x804020.
const Bytes kRgbTop24 = {0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0};                  // red, green, blue
const Bytes kRgbBottom24 = {0xFF, 0xFF, 0xFF, 0, 0, 0, 0x20, 0x40, 0x80};       // white, black, brown
const std::vector<std::uint32_t> kRgbExpected = {Opaque(kRed),   Opaque(kGreen), Opaque(kBlue),
                                                 Opaque(kWhite), Opaque(kBlack), Opaque(kBrown)};

// The width stays at BmpSpec's default of 3, which is why every case here decodes to 3 × 2.
BmpSpec Spec(std::uint32_t headerSize, std::int32_t height, std::uint16_t bpp, std::vector<Bytes> rows) {
  BmpSpec spec;
  spec.headerSize = headerSize;
  spec.height = height;
  spec.bitsPerPixel = bpp;
  spec.rows = std::move(rows);
  return spec;
}

BmpSpec WithPalette(BmpSpec spec, std::vector<std::uint32_t> palette, std::uint32_t colorsUsed = 0) {
  spec.palette = std::move(palette);
  spec.colorsUsed = colorsUsed;
  return spec;
}

BmpSpec WithMasks(BmpSpec spec, std::vector<std::uint32_t> masks) {
  spec.compression = 3;  // BI_BITFIELDS
  spec.masks = std::move(masks);
  return spec;
}

std::vector<FormatCase> FormatCases() {
  // In the 1-bit cases, 0xA0 = 1010 0000 gives the top row the indices 1, 0, 1, and 0x60 = 0110
  // 0000 gives the bottom row 0, 1, 1. Only the three high bits are pixels. In the 4-bit case,
  // 0x01 0x20 holds the indices 0, 1, 2 and 0x25 0x00 holds 2, 5, 0.
  const std::uint32_t p0 = 0x112233, p1 = 0xCCDDEE;
  // Multi-byte pixels are little-endian. In the 5-5-5 case, 0x00 0x7C reads as 0x7C00, which is
  // all five red bits. The pair 0x10 0x42 reads as 0x4210, which is 16 in each channel.
  return {
      {"1bpp", WithPalette(Spec(40, 2, 1, {{0xA0}, {0x60}}), {p0, p1}),
       {Opaque(p1), Opaque(p0), Opaque(p1), Opaque(p0), Opaque(p1), Opaque(p1)}},
      {"1bpp core header", WithPalette(Spec(12, 2, 1, {{0xA0}, {0x60}}), {p0, p1}),
       {Opaque(p1), Opaque(p0), Opaque(p1), Opaque(p0), Opaque(p1), Opaque(p1)}},
      // Three colours used; index 5 lies past them and reads as black.
      {"4bpp short palette", WithPalette(Spec(40, 2, 4, {{0x01, 0x20}, {0x25, 0x00}}), {kRed, kGreen, kBlue}, 3),
       {Opaque(kRed), Opaque(kGreen), Opaque(kBlue), Opaque(kBlue), Opaque(kBlack), Opaque(kRed)}},
      {"8bpp full palette", WithPalette(Spec(40, 2, 8, {{0, 128, 255}, {7, 9, 200}}), RampPalette()),
       {Opaque(Ramp(0)), Opaque(Ramp(128)), Opaque(Ramp(255)), Opaque(Ramp(7)), Opaque(Ramp(9)), Opaque(Ramp(200))}},
      {"8bpp top-down", WithPalette(Spec(40, -2, 8, {{0, 128, 255}, {7, 9, 200}}), RampPalette()),
       {Opaque(Ramp(0)), Opaque(Ramp(128)), Opaque(Ramp(255)), Opaque(Ramp(7)), Opaque(Ramp(9)), Opaque(Ramp(200))}},
      {"8bpp core header", WithPalette(Spec(12, 2, 8, {{0, 128, 255}, {7, 9, 200}}), RampPalette()),
       {Opaque(Ramp(0)), Opaque(Ramp(128)), Opaque(Ramp(255)), Opaque(Ramp(7)), Opaque(Ramp(9)), Opaque(Ramp(200))}},
      // 5-5-5: 16 of 31 scales to 132.
      {"16bpp default 555", Spec(40, 2, 16, {{0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00}, {0xFF, 0x7F, 0, 0, 0x10, 0x42}}),
       {Opaque(kRed), Opaque(kGreen), Opaque(kBlue), Opaque(kWhite), Opaque(kBlack), Opaque(0x848484)}},
      // 5-6-5: green 32 of 63 scales to 130.
      {"16bpp bitfields 565",
       WithMasks(Spec(40, 2, 16, {{0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00}, {0xFF, 0xFF, 0, 0, 0x10, 0x84}}),
                 {0xF800, 0x07E0, 0x001F}),
       {Opaque(kRed), Opaque(kGreen), Opaque(kBlue), Opaque(kWhite), Opaque(kBlack), Opaque(0x848284)}},
      {"16bpp 565 in a 52-byte header",
       WithMasks(Spec(52, -2, 16, {{0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00}, {0xFF, 0xFF, 0, 0, 0x10, 0x84}}),
                 {0xF800, 0x07E0, 0x001F}),
       {Opaque(kRed), Opaque(kGreen), Opaque(kBlue), Opaque(kWhite), Opaque(kBlack), Opaque(0x848284)}},
      // 4-4-4-4 with alpha in a V5 header: 8 of 15 scales to 136, 4 to 68, 2 to 34.
      {"16bpp V5 4444 with alpha",
       WithMasks(Spec(124, 2, 16, {{0x00, 0xFF, 0xF0, 0x80, 0x0F, 0x00}, {0xFF, 0xFF, 0x00, 0xF0, 0x42, 0xF8}}),
                 {0x0F00, 0x00F0, 0x000F, 0xF000}),
       {0xFFFF0000, 0x8800FF00, 0x000000FF, 0xFFFFFFFF, 0xFF000000, 0xFF884422},
       true},
      {"24bpp bottom-up", Spec(40, 2, 24, {kRgbTop24, kRgbBottom24}), kRgbExpected},
      {"24bpp top-down", Spec(40, -2, 24, {kRgbTop24, kRgbBottom24}), kRgbExpected},
      {"24bpp core header", Spec(12, 2, 24, {kRgbTop24, kRgbBottom24}), kRgbExpected},
      {"24bpp V4 header", Spec(108, 2, 24, {kRgbTop24, kRgbBottom24}), kRgbExpected},
      {"24bpp V5 header top-down", Spec(124, -2, 24, {kRgbTop24, kRgbBottom24}), kRgbExpected},
      // Alpha bytes all zero: an unused byte, so the picture is opaque.
      {"32bpp zero alpha is opaque",
       Spec(40, 2, 32, {{0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0x20, 0x40, 0x80, 0}}),
       kRgbExpected},
      {"32bpp alpha kept",
       Spec(40, 2, 32, {{0, 0, 0xFF, 0x80, 0, 0xFF, 0, 0xFF, 0xFF, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0, 0x20, 0x40, 0x80, 0x7F}}),
       {0x80FF0000, 0xFF00FF00, 0x000000FF, 0x01FFFFFF, 0x00000000, 0x7F804020},
       true},
      {"32bpp V5 BI_RGB top-down",
       Spec(124, -2, 32, {{0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0x20, 0x40, 0x80, 0}}),
       kRgbExpected},
      // Red in the low byte: the masks, not the byte order, place channels.
      {"32bpp bitfields swapped channels",
       WithMasks(Spec(40, 2, 32, {{0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0}, {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0x80, 0x40, 0x20, 0}}),
                 {0x000000FF, 0x0000FF00, 0x00FF0000}),
       kRgbExpected},
      {"32bpp V4 bitfields with alpha mask",
       WithMasks(Spec(108, 2, 32, {{0, 0, 0xFF, 0x80, 0, 0xFF, 0, 0xFF, 0xFF, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0, 0x20, 0x40, 0x80, 0x7F}}),
                 {0xFF0000, 0xFF00, 0xFF, 0xFF000000}),
       {0x80FF0000, 0xFF00FF00, 0x000000FF, 0x01FFFFFF, 0x00000000, 0x7F804020},
       true},
      // 2-10-10-10 without an alpha mask: the top bits are ignored; 512 of 1023 is 128.
      {"32bpp bitfields 10-bit channels",
       WithMasks(Spec(40, 2, 32, {{0, 0, 0xF0, 0x3F, 0x00, 0xFC, 0x0F, 0, 0xFF, 0x03, 0, 0}, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0x20}}),
                 {0x3FF00000, 0x000FFC00, 0x000003FF}),
       {Opaque(kRed), Opaque(kGreen), Opaque(kBlue), Opaque(kWhite), Opaque(kBlack), Opaque(0x800000)}},
  };
}

// Every case goes through both entry points: DecodeDib on the bare DIB and DecodeBmp on the same
// DIB behind a file header. Both readers must therefore agree on each format.
TEST(BmpDecode, ReadsEveryFormatAsFileAndAsPackedDib) {
  for (const FormatCase& c : FormatCases()) {
    SCOPED_TRACE(c.name);
    for (bool packed : {false, true}) {
      SCOPED_TRACE(packed ? "packed DIB" : "BMP file");
      auto image = packed ? DecodeDib(BuildDib(c.spec)) : DecodeBmp(BuildBmp(c.spec));
      ASSERT_TRUE(image.has_value());
      // The reported depth must be the file's own bitsPerPixel as the spec set it.
      EXPECT_EQ(image->bitsPerPixel, c.spec.bitsPerPixel);
      EXPECT_EQ(image->hasAlpha, c.hasAlpha);
      EXPECT_TRUE(PixelsAre(*image->pixels, 3, 2, c.expected));
    }
  }
}

TEST(BmpDecode, HonoursThePixelOffsetOfTheFileHeader) {
  // Some writers leave a gap between the tables and the rows.
  BmpSpec spec = Spec(40, 2, 24, {kRgbTop24, kRgbBottom24});
  Bytes file = BuildBmp(spec);
  // With no palette or masks, the rows start right after the 14-byte file header and the 40-byte
  // info header.
  const std::size_t rowsAt = 14 + 40;
  // Ten 0xEE bytes go in before the rows, and the offset field at byte 10 is moved to 64. A reader
  // that assumed the rows follow the tables would decode the filler as pixels.
  file.insert(file.begin() + rowsAt, 10, 0xEE);
  SetU32(file, 10, rowsAt + 10);
  auto image = DecodeBmp(file);
  ASSERT_TRUE(image.has_value());
  EXPECT_TRUE(PixelsAre(*image->pixels, 3, 2, kRgbExpected));
}

TEST(BmpDecode, RowPaddingIsSkippedOnWideRows) {
  // 5 pixels of 24 bits: 15 bytes, padded to 16 per row.
  BmpSpec spec = Spec(40, 2, 24, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                                  {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}});
  // The width is set after Spec, which keeps the default width of 3.
  spec.width = 5;
  auto image = DecodeBmp(BuildBmp(spec));
  ASSERT_TRUE(image.has_value());
  // Each 3-byte pixel is B, G, R, so bytes 1, 2, 3 become 0xFF030201. The bottom row is stored
  // first with one pad byte, and if that pad were read as a pixel byte, the top row would come out
  // shifted by one.
  EXPECT_TRUE(PixelsAre(*image->pixels, 5, 2,
                        {0xFF030201, 0xFF060504, 0xFF090807, 0xFF0C0B0A, 0xFF0F0E0D,
                         0xFF121110, 0xFF151413, 0xFF181716, 0xFF1B1A19, 0xFF1E1D1C}));
}

}  // namespace
}  // namespace codecs_test
