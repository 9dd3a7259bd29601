// SDL keys to virtual keys and hit-test codes to SDL's answers. No display
// needed: pure tables.
#include <gtest/gtest.h>

#ifdef SONIMIRA_HAVE_SDL_BACKEND
#include "platform/display/hit_test_codes.h"
#include "platform/display/sdl/sdl_hit_test.h"
#include "platform/display/sdl/sdl_keymap.h"
#include "platform/display/virtual_keys.h"

namespace platform::display {
namespace {

struct KeyCase {
  SDL_Scancode scancode;
  SDL_Keycode keycode;
  unsigned vk;
  unsigned scan;
};

TEST(SdlKeymap, KeysMapToThePlatformsCodes) {
  const KeyCase cases[] = {
      {SDL_SCANCODE_A, SDLK_a, 'A', 0x1E},
      {SDL_SCANCODE_Y, SDLK_z, 'Z', 0x15},         // Czech QWERTZ: the key types z
      {SDL_SCANCODE_Q, SDLK_UNKNOWN, 'Q', 0x10},   // another script: by position
      {SDL_SCANCODE_2, 0x11B, '2', 0x03},          // "ě" on the Czech digit row
      {SDL_SCANCODE_0, 0xE9, '0', 0x0B},
      {SDL_SCANCODE_F1, SDLK_F1, VK_F1, 0x3B},
      {SDL_SCANCODE_F12, SDLK_F12, VK_F12, 0x58},
      {SDL_SCANCODE_F13, SDLK_F13, VK_F13, 0},
      {SDL_SCANCODE_KP_1, SDLK_KP_1, VK_NUMPAD1, 0x4F},
      {SDL_SCANCODE_KP_0, SDLK_KP_0, VK_NUMPAD0, 0x52},
      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, VK_RETURN, 0x1C},
      {SDL_SCANCODE_RETURN, SDLK_RETURN, VK_RETURN, 0x1C},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, VK_ESCAPE, 0x01},
      {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, VK_PRIOR, 0x49},
      {SDL_SCANCODE_DOWN, SDLK_DOWN, VK_DOWN, 0x50},
      {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, VK_SHIFT, 0x36},  // generic code, right key's scan
      {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, VK_SHIFT, 0x2A},
      {SDL_SCANCODE_RALT, SDLK_RALT, VK_MENU, 0x38},
      {SDL_SCANCODE_MINUS, 0x3D, VK_OEM_MINUS, 0x0C},
      {SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS, VK_OEM_102, 0x56},
      {SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, VK_ADD, 0x4E},
      {SDL_SCANCODE_MODE, SDLK_MODE, 0, 0},  // no platform key
  };
  for (const KeyCase& c : cases) {
    const VirtualKey key = VirtualKeyFromSdl(c.scancode, c.keycode);
    EXPECT_EQ(key.vk, c.vk) << "scancode " << c.scancode;
    EXPECT_EQ(key.scanCode, c.scan) << "scancode " << c.scancode;
  }
}

TEST(SdlHitTest, CaptionDragsBordersResizeTheRestIsTheProgramsOwn) {
  const std::pair<int, SDL_HitTestResult> cases[] = {
      {hit::kCaption, SDL_HITTEST_DRAGGABLE},
      {hit::kLeft, SDL_HITTEST_RESIZE_LEFT},
      {hit::kRight, SDL_HITTEST_RESIZE_RIGHT},
      {hit::kTop, SDL_HITTEST_RESIZE_TOP},
      {hit::kTopLeft, SDL_HITTEST_RESIZE_TOPLEFT},
      {hit::kTopRight, SDL_HITTEST_RESIZE_TOPRIGHT},
      {hit::kBottom, SDL_HITTEST_RESIZE_BOTTOM},
      {hit::kBottomLeft, SDL_HITTEST_RESIZE_BOTTOMLEFT},
      {hit::kBottomRight, SDL_HITTEST_RESIZE_BOTTOMRIGHT},
      {1, SDL_HITTEST_NORMAL},   // client
      {0, SDL_HITTEST_NORMAL},   // nowhere
      {-1, SDL_HITTEST_NORMAL},  // transparent
      {3, SDL_HITTEST_NORMAL},   // system menu icon
      {8, SDL_HITTEST_NORMAL},   // minimise button: the program's own click
      {18, SDL_HITTEST_NORMAL},  // plain border of a fixed window
      {20, SDL_HITTEST_NORMAL},  // close button
  };
  for (const auto& [code, expected] : cases) EXPECT_EQ(SdlHitTestFromCode(code), expected) << "code " << code;
}

}  // namespace
}  // namespace platform::display
#endif
