// The menu calls over the menu model.
#include "platform/user/widgets/menu_calls.h"

#include <algorithm>
#include <cstring>

#include "platform/base/utf.h"
#include "platform/user/widgets/menu_model.h"

using namespace platform::user::widgets;

namespace {

// The A form converts UTF-8 to UTF-16. A null pointer gives empty text.
std::u16string TextOf(LPCSTR text) { return text ? platform::Utf8ToUtf16(text) : std::u16string(); }
std::u16string TextOf(LPCWSTR text) { return text ? std::u16string(text) : std::u16string(); }
// MF_BYCOMMAND is zero, so a missing MF_BYPOSITION bit means lookup by command.
bool ByPosition(UINT flags) { return (flags & MF_BYPOSITION) != 0; }

// Checks run before anything is inserted. A sub-menu must be live and must not be the target menu.
// Appending ignores `position` and `flags`. By position, the index is clamped: with 3 items,
// position 7 or (UINT)-1 inserts at 3. By command, the item goes before the found item, in
// ref->menu, the menu that LocateItem reports holds it.
bool Insert(HMENU handle, UINT position, UINT flags, MenuItem item, bool append) {
  Menu* menu = FindMenu(handle);
  if (!menu) return false;
  if (item.subMenu && !FindMenu(item.subMenu)) return false;
  if (item.subMenu == handle) return false;  // a menu never contains itself
  if (append) {
    menu->items.push_back(std::move(item));
    return true;
  }
  if (ByPosition(flags)) {
    const std::size_t at = std::min<std::size_t>(position, menu->items.size());
    menu->items.insert(menu->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    return true;
  }
  auto ref = LocateItem(handle, position, false);
  if (!ref) return false;
  ref->menu->items.insert(ref->menu->items.begin() + static_cast<std::ptrdiff_t>(ref->index), std::move(item));
  return true;
}

// Accepts a null-free struct whose cbSize is either the full size or the size up to hbmpItem (its
// offset). Any other size is rejected.
template <typename Info>
bool ValidSize(const Info* info) {
  // The platform accepts the short form that ends before hbmpItem.
  return info && (info->cbSize == sizeof(Info) || info->cbSize == offsetof(Info, hbmpItem));
}

// Mask bits are applied in a fixed order, so later ones win. MIIM_STRING overrides the text set by
// MIIM_TYPE, and MIIM_BITMAP overrides the bitmap that MIIM_TYPE with MFT_BITMAP takes from
// dwTypeData.
template <typename Info>
void ApplyInfo(MenuItem& item, const Info& info, const std::u16string& text) {
  if (info.fMask & MIIM_FTYPE) item.type = info.fType;
  if (info.fMask & MIIM_TYPE) {
    item.type = info.fType;
    if (info.fType & MFT_BITMAP)
      item.bitmap = reinterpret_cast<HBITMAP>(info.dwTypeData);
    else if (!(info.fType & (MFT_SEPARATOR | MFT_OWNERDRAW)))
      item.text = text;
  }
  if (info.fMask & MIIM_STRING) item.text = text;
  if (info.fMask & MIIM_STATE) item.state = info.fState;
  if (info.fMask & MIIM_ID) item.id = info.wID;
  if (info.fMask & MIIM_SUBMENU) item.subMenu = info.hSubMenu;
  if (info.fMask & MIIM_DATA) item.data = info.dwItemData;
  if (info.fMask & MIIM_BITMAP) item.bitmap = info.hbmpItem;
}

template <typename Info>
bool SubMenuAcceptable(HMENU menu, const Info& info) {
  // When MIIM_SUBMENU is absent or hSubMenu is null, the call is accepted; a null hSubMenu then
  // clears the item's sub-menu. Otherwise the sub-menu must be live and must not be the menu
  // itself.
  if (!(info.fMask & MIIM_SUBMENU) || !info.hSubMenu) return true;
  return info.hSubMenu != menu && FindMenu(info.hSubMenu) != nullptr;
}

// Returns the length in units, without the terminator. A null buffer or size 0 returns the full
// length and copies nothing.
template <typename Char>
UINT CopyText(const std::u16string& text, Char* buffer, UINT size);

template <>
UINT CopyText<char16_t>(const std::u16string& text, char16_t* buffer, UINT size) {
  if (!buffer || size == 0) return static_cast<UINT>(text.size());
  // Keeps room for the terminator. Example: "File" with size 3 copies "Fi", writes 0 and returns
  // 2.
  const std::size_t n = std::min<std::size_t>(text.size(), size - 1);
  std::copy_n(text.data(), n, buffer);
  buffer[n] = 0;
  return static_cast<UINT>(n);
}

// Cuts UTF-8 only at a character boundary.
template <>
UINT CopyText<char>(const std::u16string& text, char* buffer, UINT size) {
  // With a null buffer the length returned is the UTF-8 byte count, not the UTF-16 length.
  const std::string utf8 = platform::Utf16ToUtf8(text);
  if (!buffer || size == 0) return static_cast<UINT>(utf8.size());
  std::size_t n = std::min<std::size_t>(utf8.size(), size - 1);
  while (n > 0 && n < utf8.size() && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
  std::memcpy(buffer, utf8.data(), n);
  buffer[n] = 0;
  return static_cast<UINT>(n);
}

// Fills only the fields that fMask names. Text is copied for MIIM_STRING, or for MIIM_TYPE on a
// text item. cch becomes the copied length when a buffer with room is given, otherwise the full
// length.
template <typename Info, typename Char>
BOOL GetInfo(HMENU menu, UINT at, BOOL byPosition, Info* info) {
  if (!ValidSize(info)) return FALSE;
  auto ref = LocateItem(menu, at, byPosition != FALSE);
  if (!ref) return FALSE;
  const MenuItem& item = ref->item();
  if (info->fMask & (MIIM_TYPE | MIIM_FTYPE)) info->fType = item.type;
  if (info->fMask & MIIM_STATE) info->fState = item.state;
  if (info->fMask & MIIM_ID) info->wID = item.id;
  if (info->fMask & MIIM_SUBMENU) info->hSubMenu = item.subMenu;
  if (info->fMask & MIIM_DATA) info->dwItemData = item.data;
  if (info->fMask & MIIM_BITMAP) info->hbmpItem = item.bitmap;
  const bool wantsText =
      (info->fMask & MIIM_STRING) ||
      ((info->fMask & MIIM_TYPE) && !(item.type & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW)));
  if (wantsText) {
    const UINT full = CopyText<Char>(item.text, nullptr, 0);
    if (info->dwTypeData && info->cch > 0)
      info->cch = CopyText<Char>(item.text, info->dwTypeData, info->cch);
    else
      info->cch = full;
  } else if ((info->fMask & MIIM_TYPE) && (item.type & MFT_BITMAP)) {
    // Under MIIM_TYPE, a bitmap item hands back its bitmap handle through the dwTypeData pointer.
    info->dwTypeData = reinterpret_cast<Char*>(item.bitmap);
  }
  return TRUE;
}

template <typename Info>
BOOL SetInfo(HMENU menu, UINT at, BOOL byPosition, const Info* info, const std::u16string& text) {
  // Every check runs before the item is found and changed, so a rejected call leaves the item
  // untouched.
  if (!ValidSize(info) || !SubMenuAcceptable(menu, *info)) return FALSE;
  auto ref = LocateItem(menu, at, byPosition != FALSE);
  if (!ref) return FALSE;
  ApplyInfo(ref->item(), *info, text);
  return TRUE;
}

template <typename Info>
BOOL InsertInfo(HMENU menu, UINT at, BOOL byPosition, const Info* info, const std::u16string& text) {
  if (!ValidSize(info) || !SubMenuAcceptable(menu, *info)) return FALSE;
  // Starts from a default item, so fields that fMask does not name keep MenuItem's defaults.
  MenuItem item;
  ApplyInfo(item, *info, text);
  return Insert(menu, at, byPosition ? MF_BYPOSITION : MF_BYCOMMAND, std::move(item), false) ? TRUE : FALSE;
}

template <typename Char>
int GetString(HMENU menu, UINT at, Char* buffer, int size, UINT flags) {
  auto ref = LocateItem(menu, at, ByPosition(flags));
  // A negative size returns 0 without touching the buffer.
  if (!ref || size < 0) return 0;
  const MenuItem& item = ref->item();
  // Separator, bitmap and owner-draw items have no text: the buffer is emptied and 0 returned.
  if (item.type & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW)) {
    if (buffer && size > 0) buffer[0] = 0;
    return 0;
  }
  // With a null buffer, size 0 is passed so CopyText returns the full length.
  return static_cast<int>(CopyText<Char>(item.text, buffer, static_cast<UINT>(buffer ? size : 0)));
}

// Reads text only when dwTypeData is set and the mask asks for text. When MIIM_TYPE marks a
// bitmap, separator or owner-draw item, nothing is read, because dwTypeData then holds a handle.
// Otherwise `out` is left as it was.
bool InfoText(const MENUITEMINFOA* info, std::u16string& out) {
  if (info && info->dwTypeData && (info->fMask & (MIIM_STRING | MIIM_TYPE)) &&
      !((info->fMask & MIIM_TYPE) && (info->fType & (MFT_BITMAP | MFT_SEPARATOR | MFT_OWNERDRAW))))
    out = TextOf(static_cast<LPCSTR>(info->dwTypeData));
  return true;
}
bool InfoText(const MENUITEMINFOW* info, std::u16string& out) {
  if (info && info->dwTypeData && (info->fMask & (MIIM_STRING | MIIM_TYPE)) &&
      !((info->fMask & MIIM_TYPE) && (info->fType & (MFT_BITMAP | MFT_SEPARATOR | MFT_OWNERDRAW))))
    out = TextOf(static_cast<LPCWSTR>(info->dwTypeData));
  return true;
}

}  // namespace

