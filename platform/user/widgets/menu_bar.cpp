// The menu bar: which menu a window has, and its standard look.
#include "platform/user/widgets/menu_bar.h"

#include <optional>
#include <vector>

#include "platform/base/rect.h"
#include "platform/gdi/gdi.h"
#include "platform/user/internal/frame_layout.h"
#include "platform/user/user.h"
#include "platform/user/widgets/draw_helpers.h"
#include "platform/user/widgets/menu_calls.h"
#include "platform/user/widgets/menu_loop.h"
#include "platform/user/widgets/menu_model.h"

namespace {

// Returns the window record only when the handle is found and is not a child; otherwise nullptr.
// Every menu-bar call uses this one test to reject child windows and unknown handles.
platform::user::detail::Window* TopLevel(HWND hwnd) {
  platform::user::detail::Window* w = platform::user::detail::Find(hwnd);
  return (w && !w->IsChild()) ? w : nullptr;
}

}  // namespace

HMENU GetMenu(HWND hwnd) {
  const auto* w = TopLevel(hwnd);
  return w ? w->menu : nullptr;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
  auto* w = TopLevel(hwnd);
  // A null menu is accepted and removes the bar. A non-null handle must still name a live menu, or
  // the window keeps its old bar.
  if (!w || (menu && !IsMenu(menu))) return FALSE;
  w->menu = menu;
  // SWP_FRAMECHANGED without a move or resize makes the frame be laid out again, so the client
  // area gives up or regains the bar's height.
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return TRUE;
}

BOOL DrawMenuBar(HWND hwnd) {
  if (!TopLevel(hwnd)) return FALSE;
  // RDW_FRAME invalidates the non-client area where the bar is drawn; RDW_NOCHILDREN leaves child
  // windows alone.
  return RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
}

namespace platform::user::widgets {

namespace {

// One item's place on the bar, in window coordinates.
struct BarCell {
  // Index into menu.items, not the cell's place on the bar, because separators and owner-draw
  // items get no cell.
  std::size_t index = 0;
  RECT rect{};
};

// Returns the bar's strip in window coordinates. It starts one pixel below the caption, or at the
// border when there is no caption, and is SM_CYMENU tall with an inclusive bottom. Example: border
// 4, caption bottom 22 and SM_CYMENU 19 give top 23 and bottom 41.
RECT BarStrip(const detail::Window* w) {
  const detail::FrameLayout f = detail::LayoutFrame(w);
  const int top = f.hasCaption ? f.caption.bottom + 1 : f.border;
  return RECT{f.border, top, f.window.right - f.border, top + GetSystemMetrics(SM_CYMENU) - 1};
}

// The items as laid out along the bar; `dc` has the menu font selected.
// Painting and pressing share it so a click lands where the text is.
std::vector<BarCell> LayOutBar(HDC dc, const Menu& menu, const RECT& bar) {
  std::vector<BarCell> cells;
  // Cells begin two pixels in from the strip's left edge.
  int x = bar.left + 2;
  for (std::size_t i = 0; i < menu.items.size(); ++i) {
    const MenuItem& item = menu.items[i];
    // Separators and owner-draw items take no space, so they can be neither painted nor pressed.
    if (item.IsSeparator() || item.IsOwnerDraw()) continue;
    RECT measured{0, 0, 0, 0};
    DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &measured, DT_SINGLELINE | DT_CALCRECT);
    // The cell is the measured text width plus 12 pixels of padding. Example: text 30 wide at x =
    // 6 gives a cell from 6 to 48, and the next cell starts at 48.
    const RECT cell{x, bar.top, x + (measured.right - measured.left) + 12, bar.bottom};
    // An item that starts at or past the right edge is dropped, and so is every item after it. A
    // cell that starts inside the strip but overhangs it is kept.
    if (cell.left >= bar.right) break;
    cells.push_back(BarCell{i, cell});
    x = cell.right;
  }
  return cells;
}

void RedrawBar(HWND hwnd) { RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN); }

