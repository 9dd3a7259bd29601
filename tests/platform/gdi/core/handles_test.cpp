// Checked handles: deleted, stale and foreign handles fail as the platform's
// calls do, stock objects survive deletion, selected objects are kept.
#include "gdi_test_support.h"

using gdi_test::Canvas;

namespace {

// One deleted object of each kind, then every call that takes it.
struct StaleCase {
  const char* name;
  // The lambda must return true only when the call failed, including any extra check that nothing
  // was drawn.
  std::function<bool()> call;  // true when the call reported failure
};

// Each Deleted* helper returns a handle that has already been deleted, so every use of it is
// stale.
HBITMAP DeletedBitmap() {
  HBITMAP b = CreateBitmap(2, 2, 1, 32, nullptr);
  DeleteObject(b);
  return b;
}
HBRUSH DeletedBrush() {
  HBRUSH b = CreateSolidBrush(RGB(1, 2, 3));
  DeleteObject(b);
  return b;
}
HRGN DeletedRegion() {
  HRGN r = CreateRectRgn(0, 0, 4, 4);
  DeleteObject(r);
  return r;
}
HDC DeletedDc() {
  HDC dc = CreateCompatibleDC(nullptr);
  DeleteDC(dc);
  return dc;
}

class StaleHandles : public ::testing::TestWithParam<StaleCase> {};

// The case name is printed on failure, because every row shares this one body.
TEST_P(StaleHandles, FailWithoutTouchingAnything) { EXPECT_TRUE(GetParam().call()) << GetParam().name; }

// The FillRect and BitBlt rows also check that the canvas pixel kept its (5,5,5) fill.
// BrushHandleUsedAsRegion checks that a live handle of the wrong kind is refused by region calls.
INSTANTIATE_TEST_SUITE_P(
    Table, StaleHandles,
    ::testing::Values(
        StaleCase{"DeleteObjectTwice", [] { return !DeleteObject(DeletedBrush()); }},
        StaleCase{"SelectDeletedBitmap", [] {
                    Canvas c(1, 1);
                    return SelectObject(c.dc(), DeletedBitmap()) == nullptr;
                  }},
        StaleCase{"SelectDeletedBrush", [] {
                    Canvas c(1, 1);
                    return SelectObject(c.dc(), DeletedBrush()) == nullptr;
                  }},
        StaleCase{"GetObjectOfDeletedBitmap", [] {
                    BITMAP bm;
                    return GetObject(DeletedBitmap(), sizeof bm, &bm) == 0;
                  }},
        StaleCase{"GetObjectTypeOfDeleted", [] { return GetObjectType(DeletedRegion()) == 0; }},
        StaleCase{"FillRectWithDeletedBrush", [] {
                    Canvas c(2, 2, 32, RGB(5, 5, 5));
                    RECT r{0, 0, 2, 2};
                    return !FillRect(c.dc(), &r, DeletedBrush()) && c.At(0, 0) == RGB(5, 5, 5);
                  }},
        StaleCase{"BitBltFromDeletedDc", [] {
                    Canvas c(2, 2, 32, RGB(5, 5, 5));
                    return !BitBlt(c.dc(), 0, 0, 2, 2, DeletedDc(), 0, 0, SRCCOPY) && c.At(1, 1) == RGB(5, 5, 5);
                  }},
        StaleCase{"BitBltIntoDeletedDc", [] {
                    Canvas c(2, 2);
                    return !BitBlt(DeletedDc(), 0, 0, 2, 2, c.dc(), 0, 0, SRCCOPY);
                  }},
        StaleCase{"SetTextColorOnDeletedDc", [] { return SetTextColor(DeletedDc(), 0) == CLR_INVALID; }},
        StaleCase{"SaveDcOnDeletedDc", [] { return SaveDC(DeletedDc()) == 0; }},
        StaleCase{"CombineIntoDeletedRegion", [] {
                    HRGN a = CreateRectRgn(0, 0, 1, 1);
                    const bool failed = CombineRgn(DeletedRegion(), a, a, RGN_OR) == ERROR;
                    DeleteObject(a);
                    return failed;
                  }},
        StaleCase{"PtInDeletedRegion", [] { return !PtInRegion(DeletedRegion(), 1, 1); }},
        StaleCase{"GetPixelOnDeletedDc", [] { return GetPixel(DeletedDc(), 0, 0) == CLR_INVALID; }},
        StaleCase{"BrushHandleUsedAsRegion", [] {
                    HBRUSH b = CreateSolidBrush(0);
                    const bool failed = !PtInRegion(reinterpret_cast<HRGN>(b), 0, 0) &&
                                        GetRgnBox(reinterpret_cast<HRGN>(b), nullptr) == ERROR;
                    DeleteObject(b);
                    return failed;
                  }},
        StaleCase{"GarbageHandle", [] { return GetObjectType(reinterpret_cast<HGDIOBJ>(0x12345678)) == 0; }},
        StaleCase{"DeletedBitmapSurface", [] { return platform::gdi::GetBitmapSurface(DeletedBitmap()) == nullptr; }}),
    [](const ::testing::TestParamInfo<StaleCase>& p) { return std::string(p.param.name); });

// After a delete and a new create, the old handle must neither compare equal to the new one nor
// become usable or deletable again.
TEST(Handles, ReusedSlotDoesNotRevivePreviousHandle) {
  HBRUSH first = CreateSolidBrush(RGB(1, 1, 1));
  ASSERT_TRUE(DeleteObject(first));
  HBRUSH second = CreateSolidBrush(RGB(2, 2, 2));
  EXPECT_NE(first, second);
  EXPECT_EQ(GetObjectType(first), 0u);
  EXPECT_FALSE(DeleteObject(first));
  EXPECT_EQ(GetObjectType(second), OBJ_BRUSH);
  DeleteObject(second);
}

// While selected, neither the brush nor the canvas bitmap can be deleted, but the brush still
// works for FillRect. SelectObject returns the brush when it is swapped back out, after which
// deletion succeeds.
TEST(Handles, SelectedObjectsCannotBeDeletedUntilDeselected) {
  Canvas c(2, 2);
  HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
  HGDIOBJ oldBrush = SelectObject(c.dc(), brush);
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(c.bitmap()));
  RECT r{0, 0, 2, 2};
  EXPECT_TRUE(FillRect(c.dc(), &r, brush));  // still alive and usable
  EXPECT_EQ(SelectObject(c.dc(), oldBrush), brush);
  EXPECT_TRUE(DeleteObject(brush));
}

