// SetWindowPos and the geometry queries.
#include <algorithm>

#include "platform/base/rect.h"
#include "platform/user/internal/ops.h"
#include "platform/user/message_calls.h"
#include "platform/user/system_calls.h"
#include "platform/user/window_calls.h"

using namespace platform::user::detail;

namespace {

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

// Raises owned windows above their owner (unless SWP_NOOWNERZORDER).
void RaiseOwned(Window* owner) {
  // Only top-level windows, which are the desktop's children, are checked for this owner.
  std::vector<Window*> owned;
  for (Window* c : S().desktop->children)
    if (c->owner == owner->handle) owned.push_back(c);
  // Keep their relative order: link from the bottom-most up.
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) LinkWindow(*it, S().desktop, HWND_TOP);
}

void ApplyZOrder(Window* w, HWND insertAfter, UINT flags) {
  // Inserting a window after itself does nothing. A named insertAfter must be a sibling, otherwise
  // the z-order silently stays as it is.
  if (insertAfter == w->handle) return;
  if (insertAfter != HWND_TOP && insertAfter != HWND_BOTTOM && insertAfter != HWND_TOPMOST &&
      insertAfter != HWND_NOTOPMOST) {
    Window* after = Find(insertAfter);
    if (!after || after->parent != w->parent) return;
  }
  if (insertAfter == HWND_TOPMOST) w->exStyle |= WS_EX_TOPMOST;
  if (insertAfter == HWND_NOTOPMOST) w->exStyle &= ~WS_EX_TOPMOST;
  LinkWindow(w, w->parent, insertAfter);
  // Bringing a top-level window to the top also raises the windows it owns, unless
  // SWP_NOOWNERZORDER is set.
  if (IsTopLevel(w) && insertAfter == HWND_TOP && !(flags & SWP_NOOWNERZORDER)) RaiseOwned(w);
  // The real surface is raised only for a visible top-level window that has one and when a backend
  // exists.
  if (IsTopLevel(w) && w->surfaceId && Backend() && insertAfter == HWND_TOP && (w->style & WS_VISIBLE))
    Backend()->Raise(w->surfaceId);
}

