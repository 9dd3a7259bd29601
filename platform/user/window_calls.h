// Window classes, windows, window data, text, geometry and the window tree.
// Narrow (A / unsuffixed) calls take UTF-8, wide (W) calls UTF-16. Calls
// with a destroyed or unknown window fail as the platform's do: 0, FALSE or
// nullptr, and nothing happens.
#pragma once

#include "platform/user/messages.h"
#include "platform/user/user_types.h"

// ---- module instances ------------------------------------------------------
// nullptr: the program's own module; any other name: nullptr (no DLLs here).
HINSTANCE GetModuleHandleA(LPCSTR name);
HINSTANCE GetModuleHandleW(LPCWSTR name);
inline HINSTANCE GetModuleHandle(LPCSTR name) { return GetModuleHandleA(name); }

// ---- classes ---------------------------------------------------------------
// Registers a class; 0 when the name is taken (for that module) or missing
// or there is no window procedure. Class names compare without case.
ATOM RegisterClassExA(const WNDCLASSEXA* wc);
ATOM RegisterClassExW(const WNDCLASSEXW* wc);
inline ATOM RegisterClassEx(const WNDCLASSEXA* wc) { return RegisterClassExA(wc); }
// Fails (FALSE) while windows of the class exist.
BOOL UnregisterClassA(LPCSTR name, HINSTANCE instance);
BOOL UnregisterClassW(LPCWSTR name, HINSTANCE instance);
inline BOOL UnregisterClass(LPCSTR name, HINSTANCE instance) { return UnregisterClassA(name, instance); }
BOOL GetClassInfoExA(HINSTANCE instance, LPCSTR name, WNDCLASSEXA* out);
BOOL GetClassInfoExW(HINSTANCE instance, LPCWSTR name, WNDCLASSEXW* out);
// Copies the class name (terminated, truncated to fit); returns its length.
int GetClassNameA(HWND hwnd, LPSTR buffer, int size);
int GetClassNameW(HWND hwnd, LPWSTR buffer, int size);
inline int GetClassName(HWND hwnd, LPSTR buffer, int size) { return GetClassNameA(hwnd, buffer, size); }
ULONG_PTR GetClassLongPtrW(HWND hwnd, int index);
ULONG_PTR SetClassLongPtrW(HWND hwnd, int index, LONG_PTR value);
inline ULONG_PTR GetClassLongPtr(HWND hwnd, int index) { return GetClassLongPtrW(hwnd, index); }
inline ULONG_PTR SetClassLongPtr(HWND hwnd, int index, LONG_PTR value) { return SetClassLongPtrW(hwnd, index, value); }

// ---- windows ---------------------------------------------------------------
// Creates a window: HCBT_CREATEWND, WM_GETMINMAXINFO (framed top-level),
// WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_PARENTNOTIFY
// (child), then the show sequence for WS_VISIBLE. nullptr when the class is
// unknown, the parent is not a window, a child has no parent, the CBT hook
// refuses, or WM_NCCREATE / WM_CREATE refuse (the window is then destroyed).
// `menu` is the child's id for WS_CHILD windows.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
inline HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                           int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  return CreateWindowExA(exStyle, className, windowName, style, x, y, width, height, parent, menu, instance, param);
}
// HCBT_DESTROYWND, owned windows first, hides it, WM_PARENTNOTIFY, then
// WM_DESTROY to it and its children (parents first) and WM_NCDESTROY
// (children first). Safe from inside the window's own procedure.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
// Every window is a Unicode window.
BOOL IsWindowUnicode(HWND hwnd);
HWND GetDesktopWindow();

// ---- window data -----------------------------------------------------------
// GWL_WNDPROC, GWL_STYLE, GWL_EXSTYLE, GWL_HINSTANCE, GWL_ID, GWL_USERDATA,
// GWL_HWNDPARENT (the owner of a top-level window), or a byte offset into
// the class's window extra bytes (multiple of sizeof(LONG_PTR)). Set returns
// the previous value; GWL_STYLE / GWL_EXSTYLE send WM_STYLECHANGING and
// WM_STYLECHANGED. The LONG forms are the same calls: a window procedure
// does not fit in 32 bits here.
LONG_PTR GetWindowLongPtrW(HWND hwnd, int index);
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value);
inline LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) { return GetWindowLongPtrW(hwnd, index); }
inline LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) { return SetWindowLongPtrW(hwnd, index, value); }
inline LONG_PTR GetWindowLongPtr(HWND hwnd, int index) { return GetWindowLongPtrW(hwnd, index); }
inline LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) { return SetWindowLongPtrW(hwnd, index, value); }
inline LONG_PTR GetWindowLongA(HWND hwnd, int index) { return GetWindowLongPtrW(hwnd, index); }
inline LONG_PTR GetWindowLongW(HWND hwnd, int index) { return GetWindowLongPtrW(hwnd, index); }
inline LONG_PTR GetWindowLong(HWND hwnd, int index) { return GetWindowLongPtrW(hwnd, index); }
inline LONG_PTR SetWindowLongA(HWND hwnd, int index, LONG_PTR value) { return SetWindowLongPtrW(hwnd, index, value); }
inline LONG_PTR SetWindowLongW(HWND hwnd, int index, LONG_PTR value) { return SetWindowLongPtrW(hwnd, index, value); }
inline LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value) { return SetWindowLongPtrW(hwnd, index, value); }
int GetDlgCtrlID(HWND hwnd);
HWND GetDlgItem(HWND parent, int id);

