// Activation, focus, capture, the pointer, keys and mouse-leave tracking.
#pragma once

#include "platform/user/messages.h"
#include "platform/user/user_types.h"

// Activates a top-level window: HCBT_ACTIVATE (may refuse), WM_NCACTIVATE
// and WM_ACTIVATE to the old one, WM_ACTIVATEAPP when the program becomes
// active, WM_NCACTIVATE and WM_ACTIVATE to the new one (its default sets the
// focus). Returns the previously active window.
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
// Activates and asks the desktop to raise and focus the real window.
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();
BOOL BringWindowToTop(HWND hwnd);
// WM_KILLFOCUS to the old, WM_SETFOCUS to the new (HCBT_SETFOCUS may
// refuse); activates the new window's top-level window first. Returns the
// previous focus; nullptr (and no change) for a disabled or dead window.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
// Mouse messages go to the capture window, wherever the pointer is.
// WM_CAPTURECHANGED goes to the window losing it.
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
BOOL GetCursorPos(LPPOINT point);
BOOL SetCursorPos(int x, int y);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name);
inline HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
  return LoadCursorW(instance, reinterpret_cast<LPCWSTR>(name));
}
inline HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) { return LoadCursorA(instance, name); }
inline LPCSTR IDC_ARROW = reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(32512));
// Bit 0x8000: held now. Keys and mouse buttons (VK_LBUTTON ...).
SHORT GetKeyState(int vk);
SHORT GetAsyncKeyState(int vk);
UINT GetDoubleClickTime();  // 500 ms
// TME_LEAVE (with TME_NONCLIENT) asks for one WM_MOUSELEAVE (WM_NCMOUSELEAVE)
// when the pointer leaves the window; TME_CANCEL withdraws, TME_QUERY fills
// the structure. FALSE for a dead window or a bad size.
BOOL TrackMouseEvent(TRACKMOUSEEVENT* track);
inline BOOL _TrackMouseEvent(TRACKMOUSEEVENT* track) { return TrackMouseEvent(track); }
BOOL MessageBeep(UINT type);
