// Without a window layer in the build (it lands after the framework's
// window-free parts) controls simply have no windows: Handle() stays
// nullptr and nothing reaches a window class. Built only in that case.
#include <cstdio>

#include "framework/form.h"
#include "framework/timer.h"
#include "framework/window_glue.h"

namespace framework {

// With no windows nothing carries the property, so there is no atom and no window leads to a
// control.
std::string ControlAtomString() { return {}; }
ATOM ControlAtom() { return 0; }
TControl* FindControl(HWND) { return nullptr; }
void SetWindowErrorHandler(std::function<void(const std::exception&)>) {}
int ScreenDensity() { return 0; }
// Returns false at once, so a loop that pumps until this is false ends immediately instead of
// blocking.
bool PumpOneMessage(bool) { return false; }
void PostQuit() {}
// The flags are ignored; the line printed is "caption: text".
int PlatformMessageBox(const std::string& text, const std::string& caption, unsigned) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  return 1;  // IDOK
}
// No modal loop can run, so the form returns mrNone at once.
int TCustomForm::ShowModal() { return mrNone; }
TWinControl* TCustomForm::ActiveControl() const { return nullptr; }
bool TCustomForm::SelectNext(bool) { return false; }
// The menu is kept, so the form still reports it, but it is never attached to anything.
void TCustomForm::SetMenu(TMainMenu* menu) { m_menu = menu; }
void TCustomForm::CreateWnd() {}
void TCustomForm::WndProc(TMessage& message) { TWinControl::WndProc(message); }
// Show only sets the visible property; VisibleChanged below does nothing with it.
void TCustomForm::Show() { SetVisible(true); }

// The caption and bounds still come from the control's properties, so derived CreateParams
// overrides can chain through here. No window is ever made from the result.
void TWinControl::CreateParams(TCreateParams& params) {
  params.Caption = Caption();
  params.X = Left();
  params.Y = Top();
  params.Width = Width();
  params.Height = Height();
}
void TWinControl::CreateWnd() {}
HWND TWinControl::Handle() { return nullptr; }
void TWinControl::DestroyHandle() {}
void TWinControl::DefaultHandler(TMessage&) {}
void TWinControl::Invalidate() {}
void TWinControl::BoundsChanged() {}
void TWinControl::VisibleChanged() {}
void TWinControl::EnabledChanged() {}
void TWinControl::TextChanged() {}
void TGraphicControl::Invalidate() {}
// A function-local static, so the reference stays valid for the program's whole run.
const TTimer::TDriver& TTimer::DefaultTimerDriver() {
  static const TDriver none;
  return none;
}
void TCustomForm::CreateParams(TCreateParams& params) { TWinControl::CreateParams(params); }

}  // namespace framework

#include "framework/button.h"
#include "framework/edit_controls.h"

namespace framework {

// Messages still reach TControl's handling, so controls behave the same when a message is sent to
// them directly.
void TWinControl::WndProc(TMessage& message) { TControl::WndProc(message); }
void TButton::CreateParams(TCreateParams& params) { TWinControl::CreateParams(params); }
void TButton::WndProc(TMessage& message) { TWinControl::WndProc(message); }
void TSpinEdit::CreateParams(TCreateParams& params) { TWinControl::CreateParams(params); }
void TSpinEdit::WndProc(TMessage& message) { TWinControl::WndProc(message); }
void TSpinEdit::TextChanged() {}
void TSpinEdit::SyncFromWindow() const {}
void TSpinEdit::CreateWnd() {}
void TSpinEdit::BoundsChanged() {}
void TSpinEdit::EnabledChanged() {}
void TMemo::CreateParams(TCreateParams& params) { TWinControl::CreateParams(params); }
void TMemo::TextChanged() {}

}  // namespace framework

#include "framework/graphic_controls.h"

namespace framework {

// There is no device context to paint on, so these draw nothing.
void TGauge::Paint(HDC) {}
void TLabel::Paint(HDC) {}
void TImage::Paint(HDC) {}

}  // namespace framework
