#include "platform/display/sdl/sdl_backend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/base/clock.h"
#include "platform/display/rect_size.h"
#include "platform/display/sdl/sdl_hit_test.h"
#include "platform/display/sdl/sdl_surface.h"
#include "platform/display/sdl/x11_window.h"

namespace platform::display {

namespace {

constexpr int kMaxSide = 16384;

int ClampedSide(int side) { return std::clamp(side, 1, kMaxSide); }

SDL_Rect ToSdl(const RECT& r) { return SDL_Rect{r.left, r.top, RectWidth(r), RectHeight(r)}; }

void SetHintsBeforeStart() {
  // Software surfaces: otherwise SDL recreates the X window when the window
  // surface is first asked for, and shapes and handles kept go stale.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A program people fall asleep to must let the screen saver run.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Ctrl+C and SIGTERM end the program as usual; closing the last window is
  // the window layer's business.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // A click that activates a window is still a click, as on the platform.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A small player has no business switching the compositor off.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

}  // namespace

SdlBackend::SdlBackend() : m_surfaces(0xD) {}

std::unique_ptr<SdlBackend> SdlBackend::Create() {
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  if (!backend->Start()) return nullptr;
  return backend;
}

bool SdlBackend::Start() {
  SetHintsBeforeStart();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "display: SDL cannot start a video driver: %s\n", SDL_GetError());
    return false;
  }
  m_started = true;
  m_wakeEventType = SDL_RegisterEvents(1);
  SDL_EnableScreenSaver();
  SDL_StartTextInput();
  return true;
}

