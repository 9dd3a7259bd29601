// The hook the widgets install for non-client scroll bars and the menu bar:
// the frame painter calls `paint` once per frame painting, after the frame;
// DefWindowProc hands presses on the scroll bars and the menu bar (and only
// those) to `press`; ResetForTests forgets it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/user/layer.h"
#include "tests/platform/user/pixels.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/message_recorder.h"

using namespace test_support;
using user_test::SysArgb;

namespace {

struct Press {
  HWND hwnd;
  int hit;
  POINT screen;
};

struct Seen {
  std::vector<HWND> painted;
  std::vector<Press> pressed;
};
Seen g_seen;

// Paints the scroll bar place black so the test can see it landed last.
void RecordPaint(HWND hwnd, HDC dc) {
  g_seen.painted.push_back(hwnd);
  RECT r{};
  GetWindowRect(hwnd, &r);
  RECT bar{r.right - r.left - 16, 0, r.right - r.left, r.bottom - r.top};
  FillRect(dc, &bar, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

bool RecordPress(HWND hwnd, int hit, POINT screen) {
  g_seen.pressed.push_back(Press{hwnd, hit, screen});
  return true;
}

class NonClientWidgetsTest : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    g_seen = Seen{};
    platform::user::NonClientWidgets hook;
    hook.paint = RecordPaint;
    hook.press = RecordPress;
    platform::user::SetNonClientWidgets(hook);
  }
  HWND Create(DWORD style) {
    HWND hwnd = CreateWindowExA(0, MessageRecorder::RecordingClass(), "Hook", style, 40, 30, 216, 160, nullptr,
                                nullptr, nullptr, nullptr);
    PumpUntilIdle();
    return hwnd;
  }
};

TEST_F(NonClientWidgetsTest, PaintRunsOnceAfterTheFrameOnlyForWindowsWithBarsOrAMenu) {
  HWND plain = Create(WS_POPUP | WS_BORDER | WS_VISIBLE);
  HWND barred = Create(WS_POPUP | WS_BORDER | WS_VISIBLE | WS_VSCROLL);
  EXPECT_EQ(g_seen.painted, std::vector<HWND>{barred}) << "one WM_NCPAINT, one call, none for the plain window";
  // The hook drew over the frame the painter had drawn: the bar place is
  // its black, not the frame's scroll bar colour.
  const POINT inBar = WindowPoint(barred, POINT{216 - 8, 80});
  EXPECT_EQ(ScreenPixel(inBar.x, inBar.y), 0xFF000000u);
  EXPECT_NE(ScreenPixel(inBar.x, inBar.y), SysArgb(COLOR_SCROLLBAR));

  g_seen = Seen{};
  RedrawWindow(barred, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(g_seen.painted, std::vector<HWND>{barred});
  DestroyWindow(plain);
  DestroyWindow(barred);
}

TEST_F(NonClientWidgetsTest, OnlyScrollBarAndMenuPressesReachTheHook) {
  HWND hwnd = Create(WS_POPUP | WS_BORDER | WS_VISIBLE | WS_VSCROLL);
  const LPARAM at = MAKELPARAM(123, 45);
  struct Case {
    UINT message;
    LRESULT hit;
    bool reaches;
  } cases[] = {
      {WM_NCLBUTTONDOWN, HTVSCROLL, true},   {WM_NCLBUTTONDOWN, HTHSCROLL, true},
      {WM_NCLBUTTONDOWN, HTMENU, true},      {WM_NCLBUTTONDBLCLK, HTVSCROLL, true},
      {WM_NCLBUTTONDOWN, HTBORDER, false},   {WM_NCLBUTTONDOWN, HTCLIENT, false},
      {WM_NCRBUTTONDOWN, HTVSCROLL, false},  {WM_NCLBUTTONDOWN, HTNOWHERE, false},
  };
  for (const Case& c : cases) {
    g_seen.pressed.clear();
    EXPECT_EQ(DefWindowProcW(hwnd, c.message, static_cast<WPARAM>(c.hit), at), 0);
    ASSERT_EQ(g_seen.pressed.size(), c.reaches ? 1u : 0u) << MessageName(c.message) << " hit " << c.hit;
    if (!c.reaches) continue;
    EXPECT_EQ(g_seen.pressed[0].hwnd, hwnd);
    EXPECT_EQ(g_seen.pressed[0].hit, c.hit);
    EXPECT_EQ(g_seen.pressed[0].screen.x, 123);
    EXPECT_EQ(g_seen.pressed[0].screen.y, 45);
  }
  DestroyWindow(hwnd);
}

TEST_F(NonClientWidgetsTest, ResetAndNullEntriesLeaveTheBareStrip) {
  platform::user::ResetForTests();
  platform::user::UseBackend(&Display());
  HWND hwnd = Create(WS_POPUP | WS_BORDER | WS_VISIBLE | WS_VSCROLL);
  EXPECT_TRUE(g_seen.painted.empty());
  const POINT inBar = WindowPoint(hwnd, POINT{216 - 8, 80});
  EXPECT_EQ(ScreenPixel(inBar.x, inBar.y), SysArgb(COLOR_SCROLLBAR));
  const POINT screen = WindowPoint(hwnd, POINT{216 - 8, 80});
  EXPECT_EQ(DefWindowProcW(hwnd, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(screen.x, screen.y)), 0);
  EXPECT_TRUE(g_seen.pressed.empty());
  DestroyWindow(hwnd);
}

}  // namespace
