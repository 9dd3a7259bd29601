// A control with a window of its own: it holds child controls (in stacking
// order, the first at the bottom) and takes part in the keyboard tab order.
#pragma once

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

 protected:
  friend class TControl;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  // Children that follow this control's font take it over again.
  void NotifyChildrenOfFont();
  // Sorts the tab list by the stored orders and numbers it 0, 1, 2, ...
  void FixupTabList();

  std::vector<TControl*> m_controls;
  std::vector<TWinControl*> m_tabList;
  int m_tabOrder = -1;
  bool m_tabStop = false;
  bool m_ctl3D = true;
  bool m_parentBackground = true;
};

}  // namespace framework
