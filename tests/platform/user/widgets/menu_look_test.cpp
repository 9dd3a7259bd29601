// The popup menu's standard look, and a skin taking over its border and
// background by subclassing the "#32768" window as it is created, while
// the items are still drawn by the window's own procedure.
#include <gtest/gtest.h>

#include "platform/display/virtual_keys.h"
#include "platform/gdi/gdi.h"
#include "platform/user/widgets/popup_menu.h"
#include "tests/platform/user/widgets/widgets_fixture.h"

namespace {

using widgets_test::ItemCenter;
using widgets_test::MenuWindow;

// Converts a system colour to the ARGB form that screenshots store, so every pixel comparison uses
// one representation.
std::uint32_t Sys(int index) { return platform::ArgbFromColorRef(GetSysColor(index)); }
// The skin's colours; they are compared against screen pixels after the same ARGB conversion.
constexpr COLORREF kSkinBorder = RGB(255, 0, 255);
constexpr COLORREF kSkinBackground = RGB(0, 128, 0);

// SetUp builds a four-item popup menu: a mnemonic item, a checked item, a separator and an item
// with a tab-separated accelerator. It also creates an owner window for TrackPopupMenuEx. TearDown
// destroys the owner before the menu.
class MenuLookTest : public widgets_test::WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    m_menu = CreatePopupMenu();
    AppendMenuA(m_menu, MF_STRING, 1, "&Otevřít");
    AppendMenuA(m_menu, MF_STRING | MF_CHECKED, 2, "Opakovat");
    AppendMenuA(m_menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(m_menu, MF_STRING, 3, "Konec\tAlt+F4");
    m_owner = MakeOwner(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU);
    PumpUntilIdle();
  }
  void TearDown() override {
    DestroyWindow(m_owner);
    DestroyMenu(m_menu);
    WidgetsFixture::TearDown();
  }
  // Counts pixels of `color` inside an item's screen rectangle.
  int CountIn(const RECT& r, std::uint32_t color) {
    // Takes a fresh screenshot on each call, so every count reflects the screen as it is at that
    // moment.
    const platform::Surface shot = Screenshot();
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += shot.At(x, y) == color ? 1 : 0;
    return n;
  }
  HMENU m_menu = nullptr;
  HWND m_owner = nullptr;
};

TEST_F(MenuLookTest, BorderHighlightAndText) {
  RECT window{}, first{}, second{};
  int highlighted = 0, plain = 0, textOnHighlight = 0, checkInk = 0;
  // The steps use MenuWindow(), so they run while the popup is open. The first moves the pointer
  // onto item 0 to highlight it; the second measures and then presses Escape so TrackPopupMenuEx
  // returns.
  Script({[&] {
            const POINT p = ItemCenter(MenuWindow(), 0);
            Display().MoveMouse(p.x, p.y);
          },
          [&] {
            HWND popup = MenuWindow();
            GetWindowRect(popup, &window);
            first = platform::user::widgets::PopupItemScreenRect(popup, 0);
            second = platform::user::widgets::PopupItemScreenRect(popup, 1);
            SavePng("menu_highlight");
            // Both the highlighted item and the plain item must cover more than half of this area
            // in their expected colour.
            const int area = (first.right - first.left) * (first.bottom - first.top);
            highlighted = CountIn(first, Sys(COLOR_HIGHLIGHT));
            textOnHighlight = CountIn(first, Sys(COLOR_HIGHLIGHTTEXT));
            plain = CountIn(second, Sys(COLOR_MENU));
            // Samples a strip 7 pixels wide, starting 6 pixels into the second item, over the
            // item's full height. A check mark of 7 columns by 3 rows gives the 21 menu-text
            // pixels asserted below.
            checkInk = CountIn(RECT{second.left + 6, second.top, second.left + 13, second.bottom}, Sys(COLOR_MENUTEXT));
            EXPECT_GT(highlighted, area / 2);
            EXPECT_GT(plain, area / 2);
            Display().PressKey(VK_ESCAPE);
          }});
  // TPM_RETURNCMD makes the call return the chosen id instead of posting WM_COMMAND; Escape makes
  // it return 0.
  TrackPopupMenuEx(m_menu, TPM_RETURNCMD, 300, 200, m_owner, nullptr);
  // The raised 3-pixel border: light outside top-left, dark outside
  // bottom-right, menu colour as the third pixel.
  EXPECT_EQ(first.left - window.left, 3);
  EXPECT_GT(textOnHighlight, 3) << "the item's text (antialiased) in the highlight text colour";
  EXPECT_GE(checkInk, 21) << "the check mark of the second item (7 columns of 3)";
  // With default alignment, the window's top-left corner lands exactly on the requested point
  // (300, 200).
  EXPECT_EQ(window.left, 300);
  EXPECT_EQ(window.top, 200);
  (void)plain;
  (void)highlighted;
}

