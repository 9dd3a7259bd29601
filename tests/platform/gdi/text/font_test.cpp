// Fonts: face mapping, metrics for both height conventions, weights, and
// the guarantees of OpenFont for bad specs.
#include <gtest/gtest.h>

#include <climits>

#include "platform/gdi/text/font_resolver.h"
#include "tests/platform/gdi/text/text_test_support.h"

using namespace platform::text;
using text_test::Spec;

namespace {

// A requested face and boldness, with the family it must resolve to.
struct FaceCase {
  const char* face;
  bool bold;
  const char* family;
};

class FaceMapping : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceMapping, ResolvesToTheExpectedFamily) {
  const FaceCase& c = GetParam();
  // The third argument requests italic, as the isItalic check further down shows.
  const ResolvedFace found = ResolveFace(c.face, c.bold, false);
  EXPECT_EQ(found.family, c.family) << c.face;
  EXPECT_FALSE(found.file.empty());
  EXPECT_EQ(found.isBold, c.bold) << "the family has a real bold file";
}

// Unknown and empty names fall back to the sans family, and a family requested under its own name
// maps to itself.
INSTANTIATE_TEST_SUITE_P(
    WindowsFaces, FaceMapping,
    ::testing::Values(FaceCase{"Arial", false, "Liberation Sans"}, FaceCase{"arial", true, "Liberation Sans"},
                      FaceCase{"MS Sans Serif", false, "Liberation Sans"},
                      FaceCase{"Microsoft Sans Serif", false, "Liberation Sans"},
                      FaceCase{"Tahoma", true, "Liberation Sans"}, FaceCase{"Segoe UI", false, "Liberation Sans"},
                      FaceCase{"No Such Face 1234", false, "Liberation Sans"}, FaceCase{"", false, "Liberation Sans"},
                      FaceCase{"Times New Roman", false, "Liberation Serif"},
                      FaceCase{"Courier New", true, "Liberation Mono"},
                      FaceCase{"DejaVu Sans", false, "DejaVu Sans"}));

TEST(FaceMapping, BoldFileDiffersFromRegularFile) {
  EXPECT_NE(ResolveFace("Arial", false, false).file, ResolveFace("Arial", true, false).file);
  EXPECT_TRUE(ResolveFace("Arial", false, true).isItalic);
}

struct MetricsCase {
  int height;
  const char* face;
};

class FontMetricsTable : public ::testing::TestWithParam<MetricsCase> {};

TEST_P(FontMetricsTable, FollowsTheHeightConvention) {
  const MetricsCase& c = GetParam();
  const FontMetrics& m = OpenFont(Spec(c.height, c.face))->Metrics();
  // The em the test expects: -13 gives 13, zero is taken as a 13-pixel em, and a positive height
  // needs no em because it is the cell itself.
  const int em = c.height < 0 ? -c.height : c.height == 0 ? 13 : 0;
  if (c.height > 0) {
    EXPECT_EQ(m.height, c.height) << "a positive height is the cell";
  } else {
    EXPECT_EQ(m.height - m.internalLeading, em) << "a negative height is the em";
    EXPECT_GT(m.internalLeading, 0) << "room for accents above the em";
  }
  // Shape checks that hold at every size: the cell splits into ascent and descent, the ascent is
  // over twice the descent, and leading stays under a third of the cell.
  EXPECT_EQ(m.height, m.ascent + m.descent);
  EXPECT_GT(m.ascent, 2 * m.descent);
  EXPECT_GT(m.descent, 0);
  EXPECT_GE(m.internalLeading, 0);
  EXPECT_LT(m.internalLeading, m.height / 3 + 1);
  EXPECT_GE(m.aveCharWidth * 4, m.height) << "average width plausible for a text face";
  EXPECT_LE(m.aveCharWidth, m.height);
  EXPECT_GE(m.maxCharWidth, m.aveCharWidth);
  // No case here names a weight, and each must report 400.
  EXPECT_EQ(m.weight, 400);
}

INSTANTIATE_TEST_SUITE_P(Heights, FontMetricsTable,
                         ::testing::Values(MetricsCase{-11, "MS Sans Serif"}, MetricsCase{-13, "Arial"},
                                           MetricsCase{-19, "Arial"}, MetricsCase{-40, "Arial"},
                                           MetricsCase{11, "Arial"}, MetricsCase{16, "Tahoma"},
                                           MetricsCase{23, "Arial"}, MetricsCase{-16, "Times New Roman"},
                                           MetricsCase{20, "Courier New"}, MetricsCase{0, "Arial"}));

TEST(FontMetrics, ArialCompatibleValuesAtCommonSizes) {
  // Liberation Sans has Arial's vertical metrics: win ascent 1854, descent
  // 434 per 2048 units.
  const FontMetrics& m11 = OpenFont(Spec(-11))->Metrics();
  // Worked from 1854 and 434 per 2048: at em 11 the ascent is 11*1854/2048 = 9.96, rounded to 10,
  // and the descent is 2.33, rounded to 2.
  EXPECT_EQ(m11.ascent, 10);
  EXPECT_EQ(m11.descent, 2);
  const FontMetrics& m19 = OpenFont(Spec(-19))->Metrics();
  // At em 19, 17.2 rounds to 17 and 4.03 to 4, giving a 21-pixel cell whose 2 pixels above the em
  // are the internal leading.
  EXPECT_EQ(m19.ascent, 17);
  EXPECT_EQ(m19.descent, 4);
  EXPECT_EQ(m19.internalLeading, 2);
}

