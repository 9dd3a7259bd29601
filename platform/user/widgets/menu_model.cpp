/*
 * Keeps every menu in one handle table that owns it, so a handle maps to its Menu only while the
 * menu is still in the table. NewMenu adds a menu and returns its handle, FindMenu looks a handle
 * up, and FreeMenu takes a menu out together with its sub-menus. LocateItem finds an item by
 * position or by a depth-first command search, and ItemFromFlags and LegacyState convert between
 * MF_* flag words and MenuItem.
 */
#include "platform/user/widgets/menu_model.h"

#include "platform/base/handle_table.h"

namespace platform::user::widgets {

namespace {

HandleTable<Menu>& Table() {
  static HandleTable<Menu> table{0x3};
  return table;
}

// Sub-menus may (wrongly) be shared or nested in a loop; the depth bound
// keeps the command search finite.
constexpr int kMaxDepth = 32;

// Each pop-up item's sub-menu is searched before the pop-up itself is tested against id, so the
// first match in item order wins. An unknown handle or a depth above kMaxDepth ends that branch
// with no match.
std::optional<ItemRef> FindByCommand(HMENU handle, UINT id, int depth) {
  Menu* menu = FindMenu(handle);
  if (!menu || depth > kMaxDepth) return std::nullopt;
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    const MenuItem& item = menu->items[i];
    if (item.subMenu) {
      if (auto found = FindByCommand(item.subMenu, id, depth + 1)) return found;
      // A pop-up item answers to its sub-menu handle used as a command.
      if (reinterpret_cast<UINT_PTR>(item.subMenu) == id) return ItemRef{menu, handle, i};
    } else if (item.id == id) {
      return ItemRef{menu, handle, i};
    }
  }
  return std::nullopt;
}

}  // namespace

Menu* FindMenu(HMENU menu) { return Table().Get(FromHandle(menu)); }

HMENU NewMenu(bool popup) {
  auto menu = std::make_unique<Menu>();
  menu->popup = popup;
  return ToHandle<HMENU>(Table().Add(std::move(menu)));
}

bool FreeMenu(HMENU handle) {
  // Take removes the entry, so the handle fails every later lookup, and the menu is destroyed when
  // `menu` goes out of scope. A sub-menu that is already freed makes the recursive call return
  // false, which is ignored.
  std::unique_ptr<Menu> menu = Table().Take(FromHandle(handle));
  if (!menu) return false;
  for (const MenuItem& item : menu->items)
    if (item.subMenu) FreeMenu(item.subMenu);
  return true;
}

std::size_t MenuCount() { return Table().Count(); }

std::optional<ItemRef> LocateItem(HMENU handle, UINT item, bool byPosition) {
  Menu* menu = FindMenu(handle);
  if (!menu) return std::nullopt;
  if (byPosition) {
    if (item >= menu->items.size()) return std::nullopt;
    return ItemRef{menu, handle, item};
  }
  return FindByCommand(handle, item, 0);
}

MenuItem ItemFromFlags(UINT flags, UINT_PTR idOrPopup, const std::u16string& text, ULONG_PTR rawNewItem) {
  MenuItem item;
  item.type = flags & (MFT_MENUBARBREAK | MFT_MENUBREAK | MFT_RIGHTJUSTIFY | MFT_RIGHTORDER);
  item.state = flags & (MFS_GRAYED | MFS_CHECKED | MFS_DEFAULT | MFS_HILITE);
  if (flags & MF_POPUP) {
    item.subMenu = reinterpret_cast<HMENU>(idOrPopup);
  } else {
    item.id = static_cast<UINT>(idOrPopup);
  }
  if (flags & MF_SEPARATOR) {
    item.type |= MFT_SEPARATOR;
  } else if (flags & MF_OWNERDRAW) {
    item.type |= MFT_OWNERDRAW;
    item.data = rawNewItem;
  } else if (flags & MF_BITMAP) {
    item.type |= MFT_BITMAP;
    item.bitmap = reinterpret_cast<HBITMAP>(rawNewItem);
  } else {
    item.text = text;
  }
  return item;
}

UINT LegacyState(const MenuItem& item) {
  UINT state = item.type | item.state;
  if (item.subMenu) {
    const Menu* sub = FindMenu(item.subMenu);
    const UINT count = sub ? static_cast<UINT>(sub->items.size()) : 0;
    // Only the low byte of type and state is kept, and the sub-menu's item count goes in bits 8 to
    // 15. A sub-menu with 300 items is reported as 44, and a missing one as 0.
    state = (state & 0xFF) | MF_POPUP | ((count & 0xFF) << 8);
  }
  return state;
}

}  // namespace platform::user::widgets
