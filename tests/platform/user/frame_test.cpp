// The standard frame: geometry and hit testing by style, pixels of the
// caption (active and inactive) and of the buttons the style asks for,
// pressing and releasing caption buttons, caption drags and double clicks.
#include <gtest/gtest.h>

#include "tests/platform/user/pixels.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/message_recorder.h"

using namespace test_support;
using user_test::SysArgb;

namespace {

// Every window is 300x200 at (100, 80). Expected positions below are window-relative and are built
// from these constants.
constexpr int kX = 100, kY = 80, kW = 300, kH = 200;

class FrameTest : public HeadlessFixture {
 protected:
  // Pumping until idle lets creation, showing and painting finish before any pixel or hit test is
  // read.
  HWND Create(DWORD style, DWORD exStyle = 0, int x = kX, int y = kY) {
    HWND hwnd = CreateWindowExA(exStyle, MessageRecorder::RecordingClass(), "Sonimira", style, x, y, kW, kH,
                                nullptr, nullptr, nullptr, nullptr);
    PumpUntilIdle();
    return hwnd;
  }
  // At and Hit take window-relative points and turn them into screen points. Hit packs the screen
  // point into lParam, as WM_NCHITTEST expects.
  std::uint32_t At(HWND hwnd, int x, int y) {
    const POINT p = WindowPoint(hwnd, POINT{x, y});
    return ScreenPixel(p.x, p.y);
  }
  LRESULT Hit(HWND hwnd, int x, int y) {
    const POINT p = WindowPoint(hwnd, POINT{x, y});
    return SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y));
  }
};

// Top insets: overlapped is 4 border + 18 caption + 1 line = 23; a fixed caption is 3 + 18 + 1 =
// 22; WS_BORDER gives 1, a client edge 2, a bare popup 0.
TEST_F(FrameTest, ClientAreaFollowsTheFrameStyle) {
  struct Case {
    DWORD style, exStyle;
    RECT client;  // in window coordinates
  } cases[] = {
      {WS_OVERLAPPEDWINDOW, 0, {4, 23, kW - 4, kH - 4}},
      {WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, {3, 22, kW - 3, kH - 3}},
      {WS_POPUP | WS_BORDER, 0, {1, 1, kW - 1, kH - 1}},
      {WS_POPUP, WS_EX_CLIENTEDGE, {2, 2, kW - 2, kH - 2}},
      {WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME, {3, 22, kW - 3, kH - 3}},
      {WS_POPUP, 0, {0, 0, kW, kH}},
  };
  for (const Case& c : cases) {
    HWND hwnd = Create(c.style, c.exStyle);
    RECT window, client;
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    EXPECT_EQ(origin.x - window.left, c.client.left) << std::hex << c.style;
    EXPECT_EQ(origin.y - window.top, c.client.top) << std::hex << c.style;
    // Client width is the window width less both insets, e.g. 300 - 4 - 4 = 292 for the overlapped
    // frame.
    EXPECT_EQ(client.right, c.client.right - c.client.left) << std::hex << c.style;
    EXPECT_EQ(client.bottom, c.client.bottom - c.client.top) << std::hex << c.style;
    // Growing the client rect back with AdjustWindowRectEx must give exactly 300x200, so the two
    // calculations agree for each style.
    RECT adjusted = client;
    AdjustWindowRectEx(&adjusted, c.style, FALSE, c.exStyle);
    EXPECT_EQ(adjusted.right - adjusted.left, kW);
    EXPECT_EQ(adjusted.bottom - adjusted.top, kH);
    DestroyWindow(hwnd);
  }
}

