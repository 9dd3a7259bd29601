// Geometry and the window tree: coordinates, z-order lists, finding windows
// at points, show states, size limits, icons.
#include <gtest/gtest.h>

#include "tests/support/headless_fixture.h"
#include "tests/support/message_recorder.h"

using namespace test_support;

namespace {

// Fixture with a visible framed top window at screen (100,50), 400x300, and three visible 100x100
// children at client (10,10), (40,40) and (70,70). The children overlap in the square from 70 to
// 110, and their control IDs are 1, 2 and 3.
class GeometryTest : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    m_top = CreateWindowExA(0, MessageRecorder::RecordingClass(), "Top", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 50,
                            400, 300, nullptr, nullptr, nullptr, nullptr);
    // The control ID is passed through the HMENU argument as i + 1, so the child at index 1 has ID
    // 2.
    for (int i = 0; i < 3; ++i)
      m_kids[i] = CreateWindowExA(0, MessageRecorder::RecordingClass(), "", WS_CHILD | WS_VISIBLE, 10 + 30 * i,
                                  10 + 30 * i, 100, 100, m_top, reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(i + 1)),
                                  nullptr, nullptr);
    // Handles the work queued by creation, such as paints and activation, so each test starts from
    // a settled tree.
    PumpUntilIdle();
  }
  void TearDown() override {
    // Destroying the top window also takes its three children with it.
    DestroyWindow(m_top);
    HeadlessFixture::TearDown();
  }
  HWND m_top = nullptr;
  HWND m_kids[3]{};
};

TEST_F(GeometryTest, ChildrenStackInCreationOrderAndCanBeRestacked) {
  // New children go to the bottom: the first created is the top one.
  EXPECT_EQ(GetWindow(m_top, GW_CHILD), m_kids[0]);
  EXPECT_EQ(GetWindow(m_kids[0], GW_HWNDNEXT), m_kids[1]);
  EXPECT_EQ(GetWindow(m_kids[2], GW_HWNDPREV), m_kids[1]);
  EXPECT_EQ(GetWindow(m_kids[2], GW_HWNDNEXT), nullptr);
  // HWND_TOP lifts the third child above the others, so the order becomes 2, 0, 1.
  SetWindowPos(m_kids[2], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetTopWindow(m_top), m_kids[2]);
  // Passing a window as the insert-after handle places the child directly below it, so the order
  // becomes 0, 2, 1.
  SetWindowPos(m_kids[2], m_kids[0], 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetWindow(m_kids[0], GW_HWNDNEXT), m_kids[2]);
  // HWND_BOTTOM sends the first child to the end, so the order becomes 2, 1, 0.
  SetWindowPos(m_kids[0], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetWindow(m_top, GW_CHILD), m_kids[2]);
  EXPECT_EQ(GetWindow(m_kids[1], GW_HWNDNEXT), m_kids[0]);
  EXPECT_TRUE(IsChild(m_top, m_kids[1]));
  EXPECT_FALSE(IsChild(m_kids[1], m_top));
  EXPECT_EQ(GetDlgItem(m_top, 2), m_kids[1]);
  EXPECT_EQ(GetAncestor(m_kids[1], GA_ROOT), m_top);
}

TEST_F(GeometryTest, PointsMapBetweenClientAreasAndTheScreen) {
  POINT p{5, 7};
  ClientToScreen(m_kids[1], &p);
  // Screen x is the window's left edge 100, plus the 4-pixel frame, plus the child's x of 40, plus
  // 5. Screen y is the top edge 50, plus 23 (a 19-pixel caption and a 4-pixel frame), plus 40,
  // plus 7.
  EXPECT_EQ(p.x, 100 + 4 + 40 + 5);
  EXPECT_EQ(p.y, 50 + 23 + 40 + 7);
  // Converting back into the parent's client area leaves only the child offset: 40 + 5 and 40 + 7.
  ScreenToClient(m_top, &p);
  EXPECT_EQ(p.x, 45);
  EXPECT_EQ(p.y, 47);
  POINT pts[2] = {{0, 0}, {10, 10}};
  // Mapping from the child at x 10 to the child at x 70 subtracts 60, so (0,0) becomes (-60,-60)
  // and (10,10) becomes (-50,-50). The return value packs the horizontal offset in its low word
  // and the vertical offset in its high word.
  const int offset = MapWindowPoints(m_kids[0], m_kids[2], pts, 2);
  EXPECT_EQ(pts[0].x, -60);
  EXPECT_EQ(pts[1].y, -50);
  // The SHORT cast recovers the signed -60 from the unsigned low word.
  EXPECT_EQ(static_cast<SHORT>(LOWORD(static_cast<DWORD>(offset))), -60);
  RECT r;
  GetWindowRect(m_kids[0], &r);
  // Window rectangles are in screen coordinates, so the left edge is 100 + 4 + 10.
  EXPECT_EQ(r.left, 100 + 4 + 10);
  EXPECT_EQ(r.bottom - r.top, 100);
}

