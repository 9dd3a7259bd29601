// Edges, focus rectangles, frame controls, lines and shapes, by pixels.
#include <algorithm>

#include "gdi_test_support.h"

using gdi_test::Canvas;
using gdi_test::kBlack;
using gdi_test::kWhite;

namespace {

// Read once when the test binary starts, so every expected edge colour below matches whatever
// scheme GetSysColor reports at that moment.
const COLORREF kFace = GetSysColor(COLOR_BTNFACE);
const COLORREF kShadow = GetSysColor(COLOR_BTNSHADOW);
const COLORREF kHilight = GetSysColor(COLOR_BTNHIGHLIGHT);
const COLORREF kDkShadow = GetSysColor(COLOR_3DDKSHADOW);
const COLORREF kLight = GetSysColor(COLOR_3DLIGHT);
// Canvas background. UnchangedOutside and CountColor compare against it to tell untouched pixels
// from drawn ones, which works only while no system colour used in drawing equals it.
constexpr COLORREF kBack = RGB(1, 2, 3);

// One row of the edge table. `name` becomes the generated test's suffix, and the four colours are
// checked on the outer ring (top-left and bottom-right sides) and on the inner ring.
struct EdgeCase {
  const char* name;
  UINT edge, flags;
  // Expected colours: outer ring top-left, outer bottom-right, inner top-left, inner bottom-right.
  COLORREF outerTL, outerBR, innerTL, innerBR;
};

class Edges : public ::testing::TestWithParam<EdgeCase> {};

// With r = {1,1,11,9} on a 12x10 canvas, the outer ring lies on x=1, x=10, y=1 and y=8 (right and
// bottom are exclusive). The inner ring lies on x=2, x=9, y=2 and y=7, so (5,2) is inner top and
// (9,5) is inner right.
TEST_P(Edges, DrawTwoRingsInTheClassicColours) {
  const EdgeCase& c = GetParam();
  Canvas canvas(12, 10, 32, kBack);
  RECT r{1, 1, 11, 9};
  ASSERT_TRUE(DrawEdge(canvas.dc(), &r, c.edge, c.flags | BF_RECT));
  EXPECT_EQ(canvas.At(1, 1), c.outerTL);   // top-left corner
  EXPECT_EQ(canvas.At(5, 1), c.outerTL);   // top
  EXPECT_EQ(canvas.At(1, 5), c.outerTL);   // left
  EXPECT_EQ(canvas.At(5, 8), c.outerBR);   // bottom
  EXPECT_EQ(canvas.At(10, 5), c.outerBR);  // right
  EXPECT_EQ(canvas.At(10, 1), c.outerBR);  // the top-right corner belongs to the right line
  EXPECT_EQ(canvas.At(1, 8), c.outerBR);   // the bottom-left corner to the bottom line
  EXPECT_EQ(canvas.At(5, 2), c.innerTL);
  EXPECT_EQ(canvas.At(2, 5), c.innerTL);
  EXPECT_EQ(canvas.At(5, 7), c.innerBR);
  EXPECT_EQ(canvas.At(9, 5), c.innerBR);
  EXPECT_EQ(canvas.At(5, 5), kBack) << "no BF_MIDDLE: inside untouched";
  // DrawEdge must not touch anything beyond r, not even by one pixel at the exclusive right and
  // bottom edges.
  EXPECT_TRUE(canvas.UnchangedOutside(RECT{1, 1, 11, 9}, kBack));
}

// Compared with Raised, BF_SOFT swaps which top-left colour goes on which ring (highlight outside,
// light inside). Flat gives both outer sides the shadow colour and both inner sides the face
// colour. Mono uses the window-frame colour outside and the window colour inside.
INSTANTIATE_TEST_SUITE_P(
    Table, Edges,
    ::testing::Values(EdgeCase{"Raised", EDGE_RAISED, 0, kLight, kDkShadow, kHilight, kShadow},
                      EdgeCase{"Sunken", EDGE_SUNKEN, 0, kShadow, kHilight, kDkShadow, kLight},
                      EdgeCase{"Etched", EDGE_ETCHED, 0, kShadow, kHilight, kHilight, kShadow},
                      EdgeCase{"Bump", EDGE_BUMP, 0, kLight, kDkShadow, kDkShadow, kLight},
                      EdgeCase{"RaisedSoft", EDGE_RAISED, BF_SOFT, kHilight, kDkShadow, kLight, kShadow},
                      EdgeCase{"Flat", EDGE_SUNKEN, BF_FLAT, kShadow, kShadow, kFace, kFace},
                      EdgeCase{"Mono", EDGE_SUNKEN, BF_MONO, GetSysColor(COLOR_WINDOWFRAME),
                               GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOW)}),
    [](const ::testing::TestParamInfo<EdgeCase>& p) { return std::string(p.param.name); });

