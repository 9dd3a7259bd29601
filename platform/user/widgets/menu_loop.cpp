// The modal menu loop: one "#32768" window per open level, mouse and
// keyboard navigation, notifications to the owner, and the command at the
// end.
#include "platform/user/widgets/menu_loop.h"

#include <cwctype>
#include <vector>

#include "platform/display/virtual_keys.h"
#include "platform/base/rect.h"
#include "platform/user/user.h"
#include "platform/user/widgets/menu_calls.h"
#include "platform/user/widgets/menu_model.h"
#include "platform/user/widgets/popup_menu.h"
#include "platform/user/widgets/system_menu.h"

namespace platform::user::widgets {

namespace {

class MenuLoop;
// The one loop now running. RunMenu refuses to start a second one while it is set, and EndMenu
// uses it to cancel. The constructor sets it and the destructor clears it.
MenuLoop* g_running = nullptr;

bool IsMouseMessage(UINT m) { return m >= WM_MOUSEFIRST && m <= WM_MOUSELAST; }
// Non-client mouse messages carry screen coordinates, unlike the client ones.
bool IsNcMouseMessage(UINT m) { return m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK; }

class MenuLoop {
 public:
  MenuLoop(HMENU root, HWND owner, UINT flags)
      : m_root(root), m_owner(owner), m_flags(flags), m_system(SystemMenuOwner(root) != nullptr) {
    g_running = this;
  }
  ~MenuLoop() {
    CloseFrom(0);
    // Capture is released only while the loop's first popup still holds it, so another window's
    // capture is not dropped.
    if (GetCapture() && GetCapture() == m_capture) ReleaseCapture();
    g_running = nullptr;
  }
  MenuLoop(const MenuLoop&) = delete;
  MenuLoop& operator=(const MenuLoop&) = delete;

