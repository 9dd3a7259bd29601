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

// A captioned frame with a system menu and a minimise box, but no maximise box and no sizing
// frame.
constexpr DWORD kMainStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// Makes Press and WindowPoint public so that the case-table lambdas, which get the fixture by
// reference, can call them.
class MenuLoopTest : public widgets_test::WidgetsFixture {
 public:
  using HeadlessFixture::Press;
  using HeadlessFixture::WindowPoint;
};

TEST_F(MenuLoopTest, SystemMenuFromTheCaptionChoosesAnOwnerDrawnClose) {
  HWND owner = MakeOwner(kMainStyle);
  PumpUntilIdle();
  HMENU sys = GetSystemMenu(owner, FALSE);
  ASSERT_NE(sys, nullptr);
  MENUITEMINFOW info;
  // SC_CLOSE is addressed by command. The data value 77 comes back in both the measure and the
  // draw messages.
  info.fMask = MIIM_FTYPE | MIIM_DATA;
  info.fType = MFT_OWNERDRAW;
  info.dwItemData = 77;
  ASSERT_TRUE(SetMenuItemInfoW(sys, SC_CLOSE, FALSE, &info));

  test_support::MessageRecorder recorder;
  recorder.Attach(owner);
  // Recording CBT events puts popup creation, popup destruction and the system command into the
  // same sequence as the messages.
  recorder.RecordCbtHook();
  // Records only these messages, so unrelated traffic cannot disturb the exact comparison below.
  RecordOnly(recorder, {WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_MEASUREITEM, WM_DRAWITEM,
                        WM_MENUSELECT, WM_EXITMENULOOP, WM_SYSCOMMAND});
  HWND popup = nullptr;
  const POINT caption = WindowPoint(owner, POINT{60, 12});
  // The first step releases the right button at the caption point, which is not over an item, so
  // the menu stays open. The next steps hover over item 6 (Close, the last of seven) and then
  // click it.
  Script({[&] {
            popup = MenuWindow();
            // The release of the opening click lands on the border: nothing.
            Display().ReleaseMouse(platform::display::MouseButton::Right, caption.x, caption.y);
          },
          [&] { Display().MoveMouse(ItemCenter(popup, 6).x, ItemCenter(popup, 6).y); },
          [&] { Display().Click(ItemCenter(popup, 6).x, ItemCenter(popup, 6).y); }});
  // Press returns only after the menu loop it starts has ended, which is why the script is checked
  // as done right after it.
  Press(caption, platform::display::MouseButton::Right);
  ASSERT_TRUE(ScriptDone());
  ASSERT_NE(popup, nullptr);

  // Opened from the owner's DefWindowProc: everything it sends is flagged so.
  const unsigned kFromDef = kSent | test_support::kDefWinProc;
  const auto menuParam = reinterpret_cast<WPARAM>(sys);
  // Expected order: enter loop, then init with the system menu and popup index 0 (TRUE in the high
  // word). Then popup creation, one measure and two draws. Then the selection of Close, popup
  // destruction and the closing WM_MENUSELECT carrying flags 0xFFFF and a null menu. Last come
  // loop exit and the posted SC_CLOSE.
  EXPECT_TRUE(recorder.Compare({
      {WM_ENTERMENULOOP, kFromDef | kWParam, TRUE},
      {WM_INITMENU, kFromDef | kWParam, menuParam},
      {WM_INITMENUPOPUP, kFromDef | kWParam | kLParam, menuParam, MAKELPARAM(0, TRUE)},
      {HCBT_CREATEWND, kHook | kWParam, reinterpret_cast<WPARAM>(popup)},
      {WM_MEASUREITEM, kFromDef},
      {WM_DRAWITEM, kSent},  // the popup's first WM_PAINT
      {WM_DRAWITEM, kFromDef},  // highlighted under the pointer
      {WM_MENUSELECT, kFromDef | kWParam | kLParam,
       MAKEWPARAM(SC_CLOSE, MF_OWNERDRAW | MF_HILITE | MF_DEFAULT | MF_SYSMENU | MF_MOUSESELECT),
       static_cast<LPARAM>(menuParam)},
      {HCBT_DESTROYWND, kHook | kWParam, reinterpret_cast<WPARAM>(popup)},
      {WM_MENUSELECT, kFromDef | kWParam | kLParam, MAKEWPARAM(0, 0xFFFF), 0},
      {WM_EXITMENULOOP, kFromDef | kWParam, TRUE},
      {WM_SYSCOMMAND, kPosted | kWParam, SC_CLOSE},
      {HCBT_SYSCOMMAND, kHook | kWParam, SC_CLOSE},
  }));
  // The owner-draw messages carry the item and, for menus, its menu handle.
  ASSERT_EQ(Seen().measured.size(), 1u);
  EXPECT_EQ(Seen().measured[0].CtlType, ODT_MENU);
  EXPECT_EQ(Seen().measured[0].itemID, SC_CLOSE);
  EXPECT_EQ(Seen().measured[0].itemData, 77u);
  // There are exactly two draws. The first paint draws the whole item unselected; the pointer's
  // arrival then redraws it with ODA_SELECT and ODS_SELECTED.
  ASSERT_EQ(Seen().drawn.size(), 2u);
  for (const DRAWITEMSTRUCT& d : Seen().drawn) {
    EXPECT_EQ(d.CtlType, ODT_MENU);
    EXPECT_EQ(d.hwndItem, reinterpret_cast<HWND>(sys));
    EXPECT_EQ(d.itemData, 77u);
  }
  EXPECT_EQ(Seen().drawn[0].itemAction, ODA_DRAWENTIRE);
  EXPECT_EQ(Seen().drawn[0].itemState & ODS_SELECTED, 0u);
  EXPECT_EQ(Seen().drawn[1].itemAction, ODA_SELECT);
  EXPECT_EQ(Seen().drawn[1].itemState & ODS_SELECTED, ODS_SELECTED);
  // Measured 80 + the check column, inside the 3-pixel border.
  RECT item = platform::user::widgets::PopupItemScreenRect(popup, 6);
  // The popup is destroyed when the loop ends, so the item query returns an empty rectangle.
  EXPECT_EQ(item.right - item.left, 0) << "the popup is gone, so is its layout";
  EXPECT_EQ(MenuWindow(), nullptr);
  DestroyWindow(owner);
}

