// Scroll bars on windows and as controls: the WM_VSCROLL sequence of a
// thumb drag, repeating arrows, GetScrollBarInfo, showing and hiding with
// the range, and the standard look.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "tests/platform/user/widgets/widgets_fixture.h"

namespace {

using test_support::kPosted;
using test_support::kSent;
using test_support::kWParam;
using test_support::kLParam;
using test_support::kParent;

// A window class whose non-client scroll bars work: it hands their
// messages to the widgets layer.
LRESULT HostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (platform::user::widgets::HandleNonClientScrollMessage(hwnd, msg, wParam, lParam, result)) return result;
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

class ScrollBarTest : public widgets_test::WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    WNDCLASSEXW wc;
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    wc.lpszClassName = u"ScrollHost";
    RegisterClassExW(&wc);
  }
  // A popup without a frame: its client area is 200 x 200 next to the bar.
  HWND MakeHost(DWORD bars) {
    const int w = 200 + ((bars & WS_VSCROLL) ? 16 : 0);
    const int h = 200 + ((bars & WS_HSCROLL) ? 16 : 0);
    HWND host = CreateWindowExW(0, u"ScrollHost", u"", WS_POPUP | WS_VISIBLE | bars, 50, 60, w, h, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    info.nMin = 0;
    info.nMax = 99;
    info.nPage = 10;
    info.nPos = 0;
    // Setting a range shows a bar the window lacks: only set what it has.
    if (bars & WS_VSCROLL) SetScrollInfo(host, SB_VERT, &info, TRUE);
    if (bars & WS_HSCROLL) SetScrollInfo(host, SB_HORZ, &info, TRUE);
    PumpUntilIdle();
    return host;
  }
  SCROLLBARINFO Info(HWND hwnd, LONG object) {
    SCROLLBARINFO sbi;
    EXPECT_TRUE(GetScrollBarInfo(hwnd, object, &sbi));
    return sbi;
  }
};

TEST_F(ScrollBarTest, DraggingTheThumbSendsTrackThenPositionThenEnd) {
  HWND host = MakeHost(WS_VSCROLL);
  const SCROLLBARINFO before = Info(host, OBJID_VSCROLL);
  // The bar is the 16 pixels right of the client area, in screen pixels.
  EXPECT_EQ(before.rcScrollBar.left, 250);
  EXPECT_EQ(before.rcScrollBar.top, 60);
  EXPECT_EQ(before.rcScrollBar.bottom, 260);
  EXPECT_EQ(before.dxyLineButton, 16);
  // Track 168 pixels, page 10 of 100: a 17-pixel thumb at the top.
  EXPECT_EQ(before.xyThumbTop, 16);
  EXPECT_EQ(before.xyThumbBottom, 33);
  test_support::MessageRecorder recorder;
  recorder.Attach(host);
  RecordOnly(recorder, {WM_VSCROLL, WM_CAPTURECHANGED});
  const int x = 258;
  const int y = 60 + 24;
  int draggedTop = 0;
  Script({[&] { Display().MoveMouse(x, y + 20); },
          [&] {
            draggedTop = Info(host, OBJID_VSCROLL).xyThumbTop;
            Display().MoveMouse(x, y + 40);
          },
          [&] { Display().ReleaseMouse(platform::display::MouseButton::Left, x, y + 40); }});
  Press(POINT{x, y});
  ASSERT_TRUE(ScriptDone());
  EXPECT_EQ(draggedTop, 36) << "the thumb follows the pointer";
  // 151 pixels of room for 90 positions: 20 pixels is position 12, 40 is 24.
  EXPECT_TRUE(recorder.Compare({
      {WM_VSCROLL, kSent | kWParam | kLParam, MAKEWPARAM(SB_THUMBTRACK, 12), 0},
      {WM_VSCROLL, kSent | kWParam | kLParam, MAKEWPARAM(SB_THUMBTRACK, 24), 0},
      {WM_CAPTURECHANGED, kSent},
      {WM_VSCROLL, kSent | kWParam, MAKEWPARAM(SB_THUMBPOSITION, 24)},
      {WM_VSCROLL, kSent | kWParam, MAKEWPARAM(SB_ENDSCROLL, 0)},
  }));
  SCROLLINFO info;
  info.fMask = SIF_POS | SIF_TRACKPOS;
  ASSERT_TRUE(GetScrollInfo(host, SB_VERT, &info));
  EXPECT_EQ(info.nPos, 0) << "the window moves the position itself";
  EXPECT_EQ(info.nTrackPos, 24);
  EXPECT_EQ(GetCapture(), nullptr);
  DestroyWindow(host);
}

