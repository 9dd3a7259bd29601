// Activation, focus and capture.
#include <vector>

#include "platform/user/input_calls.h"
#include "platform/user/internal/ops.h"
#include "platform/user/message_calls.h"
#include "platform/user/window_calls.h"

using namespace platform::user::detail;

namespace platform::user::detail {

namespace {

// The low word carries the WA_ code, and the high word is 1 only for a minimized window; a null
// window gives 0.
WPARAM ActivateParam(WORD how, const Window* w) {
  return MAKEWPARAM(how, (w && (w->style & WS_MINIMIZE)) ? 1 : 0);
}

void SendActivateApp(BOOL active) {
  // Handles are collected before any message is sent, so handlers that create, destroy or reorder
  // top-level windows do not disturb the loop.
  std::vector<HWND> tops;
  for (Window* t : S().desktop->children) tops.push_back(t->handle);
  for (HWND h : tops) SendMessageW(h, WM_ACTIVATEAPP, active, static_cast<LPARAM>(GetCurrentThreadId()));
}

// Focus is cleared before WM_KILLFOCUS goes out, with 0 as the next focus. The message is skipped
// when the old window no longer exists.
void KillFocusSilently() {
  State& s = S();
  const HWND old = s.focus;
  s.focus = nullptr;
  if (old && Find(old)) SendMessageW(old, WM_KILLFOCUS, 0, 0);
}

// Unlike CanActivate, this also rejects minimized windows; it is used only to choose a successor.
bool Usable(const Window* w) {
  return w && IsTopLevel(w) && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED) && !(w->style & WS_MINIMIZE);
}

}  // namespace

// Requires a live, visible, enabled top-level window whose surfaceId is not SurfaceId(-1).
bool CanActivate(const Window* w) {
  return w && IsTopLevel(w) && !w->destroying && !(w->style & WS_DISABLED) && (w->style & WS_VISIBLE) &&
         w->surfaceId != static_cast<platform::display::SurfaceId>(-1);
}

// Any message handler or hook may destroy hwnd, so after each one the window is looked up again by
// handle, and false is returned if it is gone. The old window is told it is inactive before
// s.active changes, so during its WM_ACTIVATE GetActiveWindow still returns it. A nonzero WH_CBT
// hook result vetoes the change.
bool Activate(Window* w, WORD how, bool raise) {
  State& s = S();
  const HWND hwnd = w->handle;
  if (s.active == hwnd) {
    if (raise && w->surfaceId && Backend()) Backend()->Raise(w->surfaceId);
    return true;
  }
  if (!CanActivate(w)) return false;
  CBTACTIVATESTRUCT cbt{how == WA_CLICKACTIVE ? TRUE : FALSE, s.active};
  if (CallHooks(WH_CBT, HCBT_ACTIVATE, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(&cbt)) != 0)
    return false;
  if (!(w = Find(hwnd))) return false;

  const HWND old = Find(s.active) ? s.active : nullptr;
  if (old) {
    SendMessageW(old, WM_NCACTIVATE, FALSE, 0);
    if (Find(old)) SendMessageW(old, WM_ACTIVATE, ActivateParam(WA_INACTIVE, Find(old)), reinterpret_cast<LPARAM>(hwnd));
  }
  if (!(w = Find(hwnd))) return false;
  if (!s.appActive) {
    s.appActive = true;
    SendActivateApp(TRUE);
    if (!(w = Find(hwnd))) return false;
  }
  if (!s.desktop->children.empty() && s.desktop->children.front() != w) {
    // SWP_NOACTIVATE keeps the z-order change from re-entering activation; the front of the
    // desktop's children is the top of the z-order.
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (!(w = Find(hwnd))) return false;
  }
  s.active = hwnd;
  if (raise && w->surfaceId && Backend()) Backend()->Raise(w->surfaceId);
  SendMessageW(hwnd, WM_NCACTIVATE, TRUE, 0);
  if (!(w = Find(hwnd))) return false;
  SendMessageW(hwnd, WM_ACTIVATE, ActivateParam(how, w), reinterpret_cast<LPARAM>(old));
  return true;
}

// Clears the active window and focus, then sends WM_ACTIVATEAPP FALSE only if the app was marked
// active, so repeated calls notify once.
void DeactivateApp() {
  State& s = S();
  const HWND old = Find(s.active) ? s.active : nullptr;
  s.active = nullptr;
  if (old) {
    SendMessageW(old, WM_NCACTIVATE, FALSE, 0);
    if (Find(old)) SendMessageW(old, WM_ACTIVATE, ActivateParam(WA_INACTIVE, Find(old)), 0);
  }
  KillFocusSilently();
  if (s.appActive) {
    s.appActive = false;
    SendActivateApp(FALSE);
  }
}