// Only the top and left sides are drawn, with one ring, so BF_ADJUST moves just left and top in by
// one pixel. BF_MIDDLE then fills the face colour right up to the undrawn right and bottom edges,
// reaching pixel (9,9).
TEST(EdgesFlags, SidesMiddleAndAdjust) {
  Canvas canvas(10, 10, 32, kBack);
  RECT r{0, 0, 10, 10};
  ASSERT_TRUE(DrawEdge(canvas.dc(), &r, BDR_RAISEDOUTER, BF_TOP | BF_LEFT | BF_MIDDLE | BF_ADJUST));
  EXPECT_EQ(r, (RECT{1, 1, 10, 10})) << "only the drawn sides move";
  EXPECT_EQ(canvas.At(5, 0), kLight);
  EXPECT_EQ(canvas.At(0, 5), kLight);
  EXPECT_EQ(canvas.At(9, 9), kFace) << "middle filled up to the undrawn sides";
  EXPECT_EQ(canvas.At(5, 5), kFace);
}

// The canvas gets a per-pixel gradient so inverted pixels can be told apart, and `before` keeps a
// copy made with BitBlt. Then r = {1,1,9,7} has a 24-pixel outline: 8+8 across plus 4+4 down the
// sides. Half of it is inverted, starting with the corner (1,1).
TEST(FocusRect, DottedInvertingAndDrawingTwiceRestores) {
  Canvas canvas(10, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) canvas.Set(x, y, RGB(x * 20, y * 30, 99));
  Canvas before(10, 8);
  BitBlt(before.dc(), 0, 0, 10, 8, canvas.dc(), 0, 0, SRCCOPY);
  RECT r{1, 1, 9, 7};
  ASSERT_TRUE(DrawFocusRect(canvas.dc(), &r));
  int inverted = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) {
      // On r's border, with right and bottom exclusive, so the outline columns are x=1 and x=8 and
      // the rows are y=1 and y=6.
      const bool onOutline = (x >= 1 && x < 9 && y >= 1 && y < 7) && (x == 1 || x == 8 || y == 1 || y == 6);
      const COLORREF was = before.At(x, y);
      if (canvas.At(x, y) != was) {
        EXPECT_TRUE(onOutline) << x << "," << y;
        // Each changed pixel must be the exact inverse of the original in all 24 colour bits,
        // which is what an XOR-style dotted focus rectangle produces.
        EXPECT_EQ(canvas.At(x, y), was ^ 0xFFFFFF);
        ++inverted;
      }
    }
  EXPECT_EQ(inverted, 12) << "every other one of the 24 outline pixels";
  EXPECT_NE(canvas.At(1, 1), before.At(1, 1));
  EXPECT_EQ(canvas.At(2, 1), before.At(2, 1));
  // A second call inverts the same pixels again, so the whole canvas must be back to the copy.
  DrawFocusRect(canvas.dc(), &r);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(canvas.At(x, y), before.At(x, y));
}

// Both canvases start as kBack. The checked box must show at least 20 window-text pixels of mark.
// The unchecked box must show none, and its 9x9 interior must be plain window colour. No kBack
// left on `on` means the control painted every pixel of its 13x13 rectangle.
TEST(FrameControls, CheckBoxShowsTheMarkOnlyWhenChecked) {
  Canvas on(13, 13, 32, kBack), off(13, 13, 32, kBack);
  RECT r{0, 0, 13, 13};
  ASSERT_TRUE(DrawFrameControl(on.dc(), &r, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED));
  ASSERT_TRUE(DrawFrameControl(off.dc(), &r, DFC_BUTTON, DFCS_BUTTONCHECK));
  EXPECT_EQ(on.At(0, 0), kShadow);
  EXPECT_EQ(on.At(12, 12), kHilight);
  EXPECT_GE(on.CountColor(GetSysColor(COLOR_WINDOWTEXT)), 20);
  EXPECT_EQ(off.CountColor(GetSysColor(COLOR_WINDOWTEXT)), 0);
  for (int y = 2; y < 11; ++y)
    for (int x = 2; x < 11; ++x) EXPECT_EQ(off.At(x, y), GetSysColor(COLOR_WINDOW)) << x << "," << y;
  EXPECT_EQ(on.CountColor(kBack), 0);
}

