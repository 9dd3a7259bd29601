// Surfaces, z-order, presenting, reading pixels and waiting on the headless
// screen. Input injection lives in headless_input.cpp.
#include "platform/display/headless/headless_backend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/display/headless/headless_surface.h"
#include "platform/display/rect_size.h"

#ifdef SONIMIRA_HAVE_PNG_CODEC
#include "platform/gdi/codecs/png.h"
#endif

namespace platform::display {
namespace {

// Each side of the virtual screen is capped here; a non-positive option side gets the default
// instead of the cap.
constexpr int kMaxScreenSide = 16384;

int ClampSide(int value, int fallback) {
  // Example: width 0 gives the fallback 1280, width 20000 gives 16384, width 800 stays 800.
  if (value <= 0) return fallback;
  return std::min(value, kMaxScreenSide);
}

// A new pixel block of the given size keeping the overlapping top-left part
// of the old one; nullptr for an empty or oversized rectangle.
std::shared_ptr<Surface> Resized(const std::shared_ptr<Surface>& old, int width, int height) {
  // An unchanged size returns the same shared block, so a Move that only changes the position
  // keeps the presented pixels without copying.
  if (old && old->Width() == width && old->Height() == height) return old;
  std::shared_ptr<Surface> fresh = Surface::Create(width, height);
  // Create refuses an empty or oversized rectangle, leaving the surface with no pixels; Present
  // and Screenshot then skip it.
  if (!fresh || !old) return fresh;
  // Example: 200x100 grown to 300x80 copies 200 pixels of each of the first 80 rows; the new
  // right-hand part stays zero-filled.
  const int w = std::min(width, old->Width());
  const int h = std::min(height, old->Height());
  for (int y = 0; y < h; ++y)
    std::memcpy(fresh->Row(y), old->Row(y), static_cast<std::size_t>(w) * sizeof(std::uint32_t));
  return fresh;
}

// Copies `piece` (surface coordinates) of `pixels` onto `screen` with the
// surface's top-left at `origin`, clipped to the screen. Windows are opaque.
void Blit(Surface& screen, const Surface& pixels, POINT origin, const RECT& piece) {
  // Edges are computed in 64 bits so a far-off origin plus a piece edge cannot overflow, and are
  // clipped so off-screen parts of a window are skipped.
  const std::int64_t left = std::max<std::int64_t>(std::int64_t{origin.x} + piece.left, 0);
  const std::int64_t top = std::max<std::int64_t>(std::int64_t{origin.y} + piece.top, 0);
  const std::int64_t right = std::min<std::int64_t>(std::int64_t{origin.x} + piece.right, screen.Width());
  const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{origin.y} + piece.bottom, screen.Height());
  for (std::int64_t y = top; y < bottom; ++y) {
    const std::uint32_t* from = pixels.Row(static_cast<int>(y - origin.y));
    std::uint32_t* to = screen.Row(static_cast<int>(y));
    // The alpha byte is forced on so that a screenshot shows surface pixels as they are, even
    // where they kept the zero alpha of a fresh Surface.
    for (std::int64_t x = left; x < right; ++x) to[x] = from[x - origin.x] | 0xFF000000u;
  }
}

}  // namespace

HeadlessBackend::HeadlessBackend() : HeadlessBackend(Options{}) {}

// The virtual clock starts at options.startMs and becomes the platform clock; a dpi that is not
// positive or is above 4800 becomes 96, and the cursor starts at the screen centre.
HeadlessBackend::HeadlessBackend(const Options& options) : m_clock(options.startMs), m_surfaces(0xD) {
  m_screen.cx = ClampSide(options.width, 1280);
  m_screen.cy = ClampSide(options.height, 1024);
  m_dpi = options.dpi > 0 && options.dpi <= 4800 ? options.dpi : 96;
  m_cursor = POINT{m_screen.cx / 2, m_screen.cy / 2};
  SetClock(&m_clock);
}

HeadlessBackend::~HeadlessBackend() {
  // The clock is reset only when the platform clock is still this backend's, so a clock installed
  // by someone else afterwards is left in place.
  if (&CurrentClock() == &m_clock) SetClock(nullptr);
}

HeadlessBackend::HeadlessSurface* HeadlessBackend::Find(SurfaceId id) const {
  return m_surfaces.Get(id);
}

