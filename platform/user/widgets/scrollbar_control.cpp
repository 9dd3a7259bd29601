// The "scrollbar" class: a bar filling its window (SBS_HORZ / SBS_VERT) or
// a size grip (SBS_SIZEGRIP, SBS_SIZEBOX); presses track modally and tell
// the parent with WM_HSCROLL / WM_VSCROLL naming the control in lParam.
#include "platform/base/rect.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "platform/user/widgets/draw_helpers.h"
#include "platform/user/widgets/scroll_bars.h"
#include "platform/user/widgets/scroll_track.h"

namespace platform::user::widgets {

namespace {

// Either size-grip style turns the control into a grip instead of a bar.
bool IsGrip(HWND hwnd) { return (GetWindowLongPtrW(hwnd, GWL_STYLE) & (SBS_SIZEGRIP | SBS_SIZEBOX)) != 0; }

void Paint(HWND hwnd, HDC dc) {
  RECT r{};
  GetClientRect(hwnd, &r);
  if (IsGrip(hwnd)) {
    FillRect(dc, &r, GetSysColorBrush(COLOR_3DFACE));
    DrawFrameControl(dc, &r, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
    return;
  }
  ScrollValues* values = FindBarValues(hwnd, SB_CTL, true);
  if (!values) return;
  BarView view = ScrollControlView(hwnd);
  // The view keeps its enabled and tracking state, but its screen rect is swapped for the client
  // rect the control's DC uses.
  view.rect = r;  // client coordinates for painting
  PaintScrollBar(dc, view, *values);
}

LRESULT OnPaint(HWND hwnd, HDC given) {
  // WM_PAINT and WM_PRINTCLIENT share this path, with the DC from wParam passed to PaintClient.
  return PaintClient(hwnd, given, [&](HDC dc) { Paint(hwnd, dc); });
}

LRESULT OnLButtonDown(HWND hwnd, LPARAM lParam) {
  if (IsGrip(hwnd)) {
    // The grip sizes the top-level window as its corner would.
    HWND top = GetAncestor(hwnd, GA_ROOT);
    POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // The press point in screen coordinates becomes the WM_SYSCOMMAND point in lParam.
    ClientToScreen(hwnd, &p);
    if (top) SendMessageW(top, WM_SYSCOMMAND, SC_SIZE + 8 /* bottom-right */, MAKELPARAM(p.x, p.y));
    return 0;
  }
  POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ClientToScreen(hwnd, &p);
  // This blocks in the modal tracking loop until the press ends.
  TrackScrollBar(hwnd, SB_CTL, p);
  return 0;
}

LRESULT OnScrollMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  SCROLLINFO info;
  switch (msg) {
    case SBM_SETPOS: return SetScrollPos(hwnd, SB_CTL, static_cast<int>(wParam), static_cast<BOOL>(lParam));
    case SBM_GETPOS: return GetScrollPos(hwnd, SB_CTL);
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
      // The reply is the position from before the range change, which may clamp it.
      const int previous = GetScrollPos(hwnd, SB_CTL);
      // Only SBM_SETRANGEREDRAW asks for a redraw.
      SetScrollRange(hwnd, SB_CTL, static_cast<int>(wParam), static_cast<int>(lParam), msg == SBM_SETRANGEREDRAW);
      return previous;
    }
    case SBM_GETRANGE: return GetScrollRange(hwnd, SB_CTL, reinterpret_cast<LPINT>(wParam), reinterpret_cast<LPINT>(lParam));
    case SBM_SETSCROLLINFO:
      // wParam carries the redraw flag and lParam the info.
      return SetScrollInfo(hwnd, SB_CTL, reinterpret_cast<LPCSCROLLINFO>(lParam), static_cast<BOOL>(wParam));
    case SBM_GETSCROLLINFO: return GetScrollInfo(hwnd, SB_CTL, reinterpret_cast<LPSCROLLINFO>(lParam));
    case SBM_GETSCROLLBARINFO: return GetScrollBarInfo(hwnd, OBJID_CLIENT, reinterpret_cast<PSCROLLBARINFO>(lParam));
    case SBM_ENABLE_ARROWS: return EnableScrollBar(hwnd, SB_CTL, static_cast<UINT>(wParam));
    default: (void)info; return 0;
  }
}

LRESULT ScrollBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE: {
      FindBarValues(hwnd, SB_CTL, true);
      SCROLLINFO info;
      info.fMask = SIF_ALL;
      info.nMax = 0;  // a new control scrolls nothing until told
      SetScrollInfo(hwnd, SB_CTL, &info, FALSE);
      return 0;
    }
    // Erasing is skipped; painting fills the client area itself.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return OnPaint(hwnd, reinterpret_cast<HDC>(wParam));
    case WM_PRINTCLIENT: return OnPaint(hwnd, reinterpret_cast<HDC>(wParam));
    // Repainted so the bar switches to or from the inactive look.
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return OnLButtonDown(hwnd, lParam);
    // Each SBM_ message is forwarded to the matching SB_CTL scroll call on the control itself.
    case SBM_SETPOS: case SBM_GETPOS: case SBM_SETRANGE: case SBM_SETRANGEREDRAW: case SBM_GETRANGE:
    case SBM_SETSCROLLINFO: case SBM_GETSCROLLINFO: case SBM_GETSCROLLBARINFO: case SBM_ENABLE_ARROWS:
      return OnScrollMessage(hwnd, msg, wParam, lParam);
    default: return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

void RegisterScrollBarClass() {
  WNDCLASSEXW wc;
  // CS_DBLCLKS delivers double clicks as WM_LBUTTONDBLCLK, which starts tracking just as a press
  // does.
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = ScrollBarProc;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.lpszClassName = u"scrollbar";
  RegisterSystemClass(wc);
}

}  // namespace platform::user::widgets
