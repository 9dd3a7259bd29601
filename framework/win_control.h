// A control with a window of its own: it holds child controls (in stacking
// order, the first at the bottom) and takes part in the keyboard tab order.
#pragma once

#include <string>
#include <vector>

#include "framework/control.h"

namespace framework {

class TWinControl : public TControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TWinControl(TComponent* owner);
  // Children still inside lose their parent; their owner frees them.
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(m_controls.size()); }
  // The child at `index` in stacking order, nullptr out of range.
  TControl* Controls(int index) const;
  bool ContainsControl(const TControl* control) const;

  // Position among the windowed siblings in keyboard order; -1 before the
  // control has a parent. Setting it moves the control and renumbers the
  // others; values beyond the end put it last. While a definition is read
  // the values are kept and put in order once it has been read.
  int TabOrder() const { return m_tabOrder; }
  void SetTabOrder(int order);
  bool TabStop() const { return m_tabStop; }
  void SetTabStop(bool tabStop) { m_tabStop = tabStop; }
  // The windowed children in keyboard order.
  std::vector<TWinControl*> TabList() const;

  bool Ctl3D() const { return m_ctl3D; }
  void SetCtl3D(bool ctl3D);
  bool ParentBackground() const { return m_parentBackground; }
  void SetParentBackground(bool value);

  void ScaleBy(int m, int d) override;
  void Loaded() override;

  // The control's window, created (with its parent's) on first use; nullptr
  // when it cannot be created. Its class name is the control's class name,
  // and it carries the control-reference property named by ControlAtom().
  HWND Handle();
  bool HandleAllocated() const { return m_handle != nullptr; }
  // Destroys the window (and its children's); the control lives on and makes
  // a new one when asked.
  void DestroyHandle();

  // Reflects a child's WM_COMMAND back to the child as CN_COMMAND.
  void WndProc(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;
  void Invalidate() override;

  // What CreateWnd asks the window layer for.
  struct TCreateParams {
    std::string Caption;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    HWND WndParent = nullptr;
    // A platform class this control's class is built on ("button", "edit");
    // empty for a plain framework window.
    std::string SystemClass;
  };

 protected:
  virtual void CreateParams(TCreateParams& params);
  virtual void CreateWnd();
  // Window-side effects of the state changes.
  void BoundsChanged() override;
  void VisibleChanged() override;
  void EnabledChanged() override;
  void TextChanged() override;

  HWND m_handle = nullptr;
  // The procedure of the platform class behind this control, called for
  // what the framework does not handle itself.
  LRESULT (*m_defWndProc)(HWND, UINT, WPARAM, LPARAM) = nullptr;

 private:
  friend struct TWindowGlue;

 protected:
  friend class TControl;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // Children that follow this control's font take it over again.
  void NotifyChildrenOfFont();
  // Sorts the tab list by the stored orders and numbers it 0, 1, 2, ...
  void FixupTabList();

  // Focus and pointer tracking: CM_ENTER / CM_EXIT to the control,
  // CM_FOCUSCHANGED (LParam the control) to its form; CM_MOUSEENTER /
  // CM_MOUSELEAVE (LParam the control) to the control and its parent, the
  // leave through TrackMouseEvent.
  void OnSetFocus();
  void OnKillFocus();
  void OnMouseMoveTracking();
  void OnMouseLeaveTracking();
  bool m_mouseInside = false;

  std::vector<TControl*> m_controls;
  std::vector<TWinControl*> m_tabList;
  int m_tabOrder = -1;
  bool m_tabStop = false;
  bool m_ctl3D = true;
  bool m_parentBackground = true;
};

}  // namespace framework
