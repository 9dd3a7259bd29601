/*
 * Implements the dialog-item calls and the keyboard handling of dialogs. The item calls find a
 * control by ID with GetDlgItem and return a failure value when it is missing. IsDialogMessageW
 * takes messages for the dialog or its children. OnKey turns Tab and the arrows into focus moves
 * along TabStops, and turns Enter, Escape and mnemonics into WM_COMMAND BN_CLICKED through Press,
 * after asking the focused control through WM_GETDLGCODE. MoveFocus also restyles push buttons so
 * the focused one is the default. All other messages that pass the filter are translated and
 * dispatched, and the call returns TRUE.
 */
#include "platform/user/widgets/dialog_calls.h"

#include <cwctype>
#include <vector>

#include "platform/display/virtual_keys.h"
#include "platform/user/user.h"
#include "platform/user/widgets/control_defs.h"
#include "platform/user/widgets/window_data.h"

namespace {

using platform::user::widgets::StyleOf;

// Tab stops in child order, keeping only visible, enabled children with WS_TABSTOP.
std::vector<HWND> TabStops(HWND dialog) {
  std::vector<HWND> stops;
  for (HWND w = GetWindow(dialog, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
    if ((StyleOf(w) & WS_TABSTOP) && IsWindowVisible(w) && IsWindowEnabled(w)) stops.push_back(w);
  return stops;
}

bool IsPushButton(HWND w) {
  // Push buttons are recognised by their WM_GETDLGCODE answer, so a control of any class that
  // answers with these bits counts.
  const LRESULT code = SendMessageW(w, WM_GETDLGCODE, 0, 0);
  return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

void Press(HWND dialog, int id, HWND button) {
  // The ID goes in the low word and BN_CLICKED in the high word; `button` is null when no child
  // has that ID.
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// The focused push button becomes the default one while it has the focus.
void MoveFocus(HWND dialog, HWND to) {
  if (!to) return;
  SetFocus(to);
  for (HWND w = GetWindow(dialog, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (!IsPushButton(w)) continue;
    const DWORD type = StyleOf(w) & BS_TYPEMASK;
    const DWORD wanted = (w == to) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    // Only plain and default push buttons are restyled, each redrawn. Owner-drawn and user buttons
    // answer as push buttons but keep their type.
    if ((type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) && type != wanted) SendMessageW(w, BM_SETSTYLE, wanted, TRUE);
  }
}

// "&Yes" answers to 'y'.
HWND ButtonWithMnemonic(HWND dialog, char16_t ch) {
  for (HWND w = GetWindow(dialog, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (!IsPushButton(w) || !IsWindowEnabled(w)) continue;
    const std::u16string text = platform::user::widgets::WindowText(w);
    // Only the first '&' counts, and it needs a character after it. The comparison ignores case.
    const std::size_t amp = text.find(u'&');
    if (amp != std::u16string::npos && amp + 1 < text.size() && std::towlower(text[amp + 1]) == std::towlower(ch))
      return w;
  }
  return nullptr;
}

bool OnKey(HWND dialog, const MSG& msg) {
  HWND focus = GetFocus();
  // The focused control sees the key message and can claim it through its answer.
  const LRESULT code = focus ? SendMessageW(focus, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)) : 0;
  // A control that wants all keys gets every key unchanged.
  if (code & DLGC_WANTALLKEYS) return false;
  switch (msg.wParam) {
    case VK_TAB: {
      if (code & DLGC_WANTTAB) return false;
      // The high bit of GetKeyState is set while Shift is held, so Shift+Tab moves backwards.
      const bool back = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
      MoveFocus(dialog, GetNextDlgTabItem(dialog, focus, back));
      return true;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      if (code & DLGC_WANTARROWS) return false;
      // Left and Up go to the previous tab stop, Right and Down to the next, across the whole tab
      // order.
      MoveFocus(dialog, GetNextDlgTabItem(dialog, focus, msg.wParam == VK_LEFT || msg.wParam == VK_UP));
      return true;
    }
    case VK_RETURN: {
      // Enter on a focused push button presses that button; otherwise it presses the dialog's
      // default ID, or IDOK.
      if (focus && IsChild(dialog, focus) && IsPushButton(focus)) {
        Press(dialog, GetDlgCtrlID(focus), focus);
        return true;
      }
      const LRESULT def = SendMessageW(dialog, DM_GETDEFID, 0, 0);
      const int id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
      Press(dialog, id, GetDlgItem(dialog, id));
      return true;
    }
    case VK_ESCAPE: Press(dialog, IDCANCEL, GetDlgItem(dialog, IDCANCEL)); return true;
    default: return false;
  }
}

}  // namespace

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
  HWND item = GetDlgItem(dialog, id);
  return item ? SetWindowTextA(item, text) : FALSE;
}
BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) {
  HWND item = GetDlgItem(dialog, id);
  return item ? SetWindowTextW(item, text) : FALSE;
}
// A missing item returns 0 and, when the buffer has room, leaves an empty string in it.
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size) {
  HWND item = GetDlgItem(dialog, id);
  if (!item) {
    if (buffer && size > 0) buffer[0] = 0;
    return 0;
  }
  return static_cast<UINT>(GetWindowTextA(item, buffer, size));
}
UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int size) {
  HWND item = GetDlgItem(dialog, id);
  if (!item) {
    if (buffer && size > 0) buffer[0] = 0;
    return 0;
  }
  return static_cast<UINT>(GetWindowTextW(item, buffer, size));
}
LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND item = GetDlgItem(dialog, id);
  return item ? SendMessageW(item, msg, wParam, lParam) : 0;
}
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND item = GetDlgItem(dialog, id);
  return item ? SendMessageA(item, msg, wParam, lParam) : 0;
}
BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND item = GetDlgItem(dialog, id);
  if (!item) return FALSE;
  SendMessageW(item, BM_SETCHECK, check, 0);
  return TRUE;
}
UINT IsDlgButtonChecked(HWND dialog, int id) {
  // A missing item gives 0 through SendDlgItemMessageW, the same as unchecked.
  return static_cast<UINT>(SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0));
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  const std::vector<HWND> stops = TabStops(dialog);
  if (stops.empty()) return nullptr;
  std::size_t at = stops.size();
  for (std::size_t i = 0; i < stops.size(); ++i)
    if (stops[i] == control) at = i;
  // A control that is not in the list, such as null, gives the first stop forward or the last stop
  // backward.
  if (at == stops.size()) return previous ? stops.back() : stops.front();
  const std::size_t n = stops.size();
  // Wraps around: with 3 stops at index 0, previous gives (0 + 3 - 1) % 3 = 2 and next gives 1.
  return stops[previous ? (at + n - 1) % n : (at + 1) % n];
}

