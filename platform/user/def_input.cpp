// Default handling of activation, the cursor and messages a child passes up.
#include "platform/user/input_calls.h"
#include "platform/user/internal/def_handlers.h"
#include "platform/user/internal/ops.h"
#include "platform/user/message_calls.h"

namespace platform::user::detail {

// A child asks its parent first, and a nonzero answer wins; otherwise, or for a top-level window,
// it activates.
LRESULT OnMouseActivate(Window* w, WPARAM wParam, LPARAM lParam) {
  // A child asks its parent first.
  if (w->IsChild() && w->parent && w->parent != S().desktop) {
    const LRESULT answer = SendMessageW(w->parent->handle, WM_MOUSEACTIVATE, wParam, lParam);
    if (answer) return answer;
  }
  return MA_ACTIVATE;
}

LRESULT OnSetCursor(Window* w, WPARAM wParam, LPARAM lParam) {
  // A parent that answers TRUE has set the cursor, so the child stops; otherwise the child goes on
  // if it still exists.
  if (w->IsChild() && w->parent && w->parent != S().desktop) {
    if (SendMessageW(w->parent->handle, WM_SETCURSOR, wParam, lParam)) return TRUE;
    if (!(w = Find(w->handle))) return FALSE;
  }
  // The hit code is read signed, because HTERROR is negative.
  const auto hit = static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam)));
  if (hit == HTERROR) {
    const WORD mouse = HIWORD(static_cast<std::uintptr_t>(lParam));
    // A button press on an error area beeps; plain movement stays silent.
    if (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN) MessageBeep(0);
    return FALSE;
  }
  if (hit == HTCLIENT) {
    // In the client area, the class cursor is used, or the arrow if the class has none.
    SetCursor(w->cls && w->cls->cursor ? w->cls->cursor : LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
  }
  SetCursor(LoadCursor(nullptr, IDC_ARROW));
  return FALSE;
}

LRESULT OnActivate(Window* w, WPARAM wParam) {
  // Activated and not minimised: the window takes the focus.
  if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && IsTopLevel(w)) {
    Window* focus = Find(S().focus);
    if (!focus || TopLevelOf(focus) != w) SetFocus(w->handle);
  }
  return 0;
}

LRESULT OnToParent(Window* w, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Only a child below another window forwards; top-level windows return 0.
  if (w->IsChild() && w->parent && w->parent != S().desktop)
    return SendMessageW(w->parent->handle, msg, wParam, lParam);
  return 0;
}

}  // namespace platform::user::detail
