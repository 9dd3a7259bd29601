// The check box and the radio button.
#pragma once

#include "framework/win_control.h"

namespace framework {

// Ordinals 0, 1 and 2 in declaration order.
enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
enum class TLeftRight { taLeftJustify, taRightJustify };

// The check box keeps a three-valued state and derives Checked from it.
class TCheckBox : public TWinControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TCheckBox(TComponent* owner);

  TLeftRight Alignment() const { return m_alignment; }
  void SetAlignment(TLeftRight a) { m_alignment = a; }
  bool AllowGrayed() const { return m_allowGrayed; }
  void SetAllowGrayed(bool a) { m_allowGrayed = a; }
  // A grayed box reads as not checked.
  bool Checked() const { return m_state == TCheckBoxState::cbChecked; }
  // Every change to Checked goes through SetState, so from grayed, SetChecked(false) gives
  // unchecked.
  void SetChecked(bool c) { SetState(c ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked); }
  TCheckBoxState State() const { return m_state; }
  void SetState(TCheckBoxState s);

 private:
  // The default places the caption to the right of the box.
  TLeftRight m_alignment = TLeftRight::taRightJustify;
  // False by default.
  bool m_allowGrayed = false;
  TCheckBoxState m_state = TCheckBoxState::cbUnchecked;
};

// The radio button holds only a two-valued checked flag.
class TRadioButton : public TWinControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TRadioButton(TComponent* owner);

  TLeftRight Alignment() const { return m_alignment; }
  void SetAlignment(TLeftRight a) { m_alignment = a; }
  // Checking one unchecks its checked siblings.
  bool Checked() const { return m_checked; }
  void SetChecked(bool c);

 private:
  // The caption defaults to the right, as for the check box.
  TLeftRight m_alignment = TLeftRight::taRightJustify;
  bool m_checked = false;
};

}  // namespace framework
