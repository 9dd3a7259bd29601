// A push button over the platform's "button" class.
#pragma once

#include "framework/win_control.h"

namespace framework {

class TButton : public TWinControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TButton(TComponent* owner);

  // Enter presses the default button of a form, Escape the cancel button.
  bool Default() const { return m_default; }
  void SetDefault(bool value) { m_default = value; }
  bool Cancel() const { return m_cancel; }
  void SetCancel(bool value) { m_cancel = value; }
  // The result a modal form ends with when the button is clicked (0: none).
  int ModalResult() const { return m_modalResult; }
  void SetModalResult(int value) { m_modalResult = value; }

  // OnClick, then the button's ModalResult becomes its form's.
  void Click() override;

  void CreateParams(TCreateParams& params) override;
  // A click reflected from the parent (BN_CLICKED) runs Click().
  void WndProc(TMessage& message) override;

 private:
  bool m_default = false;
  bool m_cancel = false;
  int m_modalResult = 0;
};

}  // namespace framework
