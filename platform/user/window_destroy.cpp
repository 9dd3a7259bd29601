// DestroyWindow: owned windows first, then WM_DESTROY from the window down
// to its children and WM_NCDESTROY from the children up, as the platform
// does. Records are parked in the graveyard until no message is running,
// so a procedure that destroys its own window returns safely.
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/user/internal/ops.h"
#include "platform/user/message_calls.h"
#include "platform/user/window_calls.h"

using namespace platform::user::detail;

namespace {

// The handles are copied because the messages sent during a walk may change the children list.
std::vector<HWND> ChildHandles(const Window* w) {
  std::vector<HWND> out;
  for (const Window* c : w->children) out.push_back(c->handle);
  return out;
}

// A parent gets WM_DESTROY before its children. The destroying flag ensures each window receives
// it at most once and skips windows already being torn down.
void SendDestroy(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w || w->destroying) return;
  w->destroying = true;
  SendMessageW(hwnd, WM_DESTROY, 0, 0);
  w = Find(hwnd);
  if (!w) return;
  for (HWND child : ChildHandles(w)) SendDestroy(child);
}

// Children are freed first, so WM_NCDESTROY reaches the deepest windows before their parents.
void Free(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return;
  for (HWND child : ChildHandles(w)) Free(child);
  w = Find(hwnd);
  if (!w) return;
  // The flag is also set here for a child created during a WM_DESTROY, which never went through
  // SendDestroy.
  w->destroying = true;
  SendMessageW(hwnd, WM_NCDESTROY, 0, 0);
  w = Find(hwnd);
  if (!w) return;

  State& s = S();
  // Children created during WM_DESTROY / WM_NCDESTROY go too.
  for (HWND child : ChildHandles(w)) Free(child);
  KillWindowTimers(hwnd);
  DropQueuedMessages(hwnd);
  // Property atoms the window added itself are released along with its properties.
  for (const Property& p : w->properties)
    if (p.ownsAtom) GlobalDeleteAtom(p.atom);
  w->properties.clear();
  // Every piece of global state that names this handle is cleared, so focus, capture, activation,
  // hover and click tracking never point at a dead window.
  if (s.focus == hwnd) s.focus = nullptr;
  if (s.capture == hwnd) s.capture = nullptr;
  if (s.active == hwnd) s.active = nullptr;
  if (s.hoverWindow == hwnd) s.hoverWindow = nullptr;
  if (s.ncTrackWindow == hwnd) s.ncTrackWindow = nullptr;
  if (s.lastClick.hwnd == hwnd) s.lastClick.hwnd = nullptr;
  // Top-level windows it owned lose their owner.
  s.windows.ForEach([&](std::uintptr_t, Window& other) {
    if (other.owner == hwnd) other.owner = nullptr;
  });
  ForgetPaintState(w);
  if (w->region) DeleteObject(w->region);
  w->region = nullptr;
  UnlinkWindow(w);
  DestroyTopLevelSurface(w);
  w->destroyed = true;
  auto record = s.windows.Take(platform::FromHandle(hwnd));
  if (record) s.graveyard.push_back(std::move(record));
}

}  // namespace

BOOL DestroyWindow(HWND hwnd) {
  State& s = S();
  Window* w = Find(hwnd);
  // Unknown windows, the desktop and windows already being destroyed return FALSE; this covers a
  // call made from the window's own WM_DESTROY.
  if (!w || w == s.desktop || w->destroying) return FALSE;

  // A nonzero answer from the CBT hook vetoes the destruction.
  if (CallHooks(WH_CBT, HCBT_DESTROYWND, reinterpret_cast<WPARAM>(hwnd), 0) != 0) return FALSE;
  if (!(w = Find(hwnd)) || w->destroying) return FALSE;

  // Owned windows go first.
  if (IsTopLevel(w)) {
    std::vector<HWND> owned;
    s.windows.ForEach([&](std::uintptr_t, const Window& other) {
      if (other.owner == hwnd && !other.destroying) owned.push_back(other.handle);
    });
    // Each owned window goes through the full DestroyWindow before its owner, recursively for
    // windows they own in turn.
    for (HWND o : owned) DestroyWindow(o);
    if (!(w = Find(hwnd)) || w->destroying) return FALSE;
  }

  if (w->style & WS_VISIBLE) {
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    // Once the window has been hidden, TRUE is returned even if a handler finished it off, since
    // the window is gone or already being destroyed.
    if (!(w = Find(hwnd)) || w->destroying) return TRUE;
  }
  ReleaseCaptureInside(w);
  DropFocusInside(w);
  if (!(w = Find(hwnd)) || w->destroying) return TRUE;

  if (w->IsChild() && !(w->exStyle & WS_EX_NOPARENTNOTIFY) && w->parent && w->parent != s.desktop) {
    SendMessageW(w->parent->handle, WM_PARENTNOTIFY, MAKEWPARAM(static_cast<WORD>(WM_DESTROY), static_cast<WORD>(w->id)),
                 reinterpret_cast<LPARAM>(hwnd));
    if (!(w = Find(hwnd)) || w->destroying) return TRUE;
  }

  SendDestroy(hwnd);
  Free(hwnd);
  // When the destroyed window was the active one, Free has cleared it, and activation moves on to
  // another window.
  if (s.active == nullptr) ActivateNextAfter(nullptr);
  CollectGarbage();
  return TRUE;
}

BOOL IsWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  return w && w != S().desktop ? TRUE : FALSE;
}

BOOL IsWindowUnicode(HWND hwnd) { return IsWindow(hwnd); }

HWND GetDesktopWindow() { return S().desktop->handle; }
