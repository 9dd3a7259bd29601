// SDL events into display events. Only what the desktop did is reported:
// moves and resizes the window layer asked for itself, and minimise/restore
// echoes of a state already known, are dropped.
#include <SDL2/SDL.h>

#include <cmath>

#include "platform/base/utf.h"
#include "platform/display/rect_size.h"
#include "platform/display/sdl/sdl_backend.h"
#include "platform/display/sdl/sdl_keymap.h"
#include "platform/display/sdl/sdl_surface.h"

namespace platform::display {
namespace {

// Coordinates default to 0 for events that carry no position, such as keys, text and most window
// events.
Event Make(Event::Kind kind, SurfaceId surface, int x = 0, int y = 0) {
  Event e;
  e.kind = kind;
  e.surface = surface;
  e.x = x;
  e.y = y;
  return e;
}

// Writes button only when it returns true; the caller drops the SDL event otherwise.
bool ButtonFromSdl(Uint8 sdlButton, MouseButton& button) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: button = MouseButton::Left; return true;
    case SDL_BUTTON_RIGHT: button = MouseButton::Right; return true;
    case SDL_BUTTON_MIDDLE: button = MouseButton::Middle; return true;
    default: return false;  // side buttons: the platform's X buttons are not used
  }
}

}  // namespace

bool SdlBackend::Translate(const SDL_Event& event, std::vector<Event>& out) {
  // Wake-ups are tested before the switch because their type is registered at run time and cannot
  // be a case label; they add no event, and the true result is what lets Wait stop.
  if (event.type == m_wakeEventType) return true;
  switch (event.type) {
    case SDL_WINDOWEVENT:
      TranslateWindowEvent(event.window, out);
      return false;
    case SDL_MOUSEMOTION: {
      // SDL gives pointer positions relative to the window, and adding the window's origin makes
      // them screen coordinates; an event for a window no longer in the map, one already
      // destroyed, gives id 0 and is dropped.
      const SurfaceId id = FromWindowId(event.motion.windowID);
      if (id == 0) return false;
      const POINT o = WindowOrigin(id);
      out.push_back(Make(Event::Kind::MouseMove, id, o.x + event.motion.x, o.y + event.motion.y));
      return false;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SurfaceId id = FromWindowId(event.button.windowID);
      MouseButton button{};
      if (id == 0 || !ButtonFromSdl(event.button.button, button)) return false;
      const POINT o = WindowOrigin(id);
      Event e = Make(event.type == SDL_MOUSEBUTTONDOWN ? Event::Kind::MouseDown : Event::Kind::MouseUp, id,
                     o.x + event.button.x, o.y + event.button.y);
      e.button = button;
      out.push_back(std::move(e));
      return false;
    }
    case SDL_MOUSEWHEEL: {
      const SurfaceId id = FromWindowId(event.wheel.windowID);
      if (id == 0) return false;
      // A flipped wheel reports the opposite direction, so its sign is undone; preciseY counts
      // notches, scaled to 120 each, so half a notch gives 60 and less than 1/240 of a notch
      // rounds to 0 and is dropped.
      const float notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                             : event.wheel.preciseY;
      const auto delta = static_cast<int>(std::lround(notches * 120.0f));
      if (delta == 0) return false;
      const POINT o = WindowOrigin(id);
      Event e = Make(Event::Kind::Wheel, id, o.x + event.wheel.mouseX, o.y + event.wheel.mouseY);
      e.wheelDelta = delta;
      out.push_back(std::move(e));
      return false;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const SurfaceId id = FromWindowId(event.key.windowID);
      const VirtualKey key = VirtualKeyFromSdl(event.key.keysym.scancode, event.key.keysym.sym);
      // Keys the keymap cannot place (vk 0) are dropped.
      if (id == 0 || key.vk == 0) return false;
      Event e = Make(event.type == SDL_KEYDOWN ? Event::Kind::KeyDown : Event::Kind::KeyUp, id);
      e.vk = key.vk;
      e.scanCode = key.scanCode;
      e.repeat = event.key.repeat != 0;
      out.push_back(std::move(e));
      return false;
    }
    case SDL_TEXTINPUT: {
      const SurfaceId id = FromWindowId(event.text.windowID);
      // An empty piece of text produces no event.
      if (id == 0 || event.text.text[0] == '\0') return false;
      Event e = Make(Event::Kind::Text, id);
      e.text = Utf8ToUtf32(event.text.text);
      out.push_back(std::move(e));
      return false;
    }
    default:
      return false;
  }
}