// Button x positions count in from the right: a 4-pixel border, a 2-pixel margin, then 8 into a
// button; close is at 286, and the max and min points lie 18 and 34 pixels further left.
TEST_F(FrameTest, HitTestNamesEveryPartOfASizableFrame) {
  HWND hwnd = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  struct Case {
    int x, y;
    LRESULT hit;
  } cases[] = {
      {150, 12, HTCAPTION},      {10, 12, HTSYSMENU},        {kW - 4 - 2 - 8, 12, HTCLOSE},
      {kW - 4 - 20 - 8, 12, HTMAXBUTTON}, {kW - 4 - 36 - 8, 12, HTMINBUTTON},
      {150, 100, HTCLIENT},      {1, 100, HTLEFT},           {kW - 2, 100, HTRIGHT},
      {150, 1, HTTOP},           {150, kH - 1, HTBOTTOM},    {1, 1, HTTOPLEFT},
      {kW - 1, kH - 1, HTBOTTOMRIGHT}, {kW - 1, 5, HTTOPRIGHT}, {2, kH - 10, HTBOTTOMLEFT},
      {-1, 100, HTNOWHERE},
  };
  for (const Case& c : cases) EXPECT_EQ(Hit(hwnd, c.x, c.y), c.hit) << c.x << "," << c.y;
  DestroyWindow(hwnd);

  // A fixed frame has borders, not sizing edges.
  hwnd = Create(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  // Without WS_THICKFRAME even the corner reports HTBORDER, not HTTOPLEFT.
  EXPECT_EQ(Hit(hwnd, 1, 100), HTBORDER);
  EXPECT_EQ(Hit(hwnd, 1, 1), HTBORDER);
  DestroyWindow(hwnd);
}

TEST_F(FrameTest, CaptionUsesActiveAndInactiveColours) {
  HWND first = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  // The gradient starts at the caption colour on the left.
  EXPECT_EQ(At(first, 5, 5), SysArgb(COLOR_ACTIVECAPTION));
  // The second window opens 350 pixels to the right, clear of the first. Creating it makes it
  // active, so the first repaints with inactive colours.
  HWND second = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, kX + 350, kY);
  EXPECT_EQ(GetActiveWindow(), second);
  EXPECT_EQ(At(first, 5, 5), SysArgb(COLOR_INACTIVECAPTION));
  EXPECT_EQ(At(second, 5, 5), SysArgb(COLOR_ACTIVECAPTION));
  // The line under the caption and the gradient's far end.
  EXPECT_EQ(At(second, 150, 4 + 18), SysArgb(COLOR_3DFACE));
  // Eighty pixels from the right edge, the gradient has moved away from its starting colour.
  EXPECT_NE(At(second, kW - 80, 6), SysArgb(COLOR_ACTIVECAPTION));
  SavePng("frame_active_inactive");
  DestroyWindow(second);
  DestroyWindow(first);
}

TEST_F(FrameTest, CaptionButtonsFollowTheStyle) {
  struct Case {
    const char* name;
    DWORD style;
    bool close, max, min;
  } cases[] = {
      {"overlapped", WS_OVERLAPPEDWINDOW, true, true, true},
      {"sysmenu only", WS_POPUP | WS_CAPTION | WS_SYSMENU, true, false, false},
      {"minimize box", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, true, true, true},
      {"no sysmenu", WS_POPUP | WS_CAPTION | WS_MINIMIZEBOX, false, false, false},
  };
  for (const Case& c : cases) {
    HWND hwnd = Create(c.style | WS_VISIBLE);
    // The border is 4 pixels with WS_THICKFRAME and 3 without; right is the x just inside the
    // 2-pixel margin before the close button.
    const int border = (c.style & WS_THICKFRAME) ? 4 : 3;
    const int right = kW - border - 2;
    // A point on each button's face, away from its glyph.
    const int y = border + 2 + 11;
    // From the table, a minimize box alone brings both the min and max buttons, and without
    // WS_SYSMENU no button is drawn even with WS_MINIMIZEBOX.
    EXPECT_EQ(At(hwnd, right - 14, y) == SysArgb(COLOR_3DFACE), c.close) << c.name << " close";
    EXPECT_EQ(At(hwnd, right - 18 - 14, y) == SysArgb(COLOR_3DFACE), c.max) << c.name << " max";
    EXPECT_EQ(At(hwnd, right - 34 - 14, y) == SysArgb(COLOR_3DFACE), c.min) << c.name << " min";
    EXPECT_EQ(Hit(hwnd, right - 8, border + 8) == HTCLOSE, c.close) << c.name;
    DestroyWindow(hwnd);
  }
}

