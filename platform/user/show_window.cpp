// ShowWindow: showing, hiding, minimising, maximising and restoring.
#include <algorithm>

#include "platform/base/rect.h"
#include "platform/user/internal/minmax.h"
#include "platform/user/internal/ops.h"
#include "platform/user/message_calls.h"
#include "platform/user/system_calls.h"
#include "platform/user/window_calls.h"

using namespace platform::user::detail;

namespace {

// Flags every state change passes to SetWindowPos, which keeps the z-order while the frame and
// state are updated.
constexpr UINT kStateFlags = SWP_NOZORDER | SWP_FRAMECHANGED | SWP_STATECHANGED;

bool HookAllows(HWND hwnd, int command) {
  // A CBT hook that returns nonzero for HCBT_MINMAX vetoes the change.
  return CallHooks(WH_CBT, HCBT_MINMAX, reinterpret_cast<WPARAM>(hwnd), command) == 0;
}

void Minimize(HWND hwnd, bool show, bool activate) {
  Window* w = Find(hwnd);
  // Already minimised: at most it is shown, if asked and hidden, and nothing else changes.
  if (!w || (w->style & WS_MINIMIZE)) {
    if (w && show && !(w->style & WS_VISIBLE))
      SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  if (!HookAllows(hwnd, SW_MINIMIZE)) return;
  // The hook may have destroyed the window, so it is looked up again before use.
  if (!(w = Find(hwnd))) return;
  w->restoreToMaximized = (w->style & WS_MAXIMIZE) != 0;
  // The normal rectangle is saved only from the normal state, so minimising a maximised window
  // keeps the rectangle from before it was maximised.
  if (!(w->style & WS_MAXIMIZE)) w->normalRect = w->rect;
  w->style = (w->style & ~WS_MAXIMIZE) | WS_MINIMIZE;
  UINT flags = kStateFlags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;
  if (show) flags |= SWP_SHOWWINDOW;
  if (w->restoreToMaximized) {
    // A maximised window being minimised is moved back to its normal rectangle, so its stored rect
    // no longer has the maximised size.
    flags &= ~(SWP_NOSIZE | SWP_NOMOVE);
    const RECT& r = w->normalRect;
    SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, flags);
  } else {
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, flags);
  }
  // SetWindowPos sends messages that may destroy the window.
  if (!(w = Find(hwnd))) return;
  if (w->surfaceId && Backend()) Backend()->Minimize(w->surfaceId);
  // A minimised window gives the activation away.
  if (S().active == hwnd && !activate) ActivateNextAfter(w);
}

void Maximize(HWND hwnd, bool activate) {
  Window* w = Find(hwnd);
  if (!w) return;
  const bool wasMinimized = (w->style & WS_MINIMIZE) != 0;
  // Already maximised and not minimised: it is only shown if hidden.
  if ((w->style & WS_MAXIMIZE) && !wasMinimized) {
    if (!(w->style & WS_VISIBLE))
      SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                   SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | (activate ? 0 : SWP_NOACTIVATE));
    return;
  }
  if (!HookAllows(hwnd, SW_MAXIMIZE)) return;
  if (!(w = Find(hwnd))) return;
  // Leaving the normal state saves its rectangle; coming from minimised keeps the one already
  // stored.
  if (!wasMinimized && !(w->style & WS_MAXIMIZE)) w->normalRect = w->rect;
  // QueryMinMaxInfo may send messages, hence the fresh lookup after it.
  const MINMAXINFO info = QueryMinMaxInfo(w);
  if (!(w = Find(hwnd))) return;
  w->style = (w->style & ~WS_MINIMIZE) | WS_MAXIMIZE;
  w->restoreToMaximized = false;
  if (wasMinimized && w->surfaceId && Backend()) Backend()->Restore(w->surfaceId);
  // The position and size come straight from the min-max answer's ptMaxPosition and ptMaxSize.
  SetWindowPos(hwnd, nullptr, info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxSize.x, info.ptMaxSize.y,
               kStateFlags | SWP_SHOWWINDOW | (activate ? 0 : SWP_NOACTIVATE));
  // Activation comes after the move, and only when the window is not active yet and CanActivate
  // allows it.
  if (activate && (w = Find(hwnd)) && S().active != hwnd && CanActivate(w)) Activate(w, WA_ACTIVE, true);
}

void Restore(HWND hwnd, bool activate) {
  Window* w = Find(hwnd);
  if (!w) return;
  if (w->style & WS_MINIMIZE) {
    // A window minimised out of the maximised state returns to maximised, not to normal.
    if (w->restoreToMaximized) {
      Maximize(hwnd, activate);
      return;
    }
  } else if (!(w->style & WS_MAXIMIZE)) {
    // Neither minimised nor maximised: there is nothing to restore.
    return;
  }
  if (!HookAllows(hwnd, SW_RESTORE)) return;
  if (!(w = Find(hwnd))) return;
  const bool wasMinimized = (w->style & WS_MINIMIZE) != 0;
  w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
  w->restoreToMaximized = false;
  if (wasMinimized && w->surfaceId && Backend()) Backend()->Restore(w->surfaceId);
  const RECT r = w->normalRect;
  SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               kStateFlags | SWP_SHOWWINDOW | (activate ? 0 : SWP_NOACTIVATE));
  if (activate && (w = Find(hwnd)) && S().active != hwnd && CanActivate(w)) Activate(w, WA_ACTIVE, true);
}

}  // namespace

BOOL ShowWindow(HWND hwnd, int command) {
  Window* w = Find(hwnd);
  if (!w || w == S().desktop) return FALSE;
  // The return value is the visibility before the call, not whether the call worked.
  const BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
  const bool showing = command != SW_HIDE;
  // WM_SHOWWINDOW is sent only when the visibility actually flips.
  if (showing != static_cast<bool>(wasVisible)) {
    SendMessageW(hwnd, WM_SHOWWINDOW, showing ? TRUE : FALSE, 0);
    // The handler may destroy the window; then the old visibility is returned and nothing else is
    // done.
    if (!(w = Find(hwnd))) return wasVisible;
  }
  const bool child = w->IsChild();
  const UINT show = SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE;
  switch (command) {
    case SW_HIDE:
      if (wasVisible)
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    case SW_MINIMIZE:
    // Here SW_SHOWMINNOACTIVE acts the same as SW_MINIMIZE: shown, minimised, activation given
    // away.
    case SW_SHOWMINNOACTIVE:
      Minimize(hwnd, true, false);
      break;
    case SW_SHOWMINIMIZED:
      Minimize(hwnd, true, true);
      break;
    case SW_SHOWMAXIMIZED:
      Maximize(hwnd, true);
      break;
    case SW_SHOWNA:
      SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, show | SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    case SW_SHOWNOACTIVATE:
      if (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) Restore(hwnd, false);
      else SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, show | SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
      if (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) {
        // Child windows are restored without activation.
        Restore(hwnd, !child);
        break;
      }
      [[fallthrough]];
    case SW_SHOW:
    default:
      // A top-level window is brought to the top and may be activated; a child keeps its z-order
      // and is not activated.
      SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, show | (child ? SWP_NOZORDER | SWP_NOACTIVATE : 0));
      break;
  }
  return wasVisible;
}