SdlBackend::~SdlBackend() {
  std::vector<SurfaceId> ids;
  m_surfaces.ForEach([&](std::uintptr_t id, SdlSurface&) { ids.push_back(static_cast<SurfaceId>(id)); });
  for (SurfaceId id : ids) Destroy(id);
  DestroyDoomedWindows();
  if (m_started) {
    SDL_StopTextInput();
    // Only video: the audio back end may still use SDL. The last one out
    // shuts SDL down whole, which also closes its D-Bus connection.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }
}

SdlBackend::SdlSurface* SdlBackend::Find(SurfaceId id) const { return m_surfaces.Get(id); }

SurfaceId SdlBackend::FromWindowId(Uint32 windowId) const {
  auto it = m_byWindowId.find(windowId);
  return it == m_byWindowId.end() ? 0 : it->second;
}

POINT SdlBackend::WindowOrigin(SurfaceId id) const {
  const SdlSurface* s = Find(id);
  if (!s) return POINT{};
  int x = 0, y = 0;
  SDL_GetWindowPosition(s->window, &x, &y);
  return POINT{x, y};
}

SurfaceId SdlBackend::Create(const RECT& screenRect, bool popup) {
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
  if (popup) flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_ALWAYS_ON_TOP;
  SDL_Window* window = SDL_CreateWindow("", screenRect.left, screenRect.top, ClampedSide(RectWidth(screenRect)),
                                        ClampedSide(RectHeight(screenRect)), flags);
  if (!window) {
    std::fprintf(stderr, "display: cannot create a window: %s\n", SDL_GetError());
    return 0;
  }
  auto surface = std::make_unique<SdlSurface>();
  surface->window = window;
  surface->popup = popup;
  surface->rect = screenRect;
  const auto id = static_cast<SurfaceId>(m_surfaces.Add(std::move(surface)));
  m_byWindowId[SDL_GetWindowID(window)] = id;
  // Menus are never moved by the desktop; only normal windows ask.
  if (!popup) SDL_SetWindowHitTest(window, &SdlBackend::HitTestThunk, this);
  if (!m_applicationName.empty()) x11::SetClassName(window, m_applicationName);
  return id;
}

void SdlBackend::Destroy(SurfaceId id) {
  std::unique_ptr<SdlSurface> surface = m_surfaces.Take(id);
  if (!surface) return;
  // Events still queued for the window find no surface and are dropped.
  m_byWindowId.erase(SDL_GetWindowID(surface->window));
  if (m_pumpDepth > 0)
    m_doomedWindows.push_back(surface->window);
  else
    SDL_DestroyWindow(surface->window);
}

bool SdlBackend::PumpEvent(SDL_Event& event, std::optional<int> timeoutMs) {
  ++m_pumpDepth;
  const int got = !timeoutMs ? SDL_PollEvent(&event)
                  : *timeoutMs < 0 ? SDL_WaitEvent(&event)
                                   : SDL_WaitEventTimeout(&event, *timeoutMs);
  --m_pumpDepth;
  DestroyDoomedWindows();
  return got != 0;
}

void SdlBackend::DestroyDoomedWindows() {
  if (m_pumpDepth > 0) return;
  std::vector<SDL_Window*> doomed;
  doomed.swap(m_doomedWindows);
  for (SDL_Window* window : doomed) SDL_DestroyWindow(window);
}

void SdlBackend::Show(SurfaceId id, bool visible) {
  SdlSurface* s = Find(id);
  if (!s) return;
  if (visible)
    SDL_ShowWindow(s->window);
  else
    SDL_HideWindow(s->window);
}

void SdlBackend::Move(SurfaceId id, const RECT& screenRect) {
  SdlSurface* s = Find(id);
  if (!s) return;
  const bool resized = RectWidth(screenRect) != RectWidth(s->rect) || RectHeight(screenRect) != RectHeight(s->rect);
  s->rect = screenRect;
  if (resized) SDL_SetWindowSize(s->window, ClampedSide(RectWidth(screenRect)), ClampedSide(RectHeight(screenRect)));
  SDL_SetWindowPosition(s->window, screenRect.left, screenRect.top);
}

void SdlBackend::SetShape(SurfaceId id, const std::vector<RECT>& rects) {
  SdlSurface* s = Find(id);
  if (!s) return;
  std::vector<SDL_Rect> pieces;
  pieces.reserve(rects.size());
  for (const RECT& r : rects) pieces.push_back(ToSdl(r));
  if (!x11::SetShape(s->window, pieces)) {
    static bool told = false;
    if (!told) std::fputs("display: window shapes need X11 with the SHAPE extension\n", stderr);
    told = true;
  }
}

void SdlBackend::SetTitle(SurfaceId id, const std::string& utf8) {
  SdlSurface* s = Find(id);
  if (!s) return;
  SDL_SetWindowTitle(s->window, utf8.c_str());
  x11::SetTitle(s->window, utf8);
}

void SdlBackend::Raise(SurfaceId id) {
  if (SdlSurface* s = Find(id)) SDL_RaiseWindow(s->window);
}

void SdlBackend::Minimize(SurfaceId id) {
  if (SdlSurface* s = Find(id)) SDL_MinimizeWindow(s->window);
}

void SdlBackend::Restore(SurfaceId id) {
  SdlSurface* s = Find(id);
  if (!s) return;
  // SDL ignores a restore until it has heard of the minimise; activating the
  // window de-iconifies it on any EWMH desktop.
  if (SDL_GetWindowFlags(s->window) & SDL_WINDOW_MINIMIZED)
    SDL_RestoreWindow(s->window);
  else
    SDL_RaiseWindow(s->window);
}

void SdlBackend::Present(SurfaceId id, const Surface& pixels, const RECT& changed) {
  SdlSurface* s = Find(id);
  if (!s) return;
  SDL_Surface* target = SDL_GetWindowSurface(s->window);
  if (!target) return;
  s->presentedWidth = target->w;
  s->presentedHeight = target->h;
  const int left = std::max<int>(changed.left, 0);
  const int top = std::max<int>(changed.top, 0);
  const int right = std::min({static_cast<int>(changed.right), target->w, pixels.Width()});
  const int bottom = std::min({static_cast<int>(changed.bottom), target->h, pixels.Height()});
  if (left >= right || top >= bottom) return;
  const int bytesPerPixel = target->format->BytesPerPixel;
  auto* destination = static_cast<Uint8*>(target->pixels) + static_cast<std::ptrdiff_t>(top) * target->pitch +
                      static_cast<std::ptrdiff_t>(left) * bytesPerPixel;
  SDL_ConvertPixels(right - left, bottom - top, SDL_PIXELFORMAT_ARGB8888, pixels.Row(top) + left,
                    pixels.Width() * 4, target->format->format, destination, target->pitch);
  const SDL_Rect area{left, top, right - left, bottom - top};
  SDL_UpdateWindowSurfaceRects(s->window, &area, 1);
}

void SdlBackend::Poll(std::vector<Event>& out) {
  SDL_Event event;
  while (PumpEvent(event, std::nullopt)) Translate(event, out);
  ReportPointerLeft(out);
}

void SdlBackend::Wait(std::optional<std::uint64_t> deadlineMs, std::vector<Event>& out) {
  const std::size_t before = out.size();
  bool woken = m_wakePending.exchange(false);
  Poll(out);
  while (out.size() == before && !woken) {
    SDL_Event event;
    int timeout = -1;  // no deadline: wait for ever
    if (deadlineMs) {
      const std::uint64_t now = CurrentClock().NowMs();
      if (now >= *deadlineMs) break;
      timeout = static_cast<int>(std::min<std::uint64_t>(*deadlineMs - now, INT_MAX));
    }
    if (!PumpEvent(event, timeout)) break;  // timed out (or SDL failed: never spin on it)
    woken = Translate(event, out);
    while (PumpEvent(event, std::nullopt)) woken = Translate(event, out) || woken;
    ReportPointerLeft(out);
    woken = m_wakePending.exchange(false) || woken;
  }
}

void SdlBackend::Wake() {
  m_wakePending = true;
  SDL_Event event{};
  event.type = m_wakeEventType;
  SDL_PushEvent(&event);
}

SIZE SdlBackend::ScreenSize() const {
  SDL_Rect bounds{0, 0, 1280, 1024};
  SDL_GetDisplayBounds(0, &bounds);
  return SIZE{bounds.w, bounds.h};
}

int SdlBackend::Dpi() const {
  float horizontal = 0;
  if (SDL_GetDisplayDPI(0, nullptr, &horizontal, nullptr) != 0) return 96;
  // Displays that report nonsense (0, or a size in millimetres of 1) get
  // the platform's usual density.
  if (!(horizontal >= 48.0f && horizontal <= 480.0f)) return 96;
  return static_cast<int>(std::lround(horizontal));
}

POINT SdlBackend::CursorPos() const {
  int x = 0, y = 0;
  SDL_GetGlobalMouseState(&x, &y);
  return POINT{x, y};
}

void SdlBackend::SetApplicationName(const std::string& utf8) {
  m_applicationName = utf8;
  SDL_SetHint(SDL_HINT_APP_NAME, utf8.c_str());
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, utf8.c_str());
  m_surfaces.ForEach([&](std::uintptr_t, SdlSurface& s) { x11::SetClassName(s.window, utf8); });
}

