// PNG: writing from surfaces, reading every colour type, and refusing
// damaged streams.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/gdi/codecs/png.h"
#include "tests/platform/gdi/codecs/allocation_probe.h"
#include "tests/platform/gdi/codecs/pixel_matchers.h"
#include "tests/platform/gdi/codecs/png_fixture.h"

namespace codecs_test {
namespace {

using platform::codecs::DecodePng;
using platform::codecs::EncodePng;
using platform::codecs::WritePng;

// Every channel stays within a byte: alpha at most 6 * 40 + 4 = 244, red 180, green 240, blue 120,
// so no value spills into its neighbour and no pixel is fully opaque.
platform::Surface Translucent() {
  platform::Surface s(7, 5);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) {
      s.Set(x, y, (static_cast<std::uint32_t>(x * 40 + y) << 24) | (static_cast<std::uint32_t>(x * 30) << 16) |
                      (static_cast<std::uint32_t>(y * 60) << 8) | static_cast<std::uint32_t>(x * y * 5));
    }
  }
  return s;
}

TEST(Png, EncodeDecodeRoundTrip) {
  const platform::Surface s = Translucent();

  // Pixels must match exactly, alpha included, so colour under partial alpha survives unchanged:
  // pixel (1, 0) stays 0x281E0000.
  auto rgba = DecodePng(EncodePng(s, true));
  ASSERT_TRUE(rgba.has_value());
  EXPECT_TRUE(rgba->hasAlpha);
  EXPECT_EQ(rgba->bitsPerPixel, 32);
  EXPECT_TRUE(SamePixels(*rgba->pixels, s));

  // The expected result of the default encode is the same colours with alpha forced to 0xFF.
  platform::Surface opaque = s;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) opaque.Set(x, y, s.At(x, y) | 0xFF000000u);
  }
  auto rgb = DecodePng(EncodePng(s));
  ASSERT_TRUE(rgb.has_value());
  EXPECT_FALSE(rgb->hasAlpha);
  EXPECT_EQ(rgb->bitsPerPixel, 24);
  EXPECT_TRUE(SamePixels(*rgb->pixels, opaque));
}

TEST(Png, WritePngWritesADecodableFileAndReportsFailure) {
  const platform::Surface s = Translucent();
  const std::string path = ::testing::TempDir() + "codecs_write_png_test.png";
  ASSERT_TRUE(WritePng(s, path, true));
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The file is removed before any assertion on its contents, so a failing check does not leave it
  // behind.
  std::remove(path.c_str());
  auto image = DecodePng(bytes);
  ASSERT_TRUE(image.has_value());
  EXPECT_TRUE(SamePixels(*image->pixels, s));

  // A directory that does not exist must give false.
  EXPECT_FALSE(WritePng(s, "/nonexistent-directory/shot.png"));
}

struct ColorTypeCase {
  const char* name;
  PngSpec spec;
  // Each entry is the ARGB pixel the decoder must produce.
  std::vector<std::uint32_t> expected;  // 2 x 2, top row first
  int bitsPerPixel;
  bool hasAlpha;
};

// Width and height stay at PngSpec's 2 x 2 defaults.
PngSpec Spec(int colorType, int bitDepth, std::vector<std::vector<std::uint8_t>> rows) {
  PngSpec spec;
  spec.colorType = colorType;
  spec.bitDepth = bitDepth;
  spec.rows = std::move(rows);
  return spec;
}

PngSpec WithPalette(PngSpec spec, std::vector<std::uint8_t> palette, std::vector<std::uint8_t> transparency = {}) {
  spec.palette = std::move(palette);
  spec.transparency = std::move(transparency);
  return spec;
}

std::vector<ColorTypeCase> ColorTypeCases() {
  // In "palette 4", row bytes 0x01 and 0x21 hold two 4-bit indices each, high nibble first (0,1
  // then 2,1). tRNS gives index 0 alpha 0 and index 1 alpha 0x80, and index 2 has no entry, so it
  // stays opaque. In "grey and alpha 8", each pair is grey then alpha, so 0x10, 0x20 becomes
  // 0x20101010.
  return {
      {"grey 8", Spec(PNG_COLOR_TYPE_GRAY, 8, {{0x00, 0xFF}, {0x80, 0x40}}),
       {0xFF000000, 0xFFFFFFFF, 0xFF808080, 0xFF404040}, 8, false},
      // 1-bit grey: the high bit is the first pixel.
      {"grey 1", Spec(PNG_COLOR_TYPE_GRAY, 1, {{0x80}, {0x40}}),
       {0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFFFFFFFF}, 8, false},
      {"grey 8 with a transparent key", [] {
         PngSpec spec = Spec(PNG_COLOR_TYPE_GRAY, 8, {{0x00, 0xFF}, {0x80, 0x40}});
         // Key 0x0080 matches the 0x80 sample at (0, 1), which decodes as 0x00808080; the key
         // turns the image into 32 bits with alpha.
         spec.transparency = {0x00, 0x80};
         return spec;
       }(),
       {0xFF000000, 0xFFFFFFFF, 0x00808080, 0xFF404040}, 32, true},
      {"grey and alpha 8", Spec(PNG_COLOR_TYPE_GRAY_ALPHA, 8, {{0x10, 0x20, 0x30, 0x40}, {0x50, 0x60, 0x70, 0x80}}),
       {0x20101010, 0x40303030, 0x60505050, 0x80707070}, 32, true},
      {"RGB 8", Spec(PNG_COLOR_TYPE_RGB, 8, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}),
       {0xFF010203, 0xFF040506, 0xFF070809, 0xFF0A0B0C}, 24, false},
      // 16-bit samples scale to 8 bits: 0x8080 is 0x80.
      {"RGB 16", Spec(PNG_COLOR_TYPE_RGB, 16, {{0xFF, 0xFF, 0, 0, 0x80, 0x80, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}),
       {0xFFFF0080, 0xFF000000, 0xFF000000, 0xFFFFFFFF}, 24, false},
      {"RGBA 8", Spec(PNG_COLOR_TYPE_RGB_ALPHA, 8, {{1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15, 16}}),
       {0x04010203, 0x08050607, 0x0C090A0B, 0x100D0E0F}, 32, true},
      {"palette 8", WithPalette(Spec(PNG_COLOR_TYPE_PALETTE, 8, {{0, 1}, {2, 1}}), {255, 0, 0, 0, 255, 0, 0, 0, 255}),
       {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF00FF00}, 8, false},
      {"palette 4 with transparency",
       WithPalette(Spec(PNG_COLOR_TYPE_PALETTE, 4, {{0x01}, {0x21}}), {255, 0, 0, 0, 255, 0, 0, 0, 255}, {0x00, 0x80}),
       {0x00FF0000, 0x8000FF00, 0xFF0000FF, 0x8000FF00}, 32, true},
  };
}

