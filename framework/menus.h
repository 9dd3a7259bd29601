// Menus: items in a tree (TMenuItem), a pop-up menu shown at a point
// (TPopupMenu) and a form's menu bar (TMainMenu). Each item has a command
// id of its own; the WM_COMMAND a chosen item sends to the form reaches
// the item's OnClick.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/component.h"
#include "platform/base/win_types.h"

namespace framework {

class TMenu;
class TMenuItem;
class TCustomForm;

// A key with modifiers: the virtual key in the low byte.
using TShortCut = std::uint16_t;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
// "Ctrl+S", "Shift+F5", "Alt+Del"; empty for 0 or a key without a name.
std::string ShortCutToText(TShortCut shortCut);

// Owner-draw: draw the item in `rect` of `dc`; measure: `width` and
// `height` arrive with the standard measurement and may be changed.
using TMenuDrawItemEvent = std::function<void(TMenuItem* sender, HDC dc, const RECT& rect, bool selected)>;
using TMenuMeasureItemEvent = std::function<void(TMenuItem* sender, HDC dc, int& width, int& height)>;

class TMenuItem : public TComponent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TMenuItem(TComponent* owner);
  // Leaves its parent; its sub-items lose theirs (their owner frees them).
  ~TMenuItem() override;

  // "-" makes a separator.
  const std::string& Caption() const { return m_caption; }
  void SetCaption(const std::string& caption);
  int ImageIndex() const { return m_imageIndex; }
  void SetImageIndex(int index);
  TShortCut ShortCut() const { return m_shortCut; }
  void SetShortCut(TShortCut shortCut);
  // The default item of its menu is drawn bold; one per menu.
  bool Default() const { return m_default; }
  void SetDefault(bool value);
  bool Checked() const { return m_checked; }
  void SetChecked(bool value);
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool value);
  // A hidden item is left out of the menu.
  bool Visible() const { return m_visible; }
  void SetVisible(bool value);
  bool IsLine() const { return m_caption == "-"; }

  // Sub-items. Add/Insert take `item` out of its old parent first; an item
  // cannot be put inside itself or its own sub-items (ignored).
  int Count() const { return static_cast<int>(m_items.size()); }
  TMenuItem* Items(int index) const;
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  void Remove(TMenuItem* item);
  int IndexOf(const TMenuItem* item) const;
  TMenuItem* Parent() const { return m_parent; }

  // The id WM_COMMAND carries for this item (1..0xFFFF; 0 when every id
  // is in use), and the item an id belongs to.
  UINT Command() const { return m_command; }
  static TMenuItem* FindByCommand(UINT command);

  // Runs OnClick when the item is enabled.
  virtual void Click();
  TMethod OnClick;
  TMenuDrawItemEvent OnDrawItem;
  TMenuMeasureItemEvent OnMeasureItem;

  // Drawn by the program (OnDrawItem / OnMeasureItem set, or its menu is
  // OwnerDraw).
  bool IsOwnerDraw() const;
  // The standard size of the item: its text and shortcut in the menu
  // font, a check column at each side; separators are half a menu line.
  SIZE StandardSize(HDC dc) const;
  // Measures / draws it: the standard way, then the item's own handlers.
  void MeasureItem(HDC dc, int& width, int& height);
  void DrawItem(HDC dc, const RECT& rect, bool selected);

  // The menu whose tree holds this item, or nullptr.
  TMenu* Menu() const;

 private:
  friend class TMenu;
  void Changed();

  std::string m_caption;
  int m_imageIndex = -1;
  TShortCut m_shortCut = 0;
  bool m_default = false;
  bool m_checked = false;
  bool m_enabled = true;
  bool m_visible = true;
  UINT m_command = 0;
  TMenuItem* m_parent = nullptr;
  std::vector<TMenuItem*> m_items;
  TMenu* m_menu = nullptr;  // set on a menu's root item only
};

class TMenu : public TComponent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TMenu(TComponent* owner);
  ~TMenu() override;

  // The root item; its sub-items are the menu's items.
  TMenuItem* Items() const { return m_items; }
  bool OwnerDraw() const { return m_ownerDraw; }
  void SetOwnerDraw(bool value);

  // The platform menu built from the items, made on first use and again
  // after any change; nullptr when it cannot be made.
  HMENU Handle();
  bool HandleAllocated() const { return m_handle != nullptr; }
  // Runs the item of `command` when it is in this menu; false otherwise.
  bool DispatchCommand(UINT command);
  // The enabled, visible item with this shortcut, or nullptr.
  TMenuItem* FindShortCut(TShortCut shortCut) const;

 protected:
  virtual HMENU CreateMenuHandle();
  // The items changed: the platform menu is made again when next needed.
  virtual void MenuChanged();
  void DestroyMenuHandle();
  HMENU CurrentHandle() const { return m_handle; }
  void ForgetHandle() { m_handle = nullptr; }

 private:
  friend class TMenuItem;
  void Fill(HMENU menu, const TMenuItem& parent);

  TMenuItem* m_items = nullptr;
  HMENU m_handle = nullptr;
  bool m_ownerDraw = false;
};

class TPopupMenu : public TMenu {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TPopupMenu(TComponent* owner);

  // OnPopup, then the menu at the screen point (x, y) for the form that
  // owns the menu (else the active form, else the main form), until an
  // item is chosen (its OnClick runs) or the menu is cancelled. Does
  // nothing without a form window to own it.
  void Popup(int x, int y);
  TMethod OnPopup;

 protected:
  HMENU CreateMenuHandle() override;
};

class TMainMenu : public TMenu {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TMainMenu(TComponent* owner);
  // Leaves its form's menu bar.
  ~TMainMenu() override;

  // The form showing this menu as its menu bar (set by TCustomForm::SetMenu).
  TCustomForm* Form() const { return m_form; }

 protected:
  void MenuChanged() override;

 private:
  friend class TCustomForm;
  TCustomForm* m_form = nullptr;
};

// Answers a form's WM_COMMAND (menu), WM_MEASUREITEM and WM_DRAWITEM
// (ODT_MENU) for the framework's menu items; false for anything else.
bool HandleMenuMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace framework
