// The headless display: a virtual screen in memory for tests. Surfaces are
// kept in z-order, input is injected at screen points and turned into the
// events the SDL back end would deliver, and time is a virtual clock that a
// Wait() for a deadline simply moves forward. Nothing here ever sleeps; a
// Wait() that could only be ended by input that will never come calls the
// stall handler instead of hanging the test.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/handle_table.h"
#include "platform/display/display.h"

namespace platform::display {

class HeadlessBackend final : public Backend {
 public:
  struct Options {
    int width = 1280;
    int height = 1024;
    int dpi = 96;
    std::uint64_t startMs = 1000;  // the virtual clock's first reading
  };

  // Installs its virtual clock as the platform clock (platform::SetClock).
  HeadlessBackend();
  explicit HeadlessBackend(const Options& options);
  // Puts the real clock back (if the platform clock is still ours).
  ~HeadlessBackend() override;
  HeadlessBackend(const HeadlessBackend&) = delete;
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;

  // Backend
  SurfaceId Create(const RECT& screenRect, bool popup) override;
  void Destroy(SurfaceId id) override;
  void Show(SurfaceId id, bool visible) override;
  void Move(SurfaceId id, const RECT& screenRect) override;
  // A list whose rectangles are all empty hides every pixel (an empty
  // window region); an empty list restores the whole rectangle.
  void SetShape(SurfaceId id, const std::vector<RECT>& rects) override;
  void SetTitle(SurfaceId id, const std::string& utf8) override;
  // A shown normal surface also takes the focus (FocusLost / FocusGained
  // events), as the desktop gives it to a raised window. Show(true) raises
  // too, like mapping a window on the desktop.
  void Raise(SurfaceId id) override;
  // Report Minimized / Restored back, like the desktop; focus moves on to
  // the topmost normal surface (also when the focused one hides or dies).
  void Minimize(SurfaceId id) override;
  void Restore(SurfaceId id) override;
  // Copies into the back end's own pixels of the surface: the screen shows
  // what was presented, not what the window layer is drawing now.
  void Present(SurfaceId id, const Surface& pixels, const RECT& changed) override;
  void Poll(std::vector<Event>& out) override;
  // Pending events are returned at once. Otherwise the idle handler may
  // inject input; otherwise a deadline moves the virtual clock to it;
  // otherwise a Wake() from another thread is awaited for the stall grace
  // period (real time, only ever spent by a test that is about to fail),
  // and then the stall handler runs.
  void Wait(std::optional<std::uint64_t> deadlineMs, std::vector<Event>& out) override;
  void Wake() override;
  SIZE ScreenSize() const override;
  int Dpi() const override { return m_dpi; }
  POINT CursorPos() const override { return m_cursor; }
  // Asked on a left press: HTCAPTION starts a move by the desktop, the
  // border codes a resize; the press then never reaches the program.
  void SetHitTestCallback(HitTestCallback callback) override;
  void SetApplicationName(const std::string& utf8) override { m_applicationName = utf8; }

  // ---- Test-facing API ----------------------------------------------------

  VirtualClock& Clock() { return m_clock; }

  // Input at screen points. Each returns true when it produced an event
  // (false, for instance, for a press on the bare desktop).
  bool MoveMouse(int x, int y);
  bool PressMouse(MouseButton button, int x, int y);
  bool ReleaseMouse(MouseButton button, int x, int y);
  bool Click(int x, int y, MouseButton button = MouseButton::Left);
  bool Wheel(int x, int y, int delta);
  // Keys go to the focused surface; none focused, nothing happens.
  bool PressKey(unsigned vk);
  bool ReleaseKey(unsigned vk);
  bool TypeText(std::u8string_view utf8);
  bool TypeText(std::string_view utf8);
  bool RequestClose(SurfaceId id);
  // Gives the surface the desktop's focus (0: none), reporting the change.
  void SetFocusedSurface(SurfaceId id);
  SurfaceId FocusedSurface() const { return m_focused; }

