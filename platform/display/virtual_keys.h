// Virtual-key codes: the platform's documented numbers for keys. The display
// back ends report keys with these codes; the window layer passes them on in
// WM_KEYDOWN / WM_KEYUP. Letters and digits are their upper-case ASCII codes
// ('A'..'Z', '0'..'9'); there are no named constants for them. Global names,
// like the rest of the platform's names in win_types.h.
#pragma once

// Mouse buttons (GetKeyState / GetAsyncKeyState).
inline constexpr unsigned VK_LBUTTON = 0x01;
inline constexpr unsigned VK_RBUTTON = 0x02;
inline constexpr unsigned VK_CANCEL = 0x03;
inline constexpr unsigned VK_MBUTTON = 0x04;

// Codes 0x05 to 0x07 and 0x0A to 0x0B have no constant in this file.
inline constexpr unsigned VK_BACK = 0x08;
inline constexpr unsigned VK_TAB = 0x09;
inline constexpr unsigned VK_CLEAR = 0x0C;
// The keymap uses this for both the main Enter key and keypad Enter.
inline constexpr unsigned VK_RETURN = 0x0D;
// These three generic codes are what key messages carry for either side. The keymap uses the
// side-specific codes at 0xA0 to 0xA5 only to derive scan codes.
inline constexpr unsigned VK_SHIFT = 0x10;
inline constexpr unsigned VK_CONTROL = 0x11;
inline constexpr unsigned VK_MENU = 0x12;  // Alt
inline constexpr unsigned VK_PAUSE = 0x13;
inline constexpr unsigned VK_CAPITAL = 0x14;
inline constexpr unsigned VK_ESCAPE = 0x1B;
inline constexpr unsigned VK_SPACE = 0x20;
inline constexpr unsigned VK_PRIOR = 0x21;  // Page Up
inline constexpr unsigned VK_NEXT = 0x22;   // Page Down
inline constexpr unsigned VK_END = 0x23;
inline constexpr unsigned VK_HOME = 0x24;
inline constexpr unsigned VK_LEFT = 0x25;
inline constexpr unsigned VK_UP = 0x26;
inline constexpr unsigned VK_RIGHT = 0x27;
inline constexpr unsigned VK_DOWN = 0x28;
inline constexpr unsigned VK_SELECT = 0x29;
inline constexpr unsigned VK_PRINT = 0x2A;
inline constexpr unsigned VK_EXECUTE = 0x2B;
inline constexpr unsigned VK_SNAPSHOT = 0x2C;
inline constexpr unsigned VK_INSERT = 0x2D;
inline constexpr unsigned VK_DELETE = 0x2E;
// Between VK_HELP and VK_LWIN lie the unnamed digit codes '0' to '9' (0x30 to 0x39) and letter
// codes 'A' to 'Z' (0x41 to 0x5A). The keymap computes these by character arithmetic.
inline constexpr unsigned VK_HELP = 0x2F;

// The Windows keys keep separate left and right codes in messages too, so the keymap gives them
// the same vk and sideVk.
inline constexpr unsigned VK_LWIN = 0x5B;
inline constexpr unsigned VK_RWIN = 0x5C;
inline constexpr unsigned VK_APPS = 0x5D;

inline constexpr unsigned VK_NUMPAD0 = 0x60;
// VK_NUMPAD1 to VK_NUMPAD9 must stay consecutive, because the keymap adds the keypad offset to
// VK_NUMPAD1.
inline constexpr unsigned VK_NUMPAD1 = 0x61;
inline constexpr unsigned VK_NUMPAD2 = 0x62;
inline constexpr unsigned VK_NUMPAD3 = 0x63;
inline constexpr unsigned VK_NUMPAD4 = 0x64;
inline constexpr unsigned VK_NUMPAD5 = 0x65;
inline constexpr unsigned VK_NUMPAD6 = 0x66;
inline constexpr unsigned VK_NUMPAD7 = 0x67;
inline constexpr unsigned VK_NUMPAD8 = 0x68;
inline constexpr unsigned VK_NUMPAD9 = 0x69;
inline constexpr unsigned VK_MULTIPLY = 0x6A;
inline constexpr unsigned VK_ADD = 0x6B;
inline constexpr unsigned VK_SEPARATOR = 0x6C;
inline constexpr unsigned VK_SUBTRACT = 0x6D;
inline constexpr unsigned VK_DECIMAL = 0x6E;
inline constexpr unsigned VK_DIVIDE = 0x6F;