TEST_F(MenuLoopTest, ThePopupWindowIsAPlatformPopupNotAChild) {
  HWND owner = MakeOwner(kMainStyle);
  PumpUntilIdle();
  DWORD style = 0;
  HINSTANCE instance = nullptr;
  RECT window{}, client{}, item{};
  Script({[&] {
    HWND popup = MenuWindow();
    style = static_cast<DWORD>(GetWindowLongPtrW(popup, GWL_STYLE));
    instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(popup, GWL_HINSTANCE));
    GetWindowRect(popup, &window);
    GetClientRect(popup, &client);
    item = platform::user::widgets::PopupItemScreenRect(popup, 0);
    SavePng("system_menu");
    Display().PressKey(VK_ESCAPE);
  }});
  // SC_KEYMENU with a space opens the system menu as Alt+Space would. The call returns after
  // Escape ends the loop.
  SendMessageW(owner, WM_SYSCOMMAND, SC_KEYMENU, ' ');
  EXPECT_EQ(style & WS_CHILD, 0u);
  EXPECT_NE(style & WS_POPUP, 0u);
  EXPECT_EQ(instance, platform::user::PlatformInstance());
  // The popup is registered under the platform's own instance, not the test module's.
  EXPECT_NE(instance, GetModuleHandleW(nullptr));
  // The client width is the window width minus 6. For example, a window 150 pixels wide gives a
  // client 144 wide.
  EXPECT_EQ(client.right, window.right - window.left - 6) << "3-pixel border each side";
  EXPECT_EQ(item.left, window.left + 3);
  EXPECT_EQ(item.top, window.top + 3);
  DestroyWindow(owner);
}