BOOL IsDialogMessageW(HWND dialog, LPMSG msg) {
  // Messages with no window, or for windows outside the dialog, are left to the caller.
  if (!msg || !IsWindow(dialog) || !msg->hwnd) return FALSE;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
  if (msg->message == WM_KEYDOWN && OnKey(dialog, *msg)) return TRUE;
  if (msg->message == WM_CHAR || msg->message == WM_SYSCHAR) {
    HWND focus = GetFocus();
    const LRESULT code = focus ? SendMessageW(focus, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)) : 0;
    const bool wantsChars = (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) != 0;
    // Alt+letter (WM_SYSCHAR) always looks for a mnemonic; a plain character does so only when the
    // focused control does not want characters.
    if (msg->message == WM_SYSCHAR || !wantsChars) {
      if (HWND button = ButtonWithMnemonic(dialog, static_cast<char16_t>(msg->wParam))) {
        Press(dialog, GetDlgCtrlID(button), button);
        return TRUE;
      }
      // Tab, Enter and Escape characters are consumed here rather than passed to the focused
      // control.
      if (msg->message == WM_CHAR && (msg->wParam == u'\t' || msg->wParam == u'\r' || msg->wParam == 0x1B)) return TRUE;
    }
  }
  TranslateMessage(msg);
  DispatchMessageW(msg);
  return TRUE;
}
