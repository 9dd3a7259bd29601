// DrawFormattedText (DrawText): measuring, wrapping, alignment, tabs,
// prefixes, ellipses and clipping. Where possible a layout is checked by
// drawing the expected result with DrawString and comparing pixels.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "platform/base/rect.h"
#include "tests/platform/gdi/text/text_test_support.h"

using namespace platform::text;
using text_test::Canvas;
using text_test::Difference;
using text_test::InkBox;
using text_test::Spec;

namespace {

// Shared 13-pixel-em font with helpers: W is the pure advance, H is one line's height, and Extent
// is what DT_CALCRECT measures for one line.
class FormattedText : public ::testing::Test {
 protected:
  std::shared_ptr<const Font> m_font = OpenFont(Spec(-13, "Arial"));
  int W(std::u16string_view s) const { return m_font->Width(s); }
  int H() const { return m_font->Metrics().height; }
  // The measured width of one line: its advance, or a pixel more when the
  // last glyph's ink reaches past it.
  int Extent(std::u16string_view s) const {
    RECT r{0, 0, 0, 0};
    // A null target is enough for DT_CALCRECT; the zero-size rect grows to the line, and
    // DT_NOPREFIX keeps & as a character.
    DrawFormattedText(nullptr, *m_font, s, &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return r.right;
  }
};

TEST_F(FormattedText, ExtentIsTheAdvanceOrTheInkIfWider) {
  for (std::u16string_view s : {u"Relaxovat", u"Bouřka", u"Déšť", u"mp3", u"If"}) {
    EXPECT_GE(Extent(s), W(s)) << "at least the advance";
    EXPECT_LE(Extent(s), W(s) + 2) << "overhang is a pixel or two";
    Canvas canvas(200, 40);
    DrawString(canvas.Target(), *m_font, 0, 0, s);
    EXPECT_LE(canvas.Ink().right, Extent(s)) << "all ink inside";
  }
}

// --- measuring agrees with drawing -----------------------------------------

struct MeasureCase {
  const char* name;
  std::u16string text;
  UINT format;
  int width;  // of the rectangle given to DT_CALCRECT
};
void PrintTo(const MeasureCase& c, std::ostream* os) { *os << c.name; }

// Parameterised fixture that inherits the font helpers and gets its MeasureCase from
// WithParamInterface.
class MeasureAgreesWithDrawing : public FormattedText, public ::testing::WithParamInterface<MeasureCase> {};

TEST_P(MeasureAgreesWithDrawing, CalculatedRectHoldsAllInkAndIsFilled) {
  const MeasureCase& c = GetParam();
  // Width 0 lets non-wrapping text set the width; the wrapping and ellipsis cases give a width the
  // text must fit into.
  RECT calc{20, 10, 20 + c.width, 10};
  const int height = DrawFormattedText(nullptr, *m_font, c.text, &calc, c.format | DT_CALCRECT);
  EXPECT_EQ(height, calc.bottom - calc.top);
  Canvas canvas(400, 200);
  TextTarget target = canvas.Target();
  RECT draw = calc;
  // DT_NOCLIP lets any ink outside the measured rect show, so the containment checks below test
  // the measurement rather than the clipping.
  EXPECT_EQ(DrawFormattedText(&target, *m_font, c.text, &draw, c.format | DT_NOCLIP), height);
  const InkBox ink = canvas.Ink();
  ASSERT_TRUE(ink.any);
  EXPECT_GE(ink.left, calc.left);
  EXPECT_GE(ink.top, calc.top);
  EXPECT_LE(ink.right, calc.right);
  EXPECT_LE(ink.bottom, calc.bottom);
  // Tolerances: side bearings leave up to 2 pixels at the left and 3 at the right, and the last
  // line's ink may end at its baseline, one descent above the bottom.
  EXPECT_LE(ink.left, calc.left + 2) << "starts at the left edge";
  EXPECT_GE(ink.right, calc.right - 3) << "reaches the right edge";
  EXPECT_GE(ink.bottom, calc.bottom - m_font->Metrics().descent) << "reaches the last line";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MeasureAgreesWithDrawing,
    ::testing::Values(MeasureCase{"single", u"Rychlá, účinná relaxace", DT_SINGLELINE, 0},
                      MeasureCase{"multi", u"Déšť\r\nBouřka a moře\nPiáno", 0, 0},
                      MeasureCase{"wrapped", u"Rychlá, účinná relaxace přírodními zvuky", DT_WORDBREAK, 120},
                      MeasureCase{"centred wrap", u"Ptáci + Bouřka Tropická hudba", DT_WORDBREAK | DT_CENTER, 90},
                      MeasureCase{"tabs", u"a\tb\tc", DT_EXPANDTABS | DT_SINGLELINE, 0},
                      MeasureCase{"prefix", u"&Stop && go", DT_SINGLELINE, 0},
                      MeasureCase{"edit break", u"Relaxovatrelaxovat", DT_WORDBREAK | DT_EDITCONTROL, 40},
                      MeasureCase{"ellipsis", u"Tonaliva - Lullowave long caption", DT_SINGLELINE | DT_END_ELLIPSIS,
                                  100}));

TEST_F(FormattedText, CalcRectSingleLineIsTheTextWidth) {
  // A rect far wider than the text shrinks to the text's extent, keeping left and top.
  RECT r{5, 7, 500, 500};
  EXPECT_EQ(DrawFormattedText(nullptr, *m_font, u"Relaxovat", &r, DT_CALCRECT | DT_SINGLELINE), H());
  EXPECT_EQ(r.left, 5);
  EXPECT_EQ(r.top, 7);
  EXPECT_EQ(r.right, 5 + Extent(u"Relaxovat"));
  EXPECT_EQ(r.bottom, 7 + H());
}

TEST_F(FormattedText, CalcRectWithWordBreakWrapsAtTheGivenWidth) {
  // Narrowed to the widest line, widened by a word longer than the line.
  RECT r{0, 0, W(u"aaa bbb") + 2, 0};
  DrawFormattedText(nullptr, *m_font, u"aaa bbb ccc", &r, DT_CALCRECT | DT_WORDBREAK);
  EXPECT_EQ(r.right, Extent(u"aaa bbb"));
  EXPECT_EQ(r.bottom, 2 * H());
  // At 10 pixels 'Relaxovat' cannot fit, so the rect widens to its extent and 'a' takes the second
  // line.
  RECT narrow{0, 0, 10, 0};
  DrawFormattedText(nullptr, *m_font, u"Relaxovat a", &narrow, DT_CALCRECT | DT_WORDBREAK);
  EXPECT_EQ(narrow.right, Extent(u"Relaxovat"));
  EXPECT_EQ(narrow.bottom, 2 * H());
}

TEST_F(FormattedText, EmptyTextAndMissingRect) {
  RECT r{3, 4, 50, 60};
  // Empty text measures zero and the rect collapses to its top-left corner: right becomes 3 and
  // bottom becomes 4.
  EXPECT_EQ(DrawFormattedText(nullptr, *m_font, u"", &r, DT_CALCRECT), 0);
  EXPECT_EQ(r.right, 3);
  EXPECT_EQ(r.bottom, 4);
  RECT lone{3, 4, 50, 60};
  EXPECT_EQ(DrawFormattedText(nullptr, *m_font, u"&", &lone, DT_CALCRECT), 0) << "a lone prefix is nothing";
  // A null rect gives 0 and nothing is drawn.
  EXPECT_EQ(DrawFormattedText(nullptr, *m_font, u"x", nullptr, 0), 0);
}

TEST_F(FormattedText, ExternalLeadingAddsToEveryLine) {
  const FontSpec big = Spec(-32);
  auto font = OpenFont(big);
  const int lead = font->Metrics().externalLeading;
  ASSERT_GT(lead, 0);
  RECT r{0, 0, 100, 0};
  // DT_EXTERNALLEADING adds the font's external leading below each of the three lines, not only
  // between them.
  EXPECT_EQ(DrawFormattedText(nullptr, *font, u"a\nb\nc", &r, DT_CALCRECT | DT_EXTERNALLEADING),
            3 * (font->Metrics().height + lead));
}

// --- line breaks and word wrapping ---------------------------------------

struct BreakCase {
  const char* name;
  std::u16string text;
  UINT format;
  std::u16string widthOf;  // the rectangle is as wide as this text (+1)
  int lines;
};
void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

class LineBreaks : public FormattedText, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(LineBreaks, GiveTheExpectedLineCount) {
  const BreakCase& c = GetParam();
  // One pixel wider than widthOf, so that text just fits; an empty widthOf leaves a rect one pixel
  // wide.
  RECT r{0, 0, W(c.widthOf) + 1, 0};
  EXPECT_EQ(DrawFormattedText(nullptr, *m_font, c.text, &r, c.format | DT_CALCRECT), c.lines * H());
  EXPECT_EQ(r.bottom, c.lines * H());
}

// CR LF, LF and CR alone each break a line; at zero width every word gets its own line; a word
// longer than the rect overflows on its own line unless DT_EDITCONTROL splits it, which gives
// three lines of two characters.
INSTANTIATE_TEST_SUITE_P(
    Table, LineBreaks,
    ::testing::Values(BreakCase{"crlf cr lf", u"a\r\nb\nc\rd", 0, u"", 4},
                      BreakCase{"empty lines count", u"a\n\nb", 0, u"", 3},
                      BreakCase{"trailing break adds none", u"a\r\n", 0, u"", 1},
                      BreakCase{"single line ignores breaks", u"a\r\nb\nc", DT_SINGLELINE, u"", 1},
                      BreakCase{"no wrap without wordbreak", u"aaa bbb ccc", 0, u"a", 1},
                      BreakCase{"fits", u"aaa bbb ccc", DT_WORDBREAK, u"aaa bbb ccc", 1},
                      BreakCase{"two words a line", u"aaa bbb ccc", DT_WORDBREAK, u"aaa bbb", 2},
                      BreakCase{"one word a line", u"aaa bbb ccc", DT_WORDBREAK, u"aaa", 3},
                      BreakCase{"spaces at the break vanish", u"aaa     bbb", DT_WORDBREAK, u"aaa", 2},
                      BreakCase{"leading spaces are no break", u"   aaa", DT_WORDBREAK, u"aa", 1},
                      BreakCase{"zero width", u"aaa bbb ccc", DT_WORDBREAK, u"", 3},
                      BreakCase{"long word overflows", u"Relaxovat", DT_WORDBREAK, u"Rel", 1},
                      BreakCase{"long word then words", u"Relaxovat a b", DT_WORDBREAK, u"a b", 2},
                      BreakCase{"edit control breaks words", u"aaaaaa", DT_WORDBREAK | DT_EDITCONTROL, u"aa", 3},
                      BreakCase{"wrap per paragraph", u"aaa bbb\nccc", DT_WORDBREAK, u"aaa", 3},
                      BreakCase{"Czech caption", u"Ptáci + Bouřka", DT_WORDBREAK, u"Ptáci +", 2}));

// --- alignment -----------------------------------------------------------

struct AlignCase {
  const char* name;
  UINT format;
  int expectX;  // 0 left, 1 centre, 2 right
  int expectY;  // 0 top, 1 centre, 2 bottom
};
void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }

class Alignment : public FormattedText, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(Alignment, DrawsWhereDrawStringWould) {
  const AlignCase& c = GetParam();
  const std::u16string text = u"Déšť";
  const RECT box{30, 20, 171, 81};
  const int w = Extent(text), h = H();
  // Box 30..171 by 20..81 is 141 by 61 pixels, so centred text starts at 30 + (141 - w) / 2 and
  // right-aligned text at 171 - w.
  const int xs[] = {box.left, box.left + (RectWidth(box) - w) / 2, box.right - w};
  const int ys[] = {box.top, box.top + (RectHeight(box) - h) / 2, box.bottom - h};
  Canvas drawn(200, 100), expected(200, 100);
  TextTarget target = drawn.Target();
  RECT r = box;
  const int result = DrawFormattedText(&target, *m_font, text, &r, c.format);
  DrawString(expected.Target(), *m_font, xs[c.expectX], ys[c.expectY], text);
  EXPECT_FALSE(Difference(drawn, expected).any);
  // The return value counts from the rect top to the bottom of the text: h when aligned to the
  // top, and 61 - h + h = 61 when aligned to the bottom.
  EXPECT_EQ(result, ys[c.expectY] - box.top + h) << "height, measured from the rectangle top";
}

// DT_VCENTER and DT_BOTTOM take effect only together with DT_SINGLELINE; without it the text stays
// at the top.
INSTANTIATE_TEST_SUITE_P(
    Flags, Alignment,
    ::testing::Values(AlignCase{"left top", DT_LEFT | DT_TOP, 0, 0}, AlignCase{"centre", DT_CENTER, 1, 0},
                      AlignCase{"right", DT_RIGHT, 2, 0},
                      AlignCase{"vcenter single", DT_VCENTER | DT_SINGLELINE | DT_CENTER, 1, 1},
                      AlignCase{"bottom single", DT_BOTTOM | DT_SINGLELINE | DT_RIGHT, 2, 2},
                      AlignCase{"vcenter needs singleline", DT_VCENTER, 0, 0},
                      AlignCase{"bottom needs singleline", DT_BOTTOM | DT_CENTER, 1, 0},
                      AlignCase{"rtl reading accepted", DT_RTLREADING | DT_SINGLELINE, 0, 0}));

TEST_F(FormattedText, CentreOfNarrowRectOverhangsBothSides) {
  const std::u16string text = u"Relaxovat";
  Canvas drawn(200, 40), expected(200, 40);
  TextTarget target = drawn.Target();
  RECT r{100, 5, 110, 30};
  DrawFormattedText(&target, *m_font, text, &r, DT_CENTER | DT_SINGLELINE | DT_NOCLIP);
  // The extent exceeds the 10-pixel rect, so (10 - Extent) / 2 is negative and the text starts
  // left of the rect: an extent of 50 starts it at 100 - 20 = 80.
  DrawString(expected.Target(), *m_font, 100 + (10 - Extent(text)) / 2, 5, text);
  EXPECT_FALSE(Difference(drawn, expected).any);
}

TEST_F(FormattedText, LinesAreAlignedOneByOne) {
  Canvas drawn(300, 80), expected(300, 80);
  TextTarget target = drawn.Target();
  RECT r{10, 10, 210, 70};
  // Each line is right-aligned by its own extent, and the second line is H lower.
  DrawFormattedText(&target, *m_font, u"Bouřka\nPtáci + Bouřka", &r, DT_RIGHT);
  DrawString(expected.Target(), *m_font, 210 - Extent(u"Bouřka"), 10, u"Bouřka");
  DrawString(expected.Target(), *m_font, 210 - Extent(u"Ptáci + Bouřka"), 10 + H(), u"Ptáci + Bouřka");
  EXPECT_FALSE(Difference(drawn, expected).any);
}

// --- tabs ----------------------------------------------------------------

struct TabCase {
  const char* name;
  std::u16string text;  // a tab, then "X"
  UINT format;
  int stopChars;        // expected tab stop in average widths; 0 = no expansion
};
void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }

class Tabs : public FormattedText, public ::testing::WithParamInterface<TabCase> {};

TEST_P(Tabs, MoveTheNextCharacterToTheStop) {
  const TabCase& c = GetParam();
  const std::size_t tab = c.text.find(u'\t');
  const std::u16string head = c.text.substr(0, tab);
  const int ave = m_font->Metrics().aveCharWidth;
  int xAfter = W(head) + W(u" ");
  // Next stop strictly after the head: with an average width of 5 and 8-character stops, a head 7
  // wide goes to 40 and one exactly 40 wide goes to 80; unexpanded, the tab is measured as a
  // space.
  if (c.stopChars > 0) xAfter = (W(head) / (c.stopChars * ave) + 1) * c.stopChars * ave;
  Canvas drawn(600, 40), expected(600, 40);
  TextTarget target = drawn.Target();
  RECT r{0, 0, 600, 40};
  DrawFormattedText(&target, *m_font, c.text, &r, c.format | DT_SINGLELINE);
  DrawString(expected.Target(), *m_font, 0, 0, head);
  DrawString(expected.Target(), *m_font, xAfter, 0, u"X");
  EXPECT_FALSE(Difference(drawn, expected).any);
}

// DT_TABSTOP takes the stop length in characters from bits 8 to 15, here 4 and 2.
INSTANTIATE_TEST_SUITE_P(
    Stops, Tabs,
    ::testing::Values(TabCase{"first stop", u"a\tX", DT_EXPANDTABS, 8},
                      TabCase{"past one stop", u"Rychlá účinná relaxace\tX", DT_EXPANDTABS, 8},
                      TabCase{"tabstop count", u"a\tX", DT_EXPANDTABS | DT_TABSTOP | (4u << 8), 4},
                      TabCase{"tabstop count two", u"abcdefg\tX", DT_EXPANDTABS | DT_TABSTOP | (2u << 8), 2},
                      TabCase{"tab is a space unexpanded", u"a\tX", 0, 0}));