// Each case draws into a 16x14 rectangle at (4,4) on a 24x22 canvas. It must leave the border
// strip at kBack and change more than a quarter of the rectangle.
TEST(FrameControls, ButtonsCaptionsAndArrowsStayInsideTheirRectangle) {
  const struct {
    UINT type, state;
  } cases[] = {{DFC_BUTTON, DFCS_BUTTONPUSH},      {DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED},
               {DFC_BUTTON, DFCS_BUTTONRADIO},     {DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED},
               {DFC_CAPTION, DFCS_CAPTIONCLOSE},   {DFC_CAPTION, DFCS_CAPTIONMIN},
               {DFC_CAPTION, DFCS_CAPTIONMAX},     {DFC_CAPTION, DFCS_CAPTIONRESTORE | DFCS_INACTIVE},
               {DFC_SCROLL, DFCS_SCROLLUP},        {DFC_SCROLL, DFCS_SCROLLRIGHT | DFCS_PUSHED},
               {DFC_SCROLL, DFCS_SCROLLSIZEGRIP},  {DFC_MENU, DFCS_MENUCHECK}};
  for (const auto& c : cases) {
    Canvas canvas(24, 22, 32, kBack);
    RECT r{4, 4, 20, 18};
    EXPECT_TRUE(DrawFrameControl(canvas.dc(), &r, c.type, c.state)) << c.type << "/" << c.state;
    EXPECT_TRUE(canvas.UnchangedOutside(RECT{4, 4, 20, 18}, kBack)) << c.type << "/" << c.state;
    // 24*22 = 528 pixels in all, and 16*14/4 = 56 by integer precedence. Fewer than 472 background
    // pixels therefore means at least 57 pixels were drawn.
    EXPECT_LT(canvas.CountColor(kBack), 24 * 22 - 16 * 14 / 4) << "drew something " << c.type << "/" << c.state;
  }
  Canvas canvas(4, 4);
  RECT r{0, 0, 4, 4};
  // An unknown control type (99) and an unknown caption state (9) must both make DrawFrameControl
  // return FALSE.
  EXPECT_FALSE(DrawFrameControl(canvas.dc(), &r, 99, 0));
  EXPECT_FALSE(DrawFrameControl(canvas.dc(), &r, DFC_CAPTION, 9));
}

TEST(FrameControls, PushedCaptionGlyphMovesDownRight) {
  Canvas up(16, 14, 32, kBack), down(16, 14, 32, kBack);
  RECT r{0, 0, 16, 14};
  DrawFrameControl(up.dc(), &r, DFC_CAPTION, DFCS_CAPTIONMIN);
  DrawFrameControl(down.dc(), &r, DFC_CAPTION, DFCS_CAPTIONMIN | DFCS_PUSHED);
  // Bounding box of button-text pixels in the interior band x 2..13, y 2..11. It starts inverted
  // (left 100, right -1), so with no glyph pixels left > right, which the ASSERT_LT below rejects.
  auto glyphBox = [](const Canvas& c) {
    RECT b{100, 100, -1, -1};
    for (int y = 2; y < 12; ++y)
      for (int x = 2; x < 14; ++x)
        if (c.At(x, y) == GetSysColor(COLOR_BTNTEXT)) {
          b.left = std::min<LONG>(b.left, x);
          b.top = std::min<LONG>(b.top, y);
          b.right = std::max<LONG>(b.right, x + 1);
          b.bottom = std::max<LONG>(b.bottom, y + 1);
        }
    return b;
  };
  const RECT a = glyphBox(up), b = glyphBox(down);
  ASSERT_LT(a.left, a.right);
  // The pushed glyph is the same shape offset by exactly one pixel right and one pixel down.
  EXPECT_EQ(b.left, a.left + 1);
  EXPECT_EQ(b.top, a.top + 1);
}

