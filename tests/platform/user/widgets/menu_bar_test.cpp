// SetMenu / GetMenu / DrawMenuBar and the bar's standard look.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "tests/platform/user/widgets/widgets_fixture.h"

namespace {

// Gives the platform's non-client scroll handler the first look at each message. When it returns
// true it has written the reply into result; otherwise the message falls through to
// DefWindowProcW.
LRESULT FramedProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (platform::user::widgets::HandleNonClientScrollMessage(hwnd, msg, wParam, lParam, result)) return result;
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Adds nothing to the widgets fixture; it only gives these tests their own suite name.
class MenuBarTest : public widgets_test::WidgetsFixture {};

TEST_F(MenuBarTest, SetMenuMakesRoomAndPaintsTheItems) {
  WNDCLASSEXW wc;
  wc.lpfnWndProc = FramedProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  // The class background uses the system-colour convention of index plus one.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
  wc.lpszClassName = u"FramedHost";
  RegisterClassExW(&wc);
  HWND w = CreateWindowExW(0, u"FramedHost", u"Bar", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 100, 100,
                           300, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  // Lets creation and the first layout finish before the client rectangle is measured.
  PumpUntilIdle();
  RECT before{};
  GetClientRect(w, &before);
  EXPECT_EQ(GetMenu(w), nullptr);
  HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_STRING, 1, "&Soubor");
  AppendMenuA(bar, MF_STRING | MF_GRAYED, 2, "Nápověda");
  ASSERT_TRUE(SetMenu(w, bar));
  EXPECT_EQ(GetMenu(w), bar);
  PumpUntilIdle();
  RECT after{};
  GetClientRect(w, &after);
  // Attaching the bar takes exactly one SM_CYMENU height off the client area. The client top stays
  // at 0, so the whole loss shows in bottom.
  EXPECT_EQ(before.bottom - after.bottom, GetSystemMetrics(SM_CYMENU));
  // Some text ink in the strip above the client area.
  POINT origin{0, 0};
  ClientToScreen(w, &origin);
  const platform::Surface shot = Screenshot();
  const std::uint32_t menu = platform::ArgbFromColorRef(GetSysColor(COLOR_MENU));
  int ink = 0;
  // Scans the rows from the top of the bar down to one row above the client origin, across the
  // first 60 columns where the first item's text sits. Any pixel that differs from COLOR_MENU
  // counts as ink.
  for (int y = origin.y - GetSystemMetrics(SM_CYMENU); y < origin.y - 1; ++y)
    for (int x = origin.x; x < origin.x + 60; ++x) ink += shot.At(x, y) != menu ? 1 : 0;
  // More than 20 ink pixels rules out a bar painted only in the menu colour.
  EXPECT_GT(ink, 20);
  SavePng("menu_bar");
  // Failures: a child, a destroyed menu, a dead window.
  HWND child = CreateWindowExW(0, u"static", u"", WS_CHILD, 0, 0, 10, 10, w, nullptr, nullptr, nullptr);
  // A child window cannot hold a menu bar, so the call fails and the child still reports none.
  EXPECT_FALSE(SetMenu(child, bar));
  EXPECT_EQ(GetMenu(child), nullptr);
  HMENU dead = CreateMenu();
  DestroyMenu(dead);
  EXPECT_FALSE(SetMenu(w, dead));
  // The earlier bar is still attached after the failed SetMenu, so redrawing succeeds.
  EXPECT_TRUE(DrawMenuBar(w));
  // A null menu detaches the bar, and the next layout gives the client area back its full height.
  ASSERT_TRUE(SetMenu(w, nullptr));
  PumpUntilIdle();
  GetClientRect(w, &after);
  EXPECT_EQ(after.bottom, before.bottom);
  DestroyWindow(w);
  DestroyMenu(bar);
  // The window is gone, so both calls fail even with a null menu.
  EXPECT_FALSE(SetMenu(w, nullptr));
  EXPECT_FALSE(DrawMenuBar(w));
}

TEST_F(MenuBarTest, SystemMenuGraysAsTheWindowStands) {
  // Each case lists only the items whose grayed state it asserts; unlisted items are not checked
  // for that case.
  struct Case {
    const char* what;
    DWORD style;
    int show;
    std::vector<std::pair<UINT, bool>> grayed;  // item id -> grayed
  } cases[] = {
      {"normal, no maximise box", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME, SW_SHOW,
       {{SC_RESTORE, true}, {SC_MOVE, false}, {SC_SIZE, false}, {SC_MINIMIZE, false}, {SC_MAXIMIZE, true}, {SC_CLOSE, false}}},
      {"fixed frame", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, SW_SHOW,
       {{SC_SIZE, true}, {SC_MAXIMIZE, false}}},
      {"maximised", WS_OVERLAPPEDWINDOW, SW_MAXIMIZE,
       {{SC_RESTORE, false}, {SC_MOVE, true}, {SC_SIZE, true}, {SC_MAXIMIZE, true}, {SC_MINIMIZE, false}}},
      {"minimised", WS_OVERLAPPEDWINDOW, SW_MINIMIZE, {{SC_RESTORE, false}, {SC_MINIMIZE, true}, {SC_MOVE, false}}},
  };
  // The cases differ only in style and show command. Restore is grayed unless the window is
  // minimised or maximised, Maximize needs WS_MAXIMIZEBOX and a non-maximised window, and Size
  // needs WS_THICKFRAME.
  for (const Case& c : cases) {
    HWND w = MakeOwner(c.style);
    ShowWindow(w, c.show);
    PumpUntilIdle();
    HMENU sys = GetSystemMenu(w, FALSE);
    ASSERT_NE(sys, nullptr) << c.what;
    // The item count stays at seven in every case; graying disables items but removes none.
    EXPECT_EQ(GetMenuItemCount(sys), 7) << c.what;
    for (const auto& [id, grayed] : c.grayed)
      EXPECT_EQ((GetMenuState(sys, id, MF_BYCOMMAND) & MF_GRAYED) != 0, grayed) << c.what << " item " << std::hex << id;
    char text[32];
    GetMenuStringA(sys, SC_CLOSE, text, sizeof text, MF_BYCOMMAND);
    // The Close text carries its accelerator after a tab.
    EXPECT_STREQ(text, "&Close\tAlt+F4") << c.what;
    DestroyWindow(w);
  }
}

TEST_F(MenuBarTest, SystemMenuCopyResetsAndDialogFramesOnlyMoveAndClose) {
  HWND w = MakeOwner(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
  HMENU sys = GetSystemMenu(w, FALSE);
  EXPECT_EQ(GetSystemMenu(w, FALSE), sys) << "the same copy each time";
  ASSERT_TRUE(DeleteMenu(sys, SC_MOVE, MF_BYCOMMAND));
  EXPECT_EQ(GetMenuItemCount(sys), 6);
  // Passing TRUE throws the modified copy away and returns null. The next FALSE call builds a
  // fresh copy with all seven items.
  EXPECT_EQ(GetSystemMenu(w, TRUE), nullptr);
  EXPECT_FALSE(IsMenu(sys)) << "the changed copy is thrown away";
  EXPECT_EQ(GetMenuItemCount(GetSystemMenu(w, FALSE)), 7);
  DestroyWindow(w);
  // A destroyed window has no system menu at all.
  EXPECT_EQ(GetSystemMenu(w, FALSE), nullptr);
  HWND dialog = MakeOwner(WS_POPUP | WS_CAPTION | WS_SYSMENU);
  HMENU small = GetSystemMenu(dialog, FALSE);
  // A captioned popup with WS_SYSMENU gets a reduced menu holding only Move and Close, in that
  // order.
  EXPECT_EQ(GetMenuItemCount(small), 2);
  EXPECT_EQ(GetMenuItemID(small, 0), SC_MOVE);
  EXPECT_EQ(GetMenuItemID(small, 1), SC_CLOSE);
  HWND plain = MakeOwner(WS_POPUP);
  EXPECT_EQ(GetSystemMenu(plain, FALSE), nullptr) << "no WS_SYSMENU";
  DestroyWindow(dialog);
  DestroyWindow(plain);
}

}  // namespace
