// Update areas and WM_PAINT: what needs painting, in which order, and the
// calls that invalidate, validate and paint now.
#include <algorithm>

#include "platform/base/rect.h"
#include "platform/gdi/gdi.h"
#include "platform/user/internal/ops.h"
#include "platform/user/message_calls.h"
#include "platform/user/paint_calls.h"
#include "platform/user/window_calls.h"

namespace platform::user::detail {

namespace {

// Update areas are in client coordinates, so the clip is (0,0) to the client size: client
// {10,30,210,130} gives {0,0,200,100}.
RECT ClientBounds(const Window* w) {
  return RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
}

// The update area is a single bounding rectangle. Adding {0,0,10,10} and then {50,50,60,60} gives
// {0,0,60,60}. Parts outside the client area are clipped, and a rectangle wholly outside adds
// nothing.
void AddUpdate(Window* w, const RECT& r) {
  RECT clipped;
  const RECT bounds = ClientBounds(w);
  if (!IntersectRect(&clipped, &r, &bounds)) return;
  if (IsRectEmpty(&w->update)) w->update = clipped;
  else UnionRect(&w->update, &w->update, &clipped);
}

// Parents before their children: a parent that does not clip its children
// paints over them first.
Window* SearchPaint(Window* w, bool matches, HWND filter) {
  // A hidden window's whole subtree is skipped. matches turns true at the filter window and stays
  // true below it, so only the filter and its descendants are returned.
  for (Window* c : w->children) {
    if (!(c->style & WS_VISIBLE)) continue;
    const bool m = matches || c->handle == filter;
    if (m && NeedsPaint(c)) return c;
    if (Window* found = SearchPaint(c, m, filter)) return found;
  }
  return nullptr;
}

}  // namespace

bool NeedsPaint(const Window* w) {
  // While redraw is disabled nothing counts as needing paint, including a pending frame.
  if (w->redrawDisabled) return false;
  return !IsRectEmpty(&w->update) || w->internalPaint || w->frameNeeded;
}

Window* FindWindowNeedingPaint(HWND filter) {
  // A dead filter finds nothing; a null filter searches every window under the desktop.
  if (filter && !Find(filter)) return nullptr;
  return SearchPaint(S().desktop, filter == nullptr, filter);
}

void InvalidateWindowArea(Window* w, const RECT* clientRect, bool erase, bool frame, bool children) {
  // Nothing is recorded for the desktop, for windows not really visible, or for windows with
  // redraw disabled.
  if (!w || w == S().desktop || !IsReallyVisible(w) || w->redrawDisabled) return;
  const RECT all = ClientBounds(w);
  const RECT area = clientRect ? *clientRect : all;
  AddUpdate(w, area);
  // The erase flag is set only if something is left in the update area after clipping.
  if (erase && !IsRectEmpty(&w->update)) w->eraseNeeded = true;
  if (frame) w->frameNeeded = true;
  // Children: always with RDW_ALLCHILDREN; otherwise when the parent paints
  // over them (no WS_CLIPCHILDREN).
  if (!children && (w->style & WS_CLIPCHILDREN)) return;
  for (Window* c : w->children) {
    if (!(c->style & WS_VISIBLE)) continue;
    RECT overlap;
    // The overlap is moved into the child's client coordinates: with child rect.left 20,
    // client.left 2 and overlap left 25, it becomes 3. Any part outside the child's client area
    // also marks the child's frame.
    if (!IntersectRect(&overlap, &area, &c->rect)) continue;
    RECT inChild = overlap;
    OffsetRect(&inChild, -c->rect.left - c->client.left, -c->rect.top - c->client.top);
    RECT childClient = ClientBounds(c);
    RECT clientPart;
    const bool touchesFrame = !IntersectRect(&clientPart, &inChild, &childClient) || !EqualRect(&clientPart, &inChild);
    InvalidateWindowArea(c, &inChild, erase, frame || touchesFrame, children);
  }
}

void InvalidateParentArea(Window* parent, const RECT& rectInParentClient) {
  if (!parent || parent == S().desktop) return;
  // The parent is erased, but its children are handled below.
  InvalidateWindowArea(parent, &rectInParentClient, true, false, false);
  // Siblings under the uncovered area show again too.
  for (Window* c : parent->children) {
    if (!(c->style & WS_VISIBLE)) continue;
    RECT overlap;
    if (!IntersectRect(&overlap, &rectInParentClient, &c->rect)) continue;
    OffsetRect(&overlap, -c->rect.left - c->client.left, -c->rect.top - c->client.top);
    // Each visible sibling under the area is invalidated in full: erase, frame and all its
    // children.
    InvalidateWindowArea(c, &overlap, true, true, true);
  }
}

void ValidateWindowArea(Window* w, const RECT* clientRect) {
  if (!clientRect) {
    // A null rectangle clears the whole update area and the internal paint request; a pending
    // frame stays.
    SetRectEmpty(&w->update);
    w->eraseNeeded = false;
    w->internalPaint = false;
    return;
  }
  // A bounding box can only shrink when the validated part covers a side.
  RECT remaining;
  // When the validated rectangle covers the whole update area, the result is empty and the update
  // is cleared.
  if (SubtractRect(&remaining, &w->update, clientRect)) w->update = remaining;
  else SetRectEmpty(&w->update);
  if (IsRectEmpty(&w->update)) w->eraseNeeded = false;
}

void ForgetPaintState(Window* w) {
  SetRectEmpty(&w->update);
  // Clears every pending paint state, frame included.
  w->eraseNeeded = w->frameNeeded = w->internalPaint = false;
}

void SendNcPaint(Window* w) {
  // The flag is cleared before sending, so a frame invalidated again during WM_NCPAINT keeps the
  // new request.
  w->frameNeeded = false;
  SendMessageW(w->handle, WM_NCPAINT, 1, 0);
}

// The frame goes before the client, and the window is looked up again after each send because a
// handler may destroy it. WM_PAINT is sent directly. Afterwards the internal request is cleared,
// but the update area stays until BeginPaint or validation clears it.
void PaintNow(Window* w) {
  const HWND hwnd = w->handle;
  if (w->frameNeeded) {
    SendNcPaint(w);
    if (!(w = Find(hwnd))) return;
  }
  if (!IsRectEmpty(&w->update) || w->internalPaint) {
    SendMessageW(hwnd, WM_PAINT, 0, 0);
    if ((w = Find(hwnd))) w->internalPaint = false;
  } else {
    w->eraseNeeded = false;
  }
}

}  // namespace platform::user::detail

