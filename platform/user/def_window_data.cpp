// Default handling of creation, text, icons and closing.
#include "platform/base/utf.h"
#include "platform/user/internal/def_handlers.h"
#include "platform/user/internal/ops.h"
#include "platform/user/internal/text_util.h"
#include "platform/user/window_calls.h"

namespace platform::user::detail {

namespace {
// The caption shows the text: repaint the frame and tell the desktop.
void TextChanged(Window* w) {
  // Only a window with both caption bits that is really visible is marked for a frame repaint.
  if (IsTopLevel(w)) SyncSurfaceTitle(w);
  if ((w->style & WS_CAPTION) == WS_CAPTION && IsReallyVisible(w)) {
    w->frameNeeded = true;
  }
}
}  // namespace

LRESULT OnNcCreate(Window* w, LPARAM lParam) {
  const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
  // An integer name is ignored, and the text stays as it was.
  if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) {
    w->text = WideOrEmpty(cs->lpszName);
    if (IsTopLevel(w)) SyncSurfaceTitle(w);
  }
  // TRUE lets creation go on.
  return TRUE;
}

LRESULT OnSetText(Window* w, LPARAM lParam) {
  w->text = WideOrEmpty(reinterpret_cast<LPCWSTR>(lParam));
  TextChanged(w);
  return TRUE;
}

LRESULT OnGetText(Window* w, WPARAM wParam, LPARAM lParam) {
  if (wParam == 0 || !lParam) return 0;
  // The buffer size is capped to fit an int.
  const int size = wParam > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(wParam);
  return CopyOut(w->text, reinterpret_cast<LPWSTR>(lParam), size);
}

// The length counts UTF-16 units.
LRESULT OnGetTextLength(Window* w) { return static_cast<LRESULT>(w->text.size()); }

LRESULT OnSetIcon(Window* w, WPARAM which, LPARAM icon) {
  // ICON_BIG picks the big slot; any other value picks the small one.
  HICON& slot = which == ICON_BIG ? w->iconBig : w->iconSmall;
  const HICON old = slot;
  slot = reinterpret_cast<HICON>(icon);
  if ((w->style & WS_CAPTION) == WS_CAPTION && IsReallyVisible(w)) w->frameNeeded = true;
  // The previous icon is returned, for the caller to keep or free.
  return reinterpret_cast<LRESULT>(old);
}

LRESULT OnGetIcon(Window* w, WPARAM which) {
  switch (which) {
    case ICON_BIG: return reinterpret_cast<LRESULT>(w->iconBig);
    case ICON_SMALL: return reinterpret_cast<LRESULT>(w->iconSmall);
    case ICON_SMALL2: {
      // The icon the caption shows: small, else big, else the class's.
      HICON icon = w->iconSmall ? w->iconSmall : w->iconBig;
      if (!icon && w->cls) icon = w->cls->iconSmall ? w->cls->iconSmall : w->cls->icon;
      return reinterpret_cast<LRESULT>(icon);
    }
    default: return 0;
  }
}

LRESULT OnClose(Window* w) {
  DestroyWindow(w->handle);
  return 0;
}

}  // namespace platform::user::detail
