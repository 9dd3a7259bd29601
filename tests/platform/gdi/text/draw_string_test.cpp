// DrawString (TextOut): where ink lands, accents, colours, decorations and
// clipping.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "tests/platform/gdi/text/text_test_support.h"

using namespace platform::text;
using text_test::Canvas;
using text_test::InkBox;
using text_test::Spec;

namespace {

// Top of the character cell in the ink checks; accents must not reach above this row.
constexpr int kTop = 20;

// Top row of the ink that `text` leaves when its cell starts at kTop.
int InkTop(const Font& font, std::u16string_view text) {
  // A fresh canvas on every call keeps earlier drawing out of the measured top row; x 10 matches
  // where the accent tests draw.
  Canvas canvas(300, 80);
  DrawString(canvas.Target(), font, 10, kTop, text);
  return canvas.Ink().top;
}

// The parameter is the font height: negative values request an em and the positive 22 a whole
// cell, so accents are checked under both conventions.
class CzechAccents : public ::testing::TestWithParam<int> {};

TEST_P(CzechAccents, AccentsAppearAboveTheLettersAndInsideTheCell) {
  auto font = OpenFont(Spec(GetParam(), "Arial"));
  const FontMetrics& m = font->Metrics();
  // Reference tops: lower-case letters reach the x-height and the capital row reaches the cap
  // height, and each plain letter is checked against its row.
  const int xHeightTop = InkTop(*font, u"xnu");
  const int capTop = InkTop(*font, u"SDRTZE");
  // Each accented letter reaches above its plain letter's top, inside the cell.
  struct Pair {
    std::u16string accented, plain;
    int plainTop;
  };
  const Pair pairs[] = {{u"é", u"e", xHeightTop}, {u"š", u"s", xHeightTop}, {u"ř", u"r", xHeightTop},
                        {u"á", u"a", xHeightTop}, {u"ú", u"u", xHeightTop}, {u"ů", u"u", xHeightTop},
                        {u"Š", u"S", capTop},     {u"Ď", u"D", capTop},     {u"Ř", u"R", capTop},
                        {u"Ť", u"T", capTop},     {u"Ž", u"Z", capTop},     {u"É", u"E", capTop}};
  for (const Pair& p : pairs) {
    Canvas canvas(100, 80);
    DrawString(canvas.Target(), *font, 10, kTop, p.accented);
    const InkBox ink = canvas.Ink();
    ASSERT_TRUE(ink.any);
    // The accented top must be at least two rows above the plain letter's top, so a one-row
    // difference does not pass.
    EXPECT_LT(ink.top, p.plainTop - 1) << "accent missing on U+" << std::hex << int(p.accented[0]);
    EXPECT_GE(ink.top, kTop) << "accent cut by the cell top on U+" << std::hex << int(p.accented[0]);
    EXPECT_LE(ink.bottom, kTop + m.height);
    // The accent lies over the letter's own columns.
    Canvas plain(100, 80);
    DrawString(plain.Target(), *font, 10, kTop, p.plain);
    // Only the band above the plain letter's top, where nothing but the accent can be.
    const InkBox accent = canvas.Ink(0, ink.top, 100, p.plainTop - 1);
    // Integer division: a 15-pixel cell gives 1 + 0 = 1, and a 38-pixel cell gives 1 + 2 = 3.
    const int slack = 1 + font->Metrics().height / 16;  // an accent may be a little wider than its letter
    EXPECT_GE(accent.left, plain.Ink().left - slack);
    EXPECT_LE(accent.right, plain.Ink().right + slack);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CzechAccents, ::testing::Values(-11, -13, -19, 22, -32));

TEST(DrawString, CzechWordsKeepEveryAccent) {
  // The words of the program: drawing them differs from drawing them without
  // accents exactly above the letters that carry one.
  auto font = OpenFont(Spec(-19, "Arial", 700));
  const char16_t* words[][2] = {{u"Déšť", u"Dest"}, {u"Bouřka", u"Bourka"}, {u"Piáno", u"Piano"},
                                {u"účinná", u"ucinna"}, {u"přírodními", u"prirodnimi"}};
  for (const auto& w : words) {
    Canvas accented(300, 60), plain(300, 60);
    DrawString(accented.Target(), *font, 5, kTop, w[0]);
    DrawString(plain.Target(), *font, 5, kTop, w[1]);
    // Bounding box of the pixels where the two canvases differ, with both words starting at the
    // same point.
    const InkBox diff = text_test::Difference(accented, plain);
    ASSERT_TRUE(diff.any);
    EXPECT_LT(diff.top, InkTop(*font, u"x")) << "the difference starts above the x-height";
  }
}

TEST(DrawString, InkStaysInTheCellAndTheAdvance) {
  auto font = OpenFont(Spec(-13));
  const std::u16string text = u"Relaxovat, Déšť";
  Canvas canvas(300, 60);
  DrawString(canvas.Target(), *font, 7, kTop, text);
  const InkBox ink = canvas.Ink();
  ASSERT_TRUE(ink.any);
  EXPECT_GE(ink.left, 7);
  // Ink ends within the advance and at most three pixels short of it, so the last glyph is neither
  // drawn past its advance nor cut short.
  EXPECT_LE(ink.right, 7 + font->Width(text));
  EXPECT_GE(ink.right, 7 + font->Width(text) - 3);
  EXPECT_GE(ink.top, kTop);
  EXPECT_LE(ink.bottom, kTop + font->Metrics().height);
}

TEST(DrawString, BlendsTheTextColourOpaquely) {
  auto font = OpenFont(Spec(-24, "Arial", 700));
  // Background 0x00000000 is black with zero alpha, so any non-zero pixel was written by the text.
  Canvas canvas(200, 60, 0x00000000u);  // black, alpha 0
  DrawString(canvas.Target(RGB(255, 0, 0)), *font, 5, 5, u"Il");
  bool solid = false;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x) {
      const std::uint32_t p = canvas.Surface().At(x, y);
      if (p == 0) continue;
      EXPECT_EQ(p >> 24, 0xFFu) << "drawn pixels are opaque";
      // Pixels are 0xAARRGGBB: the low 16 bits are green and blue, which red text over black must
      // leave at zero.
      EXPECT_EQ(p & 0xFFFF, 0u) << "only red mixes into black";
      solid |= p == 0xFFFF0000u;
    }
  EXPECT_TRUE(solid) << "stems of bold I and l are fully covered";
}

TEST(DrawString, OpaqueFillsExactlyTheCell) {
  auto font = OpenFont(Spec(-13));
  Canvas canvas(200, 60);
  TextTarget t = canvas.Target(RGB(0, 0, 0));
  // Opaque mode fills the cell with bkColor under the glyphs; black text on blue keeps the corner
  // pixel opaque blue and makes the ink box exactly the cell.
  t.opaque = true;
  t.bkColor = RGB(0, 0, 255);
  DrawString(t, *font, 10, 10, u"Stop");
  const InkBox ink = canvas.Ink();
  EXPECT_EQ(ink.left, 10);
  EXPECT_EQ(ink.top, 10);
  EXPECT_EQ(ink.right, 10 + font->Width(u"Stop"));
  EXPECT_EQ(ink.bottom, 10 + font->Metrics().height);
  EXPECT_EQ(canvas.Surface().At(10, 10), 0xFF0000FFu);
}

TEST(DrawString, UnderlineAndStrikeOutSpanTheText) {
  for (bool underline : {true, false}) {
    // Each pass opens a font with one decoration and compares it with an undecorated font of the
    // same size.
    FontSpec spec = Spec(-19);
    spec.underline = underline;
    spec.strikeOut = !underline;
    auto decorated = OpenFont(spec);
    auto plainFont = OpenFont(Spec(-19));
    Canvas with(300, 60), without(300, 60);
    DrawString(with.Target(), *decorated, 10, kTop, u"Bouřka");
    DrawString(without.Target(), *plainFont, 10, kTop, u"Bouřka");
    const InkBox diff = text_test::Difference(with, without);
    ASSERT_TRUE(diff.any);
    // Decoration lines span exactly the advance of the word, from its origin to x plus Width.
    EXPECT_EQ(diff.left, 10);
    EXPECT_EQ(diff.right, 10 + plainFont->Width(u"Bouřka"));
    // Baseline in canvas rows: the cell top plus the ascent.
    const int baseline = kTop + plainFont->Metrics().ascent;
    if (underline) {
      EXPECT_GT(diff.top, baseline - 1);
      EXPECT_LE(diff.bottom, kTop + plainFont->Metrics().height);
    } else {
      EXPECT_LT(diff.bottom, baseline - 1) << "strike-out above the baseline";
      EXPECT_GE(diff.top, InkTop(*plainFont, u"x")) << "and below the x-height";
    }
  }
}

TEST(DrawString, RepeatedDrawingGivesTheSamePixels) {
  auto font = OpenFont(Spec(-13));
  Canvas first(200, 40), second(200, 40);
  DrawString(first.Target(), *font, 3, 3, u"Rychlá, účinná");
  DrawString(second.Target(), *font, 3, 3, u"Rychlá, účinná");
  // Two draws of the same text must give identical pixels, so no state carried between calls may
  // change the output.
  EXPECT_FALSE(text_test::Difference(first, second).any);
}

// One clip scenario: rects in surface pixels, the target origin added to the text position, the
// position itself, and whether any ink must survive.
struct ClipCase {
  const char* name;
  std::vector<RECT> clip;
  POINT origin;
  int x, y;
  bool inkExpected;
};

// Googletest finds this by argument lookup and prints the case name in failure messages instead of
// the raw bytes.
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

// Googletest allows only letters, digits and underscores in test names, so spaces become
// underscores: "two disjoint" gives two_disjoint.
std::string ClipCaseName(const ::testing::TestParamInfo<ClipCase>& param) {
  std::string name = param.param.name;
  for (char& ch : name)
    if (ch == ' ') ch = '_';
  return name;
}

class DrawStringClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(DrawStringClip, NoPixelOutsideTheClipList) {
  const ClipCase& c = GetParam();
  auto font = OpenFont(Spec(-40, "Arial", 700));
  Canvas canvas(120, 80);
  TextTarget t = canvas.Target();
  // The target points at the case's vector of rects; the green opaque fill makes the whole cell
  // count as ink, not just the glyphs.
  t.clip = &c.clip;
  t.origin = c.origin;
  t.opaque = true;
  t.bkColor = RGB(0, 255, 0);
  DrawString(t, *font, c.x, c.y, u"WMŠ&gy");
  int inside = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 120; ++x) {
      bool allowed = false;
      // A pixel is allowed when it lies in any rect of the list, half-open, so right and bottom
      // are excluded.
      for (const RECT& r : c.clip) allowed |= x >= r.left && x < r.right && y >= r.top && y < r.bottom;
      if (canvas.Inked(x, y)) {
        EXPECT_TRUE(allowed) << c.name << " pixel " << x << "," << y;
        ++inside;
      }
    }
  EXPECT_EQ(inside > 0, c.inkExpected) << c.name;
}

