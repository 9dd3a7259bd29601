/*
 * Keeps one system menu per window in a map; GetSystemMenu builds it from the window's style on
 * first use and re-grays it on every call. Each built menu records its window so SystemMenuOwner
 * can map a menu back. Entries for windows that no longer exist are purged, and their menus
 * destroyed, at the start of each GetSystemMenu.
 */
#include "platform/user/widgets/system_menu.h"

#include <map>

#include "platform/user/user.h"
#include "platform/user/widgets/menu_calls.h"
#include "platform/user/widgets/menu_model.h"

namespace platform::user::widgets {

namespace {

std::map<HWND, HMENU>& Copies() {
  static std::map<HWND, HMENU> copies;
  return copies;
}

// Windows die without telling this file: forget their copies lazily.
void ForgetDeadWindows() {
  auto& copies = Copies();
  for (auto it = copies.begin(); it != copies.end();) {
    if (!IsWindow(it->first)) {
      DestroyMenu(it->second);
      it = copies.erase(it);
    } else {
      ++it;
    }
  }
}

// A dialog frame without sizing or boxes only moves and closes.
bool IsPlainDialogFrame(DWORD style) {
  // A sizing frame, a minimize box or a maximize box is enough for the full menu.
  return !(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
}

HMENU BuildStandard(HWND hwnd) {
  HMENU menu = CreatePopupMenu();
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
  if (IsPlainDialogFrame(style)) {
    AppendMenuW(menu, MF_STRING, SC_MOVE, u"&Move");
    AppendMenuW(menu, MF_STRING, SC_CLOSE, u"&Close\tAlt+F4");
  } else {
    AppendMenuW(menu, MF_STRING, SC_RESTORE, u"&Restore");
    AppendMenuW(menu, MF_STRING, SC_MOVE, u"&Move");
    AppendMenuW(menu, MF_STRING, SC_SIZE, u"&Size");
    AppendMenuW(menu, MF_STRING, SC_MINIMIZE, u"Mi&nimize");
    AppendMenuW(menu, MF_STRING, SC_MAXIMIZE, u"Ma&ximize");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, SC_CLOSE, u"&Close\tAlt+F4");
  }
  // Close becomes the default item in both shapes.
  SetMenuDefaultItem(menu, SC_CLOSE, FALSE);
  // Records the owner that SystemMenuOwner reports.
  if (Menu* m = FindMenu(menu)) m->systemOwner = hwnd;
  return menu;
}

void Gray(HMENU menu, UINT id, bool grayed) { EnableMenuItem(menu, id, MF_BYCOMMAND | (grayed ? MF_GRAYED : MF_ENABLED)); }

}  // namespace

void UpdateSystemMenuStates(HWND hwnd, HMENU menu) {
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
  const bool minimized = (style & WS_MINIMIZE) != 0;
  const bool maximized = (style & WS_MAXIMIZE) != 0;
  const bool normal = !minimized && !maximized;
  Gray(menu, SC_RESTORE, normal);
  Gray(menu, SC_MOVE, maximized);
  // Size needs both the normal state and a sizing frame, so a maximized WS_THICKFRAME window still
  // grays it.
  Gray(menu, SC_SIZE, !normal || !(style & WS_THICKFRAME));
  Gray(menu, SC_MINIMIZE, minimized || !(style & WS_MINIMIZEBOX));
  Gray(menu, SC_MAXIMIZE, maximized || !(style & WS_MAXIMIZEBOX));
  // CS_NOCLOSE is a class style, so it is read from the class and not from the window.
  const bool noClose = (GetClassLongPtrW(hwnd, GCL_STYLE) & CS_NOCLOSE) != 0;
  Gray(menu, SC_CLOSE, noClose);
}

HWND SystemMenuOwner(HMENU menu) {
  const Menu* m = FindMenu(menu);
  return m ? m->systemOwner : nullptr;
}

}  // namespace platform::user::widgets

using namespace platform::user::widgets;

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
  ForgetDeadWindows();
  if (!IsWindow(hwnd)) return nullptr;
  auto& copies = Copies();
  auto it = copies.find(hwnd);
  // revert destroys any copy and returns nullptr, even for a window without WS_SYSMENU.
  if (revert) {
    if (it != copies.end()) {
      DestroyMenu(it->second);
      copies.erase(it);
    }
    return nullptr;
  }
  if (!(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_SYSMENU)) return nullptr;
  // A copy the program destroyed (IsMenu false) is rebuilt rather than returned stale.
  if (it == copies.end() || !IsMenu(it->second)) it = copies.insert_or_assign(hwnd, BuildStandard(hwnd)).first;
  // The items are re-grayed on every call, so the menu follows the window's current minimized or
  // maximized state.
  UpdateSystemMenuStates(hwnd, it->second);
  return it->second;
}