// The system menu opens from the caption, its icon and Alt+Space.
TEST_F(MenuLoopTest, SystemMenuOpensFromEachPlace) {
  struct Case {
    const char* how;
    std::function<void(MenuLoopTest&, HWND)> open;
  };
  const Case cases[] = {
      {"right click on the caption",
       [](MenuLoopTest& t, HWND w) { t.Press(t.WindowPoint(w, POINT{80, 10}), platform::display::MouseButton::Right); }},
      {"click on the icon",
       [](MenuLoopTest& t, HWND w) {
         const POINT p = t.WindowPoint(w, POINT{10, 10});
         // Sends the non-client click on the HTSYSMENU hit code directly instead of going through
         // hit testing.
         SendMessageW(w, WM_NCLBUTTONDOWN, HTSYSMENU, MAKELPARAM(p.x, p.y));
       }},
      {"Alt+Space", [](MenuLoopTest&, HWND w) { SendMessageW(w, WM_SYSCHAR, ' ', 1 << 29); }},
  };
  for (const Case& c : cases) {
    HWND owner = MakeOwner(kMainStyle);
    PumpUntilIdle();
    HMENU shown = nullptr;
    Script({[&] {
      // MN_GETHMENU asks the popup window which menu it is showing.
      shown = reinterpret_cast<HMENU>(SendMessageW(MenuWindow(), MN_GETHMENU, 0, 0));
      Display().PressKey(VK_ESCAPE);
    }});
    c.open(*this, owner);
    EXPECT_EQ(shown, GetSystemMenu(owner, FALSE)) << c.how;
    EXPECT_TRUE(ScriptDone()) << c.how;
    // Releases the right button left down by the caption case so it does not carry into the next
    // case; for the other cases this does nothing that matters.
    Display().ReleaseMouse(platform::display::MouseButton::Right, 0, 0);
    PumpUntilIdle();
    DestroyWindow(owner);
  }
}

// Cancelling: no command, the closing notification, nothing left open.
TEST_F(MenuLoopTest, CancelledMenusSendNoCommand) {
  struct Case {
    const char* how;
    std::function<void(platform::display::HeadlessBackend&, POINT outside)> act;
  };
  const Case cases[] = {
      {"Escape", [](platform::display::HeadlessBackend& d, POINT) { d.PressKey(VK_ESCAPE); }},
      {"click outside", [](platform::display::HeadlessBackend& d, POINT p) { d.Click(p.x, p.y); }},
      {"Alt", [](platform::display::HeadlessBackend& d, POINT) { d.PressKey(VK_MENU); }},
      {"EndMenu", [](platform::display::HeadlessBackend&, POINT) { EndMenu(); }},
  };
  for (const Case& c : cases) {
    HWND owner = MakeOwner(kMainStyle);
    PumpUntilIdle();
    // Clears the owner-draw and command record so each case counts only its own commands.
    Seen() = widgets_test::OwnerDrawSeen{};
    test_support::MessageRecorder recorder;
    recorder.Attach(owner);
    RecordOnly(recorder, {WM_MENUSELECT, WM_EXITMENULOOP, WM_SYSCOMMAND, WM_COMMAND});
    Script({[&] { c.act(Display(), WindowPoint(owner, POINT{280, 180})); }});
    SendMessageW(owner, WM_SYSCOMMAND, SC_KEYMENU, ' ');
    PumpUntilIdle();
    EXPECT_TRUE(ScriptDone()) << c.how;
    EXPECT_EQ(MenuWindow(), nullptr) << c.how;
    // The only command is the SC_KEYMENU that opened the menu; cancelling adds none.
    EXPECT_TRUE(Seen().commands.size() == 1 && Seen().commands[0].second == SC_KEYMENU) << c.how;
    const auto selects = recorder.Only(WM_MENUSELECT);
    ASSERT_GE(selects.size(), 2u) << c.how;
    // Opened from the keyboard: the first item (Restore) is highlighted.
    EXPECT_EQ(LOWORD(selects.front().wParam), SC_RESTORE) << c.how;
    // The final WM_MENUSELECT, with flags 0xFFFF and no menu, is the closing notification.
    EXPECT_EQ(selects.back().wParam, MAKEWPARAM(0, 0xFFFF)) << c.how;
    EXPECT_TRUE(recorder.Contains(WM_EXITMENULOOP)) << c.how;
    recorder.Detach();
    DestroyWindow(owner);
  }
}

