// The SDL display: every top-level surface is a borderless SDL2 window on the
// desktop (popups: override-redirect popup-menu windows), presented from
// software pixels, shaped with the X11 SHAPE extension, moved and sized by
// the window manager through SDL's hit test. Screen coordinates are SDL's
// window positions.
#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>

#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/handle_table.h"
#include "platform/display/display.h"

namespace platform::display {

class SdlBackend final : public Backend {
 public:
  // Starts SDL's video. nullptr, with the reason on stderr, when no video
  // driver can start (no X display, ...).
  static std::unique_ptr<SdlBackend> Create();
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  SurfaceId Create(const RECT& screenRect, bool popup) override;
  void Destroy(SurfaceId id) override;
  void Show(SurfaceId id, bool visible) override;
  void Move(SurfaceId id, const RECT& screenRect) override;
  // A list of only empty rectangles hides every pixel (an empty region).
  void SetShape(SurfaceId id, const std::vector<RECT>& rects) override;
  void SetTitle(SurfaceId id, const std::string& utf8) override;
  void Raise(SurfaceId id) override;
  void Minimize(SurfaceId id) override;
  void Restore(SurfaceId id) override;
  void Present(SurfaceId id, const Surface& pixels, const RECT& changed) override;
  void Poll(std::vector<Event>& out) override;
  // Blocks in SDL_WaitEventTimeout (real clock); never polls.
  void Wait(std::optional<std::uint64_t> deadlineMs, std::vector<Event>& out) override;
  // Pushes an SDL user event; SDL_PushEvent is thread-safe.
  void Wake() override;
  SIZE ScreenSize() const override;
  int Dpi() const override;
  POINT CursorPos() const override;
  void SetHitTestCallback(HitTestCallback callback) override { m_hitTest = std::move(callback); }
  // WM_CLASS of every window (now and later) and the mixer's name.
  void SetApplicationName(const std::string& utf8) override;

 private:
  struct SdlSurface;

  SdlBackend();
  bool Start();
  SdlSurface* Find(SurfaceId id) const;
  SurfaceId FromWindowId(Uint32 windowId) const;
  POINT WindowOrigin(SurfaceId id) const;
  // Appends the events one SDL event stands for; true for a wake-up.
  bool Translate(const SDL_Event& event, std::vector<Event>& out);
  void TranslateWindowEvent(const SDL_WindowEvent& event, std::vector<Event>& out);
  void ReportPointerLeft(std::vector<Event>& out);
  // Windows destroyed while SDL was inside its event pump (a hit test that
  // destroyed its window) are freed once SDL has let go of them.
  bool PumpEvent(SDL_Event& event, std::optional<int> timeoutMs);
  void DestroyDoomedWindows();
  static SDL_HitTestResult HitTestThunk(SDL_Window* window, const SDL_Point* area, void* data);

  HandleTable<SdlSurface> m_surfaces;
  std::unordered_map<Uint32, SurfaceId> m_byWindowId;
  HitTestCallback m_hitTest;
  std::string m_applicationName;
  Uint32 m_wakeEventType = 0;
  std::atomic<bool> m_wakePending{false};
  bool m_leavePending = false;
  int m_pumpDepth = 0;
  std::vector<SDL_Window*> m_doomedWindows;
  bool m_started = false;
};

}  // namespace platform::display
