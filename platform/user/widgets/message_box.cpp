// The message box: layout from the text, the "#32770" dialog procedure,
// and the modal loop.
#include "platform/user/widgets/message_box.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/base/utf.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "platform/user/widgets/dialog_calls.h"
#include "platform/user/widgets/draw_helpers.h"
#include "platform/user/widgets/menu_calls.h"
#include "platform/user/widgets/system_menu.h"
#include "platform/user/widgets/window_data.h"

namespace platform::user::widgets {

namespace {

// All sizes are client pixels: kMargin surrounds the content and the button row, and the icon sits
// in a kIconSize square left of the text.
constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kIconGap = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr int kMinTextWidth = 80;

// One Box is kept per dialog window, from WM_NCCREATE to WM_NCDESTROY. OnCommand sets `ended` and
// `result`, and the loop in MessageBoxW polls them.
struct Box {
  UINT flags = 0;
  int defaultId = IDOK;
  int cancelId = 0;  // what Escape and Close choose; 0: they do nothing
  int result = 0;
  bool ended = false;
  RECT icon{};
};

WindowData<Box>& Boxes() {
  static WindowData<Box> data;
  return data;
}

struct ButtonSpec {
  int id;
  const char16_t* text;
};

// The order of the buttons is their order from left to right, and the default-button index counts
// in it. Any type not listed, MB_OK included, falls back to a single OK button.
std::vector<ButtonSpec> ButtonsFor(UINT type) {
  switch (type) {
    case MB_OKCANCEL: return {{IDOK, u"OK"}, {IDCANCEL, u"Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, u"&Abort"}, {IDRETRY, u"&Retry"}, {IDIGNORE, u"&Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, u"&Yes"}, {IDNO, u"&No"}, {IDCANCEL, u"Cancel"}};
    case MB_YESNO: return {{IDYES, u"&Yes"}, {IDNO, u"&No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, u"&Retry"}, {IDCANCEL, u"Cancel"}};
    case MB_CANCELTRYCONTINUE:
      return {{IDCANCEL, u"Cancel"}, {IDTRYAGAIN, u"&Try Again"}, {IDCONTINUE, u"&Continue"}};
    default: return {{IDOK, u"OK"}};
  }
}

// Escape and Close mean Cancel where there is one, OK in an OK-only box,
// and nothing in a Yes/No or Abort/Retry/Ignore box.
int CancelIdFor(const std::vector<ButtonSpec>& buttons) {
  // MB_YESNO has no IDCANCEL and two buttons, so the result is 0. MB_OK has one button, so the
  // result is IDOK.
  for (const ButtonSpec& b : buttons)
    if (b.id == IDCANCEL) return IDCANCEL;
  return buttons.size() == 1 ? buttons[0].id : 0;
}

// CR LF, a lone CR and a lone LF all break lines.
std::u16string NormalizeBreaks(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r') {
      out += u'\n';
      // The LF after a CR is skipped, so "a\r\nb" becomes "a\nb", while "a\r\rb" keeps both breaks
      // as "a\n\nb".
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// With DT_CALCRECT, DrawTextW only widens and heightens `r` to the wrapped text and draws nothing.
// The height is at least one line, even for empty text. The width is clamped to [kMinTextWidth,
// maxWidth] and the height is cut at maxHeight.
SIZE MeasureText(const std::u16string& text, int maxWidth, int maxHeight) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, MessageFont());
  RECT r{0, 0, maxWidth, 0};
  if (!text.empty())
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  const int height = std::max<int>(r.bottom - r.top, tm.tmHeight);
  return SIZE{std::clamp<int>(r.right - r.left, kMinTextWidth, maxWidth), std::min(height, maxHeight)};
}

LRESULT OnCommand(HWND hwnd, Box& box, WPARAM wParam) {
  const int id = LOWORD(wParam);
  // Only BN_CLICKED notifications with ids from 1 to IDCONTINUE end the box.
  if (HIWORD(wParam) != BN_CLICKED || id <= 0 || id > IDCONTINUE) return 0;
  if (id == IDCANCEL && box.cancelId == 0) return 0;  // Escape in a Yes/No box
  // An IDCANCEL that no button sent, from Escape or WM_CLOSE, becomes cancelId. In an OK-only box
  // it therefore returns IDOK.
  if (id == IDCANCEL && !GetDlgItem(hwnd, IDCANCEL)) {
    box.result = box.cancelId;
  } else {
    box.result = id;
  }
  // The window is not destroyed here; the modal loop sees `ended` on its next pass and returns
  // `result`.
  box.ended = true;
  return 0;
}

LRESULT OnPaint(HWND hwnd, const Box& box) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  // Only the icon is painted here, because the children paint themselves. DrawMessageIcon draws
  // nothing when the flags name no icon.
  if (dc) DrawMessageIcon(dc, box.icon.left, box.icon.top, box.flags);
  EndPaint(hwnd, &ps);
  return 0;
}

LRESULT DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // WM_NCCREATE is the first message that makes a Box, so every later message of the window finds
  // it. Messages before it go to DefWindowProcW.
  if (msg == WM_NCCREATE) Boxes().Make(hwnd);
  Box* box = Boxes().Find(hwnd);
  if (!box) return DefWindowProcW(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_NCDESTROY:
      Boxes().Drop(hwnd);
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_COMMAND: return OnCommand(hwnd, *box, wParam);
    case WM_CLOSE:
      // Close is turned into an IDCANCEL click, so it follows the same cancelId rule as Escape.
      SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
      return 0;
    case WM_PAINT: return OnPaint(hwnd, *box);
    // IsDialogMessageW asks for this to find the button Enter presses: the id goes in the low word
    // and DC_HASDEFID in the high word.
    case DM_GETDEFID: return MAKELONG(static_cast<WORD>(box->defaultId), DC_HASDEFID);
    case DM_SETDEFID: box->defaultId = static_cast<int>(wParam); return TRUE;
    default: return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

HWND AddChild(HWND dialog, const char16_t* cls, const char16_t* text, DWORD style, RECT r, int id) {
  // The control id travels in the hMenu argument, as it does for child windows. The font is set
  // without a redraw.
  HWND child = CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                               r.bottom - r.top, dialog, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                               platform::user::PlatformInstance(), nullptr);
  if (child) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(MessageFont()), FALSE);
  return child;
}

}  // namespace