void SdlBackend::TranslateWindowEvent(const SDL_WindowEvent& event, std::vector<Event>& out) {
  const SurfaceId id = FromWindowId(event.windowID);
  SdlSurface* s = Find(id);
  if (!s) return;
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED: {
      SDL_Surface* framebuffer = SDL_GetWindowSurface(s->window);
      // When the framebuffer still has the size last presented, SDL can show its kept pixels again
      // without the program; otherwise the program is asked to repaint.
      if (framebuffer && framebuffer->w == s->presentedWidth && framebuffer->h == s->presentedHeight)
        SDL_UpdateWindowSurface(s->window);
      else
        out.push_back(Make(Event::Kind::Exposed, id));
      break;
    }
    case SDL_WINDOWEVENT_MOVED:
      // Move stores the rectangle before asking SDL, so a move the window layer made itself echoes
      // back equal and is dropped; the size is kept, so 200 x 100 at (10, 20) moved to (50, 60)
      // becomes {50, 60, 250, 160}.
      if (event.data1 != s->rect.left || event.data2 != s->rect.top) {
        const int width = RectWidth(s->rect), height = RectHeight(s->rect);
        s->rect = RECT{event.data1, event.data2, event.data1 + width, event.data2 + height};
        out.push_back(Make(Event::Kind::Moved, id, event.data1, event.data2));
      }
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The event carries only width and height, so the new rectangle takes its origin from SDL's
      // current window position.
      if (event.data1 != RectWidth(s->rect) || event.data2 != RectHeight(s->rect)) {
        const POINT o = WindowOrigin(id);
        s->rect = RECT{o.x, o.y, o.x + event.data1, o.y + event.data2};
        Event e = Make(Event::Kind::Resized, id, o.x, o.y);
        e.width = event.data1;
        e.height = event.data2;
        out.push_back(std::move(e));
      }
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      // Reported only when the stored flag changes, so repeated notices of one state give a single
      // event.
      if (!s->minimized) {
        s->minimized = true;
        out.push_back(Make(Event::Kind::Minimized, id));
      }
      break;
    case SDL_WINDOWEVENT_RESTORED:
      if (s->minimized) {
        s->minimized = false;
        out.push_back(Make(Event::Kind::Restored, id));
      }
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(Make(Event::Kind::FocusGained, id)); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back(Make(Event::Kind::FocusLost, id)); break;
    case SDL_WINDOWEVENT_CLOSE: out.push_back(Make(Event::Kind::CloseRequest, id)); break;
    // These only set a flag, so an enter later in the same batch cancels a leave recorded before
    // it.
    case SDL_WINDOWEVENT_ENTER: m_leavePending = false; break;
    case SDL_WINDOWEVENT_LEAVE: m_leavePending = true; break;
    default: break;
  }
}

// Leaving one window for another of ours is no leave; decided once the
// batch is read, when SDL knows where the pointer ended up.
void SdlBackend::ReportPointerLeft(std::vector<Event>& out) {
  if (!m_leavePending) return;
  m_leavePending = false;
  // Reported only when SDL's mouse focus is no window at all, as surface 0, for no particular
  // surface.
  if (SDL_GetMouseFocus() == nullptr) out.push_back(Make(Event::Kind::PointerLeft, 0));
}

}  // namespace platform::display
