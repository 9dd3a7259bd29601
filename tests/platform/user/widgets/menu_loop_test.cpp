// The menu loop: the system menu opened from the caption and chosen from,
// cancelling, keyboard navigation, owner-drawn items, a destroyed owner,
// and a skin subclassing the "#32768" window.
#include <gtest/gtest.h>

#include "platform/display/virtual_keys.h"
#include "platform/user/widgets/popup_menu.h"
#include "tests/platform/user/widgets/widgets_fixture.h"

namespace {

using test_support::Expected;
using test_support::kHook;
using test_support::kLParam;
using test_support::kPosted;
using test_support::kSent;
using test_support::kWParam;
using widgets_test::ItemCenter;
using widgets_test::MenuWindow;
using widgets_test::Seen;

constexpr DWORD kMainStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

class MenuLoopTest : public widgets_test::WidgetsFixture {};

TEST_F(MenuLoopTest, SystemMenuFromTheCaptionChoosesAnOwnerDrawnClose) {
  HWND owner = MakeOwner(kMainStyle);
  PumpUntilIdle();
  HMENU sys = GetSystemMenu(owner, FALSE);
  ASSERT_NE(sys, nullptr);
  MENUITEMINFOW info;
  info.fMask = MIIM_FTYPE | MIIM_DATA;
  info.fType = MFT_OWNERDRAW;
  info.dwItemData = 77;
  ASSERT_TRUE(SetMenuItemInfoW(sys, SC_CLOSE, FALSE, &info));

  test_support::MessageRecorder recorder;
  recorder.Attach(owner);
  recorder.RecordCbtHook();
  RecordOnly(recorder, {WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_MEASUREITEM, WM_DRAWITEM,
                        WM_MENUSELECT, WM_EXITMENULOOP, WM_SYSCOMMAND});
  HWND popup = nullptr;
  const POINT caption = WindowPoint(owner, POINT{60, 12});
  Script({[&] {
            popup = MenuWindow();
            // The release of the opening click lands on the border: nothing.
            Display().ReleaseMouse(platform::display::MouseButton::Right, caption.x, caption.y);
          },
          [&] { Display().MoveMouse(ItemCenter(popup, 6).x, ItemCenter(popup, 6).y); },
          [&] { Display().Click(ItemCenter(popup, 6).x, ItemCenter(popup, 6).y); }});
  Press(caption, platform::display::MouseButton::Right);
  ASSERT_TRUE(ScriptDone());
  for (const auto& r : recorder.Log()) std::printf("%s %x %lx %lx\n", test_support::MessageName(r.message).c_str(), r.flags, (unsigned long)r.wParam, (long)r.lParam);
  DestroyWindow(owner);
}

}  // namespace