// A stale handle or an out-of-range index is ignored, because the bar's menu can change while a
// drop-down is open.
void SetBarHilite(HMENU bar, std::size_t index, bool on) {
  Menu* menu = FindMenu(bar);
  if (!menu || index >= menu->items.size()) return;
  UINT& state = menu->items[index].state;
  state = on ? (state | MFS_HILITE) : (state & ~static_cast<UINT>(MFS_HILITE));
}

}  // namespace

void PaintMenuBar(HWND hwnd, HDC dc) {
  const auto* w = TopLevel(hwnd);
  if (!w || !w->menu) return;
  const Menu* menu = FindMenu(w->menu);
  if (!menu) return;
  const RECT bar = BarStrip(w);
  // The whole strip is filled first, so gaps and the empty end show the menu color.
  FillSys(dc, bar, COLOR_MENU);
  // SaveDC / RestoreDC undo the font, background mode and text colors set below on the caller's
  // dc.
  const int saved = SaveDC(dc);
  SelectObject(dc, MenuFont());
  SetBkMode(dc, TRANSPARENT);
  for (const BarCell& placed : LayOutBar(dc, *menu, bar)) {
    const MenuItem& item = menu->items[placed.index];
    RECT cell = placed.rect;
    if (item.state & MFS_HILITE) DrawEdge(dc, &cell, BDR_SUNKENOUTER, BF_RECT);
    if (item.IsGrayed()) {
      // A grayed item is drawn twice: once offset by (1,1) in the highlight color, then in gray
      // text at its own place, which gives the embossed look.
      RECT shadow = cell;
      OffsetRect(&shadow, 1, 1);
      SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
      DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &shadow, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
      SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    } else {
      SetTextColor(dc, GetSysColor(COLOR_MENUTEXT));
    }
    DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &cell, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  }
  RestoreDC(dc, saved);
}

bool PressMenuBar(HWND hwnd, POINT screen) {
  const auto* w = TopLevel(hwnd);
  if (!w || !w->menu || !FindMenu(w->menu)) return false;
  const HMENU barMenu = w->menu;
  RECT window{};
  GetWindowRect(hwnd, &window);
  // Turns the point into window coordinates (relative to the window rect's top-left), the same
  // space that BarStrip and LayOutBar use.
  const POINT local{screen.x - window.left, screen.y - window.top};
  std::optional<BarCell> hit;
  // The bar is measured with the same font as painting, so hits line up with the text. If no
  // window DC can be had, nothing is hit.
  if (HDC dc = GetWindowDC(hwnd)) {
    const int saved = SaveDC(dc);
    SelectObject(dc, MenuFont());
    for (const BarCell& cell : LayOutBar(dc, *FindMenu(barMenu), BarStrip(w)))
      if (PtInRect(&cell.rect, local)) hit = cell;
    RestoreDC(dc, saved);
    ReleaseDC(hwnd, dc);
  }
  // A miss still returns true, so a press on the bar counts as handled.
  if (!hit) return true;  // the empty end of the bar
  // The item is copied so it stays valid even if the menu's items change while the loop below
  // runs.
  const MenuItem item = FindMenu(barMenu)->items[hit->index];
  if (item.IsGrayed()) return true;
  if (!item.subMenu) {
    // The command is posted, not sent, so it runs after the press handling returns.
    PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(item.id, 0), 0);
    return true;
  }
  // The item stays sunken while its drop-down is open below it.
  SetBarHilite(barMenu, hit->index, true);
  RedrawBar(hwnd);
  // The drop-down opens at the cell's bottom-left, turned into screen coordinates by adding the
  // window origin.
  RunMenu(item.subMenu, TPM_LEFTALIGN | TPM_TOPALIGN, POINT{window.left + hit->rect.left, window.top + hit->rect.bottom},
          hwnd, false);
  SetBarHilite(barMenu, hit->index, false);
  // A command handled during the loop may have destroyed the window.
  if (IsWindow(hwnd)) RedrawBar(hwnd);
  return true;
}

}  // namespace platform::user::widgets
