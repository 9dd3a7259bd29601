/*
 * Checks the skin pixel helpers: greying, magenta replacement, mirror, flip and quarter turns,
 * colour blending, the saturation figure, cached gradient ramps and the clipped gradient fill.
 * Test bitmaps sit on shared platform::Surface objects and often hold their own coordinates, so
 * every pixel move can be checked exactly. The ramp cache is process-wide state, so the tests that
 * use it reset it first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "skin/data/bitmap_helpers.h"

namespace {

using skin::SkinBitmap;

// COLORREF keeps red in the low byte, while surfaces hold ARGB with red in bits 16 to 23: Rgb(237,
// 242, 249) is 0x00F9F2ED here but reads 0xFFEDF2F9 from a surface.
constexpr COLORREF Rgb(int r, int g, int b) {
  return static_cast<COLORREF>(r) | static_cast<COLORREF>(g) << 8 | static_cast<COLORREF>(b) << 16;
}

// A w x h bitmap whose pixel (x, y) encodes its own position.
SkinBitmap Numbered(int w, int h, int bpp = 24) {
  SkinBitmap b{std::make_shared<platform::Surface>(w, h), bpp};
  for (int y = 0; y < h; ++y) {
    // x goes into bits 8 to 15 and y into the low byte, so (2, 1) holds 0xFF000201; positions stay
    // unique below 256.
    for (int x = 0; x < w; ++x) b.pixels->Set(x, y, 0xFF000000u | static_cast<std::uint32_t>(x << 8 | y));
  }
  return b;
}

std::uint32_t At(const SkinBitmap& b, int x, int y) { return b.pixels->At(x, y) & 0x00FFFFFFu; }
std::uint32_t Pos(int x, int y) { return static_cast<std::uint32_t>(x << 8 | y); }

TEST(BitmapHelpers, GreyAveragesChannelsAndMakes24Bit) {
  SkinBitmap b{std::make_shared<platform::Surface>(2, 1), 32};
  b.pixels->Set(0, 0, 0x80FF0102u);  // R 255, G 1, B 2 -> 86
  b.pixels->Set(1, 0, 0x00FFFFFFu);
  skin::Grey(b);
  EXPECT_EQ(b.bitsPerPixel, 24);
  // The alpha of 0x80 comes back as 0xFF, so greyed pixels are opaque.
  EXPECT_EQ(b.pixels->At(0, 0), 0xFF565656u);
  EXPECT_EQ(b.pixels->At(1, 0), 0xFFFFFFFFu);
}

TEST(BitmapHelpers, ReplaceMagentaTouchesOnlyExactMagenta) {
  SkinBitmap b{std::make_shared<platform::Surface>(4, 1), 32};
  b.pixels->Set(0, 0, 0x00FF00FFu);  // magenta, transparent alpha
  b.pixels->Set(1, 0, 0xFFFF01FFu);  // green 1
  b.pixels->Set(2, 0, 0xFFFE00FFu);  // red 254
  b.pixels->Set(3, 0, 0xFFFF00FFu);
  skin::ReplaceMagenta(b, Rgb(237, 242, 249));
  EXPECT_EQ(b.bitsPerPixel, 24);
  // Pixel 0 had alpha 0 yet was replaced, so the match ignores alpha; the pixels one step off in
  // green or red are kept.
  EXPECT_EQ(b.pixels->At(0, 0), 0xFFEDF2F9u);
  EXPECT_EQ(b.pixels->At(1, 0), 0xFFFF01FFu);
  EXPECT_EQ(b.pixels->At(2, 0), 0xFFFE00FFu);
  EXPECT_EQ(b.pixels->At(3, 0), 0xFFEDF2F9u);
}

TEST(BitmapHelpers, MirrorAndFlipMoveWholePixels) {
  for (const int bpp : {24, 32}) {
    SkinBitmap m = Numbered(3, 2, bpp);
    skin::MirrorHorizontal(m);
    SkinBitmap f = Numbered(3, 3, bpp);
    skin::FlipVertical(f);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) EXPECT_EQ(At(m, x, y), Pos(2 - x, y));
    }
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) EXPECT_EQ(At(f, x, y), Pos(x, 2 - y));
    }
    EXPECT_EQ(m.bitsPerPixel, bpp);
    EXPECT_EQ(f.bitsPerPixel, bpp);
  }
}

TEST(BitmapHelpers, RotationsTurnByAQuarterAndUndoEachOther) {
  SkinBitmap right = Numbered(3, 2);
  skin::RotateRight(right);
  ASSERT_EQ(right.Width(), 2);
  ASSERT_EQ(right.Height(), 3);
  // Turning right maps new (x, y) to old (y, 1 - x): new (0, 0) holds old (0, 1), the bottom-left
  // pixel.
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 2; ++x) EXPECT_EQ(At(right, x, y), Pos(y, 1 - x));
  }
  SkinBitmap left = Numbered(3, 2);
  skin::RotateLeft(left);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 2; ++x) EXPECT_EQ(At(left, x, y), Pos(2 - y, x));
  }
  skin::RotateLeft(right);
  ASSERT_EQ(right.Width(), 3);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(At(right, x, y), Pos(x, y));
  }
  SkinBitmap empty;
  skin::RotateLeft(empty);
  skin::Grey(empty);
  EXPECT_TRUE(empty.Empty());
}

TEST(BitmapHelpers, BlendFigures) {
  // Weights above 99 are per mille: (128 * 150 + 255 * 850) / 1000 = 235.95, rounded to 236.
  EXPECT_EQ(skin::Blend(0x808080, 0xFFFFFF, 150), Rgb(236, 236, 236));
  const COLORREF c1 = Rgb(200, 10, 0);
  const COLORREF c2 = Rgb(100, 30, 255);
  // 50 % and 500 per mille both take half of each colour, rounded.
  EXPECT_EQ(skin::Blend(c1, c2, 50), Rgb(150, 20, 128));
  EXPECT_EQ(skin::Blend(c1, c2, 500), Rgb(150, 20, 128));
  EXPECT_EQ(skin::Blend(c1, c2, 0), c2);
  EXPECT_EQ(skin::Blend(c1, c2, 1000), c1);
  EXPECT_EQ(skin::Blend(c1, c2, 99), Rgb(199, 10, 3));  // percent: (100*1 + 200*99 + 50) / 100
  // At 100 per mille blue is (0 * 100 + 255 * 900) / 1000 = 229.5, which rounds up to 230.
  EXPECT_EQ(skin::Blend(c1, c2, 100), Rgb(110, 28, 230));  // per mille from 100 on
  EXPECT_EQ(skin::Blend(Rgb(255, 255, 255), 0, 5000), Rgb(255, 255, 255));  // kept in range
}

TEST(BitmapHelpers, BlendResolvesSystemColours) {
  auto previous = skin::SetSystemColourResolver([](COLORREF c) { return c == 0x8000000Fu ? Rgb(10, 20, 30) : 0u; });
  EXPECT_EQ(skin::Blend(0x8000000Fu, 0, 50), Rgb(5, 10, 15));
  // The earlier resolver is put back so later tests are unaffected.
  skin::SetSystemColourResolver(previous);
}

TEST(BitmapHelpers, SaturationFigures) {
  struct Case {
    COLORREF colour;
    int expected;
  };
  const Case cases[] = {
      {Rgb(255, 0, 0), 255}, {Rgb(150, 0, 0), 200}, {Rgb(255, 255, 255), 0}, {Rgb(0, 0, 0), 200},
      {Rgb(160, 80, 80), 128},  // 0.5 * 255 = 127.5 -> 128 (even)
      {Rgb(200, 100, 150), 128},  // 127.5 again
      {Rgb(170, 85, 0), 255},  {Rgb(54, 106, 179), 178},
  };
  for (const Case& c : cases) EXPECT_EQ(skin::SaturationFigure(c.colour), c.expected) << std::hex << c.colour;
}

TEST(BitmapHelpers, RampsAndTheirCache) {
  skin::ResetRampCache();
  const COLORREF a = Rgb(0, 100, 255);
  const COLORREF b = Rgb(255, 0, 0);
  EXPECT_EQ(skin::GradientRamp(2, a, b), (std::vector<COLORREF>{a, b}));
  // A one-entry ramp is the midpoint; the halves go to 127 for the rising red and to 128 for the
  // falling blue.
  EXPECT_EQ(skin::GradientRamp(1, a, b), (std::vector<COLORREF>{Rgb(127, 50, 128)}));
  const auto& five = skin::GradientRamp(5, Rgb(0, 0, 0), Rgb(100, 10, 0));
  // Green rises by 2.5 per entry here, and 2.5 and 7.5 come out as 3 and 8.
  EXPECT_EQ(five, (std::vector<COLORREF>{Rgb(0, 0, 0), Rgb(25, 3, 0), Rgb(50, 5, 0), Rgb(75, 8, 0), Rgb(100, 10, 0)}));
  EXPECT_TRUE(skin::GradientRamp(0, a, b).empty());

  // The same ramp comes from the cache while fewer than 16 newer ramps have
  // been built; the 16th newer one takes its slot.
  const auto* cached = &skin::GradientRamp(7, a, b);
  for (int n = 100; n < 115; ++n) skin::GradientRamp(n, a, b);
  EXPECT_EQ(&skin::GradientRamp(7, a, b), cached);
  // The sixteenth newer ramp reuses the slot of the length-7 ramp, so the old reference now shows
  // 115 entries; a cached reference holds only until then.
  skin::GradientRamp(115, a, b);
  EXPECT_EQ(cached->size(), 115u);
  const auto& again = skin::GradientRamp(7, a, b);
  EXPECT_EQ(again.size(), 7u);
  EXPECT_EQ(again.front(), a);
}

TEST(BitmapHelpers, GradientFillPaintsBandsOfTheWholeRectInsideTheClip) {
  skin::ResetRampCache();
  platform::Surface s(6, 6);
  const RECT rect{1, 0, 5, 6};  // 4 wide, 6 high
  const RECT clip{0, 2, 6, 4};  // only rows 2 and 3
  // Bands are counted over the whole 6-row rectangle, so rows 2 and 3 get entries 2 and 3 of a
  // 6-entry ramp even though the clip starts at row 2.
  skin::GradientFillSurface(s, rect, clip, Rgb(0, 0, 0), true, Rgb(250, 0, 0));
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool inside = x >= 1 && x < 5 && y >= 2 && y < 4;
      const std::uint32_t expected = inside ? platform::ArgbFromColorRef(skin::RampEntry(6, y, 0, Rgb(250, 0, 0))) : 0u;
      EXPECT_EQ(s.At(x, y), expected) << x << "," << y;
    }
  }
  EXPECT_EQ(s.At(1, 2), 0xFF640000u);  // ramp entry 2 of 6: (2 + 2 * 250) / 5 = 100
  // Horizontal, partly outside the surface, and a huge rectangle: no harm.
  skin::GradientFillSurface(s, RECT{-3, 0, 3, 1}, RECT{-100, -100, 100, 100}, 0, false, Rgb(0, 0, 60));
  // Bands count from the rectangle's left edge at -3, so surface column 0 gets entry 3 of the 6.
  EXPECT_EQ(s.At(0, 0), platform::ArgbFromColorRef(skin::RampEntry(6, 3, 0, Rgb(0, 0, 60))));
  skin::GradientFillSurface(s, RECT{0, 0, 2000000000, 1}, RECT{0, 0, 6, 6}, 0, false, Rgb(0, 0, 60));
  // Column 5 lies so near the start of a two-billion-entry ramp that it is still the start colour,
  // black.
  EXPECT_EQ(s.At(5, 0), 0xFF000000u);
  skin::GradientFillSurface(s, RECT{3, 3, 1, 1}, RECT{0, 0, 6, 6}, 0, false, 0xFFFFFF);  // inverted: nothing
  // The inverted rectangle left (2, 2) holding the red ramp entry from the first fill.
  EXPECT_EQ(s.At(2, 2), platform::ArgbFromColorRef(skin::RampEntry(6, 2, 0, Rgb(250, 0, 0))));
}

}  // namespace