bool HeadlessBackend::IsShown(const HeadlessSurface& surface) const {
  return surface.visible && !surface.minimized;
}

SurfaceId HeadlessBackend::Create(const RECT& screenRect, bool popup) {
  auto surface = std::make_unique<HeadlessSurface>();
  surface->rect = screenRect;
  surface->popup = popup;
  surface->pixels = Surface::Create(RectWidth(screenRect), RectHeight(screenRect));
  const auto id = static_cast<SurfaceId>(m_surfaces.Add(std::move(surface)));
  // New surfaces go on top of their layer, like a newly created X window.
  m_zOrder.push_back(id);
  // Raise puts the id on its proper layer (it removes it from the list before reinserting) and
  // focuses it only when it is shown.
  Raise(id);
  return id;
}

void HeadlessBackend::Destroy(SurfaceId id) {
  if (!Find(id)) return;
  // The id leaves the z-order before the table, so TopmostNormalSurface never finds an id whose
  // surface is already gone.
  RemoveFromZOrder(id);
  m_surfaces.Remove(id);
  // Whatever the desktop had queued for the surface dies with it.
  std::erase_if(m_queue, [id](const Event& e) { return e.surface == id; });
  if (m_focused == id) {
    m_focused = 0;
    SetFocusedSurface(TopmostNormalSurface());
  }
  // A press grab or native drag on the dead surface ends, and the pointer is re-tracked at the
  // unchanged cursor, as after Show and Minimize.
  if (m_grabSurface == id) m_grabSurface = 0;
  if (m_dragSurface == id) m_dragKind = DragKind::None;
  TrackPointer(m_cursor.x, m_cursor.y);
}

void HeadlessBackend::Show(SurfaceId id, bool visible) {
  HeadlessSurface* surface = Find(id);
  // Repeating the current state does nothing, so Show(true) on a shown surface neither raises nor
  // refocuses it.
  if (!surface || surface->visible == visible) return;
  surface->visible = visible;
  if (visible) {
    // Mapped on top (SDL maps raised); a window manager also focuses a newly
    // mapped normal window.
    if (!surface->minimized) Raise(id);
  } else if (m_focused == id) {
    // Hiding the focused surface hands the focus to the topmost shown normal surface, or to none
    // (0).
    SetFocusedSurface(TopmostNormalSurface());
  }
  TrackPointer(m_cursor.x, m_cursor.y);
}

void HeadlessBackend::Move(SurfaceId id, const RECT& screenRect) {
  HeadlessSurface* surface = Find(id);
  if (!surface) return;
  surface->rect = screenRect;
  // Only the rectangle and pixel size change: no event is queued and the z-order stays as it is.
  surface->pixels = Resized(surface->pixels, RectWidth(screenRect), RectHeight(screenRect));
}

void HeadlessBackend::SetShape(SurfaceId id, const std::vector<RECT>& rects) {
  if (HeadlessSurface* surface = Find(id)) surface->shape.Set(rects);
}

void HeadlessBackend::SetTitle(SurfaceId id, const std::string& utf8) {
  if (HeadlessSurface* surface = Find(id)) surface->title = utf8;
}

void HeadlessBackend::Raise(SurfaceId id) {
  HeadlessSurface* surface = Find(id);
  if (!surface) return;
  RemoveFromZOrder(id);
  // Popups stay above every normal surface.
  auto firstPopup = std::find_if(m_zOrder.begin(), m_zOrder.end(),
                                 [this](SurfaceId other) { return Find(other)->popup; });
  // Example: with z-order [A, B, P] where P is a popup, raising normal A gives [B, A, P], while
  // raising P keeps it last.
  m_zOrder.insert(surface->popup ? m_zOrder.end() : firstPopup, id);
  // Hidden, minimised or popup surfaces rise without taking the focus.
  if (!surface->popup && IsShown(*surface)) SetFocusedSurface(id);
}

void HeadlessBackend::Minimize(SurfaceId id) {
  HeadlessSurface* surface = Find(id);
  if (!surface || surface->minimized) return;
  surface->minimized = true;
  // The event is queued only on a real change, so repeated calls report once.
  Push(MakeEvent(Event::Kind::Minimized, id, 0, 0));
  if (m_focused == id) SetFocusedSurface(TopmostNormalSurface());
  TrackPointer(m_cursor.x, m_cursor.y);
}

