// Scroll bars: the values behind a window's non-client bars (WS_HSCROLL,
// WS_VSCROLL) and behind "scrollbar" controls, the calls that read and
// change them, their standard look, and the modal tracking of a press.
#pragma once

#include "platform/user/user_types.h"
#include "platform/user/widgets/scroll_defs.h"
#include "platform/user/widgets/scroll_model.h"

using LPINT = int*;

// SB_HORZ / SB_VERT: the window's own bars; SB_CTL: a "scrollbar" control.
// Values are clamped as ScrollValues describes; a non-client bar whose
// range becomes empty is hidden (kept but disabled with
// SIF_DISABLENOSCROLL) and shown again when there is something to scroll.
// Returns the new position; 0 for a dead window or a bad structure.
int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw);
// FALSE for a dead window, a bad cbSize, or a bar the window does not have.
BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info);
// Return the previous position (SetScrollPos) or the position.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, LPINT min, LPINT max);
// Adds or removes WS_HSCROLL / WS_VSCROLL (SB_BOTH: both) and recomputes
// the frame; SB_CTL shows or hides the control.
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows);
// OBJID_HSCROLL / OBJID_VSCROLL: the window's bar; OBJID_CLIENT: a
// "scrollbar" control. The bar rectangle is in screen coordinates, the
// thumb (xyThumbTop, xyThumbBottom) and dxyLineButton along the bar from
// its start. rgstate[0] has STATE_SYSTEM_INVISIBLE for a bar not shown and
// STATE_SYSTEM_UNAVAILABLE for a disabled bar or one with nothing to
// scroll. FALSE for a dead window, a bad cbSize or object.
BOOL GetScrollBarInfo(HWND hwnd, LONG object, PSCROLLBARINFO info);

namespace platform::user::widgets {

// Paints the window's non-client bars (and the corner between them) into
// a window DC. Window procedures call it after the default WM_NCPAINT.
void PaintNonClientScrollBars(HWND hwnd, HDC windowDc);
// WM_NCLBUTTONDOWN with HTHSCROLL / HTVSCROLL: tracks the press modally
// (arrows and page areas repeat on a timer, the thumb drags), sending
// WM_HSCROLL / WM_VSCROLL to the window, until the button is released.
void TrackNonClientScrollBar(HWND hwnd, WPARAM hit, POINT screen);
// Kept for window procedures written before DefWindowProc painted and
// tracked the bars itself: WM_NCPAINT goes to DefWindowProc (which draws
// them), WM_NCLBUTTONDOWN on a scroll bar is tracked (the answer tells
// whether the message was taken).
bool HandleNonClientScrollMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);

// A bar's place and looks, shared by non-client bars and controls.
struct BarView {
  RECT rect{};  // in the DC's coordinates
  bool vertical = true;
  bool enabled = true;
  int pressedPart = -1;  // SB_LINEUP ... SB_THUMBTRACK, or -1
  int dragThumbStart = -1;  // while dragging: the thumb's start along the bar
};
void PaintScrollBar(HDC dc, const BarView& view, const ScrollValues& values);
ScrollGeometry BarGeometry(const BarView& view, const ScrollValues& values);

// The values of a bar; nullptr when the window has none for `bar`.
ScrollValues* FindBarValues(HWND hwnd, int bar, bool create);
// A window of the "scrollbar" class.
bool IsScrollBarWindow(HWND hwnd);
void RegisterScrollBarClass();

}  // namespace platform::user::widgets
