// The "button" class: a click's message sequence, a release outside, the
// check box kinds, the keyboard, BM_* state, and the standard look.
#include <gtest/gtest.h>

#include "platform/display/virtual_keys.h"
#include "platform/gdi/gdi.h"
#include "tests/platform/user/widgets/widgets_fixture.h"

namespace {

using test_support::Expected;
using test_support::kParent;
using test_support::kSent;
using test_support::kLParam;
using test_support::kWParam;

// Drives the button class through a simulated display. Each test creates buttons as children of an
// overlapped owner window made in SetUp, then feeds mouse and key input or BM_* messages and pumps
// the queue. It then checks state, capture, focus, recorded message sequences, the WM_COMMAND
// notifications the fixture collects, or screen pixels. Make pumps after creation so a button is
// fully shown before a test touches it. Clicks counts BN_CLICKED notifications for one control ID,
// so tests can clear the collected commands and count only their own.
class ButtonTest : public widgets_test::WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    m_parent = MakeOwner(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU);
    PumpUntilIdle();
  }
  void TearDown() override {
    DestroyWindow(m_parent);
    WidgetsFixture::TearDown();
  }
  // The rectangle is in parent client coordinates and becomes position and size; the default is
  // 100 x 30 at (10, 10). The ID travels in the HMENU argument, as child windows require, and
  // becomes the low word of each BN_CLICKED wParam.
  HWND Make(DWORD style, const char16_t* text = u"Button", RECT r = RECT{10, 10, 110, 40}, int id = 42) {
    HWND b = CreateWindowExW(0, u"button", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, r.left, r.top,
                             r.right - r.left, r.bottom - r.top, m_parent,
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    PumpUntilIdle();
    return b;
  }
  // Matches the whole wParam, so another control's ID or a code other than BN_CLICKED is not
  // counted.
  std::size_t Clicks(int id = 42) const {
    std::size_t n = 0;
    for (const auto& c : widgets_test::Seen().commands)
      if (c.first == WM_COMMAND && c.second == MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED)) ++n;
    return n;
  }
  HWND m_parent = nullptr;
};