TEST_F(FrameTest, CloseButtonLooksPressedWhileHeldAndClosesOnRelease) {
  HWND hwnd = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  MessageRecorder rec;
  rec.Attach(hwnd);
  const POINT button = WindowPoint(hwnd, POINT{kW - 4 - 2 - 8, 4 + 2 + 7});
  const POINT corner = WindowPoint(hwnd, POINT{kW - 4 - 2 - 16, 4 + 2});
  const std::uint32_t released = ScreenPixel(corner.x, corner.y);
  std::uint32_t held = 0;
  // Press blocks inside the button's tracking loop. The idle handler runs once there: it samples
  // the button's corner while held, releases over the button, then unregisters itself.
  Display().SetIdleHandler([&] {
    held = ScreenPixel(corner.x, corner.y);
    Display().ReleaseMouse(platform::display::MouseButton::Left, button.x, button.y);
    Display().SetIdleHandler(nullptr);
    return true;
  });
  Press(button);
  EXPECT_NE(held, released);  // the raised edge turned sunken
  EXPECT_FALSE(IsWindow(hwnd));
  // The release must produce exactly one WM_SYSCOMMAND, carrying SC_CLOSE, followed by WM_CLOSE,
  // which destroys the window.
  const auto commands = rec.Only(WM_SYSCOMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].wParam, SC_CLOSE);
  EXPECT_TRUE(rec.Contains(WM_CLOSE));
}

TEST_F(FrameTest, ReleasingOutsideTheButtonDoesNothing) {
  HWND hwnd = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const POINT button = WindowPoint(hwnd, POINT{kW - 4 - 2 - 8, 4 + 2 + 7});
  Display().SetIdleHandler([&] {
    // The button is released 100 pixels left and 50 below, off the button, so no command is sent
    // and capture must still be released.
    Display().ReleaseMouse(platform::display::MouseButton::Left, button.x - 100, button.y + 50);
    Display().SetIdleHandler(nullptr);
    return true;
  });
  Press(button);
  EXPECT_TRUE(IsWindow(hwnd));
  EXPECT_EQ(GetCapture(), nullptr);
  DestroyWindow(hwnd);
}

TEST_F(FrameTest, MinimiseButtonMinimisesAndRestoreBringsItBack) {
  HWND hwnd = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  MessageRecorder rec;
  rec.Attach(hwnd);
  // Everything but the core sequence is ignored, so Compare sees: a posted WM_NCLBUTTONDOWN with
  // HTMINBUTTON, SC_MINIMIZE through DefWindowProc, then WM_SIZE with SIZE_MINIMIZED and lParam 0.
  rec.Ignore({WM_NCHITTEST, WM_SETCURSOR, WM_NCMOUSEMOVE, WM_MOUSEMOVE, WM_NCPAINT, WM_ERASEBKGND, WM_PAINT,
              WM_CAPTURECHANGED, WM_GETMINMAXINFO, WM_NCCALCSIZE, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED,
              WM_ACTIVATEAPP, WM_KILLFOCUS, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_MOVE, WM_LBUTTONUP});
  Click(WindowPoint(hwnd, POINT{kW - 4 - 36 - 8, 4 + 2 + 7}));
  EXPECT_TRUE(IsIconic(hwnd));
  // The display layer must also mark the last window in its z order as minimised.
  EXPECT_TRUE(Display().IsMinimized(Display().ZOrder().back()));
  EXPECT_TRUE(rec.Compare({
      {WM_NCLBUTTONDOWN, kPosted | kWParam, static_cast<WPARAM>(HTMINBUTTON)},
      {WM_SYSCOMMAND, kSent | kDefWinProc | kWParam, SC_MINIMIZE},
      {WM_SIZE, kSent | kDefWinProc | kWParam | kLParam, SIZE_MINIMIZED, 0},
  }, "minimise"));
  rec.Clear();
  ShowWindow(hwnd, SW_RESTORE);
  EXPECT_FALSE(IsIconic(hwnd));
  EXPECT_TRUE(rec.Compare({{WM_SIZE, kSent | kDefWinProc | kWParam, SIZE_RESTORED}}, "restore"));
  // Restoring must make the window active again.
  EXPECT_EQ(GetActiveWindow(), hwnd);
  DestroyWindow(hwnd);
}

