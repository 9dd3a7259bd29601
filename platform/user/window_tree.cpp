// The window tree: z-order lists, relations, enumeration, and finding the
// window at a point.
#include <algorithm>
#include <vector>

#include "platform/base/rect.h"
#include "platform/gdi/region.h"
#include "platform/user/internal/classes.h"
#include "platform/user/internal/ops.h"
#include "platform/user/internal/text_util.h"
#include "platform/user/message_calls.h"
#include "platform/user/window_calls.h"

using namespace platform::user::detail;

namespace platform::user::detail {

// The front of `children` is the top of the z-order, as GetTopWindow reads it. Erasing `w` first
// keeps a relink under the same parent from leaving two entries. HWND_TOPMOST and HWND_NOTOPMOST
// both go to the front here, and an `insertAfter` that is not a sibling also falls back to the
// front.
void LinkWindow(Window* w, Window* parent, HWND insertAfter) {
  w->parent = parent;
  auto& list = parent->children;
  list.erase(std::remove(list.begin(), list.end(), w), list.end());
  if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
    list.insert(list.begin(), w);
  } else if (insertAfter == HWND_BOTTOM) {
    list.push_back(w);
  } else {
    auto it = std::find_if(list.begin(), list.end(), [&](Window* c) { return c->handle == insertAfter; });
    list.insert(it == list.end() ? list.begin() : it + 1, w);
  }
}

// Only the parent's list is changed; `w->parent` keeps its value.
void UnlinkWindow(Window* w) {
  if (!w->parent) return;
  auto& list = w->parent->children;
  list.erase(std::remove(list.begin(), list.end(), w), list.end());
}

}  // namespace platform::user::detail

namespace {

Window* ParentOrDesktop(HWND parent) { return parent ? Find(parent) : S().desktop; }

// The point (window coordinates of w) is inside w's shape.
bool InsideShape(const Window* w, POINT screen) {
  // Region coordinates are relative to the window's top-left corner, so the point is shifted: a
  // window at (100, 50) tested at screen (110, 60) checks region point (10, 10).
  const RECT r = WindowRectOnScreen(w);
  if (!PtInRect(&r, screen)) return false;
  if (w->region && !PtInRegion(w->region, screen.x - r.left, screen.y - r.top)) return false;
  return true;
}

// Children are scanned front to back and the first visible one whose shape holds the point wins.
// It recurses only when the point is in that child's client area, so a hit on the frame returns
// the child itself.
Window* DeepestAt(Window* parent, POINT screen) {
  for (Window* c : parent->children) {
    if (!(c->style & WS_VISIBLE) || !InsideShape(c, screen)) continue;
    if (c->IsChild() && (c->style & WS_DISABLED)) return nullptr;  // the parent takes it
    const POINT origin = ClientOriginOnScreen(c);
    const RECT client{origin.x, origin.y, origin.x + (c->client.right - c->client.left),
                      origin.y + (c->client.bottom - c->client.top)};
    if (PtInRect(&client, screen)) {
      if (Window* deeper = DeepestAt(c, screen)) return deeper;
    }
    return c;
  }
  return nullptr;
}

}  // namespace

HWND GetTopWindow(HWND parent) {
  Window* p = ParentOrDesktop(parent);
  if (!p || p->children.empty()) return nullptr;
  return p->children.front()->handle;
}

// GW_CHILD and GW_OWNER need no parent. The sibling commands look `w` up in its parent's z-order
// list, and they give null at either end or when `w` is not in that list.
HWND GetWindow(HWND hwnd, UINT command) {
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  if (command == GW_CHILD) return w->children.empty() ? nullptr : w->children.front()->handle;
  if (command == GW_OWNER) return w->IsChild() ? nullptr : (Find(w->owner) ? w->owner : nullptr);
  if (!w->parent) return nullptr;
  const auto& list = w->parent->children;
  auto it = std::find(list.begin(), list.end(), w);
  if (it == list.end()) return nullptr;
  switch (command) {
    case GW_HWNDFIRST: return list.front()->handle;
    case GW_HWNDLAST: return list.back()->handle;
    case GW_HWNDNEXT: return (it + 1 == list.end()) ? nullptr : (*(it + 1))->handle;
    case GW_HWNDPREV: return it == list.begin() ? nullptr : (*(it - 1))->handle;
    default: return nullptr;
  }
}

// A child gives its parent and a popup gives its owner if that owner still exists; any other
// top-level window gives null.
HWND GetParent(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  if (w->IsChild()) return w->parent ? w->parent->handle : nullptr;
  if (w->style & WS_POPUP) return Find(w->owner) ? w->owner : nullptr;
  return nullptr;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  Window* w = Find(hwnd);
  if (!w || w == S().desktop) return nullptr;
  switch (flags) {
    case GA_PARENT: return w->parent ? w->parent->handle : nullptr;
    case GA_ROOT: return TopLevelOf(w) ? TopLevelOf(w)->handle : nullptr;
    case GA_ROOTOWNER: {
      Window* root = TopLevelOf(w);
      while (root && Find(root->owner)) root = Find(root->owner);
      return root ? root->handle : nullptr;
    }
    default: return nullptr;
  }
}

