// The display back end: the one small interface between the window layer
// (platform/user) and whatever shows pixels and delivers input. Back ends:
//   sdl       real top-level windows on the desktop (SDL2, X11 shape)
//   headless  a virtual screen in memory for tests (no SDL)
// Chosen by the SONIMIRA_DISPLAY environment variable ("sdl" by default).
//
// Only top-level windows are back-end surfaces; child windows paint into
// their top-level window's pixels. All coordinates are screen pixels.
// Every entry is called on the user-interface thread, except Wake().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/surface.h"
#include "platform/base/win_types.h"

namespace platform::display {

using SurfaceId = std::uint32_t;  // 0 is never a valid id

enum class MouseButton { Left = 1, Right = 2, Middle = 3 };

struct Event {
  enum class Kind {
    MouseMove,    // x, y: pointer position (screen)
    MouseDown,    // x, y, button
    MouseUp,      // x, y, button
    Wheel,        // x, y, wheelDelta (120 per notch, positive away from the user)
    KeyDown,      // vk: virtual-key code (VK_*), scanCode, repeat
    KeyUp,        // vk, scanCode
    Text,         // text: one or more characters typed (UTF-32)
    CloseRequest, // the desktop asks to close the surface (Alt+F4 of the WM, ...)
    Exposed,      // the back end lost the pixels of the surface: present again
    FocusGained,  // the desktop activated the surface
    FocusLost,
    Minimized,    // the desktop minimised the surface (taskbar, WM)
    Restored,
    Moved,        // x, y: new top-left of the surface (moved by the desktop)
    PointerLeft,  // the pointer left every surface of the program
    Resized,      // x, y, width, height: new rectangle (resized by the desktop)
  };
  Kind kind = Kind::MouseMove;
  SurfaceId surface = 0;  // 0 for events not tied to a surface
  int x = 0, y = 0;
  int width = 0, height = 0;  // Resized only
  MouseButton button = MouseButton::Left;
  int wheelDelta = 0;
  unsigned vk = 0;
  unsigned scanCode = 0;
  bool repeat = false;
  std::u32string text;
};

// What the window layer answers when the back end asks where a point of a
// surface lies (for the desktop's own move: HTCAPTION means "drag moves").
using HitTestCallback = std::function<int(SurfaceId, POINT screenPoint)>;

class Backend {
 public:
  virtual ~Backend() = default;

  // Creates a hidden top-level surface covering `screenRect`. `popup`
  // surfaces (menus, tooltips) are never decorated, never take the taskbar
  // and never steal focus. Returns 0 on failure.
  virtual SurfaceId Create(const RECT& screenRect, bool popup) = 0;
  // Destroys the surface; unknown ids are ignored.
  virtual void Destroy(SurfaceId id) = 0;
  // Shows or hides the surface without changing its position.
  virtual void Show(SurfaceId id, bool visible) = 0;
  // Moves and resizes the surface; its pixels are presented again later.
  virtual void Move(SurfaceId id, const RECT& screenRect) = 0;
  // Shapes the surface to the union of `rects` (surface coordinates);
  // an empty list means the whole rectangle.
  virtual void SetShape(SurfaceId id, const std::vector<RECT>& rects) = 0;
  // The text the desktop shows for the surface (taskbar entry).
  virtual void SetTitle(SurfaceId id, const std::string& utf8) = 0;
  // Puts the surface above the program's other surfaces and asks the
  // desktop to give it the keyboard focus (popups only rise).
  virtual void Raise(SurfaceId id) = 0;
  // Minimises / restores through the desktop.
  virtual void Minimize(SurfaceId id) = 0;
  virtual void Restore(SurfaceId id) = 0;
  // Copies `changed` (surface coordinates) of `pixels` to the screen.
  // `pixels` has the surface's size.
  virtual void Present(SurfaceId id, const Surface& pixels, const RECT& changed) = 0;

  // Appends every pending event to `out` without waiting.
  virtual void Poll(std::vector<Event>& out) = 0;
  // Waits until an event arrives, Wake() is called, or `deadlineMs` on the
  // platform clock (platform::CurrentClock()) has passed; then appends what
  // is pending. No deadline waits indefinitely. Never busy-waits.
  // With the virtual clock (headless), waiting for a deadline advances the
  // clock to it at once.
  virtual void Wait(std::optional<std::uint64_t> deadlineMs, std::vector<Event>& out) = 0;
  // Thread-safe: makes a Wait() in progress (or the next one) return.
  virtual void Wake() = 0;

  // Screen size and density (dots per inch).
  virtual SIZE ScreenSize() const = 0;
  virtual int Dpi() const = 0;
  // The current pointer position (screen).
  virtual POINT CursorPos() const = 0;

  // Installs the answer to the desktop's hit test (native caption moves).
  virtual void SetHitTestCallback(HitTestCallback callback) = 0;
  // Sets the desktop's name for the program (WM_CLASS, mixer entry).
  virtual void SetApplicationName(const std::string& utf8) = 0;
};

// The back end named by SONIMIRA_DISPLAY ("sdl" when unset, "headless").
std::unique_ptr<Backend> CreateBackendFromEnvironment();

}  // namespace platform::display