TEST(FontMetrics, WeightIsReported) {
  EXPECT_EQ(OpenFont(Spec(-13, "Arial", 700))->Metrics().weight, 700);
  // A weight of 0 is reported as the normal 400.
  EXPECT_EQ(OpenFont(Spec(-13, "Arial", 0))->Metrics().weight, 400);
}

TEST(FontWidth, BoldIsWiderThanRegular) {
  for (int height : {-11, -19, 24}) {
    auto regular = OpenFont(Spec(height, "Arial", 400));
    auto bold = OpenFont(Spec(height, "Arial", 700));
    EXPECT_GT(bold->Width(u"Relaxovat minut"), regular->Width(u"Relaxovat minut")) << height;
    EXPECT_GE(bold->Metrics().aveCharWidth, regular->Metrics().aveCharWidth) << height;
  }
}

TEST(FontWidth, WidthRequestScalesCharacters) {
  FontSpec narrow = Spec(-20);
  // The width field requests an average character width in pixels, independent of the height.
  narrow.width = 5;
  FontSpec wide = Spec(-20);
  wide.width = 14;
  auto n = OpenFont(narrow);
  auto w = OpenFont(wide);
  EXPECT_NEAR(n->Metrics().aveCharWidth, 5, 1);
  EXPECT_NEAR(w->Metrics().aveCharWidth, 14, 1);
  // Requests of 14 and 5 differ by 2.8 times, so six characters must differ by more than twice.
  EXPECT_GT(w->Width(u"abcdef"), 2 * n->Width(u"abcdef"));
  EXPECT_EQ(n->Metrics().height, w->Metrics().height) << "width does not change the height";
}

TEST(FontWidth, IsTheSumOfCharacterAdvances) {
  auto font = OpenFont(Spec(-13));
  EXPECT_EQ(font->Width(u""), 0);
  // No kerning or shaping across the pieces: a string's width is the sum of the widths of its
  // parts.
  EXPECT_EQ(font->Width(u"Déšť Bouřka"), font->Width(u"Déšť") + font->Width(u" ") + font->Width(u"Bouřka"));
  EXPECT_GT(font->Width(u"W"), font->Width(u"i"));
  EXPECT_EQ(font->Width(u"\r\n"), 0) << "control characters take no room";
}

TEST(FontWidth, SurrogatePairIsOneCharacter) {
  auto font = OpenFont(Spec(-13));
  const std::u16string pair = u"\U0001F600";  // two code units, one code point
  ASSERT_EQ(pair.size(), 2u);
  const int one = font->Width(u"\U0001F601");
  EXPECT_GT(one, 0);
  EXPECT_EQ(font->Width(pair), one) << "both unmapped: one missing-glyph box each";
  // A lone high surrogate before 'a' and a lone low surrogate after it are each measured as
  // U+FFFD.
  const std::u16string lone{char16_t(0xD800), u'a', char16_t(0xDC00)};
  EXPECT_EQ(font->Width(lone), 2 * font->Width(u"\uFFFD") + font->Width(u"a"));
}

TEST(OpenFont, EqualSpecsShareOneFont) {
  // OpenFont caches by spec and compares faces without regard to case; pointer equality shows that
  // the same font object comes back.
  EXPECT_EQ(OpenFont(Spec(-13, "Arial")), OpenFont(Spec(-13, "ARIAL")));
  EXPECT_NE(OpenFont(Spec(-13, "Arial")), OpenFont(Spec(-14, "Arial")));
}

TEST(OpenFont, HostileSpecsGiveAUsableFont) {
  struct Case {
    int height, width, weight;
    std::string face;
  };
  // Heights and widths at the int limits (the negation of INT_MIN overflows), a negative weight, a
  // 5000-character face and a face with an embedded NUL.
  const Case cases[] = {{INT_MIN, 0, 400, "Arial"},      {INT_MAX, 0, 400, "Arial"},
                        {-13, INT_MIN, 400, "Arial"},    {-13, INT_MAX, INT_MAX, "Arial"},
                        {-13, 0, -5, std::string(5000, 'x')}, {-13, 0, 400, std::string("Ari\0al", 6)}};
  for (const Case& c : cases) {
    FontSpec spec = Spec(c.height, c.face, c.weight);
    spec.width = c.width;
    auto font = OpenFont(spec);
    ASSERT_NE(font, nullptr);
    const FontMetrics& m = font->Metrics();
    EXPECT_GT(m.height, 0);
    EXPECT_LE(m.height, 1000) << "clamped, no giant glyphs";
    EXPECT_GT(font->Width(u"abc"), 0);
  }
}

}  // namespace