TEST_F(FormattedText, TabstopHighByteIsNotFlags) {
  // 0x0C00 = DT_CALCRECT | DT_NOPREFIX in the tab length byte: still draws,
  // and the & is a prefix.
  Canvas drawn(300, 40), expected(300, 40);
  TextTarget target = drawn.Target();
  RECT r{0, 0, 300, 40};
  EXPECT_EQ(DrawFormattedText(&target, *m_font, u"&a\tX", &r, DT_EXPANDTABS | DT_TABSTOP | 0x0C00 | DT_HIDEPREFIX),
            H());
  DrawString(expected.Target(), *m_font, 0, 0, u"a");
  // 0x0C in the length byte means 12 characters; the hidden prefix makes '&a' look like a plain
  // 'a'.
  DrawString(expected.Target(), *m_font, 12 * m_font->Metrics().aveCharWidth, 0, u"X");
  EXPECT_FALSE(Difference(drawn, expected).any);
}

// --- mnemonic prefixes ---------------------------------------------------

TEST_F(FormattedText, PrefixUnderlinesOnlyItsCharacter) {
  auto font = OpenFont(Spec(-19));
  const FontMetrics& m = font->Metrics();
  Canvas prefixed(200, 40), plain(200, 40);
  TextTarget a = prefixed.Target(), b = plain.Target();
  RECT r{10, 5, 190, 35};
  // Same rect and text except for the prefix, so the only difference is the underline under 't'.
  DrawFormattedText(&a, *font, u"S&top", &r, DT_SINGLELINE);
  DrawFormattedText(&b, *font, u"Stop", &r, DT_SINGLELINE | DT_NOPREFIX);
  const InkBox diff = Difference(prefixed, plain);
  ASSERT_TRUE(diff.any);
  // The underline spans exactly the advance of 't', from after 'S' to after 'St'.
  EXPECT_EQ(diff.left, 10 + font->Width(u"S"));
  EXPECT_EQ(diff.right, 10 + font->Width(u"St"));
  EXPECT_GT(diff.top, 5 + m.ascent - 1) << "below the baseline";
  EXPECT_LE(diff.bottom, 5 + m.height);
}

