// The window layer's hit-test answer as SDL's: the caption drags the window,
// the sizing borders resize it (both done by the window manager), anything
// else is the program's own.
#pragma once

#include <SDL2/SDL_video.h>

#include "platform/display/hit_test_codes.h"

namespace platform::display {

inline SDL_HitTestResult SdlHitTestFromCode(int code) {
  switch (code) {
    case hit::kCaption: return SDL_HITTEST_DRAGGABLE;
    case hit::kLeft: return SDL_HITTEST_RESIZE_LEFT;
    case hit::kRight: return SDL_HITTEST_RESIZE_RIGHT;
    case hit::kTop: return SDL_HITTEST_RESIZE_TOP;
    case hit::kTopLeft: return SDL_HITTEST_RESIZE_TOPLEFT;
    case hit::kTopRight: return SDL_HITTEST_RESIZE_TOPRIGHT;
    case hit::kBottom: return SDL_HITTEST_RESIZE_BOTTOM;
    case hit::kBottomLeft: return SDL_HITTEST_RESIZE_BOTTOMLEFT;
    case hit::kBottomRight: return SDL_HITTEST_RESIZE_BOTTOMRIGHT;
    default: return SDL_HITTEST_NORMAL;
  }
}

}  // namespace platform::display
