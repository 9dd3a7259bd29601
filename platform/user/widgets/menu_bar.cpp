// The menu bar: which menu a window has, and its standard look.
#include "platform/user/widgets/menu_bar.h"

#include "platform/gdi/gdi.h"
#include "platform/user/internal/frame_layout.h"
#include "platform/user/user.h"
#include "platform/user/widgets/draw_helpers.h"
#include "platform/user/widgets/menu_calls.h"
#include "platform/user/widgets/menu_model.h"

namespace {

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
  if (!w || (menu && !IsMenu(menu))) return FALSE;
  w->menu = menu;
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return TRUE;
}

BOOL DrawMenuBar(HWND hwnd) {
  if (!TopLevel(hwnd)) return FALSE;
  return RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
}

namespace platform::user::widgets {

void PaintMenuBar(HWND hwnd, HDC dc) {
  const auto* w = TopLevel(hwnd);
  if (!w || !w->menu) return;
  const Menu* menu = FindMenu(w->menu);
  if (!menu) return;
  const detail::FrameLayout f = detail::LayoutFrame(w);
  const int top = f.hasCaption ? f.caption.bottom + 1 : f.border;
  const RECT bar{f.border, top, f.window.right - f.border, top + GetSystemMetrics(SM_CYMENU) - 1};
  FillSys(dc, bar, COLOR_MENU);
  const int saved = SaveDC(dc);
  SelectObject(dc, MenuFont());
  SetBkMode(dc, TRANSPARENT);
  int x = bar.left + 2;
  for (const MenuItem& item : menu->items) {
    if (item.IsSeparator() || item.IsOwnerDraw()) continue;
    RECT measured{0, 0, 0, 0};
    DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &measured, DT_SINGLELINE | DT_CALCRECT);
    RECT cell{x, bar.top, x + (measured.right - measured.left) + 12, bar.bottom};
    if (cell.left >= bar.right) break;
    if (item.state & MFS_HILITE) DrawEdge(dc, &cell, BDR_SUNKENOUTER, BF_RECT);
    if (item.IsGrayed()) {
      RECT shadow = cell;
      OffsetRect(&shadow, 1, 1);
      SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
      DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &shadow, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
      SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    } else {
      SetTextColor(dc, GetSysColor(COLOR_MENUTEXT));
    }
    DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &cell, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    x = cell.right;
  }
  RestoreDC(dc, saved);
}

}  // namespace platform::user::widgets
