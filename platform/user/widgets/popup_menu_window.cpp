// The "#32768" window procedure and placing a popup on the screen.
#include <algorithm>
#include <map>

#include "platform/user/user.h"
#include "platform/user/widgets/draw_helpers.h"
#include "platform/user/widgets/menu_model.h"
#include "platform/user/widgets/popup_menu.h"

namespace platform::user::widgets {

// popup_menu_layout.cpp / popup_menu_paint.cpp
void MeasurePopup(HWND popup, PopupState& state);
void PaintPopupBorder(HDC dc, const RECT& window);
void PaintPopupItem(HDC dc, const PopupState& state, int index, UINT action);
void PaintPopupItems(HDC dc, const PopupState& state);

namespace {

// Holds the popup state for each window handle. OpenPopupWindow adds entries; WM_NCDESTROY removes
// them, and FindPopup also removes them lazily once a handle is no longer a window.
std::map<HWND, PopupState>& Popups() {
  static std::map<HWND, PopupState> popups;
  return popups;
}

// Moves the window rectangle to the origin, the coordinates a window DC uses. For example,
// (100,50)-(160,120) becomes (0,0)-(60,70).
RECT WindowBox(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  OffsetRect(&r, -r.left, -r.top);
  return r;
}

// Shrinks the proposed rectangle by kMenuBorder on every side, so client (0,0) lies three pixels
// inside the window. OnPrint's viewport offset relies on this.
LRESULT OnNcCalcSize(LPARAM lParam) {
  auto* r = reinterpret_cast<RECT*>(lParam);
  if (r) InflateRect(r, -kMenuBorder, -kMenuBorder);
  return 0;
}

// A wParam of 0 or 1 paints the whole window. A larger value is taken as a region, and the DC is
// clipped to it.
LRESULT OnNcPaint(HWND hwnd, WPARAM region) {
  HDC dc = region > 1 ? GetDCEx(hwnd, reinterpret_cast<HRGN>(region), DCX_WINDOW | DCX_INTERSECTRGN | DCX_USESTYLE)
                      : GetWindowDC(hwnd);
  if (!dc) return 0;
  PaintPopupBorder(dc, WindowBox(hwnd));
  ReleaseDC(hwnd, dc);
  return 0;
}

// Returning nonzero reports the background as erased.
LRESULT OnEraseBackground(HWND hwnd, HDC dc) {
  RECT r{};
  GetClientRect(hwnd, &r);
  FillSys(dc, r, COLOR_MENU);
  return 1;
}

LRESULT OnPaint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (dc)
    if (PopupState* state = FindPopup(hwnd)) PaintPopupItems(dc, *state);
  EndPaint(hwnd, &ps);
  return 0;
}

// Prints into another DC, at the window's own coordinates: the border,
// the background and the items inside it, as the options ask.
LRESULT OnPrint(HWND hwnd, HDC dc, LPARAM options) {
  if (!dc) return 0;
  if ((options & PRF_CHECKVISIBLE) && !IsWindowVisible(hwnd)) return 0;
  if (options & PRF_NONCLIENT) PaintPopupBorder(dc, WindowBox(hwnd));
  // The saved state undoes the viewport offset afterwards. While the offset is in force, client
  // coordinates land inside the border that was printed at window coordinates: an item at client
  // (0,0) prints at DC (3,3).
  const int saved = SaveDC(dc);
  OffsetViewportOrgEx(dc, kMenuBorder, kMenuBorder, nullptr);
  if (options & PRF_ERASEBKGND) OnEraseBackground(hwnd, dc);
  if (options & PRF_CLIENT)
    if (PopupState* state = FindPopup(hwnd)) PaintPopupItems(dc, *state);
  RestoreDC(dc, saved);
  return 0;
}

// Paints only the items, in client coordinates, with no border or background.
LRESULT OnPrintClient(HWND hwnd, HDC dc) {
  if (PopupState* state = FindPopup(hwnd); state && dc) PaintPopupItems(dc, *state);
  return 0;
}

LRESULT PopupMenuProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_NCCALCSIZE: return OnNcCalcSize(lParam);
    case WM_NCPAINT: return OnNcPaint(hwnd, wParam);
    // The whole window, border included, counts as client, so the border gives no sizing or moving
    // hits.
    case WM_NCHITTEST: return HTCLIENT;
    case WM_ERASEBKGND: return OnEraseBackground(hwnd, reinterpret_cast<HDC>(wParam));
    case WM_PAINT: return OnPaint(hwnd);
    case WM_PRINT: return OnPrint(hwnd, reinterpret_cast<HDC>(wParam), lParam);
    case WM_PRINTCLIENT: return OnPrintClient(hwnd, reinterpret_cast<HDC>(wParam));
    // Clicking a popup never activates it, so the window that opened the menu stays active.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case MN_GETHMENU: {
      const PopupState* state = FindPopup(hwnd);
      return state ? reinterpret_cast<LRESULT>(state->menu) : 0;
    }
    case WM_NCDESTROY:
      // The entry is erased at the last message the window receives. Any PopupState pointer
      // obtained earlier is dangling after this.
      Popups().erase(hwnd);
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    default: return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