  // Each notification to the owner may destroy the owner or the menu, so Alive is checked after
  // each one. Returns false when no popup could be opened; Finish then reports nothing chosen.
  bool Run(POINT at, bool selectFirst) {
    Notify(WM_ENTERMENULOOP, TRUE, 0);
    Notify(WM_INITMENU, reinterpret_cast<WPARAM>(m_root), 0);
    if (!Alive()) return false;
    Notify(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m_root), MAKELPARAM(0, m_system ? 1 : 0));
    if (!Alive()) return false;
    HWND first = OpenPopupWindow(m_root, m_owner, m_system, at, m_flags, nullptr);
    if (!first) return false;
    m_levels.push_back(first);
    m_capture = first;
    // Capture on the first popup sends mouse input to this loop even outside the menus, so a click
    // elsewhere can cancel.
    SetCapture(first);
    if (selectFirst) Step(0, +1, -1);
    while (!m_done) {
      if (!Alive()) break;
      MSG msg;
      if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // When the queue is empty, the owner gets WM_ENTERIDLE with the first popup's handle, then
        // the loop blocks. m_done is checked again because the idle handler may call EndMenu.
        Notify(WM_ENTERIDLE, MSGF_MENU, reinterpret_cast<LPARAM>(m_levels.front()));
        if (!m_done && Alive()) WaitMessage();
        continue;
      }
      if (msg.message == WM_QUIT) {
        // WM_QUIT is posted again so the outer message loop also sees it; the menu ends with no
        // command.
        PostQuitMessage(static_cast<int>(msg.wParam));  // for the outer loop
        break;
      }
      if (CallMsgFilterW(&msg, MSGF_MENU)) continue;
      // HandleInput claims mouse and keyboard messages; others, such as paint, are dispatched as
      // usual.
      if (HandleInput(msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    return true;
  }

  // Closing notifications, then the command.
  LRESULT Finish(bool shown) {
    CloseFrom(0);
    if (GetCapture() && GetCapture() == m_capture) ReleaseCapture();
    if (IsWindow(m_owner)) {
      Notify(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
      Notify(WM_EXITMENULOOP, TRUE, 0);
    }
    if (!shown) return FALSE;
    if (m_flags & TPM_RETURNCMD) return m_chose ? static_cast<LRESULT>(m_command) : 0;
    if (m_chose && IsWindow(m_owner))
      PostMessageW(m_owner, m_system ? WM_SYSCOMMAND : WM_COMMAND, m_command, 0);
    return TRUE;
  }

  void Cancel() { m_done = true; }

 private:
  // False once the owner, the root menu or any open popup window is gone; the loop stops then.
  bool Alive() const {
    if (!IsWindow(m_owner) || !IsMenu(m_root)) return false;
    for (HWND w : m_levels)
      if (!IsWindow(w)) return false;
    return true;
  }

  void Notify(UINT msg, WPARAM wParam, LPARAM lParam) {
    const bool ownerDraw = msg == WM_MEASUREITEM || msg == WM_DRAWITEM;
    // Owner-draw messages still go out under TPM_NONOTIFY, since owner-draw items cannot be
    // measured or drawn without them.
    if ((m_flags & TPM_NONOTIFY) && !ownerDraw) return;
    if (IsWindow(m_owner)) SendMessageW(m_owner, msg, wParam, lParam);
  }

  HWND Deepest() const { return m_levels.back(); }
  int Selected(std::size_t level) const {
    const PopupState* s = FindPopup(m_levels[level]);
    return s ? s->selected : -1;
  }
  HMENU MenuOf(std::size_t level) const {
    const PopupState* s = FindPopup(m_levels[level]);
    return s ? s->menu : nullptr;
  }
  const MenuItem* ItemOf(std::size_t level, int index) const {
    const Menu* menu = FindMenu(MenuOf(level));
    if (!menu || index < 0 || static_cast<std::size_t>(index) >= menu->items.size()) return nullptr;
    return &menu->items[static_cast<std::size_t>(index)];
  }

  // Destroys every level at index `level` and deeper, deepest first; CloseFrom(0) closes all of
  // them.
  void CloseFrom(std::size_t level) {
    while (m_levels.size() > level) {
      HWND w = m_levels.back();
      m_levels.pop_back();
      if (IsWindow(w)) DestroyWindow(w);
    }
  }

  void Select(std::size_t level, int index, bool byMouse) {
    SelectPopupItem(m_levels[level], index);
    const MenuItem* item = ItemOf(level, index);
    if (!item) return;
    // The flags are the low 16 bits of type | state with MF_HILITE added. A pop-up item reports
    // its index in place of an id. Index -1 clears the highlight and sends nothing, because ItemOf
    // returns nullptr.
    UINT flags = (item->type | item->state | MF_HILITE) & 0xFFFF;
    if (item->subMenu) flags |= MF_POPUP;
    if (m_system) flags |= MF_SYSMENU;
    if (byMouse) flags |= MF_MOUSESELECT;
    const UINT id = item->subMenu ? static_cast<UINT>(index) : item->id;
    Notify(WM_MENUSELECT, MAKEWPARAM(id, flags), reinterpret_cast<LPARAM>(MenuOf(level)));
  }

  bool Selectable(const MenuItem* item) const { return item && !item->IsSeparator(); }

  void OpenSub(std::size_t level, int index, bool selectFirst) {
    // Deeper levels close first, so only one branch is open at a time. Grayed items never open.
    CloseFrom(level + 1);
    const MenuItem* item = ItemOf(level, index);
    if (!item || !item->subMenu || item->IsGrayed() || !IsMenu(item->subMenu)) return;
    const HMENU sub = item->subMenu;
    Notify(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub), MAKELPARAM(index, m_system ? 1 : 0));
    // WM_INITMENUPOPUP may have destroyed the owner or the sub-menu, so both are checked again.
    if (!Alive() || !IsMenu(sub)) return;
    const RECT parent = PopupItemScreenRect(m_levels[level], index);
    // The sub-menu opens at the parent item's right edge, raised by kMenuBorder.
    HWND w = OpenPopupWindow(sub, m_owner, m_system, POINT{parent.right, parent.top - kMenuBorder}, 0, &parent);
    if (!w) return;
    m_levels.push_back(w);
    if (selectFirst) Step(m_levels.size() - 1, +1, -1);
  }

  void Choose(std::size_t level, int index) {
    const MenuItem* item = ItemOf(level, index);
    if (!item || item->IsSeparator() || item->IsGrayed()) return;
    // Choosing a pop-up item opens it and highlights its first item; it does not end the loop.
    if (item->subMenu) {
      OpenSub(level, index, true);
      return;
    }
    m_command = item->id;
    m_chose = true;
    m_done = true;
  }

  // Moves the highlight to the next selectable item in `direction`,
  // starting after `from` (-1 / count for the ends), wrapping once.
  void Step(std::size_t level, int direction, int from) {
    const Menu* menu = FindMenu(MenuOf(level));
    if (!menu || menu->items.empty()) return;
    const int count = static_cast<int>(menu->items.size());
    int i = from;
    for (int n = 0; n < count; ++n) {
      // The double modulo keeps the index non-negative, since C++ % of a negative is negative.
      // Example: with 5 items, from 0 going -1 gives 4, and from 4 going +1 gives 0. At most
      // `count` tries, so a menu of only separators selects nothing.
      i = ((i + direction) % count + count) % count;
      if (!menu->items[static_cast<std::size_t>(i)].IsSeparator()) {
        Select(level, i, false);
        return;
      }
    }
  }

  int LevelAt(POINT screen) const {
    // Searches deepest first, so a sub-menu that overlaps its parent gets the point.
    for (int i = static_cast<int>(m_levels.size()) - 1; i >= 0; --i) {
      RECT r{};
      GetWindowRect(m_levels[static_cast<std::size_t>(i)], &r);
      if (PtInRect(&r, screen)) return i;
    }
    return -1;
  }

  void OnMouseMove(POINT pt) {
    // Repeated moves to the same point are ignored; OnButtonDown resets m_lastMouse so a press is
    // always handled.
    if (pt.x == m_lastMouse.x && pt.y == m_lastMouse.y) return;
    m_lastMouse = pt;
    const int level = LevelAt(pt);
    if (level < 0) {
      // Off the menus: the deepest highlight goes unless it opened a level.
      const std::size_t deepest = m_levels.size() - 1;
      const MenuItem* item = ItemOf(deepest, Selected(deepest));
      if (item && !item->subMenu) Select(deepest, -1, true);
      return;
    }
    const auto l = static_cast<std::size_t>(level);
    const int index = PopupItemAt(m_levels[l], pt);
    // Back on the selected item: a pop-up item keeps its own sub-menu (level l+1) and closes
    // deeper ones, while a plain item closes everything deeper.
    if (index == Selected(l)) {
      // Back on the item whose sub-menu is open: close what lies deeper.
      const MenuItem* item = ItemOf(l, index);
      CloseFrom(item && item->subMenu ? std::min(l + 2, m_levels.size()) : l + 1);
      return;
    }
    CloseFrom(l + 1);
    Select(l, index, true);
    // Hovering opens a sub-menu without highlighting anything inside it.
    if (const MenuItem* item = ItemOf(l, index); item && item->subMenu) OpenSub(l, index, false);
  }

  void OnButtonDown(POINT pt) {
    m_lastMouse = POINT{-1, -1};
    OnMouseMove(pt);
    // A press outside every open menu cancels the loop.
    if (LevelAt(pt) < 0) Cancel();
  }

  void OnButtonUp(POINT pt, bool right) {
    if (right && !(m_flags & TPM_RIGHTBUTTON)) return;
    const int level = LevelAt(pt);
    if (level < 0) return;
    const auto l = static_cast<std::size_t>(level);
    const int index = PopupItemAt(m_levels[l], pt);
    // A release chooses only the item already highlighted by the press or move. Pop-up items are
    // skipped, as they opened on hover.
    if (index < 0 || index != Selected(l)) return;
    const MenuItem* item = ItemOf(l, index);
    if (item && !item->subMenu) Choose(l, index);
  }

  // The item whose mnemonic ("&x") is `ch`: chosen when it is the only
  // one, else the highlight moves to the next of them.
  void OnChar(char16_t ch) {
    const std::size_t level = m_levels.size() - 1;
    const Menu* menu = FindMenu(MenuOf(level));
    if (!menu) return;
    std::vector<int> matches;
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
      const std::u16string& t = menu->items[i].text;
      // "&&" is a literal ampersand and is skipped. Only the first real mnemonic in each item
      // counts. Example: "Save &As" matches 'a' or 'A'.
      for (std::size_t k = 0; k + 1 < t.size(); ++k) {
        if (t[k] != u'&') continue;
        if (t[k + 1] == u'&') {
          ++k;
          continue;
        }
        if (std::towlower(t[k + 1]) == std::towlower(ch)) matches.push_back(static_cast<int>(i));
        break;
      }
    }
    if (matches.empty()) return;
    if (matches.size() == 1) {
      Select(level, matches[0], false);
      Choose(level, matches[0]);
      return;
    }
    const int current = Selected(level);
    int next = matches[0];
    // With several matches, the highlight goes to the first one after the current item, wrapping
    // to the first. Example: matches {1, 4} with 4 highlighted go to 1.
    for (int m : matches)
      if (m > current) {
        next = m;
        break;
      }
    Select(level, next, false);
  }

