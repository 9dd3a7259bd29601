// The window layer's structures and callback types, with the platform's
// names and field names. Strings are UTF-8 in the A forms, UTF-16 in W.
#pragma once

#include "platform/base/win_types.h"
#include "platform/gdi/gdi_defs.h"

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using HOOKPROC = LRESULT (*)(int code, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);

// MAKEINTATOM / MAKEINTRESOURCE: a small integer passed where a name goes.
inline LPCSTR MAKEINTATOMA(ATOM atom) { return reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(atom)); }
// The atom's value is carried as a pointer, which IS_INTRESOURCE tells apart from a real string.
inline LPCWSTR MAKEINTATOMW(ATOM atom) { return reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(atom)); }
// The plain name maps to the A form.
inline LPCSTR MAKEINTATOM(ATOM atom) { return MAKEINTATOMA(atom); }
template <typename C>
inline bool IS_INTRESOURCE(const C* p) { return (reinterpret_cast<ULONG_PTR>(p) >> 16) == 0; }

// For WM_TIMER, wParam holds the timer id and lParam the callback; time and pt are the clock and
// cursor when the message was made.
struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  POINT pt{};
};
using LPMSG = MSG*;

struct WNDCLASSEXA {
  // cbSize defaults to the structure's own size, so a value-initialised class is already filled in
  // correctly.
  UINT cbSize = sizeof(WNDCLASSEXA);
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  int cbWndExtra = 0;
  HINSTANCE hInstance = nullptr;
  HICON hIcon = nullptr;
  HCURSOR hCursor = nullptr;
  HBRUSH hbrBackground = nullptr;
  LPCSTR lpszMenuName = nullptr;
  LPCSTR lpszClassName = nullptr;
  HICON hIconSm = nullptr;
};
struct WNDCLASSEXW {
  UINT cbSize = sizeof(WNDCLASSEXW);
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  int cbWndExtra = 0;
  HINSTANCE hInstance = nullptr;
  HICON hIcon = nullptr;
  HCURSOR hCursor = nullptr;
  HBRUSH hbrBackground = nullptr;
  LPCWSTR lpszMenuName = nullptr;
  LPCWSTR lpszClassName = nullptr;
  HICON hIconSm = nullptr;
};
using WNDCLASSEX = WNDCLASSEXA;

// lpszName and lpszClass are always UTF-16 here (every window is a Unicode
// window); the A creation call converts before the messages are sent.
struct CREATESTRUCTW {
  // The fields follow the platform's order, with cy and cx ahead of y and x; code that fills this
  // by position relies on that order.
  LPVOID lpCreateParams = nullptr;
  HINSTANCE hInstance = nullptr;
  HMENU hMenu = nullptr;
  HWND hwndParent = nullptr;
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  LONG style = 0;
  LPCWSTR lpszName = nullptr;
  LPCWSTR lpszClass = nullptr;
  DWORD dwExStyle = 0;
};
using CREATESTRUCT = CREATESTRUCTW;
using CREATESTRUCTA = CREATESTRUCTW;

struct CBT_CREATEWNDW {
  // Points to the creation parameters of the window being made; hwndInsertAfter sits beside it.
  CREATESTRUCTW* lpcs = nullptr;
  HWND hwndInsertAfter = nullptr;
};
using CBT_CREATEWND = CBT_CREATEWNDW;
using CBT_CREATEWNDA = CBT_CREATEWNDW;

struct CBTACTIVATESTRUCT {
  // fMouse tells whether activation came from a mouse click, and hWndActive names the window
  // active before.
  BOOL fMouse = FALSE;
  HWND hWndActive = nullptr;
};

// The position, size and SWP_ flags of a move in progress.
struct WINDOWPOS {
  HWND hwnd = nullptr;
  HWND hwndInsertAfter = nullptr;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  UINT flags = 0;
};

struct NCCALCSIZE_PARAMS {
  // Three rectangles, as the platform's WM_NCCALCSIZE lays them out, with lppos pointing at the
  // move that caused the calculation.
  RECT rgrc[3]{};
  WINDOWPOS* lppos = nullptr;
};

// Maximize uses ptMaxPosition and ptMaxSize directly as the position and size of a maximised
// window.
struct MINMAXINFO {
  POINT ptReserved{};
  POINT ptMaxSize{};
  POINT ptMaxPosition{};
  POINT ptMinTrackSize{};
  POINT ptMaxTrackSize{};
};

struct PAINTSTRUCT {
  HDC hdc = nullptr;
  BOOL fErase = FALSE;
  RECT rcPaint{};
  BOOL fRestore = FALSE;
  BOOL fIncUpdate = FALSE;
  BYTE rgbReserved[32]{};
};

inline constexpr UINT WPF_SETMINPOSITION = 0x0001;
// Flag values for WINDOWPLACEMENT's flags field.
inline constexpr UINT WPF_RESTORETOMAXIMIZED = 0x0002;
struct WINDOWPLACEMENT {
  // length defaults to the structure's size, like the other size fields here.
  UINT length = sizeof(WINDOWPLACEMENT);
  UINT flags = 0;
  UINT showCmd = 0;
  POINT ptMinPosition{};
  POINT ptMaxPosition{};
  RECT rcNormalPosition{};
};

struct TRACKMOUSEEVENT {
  // cbSize defaults to the structure's size.
  DWORD cbSize = sizeof(TRACKMOUSEEVENT);
  DWORD dwFlags = 0;
  HWND hwndTrack = nullptr;
  DWORD dwHoverTime = 0;
};

struct NONCLIENTMETRICSW {
  // SystemParametersInfoW demands this exact size, so the W call needs this structure and the A
  // call needs NONCLIENTMETRICSA.
  UINT cbSize = sizeof(NONCLIENTMETRICSW);
  int iBorderWidth = 0;
  int iScrollWidth = 0;
  int iScrollHeight = 0;
  int iCaptionWidth = 0;
  int iCaptionHeight = 0;
  LOGFONTW lfCaptionFont{};
  int iSmCaptionWidth = 0;
  int iSmCaptionHeight = 0;
  LOGFONTW lfSmCaptionFont{};
  int iMenuWidth = 0;
  int iMenuHeight = 0;
  LOGFONTW lfMenuFont{};
  LOGFONTW lfStatusFont{};
  LOGFONTW lfMessageFont{};
};
// The same layout as the W form but with LOGFONTA, so its size differs and the A call accepts only
// this structure.
struct NONCLIENTMETRICSA {
  UINT cbSize = sizeof(NONCLIENTMETRICSA);
  int iBorderWidth = 0;
  int iScrollWidth = 0;
  int iScrollHeight = 0;
  int iCaptionWidth = 0;
  int iCaptionHeight = 0;
  LOGFONTA lfCaptionFont{};
  int iSmCaptionWidth = 0;
  int iSmCaptionHeight = 0;
  LOGFONTA lfSmCaptionFont{};
  int iMenuWidth = 0;
  int iMenuHeight = 0;
  LOGFONTA lfMenuFont{};
  LOGFONTA lfStatusFont{};
  LOGFONTA lfMessageFont{};
};
using NONCLIENTMETRICS = NONCLIENTMETRICSA;

// CreateWindowEx's "use the default" position and size.
inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);
