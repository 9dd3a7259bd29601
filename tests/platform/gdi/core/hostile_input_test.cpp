// Hostile arguments: huge, inverted and overflowing coordinates never crash,
// never write outside the surface and cost only what is visible.
#include <climits>

#include "gdi_test_support.h"

using gdi_test::Canvas;
using gdi_test::kBlack;
using gdi_test::kWhite;

namespace {

struct HostileCase {
  const char* name;
  std::function<BOOL(HDC dc, HDC src)> call;
  BOOL expected;
  // `expected` is the exact BOOL the call must return.
  int minBlack;  // at least this many pixels of the 16x16 canvas turned black
};

class HostileInput : public ::testing::TestWithParam<HostileCase> {};

// The canvas is 16x16 white and the source 4x4 black, and the black brush is selected for pattern
// and shape calls. The final check means every pixel is still black or white, so nothing else was
// written.
TEST_P(HostileInput, IsHandledWithinTheSurface) {
  const HostileCase& c = GetParam();
  Canvas canvas(16, 16, 32, kWhite), src(4, 4, 32, kBlack);
  SelectObject(canvas.dc(), GetStockObject(BLACK_BRUSH));
  EXPECT_EQ(c.call(canvas.dc(), src.dc()), c.expected);
  EXPECT_GE(canvas.CountColor(kBlack), c.minBlack);
  EXPECT_EQ(canvas.CountColor(kBlack) + canvas.CountColor(kWhite), 16 * 16);
}

// The BitBlt rows fail outright. StretchFromHugeSource must still blit at least one black pixel.
// PatBltHuge and FillRectExtreme must blacken all 256 pixels.
INSTANTIATE_TEST_SUITE_P(
    Table, HostileInput,
    ::testing::Values(
        HostileCase{"BitBltMinWidth", [](HDC d, HDC s) { return BitBlt(d, 0, 0, INT_MIN, 4, s, 0, 0, SRCCOPY); }, FALSE, 0},
        HostileCase{"BitBltMaxOrigin", [](HDC d, HDC s) { return BitBlt(d, INT_MAX, INT_MAX, 4, 4, s, 0, 0, SRCCOPY); }, FALSE, 0},
        HostileCase{"StretchFromHugeSource", [](HDC d, HDC s) {
                      return StretchBlt(d, 0, 0, 16, 16, s, 0, 0, 1 << 27, 1 << 27, SRCCOPY);
                    }, TRUE, 1},
        HostileCase{"StretchToHugeDestination", [](HDC d, HDC s) {
                      return StretchBlt(d, -(1 << 27), -(1 << 27), 1 << 27, 1 << 27, s, 0, 0, 4, 4, SRCCOPY);
                    }, TRUE, 0},
        HostileCase{"PatBltHuge", [](HDC d, HDC) { return PatBlt(d, -(1 << 27), -(1 << 27), (1 << 28) - 1, (1 << 28) - 1, PATCOPY); }, TRUE, 256},
        HostileCase{"FillRectExtreme", [](HDC d, HDC) {
                      RECT r{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
                      return FillRect(d, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
                    }, TRUE, 256},
        HostileCase{"FarViewportThenFill", [](HDC d, HDC) {
                      // With the viewport pushed to INT_MAX, the fill lands entirely off the
                      // surface: TRUE with no pixels required.
                      SetViewportOrgEx(d, INT_MAX, INT_MAX, nullptr);
                      RECT r{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
                      return FillRect(d, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
                    }, TRUE, 0},
        HostileCase{"LineAcrossTheWorld", [](HDC d, HDC) {
                      // A horizontal line along row 8 from far left to far right must cover all 16
                      // columns.
                      MoveToEx(d, INT_MIN / 2, 8, nullptr);
                      return LineTo(d, INT_MAX / 2, 8);
                    }, TRUE, 16},
        HostileCase{"HugeEllipse", [](HDC d, HDC) { return Ellipse(d, -(1 << 29), -(1 << 29), 1 << 29, 1 << 29); }, TRUE, 256},
        HostileCase{"WidePen", [](HDC d, HDC) {
                      // A pen of width INT_MAX drawing one short segment must blacken at least the
                      // 16 pixels of a full row.
                      HPEN p = CreatePen(PS_SOLID, INT_MAX, RGB(0, 0, 0));
                      HGDIOBJ old = SelectObject(d, p);
                      MoveToEx(d, 8, 8, nullptr);
                      const BOOL ok = LineTo(d, 9, 8);
                      SelectObject(d, old);
                      DeleteObject(p);
                      return ok;
                    }, TRUE, 16},
        HostileCase{"HugeFrameControl", [](HDC d, HDC) {
                      RECT r{-(1 << 27), -(1 << 27), 1 << 27, 1 << 27};
                      return DrawFrameControl(d, &r, DFC_SCROLL, DFCS_SCROLLUP);
                    }, TRUE, 0},
        HostileCase{"HugeRadio", [](HDC d, HDC) {
                      RECT r{-(1 << 27), -(1 << 27), 1 << 27, 1 << 27};
                      return DrawFrameControl(d, &r, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED);
                    }, TRUE, 0},
        HostileCase{"HugeIcon", [](HDC d, HDC) {
                      HBITMAP mask = CreateBitmap(2, 2, 1, 1, nullptr);
                      ICONINFO ii;
                      ii.hbmMask = mask;
                      // No colour bitmap, so the 2x2 mask holds the AND half in one row and the
                      // XOR half in the other.
                      ii.hbmColor = nullptr;  // monochrome: AND 2x1 over XOR 2x1
                      HICON icon = CreateIconIndirect(&ii);
                      // Drawn at INT_MAX size from far off-surface, the mask must still cover all
                      // 256 pixels.
                      const BOOL ok = DrawIconEx(d, -(1 << 28), -(1 << 28), icon, INT_MAX, INT_MAX, 0, nullptr, DI_MASK);
                      DestroyIcon(icon);
                      DeleteObject(mask);
                      return ok;
                    }, TRUE, 256},
        HostileCase{"MaskBltMaskOffsetOverflow", [](HDC d, HDC s) {
                      HBITMAP mask = CreateBitmap(4, 4, 1, 1, nullptr);
                      // A mask offset of INT_MAX - 1 plus the 4-pixel width overflows int, and the
                      // call must return FALSE.
                      const BOOL ok = MaskBlt(d, 0, 0, 4, 4, s, 0, 0, mask, INT_MAX - 1, 0, MAKEROP4(SRCCOPY, SRCCOPY));
                      DeleteObject(mask);
                      return ok;
                    }, FALSE, 0}),
    [](const ::testing::TestParamInfo<HostileCase>& p) { return std::string(p.param.name); });

// An ellipse over the whole int range contains the origin. Offsetting a region far enough to leave
// the int range leaves it empty, and extreme corner sizes still produce a round-rect region.
TEST(HostileRegions, FarOffsetsAndHugeShapesStayBounded) {
  HRGN r = CreateEllipticRgn(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(PtInRegion(r, 0, 0));
  EXPECT_EQ(OffsetRgn(r, INT_MAX, INT_MAX), NULLREGION);
  EXPECT_TRUE(SetRectRgn(r, 0, 0, 5, 5));
  EXPECT_EQ(OffsetRgn(r, INT_MIN, 0), NULLREGION);
  DeleteObject(r);
  HRGN round = CreateRoundRectRgn(0, 0, 10, 10, INT_MAX, INT_MIN);
  EXPECT_NE(round, nullptr);
  DeleteObject(round);
}

}  // namespace
