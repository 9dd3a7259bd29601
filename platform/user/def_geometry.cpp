// Default handling of the geometry messages and the size limits.
#include <algorithm>

#include "platform/base/rect.h"
#include "platform/user/internal/def_handlers.h"
#include "platform/user/internal/frame_layout.h"
#include "platform/user/internal/minmax.h"
#include "platform/user/internal/ops.h"
#include "platform/user/message_calls.h"
#include "platform/user/system_calls.h"

namespace platform::user::detail {

// The border width follows the thickest frame style; maximised, the window is moved out by it,
// e.g. a 1024x768 screen with border 4 gives position (-4,-4) and size 1032x776.
MINMAXINFO DefaultMinMaxInfo(const Window* w) {
  MINMAXINFO info;
  const SIZE screen = ScreenSize();
  // Maximised, the frame hangs just off the screen.
  const int border = (w->style & WS_THICKFRAME) ? GetSystemMetrics(SM_CXFRAME)
                     : (w->style & WS_DLGFRAME) ? GetSystemMetrics(SM_CXDLGFRAME)
                     : (w->style & WS_BORDER)   ? GetSystemMetrics(SM_CXBORDER)
                                                : 0;
  info.ptMaxPosition = {-border, -border};
  info.ptMaxSize = {screen.cx + 2 * border, screen.cy + 2 * border};
  info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  info.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  return info;
}

MINMAXINFO QueryMinMaxInfo(Window* w) {
  MINMAXINFO info = DefaultMinMaxInfo(w);
  // The defaults are filled first, so a window procedure only changes what it wants.
  SendMessageW(w->handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  return info;
}

LRESULT OnNcCalcSize(Window* w, WPARAM wParam, LPARAM lParam) {
  if (!lParam) return 0;
  // A nonzero wParam means an NCCALCSIZE_PARAMS whose first rectangle is changed; zero means a
  // plain RECT.
  RECT* r = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
  const FrameLayout f = LayoutFrame(w->style, w->exStyle, r->right - r->left, r->bottom - r->top,
                                    w->menu != nullptr && !w->IsChild());
  if (w->style & WS_MINIMIZE) return 0;  // minimised: no client area change
  r->left += f.insets.left;
  r->top += f.insets.top;
  // Insets never push right past left or bottom past top; a frame wider than the window gives an
  // empty client area.
  r->right = std::max(r->left, r->right - f.insets.right);
  r->bottom = std::max(r->top, r->bottom - f.insets.bottom);
  return 0;
}

LRESULT OnWindowPosChanging(Window* w, LPARAM lParam) {
  auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
  if (!pos || (pos->flags & SWP_NOSIZE)) return 0;
  // A window without a thick frame is limited only when it is overlapped, not when it is a popup
  // or child.
  if (!(w->style & WS_THICKFRAME) && (w->style & (WS_POPUP | WS_CHILD))) return 0;
  if (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) return 0;
  const HWND hwnd = w->handle;
  const MINMAXINFO info = QueryMinMaxInfo(w);
  // The WM_GETMINMAXINFO handler may destroy the window, and then w is not used.
  if (!Find(hwnd)) return 0;
  // Only a thick frame enforces the minimum track size; the maximum applies to every window
  // limited here, e.g. cx 5000 with a maximum of 1600 becomes 1600.
  pos->cx = std::min(pos->cx, static_cast<int>(info.ptMaxTrackSize.x));
  pos->cy = std::min(pos->cy, static_cast<int>(info.ptMaxTrackSize.y));
  if (w->style & WS_THICKFRAME) {
    pos->cx = std::max(pos->cx, static_cast<int>(info.ptMinTrackSize.x));
    pos->cy = std::max(pos->cy, static_cast<int>(info.ptMinTrackSize.y));
  }
  return 0;
}

LRESULT OnWindowPosChanged(Window* w, LPARAM lParam) {
  const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
  if (!pos) return 0;
  const HWND hwnd = w->handle;
  if (!(pos->flags & SWP_NOMOVE)) {
    // The position sent is the client area's corner: the window's left and top plus the client
    // offset.
    SendMessageW(hwnd, WM_MOVE, 0,
                 MAKELPARAM(static_cast<WORD>(w->rect.left + w->client.left),
                            static_cast<WORD>(w->rect.top + w->client.top)));
    // WM_MOVE runs window code that may destroy the window.
    if (!(w = Find(hwnd))) return 0;
  }
  // A state change sends WM_SIZE even when the size did not change.
  if (!(pos->flags & SWP_NOSIZE) || (pos->flags & SWP_STATECHANGED)) {
    WPARAM type = SIZE_RESTORED;
    LPARAM size = MAKELPARAM(static_cast<WORD>(w->client.right - w->client.left),
                             static_cast<WORD>(w->client.bottom - w->client.top));
    if (w->style & WS_MINIMIZE) {
      type = SIZE_MINIMIZED;
      // A minimised window reports a zero size.
      size = 0;
    } else if (w->style & WS_MAXIMIZE) {
      type = SIZE_MAXIMIZED;
    }
    SendMessageW(hwnd, WM_SIZE, type, size);
  }
  return 0;
}

}  // namespace platform::user::detail