// `drawn` lists every pixel that must turn black. The CountColor check in the test also rules out
// any extra pixels.
struct LineCase {
  const char* name;
  POINT from, to;
  std::vector<POINT> drawn;
};

class Lines : public ::testing::TestWithParam<LineCase> {};

// Relies on a fresh DC's pen being black and one pixel wide. The start point is drawn and the end
// point is not, whatever the direction, and LineTo leaves the current position at the end point.
TEST_P(Lines, ExcludeTheEndPoint) {
  const LineCase& c = GetParam();
  Canvas canvas(8, 8, 32, kWhite);
  MoveToEx(canvas.dc(), c.from.x, c.from.y, nullptr);
  ASSERT_TRUE(LineTo(canvas.dc(), c.to.x, c.to.y));
  EXPECT_EQ(canvas.CountColor(kBlack), static_cast<int>(c.drawn.size()));
  for (POINT p : c.drawn) EXPECT_EQ(canvas.At(p.x, p.y), kBlack) << p.x << "," << p.y;
  POINT pos;
  GetCurrentPositionEx(canvas.dc(), &pos);
  EXPECT_EQ(pos, c.to);
}

// LeftwardVertical shows that an upward line still includes its start (2,5) and stops before
// (2,2). ClippedAtTheBitmap starts at x=-3, so only x=0 and x=1 fall on the bitmap.
INSTANTIATE_TEST_SUITE_P(
    Table, Lines,
    ::testing::Values(LineCase{"Horizontal", {1, 1}, {4, 1}, {{1, 1}, {2, 1}, {3, 1}}},
                      LineCase{"LeftwardVertical", {2, 5}, {2, 2}, {{2, 5}, {2, 4}, {2, 3}}},
                      LineCase{"Diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
                      LineCase{"SinglePointDrawsNothing", {3, 3}, {3, 3}, {}},
                      LineCase{"ClippedAtTheBitmap", {-3, 0}, {2, 0}, {{0, 0}, {1, 0}}}),
    [](const ::testing::TestParamInfo<LineCase>& p) { return std::string(p.param.name); });

// TRANSPARENT background mode keeps the dot pen's gaps white instead of filling them with the
// background colour. Across 20 pixels the black count must fall strictly between 4 and 16.
TEST(Lines, DottedPenLeavesGapsAndXorPenInverts) {
  Canvas canvas(20, 2, 32, kWhite);
  HPEN dot = CreatePen(PS_DOT, 1, kBlack);
  HGDIOBJ old = SelectObject(canvas.dc(), dot);
  SetBkMode(canvas.dc(), TRANSPARENT);
  MoveToEx(canvas.dc(), 0, 0, nullptr);
  LineTo(canvas.dc(), 20, 0);
  const int black = canvas.CountColor(kBlack);
  EXPECT_GT(black, 4);
  EXPECT_LT(black, 16);
  SelectObject(canvas.dc(), GetStockObject(WHITE_PEN));
  // XOR of the white pen with the white canvas gives black at (0,1).
  SetROP2(canvas.dc(), R2_XORPEN);
  MoveToEx(canvas.dc(), 0, 1, nullptr);
  LineTo(canvas.dc(), 3, 1);
  EXPECT_EQ(canvas.At(0, 1), kBlack) << "white xor white";
  // The copy mode is restored so that only the null pen explains the untouched pixel. LineTo
  // continues from the current position (3,1) to (19,1).
  SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
  SetROP2(canvas.dc(), R2_COPYPEN);
  LineTo(canvas.dc(), 19, 1);
  EXPECT_EQ(canvas.At(10, 1), kWhite) << "null pen draws nothing";
  // The pen is deselected before deletion, because a selected object refuses DeleteObject (see
  // handles_test.cpp).
  SelectObject(canvas.dc(), old);
  DeleteObject(dot);
}

// Rectangle(1,1,6,5) with the default black pen outlines columns 1..5 and rows 1..4, fills the
// rest with the selected brush, and never reaches column 6 or row 5.
TEST(Shapes, RectangleOutlinesWithPenAndFillsWithBrush) {
  Canvas canvas(8, 8, 32, kWhite);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  SelectObject(canvas.dc(), red);
  ASSERT_TRUE(Rectangle(canvas.dc(), 1, 1, 6, 5));
  EXPECT_EQ(canvas.At(1, 1), kBlack);
  EXPECT_EQ(canvas.At(5, 4), kBlack);
  EXPECT_EQ(canvas.At(3, 2), RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(6, 4), kWhite) << "right edge excluded";
  EXPECT_TRUE(canvas.UnchangedOutside(RECT{1, 1, 6, 5}, kWhite));
  // A null pen: one pixel smaller, all brush.
  canvas.Fill(kWhite);
  SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
  // With no pen, only the brush area is painted: 4 columns by 3 rows, 12 red pixels.
  Rectangle(canvas.dc(), 1, 1, 6, 5);
  EXPECT_EQ(canvas.CountColor(RGB(255, 0, 0)), 4 * 3);
  // The stock brush goes back in before the red brush is deleted, since a selected brush cannot be
  // deleted.
  SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
  DeleteObject(red);
}

// The 6x6 region framed one pixel wide gives 6*4-4 = 20 black pixels. InvertRgn then flips the
// whole region: the white centre turns black and the black frame turns white.
TEST(Shapes, RegionsFillFrameAndInvert) {
  Canvas canvas(10, 10, 32, kWhite);
  HRGN rgn = CreateRectRgn(2, 2, 8, 8);
  ASSERT_TRUE(FrameRgn(canvas.dc(), rgn, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), 1, 1));
  EXPECT_EQ(canvas.CountColor(kBlack), 20);
  EXPECT_EQ(canvas.At(4, 4), kWhite);
  ASSERT_TRUE(InvertRgn(canvas.dc(), rgn));
  EXPECT_EQ(canvas.At(4, 4), kBlack);
  EXPECT_EQ(canvas.At(2, 2), kWhite);
  // The viewport shift of 2 moves the region to device x 4..9. So (9,7) gets the highlight colour,
  // and (2,4), now outside the region, keeps the white it had after inversion.
  SetViewportOrgEx(canvas.dc(), 2, 0, nullptr);
  ASSERT_TRUE(FillRgn(canvas.dc(), rgn, GetSysColorBrush(COLOR_HIGHLIGHT)));
  EXPECT_EQ(canvas.At(9, 7), GetSysColor(COLOR_HIGHLIGHT)) << "regions are logical: shifted by the viewport";
  EXPECT_EQ(canvas.At(2, 4), kWhite);
  DeleteObject(rgn);
}

