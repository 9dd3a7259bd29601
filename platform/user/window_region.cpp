// Window regions: the shape a window paints in and is hit in; top-level
// windows pass it to the back end so the real window takes that shape.
#include "platform/gdi/gdi.h"
#include "platform/user/internal/ops.h"
#include "platform/user/window_calls.h"

using namespace platform::user::detail;

int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw) {
  Window* w = Find(hwnd);
  if (!w || w == S().desktop) return 0;
  // A handle that is not a region is refused rather than kept.
  if (region && GetObjectType(region) != OBJ_REGION) return 0;
  if (w->region && w->region != region) DeleteObject(w->region);
  w->region = region;
  if (w->surface) SyncSurfaceShape(w);
  if (redraw && IsReallyVisible(w)) {
    if (w->IsChild()) InvalidateParentArea(w->parent, w->rect);
    InvalidateWindowArea(w, nullptr, true, true, true);
  }
  return 1;
}

int GetWindowRgn(HWND hwnd, HRGN region) {
  Window* w = Find(hwnd);
  if (!w || !w->region || !region) return 0;
  return CombineRgn(region, w->region, nullptr, RGN_COPY);
}
