// The link to the display back end: one surface per top-level window that
// follows the window's rectangle, visibility, region and title, and the
// presenting of changed pixels.
#include <algorithm>

#include "platform/base/clock.h"
#include "platform/base/rect.h"
#include "platform/base/utf.h"
#include "platform/gdi/region.h"
#include "platform/user/internal/ops.h"
#include "platform/user/input_calls.h"
#include "platform/user/layer.h"
#include "platform/user/message_calls.h"
#include "platform/user/window_calls.h"

namespace platform::user::detail {

namespace {

// The back end asks where a press on a surface lands, to move the real
// window natively. A second press on the caption within the double-click
// time is let through, so that the double click reaches the window.
int AnswerHitTest(platform::display::SurfaceId id, POINT screen) {
  // Only a surface whose id belongs to one of the desktop's children can answer; if several match,
  // the loop keeps the last one.
  State& s = S();
  Window* top = nullptr;
  for (Window* t : s.desktop->children)
    if (t->surfaceId == id) top = t;
  // A disabled window, or a move that is already under way, answers HTNOWHERE, so the back end
  // does nothing with the press.
  if (!top || (top->style & WS_DISABLED) || s.moving) return static_cast<int>(HTNOWHERE);
  Window* target = Find(WindowFromPoint(screen));
  // The window under the point must belong to the same top-level window; if a press falls on a
  // surface but lands on another window, it is refused.
  if (!target || TopLevelOf(target) != top) return static_cast<int>(HTNOWHERE);
  // The window's own WM_NCHITTEST decides the area; each coordinate is cut to 16 bits by
  // MAKELPARAM.
  const LRESULT hit = SendMessageW(target->handle, WM_NCHITTEST, 0,
                                   MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
  // Any answer other than the caption goes back unchanged, so borders and the client keep their
  // own handling.
  if (hit != HTCAPTION) return static_cast<int>(hit);
  const std::uint64_t now = platform::CurrentClock().NowMs();
  auto& last = s.lastClick;
  // A second press needs the same window, a recorded caption press, the double-click time and at
  // most 2 pixels on each axis; e.g. (100,50) at 1000 ms and then (101,52) at 1300 ms with a 500
  // ms double-click time counts.
  const bool second = last.hwnd == target->handle && last.message == WM_NCLBUTTONDOWN &&
                      now - last.time <= GetDoubleClickTime() && std::abs(last.pt.x - screen.x) <= 2 &&
                      std::abs(last.pt.y - screen.y) <= 2;
  if (second) return static_cast<int>(HTCLIENT);  // not a move: deliver it
  // Remember this press, so the next one can be judged a double click.
  last = {target->handle, WM_NCLBUTTONDOWN, now, screen};
  // The desktop takes the press, so click activation happens here.
  if (s.active != top->handle) {
    // The handle is kept because WM_MOUSEACTIVATE runs window code that may destroy the window, so
    // it is looked up again afterwards.
    const HWND topHandle = top->handle;
    const LRESULT answer = SendMessageW(target->handle, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(topHandle),
                                        MAKELPARAM(static_cast<WORD>(HTCAPTION), static_cast<WORD>(WM_LBUTTONDOWN)));
    Window* again = Find(topHandle);
    // Activation happens only for MA_ACTIVATE or MA_ACTIVATEANDEAT on a window that still exists
    // and may be activated; the NOACTIVATE answers leave it alone.
    if (again && (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) && CanActivate(again))
      Activate(again, WA_CLICKACTIVE, true);
  }
  // HTCAPTION tells the back end to move the window natively.
  return static_cast<int>(HTCAPTION);
}

// Turns the window region into a list of rectangles for the back end; no region gives an empty
// list, while an empty region gives one zero rectangle.
std::vector<RECT> ShapeRects(const Window* w) {
  std::vector<RECT> rects;
  if (!w->region) return rects;
  // Called with no buffer, GetRegionData only reports the byte count it needs.
  const DWORD size = GetRegionData(w->region, 0, nullptr);
  if (size == 0) return rects;
  std::vector<unsigned char> buffer(size);
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  if (GetRegionData(w->region, size, data) == 0) return rects;
  const auto* r = reinterpret_cast<const RECT*>(data->Buffer);
  // The rectangles follow the header inside Buffer, and nCount of them are copied.
  rects.assign(r, r + data->rdh.nCount);
  if (rects.empty()) rects.push_back(RECT{0, 0, 0, 0});  // an empty region hides all
  return rects;
}

}  // namespace

// Created on first use from the environment and owned through ownedBackend; if creation fails, the
// result is null and the next call tries again.
platform::display::Backend* Backend() {
  State& s = S();
  if (!s.backend) {
    s.ownedBackend = platform::display::CreateBackendFromEnvironment();
    s.backend = s.ownedBackend.get();
    s.wakeTarget = s.backend;
    if (s.backend) s.backend->SetHitTestCallback(AnswerHitTest);
  }
  return s.backend;
}

SIZE ScreenSize() {
  platform::display::Backend* b = Backend();
  // Without a back end a fixed 1280 by 1024 screen is assumed.
  return b ? b->ScreenSize() : SIZE{1280, 1024};
}

void CreateTopLevelSurface(Window* w) {
  const RECT r = w->rect;
  // The pixel surface is at least 1 by 1, even for an empty or inverted rectangle.
  w->surface = platform::Surface::Create(std::max(1L, static_cast<long>(r.right - r.left)),
                                         std::max(1L, static_cast<long>(r.bottom - r.top)));
  if (platform::display::Backend* b = Backend()) {
    // WS_CAPTION has two bits; this is true only for an owned popup with neither bit, and tool
    // windows are flagged the same way.
    const bool popup = (w->style & WS_POPUP) && !(w->style & WS_CAPTION) && w->owner;
    w->surfaceId = b->Create(r, popup || (w->exStyle & WS_EX_TOOLWINDOW));
    // Title and shape are sent only now, because both need the surface id just returned.
    SyncSurfaceTitle(w);
    SyncSurfaceShape(w);
  }
}

void DestroyTopLevelSurface(Window* w) {
  if (w->surfaceId && Backend()) Backend()->Destroy(w->surfaceId);
  w->surfaceId = 0;
  w->surface.reset();
  // An empty dirty rectangle keeps PresentDirty from touching this window.
  SetRectEmpty(&w->dirty);
}

void SyncSurfaceGeometry(Window* w) {
  const RECT r = w->rect;
  const int width = std::max(1, static_cast<int>(r.right - r.left));
  const int height = std::max(1, static_cast<int>(r.bottom - r.top));
  // Pixels are reallocated only when the size changes; a move alone reuses them.
  if (!w->surface || w->surface->Width() != width || w->surface->Height() != height) {
    auto fresh = platform::Surface::Create(width, height);
    if (fresh && w->surface) {
      // Keep what was drawn where it still fits; the rest is repainted.
      const int cw = std::min(width, w->surface->Width());
      const int ch = std::min(height, w->surface->Height());
      // Only the top-left overlap is copied; e.g. 200x100 resized to 150x120 copies 100 rows of
      // 150 pixels.
      for (int y = 0; y < ch; ++y) std::copy_n(w->surface->Row(y), cw, fresh->Row(y));
    }
    // If the new surface could not be made, the old one stays.
    if (fresh) w->surface = std::move(fresh);
  }
  // The back end is not told about the move while S().fromBackend is set.
  if (w->surfaceId && Backend() && !S().fromBackend) Backend()->Move(w->surfaceId, r);
}

void SyncSurfaceShape(Window* w) {
  if (w->surfaceId && Backend()) Backend()->SetShape(w->surfaceId, ShapeRects(w));
}

void SyncSurfaceVisibility(Window* w) {
  if (!w->surfaceId || !Backend()) return;
  const bool visible = (w->style & WS_VISIBLE) != 0;
  // Showing marks the whole window dirty, so the next PresentDirty sends every pixel.
  if (visible) MarkDirty(w, RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top});
  Backend()->Show(w->surfaceId, visible);
}

void SyncSurfaceTitle(Window* w) {
  if (w->surfaceId && Backend()) Backend()->SetTitle(w->surfaceId, platform::Utf16ToUtf8(w->text));
}

// Merges a rectangle in surface coordinates into one bounding box; e.g. dirty {0,0,10,10} plus
// {50,50,60,60} gives {0,0,60,60}. Parts outside the surface are dropped, and a rectangle wholly
// outside changes nothing.
void MarkDirty(Window* top, const RECT& rect) {
  if (!top || !top->surface) return;
  RECT bounds{0, 0, top->surface->Width(), top->surface->Height()};
  RECT clipped;
  if (!IntersectRect(&clipped, &rect, &bounds)) return;
  if (IsRectEmpty(&top->dirty)) top->dirty = clipped;
  else UnionRect(&top->dirty, &top->dirty, &clipped);
}

void PresentDirty() {
  // S().backend is read directly, so presenting never creates a back end.
  platform::display::Backend* b = S().backend;
  for (Window* t : S().desktop->children) {
    if (IsRectEmpty(&t->dirty)) continue;
    const RECT changed = t->dirty;
    // The dirty area is cleared even when nothing is presented, so changes made while hidden are
    // not sent later; showing marks everything dirty again.
    SetRectEmpty(&t->dirty);
    if (b && t->surfaceId && t->surface && (t->style & WS_VISIBLE)) b->Present(t->surfaceId, *t->surface, changed);
  }
}

}  // namespace platform::user::detail

using namespace platform::user::detail;

namespace platform::user {

// Uses the caller's back end without owning it, and releases any back end owned before; null lets
// Backend() create one from the environment on its next call.
void UseBackend(platform::display::Backend* backend) {
  State& s = S();
  s.ownedBackend.reset();
  s.backend = backend;
  s.wakeTarget = backend;
  if (backend) backend->SetHitTestCallback(AnswerHitTest);
}

void TakeBackend(std::unique_ptr<platform::display::Backend> backend) {
  State& s = S();
  // The raw pointer is taken before the move, which would empty backend.
  s.backend = backend.get();
  s.wakeTarget = s.backend;
  s.ownedBackend = std::move(backend);
  if (s.backend) s.backend->SetHitTestCallback(AnswerHitTest);
}

// May create the back end on demand, like every call through Backend().
platform::display::Backend* CurrentBackend() { return Backend(); }

}  // namespace platform::user