TEST(SystemColours, ClassicSchemeAndSystemColourReferences) {
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(212, 208, 200));
  EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), RGB(10, 36, 106));
  EXPECT_EQ(GetSysColor(COLOR_GRADIENTACTIVECAPTION), RGB(166, 202, 240));
  EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), RGB(64, 64, 64));
  // Indices out of range (-1 and 31) give colour 0 and a null brush.
  EXPECT_EQ(GetSysColor(-1), 0u);
  EXPECT_EQ(GetSysColor(31), 0u);
  EXPECT_EQ(GetSysColorBrush(31), nullptr);
  // A colour with either 0xFF or 0x80 in the top byte plus an index resolves to that system
  // colour, while a plain RGB value passes through unchanged.
  EXPECT_EQ(platform::gdi::ResolveColor(0xFF000000u | COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(platform::gdi::ResolveColor(0x80000000u | COLOR_WINDOW), RGB(255, 255, 255));
  EXPECT_EQ(platform::gdi::ResolveColor(RGB(1, 2, 3)), RGB(1, 2, 3));
  LOGBRUSH lb;
  GetObject(GetSysColorBrush(COLOR_INFOBK), sizeof lb, &lb);
  EXPECT_EQ(lb.lbColor, GetSysColor(COLOR_INFOBK));
  // Colours that name system colours work wherever colours enter.
  Canvas canvas(2, 1);
  // A system-colour reference works as a brush colour too: the fill gives the active caption's
  // RGB.
  HBRUSH b = CreateSolidBrush(0xFF000000u | COLOR_ACTIVECAPTION);
  RECT r{0, 0, 2, 1};
  FillRect(canvas.dc(), &r, b);
  EXPECT_EQ(canvas.At(1, 0), RGB(10, 36, 106));
  DeleteObject(b);
}

}  // namespace
