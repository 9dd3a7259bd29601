// The window menu (menu bar) of a top-level window.
#pragma once

#include "platform/user/user_types.h"

// The menu bar of a top-level window; nullptr for a child, a window without
// one, or a dead window.
HMENU GetMenu(HWND hwnd);
// Sets (or with nullptr removes) the menu bar and recomputes the frame.
// FALSE for a child, a dead window or a destroyed menu.
BOOL SetMenu(HWND hwnd, HMENU menu);
// Repaints the frame so the bar shows the menu's present items.
BOOL DrawMenuBar(HWND hwnd);

namespace platform::user::widgets {
// Paints the bar's items (text in the menu font, grayed ones embossed,
// MF_HILITE ones sunken) over the strip the standard frame leaves for it.
void PaintMenuBar(HWND hwnd, HDC windowDc);
// A left press on the bar at a screen point: an item with a drop-down opens
// it through the menu loop (the chosen command is posted as WM_COMMAND); a
// plain item posts its WM_COMMAND at once; a grayed item or the empty end
// of the bar does nothing. False when the window has no menu bar.
bool PressMenuBar(HWND hwnd, POINT screen);
}  // namespace platform::user::widgets