void RegisterDialogClass() {
  WNDCLASSEXW wc;
  wc.style = CS_SAVEBITS | CS_DBLCLKS;
  wc.lpfnWndProc = DialogProc;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  // A system colour index plus one stands for that colour's brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_3DFACE + 1));
  wc.lpszClassName = kDialogClass;
  RegisterSystemClass(wc);
}

}  // namespace platform::user::widgets

using namespace platform::user::widgets;

int MessageBoxW(HWND owner, LPCWSTR rawText, LPCWSTR rawCaption, UINT flags) {
  // A stale owner handle is treated as no owner, which centres the box on the screen.
  if (owner && !IsWindow(owner)) owner = nullptr;
  const std::u16string text = NormalizeBreaks(rawText ? rawText : u"");
  const std::u16string caption = rawCaption ? rawCaption : u"Error";
  const std::vector<ButtonSpec> buttons = ButtonsFor(flags & MB_TYPEMASK);
  const bool hasIcon = (flags & MB_ICONMASK) != 0;

  // Layout: the text wraps at five eighths of the screen and is cut at
  // what fits on it; the buttons are centred under it.
  const int screenW = GetSystemMetrics(SM_CXSCREEN);
  const int screenH = GetSystemMetrics(SM_CYSCREEN);
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_CLIPSIBLINGS;
  // MB_TOPMOST and MB_SYSTEMMODAL both give a topmost box.
  const DWORD exStyle = WS_EX_DLGMODALFRAME | ((flags & (MB_TOPMOST | MB_SYSTEMMODAL)) ? WS_EX_TOPMOST : 0);
  // The text starts at 12 without an icon and at 12 + 32 + 12 = 56 with one.
  const int textLeft = kMargin + (hasIcon ? kIconSize + kIconGap : 0);
  const int buttonsWidth = static_cast<int>(buttons.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
  const int frameAllowance = 2 * GetSystemMetrics(SM_CXDLGFRAME) + GetSystemMetrics(SM_CYCAPTION) + 8;
  // On a 1024-pixel-wide screen with an icon, the text wraps at 1024 * 5 / 8 - 56 - 12 = 572
  // pixels. The height limit leaves room for the frame, the caption, the margins and the button
  // row.
  const SIZE textSize = MeasureText(text, std::max(screenW * 5 / 8 - textLeft - kMargin, kMinTextWidth),
                                    std::max(screenH - frameAllowance - 3 * kMargin - kButtonHeight, 16));
  const int contentHeight = std::max<int>(textSize.cy, hasIcon ? kIconSize : 0);
  // The client width is the wider of the text row and the button row. With an icon, an 80-pixel
  // text and three buttons, the widths are 56 + 80 + 12 = 148 against 237 + 24 = 261, so the box
  // is 261 wide.
  const int clientW = std::max(textLeft + textSize.cx + kMargin, buttonsWidth + 2 * kMargin);
  const int clientH = kMargin + contentHeight + kMargin + kButtonHeight + kMargin;
  RECT frame{0, 0, clientW, clientH};
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  const int w = frame.right - frame.left;
  const int h = frame.bottom - frame.top;
  RECT around{0, 0, screenW, screenH};
  if (owner) GetWindowRect(owner, &around);
  // The box is centred on the owner's window or on the screen, then kept on the screen. The
  // std::max(0, ...) keeps the clamp range valid when the box is wider than the screen, which puts
  // it at 0.
  const int x = std::clamp<int>((around.left + around.right - w) / 2, 0, std::max(0, screenW - w));
  const int y = std::clamp<int>((around.top + around.bottom - h) / 2, 0, std::max(0, screenH - h));

  // Without WS_VISIBLE the dialog starts hidden, so the buttons are added before anything is
  // shown.
  HWND dialog = CreateWindowExW(exStyle, kDialogClass, caption.c_str(), style, x, y, w, h, owner, nullptr,
                                platform::user::PlatformInstance(), nullptr);
  if (!dialog) return 0;
  Box* box = Boxes().Find(dialog);
  if (!box) return 0;
  box->flags = flags;
  box->cancelId = CancelIdFor(buttons);
  // (flags & MB_DEFMASK) >> 8 is used as a zero-based button index and capped at the last button.
  // An index of 2 in a two-button box picks index 1.
  const std::size_t defIndex = std::min<std::size_t>(((flags & MB_DEFMASK) >> 8), buttons.size() - 1);
  box->defaultId = buttons[defIndex].id;
  // The text is centred against the icon: a 16-pixel text beside a 32-pixel icon gets textTop = 12
  // + 8 = 20.
  const int textTop = kMargin + (contentHeight - textSize.cy) / 2;
  box->icon = RECT{kMargin, kMargin, kMargin + kIconSize, kMargin + kIconSize};
  // With no cancel choice, Close would do nothing, so it is grayed in the system menu.
  if (box->cancelId == 0)
    if (HMENU sys = GetSystemMenu(dialog, FALSE)) EnableMenuItem(sys, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);

  AddChild(dialog, u"static", text.c_str(), SS_LEFT | SS_NOPREFIX | WS_GROUP,
           RECT{textLeft, textTop, textLeft + textSize.cx, textTop + textSize.cy}, kMessageTextId);
  // The button row starts centred: with clientW 261 and buttonsWidth 237, the first button sits at
  // x = 12.
  int bx = (clientW - buttonsWidth) / 2;
  const int by = clientH - kMargin - kButtonHeight;
  HWND defaultButton = nullptr;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const bool isDefault = i == defIndex;
    // Every button is a tab stop, and the first one starts the group that Tab and the arrow keys
    // move through.
    HWND b = AddChild(dialog, u"button", buttons[i].text,
                      (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP | (i == 0 ? WS_GROUP : 0),
                      RECT{bx, by, bx + kButtonWidth, by + kButtonHeight}, buttons[i].id);
    if (isDefault) defaultButton = b;
    bx += kButtonWidth + kButtonGap;
  }

  // The owner is re-enabled only if this call disabled it. An owner that was already disabled, for
  // example by an outer box, stays disabled.
  const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  ShowWindow(dialog, SW_SHOWNORMAL);
  // Showing the box runs hooks and messages that may destroy it, so the handle is checked before
  // it is activated and focused.
  if (IsWindow(dialog)) SetActiveWindow(dialog);
  if (defaultButton && IsWindow(defaultButton)) SetFocus(defaultButton);

  int result = 0;
  // The Box is looked up again on every pass because any dispatched message may destroy the
  // dialog. A destroyed dialog leaves the result at 0.
  while (IsWindow(dialog)) {
    box = Boxes().Find(dialog);
    if (!box) break;
    if (box->ended) {
      result = box->result;
      break;
    }
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // With no message queued, WaitMessage blocks until one arrives instead of spinning.
      WaitMessage();
      continue;
    }
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // for the outer loop
      break;
    }
    // A WH_MSGFILTER hook that returns nonzero for MSGF_DIALOGBOX swallows the message.
    if (CallMsgFilterW(&msg, MSGF_DIALOGBOX)) continue;
    // IsDialogMessageW handles Tab, the arrow keys, Enter and Escape for the box; every other
    // message is translated and dispatched normally.
    if (!IsDialogMessageW(dialog, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  // The owner comes back before the box goes, so it is activated again.
  if (ownerWasEnabled && IsWindow(owner)) EnableWindow(owner, TRUE);
  if (IsWindow(dialog)) DestroyWindow(dialog);
  // Activation goes back to the owner only if it still exists and is visible.
  if (owner && IsWindow(owner) && IsWindowVisible(owner)) SetActiveWindow(owner);
  return result;
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT flags) {
  const std::u16string wideText = platform::Utf8ToUtf16(text ? text : "");
  // A null caption becomes "Error" here; the wide call would give the same result.
  const std::u16string wideCaption = caption ? platform::Utf8ToUtf16(caption) : std::u16string(u"Error");
  return MessageBoxW(owner, wideText.c_str(), wideCaption.c_str(), flags);
}
