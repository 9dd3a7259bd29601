// Windows whose procedure is only DefWindowProc get working non-client
// scroll bars and a working menu bar once the standard controls are
// registered: the bars' standard look, the WM_VSCROLL / WM_HSCROLL sequence
// of a thumb drag, and the bar item's drop-down posting its WM_COMMAND.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "tests/platform/user/widgets/widgets_fixture.h"

namespace {

using test_support::kDefWinProc;
using test_support::kPosted;
using test_support::kSent;
using test_support::kWParam;
using widgets_test::ItemCenter;
using widgets_test::MenuWindow;

constexpr int kLeft = 50, kTop = 60;

std::uint32_t Sys(int index) { return platform::ArgbFromColorRef(GetSysColor(index)); }

class DefaultNonClientTest : public widgets_test::WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    WNDCLASSEXW wc;
    wc.lpfnWndProc = DefWindowProcW;  // nothing of its own
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    wc.lpszClassName = u"PlainDefault";
    RegisterClassExW(&wc);
  }
  // A frameless popup whose client area is 200 x 200 beside its bar, with
  // range 0..99 and a page of 10.
  HWND MakeScrolled(int bar) {
    const bool vertical = bar == SB_VERT;
    HWND hwnd = CreateWindowExW(0, u"PlainDefault", u"", WS_POPUP | WS_VISIBLE | (vertical ? WS_VSCROLL : WS_HSCROLL),
                                kLeft, kTop, vertical ? 216 : 200, vertical ? 200 : 216, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    info.nMin = 0;
    info.nMax = 99;
    info.nPage = 10;
    info.nPos = 0;
    SetScrollInfo(hwnd, bar, &info, TRUE);
    PumpUntilIdle();
    return hwnd;
  }
  HWND MakeWithMenu(HMENU bar) {
    HWND hwnd = CreateWindowExW(0, u"PlainDefault", u"Nabídka", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                                100, 100, 300, 200, nullptr, bar, GetModuleHandleW(nullptr), nullptr);
    PumpUntilIdle();
    return hwnd;
  }
  // A point on the menu bar, `x` pixels from the client area's left edge.
  POINT OnBar(HWND hwnd, int x) const {
    POINT p = ToScreen(hwnd, POINT{x, 0});
    p.y -= GetSystemMetrics(SM_CYMENU) / 2;
    return p;
  }
};

// Vertical and horizontal bars alike, seen along their own axis.
struct BarCase {
  const char* what;
  int bar;
  UINT message;
  // A screen point `along` pixels from the bar's start, `across` into it.
  POINT At(int along, int across) const {
    return bar == SB_VERT ? POINT{kLeft + 200 + across, kTop + along} : POINT{kLeft + along, kTop + 200 + across};
  }
};
const BarCase kBars[] = {{"vertical", SB_VERT, WM_VSCROLL}, {"horizontal", SB_HORZ, WM_HSCROLL}};

TEST_F(DefaultNonClientTest, BarsShowTheirArrowsAndThumb) {
  for (const BarCase& c : kBars) {
    HWND hwnd = MakeScrolled(c.bar);
    SavePng(std::string("default_scroll_") + c.what);
    auto pixel = [&](int along, int across) {
      const POINT p = c.At(along, across);
      return ScreenPixel(p.x, p.y);
    };
    // The first arrow: a raised button (light outer corner, dark far
    // corner) with the dark glyph inside.
    EXPECT_EQ(pixel(0, 0), Sys(COLOR_3DHILIGHT)) << c.what;
    EXPECT_EQ(pixel(15, 15), Sys(COLOR_3DDKSHADOW)) << c.what;
    bool glyph = false;
    for (int along = 4; along < 12; ++along)
      for (int across = 4; across < 12; ++across) glyph = glyph || pixel(along, across) == Sys(COLOR_BTNTEXT);
    EXPECT_TRUE(glyph) << c.what;
    // The 17-pixel thumb right after the arrow (raised face), the track
    // after it, and the second arrow at the far end.
    EXPECT_EQ(pixel(16 + 1, 1), Sys(COLOR_3DHILIGHT)) << c.what;
    EXPECT_EQ(pixel(16 + 8, 8), Sys(COLOR_3DFACE)) << c.what;
    EXPECT_EQ(pixel(16 + 17 + 10, 8), Sys(COLOR_SCROLLBAR)) << c.what;
    EXPECT_EQ(pixel(200 - 1, 15), Sys(COLOR_3DDKSHADOW)) << c.what;
    DestroyWindow(hwnd);
  }
}

