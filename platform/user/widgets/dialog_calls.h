// Dialog helpers: items by id, and the keyboard navigation of dialogs.
#pragma once

#include "platform/user/user_types.h"

// Text of the child `id` of `dialog` through WM_SETTEXT / WM_GETTEXT; FALSE
// (0) when there is no such child.
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
inline BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text) { return SetDlgItemTextA(dialog, id, text); }
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size);
UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int size);
inline UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) { return GetDlgItemTextA(dialog, id, buffer, size); }
// 0 when there is no such child.
LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam);
inline LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
  return SendDlgItemMessageA(dialog, id, msg, wParam, lParam);
}
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// The next (or previous) child with WS_TABSTOP after `control`, visible and
// enabled, wrapping around; `control` itself when it is the only one.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// Handles the dialog keys of a message for `dialog` or its children: Tab /
// Shift+Tab between tab stops, arrows between the buttons, Enter for the
// focused or default push button, Escape for IDCANCEL, and button
// mnemonics; every other message of the dialog is translated and
// dispatched. FALSE for messages of other windows (the caller dispatches).
BOOL IsDialogMessageW(HWND dialog, LPMSG msg);
inline BOOL IsDialogMessageA(HWND dialog, LPMSG msg) { return IsDialogMessageW(dialog, msg); }
inline BOOL IsDialogMessage(HWND dialog, LPMSG msg) { return IsDialogMessageW(dialog, msg); }
