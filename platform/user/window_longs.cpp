// GetWindowLongPtr / SetWindowLongPtr and the dialog id calls.
#include <cstring>

#include "platform/user/internal/ops.h"
#include "platform/user/message_calls.h"
#include "platform/user/window_calls.h"

using namespace platform::user::detail;

namespace {

// This is the pair passed with WM_STYLECHANGING and WM_STYLECHANGED: the old style and the new
// one.
struct STYLESTRUCT {
  DWORD styleOld;
  DWORD styleNew;
};

LONG_PTR* ExtraSlot(Window* w, int index) {
  // An extra offset must be a non-negative multiple of sizeof(LONG_PTR) that falls inside the
  // window's slots. Example with 8-byte slots: index 8 is slot 1, while index 4 is rejected, so
  // Get returns 0 and Set changes nothing.
  if (index < 0 || index % static_cast<int>(sizeof(LONG_PTR)) != 0) return nullptr;
  const std::size_t slot = static_cast<std::size_t>(index) / sizeof(LONG_PTR);
  return slot < w->extra.size() ? &w->extra[slot] : nullptr;
}

LONG_PTR ChangeStyle(Window* w, int index, DWORD value) {
  const HWND hwnd = w->handle;
  DWORD& field = index == GWL_STYLE ? w->style : w->exStyle;
  const DWORD old = field;
  STYLESTRUCT change{old, value};
  // The WM_STYLECHANGING handler may rewrite styleNew, and its value is what gets stored.
  SendMessageW(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
  if (!(w = Find(hwnd))) return 0;
  // The field is taken again from the fetched record, because the handler may have destroyed the
  // window.
  DWORD& again = index == GWL_STYLE ? w->style : w->exStyle;
  DWORD next = change.styleNew;
  // WS_VISIBLE set this way shows nothing until painted, like the platform.
  again = next;
  // Only a change to WS_VISIBLE through GWL_STYLE updates a top-level window's surface.
  if (index == GWL_STYLE && ((old ^ next) & WS_VISIBLE) && w->surface) SyncSurfaceVisibility(w);
  change.styleOld = old;
  change.styleNew = next;
  SendMessageW(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
  // The old style is sign-extended through LONG, matching what GetWindowLongPtrW returns for
  // styles.
  return static_cast<LONG_PTR>(static_cast<LONG>(old));
}

}  // namespace

LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWL_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWL_HWNDPARENT:
      // A child reports its parent, a top-level window its owner.
      return reinterpret_cast<LONG_PTR>(w->IsChild() && w->parent ? w->parent->handle : w->owner);
    case GWL_STYLE: return static_cast<LONG_PTR>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(static_cast<LONG>(w->exStyle));
    case GWL_USERDATA: return w->userData;
    case GWL_ID: return w->id;
    default: {
      LONG_PTR* slot = ExtraSlot(w, index);
      return slot ? *slot : 0;
    }
  }
}

LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
  Window* w = Find(hwnd);
  // The desktop cannot be changed. A 0 return cannot be told apart from a previous value of 0.
  if (!w || w == S().desktop) return 0;
  LONG_PTR old = 0;
  switch (index) {
    case GWL_WNDPROC:
      if (!value) return 0;  // a window without a procedure could take no message
      old = reinterpret_cast<LONG_PTR>(w->proc);
      w->proc = reinterpret_cast<WNDPROC>(value);
      return old;
    case GWL_HINSTANCE:
      old = reinterpret_cast<LONG_PTR>(w->instance);
      w->instance = reinterpret_cast<HINSTANCE>(value);
      return old;
    case GWL_HWNDPARENT: {
      if (w->IsChild()) return 0;
      old = reinterpret_cast<LONG_PTR>(w->owner);
      // The new owner becomes the top-level ancestor of the given window. An unknown handle, or
      // one that resolves to the window itself, clears the owner.
      Window* owner = Find(reinterpret_cast<HWND>(value));
      owner = owner ? TopLevelOf(owner) : nullptr;
      w->owner = (owner && owner != w) ? owner->handle : nullptr;
      return old;
    }
    case GWL_STYLE:
    case GWL_EXSTYLE:
      return ChangeStyle(w, index, static_cast<DWORD>(value));
    case GWL_USERDATA:
      old = w->userData;
      w->userData = value;
      return old;
    case GWL_ID:
      old = w->id;
      // Any window may store an id, but GetDlgCtrlID reports it only for children.
      w->id = value;
      return old;
    default: {
      LONG_PTR* slot = ExtraSlot(w, index);
      if (!slot) return 0;
      old = *slot;
      *slot = value;
      return old;
    }
  }
}

int GetDlgCtrlID(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w || !w->IsChild()) return 0;
  return static_cast<int>(w->id);
}

HWND GetDlgItem(HWND parent, int id) {
  Window* p = Find(parent);
  if (!p) return nullptr;
  // Only direct children are searched, in their list order, and the first match wins when ids
  // repeat.
  for (Window* c : p->children)
    if (c->id == id) return c->handle;
  return nullptr;
}