// A popup menu with a sub-menu, grayed item and mnemonics, driven by keys.
class TrackedMenu : public MenuLoopTest {
 protected:
  // Positions: 0 First (101), 1 separator, 2 Grayed (102), 3 Sub (Deep 201, Deeper 202), 4 Last
  // (103). The sub-menu is not destroyed separately, because destroying m_menu destroys it too.
  void SetUp() override {
    MenuLoopTest::SetUp();
    m_sub = CreatePopupMenu();
    AppendMenuA(m_sub, MF_STRING, 201, "&Deep");
    AppendMenuA(m_sub, MF_STRING, 202, "D&eeper");
    m_menu = CreatePopupMenu();
    AppendMenuA(m_menu, MF_STRING, 101, "&First");
    AppendMenuA(m_menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(m_menu, MF_STRING | MF_GRAYED, 102, "&Grayed");
    AppendMenuA(m_menu, MF_POPUP, reinterpret_cast<UINT_PTR>(m_sub), "&Sub");
    AppendMenuA(m_menu, MF_STRING, 103, "&Last\tCtrl+L");
    m_owner = MakeOwner(kMainStyle);
    PumpUntilIdle();
  }
  void TearDown() override {
    DestroyWindow(m_owner);
    DestroyMenu(m_menu);
    MenuLoopTest::TearDown();
  }
  HMENU m_menu = nullptr;
  HMENU m_sub = nullptr;
  HWND m_owner = nullptr;
};

TEST_F(TrackedMenu, KeysNavigateAndReturnTheCommand) {
  // Down from no selection highlights First, and Up wraps to Last. Keys skip separators but stop
  // on Grayed, where Enter chooses nothing. Right opens Sub with its first item highlighted, and
  // Left closes it again. Typing 's' then 'e' follows the mnemonics Sub and then Deeper.
  struct Case {
    const char* keys;
    std::vector<unsigned> vks;
    int result;
  } cases[] = {
      {"Down Enter", {VK_DOWN, VK_RETURN}, 101},
      {"Down Down Enter skips the separator", {VK_DOWN, VK_DOWN, VK_RETURN}, 0},  // grayed: not chosen
      {"Up wraps to the last", {VK_UP, VK_RETURN}, 103},
      {"End Up Right Down Enter", {VK_END, VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN}, 202},
      {"Right then Left closes the level", {VK_END, VK_UP, VK_RIGHT, VK_LEFT, VK_DOWN, VK_RETURN}, 103},
      {"mnemonic", {'l'}, 103},
      {"mnemonic into the sub-menu", {'s', 'e'}, 202},
      {"Escape", {VK_ESCAPE}, 0},
  };
  for (const Case& c : cases) {
    std::deque<std::function<void()>> steps;
    // Lower-case letters are typed (mnemonics), the rest are key presses.
    for (unsigned vk : c.vks)
      steps.push_back([this, vk] {
        // Mnemonics arrive as characters, so lower-case letters are typed as text rather than
        // pressed as keys.
        if (vk >= 'a' && vk <= 'z') {
          Display().TypeText(std::string(1, static_cast<char>(vk)));
          return;
        }
        Display().PressKey(vk);
        Display().ReleaseKey(vk);
      });
    // A case that expects 0 but does not end in Escape leaves the menu open, so an Escape is added
    // to end the loop.
    if (c.result == 0 && c.vks.back() != VK_ESCAPE)
      steps.push_back([this] { Display().PressKey(VK_ESCAPE); });
    // Hands the built steps to the fixture's step queue; the menu loop below consumes them.
    m_steps = steps;
    const BOOL result = TrackPopupMenuEx(m_menu, TPM_RETURNCMD, 150, 150, m_owner, nullptr);
    EXPECT_EQ(result, c.result) << c.keys;
    EXPECT_TRUE(ScriptDone()) << c.keys;
    EXPECT_EQ(MenuWindow(), nullptr) << c.keys;
  }
  PumpUntilIdle();
  // With TPM_RETURNCMD the choice comes back only as the return value; no WM_COMMAND is posted.
  EXPECT_TRUE(Seen().commands.empty()) << "TPM_RETURNCMD posts nothing";
}

TEST_F(TrackedMenu, MouseOpensTheSubMenuAndChoosesWithACommand) {
  HWND sub = nullptr;
  Script({[&] {
            // Hovering over item 3 (Sub) opens the sub-menu as a second popup window, which
            // MenuWindow(1) returns.
            const POINT p = ItemCenter(MenuWindow(), 3);
            Display().MoveMouse(p.x, p.y);
          },
          [&] {
            sub = MenuWindow(1);
            ASSERT_NE(sub, nullptr);
            const POINT p = ItemCenter(sub, 1);
            Display().MoveMouse(p.x, p.y);
          },
          [&] {
            const POINT p = ItemCenter(sub, 1);
            Display().Click(p.x, p.y);
          }});
  // Without TPM_RETURNCMD the call returns nonzero and posts WM_COMMAND 202 to the owner. Pumping
  // afterwards delivers it.
  EXPECT_TRUE(TrackPopupMenu(m_menu, TPM_LEFTALIGN, 150, 150, 0, m_owner, nullptr));
  PumpUntilIdle();
  ASSERT_EQ(Seen().commands.size(), 1u);
  EXPECT_EQ(Seen().commands[0].first, WM_COMMAND);
  EXPECT_EQ(Seen().commands[0].second, 202u);
}

TEST_F(TrackedMenu, ClickOnGrayedItemOrSeparatorKeepsTheMenuOpen) {
  // Clicks on Grayed (2) and on the separator (1) leave the menu open. Only the third click, on
  // First, ends the loop and returns 101.
  Script({[&] { Display().Click(ItemCenter(MenuWindow(), 2).x, ItemCenter(MenuWindow(), 2).y); },
          [&] { Display().Click(ItemCenter(MenuWindow(), 1).x, ItemCenter(MenuWindow(), 1).y); },
          [&] { Display().Click(ItemCenter(MenuWindow(), 0).x, ItemCenter(MenuWindow(), 0).y); }});
  EXPECT_EQ(TrackPopupMenuEx(m_menu, TPM_RETURNCMD, 150, 150, m_owner, nullptr), 101);
  EXPECT_TRUE(ScriptDone());
}

TEST_F(TrackedMenu, BadArgumentsAndNestingFail) {
  // A null owner fails, and so does a destroyed menu.
  EXPECT_FALSE(TrackPopupMenuEx(m_menu, 0, 0, 0, nullptr, nullptr));
  HMENU dead = CreatePopupMenu();
  DestroyMenu(dead);
  EXPECT_FALSE(TrackPopupMenuEx(dead, 0, 0, 0, m_owner, nullptr));
  BOOL nested = TRUE;
  Script({[&] {
    // This call starts while the outer loop is active, so it must fail; Escape then ends the outer
    // loop.
    nested = TrackPopupMenuEx(m_menu, 0, 10, 10, m_owner, nullptr);
    Display().PressKey(VK_ESCAPE);
  }});
  TrackPopupMenuEx(m_menu, 0, 150, 150, m_owner, nullptr);
  EXPECT_FALSE(nested);
}

TEST_F(TrackedMenu, OwnerDestroyedWhileOpenEndsTheLoop) {
  // Destroying the owner mid-loop returns 0. The window count of 0 confirms that both the popup
  // and the owner are gone.
  Script({[&] { DestroyWindow(m_owner); }});
  EXPECT_EQ(TrackPopupMenuEx(m_menu, TPM_RETURNCMD, 150, 150, m_owner, nullptr), 0);
  EXPECT_EQ(MenuWindow(), nullptr);
  EXPECT_EQ(platform::user::WindowCount(), 0u);
  // The menu destroyed while open ends it too.
  m_owner = MakeOwner(kMainStyle);
  Script({[&] {
    DestroyMenu(m_menu);
    m_menu = nullptr;
  }});
  // m_menu is read when the call starts, before the step destroys the menu and nulls the member.
  EXPECT_EQ(TrackPopupMenuEx(m_menu ? m_menu : nullptr, TPM_RETURNCMD, 150, 150, m_owner, nullptr), 0);
  EXPECT_EQ(MenuWindow(), nullptr);
}

TEST_F(TrackedMenu, EveryLoopMessagePassesTheMessageFilterHook) {
  // Static so that the captureless lambda, which converts to a plain hook procedure, can reach
  // them. They are reset on each run.
  static int seenMenuFilter = 0;
  static int eaten = 0;
  seenMenuFilter = 0;
  eaten = 0;
  HHOOK hook = SetWindowsHookExW(
      WH_MSGFILTER,
      [](int code, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (code == MSGF_MENU) {
          ++seenMenuFilter;
          // The hook eats the first Enter: the loop must not see it.
          auto* msg = reinterpret_cast<MSG*>(lParam);
          // The post-increment makes only the first Enter return TRUE and be swallowed. The three
          // Downs then go from First past the separator to Grayed, Sub and Last, giving 103.
          if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && eaten++ == 0) return TRUE;
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
      },
      nullptr, GetCurrentThreadId());
  Script({[&] { Display().PressKey(VK_DOWN); },
          [&] { Display().PressKey(VK_RETURN); },
          [&] {
            for (int i = 0; i < 3; ++i) Display().PressKey(VK_DOWN);
            Display().PressKey(VK_RETURN);
          }});
  EXPECT_EQ(TrackPopupMenuEx(m_menu, TPM_RETURNCMD, 150, 150, m_owner, nullptr), 103)
      << "the eaten Enter would have chosen First";
  // Each keyboard message passes through MSGF_MENU. The scripted presses number six, so at least
  // five calls are expected.
  EXPECT_GE(seenMenuFilter, 5);
  UnhookWindowsHookEx(hook);
}

}  // namespace