TEST_F(GeometryTest, TheWindowAtAPointIsTheTopmostVisibleOne) {
  // Where all three overlap, the first created (topmost) wins.
  EXPECT_EQ(WindowFromPoint(ToScreen(m_top, POINT{75, 75})), m_kids[0]);
  EXPECT_EQ(ChildWindowFromPoint(m_top, POINT{75, 75}), m_kids[0]);
  // WindowFromPoint skips the hidden child and finds the next one in z-order.
  ShowWindow(m_kids[0], SW_HIDE);
  EXPECT_EQ(WindowFromPoint(ToScreen(m_top, POINT{75, 75})), m_kids[1]);
  // ChildWindowFromPoint includes hidden children.
  EXPECT_EQ(ChildWindowFromPoint(m_top, POINT{75, 75}), m_kids[0]);
  // (350,250) is inside the parent's client area but outside every child, whose right and bottom
  // edges stop at 170, so the parent itself is returned.
  EXPECT_EQ(ChildWindowFromPoint(m_top, POINT{350, 250}), m_top);
  // A point outside the parent's client area yields no window at all.
  EXPECT_EQ(ChildWindowFromPoint(m_top, POINT{-5, 5}), nullptr);
  EXPECT_EQ(WindowFromPoint(POINT{5, 5}), nullptr);  // the bare desktop
}

TEST_F(GeometryTest, MaximiseAndRestoreKeepTheNormalPlacement) {
  ShowWindow(m_top, SW_MAXIMIZE);
  EXPECT_TRUE(IsZoomed(m_top));
  WINDOWPLACEMENT wp;
  GetWindowPlacement(m_top, &wp);
  EXPECT_EQ(wp.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
  // The normal rectangle keeps the pre-maximise bounds: left 100 and right 100 + 400.
  EXPECT_EQ(wp.rcNormalPosition.left, 100);
  EXPECT_EQ(wp.rcNormalPosition.right, 500);
  ShowWindow(m_top, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(m_top));
  EXPECT_FALSE(IsZoomed(m_top));
  ShowWindow(m_top, SW_RESTORE);  // back to maximised, where it came from
  EXPECT_TRUE(IsZoomed(m_top));
  // The second restore leaves the maximised state and brings back the normal rectangle.
  ShowWindow(m_top, SW_RESTORE);
  RECT r;
  GetWindowRect(m_top, &r);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.top, 50);
  EXPECT_EQ(r.right, 500);
}

// Clamps tracking sizes to between 200x150 and 600x400, and leaves every other message to the
// default procedure.
LRESULT LimitedProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_GETMINMAXINFO) {
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    info->ptMinTrackSize = {200, 150};
    info->ptMaxTrackSize = {600, 400};
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

TEST_F(GeometryTest, SizeLimitsFromWmGetMinMaxInfoApplyToSizableWindows) {
  WNDCLASSEXA wc;
  wc.lpfnWndProc = LimitedProc;
  wc.lpszClassName = "Limited";
  RegisterClassExA(&wc);
  // The window is requested at 50x50, below the minimum, so its width comes out as 200.
  HWND hwnd = CreateWindowExA(0, "Limited", "", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  RECT r;
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r.right - r.left, 200);
  // 5000x5000 is clamped to the maximum of 600x400.
  MoveWindow(hwnd, 0, 0, 5000, 5000, TRUE);
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r.right - r.left, 600);
  EXPECT_EQ(r.bottom - r.top, 400);
  DestroyWindow(hwnd);
}

TEST_F(GeometryTest, IconsAreKeptPerSizeAndTheCaptionFallsBackToTheBigOne) {
  HICON big = reinterpret_cast<HICON>(static_cast<ULONG_PTR>(0x1234));
  // WM_SETICON returns the previous icon for that size, which is 0 because none was set.
  EXPECT_EQ(SendMessage(m_top, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big)), 0);
  EXPECT_EQ(SendMessage(m_top, WM_GETICON, ICON_BIG, 0), reinterpret_cast<LRESULT>(big));
  // ICON_SMALL reports only an explicitly set small icon, while ICON_SMALL2 falls back to the big
  // one.
  EXPECT_EQ(SendMessage(m_top, WM_GETICON, ICON_SMALL, 0), 0);
  EXPECT_EQ(SendMessage(m_top, WM_GETICON, ICON_SMALL2, 0), reinterpret_cast<LRESULT>(big));
  // Clearing the big icon with 0 still returns the icon it replaces.
  EXPECT_EQ(SendMessage(m_top, WM_SETICON, ICON_BIG, 0), reinterpret_cast<LRESULT>(big));
}

TEST_F(GeometryTest, FrameChangesRecalculateTheClientArea) {
  MessageRecorder rec;
  rec.Attach(m_top);
  // Removing the caption and thick frame on its own does not recompute the client area.
  SetWindowLongPtr(m_top, GWL_STYLE, (GetWindowLongPtr(m_top, GWL_STYLE) & ~WS_CAPTION & ~WS_THICKFRAME) | WS_POPUP);
  // SWP_FRAMECHANGED forces one WM_NCCALCSIZE with wParam TRUE, even though nothing moves or
  // resizes.
  SetWindowPos(m_top, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  const auto calcs = rec.Only(WM_NCCALCSIZE);
  ASSERT_EQ(calcs.size(), 1u);
  EXPECT_EQ(calcs[0].wParam, static_cast<WPARAM>(TRUE));
  RECT client;
  GetClientRect(m_top, &client);
  // With no caption or border left, the client area is the full 400x300 window.
  EXPECT_EQ(client.right, 400);
  EXPECT_EQ(client.bottom, 300);
  // WM_SIZE follows from WM_WINDOWPOSCHANGED's default.
  const auto sizes = rec.Only(WM_SIZE);
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(sizes[0].lParam, MAKELPARAM(400, 300));
}

}  // namespace
