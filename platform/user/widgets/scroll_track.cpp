// Tracking a press on a scroll bar: the request is sent at once and
// repeated on a timer for arrows and page areas while the pointer stays on
// the part; the thumb follows the pointer with SB_THUMBTRACK and ends with
// SB_THUMBPOSITION; SB_ENDSCROLL closes every press.
#include "platform/user/widgets/scroll_track.h"

#include "platform/base/rect.h"
#include "platform/user/user.h"
#include "platform/user/widgets/menu_bar.h"

namespace platform::user::widgets {

// Defined with the painting code; ViewOf uses it for a window's own bars.
BarView NonClientBarView(HWND hwnd, int bar);

namespace {

// This is the single press in progress. A null hwnd means none, so only one bar is tracked at a
// time. dragThumbStart is -1 unless the thumb is dragged. onPart goes false while the pointer is
// off the pressed arrow or page area, which pauses repeats and the pressed look.
struct Tracking {
  HWND hwnd = nullptr;
  int bar = -1;
  int part = -1;
  bool onPart = false;
  int dragThumbStart = -1;
};
Tracking g_tracking;

// Where the requests go: a window's own bar tells the window; a control
// tells its parent, naming itself in lParam.
void Send(HWND hwnd, int bar, int code, int pos) {
  // A control's orientation comes from SBS_VERT; a window bar's orientation comes from which bar
  // it is.
  const bool vertical = bar == SB_CTL ? (GetWindowLongPtrW(hwnd, GWL_STYLE) & SBS_VERT) != 0 : bar == SB_VERT;
  const UINT msg = vertical ? WM_VSCROLL : WM_HSCROLL;
  // The position travels in the high word of wParam, so only 16 bits of it reach the receiver.
  const WPARAM wParam = MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos));
  if (bar == SB_CTL) {
    if (HWND parent = GetParent(hwnd)) SendMessageW(parent, msg, wParam, reinterpret_cast<LPARAM>(hwnd));
  } else {
    SendMessageW(hwnd, msg, wParam, 0);
  }
}

BarView ViewOf(HWND hwnd, int bar) { return bar == SB_CTL ? ScrollControlView(hwnd) : NonClientBarView(hwnd, bar); }

// The distance of a screen point along the bar from its start; it may be negative or beyond the
// length.
int Offset(const BarView& view, POINT screen) {
  return view.vertical ? screen.y - view.rect.top : screen.x - view.rect.left;
}

void Redraw(HWND hwnd, int bar) {
  if (bar == SB_CTL) {
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
  } else {
    // Window bars live in the frame, so the frame is redrawn; RDW_UPDATENOW paints before
    // returning, which keeps the bar current inside the modal loop.
    RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
  }
}

POINT ScreenOf(const MSG& msg) {
  POINT p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
  // Client mouse messages carry client coordinates and are converted; non-client ones already
  // carry screen coordinates.
  if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) ClientToScreen(msg.hwnd, &p);
  return p;
}

}  // namespace

void ApplyTracking(HWND hwnd, int bar, BarView& view) {
  // Only the tracked bar of the tracked window is marked; any other view stays as its caller built
  // it.
  if (g_tracking.hwnd != hwnd || g_tracking.bar != bar) return;
  if (g_tracking.onPart) view.pressedPart = g_tracking.part;
  view.dragThumbStart = g_tracking.dragThumbStart;
}

BarView ScrollControlView(HWND control) {
  BarView view;
  view.vertical = (GetWindowLongPtrW(control, GWL_STYLE) & SBS_VERT) != 0;
  GetClientRect(control, &view.rect);
  POINT origin{0, 0};
  ClientToScreen(control, &origin);
  // The rect is moved to screen coordinates so offsets match the screen points of a press.
  OffsetRect(&view.rect, origin.x, origin.y);
  view.enabled = IsWindowEnabled(control) != FALSE;
  ApplyTracking(control, SB_CTL, view);
  return view;
}

