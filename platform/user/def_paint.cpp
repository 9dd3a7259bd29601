// Default painting: WM_PAINT, the class background, WM_SETREDRAW, WM_PRINT
// and the control colours.
#include "platform/base/rect.h"
#include "platform/gdi/gdi.h"
#include "platform/user/internal/def_handlers.h"
#include "platform/user/internal/ops.h"
#include "platform/user/message_calls.h"
#include "platform/user/paint_calls.h"
#include "platform/user/window_calls.h"

namespace platform::user::detail {

namespace {

// A class brush may be a system colour index plus one.
HBRUSH ResolveBrush(HBRUSH brush) {
  const auto value = reinterpret_cast<ULONG_PTR>(brush);
  // Values 1 to 31 are taken as a system colour index plus one; e.g. COLOR_WINDOW + 1 resolves to
  // the COLOR_WINDOW brush.
  if (value > 0 && value <= 31) return GetSysColorBrush(static_cast<int>(value - 1));
  return brush;
}

}  // namespace

LRESULT OnPaint(Window* w) {
  PAINTSTRUCT ps;
  // Nothing is drawn; the pair only ends the pending paint.
  if (BeginPaint(w->handle, &ps)) EndPaint(w->handle, &ps);
  return 0;
}

LRESULT OnEraseBkgnd(Window* w, WPARAM dcParam) {
  HDC dc = reinterpret_cast<HDC>(dcParam);
  // Without a class brush or a DC, 0 reports that nothing was erased.
  if (!w->cls || !w->cls->background || !dc) return 0;
  // The fill is in client coordinates, which the DC's origin provides.
  RECT r{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
  FillRect(dc, &r, ResolveBrush(w->cls->background));
  return 1;
}

LRESULT OnSetRedraw(Window* w, WPARAM enable) {
  w->redrawDisabled = !enable;
  // Disabling redraw also drops the window's pending paint state.
  if (!enable) ForgetPaintState(w);
  return 0;
}

LRESULT OnPrint(Window* w, WPARAM dcParam, LPARAM flags) {
  HDC dc = reinterpret_cast<HDC>(dcParam);
  if (!dc) return 0;
  if ((flags & PRF_CHECKVISIBLE) && !IsReallyVisible(w)) return 0;
  const HWND hwnd = w->handle;
  if (flags & PRF_NONCLIENT) {
    // The frame is painted first, and the window may not survive it.
    PaintStandardFrame(w, dc);
    if (!(w = Find(hwnd))) return 0;
  }
  if (flags & (PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN)) {
    // The client parts draw with the client origin at (0, 0).
    const int saved = SaveDC(dc);
    // With the frame printed, the DC's origin is at the window's corner, so it moves to the
    // client's corner; without it, the DC is taken to start at the client.
    const int dx = (flags & PRF_NONCLIENT) ? w->client.left : 0;
    const int dy = (flags & PRF_NONCLIENT) ? w->client.top : 0;
    OffsetViewportOrgEx(dc, dx, dy, nullptr);
    IntersectClipRect(dc, 0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top);
    if (flags & PRF_ERASEBKGND) SendMessageW(hwnd, WM_ERASEBKGND, dcParam, 0);
    if ((flags & PRF_CLIENT) && Find(hwnd)) SendMessageW(hwnd, WM_PRINTCLIENT, dcParam, flags);
    if ((flags & PRF_CHILDREN) && (w = Find(hwnd))) {
      // Handles are copied first because the sends below may change the child list.
      std::vector<HWND> children;
      for (Window* c : w->children) children.push_back(c->handle);
      // Bottom first, so upper children end on top.
      for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Window* c = Find(*it);
        if (!c || !(c->style & WS_VISIBLE)) continue;
        const int inner = SaveDC(dc);
        // Each child is placed at its rectangle within the client area and clipped to its own
        // size.
        OffsetViewportOrgEx(dc, c->rect.left, c->rect.top, nullptr);
        IntersectClipRect(dc, 0, 0, c->rect.right - c->rect.left, c->rect.bottom - c->rect.top);
        // Children always print their frames, whatever flags the parent got.
        SendMessageW(*it, WM_PRINT, dcParam, flags | PRF_NONCLIENT);
        RestoreDC(dc, inner);
      }
    }
    RestoreDC(dc, saved);
  }
  return 0;
}

LRESULT OnCtlColor(UINT msg, WPARAM dcParam) {
  HDC dc = reinterpret_cast<HDC>(dcParam);
  // Edits and list boxes get the window colour, scroll bars the scroll-bar colour and all others
  // the 3D face; text is always the window text colour.
  const bool field = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX;
  const int back = field ? COLOR_WINDOW : (msg == WM_CTLCOLORSCROLLBAR ? COLOR_SCROLLBAR : COLOR_3DFACE);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(back));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(back));
}

}  // namespace platform::user::detail
