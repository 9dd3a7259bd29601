// Keyboard scan codes that go with virtual-key codes: the PC keyboard's
// set-1 make codes, which the window layer puts into bits 16-23 of the
// lParam of key messages. Extended keys (arrows, Insert, Home, ...) carry
// their code without the E0 prefix, as the platform's key mapping does.
#pragma once

namespace platform::display {

// 0 for keys without a scan code (mouse buttons, unknown codes). The
// left/right variants (VK_RSHIFT, ...) give the scan code of that side.
unsigned ScanCodeFromVk(unsigned vk);

}  // namespace platform::display
