// Input routing: clicks on children and inactive windows, capture, mouse
// leave tracking, double clicks, disabled windows and modal owners, focus
// and keys.
#include <gtest/gtest.h>

#include "tests/support/headless_fixture.h"
#include "tests/support/message_recorder.h"

using namespace test_support;

namespace {

// Fixture with a visible top window at screen (100,100), 300x200, and a child of the double-click
// class at client (20,20), 100x50, with ID 5.
class InputTest : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    m_top = CreateWindowExA(0, MessageRecorder::RecordingClass(), "Top", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                            300, 200, nullptr, nullptr, nullptr, nullptr);
    m_child = CreateWindowExA(0, MessageRecorder::RecordingClassDblClks(), "", WS_CHILD | WS_VISIBLE, 20, 20, 100,
                              50, m_top, reinterpret_cast<HMENU>(5), nullptr, nullptr);
    PumpUntilIdle();
    // Clears everything recorded during setup, so each test's log starts empty.
    m_rec.Clear();
  }
  void TearDown() override {
    // The window may already be gone, because Alt+F4 destroys it.
    if (IsWindow(m_top)) DestroyWindow(m_top);
    HeadlessFixture::TearDown();
  }
  HWND m_top = nullptr;
  HWND m_child = nullptr;
  MessageRecorder m_rec;
};

TEST_F(InputTest, AClickOnAChildOfTheActiveWindow) {
  m_rec.Attach(m_child);
  m_rec.AttachParent(m_top);
  Click(m_child, POINT{10, 10});
  // Each button event first hit-tests. WM_SETCURSOR then goes to the child and on to the parent
  // through DefWindowProc, and only after that is the mouse message posted with child-relative
  // coordinates.
  EXPECT_TRUE(m_rec.Compare({
      {WM_NCHITTEST, kSent},  // the back end asks whether the press moves the window
      {WM_NCHITTEST, kSent},
      {WM_SETCURSOR, kSent},
      {WM_SETCURSOR, kSent | kParent | kDefWinProc},
      {WM_MOUSEMOVE, kPosted | kLParam, 0, MAKELPARAM(10, 10)},
      {WM_NCHITTEST, kSent},
      {WM_SETCURSOR, kSent | kLParam, 0, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)},
      {WM_SETCURSOR, kSent | kParent | kDefWinProc},
      {WM_LBUTTONDOWN, kPosted | kWParam | kLParam, MK_LBUTTON, MAKELPARAM(10, 10)},
      {WM_NCHITTEST, kSent},
      {WM_SETCURSOR, kSent},
      {WM_SETCURSOR, kSent | kParent | kDefWinProc},
      {WM_LBUTTONUP, kPosted | kLParam, 0, MAKELPARAM(10, 10)},
  }));
}

TEST_F(InputTest, AClickOnAnInactiveWindowAsksAndActivates) {
  HWND other = CreateWindowExA(0, MessageRecorder::RecordingClass(), "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600,
                               100, 200, 200, nullptr, nullptr, nullptr, nullptr);
  PumpUntilIdle();
  ASSERT_EQ(GetActiveWindow(), other);
  m_rec.Clear();
  m_rec.Attach(m_child);
  m_rec.AttachParent(m_top);
  // Ignoring hit tests, cursor, paint, position and button-up messages leaves only the activation
  // sequence to compare.
  m_rec.Ignore({WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE, WM_NCPAINT, WM_ERASEBKGND, WM_PAINT, WM_GETTEXT,
                WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_LBUTTONUP});
  // WM_MOUSEACTIVATE carries the top-level window to be activated. Then the other window is
  // deactivated, m_top is click-activated, and focus moves before the press is posted.
  Click(m_child, POINT{10, 10});
  // The other window is a recording window too: its deactivation shows.
  EXPECT_TRUE(m_rec.Compare({
      {WM_MOUSEACTIVATE, kSent | kWParam | kLParam, reinterpret_cast<WPARAM>(m_top), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)},
      {WM_MOUSEACTIVATE, kSent | kParent | kDefWinProc},
      {WM_NCACTIVATE, kSent | kWParam, FALSE},
      {WM_ACTIVATE, kSent | kWParam | kLParam, WA_INACTIVE, reinterpret_cast<LPARAM>(m_top)},
      {WM_NCACTIVATE, kSent | kParent | kWParam, TRUE},
      {WM_ACTIVATE, kSent | kParent | kWParam | kLParam, WA_CLICKACTIVE, reinterpret_cast<LPARAM>(other)},
      {WM_KILLFOCUS, kSent | kDefWinProc},
      {WM_SETFOCUS, kSent | kParent | kDefWinProc},
      {WM_LBUTTONDOWN, kPosted},
  }));
  EXPECT_EQ(GetActiveWindow(), m_top);
  DestroyWindow(other);
}