TEST_F(ButtonTest, ClickCapturesAndNotifiesOnceOnRelease) {
  HWND b = Make(BS_PUSHBUTTON);
  test_support::MessageRecorder recorder;
  recorder.Attach(b);
  recorder.AttachParent(m_parent);
  // Only these four messages are logged, so paint and focus traffic in between does not disturb
  // the sequence compared below.
  RecordOnly(recorder, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_CAPTURECHANGED, WM_COMMAND});
  Press(ToScreen(b, POINT{20, 10}));
  EXPECT_EQ(GetCapture(), b);
  // BST_PUSHED is already set while the button is held, before any release.
  EXPECT_EQ(SendMessageW(b, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
  Release(ToScreen(b, POINT{20, 10}));
  EXPECT_EQ(GetCapture(), nullptr);
  // Down and up arrive posted. Ending capture sends WM_CAPTURECHANGED with lParam 0, since no
  // window takes capture. The owner then gets WM_COMMAND sent with ID 42 and BN_CLICKED in wParam
  // and the button's handle in lParam.
  EXPECT_TRUE(recorder.Compare({
      {WM_LBUTTONDOWN, test_support::kPosted},
      {WM_LBUTTONUP, test_support::kPosted},
      {WM_CAPTURECHANGED, kSent | kLParam, 0, 0},
      {WM_COMMAND, kSent | kParent | kWParam | kLParam, MAKEWPARAM(42, BN_CLICKED), reinterpret_cast<LPARAM>(b)},
  }));
  EXPECT_EQ(Clicks(), 1u);
  EXPECT_EQ(SendMessageW(b, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
  EXPECT_EQ(GetFocus(), b) << "a click focuses the button";
}

TEST_F(ButtonTest, ReleasedOutsideNoClickAndThePushedLookFollowsThePointer) {
  HWND b = Make(BS_PUSHBUTTON);
  Press(ToScreen(b, POINT{20, 10}));
  // x = 300 lies outside the 100-pixel-wide button; capture still routes the move to it.
  MoveMouse(ToScreen(b, POINT{300, 10}));
  EXPECT_EQ(SendMessageW(b, BM_GETSTATE, 0, 0) & BST_PUSHED, 0) << "outside: released look";
  MoveMouse(ToScreen(b, POINT{30, 12}));
  EXPECT_EQ(SendMessageW(b, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED) << "back inside: pushed again";
  MoveMouse(ToScreen(b, POINT{300, 10}));
  Release(ToScreen(b, POINT{300, 10}));
  // Releasing off the button ends capture without any click.
  EXPECT_EQ(Clicks(), 0u);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ButtonTest, CheckKindsStepThroughTheirStates) {
  struct Case {
    DWORD style;
    std::vector<LRESULT> afterEachClick;
  } cases[] = {
      {BS_AUTOCHECKBOX, {BST_CHECKED, BST_UNCHECKED, BST_CHECKED}},
      {BS_AUTO3STATE, {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}},
      {BS_CHECKBOX, {BST_UNCHECKED, BST_UNCHECKED}},  // the parent decides
      {BS_AUTORADIOBUTTON, {BST_CHECKED, BST_CHECKED}},
  };
  for (const Case& c : cases) {
    HWND b = Make(c.style);
    // Cleared per case so Clicks sees only this button. Every kind, the plain check box included,
    // must notify once per click.
    widgets_test::Seen().commands.clear();
    for (std::size_t i = 0; i < c.afterEachClick.size(); ++i) {
      Click(b, POINT{5, 10});
      EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), c.afterEachClick[i]) << "style " << c.style << " click " << i;
    }
    EXPECT_EQ(Clicks(), c.afterEachClick.size()) << "style " << c.style;
    // Destroyed before the next case so the next button with ID 42 is the only one.
    DestroyWindow(b);
  }
}

TEST_F(ButtonTest, AutoRadioButtonsUncheckTheirGroup) {
  HWND a = Make(BS_AUTORADIOBUTTON | WS_GROUP, u"A", RECT{10, 10, 100, 30}, 1);
  HWND b = Make(BS_AUTORADIOBUTTON, u"B", RECT{10, 40, 100, 60}, 2);
  // WS_GROUP on C starts a new group, so A and B form one group and C another.
  HWND other = Make(BS_AUTORADIOBUTTON | WS_GROUP, u"C", RECT{10, 70, 100, 90}, 3);
  SendMessageW(other, BM_SETCHECK, BST_CHECKED, 0);
  Click(a, POINT{5, 10});
  // Checking B unchecks A, its group-mate, while C, checked beforehand, is left alone.
  Click(b, POINT{5, 10});
  EXPECT_EQ(SendMessageW(a, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(other, BM_GETCHECK, 0, 0), BST_CHECKED) << "another group";
}

TEST_F(ButtonTest, SpaceAndBmClickClickAndStateMessagesHold) {
  HWND b = Make(BS_AUTOCHECKBOX);
  SetFocus(b);
  Display().PressKey(VK_SPACE);
  PumpUntilIdle();
  // While Space is held the box shows pushed and, having focus, BST_FOCUS, with no check yet.
  EXPECT_EQ(SendMessageW(b, BM_GETSTATE, 0, 0), BST_PUSHED | BST_FOCUS);
  Display().ReleaseKey(VK_SPACE);
  PumpUntilIdle();
  // Releasing Space performs the click: the box becomes checked and the pushed bit clears.
  EXPECT_EQ(SendMessageW(b, BM_GETSTATE, 0, 0), BST_CHECKED | BST_FOCUS);
  SendMessageW(b, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  // The key release and BM_CLICK each gave one BN_CLICKED.
  EXPECT_EQ(Clicks(), 2u);
  // BM_SETCHECK of a two-state box turns "indeterminate" into checked.
  SendMessageW(b, BM_SETCHECK, BST_INDETERMINATE, 0);
  EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_CHECKED);
  SendMessageW(b, BM_SETSTATE, TRUE, 0);
  EXPECT_EQ(SendMessageW(b, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
  // A disabled button ignores BM_CLICK.
  EnableWindow(b, FALSE);
  SendMessageW(b, BM_CLICK, 0, 0);
  // Still two, so neither BM_SETSTATE nor BM_CLICK on the disabled box notified.
  EXPECT_EQ(Clicks(), 2u);
  EXPECT_EQ(SendMessageW(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON);
}

TEST_F(ButtonTest, OwnerDrawnButtonsAskTheParent) {
  HWND b = Make(BS_OWNERDRAW, u"", RECT{10, 10, 60, 40}, 7);
  widgets_test::Seen().drawn.clear();
  InvalidateRect(b, nullptr, TRUE);
  PumpUntilIdle();
  ASSERT_FALSE(widgets_test::Seen().drawn.empty());
  // The last WM_DRAWITEM the fixture saw describes this button.
  const DRAWITEMSTRUCT& d = widgets_test::Seen().drawn.back();
  EXPECT_EQ(d.CtlType, ODT_BUTTON);
  EXPECT_EQ(d.CtlID, 7u);
  EXPECT_EQ(d.hwndItem, b);
  // The button is 60 - 10 = 50 pixels wide, so rcItem ends at 50.
  EXPECT_EQ(d.rcItem.right, 50);
  // The parent's fill is what shows.
  const POINT p = ToScreen(b, POINT{25, 15});
  // (25, 15) lies inside the button; the test expects COLOR_INFOBK there rather than a button
  // face.
  EXPECT_EQ(ScreenPixel(p.x, p.y), platform::ArgbFromColorRef(GetSysColor(COLOR_INFOBK)));
}

// The standard look, pixel by pixel at known places.
TEST_F(ButtonTest, StandardLooks) {
  HWND push = Make(BS_PUSHBUTTON, u"Push", RECT{10, 10, 90, 35}, 1);
  HWND def = Make(BS_DEFPUSHBUTTON, u"Default", RECT{100, 10, 180, 35}, 2);
  HWND check = Make(BS_AUTOCHECKBOX, u"Check", RECT{10, 50, 110, 70}, 3);
  HWND radio = Make(BS_AUTORADIOBUTTON, u"Radio", RECT{120, 50, 220, 70}, 4);
  HWND group = Make(BS_GROUPBOX, u"Group", RECT{10, 80, 200, 140}, 5);
  SendMessageW(check, BM_SETCHECK, BST_CHECKED, 0);
  PumpUntilIdle();
  // Converts a point in the control's client coordinates to the screen before reading the pixel.
  const auto px = [&](HWND w, int x, int y) {
    const POINT p = ToScreen(w, POINT{x, y});
    return ScreenPixel(p.x, p.y);
  };
  // System colors are COLORREFs; they are converted to ARGB to compare with screen pixels.
  const auto sys = [](int index) { return platform::ArgbFromColorRef(GetSysColor(index)); };
  // Saves the rendering before the pressed state below changes it.
  SavePng("buttons");
  // A raised push button: light top-left, dark bottom-right, face inside.
  EXPECT_EQ(px(push, 0, 0), sys(COLOR_3DHILIGHT));
  // (79, 24) is the bottom-right pixel of the 80 x 25 push button.
  EXPECT_EQ(px(push, 79, 24), sys(COLOR_3DDKSHADOW));
  EXPECT_EQ(px(push, 5, 20), sys(COLOR_3DFACE));
  // The default button's extra dark frame.
  EXPECT_EQ(px(def, 0, 0), sys(COLOR_WINDOWFRAME));
  // The one-pixel dark frame moves the raised edge in, so its highlight starts at (1, 1).
  EXPECT_EQ(px(def, 1, 1), sys(COLOR_3DHILIGHT));
  // Pressed: a shadow frame.
  SendMessageW(push, BM_SETSTATE, TRUE, 0);
  PumpUntilIdle();
  // Pressed, the outer corner turns to shadow instead of highlight.
  EXPECT_EQ(px(push, 0, 0), sys(COLOR_3DSHADOW));
  // The check box: a white box holding a dark check mark.
  const int boxTop = (20 - 13) / 2;
  EXPECT_EQ(px(check, 3, boxTop + 3), sys(COLOR_WINDOW));
  bool marked = false;
  // Scans the 9 x 9 inside of the box (rows 5 to 13, columns 2 to 10) for any text-colored pixel.
  for (int y = boxTop + 2; y < boxTop + 11; ++y)
    for (int x = 2; x < 11; ++x) marked = marked || px(check, x, y) == sys(COLOR_WINDOWTEXT);
  EXPECT_TRUE(marked) << "the checked box shows its mark";
  SendMessageW(check, BM_SETCHECK, BST_UNCHECKED, 0);
  PumpUntilIdle();
  bool clear = true;
  // The 7 x 7 inner square (rows 6 to 12, columns 3 to 9) must be all window color once unchecked.
  for (int y = boxTop + 3; y < boxTop + 10; ++y)
    for (int x = 3; x < 10; ++x) clear = clear && px(check, x, y) == sys(COLOR_WINDOW);
  EXPECT_TRUE(clear) << "the unchecked box is empty";
  // Group box: an etched line below the middle of the text.
  EXPECT_EQ(px(group, 0, 40), sys(COLOR_3DSHADOW));
  EXPECT_EQ(px(group, 1, 40), sys(COLOR_3DHILIGHT));
  (void)radio;
}

}  // namespace
