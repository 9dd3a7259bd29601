// TrackPopupMenu(Ex): the modal menu loop.
#pragma once

#include "platform/user/user_types.h"
#include "platform/user/widgets/menu_defs.h"

// Shows `menu` at the screen point (x, y) for `owner` and runs a modal loop
// until an item is chosen or the menu is cancelled (Escape, a click
// outside, Alt, the owner or the menu destroyed, WM_CANCELMODE, WM_QUIT -
// which is posted again). Sends WM_ENTERMENULOOP, WM_INITMENU,
// WM_INITMENUPOPUP (high word TRUE for a system menu) per opened level,
// WM_MENUSELECT on every highlight and the closing (flags 0xFFFF, menu 0),
// WM_MEASUREITEM / WM_DRAWITEM for owner-drawn items and WM_EXITMENULOOP;
// TPM_NONOTIFY leaves out the notifications but not the owner-draw
// messages. Every message the loop takes goes through the WH_MSGFILTER
// hooks with MSGF_MENU first. The chosen command is posted to the owner
// (WM_SYSCOMMAND for the system menu, else WM_COMMAND) unless
// TPM_RETURNCMD, which returns it instead (0: nothing chosen). Without
// TPM_RETURNCMD: TRUE when the menu was shown, FALSE for a bad menu or
// owner or a nested call.
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params);
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* ignored);
// Ends the running menu loop as cancelled (nothing chosen).
BOOL EndMenu();

namespace platform::user::widgets {
// True while a menu loop runs.
bool MenuLoopRunning();
LRESULT RunMenu(HMENU menu, UINT flags, POINT at, HWND owner, bool selectFirst);
// Opens the window's system menu at a screen point (the first item
// highlighted when opened from the keyboard); its command comes back to
// the window as WM_SYSCOMMAND.
void ShowSystemMenu(HWND hwnd, POINT screen, bool byKeyboard);
}  // namespace platform::user::widgets