// The area a child covered, in its parent's client coordinates.
void ExposeInParent(Window* w, const RECT& oldRect) {
  if (!w->IsChild() || !w->parent) return;
  InvalidateParentArea(w->parent, oldRect);
}

}  // namespace

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  Window* w = Find(hwnd);
  if (!w || w == S().desktop) return FALSE;
  // SWP_SHOWWINDOW on a visible window and SWP_HIDEWINDOW on a hidden one are dropped, so the
  // later visibility steps react only to a real change.
  if (w->style & WS_VISIBLE) flags &= ~SWP_SHOWWINDOW;
  else flags &= ~SWP_HIDEWINDOW;
  // Moving a child never reorders owned windows.
  if (IsTopLevel(w) == false) flags |= SWP_NOOWNERZORDER;

  WINDOWPOS pos{hwnd, insertAfter, x, y, std::max(0, cx), std::max(0, cy), flags};
  // With SWP_NOMOVE or SWP_NOSIZE, WM_WINDOWPOSCHANGING sees the current position or size instead
  // of the arguments.
  if (flags & SWP_NOMOVE) {
    pos.x = w->rect.left;
    pos.y = w->rect.top;
  }
  if (flags & SWP_NOSIZE) {
    pos.cx = Width(w->rect);
    pos.cy = Height(w->rect);
  }
  if (!(flags & SWP_NOSENDCHANGING)) {
    SendMessageW(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if (!(w = Find(hwnd))) return FALSE;
    // The handler cannot redirect the call to another window; its sizes are clamped again, and its
    // flags are adopted.
    pos.hwnd = hwnd;
    pos.cx = std::max(0, pos.cx);
    pos.cy = std::max(0, pos.cy);
    flags = pos.flags;
  }

  const RECT oldRect = w->rect;
  const RECT oldClient = w->client;
  RECT newRect{pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy};
  // SWP_NOMOVE and SWP_NOSIZE are applied again after the handler, so the old origin or size wins
  // even if the handler changed x, y, cx or cy.
  if (flags & SWP_NOMOVE) OffsetRect(&newRect, oldRect.left - newRect.left, oldRect.top - newRect.top);
  if (flags & SWP_NOSIZE) {
    newRect.right = newRect.left + Width(oldRect);
    newRect.bottom = newRect.top + Height(oldRect);
  }
  const bool sized = Width(newRect) != Width(oldRect) || Height(newRect) != Height(oldRect);
  const bool moved = newRect.left != oldRect.left || newRect.top != oldRect.top;

  RECT newClient = oldClient;
  if (sized || (flags & SWP_FRAMECHANGED) || moved) {
    // Only a size or frame change asks WM_NCCALCSIZE; a pure move keeps the client offsets. The
    // handler returns the new client rect in rgrc[0], in parent coordinates.
    if (sized || (flags & SWP_FRAMECHANGED)) {
      NCCALCSIZE_PARAMS params;
      params.rgrc[0] = newRect;
      params.rgrc[1] = oldRect;
      params.rgrc[2] = oldClient;
      // The old client rect is made parent-relative. Example: window (10,10,210,110) and client
      // (2,20,198,98) give (12,30,208,108).
      OffsetRect(&params.rgrc[2], oldRect.left, oldRect.top);
      params.lppos = &pos;
      SendMessageW(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
      if (!(w = Find(hwnd))) return FALSE;
      RECT c = params.rgrc[0];
      c.right = std::max(c.left, c.right);
      c.bottom = std::max(c.top, c.bottom);
      SetRect(&newClient, c.left - newRect.left, c.top - newRect.top, c.right - newRect.left,
              c.bottom - newRect.top);
    }
  }

  const bool wasVisible = (w->style & WS_VISIBLE) != 0;
  w->rect = newRect;
  w->client = newClient;
  // normalRect follows only while the window is restored, so GetWindowPlacement keeps the rect
  // from before a minimize or maximize.
  if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) w->normalRect = newRect;
  if (!(flags & SWP_NOZORDER)) ApplyZOrder(w, insertAfter, flags);
  if (flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
  if (flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;
  const bool nowVisible = (w->style & WS_VISIBLE) != 0;

  if (w->surface) {
    if (sized || moved) SyncSurfaceGeometry(w);
    if (wasVisible != nowVisible) SyncSurfaceVisibility(w);
  }

  // Repaint what changed.
  const bool clientChanged = !EqualRect(&newClient, &oldClient);
  if (!(flags & SWP_NOREDRAW)) {
    // Whenever a child moves, resizes or hides, the parent repaints the area the child covered.
    if (w->IsChild() && (moved || sized || (wasVisible && !nowVisible))) ExposeInParent(w, oldRect);
    // The window repaints itself when newly shown, resized, after a client or frame change, or
    // when a child moves.
    if (nowVisible && (!wasVisible || sized || clientChanged || (flags & SWP_FRAMECHANGED) ||
                       (moved && w->IsChild())))
      InvalidateWindowArea(w, nullptr, true, true, true);
  }

  // Activation follows showing and hiding of top-level windows.
  if (IsTopLevel(w)) {
    if ((flags & SWP_SHOWWINDOW) && !(flags & SWP_NOACTIVATE) && CanActivate(w)) {
      Activate(w, WA_ACTIVE, true);
    } else if ((flags & SWP_HIDEWINDOW) && S().active == hwnd) {
      ActivateNextAfter(w);
    }
    if (!(w = Find(hwnd))) return TRUE;
  } else if ((flags & SWP_HIDEWINDOW)) {
    // Hiding a child drops any focus held inside it.
    DropFocusInside(w);
    if (!(w = Find(hwnd))) return TRUE;
  }

  // The changed message reports what really changed.
  pos.x = newRect.left;
  pos.y = newRect.top;
  pos.cx = Width(newRect);
  pos.cy = Height(newRect);
  pos.flags = flags;
  // The flags sent with WM_WINDOWPOSCHANGED are recomputed. NOMOVE is set only if neither the
  // window origin nor the client offset changed, and NOSIZE only if neither the window size nor
  // the client size did. Example: a frame change that shrinks the client clears NOSIZE.
  if (!moved && newClient.left == oldClient.left && newClient.top == oldClient.top) pos.flags |= SWP_NOMOVE;
  else pos.flags &= ~SWP_NOMOVE;
  if (!sized && Width(newClient) == Width(oldClient) && Height(newClient) == Height(oldClient))
    pos.flags |= SWP_NOSIZE;
  else pos.flags &= ~SWP_NOSIZE;
  SendMessageW(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  // MoveWindow never reorders or activates; a FALSE repaint skips all invalidation.
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  Window* w = Find(hwnd);
  if (!w || !rect) return FALSE;
  *rect = WindowRectOnScreen(w);
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  Window* w = Find(hwnd);
  if (!w || !rect) return FALSE;
  // The client rect always starts at (0, 0) and carries only the size.
  SetRect(rect, 0, 0, Width(w->client), Height(w->client));
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
  Window* w = Find(hwnd);
  if (!w || !point) return FALSE;
  const POINT o = ClientOriginOnScreen(w);
  point->x += o.x;
  point->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
  Window* w = Find(hwnd);
  if (!w || !point) return FALSE;
  const POINT o = ClientOriginOnScreen(w);
  point->x -= o.x;
  point->y -= o.y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  // A nullptr handle on either side stands for the desktop.
  Window* a = from ? Find(from) : S().desktop;
  Window* b = to ? Find(to) : S().desktop;
  if (!a || !b) return 0;
  const POINT oa = ClientOriginOnScreen(a);
  const POINT ob = ClientOriginOnScreen(b);
  // Example: from a client origin of (100,50) to one of (30,20), the offset is (70,30), so the
  // point (5,5) becomes (75,35).
  const int dx = oa.x - ob.x;
  const int dy = oa.y - ob.y;
  for (UINT i = 0; points && i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  // Negative offsets wrap into the 16-bit halves, and a zero offset also returns 0, just as a
  // failure does.
  return static_cast<int>(MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy)));
}

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) {
  Window* w = Find(hwnd);
  if (!w || !placement) return FALSE;
  placement->flags = w->restoreToMaximized ? WPF_RESTORETOMAXIMIZED : 0;
  if (!(w->style & WS_VISIBLE)) placement->showCmd = SW_HIDE;
  else if (w->style & WS_MINIMIZE) placement->showCmd = SW_SHOWMINIMIZED;
  else if (w->style & WS_MAXIMIZE) placement->showCmd = SW_SHOWMAXIMIZED;
  else placement->showCmd = SW_SHOWNORMAL;
  // Minimized and maximized positions are not tracked, so both report (-1, -1).
  placement->ptMinPosition = {-1, -1};
  placement->ptMaxPosition = {-1, -1};
  placement->rcNormalPosition = w->normalRect;
  return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement) {
  Window* w = Find(hwnd);
  if (!w || !placement) return FALSE;
  // The normal rect is stored even while the window is minimized or maximized, but the window is
  // moved only when it is restored.
  w->normalRect = placement->rcNormalPosition;
  if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) {
    const RECT& r = placement->rcNormalPosition;
    SetWindowPos(hwnd, nullptr, r.left, r.top, Width(r), Height(r), SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The show command runs after the move, and only if the move left the window alive.
  if (Find(hwnd)) ShowWindow(hwnd, static_cast<int>(placement->showCmd));
  return TRUE;
}

BOOL IsIconic(HWND hwnd) {
  Window* w = Find(hwnd);
  return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
  Window* w = Find(hwnd);
  return w && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) {
  if (!rect) return FALSE;
  // Each side is pushed out by its frame inset, and the top also by the menu bar height when a
  // menu is present.
  const RECT insets = NonClientInsets(style, exStyle);
  rect->left -= insets.left;
  rect->top -= insets.top;
  rect->right += insets.right;
  rect->bottom += insets.bottom;
  if (menu) rect->top -= GetSystemMetrics(SM_CYMENU);
  return TRUE;
}

BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) { return AdjustWindowRectEx(rect, style, menu, 0); }
