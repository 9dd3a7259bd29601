// Device contexts of windows: a surface DC on the top-level window's pixels
// whose visible region is the window's area minus what covers it.
#include <map>

#include "platform/base/rect.h"
#include "platform/gdi/gdi.h"
#include "platform/user/internal/ops.h"
#include "platform/user/paint_calls.h"
#include "platform/user/window_calls.h"

using namespace platform::user::detail;

namespace {

// One record per DC handed out; bounds is the visible region's box, marked dirty when the DC is
// released.
struct WindowDC {
  HWND hwnd = nullptr;
  HWND top = nullptr;
  RECT bounds{};  // surface coordinates the DC may touch
};

std::map<HDC, WindowDC>& DCs() {
  static std::map<HDC, WindowDC> dcs;
  return dcs;
}

// A window region is relative to the window, so a copy is shifted to its place in the top-level
// window before the AND, and the stored region is left as it was.
void IntersectWindowRegion(HRGN target, const Window* w) {
  if (!w->region) return;
  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  CombineRgn(copy, w->region, nullptr, RGN_COPY);
  const RECT r = WindowRectInTopLevel(w);
  OffsetRgn(copy, r.left, r.top);
  CombineRgn(target, target, copy, RGN_AND);
  DeleteObject(copy);
}

// Removes the window's rectangle, cut by its own region, from target.
void SubtractWindow(HRGN target, const Window* w) {
  const RECT r = WindowRectInTopLevel(w);
  HRGN shape = CreateRectRgnIndirect(&r);
  IntersectWindowRegion(shape, w);
  CombineRgn(target, target, shape, RGN_DIFF);
  DeleteObject(shape);
}

// Builds, in top-level coordinates, the part of a window that drawing may reach: its own area and
// region, each ancestor's client area and region, minus visible siblings above it at each level
// and, if asked, its visible children. The caller owns the result.
HRGN VisibleRegion(const Window* w, bool windowArea, bool clipChildren) {
  const Window* top = TopLevelOf(const_cast<Window*>(w));
  const RECT area = windowArea ? WindowRectInTopLevel(w) : ClientRectInTopLevel(w);
  HRGN rgn = CreateRectRgnIndirect(&area);
  IntersectWindowRegion(rgn, w);
  for (const Window* cur = w; cur != top && cur->parent; cur = cur->parent) {
    const Window* parent = cur->parent;
    const RECT clientOfParent = ClientRectInTopLevel(parent);
    HRGN parentClient = CreateRectRgnIndirect(&clientOfParent);
    CombineRgn(rgn, rgn, parentClient, RGN_AND);
    DeleteObject(parentClient);
    IntersectWindowRegion(rgn, parent);
    // Siblings above it always clip it.
    for (const Window* sibling : parent->children) {
      // Siblings before cur in the list are above it, so the scan stops at cur.
      if (sibling == cur) break;
      if (sibling->style & WS_VISIBLE) SubtractWindow(rgn, sibling);
    }
  }
  if (clipChildren)
    for (const Window* child : w->children)
      if (child->style & WS_VISIBLE) SubtractWindow(rgn, child);
  return rgn;
}

HDC MakeDC(Window* w, HRGN clip, DWORD flags) {
  Window* top = TopLevelOf(w);
  if (!top || !top->surface) return nullptr;
  const bool windowArea = (flags & DCX_WINDOW) != 0;
  // Children are clipped on request, or through DCX_USESTYLE when the window has WS_CLIPCHILDREN.
  const bool clipChildren = (flags & DCX_CLIPCHILDREN) || ((flags & DCX_USESTYLE) && (w->style & WS_CLIPCHILDREN));
  HRGN visible = VisibleRegion(w, windowArea, clipChildren);
  if (clip && (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN)) &&
      reinterpret_cast<ULONG_PTR>(clip) != 1) {
    // The clip region comes in screen coordinates.
    HRGN local = CreateRectRgn(0, 0, 0, 0);
    // If the region cannot be copied, the clip is ignored.
    if (CombineRgn(local, clip, nullptr, RGN_COPY) != 0) {
      // From screen to surface coordinates: with the top-level window at (100,200), a screen point
      // (150,250) becomes (50,50).
      OffsetRgn(local, -top->rect.left, -top->rect.top);
      CombineRgn(visible, visible, local, (flags & DCX_INTERSECTRGN) ? RGN_AND : RGN_DIFF);
    }
    DeleteObject(local);
  }
  const RECT area = windowArea ? WindowRectInTopLevel(w) : ClientRectInTopLevel(w);
  // The origin sits at the area's corner, so drawing uses window or client coordinates while the
  // visible region does the clipping.
  HDC dc = platform::gdi::CreateSurfaceDC(top->surface, POINT{area.left, area.top}, visible);
  WindowDC record;
  record.hwnd = w->handle;
  record.top = top->handle;
  // The bounds are taken before the visible region is deleted.
  GetRgnBox(visible, &record.bounds);
  DeleteObject(visible);
  if (dc) DCs()[dc] = record;
  return dc;
}

}  // namespace

namespace platform::user::detail {
// Deletes every DC still out, without marking anything dirty.
void ReleaseAllWindowDCs() {
  for (auto& [dc, record] : DCs()) DeleteDC(dc);
  DCs().clear();
}
}  // namespace platform::user::detail

HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags) {
  if (!hwnd) {
    // The screen: a scratch surface, for measuring.
    static std::shared_ptr<platform::Surface> scratch = platform::Surface::Create(1, 1);
    HDC dc = platform::gdi::CreateSurfaceDC(scratch, POINT{0, 0}, nullptr);
    // An empty record lets ReleaseDC find and delete the DC.
    if (dc) DCs()[dc] = WindowDC{};
    return dc;
  }
  Window* w = Find(hwnd);
  // The desktop has no DC of its own here.
  if (!w || w == S().desktop) return nullptr;
  return MakeDC(w, clip, flags);
}

HDC GetDC(HWND hwnd) { return GetDCEx(hwnd, nullptr, DCX_USESTYLE); }

HDC GetWindowDC(HWND hwnd) { return GetDCEx(hwnd, nullptr, DCX_WINDOW | DCX_USESTYLE); }

// The window argument is ignored; the record decides. An unknown DC gives 0.
int ReleaseDC(HWND, HDC dc) {
  auto it = DCs().find(dc);
  if (it == DCs().end()) return 0;
  const WindowDC record = it->second;
  DCs().erase(it);
  DeleteDC(dc);
  // What was drawn becomes dirty on the top-level window, unless that window is gone, so the next
  // PresentDirty sends it.
  if (Window* top = Find(record.top)) MarkDirty(top, record.bounds);
  return 1;
}

BOOL PaintDesktop(HDC dc) {
  RECT r{0, 0, 0, 0};
  // A GetClipBox error fails without drawing anything.
  if (GetClipBox(dc, &r) == 0) return FALSE;
  return FillRect(dc, &r, GetSysColorBrush(COLOR_DESKTOP)) ? TRUE : FALSE;
}