// ---- properties and atoms ----------------------------------------------------
// Names compare without case; MAKEINTATOM names work too.
BOOL SetPropA(HWND hwnd, LPCSTR name, HANDLE value);
BOOL SetPropW(HWND hwnd, LPCWSTR name, HANDLE value);
HANDLE GetPropA(HWND hwnd, LPCSTR name);
HANDLE GetPropW(HWND hwnd, LPCWSTR name);
HANDLE RemovePropA(HWND hwnd, LPCSTR name);
HANDLE RemovePropW(HWND hwnd, LPCWSTR name);
inline BOOL SetProp(HWND hwnd, LPCSTR name, HANDLE value) { return SetPropA(hwnd, name, value); }
inline HANDLE GetProp(HWND hwnd, LPCSTR name) { return GetPropA(hwnd, name); }
inline HANDLE RemoveProp(HWND hwnd, LPCSTR name) { return RemovePropA(hwnd, name); }
// Reference-counted global atoms (0xC000..0xFFFF); "#123" and MAKEINTATOM
// give integer atoms. 0 for an empty or over-long (255+) name.
ATOM GlobalAddAtomA(LPCSTR name);
ATOM GlobalAddAtomW(LPCWSTR name);
ATOM GlobalFindAtomA(LPCSTR name);
ATOM GlobalFindAtomW(LPCWSTR name);
ATOM GlobalDeleteAtom(ATOM atom);  // 0 on success, else the atom
UINT GlobalGetAtomNameA(ATOM atom, LPSTR buffer, int size);
UINT GlobalGetAtomNameW(ATOM atom, LPWSTR buffer, int size);
inline ATOM GlobalAddAtom(LPCSTR name) { return GlobalAddAtomA(name); }
inline ATOM GlobalFindAtom(LPCSTR name) { return GlobalFindAtomA(name); }

// ---- text --------------------------------------------------------------------
// Through WM_SETTEXT / WM_GETTEXT / WM_GETTEXTLENGTH. The A forms count and
// copy UTF-8 bytes, the W forms UTF-16 units; copies are terminated and
// truncated to fit (never a split UTF-8 sequence).
BOOL SetWindowTextA(HWND hwnd, LPCSTR text);
BOOL SetWindowTextW(HWND hwnd, LPCWSTR text);
int GetWindowTextA(HWND hwnd, LPSTR buffer, int size);
int GetWindowTextW(HWND hwnd, LPWSTR buffer, int size);
int GetWindowTextLengthA(HWND hwnd);
int GetWindowTextLengthW(HWND hwnd);
inline BOOL SetWindowText(HWND hwnd, LPCSTR text) { return SetWindowTextA(hwnd, text); }
inline int GetWindowText(HWND hwnd, LPSTR buffer, int size) { return GetWindowTextA(hwnd, buffer, size); }
inline int GetWindowTextLength(HWND hwnd) { return GetWindowTextLengthA(hwnd); }

// ---- geometry ----------------------------------------------------------------
// Moves, sizes, re-stacks, shows or hides: WM_WINDOWPOSCHANGING (unless
// SWP_NOSENDCHANGING), WM_NCCALCSIZE when the size or frame changes,
// activation for SWP_SHOWWINDOW without SWP_NOACTIVATE, WM_WINDOWPOSCHANGED
// (whose default sends WM_MOVE / WM_SIZE). Coordinates are the parent's
// client coordinates (screen for top-level windows).
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
// Returns whether the window was visible before.
BOOL ShowWindow(HWND hwnd, int command);
BOOL GetWindowRect(HWND hwnd, LPRECT rect);  // screen coordinates
BOOL GetClientRect(HWND hwnd, LPRECT rect);  // (0, 0, width, height)
BOOL ClientToScreen(HWND hwnd, LPPOINT point);
BOOL ScreenToClient(HWND hwnd, LPPOINT point);
// Maps between client coordinates (nullptr: screen); returns the offset
// packed as MAKELONG(dx, dy), 0 on failure.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement);
BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement);
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle);
BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu);

// ---- window tree -------------------------------------------------------------
// nullptr parent: the top-level windows.
HWND GetTopWindow(HWND parent);
HWND GetWindow(HWND hwnd, UINT command);
// The parent of a child, the owner of a popup, else nullptr.
HWND GetParent(HWND hwnd);
HWND SetParent(HWND child, HWND newParent);
HWND GetAncestor(HWND hwnd, UINT flags);
BOOL IsChild(HWND parent, HWND hwnd);
// Top-level windows first, topmost first; stops when the callback says FALSE.
BOOL EnumWindows(WNDENUMPROC callback, LPARAM lParam);
BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM lParam);
HWND FindWindowA(LPCSTR className, LPCSTR windowName);
HWND FindWindowW(LPCWSTR className, LPCWSTR windowName);
// The deepest visible window at the screen point, skipping disabled
// children (their parent gets it) and honouring window regions.
HWND WindowFromPoint(POINT screenPoint);
// The child of `parent` (or the parent itself) at a point in the parent's
// client coordinates, hidden and disabled children included; nullptr
// outside the parent.
HWND ChildWindowFromPoint(HWND parent, POINT point);
BOOL IsWindowVisible(HWND hwnd);  // it and all its parents have WS_VISIBLE
BOOL IsWindowEnabled(HWND hwnd);
// Sends WM_ENABLE when the state changes; a disabled window loses the
// focus. Returns whether it was disabled before.
BOOL EnableWindow(HWND hwnd, BOOL enable);
// Sets or clears the window region (window coordinates); the window owns
// it afterwards. Clips painting and hit testing, shapes the real window.
int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw);
// Copies the window region into `region`; returns its kind, ERROR (0) when
// there is none.
int GetWindowRgn(HWND hwnd, HRGN region);
