// The up and down arrows of a TSpinEdit: a child window (class
// "TSpinButton") split into two halves. Pressing a half steps once at
// once, then again after kFirstRepeatMs and every kRepeatMs while the
// button is held and the pointer stays on that half.
#pragma once

#include "framework/win_control.h"

namespace framework {

class TSpinButton : public TWinControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TSpinButton(TComponent* owner);

  static constexpr unsigned kFirstRepeatMs = 400;
  static constexpr unsigned kRepeatMs = 100;

  enum class THalf { None, Up, Down };
  // The half being held (None when the button is up).
  THalf Pressed() const { return m_pressed; }

  // Run for each step of the upper / lower half.
  TMethod OnUpClick;
  TMethod OnDownClick;

  void CreateParams(TCreateParams& params) override;
  void WndProc(TMessage& message) override;

 private:
  THalf HalfAt(int y) const;
  void Step();
  void Paint(HDC dc);
  void OnButtonDown(int y);
  void OnMouseMove(int x, int y);
  void OnTimer();
  void EndPress();

  THalf m_pressed = THalf::None;
  // The pointer is over the pressed half (a press that leaves it pauses).
  bool m_over = false;
  bool m_repeating = false;
};

}  // namespace framework