// The bitmap is already selected into canvas `a`'s DC, so selecting it into a second DC must fail
// with null.
TEST(Handles, BitmapLivesInOneDcAtATime) {
  Canvas a(2, 2);
  HDC other = CreateCompatibleDC(nullptr);
  EXPECT_EQ(SelectObject(other, a.bitmap()), nullptr);
  DeleteDC(other);
}

// Deleting the DC deselects its bitmap, so DeleteObject on it fails before DeleteDC and succeeds
// after.
TEST(Handles, DeletingADcReleasesItsBitmap) {
  HBITMAP b = CreateBitmap(2, 2, 1, 32, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, b);
  EXPECT_FALSE(DeleteObject(b));
  DeleteDC(dc);
  EXPECT_TRUE(DeleteObject(b));
}

// DeleteObject on a stock object reports success but leaves it valid, and GetStockObject keeps
// returning the same handle. System-colour brushes behave the same, and an unknown index (99)
// gives null.
TEST(Handles, StockObjectsSurviveDeletion) {
  const int stock[] = {WHITE_BRUSH, BLACK_BRUSH, NULL_BRUSH, HOLLOW_BRUSH, BLACK_PEN, WHITE_PEN, NULL_PEN,
                       DEFAULT_GUI_FONT, SYSTEM_FONT};
  for (int index : stock) {
    HGDIOBJ o = GetStockObject(index);
    ASSERT_NE(o, nullptr) << index;
    EXPECT_TRUE(DeleteObject(o)) << index;
    EXPECT_NE(GetObjectType(o), 0u) << index;
    EXPECT_EQ(GetStockObject(index), o) << index;
  }
  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  DeleteObject(face);
  EXPECT_EQ(GetObjectType(face), OBJ_BRUSH);
  EXPECT_EQ(GetStockObject(99), nullptr);
}

