// One SDL window of the SDL display and what the back end knows of it.
#pragma once

#include <SDL2/SDL_video.h>

#include "platform/base/win_types.h"
#include "platform/display/sdl/sdl_backend.h"

namespace platform::display {

struct SdlBackend::SdlSurface {
  SDL_Window* window = nullptr;
  bool popup = false;
  bool minimized = false;
  RECT rect{};  // as last set by the window layer or reported to it
  // Size of the window surface last presented to; an expose at this size is
  // answered from SDL's own framebuffer without asking the window layer.
  int presentedWidth = 0;
  int presentedHeight = 0;
};

}  // namespace platform::display