HMENU CreateMenu() { return NewMenu(false); }
HMENU CreatePopupMenu() { return NewMenu(true); }
BOOL DestroyMenu(HMENU menu) { return FreeMenu(menu) ? TRUE : FALSE; }
BOOL IsMenu(HMENU menu) { return FindMenu(menu) ? TRUE : FALSE; }

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCSTR item) {
  // For separators, owner-draw and bitmap items, `item` is not read as text. Its raw pointer value
  // is still passed on, and the header documents it as the item data for MF_OWNERDRAW.
  const bool text = !(flags & (MF_SEPARATOR | MF_OWNERDRAW | MF_BITMAP));
  return Insert(menu, 0, flags, ItemFromFlags(flags, idOrPopup, text ? TextOf(item) : u"", reinterpret_cast<ULONG_PTR>(item)),
                true);
}
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCWSTR item) {
  const bool text = !(flags & (MF_SEPARATOR | MF_OWNERDRAW | MF_BITMAP));
  return Insert(menu, 0, flags, ItemFromFlags(flags, idOrPopup, text ? TextOf(item) : u"", reinterpret_cast<ULONG_PTR>(item)),
                true);
}
BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR item) {
  const bool text = !(flags & (MF_SEPARATOR | MF_OWNERDRAW | MF_BITMAP));
  return Insert(menu, position, flags,
                ItemFromFlags(flags, idOrPopup, text ? TextOf(item) : u"", reinterpret_cast<ULONG_PTR>(item)), false);
}
BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCWSTR item) {
  const bool text = !(flags & (MF_SEPARATOR | MF_OWNERDRAW | MF_BITMAP));
  return Insert(menu, position, flags,
                ItemFromFlags(flags, idOrPopup, text ? TextOf(item) : u"", reinterpret_cast<ULONG_PTR>(item)), false);
}