TEST(Handles, GetObjectDescribesEachKind) {
  HBITMAP b = CreateBitmap(5, 3, 1, 1, nullptr);
  BITMAP bm;
  EXPECT_EQ(GetObject(b, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 5);
  EXPECT_EQ(bm.bmHeight, 3);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  // 5 pixels at 1 bit take 5 bits, padded to a 16-bit row, so 2 bytes per row.
  EXPECT_EQ(bm.bmWidthBytes, 2);  // rows padded to 16 bits
  // A zero size with a null buffer returns the size a full BITMAP would need.
  EXPECT_EQ(GetObject(b, 0, nullptr), static_cast<int>(sizeof(BITMAP)));
  DeleteObject(b);

  LOGBRUSH lb;
  EXPECT_EQ(GetObject(GetStockObject(NULL_BRUSH), sizeof lb, &lb), static_cast<int>(sizeof lb));
  EXPECT_EQ(lb.lbStyle, BS_NULL);

  HPEN pen = CreatePen(PS_DOT, 1, RGB(1, 2, 3));
  LOGPEN lp;
  EXPECT_EQ(GetObject(pen, sizeof lp, &lp), static_cast<int>(sizeof lp));
  EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DOT));
  EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
  DeleteObject(pen);

  LOGFONTA lf;
  EXPECT_EQ(GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf), static_cast<int>(sizeof lf));
  EXPECT_LT(lf.lfHeight, 0);
  EXPECT_STRNE(lf.lfFaceName, "");
  // A short buffer gets only what fits.
  char small[4] = {1, 1, 1, 1};
  // Only 2 bytes are written, so the third byte keeps its earlier value of 1.
  EXPECT_EQ(GetObject(GetStockObject(BLACK_PEN), 2, small), 2);
  EXPECT_EQ(small[2], 1);
}

// A fresh memory DC starts with its own bitmap, the black stock pen and the white stock brush.
TEST(Handles, GetObjectTypeAndCurrentObject) {
  Canvas c(1, 1);
  EXPECT_EQ(GetObjectType(c.dc()), OBJ_MEMDC);
  EXPECT_EQ(GetObjectType(c.bitmap()), OBJ_BITMAP);
  EXPECT_EQ(GetObjectType(GetStockObject(BLACK_PEN)), OBJ_PEN);
  EXPECT_EQ(GetObjectType(GetStockObject(SYSTEM_FONT)), OBJ_FONT);
  EXPECT_EQ(GetCurrentObject(c.dc(), OBJ_BITMAP), c.bitmap());
  EXPECT_EQ(GetCurrentObject(c.dc(), OBJ_PEN), GetStockObject(BLACK_PEN));
  EXPECT_EQ(GetCurrentObject(c.dc(), OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
  auto surface = platform::Surface::Create(4, 4);
  // A DC over a surface reports OBJ_DC rather than OBJ_MEMDC and refuses bitmap selection.
  HDC window = platform::gdi::CreateSurfaceDC(surface, POINT{}, nullptr);
  EXPECT_EQ(GetObjectType(window), OBJ_DC);
  EXPECT_EQ(SelectObject(window, c.bitmap()), nullptr);  // bitmaps only go into memory DCs
  DeleteDC(window);
}

}  // namespace
