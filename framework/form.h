// A form: a top-level window with a border, caption buttons, a client area
// of a stated size, and the components of its definition. Every form is in
// Screen().Forms while it exists.
#pragma once

#include <cstdint>

#include "framework/graphic_data.h"
#include "framework/win_control.h"

namespace framework {

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TPosition {
  poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly,
  poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter
};
// Bits of BorderIcons.
inline constexpr std::uint32_t biSystemMenu = 1u << 0;
inline constexpr std::uint32_t biMinimize = 1u << 1;
inline constexpr std::uint32_t biMaximize = 1u << 2;
inline constexpr std::uint32_t biHelp = 1u << 3;

class TMainMenu;

class TCustomForm : public TWinControl {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  explicit TCustomForm(TComponent* owner);
  // Frees the components while the form is still a form, then leaves
  // Screen().Forms.
  ~TCustomForm() override;

  TFormBorderStyle BorderStyle() const { return m_borderStyle; }
  void SetBorderStyle(TFormBorderStyle style) { m_borderStyle = style; }
  std::uint32_t BorderIcons() const { return m_borderIcons; }
  void SetBorderIcons(std::uint32_t icons) { m_borderIcons = icons & 0xF; }
  TPosition Position() const { return m_position; }
  void SetPosition(TPosition position) { m_position = position; }

  int ClientWidth() const override { return m_clientWidth; }
  int ClientHeight() const override { return m_clientHeight; }
  void SetClientWidth(int v) override { m_clientWidth = v < 0 ? 0 : v; }
  void SetClientHeight(int v) override { m_clientHeight = v < 0 ? 0 : v; }

  // The density the form was designed at and the text height then.
  int PixelsPerInch() const { return m_pixelsPerInch; }
  void SetPixelsPerInch(int ppi) { m_pixelsPerInch = ppi; }
  int TextHeight() const { return m_textHeight; }
  void SetTextHeight(int h) { m_textHeight = h; }
  bool Scaled() const { return m_scaled; }
  void SetScaled(bool scaled) { m_scaled = scaled; }
  bool AutoScroll() const { return m_autoScroll; }
  void SetAutoScroll(bool autoScroll) { m_autoScroll = autoScroll; }

  // The menu bar; nullptr for none. The menu's items answer the form's
  // WM_COMMAND, and their shortcuts work while the form has the focus.
  TMainMenu* Menu() const { return m_menu; }
  void SetMenu(TMainMenu* menu);

  TGraphicData& Icon() { return m_icon; }
  void DefineProperties(TFiler& filer) override;

  // Scales the form's client size and its controls by the screen's density
  // over the designed one, when Scaled.
  void Loaded() override;
  void ScaleBy(int m, int d) override;

  // Outer bounds from the client size and the border; centred on the
  // screen for poScreenCenter.
  void CreateParams(TCreateParams& params) override;
  // The window, with the menu bar when there is a menu.
  void CreateWnd() override;

  // Shows the form and brings it to the front.
  void Show();
  // OnClose, then: a modal form ends its ShowModal with mrCancel (unless a
  // result is set already), the main form ends the application, another
  // form hides.
  void Close();

  // Shows the form and handles messages until ModalResult becomes non-zero
  // (a button's ModalResult, Close, Enter/Escape on its buttons) or the
  // application quits; the other forms' windows are disabled meanwhile and
  // enabled again after. Returns the result (0 when the form has no window
  // or the loop was ended by a quit, which is passed on to the outer loop).
  int ShowModal();
  int ModalResult() const { return m_modalResult; }
  void SetModalResult(int result) { m_modalResult = result; }
  bool Modal() const { return m_modal; }

  // The windowed control with the keyboard focus inside this form, or
  // nullptr.
  TWinControl* ActiveControl() const;
  // Moves the focus to the next (or previous) control in tab order among
  // the enabled, visible TabStop controls with windows, wrapping round;
  // false when there is none.
  bool SelectNext(bool forward);
  // Every windowed control inside the form in keyboard order (depth first).
  std::vector<TWinControl*> TabOrderList() const;
  // WM_CLOSE closes the form instead of destroying its window.
  void WndProc(TMessage& message) override;

  TMethod OnCreate;
  TMethod OnDestroy;
  TMethod OnShow;
  TMethod OnClose;

 private:
  TFormBorderStyle m_borderStyle = TFormBorderStyle::bsSizeable;
  std::uint32_t m_borderIcons = biSystemMenu | biMinimize | biMaximize;
  TPosition m_position = TPosition::poDesigned;
  int m_clientWidth = 0;
  int m_clientHeight = 0;
  int m_pixelsPerInch = 96;
  int m_textHeight = 13;
  bool m_scaled = true;
  bool m_autoScroll = true;
  TGraphicData m_icon;
  TMainMenu* m_menu = nullptr;
  int m_modalResult = 0;
  bool m_modal = false;

  // CM_DIALOGKEY: Tab / Shift+Tab move the focus, Enter clicks the focused
  // or default button, Escape the cancel button (or cancels a modal form).
  void DialogKey(TMessage& message);
};

// ModalResult values.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

// The form a control is on (itself for a form), or nullptr.
TCustomForm* GetParentForm(TControl* control);

class TForm : public TCustomForm {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  using TCustomForm::TCustomForm;
};

}  // namespace framework