BOOL InsertMenuItemA(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOA* info) {
  std::u16string text;
  // A null info leaves the text empty; InsertInfo then fails on ValidSize.
  InfoText(info, text);
  return InsertInfo(menu, item, byPosition, info, text);
}
BOOL InsertMenuItemW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info) {
  std::u16string text;
  InfoText(info, text);
  return InsertInfo(menu, item, byPosition, info, text);
}
BOOL GetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOA* info) {
  return GetInfo<MENUITEMINFOA, char>(menu, item, byPosition, info);
}
BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOW* info) {
  return GetInfo<MENUITEMINFOW, char16_t>(menu, item, byPosition, info);
}
BOOL SetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOA* info) {
  std::u16string text;
  InfoText(info, text);
  return SetInfo(menu, item, byPosition, info, text);
}
BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info) {
  std::u16string text;
  InfoText(info, text);
  return SetInfo(menu, item, byPosition, info, text);
}

int GetMenuItemCount(HMENU handle) {
  const Menu* menu = FindMenu(handle);
  // -1 for a bad menu keeps it apart from an empty menu's 0.
  return menu ? static_cast<int>(menu->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  // Negative positions are rejected here, because the cast to UINT would turn them into huge
  // indices.
  if (position < 0) return static_cast<UINT>(-1);
  auto ref = LocateItem(menu, static_cast<UINT>(position), true);
  // A pop-up item reports -1 even though it stores an id.
  if (!ref || ref->item().subMenu) return static_cast<UINT>(-1);
  return ref->item().id;
}

int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) {
  return GetString(menu, item, buffer, size, flags);
}
int GetMenuStringW(HMENU menu, UINT item, LPWSTR buffer, int size, UINT flags) {
  return GetString(menu, item, buffer, size, flags);
}