  // Called by Wait() when nothing is pending; returns true when it did
  // something (injected input, posted a message) that Wait must return for.
  void SetIdleHandler(std::function<bool()> handler) { m_idleHandler = std::move(handler); }
  // Called by Wait() when nothing can ever happen. The default prints
  // "headless display: waiting for input that will never come" and aborts.
  void SetStallHandler(std::function<void()> handler) { m_stallHandler = std::move(handler); }
  // How long (real time) Wait() awaits a Wake() before the stall handler.
  void SetStallGrace(std::chrono::milliseconds grace) { m_stallGrace = grace; }

  // The surface whose pixels are at the screen point (shape and z-order).
  SurfaceId SurfaceAt(int x, int y) const;
  // Surfaces bottom to top, popups above the others; hidden ones included.
  std::vector<SurfaceId> ZOrder() const;
  bool Exists(SurfaceId id) const { return m_surfaces.Get(id) != nullptr; }
  bool IsVisible(SurfaceId id) const;
  bool IsMinimized(SurfaceId id) const;
  bool IsPopup(SurfaceId id) const;
  std::string Title(SurfaceId id) const;
  RECT SurfaceRect(SurfaceId id) const;  // empty for an unknown id
  const std::string& ApplicationName() const { return m_applicationName; }

  // The whole screen: visible surfaces in z-order, clipped by their shapes,
  // over the desktop colour.
  Surface Screenshot() const;
  // The presented pixels of one surface (nullptr for an unknown id).
  const Surface* SurfacePixels(SurfaceId id) const;
  // False when the id is unknown, PNG support is missing or writing fails.
  bool SaveScreenPng(const std::string& path) const;
  bool SaveSurfacePng(SurfaceId id, const std::string& path) const;

  static constexpr std::uint32_t kDesktopColor = 0xFF3A6EA5;  // RGB(58, 110, 165)

 private:
  struct HeadlessSurface;
  enum class DragKind { None, Move, Resize };

  HeadlessSurface* Find(SurfaceId id) const;
  bool IsShown(const HeadlessSurface& surface) const;
  void Push(Event event);
  Event MakeEvent(Event::Kind kind, SurfaceId surface, int x, int y) const;
  void RemoveFromZOrder(SurfaceId id);
  SurfaceId TopmostNormalSurface() const;
  void TrackPointer(int x, int y);
  bool StartNativeDrag(SurfaceId id, int x, int y);
  void ContinueNativeDrag(int x, int y);
  bool TakeWake();
  bool AwaitWake(std::chrono::milliseconds grace);

  VirtualClock m_clock;
  SIZE m_screen{1280, 1024};
  int m_dpi = 96;
  HandleTable<HeadlessSurface> m_surfaces;  // set up in the constructor, where the type is complete
  std::vector<SurfaceId> m_zOrder;  // bottom to top
  std::deque<Event> m_queue;
  POINT m_cursor{640, 512};
  SurfaceId m_pointerSurface = 0;  // surface the pointer is over
  SurfaceId m_grabSurface = 0;     // surface that got the press of a held button
  unsigned m_buttonsDown = 0;      // bit per MouseButton
  SurfaceId m_focused = 0;
  std::vector<unsigned> m_keysDown;

  DragKind m_dragKind = DragKind::None;
  SurfaceId m_dragSurface = 0;
  int m_dragHit = 0;
  POINT m_dragStart{};
  RECT m_dragStartRect{};

  HitTestCallback m_hitTest;
  std::function<bool()> m_idleHandler;
  std::function<void()> m_stallHandler;
  std::chrono::milliseconds m_stallGrace{5000};
  std::string m_applicationName;

  std::mutex m_wakeMutex;
  std::condition_variable m_wakeCondition;
  bool m_woken = false;
};

}  // namespace platform::display
