// The "edit" class: typing with EN_CHANGE, a subclass filtering
// characters, keys and mouse selecting, the EM_* messages, a multi-line
// field scrolled by its scroll bar, a megabyte of text, and the look.
#include <gtest/gtest.h>

#include <string>

#include "platform/display/virtual_keys.h"
#include "platform/gdi/gdi.h"
#include "tests/platform/user/widgets/widgets_fixture.h"

namespace {

// Drives the edit class through a simulated display. Each test creates edit fields with a sunken
// client edge as children of an owner window made in SetUp, then types, presses keys, drags the
// mouse or sends EM_* messages and pumps the queue. It checks the text, the selection read back by
// EM_GETSEL, the EN_* notifications the fixture collects, scroll state or screen pixels. Key wraps
// one key stroke, with Shift held around it when asked, and pumps afterwards so the next check
// sees its effect.
class EditTest : public widgets_test::WidgetsFixture {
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
  HWND Make(DWORD style, const char16_t* text = u"", RECT r = RECT{10, 10, 160, 34}) {
    // Every field gets control ID 9 in the HMENU argument, so Changes counts notifications by code
    // alone.
    HWND e = CreateWindowExW(WS_EX_CLIENTEDGE, u"edit", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, r.left,
                             r.top, r.right - r.left, r.bottom - r.top, m_parent, reinterpret_cast<HMENU>(9),
                             GetModuleHandleW(nullptr), nullptr);
    PumpUntilIdle();
    return e;
  }
  static std::u16string Text(HWND e) {
    // Reads at most 255 characters plus the terminator, enough for the short texts the tests
    // compare.
    char16_t buffer[256] = {};
    GetWindowTextW(e, buffer, 256);
    return buffer;
  }
  static std::size_t Changes() {
    std::size_t n = 0;
    for (const auto& c : widgets_test::Seen().commands)
      if (c.first == WM_COMMAND && HIWORD(c.second) == EN_CHANGE) ++n;
    return n;
  }
  void Key(unsigned vk, bool shift = false) {
    if (shift) Display().PressKey(VK_SHIFT);
    Display().PressKey(vk);
    Display().ReleaseKey(vk);
    if (shift) Display().ReleaseKey(VK_SHIFT);
    PumpUntilIdle();
  }
  HWND m_parent = nullptr;
};

TEST_F(EditTest, TypingChangesTheTextAndTellsTheParent) {
  HWND e = Make(ES_AUTOHSCROLL);
  SetFocus(e);
  widgets_test::Seen().commands.clear();
  Display().TypeText("Ahoj, světe");
  PumpUntilIdle();
  EXPECT_EQ(Text(e), u"Ahoj, světe");
  // "Ahoj, světe" is 11 characters, ě included, and each typed character sends its own EN_CHANGE.
  EXPECT_EQ(Changes(), 11u) << "one EN_CHANGE per character";
  DWORD start = 0, end = 0;
  SendMessageW(e, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // With no selection both ends equal the caret, after the last character.
  EXPECT_EQ(start, 11u);
  EXPECT_EQ(end, 11u);
}

LRESULT DropDigits(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Returning 0 for a digit's WM_CHAR keeps it from the edit control; every other message goes on
  // to the saved procedure.
  if (msg == WM_CHAR && wParam >= '0' && wParam <= '9') return 0;
  auto previous = reinterpret_cast<WNDPROC>(GetPropW(hwnd, u"previous"));
  return CallWindowProcW(previous, hwnd, msg, wParam, lParam);
}

TEST_F(EditTest, ASubclassSeesEachCharacterFirstAndMayDropIt) {
  HWND e = Make(ES_AUTOHSCROLL);
  // The old procedure is stored in a window property before the swap, so DropDigits finds it from
  // its first message on.
  SetPropW(e, u"previous", reinterpret_cast<HANDLE>(GetWindowLongPtrW(e, GWL_WNDPROC)));
  SetWindowLongPtrW(e, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(DropDigits));
  SetFocus(e);
  Display().TypeText("a1b2c3");
  PumpUntilIdle();
  EXPECT_EQ(Text(e), u"abc");
  // Restoring the procedure before removing the property means DropDigits never runs without the
  // property it reads.
  SetWindowLongPtrW(e, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(GetPropW(e, u"previous")));
  RemovePropW(e, u"previous");
}

TEST_F(EditTest, KeysMoveSelectAndDelete) {
  HWND e = Make(ES_AUTOHSCROLL, u"hello world");
  SetFocus(e);
  // Caret at the end, 11, with no selection.
  SendMessageW(e, EM_SETSEL, 11, 11);
  struct Step {
    unsigned vk;
    bool shift;
    std::u16string text;
    DWORD start, end;
  } steps[] = {
      {VK_LEFT, true, u"hello world", 10, 11},  {VK_HOME, true, u"hello world", 0, 11},
      {VK_RIGHT, false, u"hello world", 11, 11}, {VK_BACK, false, u"hello worl", 10, 10},
      {VK_HOME, false, u"hello worl", 0, 0},     {VK_DELETE, false, u"ello worl", 0, 0},
      {VK_END, true, u"ello worl", 0, 9},        {VK_DELETE, false, u"", 0, 0},
  };
  for (const Step& s : steps) {
    Key(s.vk, s.shift);
    DWORD start = 0, end = 0;
    SendMessageW(e, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(Text(e), s.text) << "after key " << s.vk;
    EXPECT_EQ(start, s.start) << "after key " << s.vk;
    EXPECT_EQ(end, s.end) << "after key " << s.vk;
  }
}

TEST_F(EditTest, LimitReadOnlyAndReplaceSelection) {
  HWND e = Make(ES_AUTOHSCROLL, u"abc");
  SetFocus(e);
  SendMessageW(e, EM_LIMITTEXT, 5, 0);
  SendMessageW(e, EM_SETSEL, 3, 3);
  widgets_test::Seen().commands.clear();
  // Only "de" fits the limit of 5; the rest is refused and the parent gets EN_MAXTEXT.
  Display().TypeText("defg");
  PumpUntilIdle();
  EXPECT_EQ(Text(e), u"abcde");
  bool maxText = false;
  for (const auto& c : widgets_test::Seen().commands) maxText = maxText || HIWORD(c.second) == EN_MAXTEXT;
  EXPECT_TRUE(maxText);
  // EM_SETREADONLY reports success and mirrors the state in the ES_READONLY style bit.
  EXPECT_TRUE(SendMessageW(e, EM_SETREADONLY, TRUE, 0));
  EXPECT_NE(GetWindowLongPtrW(e, GWL_STYLE) & ES_READONLY, 0);
  Key(VK_BACK);
  Display().TypeText("x");
  PumpUntilIdle();
  EXPECT_EQ(Text(e), u"abcde") << "read-only: keys change nothing";
  SendMessageW(e, EM_SETSEL, 0, 2);
  // Replacing the selected "ab" with "Z" gives "Zcde".
  SendMessageW(e, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(u"Z"));
  EXPECT_EQ(Text(e), u"Zcde") << "the program may still replace text";
}

TEST_F(EditTest, MouseDragSelects) {
  HWND e = Make(ES_AUTOHSCROLL, u"iiiiiiiiii wwwww");
  Press(ToScreen(e, POINT{2, 8}));
  EXPECT_EQ(GetFocus(), e);
  // x = 140 lies past the end of the 16-character text, so the drag selects all of it.
  MoveMouse(ToScreen(e, POINT{140, 8}));
  Release(ToScreen(e, POINT{140, 8}));
  DWORD start = 0, end = 0;
  SendMessageW(e, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 16u);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(EditTest, MultiLineWrapsAndScrollsWithItsBar) {
  std::u16string text;
  // 30 lines, each ending in CR LF; the empty line after the last break makes 31.
  for (int i = 0; i < 30; ++i) text += u"line " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) + u"\r\n";
  HWND e = Make(ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, text.c_str(), RECT{10, 10, 160, 110});
  EXPECT_EQ(SendMessageW(e, EM_GETLINECOUNT, 0, 0), 31);
  EXPECT_EQ(SendMessageW(e, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  // A click on the bar's down arrow scrolls one line.
  SCROLLBARINFO sbi;
  ASSERT_TRUE(GetScrollBarInfo(e, OBJID_VSCROLL, &sbi));
  // 8 pixels in from the bar's left and bottom edges lands on the down arrow.
  Click(POINT{sbi.rcScrollBar.left + 8, sbi.rcScrollBar.bottom - 8});
  EXPECT_EQ(SendMessageW(e, EM_GETFIRSTVISIBLELINE, 0, 0), 1);
  EXPECT_EQ(GetScrollPos(e, SB_VERT), 1);
  // SB_BOTTOM scrolls to the last page; with 31 lines the first visible line passes 20, and the
  // bar's position follows it.
  SendMessageW(e, WM_VSCROLL, SB_BOTTOM, 0);
  const auto first = SendMessageW(e, EM_GETFIRSTVISIBLELINE, 0, 0);
  EXPECT_GT(first, 20);
  EXPECT_EQ(GetScrollPos(e, SB_VERT), first);
  // Words wrap at the field's width.
  HWND wrapped = Make(ES_MULTILINE, u"one two three four five six seven eight nine ten", RECT{10, 120, 80, 200});
  // The field is only 70 pixels wide, too narrow to fit ten words on two lines.
  EXPECT_GT(SendMessageW(wrapped, EM_GETLINECOUNT, 0, 0), 2);
  // Enter types a line break in a multi-line field only.
  SetFocus(wrapped);
  SendMessageW(wrapped, EM_SETSEL, 0, 0);
  SendMessageW(wrapped, WM_CHAR, '\r', 0);
  EXPECT_EQ(SendMessageW(wrapped, EM_LINEINDEX, 1, 0), 2);
}

TEST_F(EditTest, AMegabyteStaysUsable) {
  HWND e = Make(ES_MULTILINE | WS_VSCROLL, u"", RECT{10, 10, 200, 200});
  std::u16string big;
  // 1 << 20 = 1048576 code units at least; the phrase repeats until that size is reached.
  big.reserve(1 << 20);
  while (big.size() < (1u << 20)) big += u"Klidné poslouchání, dlouhý text. ";
  // In Win32, EM_LIMITTEXT with 0 asks for the largest limit, so the megabyte set below is not
  // cut.
  SendMessageW(e, EM_LIMITTEXT, 0, 0);
  SendMessageW(e, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(big.c_str()));
  SetFocus(e);
  // A start of -1 drops any selection before the caret is put at the end.
  SendMessageW(e, EM_SETSEL, static_cast<WPARAM>(-1), -1);
  SendMessageW(e, EM_SETSEL, big.size(), big.size());
  Display().TypeText("!");
  PumpUntilIdle();
  EXPECT_EQ(GetWindowTextLengthW(e), static_cast<int>(big.size() + 1));
  EXPECT_GT(SendMessageW(e, EM_GETFIRSTVISIBLELINE, 0, 0), 1000) << "scrolled to the caret at the end";
}

TEST_F(EditTest, StandardLookBorderBackgroundSelection) {
  HWND e = Make(ES_AUTOHSCROLL, u"Text");
  SetFocus(e);
  SendMessageW(e, EM_SETSEL, 0, -1);
  PumpUntilIdle();
  SavePng("edit");
  const auto sys = [](int index) { return platform::ArgbFromColorRef(GetSysColor(index)); };
  RECT w{};
  GetWindowRect(e, &w);
  // The sunken client edge: shadow, dark shadow, then the white field.
  EXPECT_EQ(ScreenPixel(w.left, w.top), sys(COLOR_3DSHADOW));
  EXPECT_EQ(ScreenPixel(w.left + 1, w.top + 1), sys(COLOR_3DDKSHADOW));
  EXPECT_EQ(ScreenPixel(w.right - 1, w.bottom - 1), sys(COLOR_3DHILIGHT));
  // 6 pixels in from the right edge is inside the field, past the text, and shows the window
  // color.
  EXPECT_EQ(ScreenPixel(w.right - 6, w.top + 10), sys(COLOR_WINDOW));
  // The selected text sits on the highlight (most of its box; the rest is
  // the text itself).
  const platform::Surface shot = Screenshot();
  int highlight = 0;
  for (int y = 0; y < 12; ++y)
    for (int x = 2; x < 20; ++x) {
      const POINT p = ToScreen(e, POINT{x, y});
      highlight += shot.At(p.x, p.y) == sys(COLOR_HIGHLIGHT) ? 1 : 0;
    }
  // More than half of the 216 samples, over 108, must be highlight; the text's own pixels make up
  // the rest.
  EXPECT_GT(highlight, 12 * 18 / 2);
  // Read-only fields are gray.
  SendMessageW(e, EM_SETREADONLY, TRUE, 0);
  SendMessageW(e, EM_SETSEL, 0, 0);
  PumpUntilIdle();
  // A read-only field fills with COLOR_3DFACE instead of COLOR_WINDOW.
  EXPECT_EQ(ScreenPixel(w.right - 6, w.top + 10), sys(COLOR_3DFACE));
}

}  // namespace
