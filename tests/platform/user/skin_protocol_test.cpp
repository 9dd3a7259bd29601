// A frame skin in miniature: it subclasses a window and answers
// WM_NCCALCSIZE, WM_NCHITTEST and WM_NCPAINT itself. The default procedure
// then gives it moving, minimising and closing for nothing.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/message_recorder.h"

using namespace test_support;

namespace {

// The client origin sits kEdge right of and kTitle below the window's top-left, (2, 24) in window
// coordinates.
constexpr int kTitle = 24;  // the skin's title bar
constexpr int kEdge = 2;
// The procedure SkinProc replaced, saved in SetUp; every message the skin leaves alone is
// forwarded to it.
WNDPROC g_previous = nullptr;
// Counts WM_NCPAINT calls; SetUp zeroes it before the pump that shows the window.
int g_ncPaints = 0;

LRESULT SkinProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_NCCALCSIZE: {
      // With wParam set, lParam points to NCCALCSIZE_PARAMS and rgrc[0] holds the proposed window
      // rectangle; otherwise a bare RECT. Shrinking it gives the client area: a 300 by 200 window
      // at (200, 200) gets client (202, 224) to (498, 398).
      RECT* r = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
      r->left += kEdge;
      r->right -= kEdge;
      r->top += kTitle;
      r->bottom -= kEdge;
      return wParam ? WVR_VALIDRECTS : 0;
    }
    case WM_NCHITTEST: {
      RECT w;
      GetWindowRect(hwnd, &w);
      const int x = GET_X_LPARAM(lParam) - w.left, y = GET_Y_LPARAM(lParam) - w.top;
      // Points below the title band or outside the window go to the previous procedure, which
      // answers for the client area and frame.
      if (y >= kTitle || x < 0 || y < 0 || x >= w.right - w.left) return CallWindowProcW(g_previous, hwnd, msg, wParam, lParam);
      const int width = w.right - w.left;
      // For a 300-wide window, x 280 to 299 is close, 260 to 279 minimise, the rest of the band
      // caption.
      if (x >= width - 20) return HTCLOSE;
      if (x >= width - 40) return HTMINBUTTON;
      return HTCAPTION;
    }
    case WM_NCPAINT: {
      ++g_ncPaints;
      // The DC is limited to the update region passed in wParam and covers the whole window, frame
      // included.
      HDC dc = GetDCEx(hwnd, reinterpret_cast<HRGN>(wParam), DCX_WINDOW | DCX_INTERSECTRGN | DCX_USESTYLE);
      RECT r;
      GetWindowRect(hwnd, &r);
      // Moving the rectangle to the origin matches the window DC's coordinates; only the top
      // kTitle rows are filled.
      OffsetRect(&r, -r.left, -r.top);
      r.bottom = kTitle;
      HBRUSH green = CreateSolidBrush(RGB(0, 160, 60));
      FillRect(dc, &r, green);
      DeleteObject(green);
      ReleaseDC(hwnd, dc);
      return 0;
    }
    case WM_NCACTIVATE:
      // Activation changes are answered by the skin's own paint and never forwarded, so the
      // default caption drawing cannot cover the green band; TRUE lets the change go ahead.
      SendMessageW(hwnd, WM_NCPAINT, 1, 0);
      return TRUE;
    default:
      return CallWindowProcW(g_previous, hwnd, msg, wParam, lParam);
  }
}

class SkinProtocolTest : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    m_hwnd = CreateWindowExA(0, MessageRecorder::RecordingClass(), "Skinned",
                             WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 200, 200, 300, 200, nullptr,
                             nullptr, nullptr, nullptr);
    // The subclass comes after creation, so the SWP_FRAMECHANGED call that follows makes
    // WM_NCCALCSIZE reach SkinProc and recompute the client area.
    g_previous = reinterpret_cast<WNDPROC>(SetWindowLongPtr(m_hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(SkinProc)));
    SetWindowPos(m_hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    ShowWindow(m_hwnd, SW_SHOW);
    g_ncPaints = 0;
    PumpUntilIdle();
  }
  void TearDown() override {
    if (IsWindow(m_hwnd)) DestroyWindow(m_hwnd);
    HeadlessFixture::TearDown();
  }
  HWND m_hwnd = nullptr;
};

TEST_F(SkinProtocolTest, TheSkinsFrameIsWhatShows) {
  POINT origin{0, 0};
  ClientToScreen(m_hwnd, &origin);
  EXPECT_EQ(origin.x, 200 + kEdge);
  EXPECT_EQ(origin.y, 200 + kTitle);
  EXPECT_GT(g_ncPaints, 0);
  // Screen (250, 210) is window (50, 10), inside the title band and left of both buttons.
  EXPECT_EQ(ScreenPixel(250, 210), platform::ArgbFromColorRef(RGB(0, 160, 60)));
}

TEST_F(SkinProtocolTest, DraggingTheSkinsTitleMovesTheWindow) {
  // Window point (100, 10) hits HTCAPTION; dragging by (40, 50) moves the window from (200, 200)
  // to (240, 250).
  Press(POINT{300, 210});
  MoveMouse(POINT{340, 260});
  Release(POINT{340, 260});
  RECT r;
  GetWindowRect(m_hwnd, &r);
  EXPECT_EQ(r.left, 240);
  EXPECT_EQ(r.top, 250);
}

TEST_F(SkinProtocolTest, TheSkinsButtonsMinimiseAndClose) {
  // Screen x 470 is window x 270, the minimise band; x 490 below is window x 290, the close band.
  Click(POINT{200 + 300 - 30, 210});
  EXPECT_TRUE(IsIconic(m_hwnd));
  ShowWindow(m_hwnd, SW_RESTORE);
  PumpUntilIdle();
  Click(POINT{200 + 300 - 10, 210});
  EXPECT_FALSE(IsWindow(m_hwnd));
}

}  // namespace