using namespace platform::user::detail;

namespace {

// A region is reduced to its bounding box; a null region, or a GetRgnBox result of 0, gives an
// empty rectangle.
RECT RegionBox(HRGN region) {
  RECT box{};
  if (!region || GetRgnBox(region, &box) == 0) SetRectEmpty(&box);
  return box;
}

// Paints the parent before its children, depth first. Child handles are copied before recursing
// because painting may destroy or reorder children.
void UpdateTree(HWND hwnd, bool children) {
  Window* w = Find(hwnd);
  if (!w) return;
  if (NeedsPaint(w)) PaintNow(w);
  if (!children || !(w = Find(hwnd))) return;
  std::vector<HWND> handles;
  for (Window* c : w->children) handles.push_back(c->handle);
  for (HWND c : handles) UpdateTree(c, true);
}

}  // namespace

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  if (!hwnd) return FALSE;
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  // Only this window and, without WS_CLIPCHILDREN, its overlapping children are touched.
  InvalidateWindowArea(w, rect, erase != FALSE, false, false);
  return TRUE;
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
  // A null region invalidates the whole client area; otherwise the region's bounding box is used.
  if (!region) return InvalidateRect(hwnd, nullptr, erase);
  const RECT box = RegionBox(region);
  return InvalidateRect(hwnd, &box, erase);
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  ValidateWindowArea(w, rect);
  return TRUE;
}

