// Where a bar lies and how it looks: arrows as frame-control buttons, the
// track in the scroll-bar colour (darkened while a page area is pressed),
// the thumb as a raised button; GetScrollBarInfo from the same geometry.
#include <algorithm>

#include "platform/base/rect.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "platform/user/widgets/draw_helpers.h"
#include "platform/user/widgets/scroll_bars.h"
#include "platform/user/widgets/scroll_track.h"

namespace platform::user::widgets {

// NonClientBarView treats a result of ESB_DISABLE_BOTH as a disabled bar.
UINT DisabledArrows(HWND hwnd, int bar);

namespace {

// The length along the bar's axis: height for a vertical bar, width for a horizontal one.
int Along(const RECT& r, bool vertical) { return vertical ? r.bottom - r.top : r.right - r.left; }

// The part of the bar between `from` and `to` along its axis.
RECT Slice(const RECT& r, bool vertical, int from, int to) {
  return vertical ? RECT{r.left, r.top + from, r.right, r.top + to} : RECT{r.left + from, r.top, r.left + to, r.bottom};
}

}  // namespace

// The layout gets two overrides. A disabled view loses its thumb. During a drag the thumb keeps
// its laid-out length but starts where the pointer put it, clamped between the arrows: with length
// 200, arrows 17 and thumb 20, a dragThumbStart of 300 clamps to 163.
ScrollGeometry BarGeometry(const BarView& view, const ScrollValues& values) {
  const int arrow = GetSystemMetrics(view.vertical ? SM_CYVSCROLL : SM_CXHSCROLL);
  ScrollGeometry g = LayoutScrollBar(values, Along(view.rect, view.vertical), arrow);
  if (!view.enabled) g.thumbStart = g.thumbEnd = 0;
  if (view.dragThumbStart >= 0 && g.HasThumb()) {
    const int length = g.thumbEnd - g.thumbStart;
    g.thumbStart = std::clamp(view.dragThumbStart, g.arrow, g.length - g.arrow - length);
    g.thumbEnd = g.thumbStart + length;
  }
  return g;
}

void PaintScrollBar(HDC dc, const BarView& view, const ScrollValues& values) {
  const RECT& r = view.rect;
  // A bar with no room paints nothing.
  if (IsRectEmpty(&r)) return;
  const ScrollGeometry g = BarGeometry(view, values);
  // Arrows look inactive when the view is disabled or the page shows the whole range.
  const bool usable = view.enabled && !values.NothingToScroll();
  const UINT inactive = usable ? 0 : DFCS_INACTIVE;
  RECT first = Slice(r, view.vertical, 0, g.arrow);
  RECT second = Slice(r, view.vertical, g.length - g.arrow, g.length);
  // A pressed arrow draws pushed and flat; pressedPart is set only while the pointer is still on
  // the pressed part.
  DrawFrameControl(dc, &first, DFC_SCROLL,
                   (view.vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | inactive |
                       (view.pressedPart == SB_LINEUP ? DFCS_PUSHED | DFCS_FLAT : 0));
  DrawFrameControl(dc, &second, DFC_SCROLL,
                   (view.vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | inactive |
                       (view.pressedPart == SB_LINEDOWN ? DFCS_PUSHED | DFCS_FLAT : 0));
  // With no track between the arrows, only the arrows are drawn.
  if (g.Track() <= 0) return;
  if (!g.HasThumb()) {
    FillSys(dc, Slice(r, view.vertical, g.arrow, g.length - g.arrow), COLOR_SCROLLBAR);
    return;
  }
  // Each page area runs from its arrow to the thumb, so the pressed side darkens only up to the
  // thumb.
  FillSys(dc, Slice(r, view.vertical, g.arrow, g.thumbStart),
          view.pressedPart == SB_PAGEUP ? COLOR_3DDKSHADOW : COLOR_SCROLLBAR);
  FillSys(dc, Slice(r, view.vertical, g.thumbEnd, g.length - g.arrow),
          view.pressedPart == SB_PAGEDOWN ? COLOR_3DDKSHADOW : COLOR_SCROLLBAR);
  RECT thumb = Slice(r, view.vertical, g.thumbStart, g.thumbEnd);
  DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE);
}

bool NonClientBarRect(HWND hwnd, int bar, RECT& screen) {
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
  RECT c{};
  // If this fails, `screen` is left untouched and false is returned.
  if (!GetClientRect(hwnd, &c)) return false;
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  OffsetRect(&c, origin.x, origin.y);
  // The bar sits just outside the client area in screen coordinates, right of it or below it, with
  // the system bar thickness. The rect is written even when the style lacks the bar; the return
  // says whether the bar is present.
  if (bar == SB_VERT) screen = RECT{c.right, c.top, c.right + GetSystemMetrics(SM_CXVSCROLL), c.bottom};
  else screen = RECT{c.left, c.bottom, c.right, c.bottom + GetSystemMetrics(SM_CYHSCROLL)};
  return (style & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
}

BarView NonClientBarView(HWND hwnd, int bar) {
  BarView view;
  view.vertical = bar == SB_VERT;
  NonClientBarRect(hwnd, bar, view.rect);
  // The bar is enabled only if the window is enabled and its arrows are not both disabled;
  // ApplyTracking then adds press and drag state if this bar is being tracked.
  view.enabled = IsWindowEnabled(hwnd) && DisabledArrows(hwnd, bar) != ESB_DISABLE_BOTH;
  ApplyTracking(hwnd, bar, view);
  return view;
}

void PaintNonClientScrollBars(HWND hwnd, HDC windowDc) {
  RECT window{};
  GetWindowRect(hwnd, &window);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
  // Bars run horizontal first, then vertical; one is skipped if its style bit is off or
  // FindBarValues returns nothing.
  for (int bar : {SB_HORZ, SB_VERT}) {
    if (!(style & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL))) continue;
    ScrollValues* values = FindBarValues(hwnd, bar, true);
    if (!values) continue;
    BarView view = NonClientBarView(hwnd, bar);
    // The screen rect moves into window-DC coordinates, whose origin is the window's top-left
    // corner.
    OffsetRect(&view.rect, -window.left, -window.top);
    PaintScrollBar(windowDc, view, *values);
  }
  // With both bars, the square where they meet (vertical bar's width by horizontal bar's height)
  // is filled with the face colour.
  if ((style & WS_HSCROLL) && (style & WS_VSCROLL)) {
    RECT v{}, h{};
    NonClientBarRect(hwnd, SB_VERT, v);
    NonClientBarRect(hwnd, SB_HORZ, h);
    RECT corner{v.left, h.top, v.right, h.bottom};
    OffsetRect(&corner, -window.left, -window.top);
    FillSys(windowDc, corner, COLOR_3DFACE);
  }
}

}  // namespace platform::user::widgets

using namespace platform::user::widgets;

BOOL GetScrollBarInfo(HWND hwnd, LONG object, PSCROLLBARINFO info) {
  // Any cbSize other than the exact structure size fails.
  if (!info || info->cbSize != sizeof(SCROLLBARINFO) || !IsWindow(hwnd)) return FALSE;
  int bar = SB_CTL;
  BarView view;
  // OBJID_HSCROLL and OBJID_VSCROLL give the window's own bars; OBJID_CLIENT answers only for a
  // scrollbar control and uses SB_CTL.
  if (object == OBJID_HSCROLL || object == OBJID_VSCROLL) {
    bar = object == OBJID_VSCROLL ? SB_VERT : SB_HORZ;
    view = NonClientBarView(hwnd, bar);
  } else if (object == OBJID_CLIENT) {
    if (!IsScrollBarWindow(hwnd)) return FALSE;
    view = ScrollControlView(hwnd);
  } else {
    return FALSE;
  }
  ScrollValues* values = FindBarValues(hwnd, bar, true);
  if (!values) return FALSE;
  const ScrollGeometry g = BarGeometry(view, *values);
  // The struct is zeroed so no stale rgstate flags survive, keeping the caller's cbSize.
  const DWORD cbSize = info->cbSize;
  *info = SCROLLBARINFO{};
  info->cbSize = cbSize;
  info->rcScrollBar = view.rect;
  // Thumb top and bottom are offsets from the bar's start, arrow included, not screen coordinates.
  info->dxyLineButton = g.arrow;
  info->xyThumbTop = g.thumbStart;
  info->xyThumbBottom = g.thumbEnd;
  // A control counts as shown when its window is visible; a window bar counts as shown when its
  // style bit is set.
  const bool shown = bar == SB_CTL ? IsWindowVisible(hwnd) != FALSE
                                   : (GetWindowLongPtrW(hwnd, GWL_STYLE) & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
  if (!shown) info->rgstate[0] |= STATE_SYSTEM_INVISIBLE;
  if (!view.enabled || values->NothingToScroll()) info->rgstate[0] |= STATE_SYSTEM_UNAVAILABLE;
  if (!g.HasThumb()) info->rgstate[3] |= STATE_SYSTEM_INVISIBLE;
  if (view.pressedPart >= 0) {
    static constexpr int kStateOfPart[6] = {1, 5, 2, 4, 0, 3};  // SB_ code -> rgstate slot
    // The bound keeps the index inside the six-entry table.
    if (view.pressedPart <= SB_THUMBTRACK) info->rgstate[kStateOfPart[view.pressedPart]] |= STATE_SYSTEM_PRESSED;
  }
  return TRUE;
}