  bool OnKey(const MSG& msg) {
    const std::size_t level = m_levels.size() - 1;
    const int selected = Selected(level);
    switch (msg.wParam) {
      case VK_DOWN: Step(level, +1, selected); return true;
      // With nothing highlighted, it starts from 0, so going up lands on the last selectable item.
      case VK_UP: Step(level, -1, selected < 0 ? 0 : selected); return true;
      case VK_HOME: Step(level, +1, -1); return true;
      case VK_END: Step(level, -1, 0); return true;
      case VK_RIGHT: {
        const MenuItem* item = ItemOf(level, selected);
        if (item && item->subMenu) OpenSub(level, selected, true);
        return true;
      }
      case VK_LEFT:
        if (level > 0) CloseFrom(level);
        return true;
      case VK_ESCAPE:
        // Escape or Left on a sub-menu closes just that level; Escape at the top cancels, and Alt
        // or F10 cancel at any level.
        if (level > 0) CloseFrom(level);
        else Cancel();
        return true;
      case VK_RETURN:
        if (selected >= 0) Choose(level, selected);
        return true;
      case VK_MENU:
      case VK_F10: Cancel(); return true;
      default:
        // Returns true so the key is never dispatched; TranslateMessage still queues the WM_CHAR
        // that OnChar reads.
        TranslateMessage(&msg);  // mnemonics arrive as WM_CHAR
        return true;
    }
  }