TEST_F(ScrollBarTest, ArrowsAndPageAreasRepeatWhileHeld) {
  HWND host = MakeHost(WS_VSCROLL);
  test_support::MessageRecorder recorder;
  recorder.Attach(host);
  RecordOnly(recorder, {WM_VSCROLL});
  const auto advance = [this](std::uint64_t ms) {
    return [this, ms] { Display().Clock().AdvanceTo(Display().Clock().NowMs() + ms); };
  };
  // Down arrow: at once, after 400 ms, then every 50 ms.
  Script({advance(399), advance(1), advance(50), [&] {
            Display().ReleaseMouse(platform::display::MouseButton::Left, 258, 250);
          }});
  Press(POINT{258, 250});
  EXPECT_TRUE(recorder.Compare({
      {WM_VSCROLL, kSent | kWParam, MAKEWPARAM(SB_LINEDOWN, 0)},
      {WM_VSCROLL, kSent | kWParam, MAKEWPARAM(SB_LINEDOWN, 0)},
      {WM_VSCROLL, kSent | kWParam, MAKEWPARAM(SB_LINEDOWN, 0)},
      {WM_VSCROLL, kSent | kWParam, MAKEWPARAM(SB_ENDSCROLL, 0)},
  }));
  // A page area stops repeating while the pointer is off it.
  recorder.Clear();
  Script({[&] { Display().MoveMouse(100, 100); }, advance(400), advance(50),
          [&] { Display().ReleaseMouse(platform::display::MouseButton::Left, 100, 100); }});
  Press(POINT{258, 200});
  EXPECT_TRUE(recorder.Compare({
      {WM_VSCROLL, kSent | kWParam, MAKEWPARAM(SB_PAGEDOWN, 0)},
      {WM_VSCROLL, kSent | kWParam, MAKEWPARAM(SB_ENDSCROLL, 0)},
  }));
  DestroyWindow(host);
}

TEST_F(ScrollBarTest, BarInfoStatesAndVisibility) {
  HWND host = MakeHost(WS_VSCROLL);
  SCROLLBARINFO sbi = Info(host, OBJID_VSCROLL);
  EXPECT_EQ(sbi.rgstate[0], 0u);
  EXPECT_EQ(Info(host, OBJID_HSCROLL).rgstate[0] & STATE_SYSTEM_INVISIBLE, STATE_SYSTEM_INVISIBLE);
  // A range the page covers hides the bar ...
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  info.nMin = 0;
  info.nMax = 5;
  SetScrollInfo(host, SB_VERT, &info, TRUE);
  EXPECT_EQ(GetWindowLongPtrW(host, GWL_STYLE) & WS_VSCROLL, 0);
  RECT client{};
  GetClientRect(host, &client);
  EXPECT_EQ(client.right, 216) << "the client area takes the bar's place";
  // ... unless asked to keep it, disabled.
  info.fMask = SIF_RANGE | SIF_DISABLENOSCROLL;
  info.nMax = 50;
  SetScrollInfo(host, SB_VERT, &info, TRUE);
  EXPECT_NE(GetWindowLongPtrW(host, GWL_STYLE) & WS_VSCROLL, 0) << "something to scroll shows it again";
  info.nMax = 5;
  SetScrollInfo(host, SB_VERT, &info, TRUE);
  EXPECT_NE(GetWindowLongPtrW(host, GWL_STYLE) & WS_VSCROLL, 0);
  sbi = Info(host, OBJID_VSCROLL);
  EXPECT_EQ(sbi.rgstate[0], STATE_SYSTEM_UNAVAILABLE);
  EXPECT_EQ(sbi.rgstate[3], STATE_SYSTEM_INVISIBLE) << "no thumb";
  // Bad calls fail.
  SCROLLBARINFO bad;
  bad.cbSize = 12;
  EXPECT_FALSE(GetScrollBarInfo(host, OBJID_VSCROLL, &bad));
  EXPECT_FALSE(GetScrollBarInfo(host, OBJID_CLIENT, &sbi)) << "not a scroll bar control";
  EXPECT_FALSE(GetScrollBarInfo(host, 7, &sbi));
  DestroyWindow(host);
  EXPECT_FALSE(GetScrollBarInfo(host, OBJID_VSCROLL, &sbi));
  EXPECT_FALSE(GetScrollInfo(host, SB_VERT, &info));
  EXPECT_EQ(SetScrollPos(host, SB_VERT, 3, TRUE), 0);
}