struct PrefixCase {
  const char* name;
  std::u16string text;
  UINT format;
  std::u16string looksLike;  // drawn with DrawString
  bool underline;            // plus an underline somewhere
};
void PrintTo(const PrefixCase& c, std::ostream* os) { *os << c.name; }

class Prefixes : public FormattedText, public ::testing::WithParamInterface<PrefixCase> {};

TEST_P(Prefixes, DrawAsExpected) {
  const PrefixCase& c = GetParam();
  Canvas drawn(300, 40), expected(300, 40);
  TextTarget target = drawn.Target();
  RECT r{0, 0, 300, 40};
  DrawFormattedText(&target, *m_font, c.text, &r, c.format | DT_SINGLELINE);
  // The expected text is drawn without prefixes; an underline, when the case has one, is the only
  // difference and lies at or below the baseline.
  DrawString(expected.Target(), *m_font, 0, 0, c.looksLike);
  const InkBox diff = Difference(drawn, expected);
  EXPECT_EQ(diff.any, c.underline);
  if (diff.any) {
    EXPECT_GE(diff.top, m_font->Metrics().ascent);
  }
}

// DT_PREFIXONLY draws just the underline of the prefixed character and no text; '&&' draws one
// '&', and a trailing '&' draws nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, Prefixes,
    ::testing::Values(PrefixCase{"double ampersand", u"A&&B", 0, u"A&B", false},
                      PrefixCase{"noprefix keeps ampersand", u"&Stop", DT_NOPREFIX, u"&Stop", false},
                      PrefixCase{"hideprefix", u"&Stop", DT_HIDEPREFIX, u"Stop", false},
                      PrefixCase{"prefix", u"&Stop", 0, u"Stop", true},
                      PrefixCase{"prefixonly", u"&Stop", DT_PREFIXONLY, u"", true},
                      PrefixCase{"prefixonly without prefix", u"Stop", DT_PREFIXONLY, u"", false},
                      PrefixCase{"trailing ampersand dropped", u"Stop&", 0, u"Stop", false}));