TEST_F(DefaultNonClientTest, DraggingTheThumbSendsTrackPositionAndEnd) {
  for (const BarCase& c : kBars) {
    HWND hwnd = MakeScrolled(c.bar);
    test_support::MessageRecorder recorder;
    recorder.Attach(hwnd);
    RecordOnly(recorder, {c.message});
    const POINT grab = c.At(24, 8);
    const POINT first = c.At(44, 8);
    const POINT second = c.At(64, 8);
    Script({[&] { Display().MoveMouse(first.x, first.y); },
            [&] { Display().MoveMouse(second.x, second.y); },
            [&] { Display().ReleaseMouse(platform::display::MouseButton::Left, second.x, second.y); }});
    Press(grab);
    ASSERT_TRUE(ScriptDone()) << c.what;
    // 151 pixels of room for 90 positions: 20 pixels is position 12, 40 is 24.
    const unsigned kFromDef = kSent | kDefWinProc | kWParam;
    EXPECT_TRUE(recorder.Compare({
        {c.message, kFromDef, MAKEWPARAM(SB_THUMBTRACK, 12)},
        {c.message, kFromDef, MAKEWPARAM(SB_THUMBTRACK, 24)},
        {c.message, kFromDef, MAKEWPARAM(SB_THUMBPOSITION, 24)},
        {c.message, kFromDef, MAKEWPARAM(SB_ENDSCROLL, 0)},
    })) << c.what;
    EXPECT_EQ(GetCapture(), nullptr) << c.what;
    recorder.Detach();
    DestroyWindow(hwnd);
  }
}

TEST_F(DefaultNonClientTest, BarItemOpensItsDropDownAndPostsTheChosenCommand) {
  HMENU file = CreatePopupMenu();
  AppendMenuW(file, MF_STRING, 11, u"&Otevřít");
  AppendMenuW(file, MF_STRING, 12, u"&Konec");
  HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), u"&Soubor");
  HWND hwnd = MakeWithMenu(bar);
  SavePng("default_menu_bar");
  test_support::MessageRecorder recorder;
  recorder.Attach(hwnd);
  RecordOnly(recorder, {WM_ENTERMENULOOP, WM_INITMENUPOPUP, WM_EXITMENULOOP, WM_COMMAND});
  const POINT item = OnBar(hwnd, 12);
  HWND popup = nullptr;
  UINT stateWhileOpen = 0;
  RECT popupRect{};
  Script({[&] {
            popup = MenuWindow();
            stateWhileOpen = GetMenuState(bar, 0, MF_BYPOSITION);
            if (popup) GetWindowRect(popup, &popupRect);
            // The release of the opening press lands on the bar: nothing.
            Display().ReleaseMouse(platform::display::MouseButton::Left, item.x, item.y);
          },
          [&] { Display().MoveMouse(ItemCenter(popup, 1).x, ItemCenter(popup, 1).y); },
          [&] { Display().Click(ItemCenter(popup, 1).x, ItemCenter(popup, 1).y); }});
  Press(item);
  ASSERT_TRUE(ScriptDone());
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(stateWhileOpen & MF_HILITE) << "the bar item is sunken while its drop-down is open";
  EXPECT_FALSE(GetMenuState(bar, 0, MF_BYPOSITION) & MF_HILITE);
  // The drop-down opens right below the bar, at the item's left edge.
  const POINT client = ToScreen(hwnd, POINT{0, 0});
  EXPECT_EQ(popupRect.top, client.y - 1);
  EXPECT_LE(popupRect.left, item.x);
  const unsigned kFromDef = kSent | kDefWinProc;
  EXPECT_TRUE(recorder.Compare({
      {WM_ENTERMENULOOP, kFromDef},
      {WM_INITMENUPOPUP, kFromDef | kWParam, reinterpret_cast<WPARAM>(file)},
      {WM_EXITMENULOOP, kFromDef},
      {WM_COMMAND, kPosted | kWParam, MAKEWPARAM(12, 0)},
  }));
  EXPECT_FALSE(IsWindow(popup));
  recorder.Detach();
  DestroyWindow(hwnd);
  DestroyMenu(bar);
}

TEST_F(DefaultNonClientTest, PlainGrayedAndEmptyPlacesOnTheBar) {
  struct Case {
    const char* what;
    UINT flags;  // of the single bar item
    int x;       // from the client area's left edge
    WPARAM command;  // 0: nothing posted
  } cases[] = {
      {"plain item", MF_STRING, 12, MAKEWPARAM(20, 0)},
      {"grayed item", MF_STRING | MF_GRAYED, 12, 0},
      {"grayed drop-down", MF_POPUP | MF_GRAYED, 12, 0},
      {"empty end of the bar", MF_STRING, 250, 0},
  };
  for (const Case& c : cases) {
    HMENU bar = CreateMenu();
    HMENU sub = CreatePopupMenu();
    AppendMenuW(sub, MF_STRING, 30, u"Uvnitř");
    const UINT_PTR id = (c.flags & MF_POPUP) ? reinterpret_cast<UINT_PTR>(sub) : 20;
    AppendMenuW(bar, c.flags, id, u"Info");
    HWND hwnd = MakeWithMenu(bar);
    test_support::MessageRecorder recorder;
    recorder.Attach(hwnd);
    RecordOnly(recorder, {WM_ENTERMENULOOP, WM_COMMAND});
    Click(OnBar(hwnd, c.x));
    EXPECT_EQ(MenuWindow(), nullptr) << c.what;
    if (c.command) {
      EXPECT_TRUE(recorder.Compare({{WM_COMMAND, kPosted | kWParam, c.command}})) << c.what;
    } else {
      EXPECT_TRUE(recorder.Log().empty()) << c.what;
    }
    recorder.Detach();
    DestroyWindow(hwnd);
    DestroyMenu(bar);
    if (!(c.flags & MF_POPUP)) DestroyMenu(sub);
  }
}

}  // namespace