TEST_F(ScrollBarTest, ControlTellsItsParentNamingItself) {
  HWND parent = MakeOwner(WS_OVERLAPPED | WS_CAPTION);
  HWND bar = CreateWindowExW(0, u"scrollbar", nullptr, WS_CHILD | WS_VISIBLE | SBS_HORZ, 10, 10, 150, 16, parent,
                             reinterpret_cast<HMENU>(5), GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(SendMessageW(bar, SBM_SETRANGE, 0, 20), 0);
  SendMessageW(bar, SBM_SETPOS, 7, TRUE);
  EXPECT_EQ(SendMessageW(bar, SBM_GETPOS, 0, 0), 7);
  SCROLLBARINFO sbi;
  ASSERT_TRUE(GetScrollBarInfo(bar, OBJID_CLIENT, &sbi));
  EXPECT_EQ(sbi.rcScrollBar.right - sbi.rcScrollBar.left, 150);
  PumpUntilIdle();
  test_support::MessageRecorder recorder;
  recorder.AttachParent(parent);
  RecordOnly(recorder, {WM_HSCROLL});
  // A click on the page area right of the thumb.
  Script({[&] {
    const POINT p = ToScreen(bar, POINT{140 - 16, 8});
    Display().ReleaseMouse(platform::display::MouseButton::Left, p.x, p.y);
  }});
  Press(ToScreen(bar, POINT{140 - 16, 8}));
  EXPECT_TRUE(recorder.Compare({
      {WM_HSCROLL, kSent | kParent | kWParam | kLParam, MAKEWPARAM(SB_PAGERIGHT, 0), reinterpret_cast<LPARAM>(bar)},
      {WM_HSCROLL, kSent | kParent | kWParam | kLParam, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(bar)},
  }));
  DestroyWindow(parent);
}

TEST_F(ScrollBarTest, StandardLookOfArrowsTrackAndThumb) {
  HWND host = MakeHost(WS_VSCROLL | WS_HSCROLL);
  SCROLLINFO info;
  info.fMask = SIF_POS;
  info.nPos = 45;
  SetScrollInfo(host, SB_VERT, &info, TRUE);
  PumpUntilIdle();
  SavePng("scroll_bars");
  const auto sys = [](int index) { return platform::ArgbFromColorRef(GetSysColor(index)); };
  const SCROLLBARINFO v = Info(host, OBJID_VSCROLL);
  const int x = v.rcScrollBar.left;
  const int top = v.rcScrollBar.top;
  // Up arrow: a raised button with its dark glyph in the middle.
  EXPECT_EQ(ScreenPixel(x + 15, top + 15), sys(COLOR_3DDKSHADOW));
  EXPECT_EQ(ScreenPixel(x, top), sys(COLOR_3DHILIGHT));
  bool glyph = false;
  for (int yy = top + 4; yy < top + 12; ++yy)
    for (int xx = x + 4; xx < x + 12; ++xx) glyph = glyph || ScreenPixel(xx, yy) == sys(COLOR_BTNTEXT);
  EXPECT_TRUE(glyph);
  // Track above the thumb, the thumb's raised face.
  EXPECT_EQ(ScreenPixel(x + 8, top + v.xyThumbTop - 2), sys(COLOR_SCROLLBAR));
  EXPECT_EQ(ScreenPixel(x + 1, top + v.xyThumbTop + 1), sys(COLOR_3DHILIGHT));
  EXPECT_EQ(ScreenPixel(x + 8, top + (v.xyThumbTop + v.xyThumbBottom) / 2), sys(COLOR_3DFACE));
  // The corner between the bars.
  EXPECT_EQ(ScreenPixel(x + 8, v.rcScrollBar.bottom + 8), sys(COLOR_3DFACE));
  DestroyWindow(host);
}

}  // namespace