// Prefers the leaving window's owner, then the first usable top-level in z-order. If neither can
// be activated, the app is deactivated only when the leaving window is still active or, with no
// leaving window, when nothing is active but the app still is.
void ActivateNextAfter(Window* leaving) {
  State& s = S();
  Window* next = nullptr;
  if (leaving) {
    Window* owner = Find(leaving->owner);
    if (Usable(owner)) next = owner;
  }
  if (!next)
    for (Window* t : s.desktop->children)
      if (t != leaving && Usable(t)) {
        next = t;
        break;
      }
  if (next && Activate(next, WA_ACTIVE, true)) return;
  if (leaving && s.active == leaving->handle) DeactivateApp();
  else if (!leaving && s.active == nullptr && s.appActive) DeactivateApp();
}

void DropFocusInside(Window* root) {
  State& s = S();
  Window* focus = Find(s.focus);
  // Walks from the focus window up through its parents. Nothing happens unless root is the focus
  // window or one of its ancestors.
  for (Window* cur = focus; cur; cur = cur->parent) {
    if (cur == root) {
      // Focus moves up to the parent when a child goes; a top-level window
      // leaves no focus.
      Window* parent = root->IsChild() ? root->parent : nullptr;
      if (parent && IsReallyVisible(parent) && !(parent->style & WS_DISABLED)) SetFocus(parent->handle);
      else KillFocusSilently();
      return;
    }
  }
}

void ReleaseCaptureInside(Window* root) {
  State& s = S();
  for (Window* cur = Find(s.capture); cur; cur = cur->parent)
    if (cur == root) {
      ReleaseCapture();
      return;
    }
}

}  // namespace platform::user::detail

HWND SetActiveWindow(HWND hwnd) {
  State& s = S();
  const HWND old = s.active;
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  w = TopLevelOf(w);
  if (!w || !Activate(w, WA_ACTIVE, true)) return nullptr;
  return old;
}

HWND GetActiveWindow() { return Find(S().active) ? S().active : nullptr; }

// Like SetActiveWindow, but returns only success; a child handle activates its top-level window.
BOOL SetForegroundWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  w = TopLevelOf(w);
  return w && Activate(w, WA_ACTIVE, true) ? TRUE : FALSE;
}

// A window counts as foreground only while the whole app is active.
HWND GetForegroundWindow() { return S().appActive ? GetActiveWindow() : nullptr; }

BOOL BringWindowToTop(HWND hwnd) {
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// A null handle clears focus and returns the previous handle. The desktop, and any window under a
// disabled ancestor, cannot take focus.
HWND SetFocus(HWND hwnd) {
  State& s = S();
  if (!hwnd) {
    const HWND old = s.focus;
    KillFocusSilently();
    return old;
  }
  Window* w = Find(hwnd);
  if (!w || w == s.desktop) return nullptr;
  for (Window* cur = w; cur && cur != s.desktop; cur = cur->parent)
    if (cur->style & WS_DISABLED) return nullptr;
  if (s.focus == hwnd) return hwnd;
  if (CallHooks(WH_CBT, HCBT_SETFOCUS, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(s.focus)) != 0)
    return nullptr;
  if (!(w = Find(hwnd))) return nullptr;
  Window* top = TopLevelOf(w);
  if (top && s.active != top->handle) {
    if (!Activate(top, WA_ACTIVE, true)) return nullptr;
    if (!(w = Find(hwnd))) return nullptr;
    // Activation sends messages whose handlers may already have given focus to hwnd.
    if (s.focus == hwnd) return hwnd;
  }
  const HWND old = Find(s.focus) ? s.focus : nullptr;
  // s.focus is set before WM_KILLFOCUS, so that handler sees the new focus. WM_SETFOCUS follows
  // only if it did not move focus elsewhere.
  s.focus = hwnd;
  if (old) SendMessageW(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  if (s.focus == hwnd && Find(hwnd)) SendMessageW(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return old;
}

HWND GetFocus() { return Find(S().focus) ? S().focus : nullptr; }

HWND SetCapture(HWND hwnd) {
  State& s = S();
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  const HWND old = Find(s.capture) ? s.capture : nullptr;
  s.capture = hwnd;
  // Setting capture to the window that already holds it sends no message; no hook is consulted.
  if (old && old != hwnd) SendMessageW(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return old;
}

// Always succeeds, even with no capture set.
BOOL ReleaseCapture() {
  State& s = S();
  const HWND old = s.capture;
  s.capture = nullptr;
  if (old && Find(old)) SendMessageW(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() { return Find(S().capture) ? S().capture : nullptr; }