SDL_HitTestResult SdlBackend::HitTestThunk(SDL_Window* window, const SDL_Point* area, void* data) {
  auto* self = static_cast<SdlBackend*>(data);
  if (!self->m_hitTest || !area) return SDL_HITTEST_NORMAL;
  const SurfaceId id = self->FromWindowId(SDL_GetWindowID(window));
  if (id == 0) return SDL_HITTEST_NORMAL;
  const POINT origin = self->WindowOrigin(id);
  // Only SDL's pump calls this; the depth also covers a hit test asked by
  // SDL outside Poll and Wait.
  ++self->m_pumpDepth;
  const int code = self->m_hitTest(id, POINT{origin.x + area->x, origin.y + area->y});
  --self->m_pumpDepth;
  if (!self->Find(id)) return SDL_HITTEST_NORMAL;  // destroyed meanwhile: nothing to move
  const SDL_HitTestResult result = SdlHitTestFromCode(code);
  // SDL pins the size of windows that are not resizable (minimum = maximum
  // in the WM hints), and the desktop would refuse the resize. A window
  // whose layer answers with a sizing border is sizeable: say so first; the
  // hints reach the window manager before the move-resize request does.
  if (result >= SDL_HITTEST_RESIZE_TOPLEFT && !(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE))
    SDL_SetWindowResizable(window, SDL_TRUE);
  return result;
}

}  // namespace platform::display
