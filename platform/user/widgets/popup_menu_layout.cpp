// Measuring the items of a popup menu: text items in the menu font, owner-
// drawn items by the owner's WM_MEASUREITEM.
#include <algorithm>

#include "platform/user/user.h"
#include "platform/user/widgets/draw_helpers.h"
#include "platform/user/widgets/menu_model.h"
#include "platform/user/widgets/popup_menu.h"

namespace platform::user::widgets {

namespace {

constexpr int kCheckColumn = 18;   // room for a check mark left of the text
constexpr int kArrowColumn = 18;   // room for the sub-menu arrow
constexpr int kShortcutGap = 16;   // between the label and its shortcut
constexpr int kSeparatorHeight = 9;

int TextWidth(HDC dc, std::u16string_view text) {
  if (text.empty()) return 0;
  RECT r{0, 0, 0, 0};
  DrawTextW(dc, text.data(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_CALCRECT);
  return r.right - r.left;
}

}  // namespace

int StandardItemHeight(HDC dc) {
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  return std::max<int>(tm.tmHeight + 5, GetSystemMetrics(SM_CYMENU) - 1);
}

void MeasurePopup(HWND popup, PopupState& state) {
  const Menu* menu = FindMenu(state.menu);
  state.items.clear();
  state.content = SIZE{0, 0};
  if (!menu) return;
  HDC dc = GetDC(popup);
  if (!dc) return;
  HGDIOBJ old = SelectObject(dc, MenuFont());
  const int standard = StandardItemHeight(dc);
  int y = 0;
  int width = 0;
  std::vector<int> heights;
  // Copy: the owner may change the menu while measuring.
  const std::vector<MenuItem> items = menu->items;
  for (const MenuItem& item : items) {
    int w = 0;
    int h = standard;
    if (item.IsOwnerDraw()) {
      MEASUREITEMSTRUCT mis;
      mis.CtlType = ODT_MENU;
      mis.itemID = item.id;
      mis.itemHeight = static_cast<UINT>(standard);
      mis.itemData = item.data;
      SendMessageW(state.owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
      // As the platform does: the check-mark column is added to the width.
      w = static_cast<int>(std::min<UINT>(mis.itemWidth, 4096)) + GetSystemMetrics(SM_CXMENUCHECK) - 1;
      h = static_cast<int>(std::min<UINT>(mis.itemHeight, 1024));
    } else if (item.IsSeparator()) {
      h = kSeparatorHeight;
    } else {
      const std::u16string_view text = item.text;
      const std::size_t tab = text.find(u'\t');
      if (item.state & MFS_DEFAULT) SelectObject(dc, MenuFont(true));
      w = kCheckColumn + TextWidth(dc, text.substr(0, tab)) + kArrowColumn;
      if (tab != std::u16string_view::npos) w += kShortcutGap + TextWidth(dc, text.substr(tab + 1));
      SelectObject(dc, MenuFont());
    }
    width = std::max(width, w);
    state.items.push_back(RECT{0, y, 0, y + h});
    y += h;
  }
  for (RECT& r : state.items) r.right = width;
  state.content = SIZE{width, y};
  SelectObject(dc, old);
  ReleaseDC(popup, dc);
}

}  // namespace platform::user::widgets