void HeadlessBackend::Restore(SurfaceId id) {
  HeadlessSurface* surface = Find(id);
  if (!surface || !surface->minimized) return;
  surface->minimized = false;
  Push(MakeEvent(Event::Kind::Restored, id, 0, 0));
  // Raising after the restore also gives a visible normal surface the focus.
  Raise(id);
}

void HeadlessBackend::Present(SurfaceId id, const Surface& pixels, const RECT& changed) {
  HeadlessSurface* surface = Find(id);
  if (!surface || !surface->pixels) return;
  Surface& target = *surface->pixels;
  // Clip to both sizes: a present racing a resize copies what fits.
  const int left = std::max<int>(changed.left, 0);
  const int top = std::max<int>(changed.top, 0);
  // Example: changed {0, 0, 500, 500} with target 300x200 and pixels 400x200 copies columns 0 to
  // 299 of rows 0 to 199.
  const int right = std::min({static_cast<int>(changed.right), target.Width(), pixels.Width()});
  const int bottom = std::min({static_cast<int>(changed.bottom), target.Height(), pixels.Height()});
  if (left >= right || top >= bottom) return;
  const std::size_t bytes = static_cast<std::size_t>(right - left) * sizeof(std::uint32_t);
  for (int y = top; y < bottom; ++y) std::memcpy(target.Row(y) + left, pixels.Row(y) + left, bytes);
}

void HeadlessBackend::Poll(std::vector<Event>& out) {
  while (!m_queue.empty()) {
    // Events leave in the order they were pushed.
    out.push_back(std::move(m_queue.front()));
    m_queue.pop_front();
  }
}

void HeadlessBackend::Wait(std::optional<std::uint64_t> deadlineMs, std::vector<Event>& out) {
  // Pending events win over a Wake and over the deadline; the wake flag stays set for a later
  // Wait.
  if (!m_queue.empty()) return Poll(out);
  // A Wake since the last Wait ends this one with no events, consuming it.
  if (TakeWake()) return;
  platform::Clock& clock = CurrentClock();
  if (deadlineMs && *deadlineMs <= clock.NowMs()) return;

  if (m_idleHandler) {
    // A copy: the handler may replace itself, or wait again in a nested loop.
    std::function<bool()> idle = m_idleHandler;
    const bool acted = idle();
    // A handler that acted without queuing anything still ends the Wait, with out unchanged, so
    // the caller checks again.
    if (acted || !m_queue.empty()) return Poll(out);
  }
  if (TakeWake()) return;

  if (deadlineMs) {
    // Only a VirtualClock is moved to the deadline; with any other clock Wait returns at once
    // without waiting for it.
    if (auto* virtualClock = dynamic_cast<VirtualClock*>(&clock)) virtualClock->AdvanceTo(*deadlineMs);
    return;
  }
  // Nothing on this thread can end the wait; only another thread can.
  if (AwaitWake(m_stallGrace)) return;
  if (m_stallHandler) {
    std::function<void()> stall = m_stallHandler;
    stall();
    // Whatever the stall handler queued is returned by this Wait.
    return Poll(out);
  }
  std::fputs("headless display: waiting for input that will never come\n", stderr);
  std::abort();
}

void HeadlessBackend::Wake() {
  {
    // The flag is set under the mutex so AwaitWake's predicate cannot miss it; when nobody is
    // waiting it ends the next Wait instead.
    std::lock_guard lock(m_wakeMutex);
    m_woken = true;
  }
  m_wakeCondition.notify_all();
}

bool HeadlessBackend::TakeWake() {
  std::lock_guard lock(m_wakeMutex);
  // Reading clears the flag, so one Wake ends at most one Wait.
  return std::exchange(m_woken, false);
}

bool HeadlessBackend::AwaitWake(std::chrono::milliseconds grace) {
  std::unique_lock lock(m_wakeMutex);
  // The predicate covers a Wake that came before the wait began and spurious wakeups; a timeout
  // leaves the flag false.
  m_wakeCondition.wait_for(lock, grace, [this] { return m_woken; });
  return std::exchange(m_woken, false);
}

SIZE HeadlessBackend::ScreenSize() const { return m_screen; }

