// Menus as data: items and their flags, kept in a checked handle table so a
// destroyed menu's handle fails every call instead of touching freed memory.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/win_types.h"
#include "platform/user/widgets/menu_defs.h"

namespace platform::user::widgets {

struct MenuItem {
  UINT type = MFT_STRING;  // MFT_* bits
  UINT state = 0;          // MFS_* bits
  UINT id = 0;
  HMENU subMenu = nullptr;
  ULONG_PTR data = 0;
  HBITMAP bitmap = nullptr;
  std::u16string text;

  bool IsSeparator() const { return (type & MFT_SEPARATOR) != 0; }
  bool IsGrayed() const { return (state & MFS_GRAYED) != 0; }
  bool IsOwnerDraw() const { return (type & MFT_OWNERDRAW) != 0; }
};

struct Menu {
  std::vector<MenuItem> items;
  bool popup = false;
  // The system menu of `systemOwner` (grayed by its window's state).
  HWND systemOwner = nullptr;
  // The window currently showing this menu as a popup, if any.
  HWND window = nullptr;
};

// The menu behind a handle, or nullptr for a destroyed or unknown one.
Menu* FindMenu(HMENU menu);
HMENU NewMenu(bool popup);
// Destroys the menu and its sub-menus; FALSE for a bad handle.
bool FreeMenu(HMENU menu);
std::size_t MenuCount();

// Where an item lives: found by command (searched through the sub-menus,
// depth first, as the platform does) or by position.
struct ItemRef {
  Menu* menu = nullptr;
  HMENU handle = nullptr;
  std::size_t index = 0;
  MenuItem& item() const { return menu->items[index]; }
};
std::optional<ItemRef> LocateItem(HMENU menu, UINT item, bool byPosition);

// The item an MF_* flag word and a new-item argument describe (AppendMenu,
// InsertMenu): the text or bitmap or owner-draw data in `newItem`.
MenuItem ItemFromFlags(UINT flags, UINT_PTR idOrPopup, const std::u16string& text, ULONG_PTR rawNewItem);

// Old-style state word of an item (GetMenuState): MF_* bits, with the
// sub-menu's item count in the high byte for a pop-up item.
UINT LegacyState(const MenuItem& item);

}  // namespace platform::user::widgets
