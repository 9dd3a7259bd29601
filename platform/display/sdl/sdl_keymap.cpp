/*
 * Turns an SDL key event's scan code and key code into a VirtualKey, the code that key messages
 * carry plus a scan code for the physical key. VirtualKeyFromSdl tries its cases in a fixed order:
 * letters from the key code, then letters by position, the digit row, the two function-key ranges,
 * keypad digits 1 to 9, and finally a linear search of kKeys. A key that none of these cover gives
 * a zeroed VirtualKey. Every other result is built by WithScan, which takes the scan code from a
 * second virtual key through ScanCodeFromVk.
 */
#include "platform/display/sdl/sdl_keymap.h"

#include "platform/display/key_codes.h"
#include "platform/display/virtual_keys.h"

namespace platform::display {
namespace {

// One table row for a key outside the contiguous ranges. vk and sideVk differ only for Ctrl, Shift
// and Alt, so the left and right keys send the same message code but get distinct scan codes.
struct KeyPair {
  SDL_Scancode scancode;
  unsigned vk;      // what key messages carry
  unsigned sideVk;  // the left/right variant, for the scan code
};

// The lookup scans from the front, so if a scan code were listed twice the first row would win.
// Return and keypad Enter both give VK_RETURN, and backslash and the non-US hash key both give
// VK_OEM_5. Of the keypad digits only KP_0 is listed, because 1 to 9 are computed.
constexpr KeyPair kKeys[] = {
    {SDL_SCANCODE_RETURN, VK_RETURN, VK_RETURN},
    {SDL_SCANCODE_ESCAPE, VK_ESCAPE, VK_ESCAPE},
    {SDL_SCANCODE_BACKSPACE, VK_BACK, VK_BACK},
    {SDL_SCANCODE_TAB, VK_TAB, VK_TAB},
    {SDL_SCANCODE_SPACE, VK_SPACE, VK_SPACE},
    {SDL_SCANCODE_MINUS, VK_OEM_MINUS, VK_OEM_MINUS},
    {SDL_SCANCODE_EQUALS, VK_OEM_PLUS, VK_OEM_PLUS},
    {SDL_SCANCODE_LEFTBRACKET, VK_OEM_4, VK_OEM_4},
    {SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6, VK_OEM_6},
    {SDL_SCANCODE_BACKSLASH, VK_OEM_5, VK_OEM_5},
    {SDL_SCANCODE_NONUSHASH, VK_OEM_5, VK_OEM_5},
    {SDL_SCANCODE_SEMICOLON, VK_OEM_1, VK_OEM_1},
    {SDL_SCANCODE_APOSTROPHE, VK_OEM_7, VK_OEM_7},
    {SDL_SCANCODE_GRAVE, VK_OEM_3, VK_OEM_3},
    {SDL_SCANCODE_COMMA, VK_OEM_COMMA, VK_OEM_COMMA},
    {SDL_SCANCODE_PERIOD, VK_OEM_PERIOD, VK_OEM_PERIOD},
    {SDL_SCANCODE_SLASH, VK_OEM_2, VK_OEM_2},
    {SDL_SCANCODE_NONUSBACKSLASH, VK_OEM_102, VK_OEM_102},
    {SDL_SCANCODE_CAPSLOCK, VK_CAPITAL, VK_CAPITAL},
    {SDL_SCANCODE_PRINTSCREEN, VK_SNAPSHOT, VK_SNAPSHOT},
    {SDL_SCANCODE_SCROLLLOCK, VK_SCROLL, VK_SCROLL},
    {SDL_SCANCODE_PAUSE, VK_PAUSE, VK_PAUSE},
    {SDL_SCANCODE_INSERT, VK_INSERT, VK_INSERT},
    {SDL_SCANCODE_HOME, VK_HOME, VK_HOME},
    {SDL_SCANCODE_PAGEUP, VK_PRIOR, VK_PRIOR},
    {SDL_SCANCODE_DELETE, VK_DELETE, VK_DELETE},
    {SDL_SCANCODE_END, VK_END, VK_END},
    {SDL_SCANCODE_PAGEDOWN, VK_NEXT, VK_NEXT},
    {SDL_SCANCODE_RIGHT, VK_RIGHT, VK_RIGHT},
    {SDL_SCANCODE_LEFT, VK_LEFT, VK_LEFT},
    {SDL_SCANCODE_DOWN, VK_DOWN, VK_DOWN},
    {SDL_SCANCODE_UP, VK_UP, VK_UP},
    {SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK, VK_NUMLOCK},
    {SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE, VK_DIVIDE},
    {SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY, VK_MULTIPLY},
    {SDL_SCANCODE_KP_MINUS, VK_SUBTRACT, VK_SUBTRACT},
    {SDL_SCANCODE_KP_PLUS, VK_ADD, VK_ADD},
    {SDL_SCANCODE_KP_ENTER, VK_RETURN, VK_RETURN},
    {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL, VK_DECIMAL},
    {SDL_SCANCODE_KP_0, VK_NUMPAD0, VK_NUMPAD0},
    {SDL_SCANCODE_APPLICATION, VK_APPS, VK_APPS},
    {SDL_SCANCODE_LCTRL, VK_CONTROL, VK_LCONTROL},
    {SDL_SCANCODE_RCTRL, VK_CONTROL, VK_RCONTROL},
    {SDL_SCANCODE_LSHIFT, VK_SHIFT, VK_LSHIFT},
    {SDL_SCANCODE_RSHIFT, VK_SHIFT, VK_RSHIFT},
    {SDL_SCANCODE_LALT, VK_MENU, VK_LMENU},
    {SDL_SCANCODE_RALT, VK_MENU, VK_RMENU},
    {SDL_SCANCODE_LGUI, VK_LWIN, VK_LWIN},
    {SDL_SCANCODE_RGUI, VK_RWIN, VK_RWIN},
    {SDL_SCANCODE_AUDIOMUTE, VK_VOLUME_MUTE, VK_VOLUME_MUTE},
    {SDL_SCANCODE_VOLUMEDOWN, VK_VOLUME_DOWN, VK_VOLUME_DOWN},
    {SDL_SCANCODE_VOLUMEUP, VK_VOLUME_UP, VK_VOLUME_UP},
    {SDL_SCANCODE_AUDIONEXT, VK_MEDIA_NEXT_TRACK, VK_MEDIA_NEXT_TRACK},
    {SDL_SCANCODE_AUDIOPREV, VK_MEDIA_PREV_TRACK, VK_MEDIA_PREV_TRACK},
    {SDL_SCANCODE_AUDIOSTOP, VK_MEDIA_STOP, VK_MEDIA_STOP},
    {SDL_SCANCODE_AUDIOPLAY, VK_MEDIA_PLAY_PAUSE, VK_MEDIA_PLAY_PAUSE},
};

// The scan code comes from sideVk, not vk. For example, right Shift reports VK_SHIFT with the scan
// code of VK_RSHIFT.
VirtualKey WithScan(unsigned vk, unsigned sideVk) { return VirtualKey{vk, ScanCodeFromVk(sideVk)}; }

}  // namespace

VirtualKey VirtualKeyFromSdl(SDL_Scancode scancode, SDL_Keycode keycode) {
  // The scan code always names the physical key, the letter the layout's.
  const bool letterKey = scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z;
  // For a letter scan code this is the letter at that position on a US keyboard, so SDL_SCANCODE_Z
  // gives 'A' + 25 = 'Z'. It is 0 otherwise and is read only when letterKey is true.
  const unsigned positionVk = letterKey ? 'A' + static_cast<unsigned>(scancode - SDL_SCANCODE_A) : 0;
  // This check runs first so the letter that was typed wins. If the key in the US 'Y' position
  // types 'z', vk is 'Z' while the scan code comes from positionVk 'Y'. A layout letter on a
  // non-letter key takes its scan code from vk itself.
  if (keycode >= SDLK_a && keycode <= SDLK_z) {
    const unsigned vk = 'A' + static_cast<unsigned>(keycode - SDLK_a);
    return WithScan(vk, letterKey ? positionVk : vk);
  }
  // Letters of other scripts: the key's position on a US keyboard.
  if (letterKey) return WithScan(positionVk, positionVk);
  // The digit row by position: a Czech keyboard types "ěščř" there, the
  // platform still reports '1'..'0'.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
    // '1' to '9' are consecutive in both SDL and ASCII. SDL_SCANCODE_0 comes after 9, while ASCII
    // '0' comes before '1', so zero is handled on its own.
    const unsigned vk = '1' + static_cast<unsigned>(scancode - SDL_SCANCODE_1);
    return WithScan(vk, vk);
  }
  if (scancode == SDL_SCANCODE_0) return WithScan('0', '0');
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
    // F5, for example, gives VK_F1 + 4 = 0x74.
    const unsigned vk = VK_F1 + static_cast<unsigned>(scancode - SDL_SCANCODE_F1);
    return WithScan(vk, vk);
  }
  // SDL's F13 to F24 are not adjacent to F12 in its numbering, so they need a range of their own
  // based on VK_F13.
  if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24) {
    const unsigned vk = VK_F13 + static_cast<unsigned>(scancode - SDL_SCANCODE_F13);
    return WithScan(vk, vk);
  }
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
    // Keypad 7 gives VK_NUMPAD1 + 6 = 0x67. SDL puts KP_0 after KP_9, which is why it is in the
    // table instead.
    const unsigned vk = VK_NUMPAD1 + static_cast<unsigned>(scancode - SDL_SCANCODE_KP_1);
    return WithScan(vk, vk);
  }
  for (const KeyPair& key : kKeys)
    if (key.scancode == scancode) return WithScan(key.vk, key.sideVk);
  // Both fields are zero, which marks a key the platform has no code for.
  return VirtualKey{};
}

}  // namespace platform::display