TEST_F(InputTest, CaptureGetsTheMouseEverywhereAndReleaseTellsIt) {
  m_rec.Attach(m_child);
  // While the child holds the capture, it receives mouse moves even when the pointer is over the
  // parent.
  SetCapture(m_child);
  const POINT outside = ToScreen(m_top, POINT{250, 150});  // over the parent, not the child
  MoveMouse(outside);
  const auto moves = m_rec.Only(WM_MOUSEMOVE);
  ASSERT_EQ(moves.size(), 1u);
  POINT expected = outside;
  ScreenToClient(m_child, &expected);
  // The coordinates are relative to the child's client area and may fall outside it; here x is 250
  // - 20 = 230.
  EXPECT_EQ(moves[0].lParam, MAKELPARAM(expected.x, expected.y));
  ReleaseCapture();
  EXPECT_TRUE(m_rec.Contains(WM_CAPTURECHANGED));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(InputTest, TrackedWindowsHearWhenThePointerLeaves) {
  m_rec.Attach(m_child);
  // The pointer has to be over the child before the leave request can be armed.
  MoveMouse(ToScreen(m_child, POINT{5, 5}));
  TRACKMOUSEEVENT track;
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = m_child;
  ASSERT_TRUE(TrackMouseEvent(&track));
  MoveMouse(ToScreen(m_child, POINT{6, 6}));
  // Moving within the tracked window does not count as leaving it.
  EXPECT_FALSE(m_rec.Contains(WM_MOUSELEAVE));
  MoveMouse(ToScreen(m_top, POINT{250, 150}));
  EXPECT_EQ(m_rec.Only(WM_MOUSELEAVE).size(), 1u);
  MoveMouse(ToScreen(m_top, POINT{251, 150}));
  // Tracking ends once WM_MOUSELEAVE has been sent, so a further move outside sends nothing.
  EXPECT_EQ(m_rec.Only(WM_MOUSELEAVE).size(), 1u);  // once per request
  // A wrong structure size makes TrackMouseEvent fail.
  track.cbSize = 3;
  EXPECT_FALSE(TrackMouseEvent(&track));
}

TEST_F(InputTest, DoubleClicksNeedTheClassStyleTimeAndPlace) {
  struct Case {
    const char* name;
    bool dblClkClass;
    std::uint64_t gapMs;
    int dx;
    bool doubled;
  } cases[] = {
      {"quick", true, 100, 0, true},
      {"too slow", true, 600, 0, false},
      {"too far", true, 100, 5, false},
      {"class without CS_DBLCLKS", false, 100, 0, false},
  };
  for (const Case& c : cases) {
    // Only the child's class has CS_DBLCLKS, so the last case aims its clicks at the top window.
    HWND target = c.dblClkClass ? m_child : m_top;
    MessageRecorder rec;
    rec.Attach(target);
    // The child is clicked at (10,10), and the top window at (200,100), which lies outside the
    // child's 20 to 120 by 20 to 70 area.
    const POINT p = ToScreen(target, POINT{c.dblClkClass ? 10 : 200, 100 - (c.dblClkClass ? 90 : 0)});
    Click(p);
    // The double-click time is 500 ms, so a 100 ms gap pairs the two clicks and a 600 ms gap does
    // not.
    Display().Clock().Advance(c.gapMs);
    Click(POINT{p.x + c.dx, p.y});
    EXPECT_EQ(rec.Contains(WM_LBUTTONDBLCLK), c.doubled) << c.name;
    // A paired second press arrives as WM_LBUTTONDBLCLK in place of WM_LBUTTONDOWN, leaving one
    // WM_LBUTTONDOWN; otherwise there are two.
    EXPECT_EQ(rec.Only(WM_LBUTTONDOWN).size(), c.doubled ? 1u : 2u) << c.name;
    // Moving the clock on 1000 ms keeps the next case's first click from pairing with this case's
    // second click.
    Display().Clock().Advance(1000);
  }
}

TEST_F(InputTest, ClicksOnADisabledChildGoToItsParent) {
  EnableWindow(m_child, FALSE);
  m_rec.Clear();
  m_rec.Attach(m_child);
  m_rec.AttachParent(m_top);
  Click(m_child, POINT{10, 10});
  for (const Recorded& r : m_rec.Log())
    EXPECT_TRUE(r.flags & kParent) << MessageName(r.message) << " reached the disabled child";
  EXPECT_EQ(m_rec.Only(WM_LBUTTONDOWN).size(), 1u);
}

TEST_F(InputTest, AModalDialogDisablesItsOwnerWhichThenGetsNoInput) {
  // The owner is disabled before the dialog is created, as a modal loop would do.
  EnableWindow(m_top, FALSE);
  HWND dialog = CreateWindowExA(WS_EX_DLGMODALFRAME, MessageRecorder::RecordingClass(), "Dialog",
                                WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 150, 150, 150, 100, m_top, nullptr,
                                nullptr, nullptr);
  PumpUntilIdle();
  EXPECT_EQ(GetActiveWindow(), dialog);
  m_rec.Attach(m_child);
  m_rec.AttachParent(m_top);
  m_rec.Ignore({WM_SETCURSOR});
  m_rec.Clear();
  // Clicks on the owner's client area and on its child produce no messages for either window.
  Click(ToScreen(m_top, POINT{250, 150}));
  Click(m_child, POINT{10, 10});
  EXPECT_TRUE(m_rec.Log().empty());
  EXPECT_EQ(GetActiveWindow(), dialog);
  EXPECT_EQ(SetFocus(m_child), nullptr);  // no focus inside a disabled window
  // Closing the dialog hands the activation back to the owner.
  EnableWindow(m_top, TRUE);
  DestroyWindow(dialog);
  EXPECT_EQ(GetActiveWindow(), m_top);
}

TEST_F(InputTest, FocusMovesWithMessagesAndLeavesADisabledWindow) {
  m_rec.Attach(m_child);
  m_rec.AttachParent(m_top);
  ASSERT_EQ(GetFocus(), m_top);
  // SetFocus returns the old focus. WM_KILLFOCUS names the new window, and WM_SETFOCUS names the
  // old one.
  EXPECT_EQ(SetFocus(m_child), m_top);
  EXPECT_TRUE(m_rec.Compare({
      {WM_KILLFOCUS, kSent | kParent | kWParam, reinterpret_cast<WPARAM>(m_child)},
      {WM_SETFOCUS, kSent | kWParam, reinterpret_cast<WPARAM>(m_top)},
  }));
  // Disabling the focused child moves the focus back to its parent.
  EnableWindow(m_child, FALSE);
  EXPECT_EQ(GetFocus(), m_top);
}

TEST_F(InputTest, KeysGoToTheFocusAndAltMakesSystemKeys) {
  SetFocus(m_child);
  m_rec.Attach(m_child);
  Display().PressKey('A');
  Display().ReleaseKey('A');
  // TypeText supplies the character, which arrives as WM_CHAR after the key-up.
  Display().TypeText(std::string_view("a"));
  PumpUntilIdle();
  // While Alt is held, the key messages become WM_SYSKEYDOWN and WM_SYSKEYUP, and the character
  // arrives as a lowercase WM_SYSCHAR.
  Display().PressKey(VK_MENU);
  Display().PressKey('X');
  Display().ReleaseKey('X');
  Display().ReleaseKey(VK_MENU);
  PumpUntilIdle();
  std::vector<std::pair<UINT, WPARAM>> keys;
  for (const Recorded& r : m_rec.Log())
    if (r.message >= WM_KEYFIRST && r.message <= WM_KEYLAST) keys.emplace_back(r.message, r.wParam);
  const std::vector<std::pair<UINT, WPARAM>> expected = {
      {WM_KEYDOWN, 'A'},        {WM_KEYUP, 'A'},     {WM_CHAR, 'a'},
      {WM_SYSKEYDOWN, VK_MENU}, {WM_SYSKEYDOWN, 'X'}, {WM_SYSCHAR, 'x'},
      {WM_SYSKEYUP, 'X'},       {WM_SYSKEYUP, VK_MENU},
  };
  EXPECT_EQ(keys, expected);
}

TEST_F(InputTest, AltF4ClosesTheWindow) {
  Display().PressKey(VK_MENU);
  Display().PressKey(VK_F4);
  // The keys reach the active top window, which no longer exists once the queue is pumped.
  PumpUntilIdle();
  EXPECT_FALSE(IsWindow(m_top));
}

}  // namespace