// The skin's replacement procedure: its own border, its own background,
// everything else to the menu window's procedure.
WNDPROC g_menuProc = nullptr;
// These counters are reset by the skin test and incremented by SkinProc. They prove the subclassed
// procedure received the paint and erase messages.
int g_skinnedPaints = 0;
int g_skinnedErases = 0;

// Replaces the frame and background painting of the menu window and forwards every other message
// to the procedure that SkinCbt saved.
LRESULT SkinProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_NCPAINT: {
      ++g_skinnedPaints;
      HDC dc = GetWindowDC(hwnd);
      RECT r{};
      GetWindowRect(hwnd, &r);
      // Window-DC coordinates start at the window's own top-left, so the screen rectangle is moved
      // to the origin.
      OffsetRect(&r, -r.left, -r.top);
      HBRUSH brush = CreateSolidBrush(kSkinBorder);
      // Three one-pixel frames, each one pixel further in, fill a 3-pixel border, the same width
      // as the standard menu border.
      for (int i = 0; i < 3; ++i) {
        FrameRect(dc, &r, brush);
        InflateRect(&r, -1, -1);
      }
      DeleteObject(brush);
      ReleaseDC(hwnd, dc);
      // Returning here, without calling the menu procedure, stops the standard border from
      // painting over the skin's border.
      return 0;
    }
    case WM_ERASEBKGND: {
      ++g_skinnedErases;
      RECT r{};
      GetClientRect(hwnd, &r);
      HBRUSH brush = CreateSolidBrush(kSkinBackground);
      FillRect(reinterpret_cast<HDC>(wParam), &r, brush);
      DeleteObject(brush);
      // A nonzero result reports the background as erased.
      return 1;
    }
    // WM_PAINT and everything else go to the saved procedure, which is why standard items still
    // appear over the skin's background.
    default: return CallWindowProcW(g_menuProc, hwnd, msg, wParam, lParam);
  }
}