  static POINT ScreenPointOf(const MSG& msg) {
    POINT p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    if (IsMouseMessage(msg.message)) ClientToScreen(msg.hwnd, &p);
    return p;
  }

  // Input belongs to the menu while it is open.
  bool HandleInput(const MSG& msg) {
    const UINT m = msg.message;
    if (IsMouseMessage(m) || IsNcMouseMessage(m)) {
      const POINT pt = ScreenPointOf(msg);
      switch (m) {
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE: OnMouseMove(pt); break;
        case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK:
        case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN: case WM_NCLBUTTONDBLCLK: case WM_NCRBUTTONDBLCLK:
          OnButtonDown(pt);
          break;
        case WM_LBUTTONUP: case WM_NCLBUTTONUP: OnButtonUp(pt, false); break;
        case WM_RBUTTONUP: case WM_NCRBUTTONUP: OnButtonUp(pt, true); break;
        default: break;
      }
      // Every mouse message is consumed, even unhandled kinds, so windows under the menu see no
      // clicks while it is open.
      return true;
    }
    switch (m) {
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN: return OnKey(msg);
      case WM_CHAR:
      case WM_SYSCHAR: OnChar(static_cast<char16_t>(msg.wParam)); return true;
      case WM_KEYUP:
      case WM_SYSKEYUP: return true;
      default: return false;
    }
  }

  HMENU m_root = nullptr;
  HWND m_owner = nullptr;
  UINT m_flags = 0;
  bool m_system = false;
  std::vector<HWND> m_levels;
  HWND m_capture = nullptr;
  bool m_done = false;
  bool m_chose = false;
  UINT m_command = 0;
  POINT m_lastMouse{-1, -1};
};

}  // namespace

bool MenuLoopRunning() { return g_running != nullptr; }

LRESULT RunMenu(HMENU menu, UINT flags, POINT at, HWND owner, bool selectFirst) {
  // Refuses to start while another loop runs. The loop's destructor closes what is left and
  // releases capture after Finish.
  if (!IsMenu(menu) || !IsWindow(owner) || MenuLoopRunning()) return FALSE;
  MenuLoop loop(menu, owner, flags);
  const bool shown = loop.Run(at, selectFirst);
  return loop.Finish(shown);
}

void ShowSystemMenu(HWND hwnd, POINT screen, bool byKeyboard) {
  HMENU menu = GetSystemMenu(hwnd, FALSE);
  // TPM_RIGHTBUTTON lets a right release choose too; from the keyboard, the first item starts
  // highlighted.
  if (menu) RunMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, screen, hwnd, byKeyboard);
}

}  // namespace platform::user::widgets

using namespace platform::user::widgets;

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* /*params*/) {
  // `params` is ignored. With TPM_RETURNCMD, the result is the chosen command.
  return static_cast<BOOL>(RunMenu(menu, flags, POINT{x, y}, owner, false));
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int /*reserved*/, HWND owner, const RECT* /*ignored*/) {
  return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}

BOOL EndMenu() {
  // Only sets the done flag; the running loop ends the next time it checks it.
  if (!g_running) return FALSE;
  g_running->Cancel();
  return TRUE;
}