void HeadlessBackend::SetHitTestCallback(HitTestCallback callback) { m_hitTest = std::move(callback); }

SurfaceId HeadlessBackend::SurfaceAt(int x, int y) const {
  // Top to bottom, so the first shown surface whose rectangle and shape hold the point wins; 0
  // means the bare desktop.
  for (auto it = m_zOrder.rbegin(); it != m_zOrder.rend(); ++it) {
    const HeadlessSurface& s = *Find(*it);
    if (!IsShown(s)) continue;
    // Local coordinates are 64-bit so a point far from the surface cannot overflow before the
    // bounds test.
    const std::int64_t localX = std::int64_t{x} - s.rect.left;
    const std::int64_t localY = std::int64_t{y} - s.rect.top;
    if (localX < 0 || localY < 0 || localX >= RectWidth(s.rect) || localY >= RectHeight(s.rect)) continue;
    if (s.shape.Contains(static_cast<int>(localX), static_cast<int>(localY), RectWidth(s.rect),
                         RectHeight(s.rect)))
      return *it;
  }
  return 0;
}

std::vector<SurfaceId> HeadlessBackend::ZOrder() const { return m_zOrder; }

bool HeadlessBackend::IsVisible(SurfaceId id) const {
  const HeadlessSurface* s = Find(id);
  return s && s->visible;
}

bool HeadlessBackend::IsMinimized(SurfaceId id) const {
  const HeadlessSurface* s = Find(id);
  return s && s->minimized;
}

bool HeadlessBackend::IsPopup(SurfaceId id) const {
  const HeadlessSurface* s = Find(id);
  return s && s->popup;
}

std::string HeadlessBackend::Title(SurfaceId id) const {
  const HeadlessSurface* s = Find(id);
  return s ? s->title : std::string();
}

RECT HeadlessBackend::SurfaceRect(SurfaceId id) const {
  const HeadlessSurface* s = Find(id);
  return s ? s->rect : RECT{};
}

Surface HeadlessBackend::Screenshot() const {
  Surface screen(m_screen.cx, m_screen.cy);
  std::fill_n(screen.Pixels(), static_cast<std::size_t>(m_screen.cx) * m_screen.cy, kDesktopColor);
  // Painted bottom to top, so later surfaces cover earlier ones, each only through the pieces of
  // its shape.
  for (SurfaceId id : m_zOrder) {
    const HeadlessSurface& s = *Find(id);
    if (!IsShown(s) || !s.pixels) continue;
    const POINT origin{s.rect.left, s.rect.top};
    for (const RECT& piece : s.shape.Pieces(s.pixels->Width(), s.pixels->Height()))
      Blit(screen, *s.pixels, origin, piece);
  }
  return screen;
}

const Surface* HeadlessBackend::SurfacePixels(SurfaceId id) const {
  const HeadlessSurface* s = Find(id);
  return s ? s->pixels.get() : nullptr;
}

bool HeadlessBackend::SaveScreenPng([[maybe_unused]] const std::string& path) const {
#ifdef SONIMIRA_HAVE_PNG_CODEC
  return codecs::WritePng(Screenshot(), path);
#else
  return false;
#endif
}

bool HeadlessBackend::SaveSurfacePng(SurfaceId id, [[maybe_unused]] const std::string& path) const {
  // An unknown id or a surface without pixels fails before PNG support is looked at.
  const Surface* pixels = SurfacePixels(id);
  if (!pixels) return false;
#ifdef SONIMIRA_HAVE_PNG_CODEC
  return codecs::WritePng(*pixels, path);
#else
  return false;
#endif
}

// Where the desktop moves the focus when the focused surface goes away.
SurfaceId HeadlessBackend::TopmostNormalSurface() const {
  // Popups are skipped because they never take the focus; 0 when no normal surface is shown.
  for (auto it = m_zOrder.rbegin(); it != m_zOrder.rend(); ++it) {
    const HeadlessSurface& s = *Find(*it);
    if (!s.popup && IsShown(s)) return *it;
  }
  return 0;
}

// Removes every copy of the id; an absent id leaves the list unchanged.
void HeadlessBackend::RemoveFromZOrder(SurfaceId id) { std::erase(m_zOrder, id); }

}  // namespace platform::display
