// DC state: clipping, origins, SaveDC/RestoreDC and the surface DC bridge.
#include "gdi_test_support.h"

using gdi_test::Canvas;
using gdi_test::kBlack;

namespace {

// COLORREF red; unlike pixel_matchers' kRed, it is built with RGB.
constexpr COLORREF kRed = RGB(255, 0, 0);

void FillAll(HDC dc, COLORREF c, int w, int h) {
  HBRUSH b = CreateSolidBrush(c);
  // The rectangle reaches 100 past each edge, so it covers the whole surface whatever origin or
  // clip is set.
  RECT r{-100, -100, w + 100, h + 100};
  FillRect(dc, &r, b);
  DeleteObject(b);
}

// Each clip setup, then a fill of everything: only `expected` changes.
struct ClipCase {
  const char* name;
  std::function<void(HDC)> setup;
  RECT expected;  // the single rectangle that may change (empty: nothing)
  int painted;    // pixels painted
};

class Clipping : public ::testing::TestWithParam<ClipCase> {};

// The painted count must equal the area of expected, e.g. IntersectClipRect(2, 3, 7, 9) gives 5 *
// 6 = 30.
TEST_P(Clipping, DrawingOutsideTheClipChangesNothing) {
  const ClipCase& c = GetParam();
  Canvas canvas(20, 20);
  c.setup(canvas.dc());
  FillAll(canvas.dc(), kRed, 20, 20);
  EXPECT_TRUE(canvas.UnchangedOutside(c.expected, kBlack));
  EXPECT_EQ(canvas.CountColor(kRed), c.painted);
  // Blits obey the same clip (the clip stays where it was set).
  Canvas src(20, 20, 32, RGB(0, 0, 255));
  canvas.Fill(kBlack);
  // The origin is reset so BitBlt uses device coordinates, while any clip stays where the setup
  // placed it (5..8 for ClipRectIsInLogicalUnits).
  SetViewportOrgEx(canvas.dc(), 0, 0, nullptr);
  BitBlt(canvas.dc(), 0, 0, 20, 20, src.dc(), 0, 0, SRCCOPY);
  EXPECT_TRUE(canvas.UnchangedOutside(c.expected, kBlack));
  EXPECT_EQ(canvas.CountColor(RGB(0, 0, 255)), c.painted);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Clipping,
    ::testing::Values(
        ClipCase{"None", [](HDC) {}, {0, 0, 20, 20}, 400},
        ClipCase{"IntersectClipRect", [](HDC dc) { IntersectClipRect(dc, 2, 3, 7, 9); }, {2, 3, 7, 9}, 30},
        ClipCase{"IntersectTwice", [](HDC dc) {
                   // (0,0,10,10) intersected with (5,5,15,15) leaves (5,5,10,10), 25 pixels.
                   IntersectClipRect(dc, 0, 0, 10, 10);
                   IntersectClipRect(dc, 5, 5, 15, 15);
                 }, {5, 5, 10, 10}, 25},
        ClipCase{"ExcludeClipRect", [](HDC dc) {
                   // The 4 x 4 clip minus its left two columns leaves 2 x 4 = 8 pixels.
                   IntersectClipRect(dc, 0, 0, 4, 4);
                   ExcludeClipRect(dc, 0, 0, 2, 4);
                 }, {2, 0, 4, 4}, 8},
        ClipCase{"SelectClipRgn", [](HDC dc) {
                   HRGN r = CreateRectRgn(10, 10, 12, 13);
                   SelectClipRgn(dc, r);
                   DeleteObject(r);  // the DC keeps a copy
                 }, {10, 10, 12, 13}, 6},
        ClipCase{"ClipRgnIsInDeviceUnits", [](HDC dc) {
                   // A selected region ignores the viewport origin and stays at device 0..3.
                   SetViewportOrgEx(dc, 5, 5, nullptr);
                   HRGN r = CreateRectRgn(0, 0, 3, 3);
                   SelectClipRgn(dc, r);
                   DeleteObject(r);
                 }, {0, 0, 3, 3}, 9},
        ClipCase{"ClipRectIsInLogicalUnits", [](HDC dc) {
                   // A clip rectangle is in logical units, so it is shifted by the origin to
                   // device 5..8.
                   SetViewportOrgEx(dc, 5, 5, nullptr);
                   IntersectClipRect(dc, 0, 0, 3, 3);
                 }, {5, 5, 8, 8}, 9},
        ClipCase{"ExtSelectOrAddsArea", [](HDC dc) {
                   IntersectClipRect(dc, 0, 0, 2, 2);
                   HRGN r = CreateRectRgn(2, 0, 4, 2);
                   // RGN_OR adds a second 2 x 2 block beside the first, giving 4 x 2 = 8 pixels.
                   ExtSelectClipRgn(dc, r, RGN_OR);
                   DeleteObject(r);
                 }, {0, 0, 4, 2}, 8},
        ClipCase{"EmptyClipDrawsNothing", [](HDC dc) { IntersectClipRect(dc, 5, 5, 5, 5); }, {0, 0, 0, 0}, 0},
        ClipCase{"SelectNullRemovesClip", [](HDC dc) {
                   IntersectClipRect(dc, 0, 0, 1, 1);
                   // A null region removes the clip set earlier, so the whole canvas is painted.
                   SelectClipRgn(dc, nullptr);
                 }, {0, 0, 20, 20}, 400}),
    [](const ::testing::TestParamInfo<ClipCase>& p) { return std::string(p.param.name); });

TEST(DcState, ViewportAndWindowOriginsShiftDrawing) {
  Canvas c(10, 10);
  POINT prev{};
  EXPECT_TRUE(SetViewportOrgEx(c.dc(), 3, 4, &prev));
  // Each setter reports the previous origin; the offset adds (1, 1) to (3, 4).
  EXPECT_EQ(prev, (POINT{0, 0}));
  EXPECT_TRUE(OffsetViewportOrgEx(c.dc(), 1, 1, &prev));
  EXPECT_EQ(prev, (POINT{3, 4}));
  // Logical (0, 0) maps to device (4, 5) through the viewport origin.
  SetPixel(c.dc(), 0, 0, kRed);
  EXPECT_EQ(c.At(4, 5), kRed);
  EXPECT_EQ(GetPixel(c.dc(), 0, 0), kRed);
  // Device = logical - window origin + viewport origin, so (0, 0) - (4, 5) + (4, 5) lands at
  // device (0, 0).
  SetWindowOrgEx(c.dc(), 4, 5, nullptr);  // cancels the viewport offset
  RECT r{0, 0, 1, 1};
  FillRect(c.dc(), &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(c.At(0, 0), RGB(255, 255, 255));
  RECT box;
  EXPECT_EQ(GetClipBox(c.dc(), &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{0, 0, 10, 10}));
  POINT p{1, 1};
  LPtoDP(c.dc(), &p, 1);
  EXPECT_EQ(p, (POINT{1, 1}));
}

TEST(DcState, SaveAndRestoreBringBackEverything) {
  Canvas c(10, 10);
  HDC dc = c.dc();
  HBRUSH brush = CreateSolidBrush(kRed);
  SetTextColor(dc, RGB(1, 1, 1));
  // Save levels count up from 1.
  const int level1 = SaveDC(dc);
  EXPECT_EQ(level1, 1);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  SetTextColor(dc, RGB(2, 2, 2));
  SetBkMode(dc, TRANSPARENT);
  SetViewportOrgEx(dc, 5, 5, nullptr);
  IntersectClipRect(dc, 0, 0, 1, 1);
  EXPECT_EQ(SaveDC(dc), 2);
  SetTextColor(dc, RGB(3, 3, 3));
  // -1 restores the most recent save, level 2, and removes it.
  EXPECT_TRUE(RestoreDC(dc, -1));
  EXPECT_EQ(GetTextColor(dc), RGB(2, 2, 2));
  EXPECT_FALSE(RestoreDC(dc, 2));  // level 2 is gone
  // Restoring level 1 undoes every change made after it: text colour, background mode, brush,
  // origin and clip.
  EXPECT_TRUE(RestoreDC(dc, level1));
  EXPECT_EQ(GetTextColor(dc), RGB(1, 1, 1));
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), oldBrush);
  POINT org;
  GetViewportOrgEx(dc, &org);
  EXPECT_EQ(org, (POINT{0, 0}));
  RECT box;
  GetClipBox(dc, &box);
  EXPECT_EQ(box, (RECT{0, 0, 10, 10}));
  // With the save stack now empty, neither -1 nor 0 has a level to restore.
  EXPECT_FALSE(RestoreDC(dc, -1));
  EXPECT_FALSE(RestoreDC(dc, 0));
  // After the restore the brush is no longer selected in the DC.
  EXPECT_TRUE(DeleteObject(brush));
}

