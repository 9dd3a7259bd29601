// Painting: update areas, WM_PAINT, and device contexts of windows. A
// window's DC draws into its top-level window's pixels, clipped to the
// window, the siblings above it, its parents' client areas and window
// regions; what it changed is presented through the back end.
#pragma once

#include "platform/user/messages.h"
#include "platform/user/user_types.h"

// Adds `rect` (client coordinates; nullptr: the whole client area) to the
// update area; `erase` asks for WM_ERASEBKGND. WM_PAINT follows when the
// queue is otherwise empty.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL ValidateRgn(HWND hwnd, HRGN region);
// The update area's bounding box; FALSE when there is none.
BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase);
// Sends WM_PAINT at once when the window has an update area.
BOOL UpdateWindow(HWND hwnd);
// RDW_INVALIDATE / RDW_VALIDATE, RDW_ERASE, RDW_FRAME, RDW_INTERNALPAINT,
// RDW_ALLCHILDREN / RDW_NOCHILDREN, RDW_UPDATENOW / RDW_ERASENOW.
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags);
// Sends WM_NCPAINT for a pending frame and WM_ERASEBKGND for a pending
// erase, returns a client DC clipped to the update area, and validates it.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
// Client DC (GetDC), whole-window DC (GetWindowDC), or GetDCEx with
// DCX_WINDOW, DCX_INTERSECTRGN / DCX_EXCLUDERGN (`clip` in window or client
// coordinates, taken over as the platform does), DCX_USESTYLE, DCX_CACHE,
// DCX_CLIPCHILDREN, DCX_CLIPSIBLINGS. nullptr for a dead window or without
// pixels (hidden top-level windows still have them). GetDC(nullptr) is a
// DC on the whole screen image nobody sees (for measuring).
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags);
// Presents what was drawn and frees the DC; 1 on success.
int ReleaseDC(HWND hwnd, HDC dc);
// The background brush of the window's class (system colour brushes as
// COLOR_x + 1 work too); fills `rect` in `dc`.
BOOL PaintDesktop(HDC dc);
