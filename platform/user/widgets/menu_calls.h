// The menu calls programs use. Strings are UTF-8 in the A forms, UTF-16 in
// the W forms. A destroyed or unknown menu, or a position past the end,
// fails as the platform's calls do (FALSE, 0, -1 or nullptr, see each).
#pragma once

#include "platform/user/user_types.h"
#include "platform/user/widgets/menu_defs.h"

// A new empty menu bar / popup menu; never fails here.
HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu and every sub-menu in it; FALSE for a bad handle.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);

// Adds an item at the end. `flags`: MF_STRING (text in `item`), MF_SEPARATOR,
// MF_OWNERDRAW (`item` is the item data), MF_BITMAP, MF_POPUP (`idOrPopup` is
// the sub-menu), plus state bits MF_GRAYED, MF_CHECKED, ...
BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCSTR item);
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCWSTR item);
inline BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCSTR item) {
  return AppendMenuA(menu, flags, idOrPopup, item);
}
// As AppendMenu, before the item `position` names (MF_BYPOSITION: an index;
// a position past the end, or -1, appends; by command: fails when missing).
BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR item);
BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCWSTR item);
inline BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR item) {
  return InsertMenuA(menu, position, flags, idOrPopup, item);
}
// Inserts before `item` (a position when `byPosition`; past the end appends).
BOOL InsertMenuItemA(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOA* info);
BOOL InsertMenuItemW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info);
inline BOOL InsertMenuItem(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOA* info) {
  return InsertMenuItemA(menu, item, byPosition, info);
}
// Reads what fMask asks for. MIIM_STRING / MIIM_TYPE with text: copies up to
// cch - 1 units into dwTypeData (terminated) and sets cch to the text
// length; with a null dwTypeData only sets cch. FALSE for a bad menu, item
// or cbSize.
BOOL GetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOA* info);
BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOW* info);
inline BOOL GetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOA* info) {
  return GetMenuItemInfoA(menu, item, byPosition, info);
}
BOOL SetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOA* info);
BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info);
inline BOOL SetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOA* info) {
  return SetMenuItemInfoA(menu, item, byPosition, info);
}
// -1 for a bad menu.
int GetMenuItemCount(HMENU menu);
// The item's command; -1 (as UINT) for a pop-up item, a bad menu or position.
UINT GetMenuItemID(HMENU menu, int position);
// Copies the item text (terminated, truncated to `size`); returns the copied
// length, or the full length when `buffer` is null; 0 when there is none.
int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);
int GetMenuStringW(HMENU menu, UINT item, LPWSTR buffer, int size, UINT flags);
inline int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) {
  return GetMenuStringA(menu, item, buffer, size, flags);
}
// The sub-menu at a position; nullptr for none.
HMENU GetSubMenu(HMENU menu, int position);
// Return the previous state (MF_GRAYED | MF_DISABLED, MF_CHECKED), or -1
// (as UINT / DWORD) when the item does not exist.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
// MF_* state bits; for a pop-up item the sub-menu's item count is in the
// high byte. -1 (as UINT) when the item does not exist.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Makes one item the default (bold); -1 clears. FALSE for a bad item.
BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition);
// The default item's command or position; -1 when there is none.
UINT GetMenuDefaultItem(HMENU menu, UINT byPosition, UINT flags);
// RemoveMenu takes the item out and leaves its sub-menu alive; DeleteMenu
// destroys the sub-menu too.
BOOL RemoveMenu(HMENU menu, UINT item, UINT flags);
BOOL DeleteMenu(HMENU menu, UINT item, UINT flags);
// Sets the highlight (MF_HILITE) of a menu bar item.
BOOL HiliteMenuItem(HWND hwnd, HMENU menu, UINT item, UINT hilite);