// Keeps the popup on the screen: flipped to the other side of `at` (or of
// `avoid`) when it would run off, then clamped.
POINT Place(SIZE size, POINT at, UINT flags, const RECT* avoid) {
  const int screenW = GetSystemMetrics(SM_CXSCREEN);
  const int screenH = GetSystemMetrics(SM_CYSCREEN);
  int x = at.x;
  int y = at.y;
  if (flags & TPM_RIGHTALIGN) x -= size.cx;
  else if (flags & TPM_CENTERALIGN) x -= size.cx / 2;
  if (flags & TPM_BOTTOMALIGN) y -= size.cy;
  else if (flags & TPM_VCENTERALIGN) y -= size.cy / 2;
  // On a horizontal overflow, a sub-menu moves to the left of its parent item; otherwise the popup
  // ends at at.x. For example, on an 800-wide screen a 200-wide popup at x=700 moves to 500. The
  // clamp below then keeps x within 0..screenW-cx.
  if (x + size.cx > screenW) x = avoid ? avoid->left - size.cx : at.x - size.cx;
  // Vertical overflow pins the bottom edge to the screen's bottom. Afterwards y is only floored at
  // 0.
  if (y + size.cy > screenH) y = screenH - size.cy;
  x = std::max(0, std::min(x, screenW - size.cx));
  y = std::max(0, y);
  return POINT{x, y};
}

}  // namespace

// Returns nullptr for an unknown handle. For a handle that is no longer a window, it also drops
// the entry.
PopupState* FindPopup(HWND popup) {
  auto it = Popups().find(popup);
  if (it == Popups().end()) return nullptr;
  if (!IsWindow(popup)) {
    Popups().erase(it);
    return nullptr;
  }
  return &it->second;
}

void RegisterPopupMenuClass() {
  WNDCLASSEXW wc;
  wc.style = CS_SAVEBITS | CS_DBLCLKS | CS_DROPSHADOW;
  wc.lpfnWndProc = PopupMenuProc;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  // A system colour index plus one stands for that colour's brush, so the class background is the
  // menu colour.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_MENU + 1));
  wc.lpszClassName = kPopupMenuClass;
  RegisterSystemClass(wc);
}

HWND OpenPopupWindow(HMENU menu, HWND owner, bool systemMenu, POINT at, UINT flags, const RECT* avoid) {
  // The window starts at 2*kMenuBorder square, just the border, until its items are measured.
  HWND popup = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kPopupMenuClass, nullptr, WS_POPUP | WS_CLIPSIBLINGS,
                               at.x, at.y, 2 * kMenuBorder, 2 * kMenuBorder, owner, nullptr, PlatformInstance(),
                               nullptr);
  if (!popup) return nullptr;
  // The state is registered before measuring, so FindPopup knows the popup while the owner handles
  // WM_MEASUREITEM.
  PopupState& state = Popups()[popup];
  state.menu = menu;
  state.owner = owner;
  state.systemMenu = systemMenu;
  MeasurePopup(popup, state);
  if (!IsWindow(popup)) return nullptr;  // the owner destroyed it while measuring
  const SIZE size{state.content.cx + 2 * kMenuBorder, state.content.cy + 2 * kMenuBorder};
  const POINT place = Place(size, at, flags, avoid);
  SetWindowPos(popup, HWND_TOPMOST, place.x, place.y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // Each step after SetWindowPos checks IsWindow, since the messages it sends can destroy the
  // popup.
  if (IsWindow(popup)) UpdateWindow(popup);
  return IsWindow(popup) ? popup : nullptr;
}

void SelectPopupItem(HWND popup, int index) {
  PopupState* state = FindPopup(popup);
  if (!state || state->selected == index) return;
  const int previous = state->selected;
  state->selected = index;
  HDC dc = GetDC(popup);
  if (!dc) return;
  // The previous item is repainted first; state->selected is already updated, so it draws
  // unhighlighted. The state is then looked up again, because an owner-drawn repaint sends
  // WM_DRAWITEM, and the handler may destroy the popup and erase its entry.
  if (previous >= 0) PaintPopupItem(dc, *state, previous, ODA_SELECT);
  if ((state = FindPopup(popup)) && index >= 0) PaintPopupItem(dc, *state, index, ODA_SELECT);
  ReleaseDC(popup, dc);
}

int PopupItemAt(HWND popup, POINT screen) {
  const PopupState* state = FindPopup(popup);
  if (!state) return -1;
  POINT p = screen;
  // The item rectangles start at the client origin, so a point on the border, once converted, lies
  // in no rectangle. The first rectangle containing the point wins.
  ScreenToClient(popup, &p);
  for (std::size_t i = 0; i < state->items.size(); ++i)
    if (PtInRect(&state->items[i], p)) return static_cast<int>(i);
  return -1;
}

RECT PopupItemScreenRect(HWND popup, int index) {
  const PopupState* state = FindPopup(popup);
  if (!state || index < 0 || static_cast<std::size_t>(index) >= state->items.size()) return RECT{};
  RECT r = state->items[static_cast<std::size_t>(index)];
  POINT tl{r.left, r.top};
  // Only the top-left corner is converted; the offset keeps the width and height.
  ClientToScreen(popup, &tl);
  OffsetRect(&r, tl.x - r.left, tl.y - r.top);
  return r;
}

}  // namespace platform::user::widgets
