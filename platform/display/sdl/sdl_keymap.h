// SDL keys to the platform's virtual-key codes. Letters follow the layout
// (the key that types 'z' is 'Z' on a Czech keyboard too), everything else
// follows the key's position, as the platform's own keyboard drivers do.
#pragma once

#include <SDL2/SDL_keyboard.h>

namespace platform::display {

struct VirtualKey {
  unsigned vk = 0;        // 0: a key the platform has no code for
  unsigned scanCode = 0;  // set-1 scan code of this very key (left or right)
};

VirtualKey VirtualKeyFromSdl(SDL_Scancode scancode, SDL_Keycode keycode);

}  // namespace platform::display