HMENU GetSubMenu(HMENU menu, int position) {
  if (position < 0) return nullptr;
  auto ref = LocateItem(menu, static_cast<UINT>(position), true);
  return ref ? ref->item().subMenu : nullptr;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  // One flags word both picks the lookup mode (MF_BYPOSITION) and gives the new MF_GRAYED /
  // MF_DISABLED bits; no other state bit is changed. Example: an item with state 1 and enable =
  // MF_ENABLED ends with both bits clear, and the call returns 1.
  auto ref = LocateItem(menu, item, ByPosition(enable));
  if (!ref) return -1;
  UINT& state = ref->item().state;
  const UINT previous = state & (MF_GRAYED | MF_DISABLED);
  state = (state & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return static_cast<BOOL>(previous);
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
  auto ref = LocateItem(menu, item, ByPosition(check));
  if (!ref) return static_cast<DWORD>(-1);
  UINT& state = ref->item().state;
  const UINT previous = state & MF_CHECKED;
  // Only MF_CHECKED is taken from `check`; the return value is the old MF_CHECKED bit.
  state = (state & ~MF_CHECKED) | (check & MF_CHECKED);
  return previous;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  auto ref = LocateItem(menu, item, ByPosition(flags));
  return ref ? LegacyState(ref->item()) : static_cast<UINT>(-1);
}

BOOL SetMenuDefaultItem(HMENU handle, UINT item, UINT byPosition) {
  Menu* menu = FindMenu(handle);
  if (!menu) return FALSE;
  std::optional<ItemRef> ref;
  if (item != static_cast<UINT>(-1)) {
    // The default item is looked for in this menu only.
    for (std::size_t i = 0; i < menu->items.size(); ++i)
      if (byPosition ? i == item : menu->items[i].id == item) ref = ItemRef{menu, handle, i};
    // The old default is cleared only after the lookup succeeds, so a failed call keeps it.
    if (!ref) return FALSE;
  }
  for (MenuItem& it : menu->items) it.state &= ~MFS_DEFAULT;
  if (ref) ref->item().state |= MFS_DEFAULT;
  return TRUE;
}

UINT GetMenuDefaultItem(HMENU handle, UINT byPosition, UINT /*flags*/) {
  const Menu* menu = FindMenu(handle);
  if (!menu) return static_cast<UINT>(-1);
  for (std::size_t i = 0; i < menu->items.size(); ++i)
    if (menu->items[i].state & MFS_DEFAULT) return byPosition ? static_cast<UINT>(i) : menu->items[i].id;
  return static_cast<UINT>(-1);
}

BOOL RemoveMenu(HMENU menu, UINT item, UINT flags) {
  auto ref = LocateItem(menu, item, ByPosition(flags));
  if (!ref) return FALSE;
  // Only the item is erased; its sub-menu handle stays alive.
  ref->menu->items.erase(ref->menu->items.begin() + static_cast<std::ptrdiff_t>(ref->index));
  return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT item, UINT flags) {
  auto ref = LocateItem(menu, item, ByPosition(flags));
  if (!ref) return FALSE;
  // The sub-menu handle is read before the erase, because the item is gone afterwards.
  const HMENU sub = ref->item().subMenu;
  ref->menu->items.erase(ref->menu->items.begin() + static_cast<std::ptrdiff_t>(ref->index));
  if (sub) FreeMenu(sub);
  return TRUE;
}

BOOL HiliteMenuItem(HWND /*hwnd*/, HMENU menu, UINT item, UINT hilite) {
  auto ref = LocateItem(menu, item, ByPosition(hilite));
  if (!ref) return FALSE;
  UINT& state = ref->item().state;
  state = (hilite & MF_HILITE) ? (state | MFS_HILITE) : (state & ~MFS_HILITE);
  return TRUE;
}