// --- ellipses ------------------------------------------------------------

struct EllipsisCase {
  const char* name;
  std::u16string text;
  UINT format;
  std::u16string shown;  // the rectangle is exactly as wide as this
};
void PrintTo(const EllipsisCase& c, std::ostream* os) { *os << c.name; }

class Ellipses : public FormattedText, public ::testing::WithParamInterface<EllipsisCase> {};

TEST_P(Ellipses, ShortenTheLineToFit) {
  const EllipsisCase& c = GetParam();
  // The rect is exactly as wide as the shown text's advance; DT_NOCLIP lets any overflow show up
  // in the comparison.
  const int width = W(c.shown);
  Canvas drawn(400, 40), expected(400, 40);
  TextTarget target = drawn.Target();
  RECT r{5, 5, 5 + width, 35};
  DrawFormattedText(&target, *m_font, c.text, &r, c.format | DT_SINGLELINE | DT_NOCLIP);
  DrawString(expected.Target(), *m_font, 5, 5, c.shown);
  EXPECT_FALSE(Difference(drawn, expected).any);
  const InkBox ink = drawn.Ink();
  ASSERT_TRUE(ink.any);
  EXPECT_LE(ink.right, 5 + Extent(c.shown));
  if (c.shown.ends_with(u"...")) {
    // The last ink is the dots': it matches "..." drawn alone at the end.
    Canvas dots(400, 40);
    // '...' drawn flush with the rect's right edge must end its ink where the ellipsized line
    // ends.
    DrawString(dots.Target(), *m_font, 5 + width - W(u"..."), 5, u"...");
    EXPECT_EQ(dots.Ink().right, ink.right);
  }
  RECT calc = r;
  // DT_CALCRECT with an ellipsis style measures the shortened line, not the full text.
  DrawFormattedText(nullptr, *m_font, c.text, &calc, c.format | DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(calc.right, 5 + Extent(c.shown)) << "measured as drawn";
}

// Path ellipsis keeps the last component and cuts the folder part; a name too wide on its own is
// cut after a leading '...\', and text with no separator gets an end ellipsis; a hidden '&' takes
// no width, so more letters fit.
INSTANTIATE_TEST_SUITE_P(
    Modes, Ellipses,
    ::testing::Values(EllipsisCase{"end", u"Relaxovat minut", DT_END_ELLIPSIS, u"Relax..."},
                      EllipsisCase{"end modifystring ignored", u"Relaxovat minut", DT_END_ELLIPSIS | DT_MODIFYSTRING,
                                   u"Relax..."},
                      EllipsisCase{"end keeps prefix", u"&Relaxovat minut", DT_END_ELLIPSIS | DT_HIDEPREFIX,
                                   u"Relaxova..."},
                      EllipsisCase{"word", u"Rychlá účinná relaxace", DT_WORD_ELLIPSIS, u"Rychlá účinná..."},
                      EllipsisCase{"path", u"C:\\zvuky\\dlouhe\\more.mp3", DT_PATH_ELLIPSIS, u"C:\\zv...\\more.mp3"},
                      EllipsisCase{"path without folders", u"dlouhysoubor.mp3", DT_PATH_ELLIPSIS, u"dlouhy..."},
                      EllipsisCase{"path name too long", u"C:\\zvuky\\dlouhysoubor.mp3", DT_PATH_ELLIPSIS,
                                   u"...\\dlouhy..."}));

TEST_F(FormattedText, EllipsisLeavesFittingTextAlone) {
  Canvas drawn(300, 40), expected(300, 40);
  TextTarget target = drawn.Target();
  // A rect exactly as wide as the advance counts as fitting, so no dots are added.
  RECT r{0, 0, W(u"Relaxovat"), 40};
  DrawFormattedText(&target, *m_font, u"Relaxovat", &r, DT_SINGLELINE | DT_END_ELLIPSIS);
  DrawString(expected.Target(), *m_font, 0, 0, u"Relaxovat");
  EXPECT_FALSE(Difference(drawn, expected).any);
}

// --- clipping ------------------------------------------------------------

TEST_F(FormattedText, ClipsToTheRectUnlessNoClip) {
  auto font = OpenFont(Spec(-30, "Arial", 700));
  for (bool noClip : {false, true}) {
    Canvas canvas(300, 100);
    TextTarget target = canvas.Target();
    // The origin shifts drawing by (7,3) while the clip list stays in surface pixels; the gap from
    // 150 to 200 between its two rects must stay blank in both passes.
    target.origin = POINT{7, 3};
    const std::vector<RECT> clip{{0, 0, 150, 100}, {200, 0, 300, 100}};
    target.clip = &clip;
    RECT r{20, 20, 60, 35};  // logical; smaller than one line of text
    DrawFormattedText(&target, *font, u"WWWWWW\nMMMMMM", &r, noClip ? DT_NOCLIP : 0);
    const InkBox ink = canvas.Ink();
    ASSERT_TRUE(ink.any);
    for (int y = 0; y < 100; ++y)
      for (int x = 150; x < 200; ++x) ASSERT_FALSE(canvas.Inked(x, y)) << "outside the clip list";
    if (noClip) {
      EXPECT_GT(ink.right, 60 + 7);
      EXPECT_GT(ink.bottom, 35 + 3);
    } else {
      // Clipping to the formatting rect applies after the origin shift: logical 20..60 by 20..35
      // becomes surface 27..67 by 23..38.
      EXPECT_GE(ink.left, 20 + 7);
      EXPECT_GE(ink.top, 20 + 3);
      EXPECT_LE(ink.right, 60 + 7);
      EXPECT_LE(ink.bottom, 35 + 3);
    }
  }
}

TEST_F(FormattedText, OpaqueFillsEachLineCell) {
  Canvas canvas(300, 60);
  TextTarget target = canvas.Target();
  target.opaque = true;
  target.bkColor = RGB(0, 0, 255);
  RECT r{10, 10, 290, 60};
  // In opaque mode each line's fill covers only that line's cell, not the whole rect.
  DrawFormattedText(&target, *m_font, u"Déšť\nPtáci + Bouřka", &r, DT_CENTER);
  const int w2 = W(u"Ptáci + Bouřka");
  // The second line is centred in the 280-pixel-wide rect; the checks hit its top-left and
  // bottom-right cell pixels and one pixel outside each.
  const int left2 = 10 + (280 - w2) / 2;
  EXPECT_EQ(canvas.Surface().At(left2, 10 + H()), 0xFF0000FFu);
  EXPECT_EQ(canvas.Surface().At(left2 + w2 - 1, 10 + 2 * H() - 1), 0xFF0000FFu);
  EXPECT_FALSE(canvas.Inked(left2 - 1, 10 + H()));
  EXPECT_FALSE(canvas.Inked(left2, 10 + 2 * H()));
}

TEST_F(FormattedText, HostileInputIsHandled) {
  Canvas canvas(50, 50);
  TextTarget target = canvas.Target();
  // 200000 characters with a space at index 7 and every 9th after it, giving many words for
  // wrapping and ellipsis work.
  std::u16string big(200000, u'a');
  for (std::size_t i = 7; i < big.size(); i += 9) big[i] = u' ';
  std::u16string surrogates(1000, char16_t(0xDBFF));
  struct Case {
    RECT rect;
    UINT format;
    std::u16string_view text;
  };
  // Rects at the int limits where centring or bottom alignment could overflow, an inverted rect
  // and the largest tab length; every call must return, and measuring must not give a negative
  // height.
  const Case cases[] = {{{0, 0, 50, 50}, DT_WORDBREAK | DT_END_ELLIPSIS, big},
                        {{0, 0, 50, 50}, DT_WORDBREAK | DT_EDITCONTROL, big},
                        {{0, 0, 50, 50}, DT_SINGLELINE | DT_PATH_ELLIPSIS, big},
                        {{0, 0, 50, 50}, DT_SINGLELINE | DT_WORD_ELLIPSIS, surrogates},
                        {{INT_MAX - 10, INT_MAX - 10, INT_MAX, INT_MAX}, DT_CENTER | DT_BOTTOM | DT_SINGLELINE, u"abc"},
                        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, u"abc"},
                        {{40, 40, 0, 0}, DT_WORDBREAK | DT_RIGHT, u"abc def"},
                        {{0, 0, 50, 50}, DT_EXPANDTABS | DT_TABSTOP | 0xFF00, u"\t\t\t\tx"}};
  for (const Case& c : cases) {
    RECT r = c.rect;
    DrawFormattedText(&target, *m_font, c.text, &r, c.format);
    RECT calc = c.rect;
    EXPECT_GE(DrawFormattedText(&target, *m_font, c.text, &calc, c.format | DT_CALCRECT), 0);
  }
}

}  // namespace