TEST(DcState, RestoreAfterSavedBrushWasDeletedFallsBackToStock) {
  Canvas c(4, 4);
  HBRUSH brush = CreateSolidBrush(kRed);
  SelectObject(c.dc(), brush);
  SaveDC(c.dc());
  SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(RestoreDC(c.dc(), -1));
  // The saved brush was deleted while saved, so the restore selects the stock white brush instead,
  // and PATCOPY paints white.
  EXPECT_EQ(GetCurrentObject(c.dc(), OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
  EXPECT_TRUE(PatBlt(c.dc(), 0, 0, 4, 4, PATCOPY));
  EXPECT_EQ(c.At(3, 3), RGB(255, 255, 255));
}

TEST(DcState, SurfaceDcDrawsAtOriginWithinVisibleRegion) {
  auto surface = platform::Surface::Create(30, 30);
  HRGN visible = CreateRectRgn(10, 10, 20, 20);
  // With origin (8, 8), device (0, 0) is surface (8, 8), and the visible region 10..20 in surface
  // pixels becomes device 2..12.
  HDC dc = platform::gdi::CreateSurfaceDC(surface, POINT{8, 8}, visible);
  DeleteObject(visible);  // copied
  ASSERT_NE(dc, nullptr);
  FillAll(dc, kRed, 30, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      const bool inside = x >= 10 && x < 20 && y >= 10 && y < 20;
      EXPECT_EQ(platform::ColorRefFromArgb(surface->At(x, y)), inside ? kRed : kBlack) << x << "," << y;
    }
  // Device (2,2) is surface (10,10); the DC's own clip narrows further.
  EXPECT_EQ(GetPixel(dc, 2, 2), kRed);
  // Device (0, 0) is surface (8, 8), outside the visible region.
  EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
  RECT box;
  GetClipBox(dc, &box);
  EXPECT_EQ(box, (RECT{2, 2, 12, 12}));
  // Retarget: a new surface, no visible region.
  auto other = platform::Surface::Create(5, 5);
  // The new origin (1, 1) maps device (0, 0) to surface (1, 1).
  EXPECT_TRUE(platform::gdi::SetSurfaceDCTarget(dc, other, POINT{1, 1}, nullptr));
  EXPECT_EQ(platform::gdi::GetDCSurface(dc), other);
  SetPixel(dc, 0, 0, kRed);
  EXPECT_EQ(platform::ColorRefFromArgb(other->At(1, 1)), kRed);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
  // HORZRES follows the new surface's width.
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 5);
  EXPECT_TRUE(DeleteDC(dc));
  // Once the DC is deleted, retargeting fails.
  EXPECT_FALSE(platform::gdi::SetSurfaceDCTarget(dc, other, POINT{}, nullptr));
}

TEST(DcState, GetClipRgnCopiesOnlyTheDcsOwnClip) {
  Canvas c(10, 10);
  HRGN out = CreateRectRgn(0, 0, 0, 0);
  // 0 means the DC has no clip of its own; 1 means the clip was copied into out; -1 answers a null
  // region.
  EXPECT_EQ(GetClipRgn(c.dc(), out), 0);
  IntersectClipRect(c.dc(), 1, 2, 3, 4);
  EXPECT_EQ(GetClipRgn(c.dc(), out), 1);
  RECT box;
  EXPECT_EQ(GetRgnBox(out, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{1, 2, 3, 4}));
  EXPECT_EQ(GetClipRgn(c.dc(), nullptr), -1);
  DeleteObject(out);
}

TEST(DcState, SettersRejectUnknownModes) {
  Canvas c(1, 1);
  EXPECT_EQ(SetBkMode(c.dc(), 7), 0);
  EXPECT_EQ(SetStretchBltMode(c.dc(), 0), 0);
  EXPECT_EQ(SetStretchBltMode(c.dc(), COLORONCOLOR), BLACKONWHITE);
  EXPECT_EQ(GetStretchBltMode(c.dc()), COLORONCOLOR);
  EXPECT_EQ(SetROP2(c.dc(), 17), 0);
  // A valid setter returns the previous value, here the default TA_LEFT | TA_TOP.
  EXPECT_EQ(SetTextAlign(c.dc(), TA_CENTER | TA_BASELINE), TA_LEFT | TA_TOP);
  EXPECT_EQ(GetTextAlign(c.dc()), TA_CENTER | TA_BASELINE);
}

}  // namespace
