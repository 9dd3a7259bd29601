// Writing BMP files: header fields, bottom-up rows, and round trips through
// the reader.
#include <gtest/gtest.h>

#include "platform/gdi/codecs/bmp.h"
#include "tests/platform/gdi/codecs/pixel_matchers.h"

namespace codecs_test {
namespace {

using platform::codecs::DecodeBmp;
using platform::codecs::EncodeBmp;

std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b.at(at) | (b.at(at + 1) << 8) | (b.at(at + 2) << 16) | (static_cast<std::uint32_t>(b.at(at + 3)) << 24);
}

// An odd width, so 24-bit rows need padding, with distinct values per pixel
// and per channel, alpha varying.
platform::Surface Sample() {
  platform::Surface s(5, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      std::uint32_t a = static_cast<std::uint32_t>(40 * x + 10 * y + 5);
      s.Set(x, y, (a << 24) | (static_cast<std::uint32_t>(x * 50) << 16) | (static_cast<std::uint32_t>(y * 100) << 8) |
                      static_cast<std::uint32_t>(x + 7 * y));
    }
  }
  return s;
}

TEST(BmpEncode, WritesA54ByteHeaderAndBottomUpRows) {
  struct Case {
    int bpp;
    std::size_t stride;
  };
  for (Case c : {Case{24, 16}, Case{32, 20}}) {
    SCOPED_TRACE(c.bpp);
    const platform::Surface s = Sample();
    const auto file = EncodeBmp(s, c.bpp);
    ASSERT_EQ(file.size(), 54 + c.stride * 3);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(U32At(file, 2), file.size());
    EXPECT_EQ(U32At(file, 10), 54u);
    EXPECT_EQ(U32At(file, 14), 40u);
    EXPECT_EQ(U32At(file, 18), 5u);
    EXPECT_EQ(U32At(file, 22), 3u);  // positive height: bottom-up
    EXPECT_EQ(file[28], c.bpp);
    EXPECT_EQ(U32At(file, 30), 0u);  // BI_RGB
    // The first stored row is the picture's bottom row.
    const std::uint32_t bottomLeft = s.At(0, 2);
    EXPECT_EQ(file[54], bottomLeft & 0xFF);
    EXPECT_EQ(file[55], (bottomLeft >> 8) & 0xFF);
    EXPECT_EQ(file[56], (bottomLeft >> 16) & 0xFF);
  }
}

TEST(BmpEncode, RoundTripsThroughTheReader) {
  const platform::Surface s = Sample();

  auto deep = DecodeBmp(EncodeBmp(s, 32));
  ASSERT_TRUE(deep.has_value());
  EXPECT_EQ(deep->bitsPerPixel, 32);
  EXPECT_TRUE(deep->hasAlpha);
  EXPECT_TRUE(SamePixels(*deep->pixels, s));

  // 24 bits drop alpha; the reader returns the same colours, opaque.
  platform::Surface opaque = s;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) opaque.Set(x, y, s.At(x, y) | 0xFF000000u);
  }
  auto flat = DecodeBmp(EncodeBmp(s, 24));
  ASSERT_TRUE(flat.has_value());
  EXPECT_EQ(flat->bitsPerPixel, 24);
  EXPECT_FALSE(flat->hasAlpha);
  EXPECT_TRUE(SamePixels(*flat->pixels, opaque));
}

TEST(BmpEncode, RefusesDepthsOtherThan24And32) {
  const platform::Surface s = Sample();
  for (int bpp : {0, 1, 8, 16, 31, 48}) EXPECT_TRUE(EncodeBmp(s, bpp).empty()) << bpp;
}

}  // namespace
}  // namespace codecs_test
