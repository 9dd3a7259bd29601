// The font and text glue: handles, DC state and clipping around the engine.
#include <cstring>

#include "gdi_test_support.h"

using gdi_test::Canvas;
using gdi_test::kWhite;

namespace {

// Bounding box of the pixels that are not `back`; empty when none.
RECT InkBox(const Canvas& c, COLORREF back) {
  // Starts inverted so the first non-background pixel sets all four edges; a single pixel at (3,5)
  // ends as {3,5,4,6}, with right and bottom exclusive.
  RECT b{1 << 20, 1 << 20, -1, -1};
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (c.At(x, y) != back) {
        b.left = std::min<LONG>(b.left, x);
        b.top = std::min<LONG>(b.top, y);
        b.right = std::max<LONG>(b.right, x + 1);
        b.bottom = std::max<LONG>(b.bottom, y + 1);
      }
  // If no pixel differed, right is still -1 and the all-zero RECT is returned, which the tests
  // compare against to mean nothing was drawn.
  return b.right < 0 ? RECT{} : b;
}

// Each test starts with the fixture's font selected into the canvas DC and a transparent
// background, so only glyph pixels differ from white.
class TextGlue : public ::testing::Test {
 protected:
  void SetUp() override {
    m_font = CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    SelectObject(m_canvas.dc(), m_font);
    SetBkMode(m_canvas.dc(), TRANSPARENT);
  }
  void TearDown() override {
    // The stock font is selected back before the created font is deleted, so the DC never holds a
    // deleted handle.
    SelectObject(m_canvas.dc(), GetStockObject(SYSTEM_FONT));
    DeleteObject(m_font);
  }
  Canvas m_canvas{200, 80, 32, kWhite};
  HFONT m_font = nullptr;
};

TEST_F(TextGlue, DrawTextInkLiesInsideTheCalculatedRect) {
  const char* text = "Přehrát zvuk\nMoře";
  // A zero-size rect at (20,10): DT_CALCRECT grows it to fit both lines while keeping left and
  // top.
  RECT calc{20, 10, 20, 10};
  const int h = DrawText(m_canvas.dc(), text, -1, &calc, DT_CALCRECT);
  ASSERT_GT(h, 0);
  EXPECT_EQ(h, calc.bottom - calc.top);
  EXPECT_GT(calc.right, calc.left);
  EXPECT_EQ(InkBox(m_canvas, kWhite), (RECT{})) << "measuring draws nothing";
  RECT draw = calc;
  // Drawing into the measured rect must report the same height and leave all ink inside it.
  EXPECT_EQ(DrawText(m_canvas.dc(), text, -1, &draw, 0), h);
  const RECT ink = InkBox(m_canvas, kWhite);
  ASSERT_LT(ink.left, ink.right);
  EXPECT_GE(ink.left, calc.left);
  EXPECT_GE(ink.top, calc.top);
  EXPECT_LE(ink.right, calc.right);
  EXPECT_LE(ink.bottom, calc.bottom);
}

TEST_F(TextGlue, ExtentMatchesWhatTextOutDrawsAndAlignmentMovesIt) {
  SIZE size;
  ASSERT_TRUE(GetTextExtentPoint32(m_canvas.dc(), "Stop", 4, &size));
  TEXTMETRIC tm;
  ASSERT_TRUE(GetTextMetrics(m_canvas.dc(), &tm));
  EXPECT_EQ(size.cy, tm.tmHeight);
  EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
  ASSERT_TRUE(TextOut(m_canvas.dc(), 100, 40, "Stop", 4));
  const RECT left = InkBox(m_canvas, kWhite);
  EXPECT_GE(left.left, 100 - 1);
  EXPECT_LE(left.right, 100 + size.cx + 1);
  m_canvas.Fill(kWhite);
  // With right and baseline alignment, (100,40) becomes the right end of the baseline, so ink must
  // end by x 101 and lie between 40 minus the ascent and 40 plus the descent.
  SetTextAlign(m_canvas.dc(), TA_RIGHT | TA_BASELINE);
  TextOut(m_canvas.dc(), 100, 40, "Stop", 4);
  const RECT right = InkBox(m_canvas, kWhite);
  EXPECT_LE(right.right, 101);
  EXPECT_GE(right.left, 100 - size.cx - 1);
  EXPECT_LE(right.bottom, 40 + tm.tmDescent);
  EXPECT_GE(right.top, 40 - tm.tmAscent);
}

TEST_F(TextGlue, OpaqueModeAndClippedExtTextOut) {
  SetBkMode(m_canvas.dc(), OPAQUE);
  SetBkColor(m_canvas.dc(), RGB(0, 0, 255));
  SIZE size;
  GetTextExtentPoint32(m_canvas.dc(), "ab", 2, &size);
  TextOut(m_canvas.dc(), 10, 10, "ab", 2);
  // In OPAQUE mode the cell is filled with the background colour from its top-left corner, but
  // nothing past its advance.
  EXPECT_EQ(m_canvas.At(10, 10), RGB(0, 0, 255)) << "the cell is filled";
  EXPECT_EQ(m_canvas.At(10 + size.cx, 10), kWhite);
  m_canvas.Fill(kWhite);
  SetBkMode(m_canvas.dc(), TRANSPARENT);
  RECT clip{0, 0, 15, 80};
  // ETO_OPAQUE fills the given rect even left of the text origin at x 10, and ETO_CLIPPED cuts the
  // wide glyphs at x 15, so the ink box equals the rect exactly.
  ASSERT_TRUE(ExtTextOut(m_canvas.dc(), 10, 10, ETO_CLIPPED | ETO_OPAQUE, &clip, "WWWW", 4, nullptr));
  const RECT ink = InkBox(m_canvas, kWhite);
  EXPECT_EQ(ink, (RECT{0, 0, 15, 80})) << "opaque rect filled, text clipped to it";
}

TEST_F(TextGlue, FontHandlesDescribeThemselves) {
  LOGFONTA lf;
  ASSERT_EQ(GetObject(m_font, sizeof lf, &lf), static_cast<int>(sizeof lf));
  EXPECT_EQ(lf.lfHeight, -13);
  EXPECT_STREQ(lf.lfFaceName, "Arial");
  LOGFONTW lw;
  ASSERT_EQ(GetObjectW(m_font, sizeof lw, &lw), static_cast<int>(sizeof lw));
  EXPECT_EQ(std::u16string(lw.lfFaceName), u"Arial");
  char face[8];
  // The return value is the face length without its terminator; the 8-byte buffer holds the five
  // letters plus the terminator.
  EXPECT_EQ(GetTextFaceA(m_canvas.dc(), sizeof face, face), 5);
  EXPECT_STREQ(face, "Arial");
  // A face name without its terminator is cut, never overrun.
  LOGFONTA bad;
  std::memset(bad.lfFaceName, 'x', sizeof bad.lfFaceName);
  HFONT f = CreateFontIndirect(&bad);
  LOGFONTA back;
  GetObject(f, sizeof back, &back);
  EXPECT_EQ(std::strlen(back.lfFaceName), static_cast<std::size_t>(LF_FACESIZE - 1));
  DeleteObject(f);
}

TEST_F(TextGlue, BadArgumentsFail) {
  SIZE size;
  // Here a count of -1 fails, while DrawText in the first test takes -1 as a terminated string.
  EXPECT_FALSE(GetTextExtentPoint32(m_canvas.dc(), "x", -1, &size));
  EXPECT_FALSE(TextOut(m_canvas.dc(), 0, 0, "x", -2));
  EXPECT_FALSE(TextOut(m_canvas.dc(), 0, 0, nullptr, 3));
  RECT r{0, 0, 10, 10};
  EXPECT_EQ(DrawText(m_canvas.dc(), "x", -2, &r, 0), 0);
  EXPECT_EQ(DrawText(m_canvas.dc(), "x", 1, nullptr, 0), 0);
  // A handle from a DC that has already been deleted: text calls on it must fail without touching
  // anything.
  HDC dead = CreateCompatibleDC(nullptr);
  DeleteDC(dead);
  EXPECT_EQ(DrawText(dead, "x", 1, &r, DT_CALCRECT), 0);
  EXPECT_FALSE(GetTextMetrics(dead, nullptr));
  // None of the failed calls may have drawn on the fixture's canvas.
  EXPECT_EQ(InkBox(m_canvas, kWhite), (RECT{}));
}

}  // namespace