// A thread CBT hook that subclasses each window of class "#32768" during HCBT_CREATEWND. This
// happens before the window receives its own creation messages. The previous procedure is kept in
// g_menuProc.
LRESULT SkinCbt(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    auto* create = reinterpret_cast<CBT_CREATEWNDW*>(lParam);
    // The class name may be an integer atom, which cannot be read as a string, so that case is
    // excluded first.
    if (!IS_INTRESOURCE(create->lpcs->lpszClass) && std::u16string(create->lpcs->lpszClass) == u"#32768") {
      HWND hwnd = reinterpret_cast<HWND>(wParam);
      g_menuProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(SkinProc)));
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(MenuLookTest, ASkinSubclassingTheMenuWindowPaintsBorderAndBackground) {
  // The first item owner-drawn, the rest standard.
  MENUITEMINFOW info;
  info.fMask = MIIM_FTYPE;
  info.fType = MFT_OWNERDRAW;
  // Item 0 becomes owner-drawn. Per the assertion below, the owner fills the whole item with
  // COLOR_INFOBK.
  SetMenuItemInfoW(m_menu, 0, TRUE, &info);
  g_skinnedPaints = 0;
  g_skinnedErases = 0;
  // The hook is limited to the current thread, where TrackPopupMenuEx creates the popup.
  HHOOK hook = SetWindowsHookExW(WH_CBT, SkinCbt, nullptr, GetCurrentThreadId());
  RECT window{}, item0{}, item1{};
  std::uint32_t corner = 0, inner = 0, textItemBackground = 0;
  int itemInk = 0;
  Script({[&] {
    HWND popup = MenuWindow();
    GetWindowRect(popup, &window);
    item0 = platform::user::widgets::PopupItemScreenRect(popup, 0);
    item1 = platform::user::widgets::PopupItemScreenRect(popup, 1);
    SavePng("menu_skinned");
    corner = ScreenPixel(window.left, window.top);
    // Two pixels in from the left and three rows up from the exclusive bottom edge falls in the
    // innermost ring of the 3-pixel border.
    inner = ScreenPixel(window.left + 2, window.bottom - 3);
    // The owner-drawn item: the owner's fill (info background colour).
    itemInk = CountIn(item0, Sys(COLOR_INFOBK));
    // A standard item: still drawn by the menu's own procedure.
    textItemBackground = ScreenPixel(item1.right - 2, item1.top + 1);
    Display().PressKey(VK_ESCAPE);
  }});
  TrackPopupMenuEx(m_menu, TPM_RETURNCMD, 300, 200, m_owner, nullptr);
  // Unhooking right after the loop keeps later menus from being subclassed onto this test's
  // procedures.
  UnhookWindowsHookEx(hook);
  EXPECT_GE(g_skinnedPaints, 1);
  EXPECT_GE(g_skinnedErases, 1) << "the background erase went to the skin";
  EXPECT_EQ(corner, platform::ArgbFromColorRef(kSkinBorder));
  EXPECT_EQ(inner, platform::ArgbFromColorRef(kSkinBorder));
  EXPECT_EQ(itemInk, (item0.right - item0.left) * (item0.bottom - item0.top)) << "the owner drew the whole item";
  EXPECT_EQ(textItemBackground, Sys(COLOR_MENU)) << "standard items are painted over the skin's background";
  ASSERT_FALSE(widgets_test::Seen().drawn.empty());
  // For menu items, hwndItem in DRAWITEMSTRUCT carries the menu handle rather than a window.
  EXPECT_EQ(widgets_test::Seen().drawn.front().hwndItem, reinterpret_cast<HWND>(m_menu));
}

TEST_F(MenuLookTest, PrintDrawsBorderAndItemsIntoAnotherDc) {
  HWND popup = nullptr;
  std::uint32_t printedCorner = 0, printedItem = 0;
  Script({[&] {
    popup = MenuWindow();
    RECT r{};
    GetWindowRect(popup, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = SelectObject(memory, bitmap);
    const RECT all{0, 0, w, h};
    // The bitmap is prefilled with COLOR_WINDOWTEXT, so any pixel that WM_PRINT fails to draw
    // keeps that colour and fails the checks.
    FillRect(memory, &all, GetSysColorBrush(COLOR_WINDOWTEXT));
    SendMessageW(popup, WM_PRINT, reinterpret_cast<WPARAM>(memory), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
    // The bottom-right pixel is the outermost dark ring of the raised border. The point (w - 6, 5)
    // lies past the 3-pixel border, inside the first item row.
    printedCorner = platform::ArgbFromColorRef(GetPixel(memory, w - 1, h - 1));
    printedItem = platform::ArgbFromColorRef(GetPixel(memory, w - 6, 5));
    // The old bitmap is reselected before the bitmap is deleted, because GDI will not delete a
    // bitmap that is still selected into a DC.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    Display().PressKey(VK_ESCAPE);
  }});
  TrackPopupMenuEx(m_menu, TPM_RETURNCMD, 300, 200, m_owner, nullptr);
  EXPECT_EQ(printedCorner, Sys(COLOR_3DDKSHADOW));
  EXPECT_EQ(printedItem, Sys(COLOR_MENU));
}

}  // namespace
