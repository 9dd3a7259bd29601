// The standard look of a popup menu: raised 3-pixel border, menu-coloured
// background, items with check marks, shortcuts, sub-menu arrows,
// separators and the highlight; owner-drawn items by WM_DRAWITEM.
#include "platform/user/user.h"
#include "platform/user/widgets/draw_helpers.h"
#include "platform/user/widgets/menu_model.h"
#include "platform/user/widgets/popup_menu.h"

namespace platform::user::widgets {

namespace {

// Lays the label out 18 pixels in from each side, matching the check and arrow columns
// MeasurePopup reserved, and right-aligns the text after the first tab as a shortcut in the same
// rectangle. With no tab, the whole text is the label and no shortcut is drawn.
void DrawLabel(HDC dc, const MenuItem& item, RECT r, bool selected) {
  const std::u16string_view text = item.text;
  const std::size_t tab = text.find(u'\t');
  const std::u16string_view label = text.substr(0, tab);
  RECT labelRect{r.left + 18, r.top, r.right - 18, r.bottom};
  const UINT format = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
  // One pass draws the label and the shortcut in one colour, shifted by dx on both axes. A grayed
  // item that is not highlighted takes two passes: first one pixel down and right in the highlight
  // colour, then in place, which gives the embossed look.
  auto draw = [&](COLORREF color, int dx) {
    SetTextColor(dc, color);
    RECT lr = labelRect;
    OffsetRect(&lr, dx, dx);
    DrawTextW(dc, label.data(), static_cast<int>(label.size()), &lr, format);
    if (tab != std::u16string_view::npos) {
      const std::u16string_view shortcut = text.substr(tab + 1);
      DrawTextW(dc, shortcut.data(), static_cast<int>(shortcut.size()), &lr, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    }
  };
  if (item.IsGrayed()) {
    // Grayed text is embossed, except on the highlight.
    if (!selected) draw(GetSysColor(COLOR_3DHILIGHT), 1);
    draw(GetSysColor(selected ? COLOR_GRAYTEXT : COLOR_3DSHADOW), 0);
  } else {
    draw(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT), 0);
  }
}

// Paints one whole cell. It fills the background, draws the check glyph for MFS_CHECKED, draws the
// label (bold for MFS_DEFAULT) and draws a right arrow for an item with a sub-menu. The check and
// the arrow share one ink colour, chosen from the selection and gray state.
void DrawStandardItem(HDC dc, const MenuItem& item, const RECT& r, bool selected) {
  if (item.IsSeparator()) {
    FillSys(dc, r, COLOR_MENU);
    // The etched line runs along the top of a rectangle that starts just above the middle. For the
    // 9-pixel separator that is r.top + 4 - 1 = r.top + 3.
    RECT line{r.left + 1, r.top + (r.bottom - r.top) / 2 - 1, r.right - 1, r.bottom};
    DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
    return;
  }
  FillSys(dc, r, selected ? COLOR_HIGHLIGHT : COLOR_MENU);
  const COLORREF ink = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : (item.IsGrayed() ? COLOR_3DSHADOW : COLOR_MENUTEXT));
  if (item.state & MFS_CHECKED) DrawCheckGlyph(dc, r.left + 6, (r.top + r.bottom) / 2 - 3, ink);
  HGDIOBJ old = SelectObject(dc, MenuFont((item.state & MFS_DEFAULT) != 0));
  // Transparent text keeps the second, unshifted pass of a grayed label from painting a background
  // over the first pass.
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  DrawLabel(dc, item, r, selected);
  SetBkMode(dc, oldMode);
  SelectObject(dc, old);
  if (item.subMenu) {
    const RECT arrow{r.right - 16, r.top, r.right - 4, r.bottom};
    DrawArrowGlyph(dc, arrow, ArrowDirection::Right, 7, ink);
  }
}

// Owner-drawn items are drawn entirely by the owner. The item's flags become ODS_* states, and the
// action passed in tells it whether the whole item or only its selection changed.
void DrawOwnerItem(HDC dc, const PopupState& state, const MenuItem& item, const RECT& r, bool selected, UINT action) {
  DRAWITEMSTRUCT dis;
  dis.CtlType = ODT_MENU;
  dis.itemID = item.id;
  dis.itemAction = action;
  dis.itemState = (selected ? ODS_SELECTED : 0) | ((item.state & MFS_GRAYED) ? ODS_GRAYED : 0) |
                  ((item.state & MFS_CHECKED) ? ODS_CHECKED : 0) | ((item.state & MFS_DEFAULT) ? ODS_DEFAULT : 0);
  // For menus the item's menu handle travels in hwndItem.
  dis.hwndItem = reinterpret_cast<HWND>(state.menu);
  dis.hDC = dc;
  dis.rcItem = r;
  dis.itemData = item.data;
  SendMessageW(state.owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
}

}  // namespace

// DrawEdge with BF_ADJUST draws the two-pixel raised edge and shrinks r past it. The loop then
// fills the one-pixel ring just inside, making up the kMenuBorder of three pixels that
// OnNcCalcSize removes from the client area.
void PaintPopupBorder(HDC dc, const RECT& window) {
  RECT r = window;
  DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
  // The third pixel of the border is in the menu colour.
  const RECT sides[4] = {{r.left, r.top, r.right, r.top + 1},
                         {r.left, r.bottom - 1, r.right, r.bottom},
                         {r.left, r.top, r.left + 1, r.bottom},
                         {r.right - 1, r.top, r.right, r.bottom}};
  for (const RECT& s : sides) FillSys(dc, s, COLOR_MENU);
}

// The index is checked against both the menu and the measured rectangles, because the two lists
// can differ in length once the menu changes after MeasurePopup. An unknown menu or an
// out-of-range index paints nothing.
void PaintPopupItem(HDC dc, const PopupState& state, int index, UINT action) {
  const Menu* menu = FindMenu(state.menu);
  if (!menu || index < 0 || static_cast<std::size_t>(index) >= menu->items.size() ||
      static_cast<std::size_t>(index) >= state.items.size())
    return;
  // The item is copied, so it stays valid even if the owner's WM_DRAWITEM handler changes the
  // menu's item list.
  const MenuItem item = menu->items[static_cast<std::size_t>(index)];
  const RECT r = state.items[static_cast<std::size_t>(index)];
  // SelectPopupItem updates state.selected before it repaints, so the old item draws plain here
  // and the new one draws highlighted.
  const bool selected = state.selected == index;
  if (item.IsOwnerDraw())
    DrawOwnerItem(dc, state, item, r, selected, action);
  else
    DrawStandardItem(dc, item, r, selected);
}

void PaintPopupItems(HDC dc, const PopupState& state) {
  // Every measured rectangle is repainted in full, in item order.
  for (int i = 0; i < static_cast<int>(state.items.size()); ++i) PaintPopupItem(dc, state, i, ODA_DRAWENTIRE);
}

}  // namespace platform::user::widgets