TEST_F(FrameTest, DraggingTheCaptionMovesTheWindow) {
  HWND hwnd = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  MessageRecorder rec;
  rec.Attach(hwnd);
  // A drag of (40, 25) from the caption moves the window by the same amount. WM_MOVE carries the
  // new client origin: (140 + 4, 105 + 23) = (144, 128).
  const POINT start = WindowPoint(hwnd, POINT{150, 12});
  Press(start);
  MoveMouse(POINT{start.x + 40, start.y + 25});
  Release(POINT{start.x + 40, start.y + 25});
  RECT r;
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r.left, kX + 40);
  EXPECT_EQ(r.top, kY + 25);
  const auto moves = rec.Only(WM_MOVE);
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back().lParam, MAKELPARAM(kX + 40 + 4, kY + 25 + 23));
  DestroyWindow(hwnd);
}

TEST_F(FrameTest, TheMoveCommandFollowsTheMouseInAModalLoop) {
  HWND hwnd = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  MessageRecorder rec;
  rec.Attach(hwnd);
  // As a skin would: the button went down somewhere, and the command
  // comes with that point.
  const POINT start = WindowPoint(hwnd, POINT{150, 100});
  // SC_MOVE + HTCAPTION enters a modal move loop anchored at the pressed point. On the first idle
  // the mouse moves by (-30, +10); on the second it is released, which ends the loop and lets
  // SendMessage return.
  Press(start);
  int step = 0;
  Display().SetIdleHandler([&] {
    ++step;
    if (step == 1) return Display().MoveMouse(start.x - 30, start.y + 10);
    Display().SetIdleHandler(nullptr);
    return Display().ReleaseMouse(platform::display::MouseButton::Left, start.x - 30, start.y + 10);
  });
  SendMessage(hwnd, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, MAKELPARAM(start.x, start.y));
  RECT r;
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r.left, kX - 30);
  EXPECT_EQ(r.top, kY + 10);
  // The modal loop must be bracketed by WM_ENTERSIZEMOVE and WM_EXITSIZEMOVE and must leave no
  // capture behind.
  EXPECT_TRUE(rec.Contains(WM_ENTERSIZEMOVE));
  EXPECT_TRUE(rec.Contains(WM_EXITSIZEMOVE));
  EXPECT_EQ(GetCapture(), nullptr);
  DestroyWindow(hwnd);
}

// The clock is moved on 100 ms between the two clicks, which must count as a double click.
// WS_OVERLAPPEDWINDOW maximises; caption, system menu and minimize box alone do not.
TEST_F(FrameTest, DoubleClickOnTheCaptionMaximisesOnlyWhatMayBeMaximised) {
  struct Case {
    DWORD style;
    bool maximised;
  } cases[] = {{WS_OVERLAPPEDWINDOW, true}, {WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, false}};
  for (const Case& c : cases) {
    HWND hwnd = Create(c.style | WS_VISIBLE);
    const POINT p = WindowPoint(hwnd, POINT{150, 12});
    Click(p);
    Display().Clock().Advance(100);
    Click(p);
    EXPECT_EQ(IsZoomed(hwnd) != FALSE, c.maximised) << std::hex << c.style;
    if (c.maximised) {
      RECT r;
      GetWindowRect(hwnd, &r);
      // The maximised frame hangs 4 pixels past each screen edge, so the window starts at -4 and
      // is the screen width plus 8.
      EXPECT_EQ(r.left, -4);
      EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXSCREEN) + 8);
    }
    DestroyWindow(hwnd);
  }
}

}  // namespace