BOOL ValidateRgn(HWND hwnd, HRGN region) {
  if (!region) return ValidateRect(hwnd, nullptr);
  const RECT box = RegionBox(region);
  return ValidateRect(hwnd, &box);
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  if (rect) *rect = w->update;
  // The erase flag is cleared before WM_ERASEBKGND, so the handler sees the erase as done. The
  // result reflects the update area as it stands after the handler.
  if (erase && w->eraseNeeded && !IsRectEmpty(&w->update)) {
    HDC dc = GetDCEx(hwnd, nullptr, DCX_USESTYLE);
    w->eraseNeeded = false;
    if (dc) {
      SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
      ReleaseDC(hwnd, dc);
    }
  }
  w = Find(hwnd);
  return w && !IsRectEmpty(&w->update) ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  UpdateTree(hwnd, true);
  PresentDirty();
  return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
  // A null hwnd means the desktop.
  Window* w = hwnd ? Find(hwnd) : S().desktop;
  if (!w) return FALSE;
  RECT area{};
  const RECT* areaPtr = nullptr;
  if (region) {
    area = RegionBox(region);
    areaPtr = &area;
  } else if (rect) {
    area = *rect;
    areaPtr = &area;
  }
  const bool children = (flags & RDW_ALLCHILDREN) != 0;
  if (w == S().desktop) {
    // Each top-level window is redrawn with the same flags but over its whole area; rect and
    // region are not passed on.
    for (Window* t : S().desktop->children)
      RedrawWindow(t->handle, nullptr, nullptr, flags);
    return TRUE;
  }
  // When both RDW_INVALIDATE and RDW_VALIDATE are set, invalidation wins.
  if (flags & RDW_INVALIDATE) {
    InvalidateWindowArea(w, areaPtr, (flags & RDW_ERASE) != 0, (flags & RDW_FRAME) != 0,
                         children && !(flags & RDW_NOCHILDREN));
    if (flags & RDW_INTERNALPAINT) w->internalPaint = true;
  } else if (flags & RDW_VALIDATE) {
    ValidateWindowArea(w, areaPtr);
    if (flags & RDW_NOFRAME) w->frameNeeded = false;
    if (flags & RDW_NOINTERNALPAINT) w->internalPaint = false;
  }
  // RDW_UPDATENOW paints synchronously. RDW_ERASENOW handles only the frame and background,
  // leaving WM_PAINT to the queue.
  if (flags & RDW_UPDATENOW) {
    UpdateTree(hwnd, !(flags & RDW_NOCHILDREN));
    PresentDirty();
  } else if (flags & RDW_ERASENOW) {
    if ((w = Find(hwnd)) && w->frameNeeded) SendNcPaint(w);
    if ((w = Find(hwnd)) && w->eraseNeeded) GetUpdateRect(hwnd, nullptr, TRUE);
  }
  return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  Window* w = Find(hwnd);
  if (!w || !ps) return nullptr;
  if (w->frameNeeded) {
    SendNcPaint(w);
    if (!(w = Find(hwnd))) return nullptr;
  }
  *ps = PAINTSTRUCT{};
  ps->rcPaint = w->update;
  const bool erase = w->eraseNeeded;
  SetRectEmpty(&w->update);
  w->eraseNeeded = false;
  w->internalPaint = false;

  HRGN clip = CreateRectRgnIndirect(&ps->rcPaint);
  const POINT origin = ClientOriginOnScreen(w);
  OffsetRgn(clip, origin.x, origin.y);  // GetDCEx takes screen coordinates
  HDC dc = GetDCEx(hwnd, clip, DCX_INTERSECTRGN | DCX_USESTYLE);
  DeleteObject(clip);
  ps->hdc = dc;
  if (dc && erase && !IsRectEmpty(&ps->rcPaint))
    ps->fErase = SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
  if ((w = Find(hwnd))) w->inPaint = true;
  return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (!ps) return FALSE;
  // Clears inPaint, and releasing the DC presents what was drawn; a null ps returns FALSE.
  if (Window* w = Find(hwnd)) w->inPaint = false;
  if (ps->hdc) ReleaseDC(hwnd, ps->hdc);
  return TRUE;
}