// Walking up from the new parent rejects moving a window under itself or under one of its own
// descendants.
HWND SetParent(HWND child, HWND newParent) {
  Window* w = Find(child);
  Window* p = newParent ? Find(newParent) : S().desktop;
  if (!w || !p || w == S().desktop) return nullptr;
  for (Window* cur = p; cur; cur = cur->parent)
    if (cur == w) return nullptr;  // no cycles
  const HWND old = w->parent ? w->parent->handle : nullptr;
  const bool wasVisible = (w->style & WS_VISIBLE) != 0;
  // The window is hidden while it moves and is looked up again afterwards, because the hide sends
  // messages that may destroy it.
  if (wasVisible) ShowWindow(child, SW_HIDE);
  if (!(w = Find(child))) return nullptr;
  const bool wasTop = IsTopLevel(w);
  LinkWindow(w, p, HWND_TOP);
  // A window that changes between child and top-level gains or loses the back-end surface that
  // top-level windows have.
  if (IsTopLevel(w) && !wasTop) CreateTopLevelSurface(w);
  if (!IsTopLevel(w) && wasTop) DestroyTopLevelSurface(w);
  // SW_SHOWNA shows the window again without activating it.
  if (wasVisible) ShowWindow(child, SW_SHOWNA);
  return old == S().desktop->handle ? GetDesktopWindow() : old;
}

BOOL IsChild(HWND parent, HWND hwnd) {
  Window* p = Find(parent);
  Window* w = Find(hwnd);
  if (!p || !w) return FALSE;
  // The walk stops at the first window that is not a child, so an ownership link never counts as
  // parentage.
  for (Window* cur = w; cur && cur->IsChild(); cur = cur->parent)
    if (cur->parent == p) return TRUE;
  return FALSE;
}

namespace {
// Handles are taken by value, and each window's children are captured before its callback runs, so
// a callback that reshapes the tree cannot disturb the walk. Destroyed handles are skipped by
// Find. The order is depth-first with the parent first, and a FALSE from the callback ends the
// whole walk.
BOOL EnumList(std::vector<HWND> handles, WNDENUMPROC callback, LPARAM lParam, bool recurse) {
  for (HWND h : handles) {
    Window* w = Find(h);
    if (!w) continue;
    std::vector<HWND> children;
    if (recurse)
      for (Window* c : w->children) children.push_back(c->handle);
    if (!callback(h, lParam)) return FALSE;
    if (recurse && !EnumList(children, callback, lParam, true)) return FALSE;
  }
  return TRUE;
}
std::vector<HWND> HandlesOf(const Window* w) {
  std::vector<HWND> out;
  for (const Window* c : w->children) out.push_back(c->handle);
  return out;
}
}  // namespace

// Only top-level windows are listed, without recursion. TRUE is returned even if the callback
// stopped early.
BOOL EnumWindows(WNDENUMPROC callback, LPARAM lParam) {
  if (!callback) return FALSE;
  EnumList(HandlesOf(S().desktop), callback, lParam, false);
  return TRUE;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM lParam) {
  Window* p = ParentOrDesktop(parent);
  if (!p || !callback) return FALSE;
  EnumList(HandlesOf(p), callback, lParam, true);
  return TRUE;
}

namespace {
// When the key carries an atom, classes are compared by atom; otherwise their names are compared
// without case. The window text must match exactly, and the first match in z-order is returned.
HWND FindTop(const ClassKey& cls, bool anyClass, const std::u16string* name) {
  for (Window* w : S().desktop->children) {
    if (!anyClass) {
      if (cls.atom ? w->cls->atom != cls.atom : !EqualNoCase(w->cls->name, cls.name)) continue;
    }
    if (name && w->text != *name) continue;
    return w->handle;
  }
  return nullptr;
}
}  // namespace

HWND FindWindowW(LPCWSTR className, LPCWSTR windowName) {
  const std::u16string name = WideOrEmpty(windowName);
  // A null class matches any class and a null name any text. `name` is a local, so the pointer
  // passed is used only during the call.
  return FindTop(KeyFromWide(className), className == nullptr, windowName ? &name : nullptr);
}

HWND FindWindowA(LPCSTR className, LPCSTR windowName) {
  const std::u16string name = FromNarrow(windowName);
  return FindTop(KeyFromNarrow(className), className == nullptr, windowName ? &name : nullptr);
}

HWND WindowFromPoint(POINT screen) {
  Window* w = DeepestAt(S().desktop, screen);
  return w ? w->handle : nullptr;
}

// `point` is in the parent's client coordinates and is turned into screen coordinates for the
// shape test. Only direct children are checked, in z-order, without a visibility test. A point
// inside the client area that hits no child gives the parent itself.
HWND ChildWindowFromPoint(HWND parent, POINT point) {
  Window* p = Find(parent);
  if (!p) return nullptr;
  const RECT client{0, 0, p->client.right - p->client.left, p->client.bottom - p->client.top};
  if (p != S().desktop && !PtInRect(&client, point)) return nullptr;
  const POINT origin = ClientOriginOnScreen(p);
  const POINT screen{point.x + origin.x, point.y + origin.y};
  for (Window* c : p->children)
    if (InsideShape(c, screen)) return c->handle;
  return parent;
}

BOOL IsWindowVisible(HWND hwnd) {
  Window* w = Find(hwnd);
  return w && w != S().desktop && IsReallyVisible(w) ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
  Window* w = Find(hwnd);
  return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

// The return value is the previous disabled state, not success. Disabling first releases capture
// and focus held inside the window; those steps may destroy it, so it is looked up again before
// WM_ENABLE is sent.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = Find(hwnd);
  if (!w || w == S().desktop) return FALSE;
  const BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
  if (enable && wasDisabled) {
    w->style &= ~WS_DISABLED;
    SendMessageW(hwnd, WM_ENABLE, TRUE, 0);
  } else if (!enable && !wasDisabled) {
    w->style |= WS_DISABLED;
    ReleaseCaptureInside(w);
    DropFocusInside(w);
    if ((w = Find(hwnd))) SendMessageW(hwnd, WM_ENABLE, FALSE, 0);
  }
  return wasDisabled;
}