// Cases cover rects partly off the surface, an empty and an inverted rect, and positions where
// adding the origin or advances would leave the int range, which must draw nothing.
INSTANTIATE_TEST_SUITE_P(
    Lists, DrawStringClip,
    ::testing::Values(ClipCase{"one", {{10, 10, 50, 40}}, {0, 0}, 0, 0, true},
                      ClipCase{"two disjoint", {{0, 0, 20, 20}, {60, 30, 100, 70}}, {0, 0}, 0, 10, true},
                      ClipCase{"beyond surface", {{-50, -50, 40, 200}, {100, 0, 500, 500}}, {0, 0}, -5, -5, true},
                      ClipCase{"origin shifted", {{30, 30, 90, 60}}, {40, 25}, -20, 0, true},
                      ClipCase{"empty rects", {{30, 30, 30, 60}, {50, 50, 40, 40}}, {0, 0}, 0, 0, false},
                      ClipCase{"far right", {{0, 0, 120, 80}}, {0, 0}, INT_MAX - 5, 0, false},
                      ClipCase{"far left", {{0, 0, 120, 80}}, {-100, 0}, INT_MIN + 5, INT_MIN + 5, false}),
    ClipCaseName);

TEST(DrawString, NullSurfaceAndForeignFontDrawNothing) {
  // A Font not made by OpenFont, measuring one pixel per code unit with zero metrics; DrawString
  // must not draw with it.
  class OtherFont : public Font {
   public:
    const FontMetrics& Metrics() const override { return m_metrics; }
    int Width(std::u16string_view text) const override { return static_cast<int>(text.size()); }

   private:
    FontMetrics m_metrics{};
  };
  // A default TextTarget has no surface; drawing to it must return without effect.
  TextTarget none;
  DrawString(none, *OpenFont(Spec(-13)), 0, 0, u"abc");
  Canvas canvas(40, 40);
  OtherFont other;
  DrawString(canvas.Target(), other, 0, 0, u"abc");
  EXPECT_FALSE(canvas.Ink().any);
}

}  // namespace