TEST(Png, DecodesEveryColourType) {
  for (const ColorTypeCase& c : ColorTypeCases()) {
    SCOPED_TRACE(c.name);
    // The fixtures come from libpng directly, so these layouts do not depend on EncodePng.
    auto image = DecodePng(WritePngFixture(c.spec));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->bitsPerPixel, c.bitsPerPixel);
    EXPECT_EQ(image->hasAlpha, c.hasAlpha);
    EXPECT_TRUE(PixelsAre(*image->pixels, 2, 2, c.expected));
  }
}

TEST(Png, UndoesInterlacing) {
  PngSpec spec = Spec(PNG_COLOR_TYPE_RGB_ALPHA, 8, {});
  // 9 is one pixel past the 8 x 8 Adam7 tile, so the passes also cover partial tiles at the right
  // and bottom edges.
  spec.width = 9;
  spec.height = 9;
  spec.interlaced = true;
  std::vector<std::uint32_t> expected;
  for (int y = 0; y < 9; ++y) {
    std::vector<std::uint8_t> row;
    for (int x = 0; x < 9; ++x) {
      // Values stay within a byte: red and green reach 160, and alpha falls no lower than 255 - 64
      // = 191.
      const std::uint8_t r = static_cast<std::uint8_t>(x * 20), g = static_cast<std::uint8_t>(y * 20),
                         b = static_cast<std::uint8_t>(x + y), a = static_cast<std::uint8_t>(255 - x * y);
      row.insert(row.end(), {r, g, b, a});
      expected.push_back((std::uint32_t{a} << 24) | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b);
    }
    spec.rows.push_back(row);
  }
  auto image = DecodePng(WritePngFixture(spec));
  ASSERT_TRUE(image.has_value());
  EXPECT_TRUE(PixelsAre(*image->pixels, 9, 9, expected));
}

TEST(Png, RefusesDamagedStreams) {
  const auto good = EncodePng(Translucent(), true);
  ASSERT_TRUE(DecodePng(good).has_value());
  // Rewriting the true size first shows the recomputed CRC is right, so each failure below comes
  // from the size alone.
  ASSERT_TRUE(DecodePng(WithPngSize(good, 7, 5)).has_value()) << "the size patch itself must keep the file valid";

  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<std::uint8_t> badCrc = good;
  // Byte 20 is the high byte of the IHDR height; changing it without updating the CRC leaves only
  // the checksum to catch it.
  badCrc[20] ^= 0x01;
  std::vector<std::uint8_t> notPng = good;
  notPng[1] = 'X';
  for (const Case& c : {Case{"empty", {}}, Case{"signature", notPng}, Case{"IHDR CRC", badCrc},
                        Case{"width 0", WithPngSize(good, 0, 5)}, Case{"100000 x 100000", WithPngSize(good, 100000, 100000)},
                        Case{"more rows than data", WithPngSize(good, 7, 50)}}) {
    SCOPED_TRACE(c.name);
    // The largest allocation recorded during the decode must stay under 1 << 20 bytes, so 100000 x
    // 100000 is refused before its pixel memory is requested.
    AllocationProbe probe;
    EXPECT_FALSE(DecodePng(c.bytes).has_value());
    EXPECT_LT(probe.Largest(), 1u << 20);
  }
}

TEST(Png, EveryTruncationFails) {
  const auto good = EncodePng(Translucent(), true);
  // Every prefix from empty up to one byte short is tried.
  for (std::size_t n = 0; n < good.size(); ++n) {
    std::vector<std::uint8_t> head(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_FALSE(DecodePng(head).has_value()) << "cut to " << n << " of " << good.size();
  }
}

}  // namespace
}  // namespace codecs_test