void TrackScrollBar(HWND hwnd, int bar, POINT screen) {
  ScrollValues* values = FindBarValues(hwnd, bar, true);
  // If another press is already being tracked, this one is ignored.
  if (!values || g_tracking.hwnd) return;
  BarView view = ViewOf(hwnd, bar);
  if (!view.enabled || values->NothingToScroll()) return;
  ScrollGeometry g = BarGeometry(view, *values);
  const int part = ScrollPartAt(g, Offset(view, screen));
  if (part < 0) return;
  // grab keeps the pointer on the same spot of the thumb: pressing 5 pixels into a thumb at 60
  // gives grab 5, so a later pointer at 100 puts the thumb at 95.
  const int grab = Offset(view, screen) - g.thumbStart;  // where the thumb was taken
  // Set before the first Send and Redraw so painting already shows the pressed part.
  g_tracking = Tracking{hwnd, bar, part, true, part == SB_THUMBTRACK ? g.thumbStart : -1};
  values->trackPos = values->pos;
  SetCapture(hwnd);
  // Arrows and page areas fire once at once, then repeat after kFirstRepeatMs; the thumb sends
  // nothing until it moves.
  if (part != SB_THUMBTRACK) {
    Send(hwnd, bar, part, 0);
    SetTimer(hwnd, kScrollTimerId, kFirstRepeatMs, nullptr);
  }
  if (IsWindow(hwnd)) Redraw(hwnd, bar);
  int lastPos = values->pos;
  bool done = false;
  // The loop ends on button up, Escape, destruction of the window, or capture moving elsewhere.
  while (!done && IsWindow(hwnd) && GetCapture() == hwnd) {
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      WaitMessage();
      continue;
    }
    // WM_QUIT is posted again so the outer message loop still receives it.
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    // A message that the filter hook claims is skipped.
    if (CallMsgFilterW(&msg, MSGF_SCROLLBAR)) continue;
    switch (msg.message) {
      case WM_MOUSEMOVE:
      case WM_NCMOUSEMOVE: {
        // The values are fetched again on each move, because messages dispatched inside the loop
        // can change the bar.
        values = FindBarValues(hwnd, bar, true);
        if (!values) break;
        const POINT p = ScreenOf(msg);
        const BarView now = ViewOf(hwnd, bar);
        if (part == SB_THUMBTRACK) {
          BarView plain = now;
          plain.dragThumbStart = -1;
          // The position is measured against the undragged layout, so the drag override doesn't
          // shift its own origin.
          const ScrollGeometry base = BarGeometry(plain, *values);
          const int start = Offset(now, p) - grab;
          g_tracking.dragThumbStart = start;
          const int pos = PositionFromThumb(*values, base, start);
          values->trackPos = pos;
          // SB_THUMBTRACK goes out only when the position changes, not on every pixel of movement.
          if (pos != lastPos) {
            lastPos = pos;
            Send(hwnd, bar, SB_THUMBTRACK, pos);
          }
        } else {
          BarView plain = now;
          plain.pressedPart = -1;
          // Hit testing uses the plain layout with no pressed part, and onPart then gates repeats
          // and the pressed look.
          const bool on = PtInRect(&now.rect, p) && ScrollPartAt(BarGeometry(plain, *values), Offset(now, p)) == part;
          g_tracking.onPart = on;
        }
        if (IsWindow(hwnd)) Redraw(hwnd, bar);
        break;
      }
      case WM_TIMER:
        if (msg.hwnd == hwnd && msg.wParam == kScrollTimerId) {
          // The first tick switches to the faster kRepeatMs; ticks while the pointer is off the
          // part send nothing.
          SetTimer(hwnd, kScrollTimerId, kRepeatMs, nullptr);
          if (g_tracking.onPart) Send(hwnd, bar, part, 0);
          break;
        }
        // Timers that belong to anything else are dispatched normally.
        DispatchMessageW(&msg);
        break;
      case WM_LBUTTONUP:
      case WM_NCLBUTTONUP: done = true; break;
      case WM_KEYDOWN:
        if (msg.wParam == 0x1B) done = true;  // Escape ends the press
        break;
      default:
        // Other mouse input and characters are swallowed during the press; everything else is
        // dispatched so the thread keeps working.
        if ((msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) || msg.message == WM_CHAR) break;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        break;
    }
  }
  // Cleared before the final messages so the last redraw shows no press.
  g_tracking = Tracking{};
  if (!IsWindow(hwnd)) return;
  KillTimer(hwnd, kScrollTimerId);
  if (GetCapture() == hwnd) ReleaseCapture();
  if (part == SB_THUMBTRACK) {
    // A thumb drag ends with SB_THUMBPOSITION carrying the last trackPos.
    if (ScrollValues* v = FindBarValues(hwnd, bar, true)) Send(hwnd, bar, SB_THUMBPOSITION, v->trackPos);
  }
  // IsWindow is checked again because each Send can destroy the window.
  if (IsWindow(hwnd)) Send(hwnd, bar, SB_ENDSCROLL, 0);
  if (IsWindow(hwnd)) Redraw(hwnd, bar);
}

void TrackNonClientScrollBar(HWND hwnd, WPARAM hit, POINT screen) {
  if (hit == static_cast<WPARAM>(HTVSCROLL)) TrackScrollBar(hwnd, SB_VERT, screen);
  else if (hit == static_cast<WPARAM>(HTHSCROLL)) TrackScrollBar(hwnd, SB_HORZ, screen);
}

bool HandleNonClientScrollMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // The default procedure paints the bars itself now (through the hook
  // RegisterStandardControls installs); painting here as well would draw
  // them twice. A press is tracked here, from the window's own procedure.
  switch (msg) {
    case WM_NCPAINT: result = DefWindowProcW(hwnd, msg, wParam, lParam); return true;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      // Only presses on a scroll bar hit code are taken; anything else goes back to the caller.
      if (wParam != static_cast<WPARAM>(HTVSCROLL) && wParam != static_cast<WPARAM>(HTHSCROLL)) return false;
      TrackNonClientScrollBar(hwnd, wParam, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      result = 0;
      return true;
    default: return false;
  }
}

}  // namespace platform::user::widgets