// VK_F1 to VK_F12 must stay consecutive, because the keymap computes them as VK_F1 plus the key's
// offset.
inline constexpr unsigned VK_F1 = 0x70;
inline constexpr unsigned VK_F2 = 0x71;
inline constexpr unsigned VK_F3 = 0x72;
inline constexpr unsigned VK_F4 = 0x73;
inline constexpr unsigned VK_F5 = 0x74;
inline constexpr unsigned VK_F6 = 0x75;
inline constexpr unsigned VK_F7 = 0x76;
inline constexpr unsigned VK_F8 = 0x77;
inline constexpr unsigned VK_F9 = 0x78;
inline constexpr unsigned VK_F10 = 0x79;
inline constexpr unsigned VK_F11 = 0x7A;
inline constexpr unsigned VK_F12 = 0x7B;
// The keymap computes F13 to F24 from VK_F13 in a separate range, so F20 gives 0x7C + 7 = 0x83.
// These codes must stay consecutive as well.
inline constexpr unsigned VK_F13 = 0x7C;
inline constexpr unsigned VK_F14 = 0x7D;
inline constexpr unsigned VK_F15 = 0x7E;
inline constexpr unsigned VK_F16 = 0x7F;
inline constexpr unsigned VK_F17 = 0x80;
inline constexpr unsigned VK_F18 = 0x81;
inline constexpr unsigned VK_F19 = 0x82;
inline constexpr unsigned VK_F20 = 0x83;
inline constexpr unsigned VK_F21 = 0x84;
inline constexpr unsigned VK_F22 = 0x85;
inline constexpr unsigned VK_F23 = 0x86;
inline constexpr unsigned VK_F24 = 0x87;

// SDL's NUMLOCKCLEAR scan code is mapped to this code.
inline constexpr unsigned VK_NUMLOCK = 0x90;
inline constexpr unsigned VK_SCROLL = 0x91;

// Left/right variants: reported by GetKeyState only; key messages carry the
// generic VK_SHIFT / VK_CONTROL / VK_MENU.
inline constexpr unsigned VK_LSHIFT = 0xA0;
// Each pair runs left then right, on an even then an odd code.
inline constexpr unsigned VK_RSHIFT = 0xA1;
inline constexpr unsigned VK_LCONTROL = 0xA2;
inline constexpr unsigned VK_RCONTROL = 0xA3;
inline constexpr unsigned VK_LMENU = 0xA4;
inline constexpr unsigned VK_RMENU = 0xA5;

inline constexpr unsigned VK_BROWSER_BACK = 0xA6;
inline constexpr unsigned VK_BROWSER_FORWARD = 0xA7;
// The volume and media codes are reached only through rows of the keymap's table.
inline constexpr unsigned VK_VOLUME_MUTE = 0xAD;
inline constexpr unsigned VK_VOLUME_DOWN = 0xAE;
inline constexpr unsigned VK_VOLUME_UP = 0xAF;
inline constexpr unsigned VK_MEDIA_NEXT_TRACK = 0xB0;
inline constexpr unsigned VK_MEDIA_PREV_TRACK = 0xB1;
inline constexpr unsigned VK_MEDIA_STOP = 0xB2;
inline constexpr unsigned VK_MEDIA_PLAY_PAUSE = 0xB3;

// Punctuation keys, named by their US-layout characters.
inline constexpr unsigned VK_OEM_1 = 0xBA;       // ;:
// This is the key that types '=' unshifted on a US layout; SDL's EQUALS scan code maps here.
inline constexpr unsigned VK_OEM_PLUS = 0xBB;    // =+
inline constexpr unsigned VK_OEM_COMMA = 0xBC;   // ,<
inline constexpr unsigned VK_OEM_MINUS = 0xBD;   // -_
inline constexpr unsigned VK_OEM_PERIOD = 0xBE;  // .>
inline constexpr unsigned VK_OEM_2 = 0xBF;       // /?
inline constexpr unsigned VK_OEM_3 = 0xC0;       // `~
inline constexpr unsigned VK_OEM_4 = 0xDB;       // [{
// The keymap sends both the backslash key and SDL's non-US hash key to this code.
inline constexpr unsigned VK_OEM_5 = 0xDC;       // \|
inline constexpr unsigned VK_OEM_6 = 0xDD;       // ]}
inline constexpr unsigned VK_OEM_7 = 0xDE;       // '"
// SDL's NONUSBACKSLASH scan code maps here.
inline constexpr unsigned VK_OEM_102 = 0xE2;     // <> on ISO keyboards
