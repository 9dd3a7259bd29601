// The window's system menu: its standard content and the graying rules
// that follow the window's state and styles.
#pragma once

#include "platform/user/user_types.h"

// The window's own copy of the system menu, built on first use, its items
// grayed for the window's present state; the program may change it.
// `revert` TRUE throws the copy away (the next call builds the standard one
// again) and returns nullptr. nullptr for a dead window or one without
// WS_SYSMENU.
HMENU GetSystemMenu(HWND hwnd, BOOL revert);

namespace platform::user::widgets {

// Re-grays the standard items of `menu` for `hwnd`: Restore only when
// minimised or maximised, Move not when maximised, Size only for a sizing
// frame in the normal state, Minimise / Maximise only with their box and
// not in that state already, Close not for a CS_NOCLOSE class.
void UpdateSystemMenuStates(HWND hwnd, HMENU menu);
// The window whose system menu `menu` is, or nullptr.
HWND SystemMenuOwner(HMENU menu);

}  // namespace platform::user::widgets
