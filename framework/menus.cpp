/*
 * Builds platform menus from trees of TMenuItem and routes menu messages back to the items. Every
 * item takes a command id from one process-wide map when it is made. A change to any item climbs
 * to the root, whose TMenu drops its platform menu; Handle() rebuilds it from the visible items on
 * next use. TMainMenu instead swaps the new menu into its form's bar at once. HandleMenuMessage
 * maps the ids in WM_COMMAND, WM_MEASUREITEM and WM_DRAWITEM back to items through the same map.
 */
#include "framework/menus.h"

#include <algorithm>
#include <map>

#include "framework/form.h"
#include "framework/screen.h"
#include "framework/window_glue.h"
#include "framework/application.h"
#include "platform/base/utf.h"
#include "platform/display/virtual_keys.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/text/text_flags.h"
#include "platform/user/user.h"
#include "platform/user/widgets/menu_bar.h"
#include "platform/user/widgets/menu_calls.h"
#include "platform/user/widgets/menu_loop.h"

namespace framework {

namespace {

// Command ids in use; WM_COMMAND carries 16 bits of them.
constexpr UINT kLastCommand = 0xFFFF;
// One map for all menus, keyed by command id; only AllocateCommand adds to it and only an item's
// destructor removes from it.
std::map<UINT, TMenuItem*>& Commands() {
  static std::map<UINT, TMenuItem*> commands;
  return commands;
}
// The next id to try; it wraps from kLastCommand back to 1, so 0 is never handed out.
UINT g_nextCommand = 1;

// Returns 0 when all 65535 ids are taken; otherwise a free id exists, so the scan below ends.
// Example: ids 1 and 2 in use and g_nextCommand 1, so the scan stops at 3, 3 is returned and the
// next try starts at 4.
UINT AllocateCommand(TMenuItem* item) {
  auto& commands = Commands();
  if (commands.size() >= kLastCommand) return 0;
  while (commands.count(g_nextCommand)) g_nextCommand = g_nextCommand >= kLastCommand ? 1 : g_nextCommand + 1;
  UINT id = g_nextCommand;
  // Moving past the id just given keeps a freed id from being reused at once.
  g_nextCommand = g_nextCommand >= kLastCommand ? 1 : g_nextCommand + 1;
  commands[id] = item;
  return id;
}

// The menu font of the platform, else the GUI font; the caller deletes it.
HFONT MenuFont() {
  NONCLIENTMETRICSW metrics{};
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    if (HFONT font = CreateFontIndirectW(&metrics.lfMenuFont)) return font;
  // When either call fails the result is nullptr, and the callers then draw with the font already
  // in the DC.
  return nullptr;
}

// Caption, then a tab and the shortcut text when there is one: "Save" with Ctrl+S gives
// "Save\tCtrl+S", which the platform menu shows with the keys right-aligned.
std::u16string ItemText(const TMenuItem& item) {
  std::string text = item.Caption();
  std::string shortCut = ShortCutToText(item.ShortCut());
  if (!shortCut.empty()) text += "\t" + shortCut;
  return platform::Utf8ToUtf16(text);
}

// Names only the keys that are neither digits, letters nor function keys; nullptr makes
// ShortCutToText return an empty string.
const char* KeyName(unsigned vk) {
  switch (vk) {
    case VK_BACK: return "Bksp";
    case VK_TAB: return "Tab";
    case VK_RETURN: return "Enter";
    case VK_ESCAPE: return "Esc";
    case VK_SPACE: return "Space";
    case VK_PRIOR: return "PgUp";
    case VK_NEXT: return "PgDn";
    case VK_END: return "End";
    case VK_HOME: return "Home";
    case VK_LEFT: return "Left";
    case VK_UP: return "Up";
    case VK_RIGHT: return "Right";
    case VK_DOWN: return "Down";
    case VK_INSERT: return "Ins";
    case VK_DELETE: return "Del";
    default: return nullptr;
  }
}

}  // namespace

// Only the low byte picks the key and only scShift, scCtrl and scAlt are read from the rest.
// Example: scCtrl | 'S' is 0x4053, vk 0x53, giving "Ctrl+S"; scShift | scCtrl with VK_F1 + 4 gives
// "Shift+Ctrl+F5".
std::string ShortCutToText(TShortCut shortCut) {
  const unsigned vk = shortCut & 0xFF;
  std::string key;
  if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
    key = std::string(1, static_cast<char>(vk));
  else if (vk >= VK_F1 && vk <= VK_F1 + 23)
    key = "F" + std::to_string(vk - VK_F1 + 1);
  else if (const char* name = KeyName(vk))
    key = name;
  // A key without text yields nothing even when modifiers are set.
  if (key.empty()) return {};
  std::string text;
  if (shortCut & scShift) text += "Shift+";
  if (shortCut & scCtrl) text += "Ctrl+";
  if (shortCut & scAlt) text += "Alt+";
  return text + key;
}

// ---- TMenuItem -------------------------------------------------------------------

const TClassInfo& TMenuItem::StaticClass() {
  // The factory lets streaming create items by class name; the builder below registers the stored
  // properties with their default values.
  static TClassInfo info("TMenuItem", &TComponent::StaticClass(),
                         [](TComponent* owner) -> TComponent* { return new TMenuItem(owner); });
  // A function-local static, so the properties are registered once, on the first call.
  static const bool built = [] {
    TClassBuilder<TMenuItem>(info)
        .String("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption)
        .Boolean("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked, false)
        .Boolean("Default", &TMenuItem::Default, &TMenuItem::SetDefault, false)
        .Boolean("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled, true)
        .Integer("ImageIndex", &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex)
        .Integer("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut)
        .Boolean("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible, true)
        .Event("OnClick", &TMenuItem::OnClick);
    return true;
  }();
  (void)built;
  return info;
}

// The id may be 0 when every id is taken; such an item is never found by FindByCommand.
TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) { m_command = AllocateCommand(this); }

TMenuItem::~TMenuItem() {
  // Taking the id out first means no message can reach this item once it is gone.
  if (m_command) Commands().erase(m_command);
  // Sub-items are only unlinked, not freed, so each is left without a parent.
  for (TMenuItem* child : m_items) child->m_parent = nullptr;
  m_items.clear();
  // Leaving the parent fires the parent's Changed, so the menu is rebuilt without this item.
  if (m_parent) m_parent->Remove(this);
}

// Each setter returns early on an equal value, so only a real change makes the menu rebuild its
// platform menu.
void TMenuItem::SetCaption(const std::string& caption) {
  if (caption == m_caption) return;
  m_caption = caption;
  Changed();
}
void TMenuItem::SetImageIndex(int index) {
  if (index == m_imageIndex) return;
  m_imageIndex = index;
  Changed();
}
void TMenuItem::SetShortCut(TShortCut shortCut) {
  if (shortCut == m_shortCut) return;
  m_shortCut = shortCut;
  Changed();
}
// Clearing every sibling, this item included, keeps at most one default per level with a single
// Changed; an item without a parent just keeps the flag until Insert applies it.
void TMenuItem::SetDefault(bool value) {
  if (value == m_default) return;
  // One default per menu level.
  if (value && m_parent)
    for (TMenuItem* sibling : m_parent->m_items) sibling->m_default = false;
  m_default = value;
  Changed();
}
void TMenuItem::SetChecked(bool value) {
  if (value == m_checked) return;
  m_checked = value;
  Changed();
}
void TMenuItem::SetEnabled(bool value) {
  if (value == m_enabled) return;
  m_enabled = value;
  Changed();
}
void TMenuItem::SetVisible(bool value) {
  if (value == m_visible) return;
  m_visible = value;
  Changed();
}

// Out-of-range indexes give nullptr instead of failing.
TMenuItem* TMenuItem::Items(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return m_items[static_cast<std::size_t>(index)];
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

// A null item is ignored. The walk covers this item and all its ancestors, so putting an item
// inside itself or its own sub-items does nothing. The old parent fires its own Changed on
// removal.
void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item) return;
  for (const TMenuItem* p = this; p; p = p->m_parent)
    if (p == item) return;  // no cycles
  if (item->m_parent) item->m_parent->Remove(item);
  // Example: -5 becomes 0, and 100 with 3 items becomes 3, which appends.
  index = std::clamp(index, 0, Count());
  m_items.insert(m_items.begin() + index, item);
  item->m_parent = this;
  // The flag is cleared first so that SetDefault sees a change and clears the new siblings'
  // defaults.
  if (item->m_default) {
    item->m_default = false;
    item->SetDefault(true);
  }
  Changed();
}

// The item is only unlinked, not freed; an item not held here is ignored.
void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(m_items.begin(), m_items.end(), item);
  if (it == m_items.end()) return;
  m_items.erase(it);
  item->m_parent = nullptr;
  Changed();
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(m_items.begin(), m_items.end(), item);
  return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

// Id 0 is never a key in the map, so it yields nullptr.
TMenuItem* TMenuItem::FindByCommand(UINT command) {
  auto it = Commands().find(command);
  return it == Commands().end() ? nullptr : it->second;
}

void TMenuItem::Click() {
  if (m_enabled) OnClick(this);
}

// Only a menu's root item has m_menu set, so a subtree not attached to any menu yields nullptr.
TMenu* TMenuItem::Menu() const {
  const TMenuItem* root = this;
  while (root->m_parent) root = root->m_parent;
  return root->m_menu;
}

bool TMenuItem::IsOwnerDraw() const {
  if (OnDrawItem || OnMeasureItem) return true;
  TMenu* menu = Menu();
  return menu && menu->OwnerDraw();
}

// Items outside any menu have no platform menu to drop.
void TMenuItem::Changed() {
  if (TMenu* menu = Menu()) menu->MenuChanged();
}

// Example: check width 15, caption 60 wide and shortcut 40 wide gives 15*2 + 60 + 30 + 40 = 160;
// the height is at least one menu line.
SIZE TMenuItem::StandardSize(HDC dc) const {
  const int menuHeight = GetSystemMetrics(SM_CYMENU);
  if (IsLine()) return SIZE{0, menuHeight / 2};
  HFONT font = MenuFont();
  // The old font goes back before the new one is deleted, so the DC never holds a deleted font.
  HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  std::u16string caption = platform::Utf8ToUtf16(m_caption);
  std::u16string shortCut = platform::Utf8ToUtf16(ShortCutToText(m_shortCut));
  RECT text{0, 0, 0, 0};
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_CALCRECT | DT_SINGLELINE);
  RECT keys{0, 0, 0, 0};
  if (!shortCut.empty())
    DrawTextW(dc, shortCut.c_str(), static_cast<int>(shortCut.size()), &keys, DT_CALCRECT | DT_SINGLELINE);
  if (font) {
    SelectObject(dc, old);
    DeleteObject(font);
  }
  const int check = GetSystemMetrics(SM_CXMENUCHECK);
  const int gap = shortCut.empty() ? 0 : 2 * check;
  SIZE size;
  size.cx = 2 * check + (text.right - text.left) + gap + (keys.right - keys.left);
  size.cy = std::max<int>(menuHeight, text.bottom - text.top + 4);
  return size;
}

// The handler sees the standard size first; negative results are raised to 0 before they reach the
// platform.
void TMenuItem::MeasureItem(HDC dc, int& width, int& height) {
  SIZE size = StandardSize(dc);
  width = size.cx;
  height = size.cy;
  if (OnMeasureItem) OnMeasureItem(this, dc, width, height);
  width = std::max(width, 0);
  height = std::max(height, 0);
}

void TMenuItem::DrawItem(HDC dc, const RECT& rect, bool selected) {
  if (OnDrawItem) {
    OnDrawItem(this, dc, rect, selected);
    return;
  }
  // The plain look for items of an OwnerDraw menu without a handler.
  FillRect(dc, &rect, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
  if (IsLine()) {
    // A 2-pixel band across the middle, 1 pixel in from each side: for top 0 and bottom 10 it
    // spans 4 to 6.
    RECT line{rect.left + 1, (rect.top + rect.bottom) / 2 - 1, rect.right - 1, 0};
    line.bottom = line.top + 2;
    DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
    return;
  }
  HFONT font = MenuFont();
  HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  // Disabled wins over selected, so a disabled item stays grey when highlighted.
  SetTextColor(dc, GetSysColor(!m_enabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
  const int check = GetSystemMetrics(SM_CXMENUCHECK);
  // The caption sits a check width in from the left; the shortcut uses the same rectangle but
  // right-aligned.
  RECT text{rect.left + check, rect.top, rect.right - check, rect.bottom};
  std::u16string caption = platform::Utf8ToUtf16(m_caption);
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_SINGLELINE | DT_VCENTER);
  std::u16string shortCut = platform::Utf8ToUtf16(ShortCutToText(m_shortCut));
  if (!shortCut.empty())
    DrawTextW(dc, shortCut.c_str(), static_cast<int>(shortCut.size()), &text, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
  if (font) {
    SelectObject(dc, old);
    DeleteObject(font);
  }
}

// ---- TMenu ------------------------------------------------------------------------

const TClassInfo& TMenu::StaticClass() {
  // No factory and no properties: only TPopupMenu and TMainMenu are made by name.
  static const TClassInfo info("TMenu", &TComponent::StaticClass());
  return info;
}

TMenu::TMenu(TComponent* owner) : TComponent(owner) {
  // The root item is owned by the menu; its m_menu link is what lets any item in the tree find
  // this menu.
  m_items = new TMenuItem(this);
  m_items->m_menu = this;
}

TMenu::~TMenu() {
  // Unlinking the root first means later changes to the items find no menu.
  m_items->m_menu = nullptr;
  DestroyMenuHandle();
}

void TMenu::SetOwnerDraw(bool value) {
  if (value == m_ownerDraw) return;
  m_ownerDraw = value;
  MenuChanged();
}

void TMenu::DestroyMenuHandle() {
  if (m_handle) DestroyMenu(m_handle);  // fails harmlessly once a window took it along
  m_handle = nullptr;
}

HMENU TMenu::CreateMenuHandle() { return CreateMenu(); }

// A handle the platform no longer knows as a menu is forgotten, not destroyed, and a new one is
// built from the root's sub-items.
HMENU TMenu::Handle() {
  if (m_handle && !IsMenu(m_handle)) m_handle = nullptr;
  if (!m_handle) {
    m_handle = CreateMenuHandle();
    if (m_handle) Fill(m_handle, *m_items);
  }
  return m_handle;
}

void TMenu::Fill(HMENU menu, const TMenuItem& parent) {
  // Hidden items are skipped along with all their sub-items.
  for (const TMenuItem* item : parent.m_items) {
    if (!item->Visible()) continue;
    UINT flags = 0;
    if (!item->Enabled()) flags |= MF_GRAYED;
    if (item->Checked()) flags |= MF_CHECKED;
    const UINT command = item->Command();
    // An item whose sub-items are all hidden is added as a plain item, not a pop-up.
    bool hasSubMenu = std::any_of(item->m_items.begin(), item->m_items.end(),
                                  [](const TMenuItem* c) { return c->Visible(); });
    // The order decides: a pop-up wins over owner-draw, owner-draw over a separator, and a
    // separator over text.
    if (hasSubMenu) {
      HMENU sub = CreatePopupMenu();
      Fill(sub, *item);
      std::u16string text = ItemText(*item);
      AppendMenuW(menu, flags | MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(sub), text.c_str());
    } else if (item->IsOwnerDraw()) {
      // The item data is the command, so a stale item is never touched.
      AppendMenuW(menu, flags | MF_OWNERDRAW, command, reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(command)));
    } else if (item->IsLine()) {
      // Separators take none of the enabled or checked flags.
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else {
      std::u16string text = ItemText(*item);
      AppendMenuW(menu, flags | MF_STRING, command, text.c_str());
    }
    // Pop-up entries have no command id of their own, so only plain items can be the default;
    // FALSE means by command id.
    if (item->Default() && !hasSubMenu) SetMenuDefaultItem(menu, command, FALSE);
  }
}

void TMenu::MenuChanged() { DestroyMenuHandle(); }

// Items of other menus are refused, so one form's menus do not run each other's items.
bool TMenu::DispatchCommand(UINT command) {
  TMenuItem* item = TMenuItem::FindByCommand(command);
  if (!item || item->Menu() != this) return false;
  item->Click();
  return true;
}

// A zero shortcut never matches. All items of one level are tested before any level below; hidden
// or disabled items are skipped together with their sub-items. The stack is last in, first out, so
// the last item's subtree is searched first.
TMenuItem* TMenu::FindShortCut(TShortCut shortCut) const {
  if (!shortCut) return nullptr;
  std::vector<const TMenuItem*> stack{m_items};
  while (!stack.empty()) {
    const TMenuItem* item = stack.back();
    stack.pop_back();
    for (TMenuItem* child : item->m_items) {
      if (!child->Visible() || !child->Enabled()) continue;
      if (child->ShortCut() == shortCut) return child;
      stack.push_back(child);
    }
  }
  return nullptr;
}

// ---- TPopupMenu / TMainMenu --------------------------------------------------------

const TClassInfo& TPopupMenu::StaticClass() {
  static TClassInfo info("TPopupMenu", &TMenu::StaticClass(),
                         [](TComponent* owner) -> TComponent* { return new TPopupMenu(owner); });
  static const bool built = [] {
    TClassBuilder<TPopupMenu>(info)
        .Boolean("OwnerDraw", &TPopupMenu::OwnerDraw, &TPopupMenu::SetOwnerDraw, false)
        .Event("OnPopup", &TPopupMenu::OnPopup);
    return true;
  }();
  (void)built;
  return info;
}

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {}

// A pop-up is built as a popup menu rather than a menu bar.
HMENU TPopupMenu::CreateMenuHandle() { return CreatePopupMenu(); }

void TPopupMenu::Popup(int x, int y) {
  TCustomForm* form = nullptr;
  // The nearest form among the owners comes first, then the form of the active window's control,
  // then the main form.
  for (TComponent* c = Owner(); c && !form; c = c->Owner()) form = dynamic_cast<TCustomForm*>(c);
  if (!form) form = GetParentForm(FindControl(GetActiveWindow()));
  if (!form) form = Application().MainForm();
  // OnPopup runs even when no window is found and nothing is shown.
  OnPopup(this);
  HWND owner = form ? form->Handle() : nullptr;
  if (!owner) return;
  // Rebuilt each time: OnPopup may have changed the items.
  DestroyMenuHandle();
  // Without TPM_RETURNCMD the chosen item reaches the owner window as WM_COMMAND, which
  // HandleMenuMessage passes to the item.
  if (HMENU menu = Handle()) TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, x, y, 0, owner, nullptr);
}

const TClassInfo& TMainMenu::StaticClass() {
  static TClassInfo info("TMainMenu", &TMenu::StaticClass(),
                         [](TComponent* owner) -> TComponent* { return new TMainMenu(owner); });
  static const bool built = [] {
    TClassBuilder<TMainMenu>(info).Boolean("OwnerDraw", &TMainMenu::OwnerDraw, &TMainMenu::SetOwnerDraw, false);
    return true;
  }();
  (void)built;
  return info;
}

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner) {}

TMainMenu::~TMainMenu() {
  // The form drops its reference to this menu so it is not used after it is destroyed.
  if (m_form) m_form->SetMenu(nullptr);
}

void TMainMenu::MenuChanged() {
  // Without a form window there is no bar to update, so the handle is only dropped for a rebuild
  // on next use.
  if (!m_form || !m_form->HandleAllocated()) {
    TMenu::MenuChanged();
    return;
  }
  // The bar shows the new menu before the old one goes.
  HMENU old = CurrentHandle();
  // Forgetting the handle makes Handle() build a new menu instead of returning the old one.
  ForgetHandle();
  ::SetMenu(m_form->Handle(), Handle());
  // The old menu is destroyed only after the window holds the new one, so the bar never refers to
  // a destroyed menu.
  if (old) DestroyMenu(old);
  DrawMenuBar(m_form->Handle());
}

bool HandleMenuMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (msg) {
    case WM_COMMAND: {
      // A nonzero high word (accelerator or control notice) or a control window in lParam means
      // the command is not from a menu.
      if (HIWORD(wParam) != 0 || lParam != 0) return false;
      TMenuItem* item = TMenuItem::FindByCommand(LOWORD(wParam));
      if (!item || !item->Menu()) return false;
      item->Click();
      result = 0;
      return true;
    }
    case WM_MEASUREITEM: {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (!mis || mis->CtlType != ODT_MENU) return false;
      TMenuItem* item = TMenuItem::FindByCommand(mis->itemID);
      // The item data must equal the id, as Fill stores it, so an item that only reuses an id is
      // not measured.
      if (!item || mis->itemData != mis->itemID) return false;
      // Measured on the screen DC; when it cannot be had the size is 0 by 0 and the message still
      // counts as handled.
      HDC dc = GetDC(nullptr);
      int width = 0, height = 0;
      if (dc) {
        item->MeasureItem(dc, width, height);
        ReleaseDC(nullptr, dc);
      }
      mis->itemWidth = static_cast<UINT>(width);
      mis->itemHeight = static_cast<UINT>(height);
      result = TRUE;
      return true;
    }
    case WM_DRAWITEM: {
      auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      if (!dis || dis->CtlType != ODT_MENU) return false;
      TMenuItem* item = TMenuItem::FindByCommand(dis->itemID);
      // Same id check as for measuring, before the item draws into the platform's DC.
      if (!item || dis->itemData != dis->itemID) return false;
      item->DrawItem(dis->hDC, dis->rcItem, (dis->itemState & ODS_SELECTED) != 0);
      result = TRUE;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace framework
