// The "#32768" popup menu window: one per open menu level. It lays out and
// paints its menu's items in the standard look, asks the owner to measure
// and draw owner-drawn items, and paints its 3-pixel border on WM_NCPAINT,
// its background on WM_ERASEBKGND and its items on WM_PAINT, so a
// subclassing skin can replace each step.
#pragma once

#include <vector>

#include "platform/user/user_types.h"

namespace platform::user::widgets {

inline constexpr int kMenuBorder = 3;
inline const char16_t kPopupMenuClass[] = u"#32768";

struct PopupState {
  HMENU menu = nullptr;
  HWND owner = nullptr;
  bool systemMenu = false;
  int selected = -1;
  std::vector<RECT> items;  // client coordinates, one per item
  SIZE content{};           // the client size the items need
};

void RegisterPopupMenuClass();
PopupState* FindPopup(HWND popup);

// Creates the window for `menu` (hidden, WS_POPUP without WS_CHILD, owned by
// `owner`), measures its items, places it at `at` by the TPM_* alignment
// flags (kept on the screen; `avoid` is a rectangle it should not cover,
// e.g. the parent item of a sub-menu), and shows it without activating.
// nullptr when the window cannot be made.
HWND OpenPopupWindow(HMENU menu, HWND owner, bool systemMenu, POINT at, UINT flags, const RECT* avoid);
// Highlights item `index` (-1: none), redrawing the two items at once.
void SelectPopupItem(HWND popup, int index);
// The item at a screen point, or -1 (also for a point on the border).
int PopupItemAt(HWND popup, POINT screen);
// The item's rectangle on the screen.
RECT PopupItemScreenRect(HWND popup, int index);

}  // namespace platform::user::widgets
