// Modal forms and the keyboard inside a form: the tab order and the
// dialog keys (Tab, Enter, Escape).
#include <algorithm>

#include "framework/button.h"
#include "framework/form.h"
#include "framework/menus.h"
#include "framework/screen.h"
#include "framework/window_glue.h"
#include "platform/display/virtual_keys.h"
#include "platform/user/user.h"
#include "platform/user/widgets/control_defs.h"

namespace framework {

namespace {

bool CanFocus(TWinControl* c) {
  // IsWindowVisible also treats a window under a hidden parent as hidden.
  return c->TabStop() && c->HandleAllocated() && IsWindowVisible(c->Handle()) && IsWindowEnabled(c->Handle());
}

// The first enabled, visible button of the form with the flag `which` asks for.
TButton* FindButton(const TCustomForm& form, bool (TButton::*which)() const) {
  // Buttons are searched in tab order, so if two buttons carry the flag, the first one in
  // TabOrderList wins.
  for (TWinControl* c : form.TabOrderList()) {
    auto* button = dynamic_cast<TButton*>(c);
    if (button && (button->*which)() && button->HandleAllocated() && IsWindowVisible(button->Handle()) &&
        IsWindowEnabled(button->Handle()))
      return button;
  }
  return nullptr;
}

}  // namespace

TWinControl* TCustomForm::ActiveControl() const {
  // FindControl maps the focused window to its control. The result is nullptr when that control is
  // the form itself or lies on another form.
  TControl* focused = FindControl(GetFocus());
  auto* win = dynamic_cast<TWinControl*>(focused);
  if (!win || win == this || GetParentForm(win) != this) return nullptr;
  return win;
}

bool TCustomForm::SelectNext(bool forward) {
  std::vector<TWinControl*> list = TabOrderList();
  std::vector<TWinControl*> candidates;
  for (TWinControl* c : list)
    if (CanFocus(c)) candidates.push_back(c);
  if (candidates.empty()) return false;
  TWinControl* current = ActiveControl();
  auto at = std::find(list.begin(), list.end(), current);
  TWinControl* next = nullptr;
  // The current control may be nullptr or outside this form's list. The search then starts from
  // the first candidate, or from the last one when going backwards.
  if (at == list.end()) {
    next = forward ? candidates.front() : candidates.back();
  } else {
    // Walk the whole order from the current control, so a current control
    // that cannot take the focus itself still has neighbours.
    const auto n = static_cast<std::ptrdiff_t>(list.size());
    std::ptrdiff_t i = at - list.begin();
    for (std::ptrdiff_t step = 1; step <= n && !next; ++step) {
      // C++'s % keeps the sign of a negative operand, so n is added before a second %. Example: n
      // = 4, i = 0, going backward with step 1 gives (-1 % 4 + 4) % 4 = 3, which wraps to the end.
      // The step range reaches n, so the current control itself is reselected when it is the only
      // one that can take the focus.
      std::ptrdiff_t j = ((forward ? i + step : i - step) % n + n) % n;
      if (CanFocus(list[static_cast<std::size_t>(j)])) next = list[static_cast<std::size_t>(j)];
    }
  }
  if (!next) return false;
  SetFocus(next->Handle());
  return true;
}

void TCustomForm::DialogKey(TMessage& message) {
  switch (message.WParam) {
    case VK_TAB:
      // GetKeyState is negative while Shift is held, so Shift+Tab moves backward. Result is 1 only
      // when the focus actually moved.
      message.Result = SelectNext(GetKeyState(VK_SHIFT) >= 0) ? 1 : 0;
      return;
    case VK_RETURN: {
      auto* button = dynamic_cast<TButton*>(ActiveControl());
      // A focused button takes Enter before the Default button. With neither, Result stays 0 and
      // the key counts as not handled.
      if (!button) button = FindButton(*this, &TButton::Default);
      if (!button) return;
      button->Click();
      message.Result = 1;
      return;
    }
    case VK_ESCAPE:
      if (TButton* button = FindButton(*this, &TButton::Cancel)) {
        button->Click();
        message.Result = 1;
      } else if (m_modal) {
        m_modalResult = mrCancel;
        message.Result = 1;
      }
      return;
    default:
      return;
  }
}

int TCustomForm::ShowModal() {
  // A call made while the form is already modal returns mrNone at once, as does a form that cannot
  // get a window.
  if (m_modal) return mrNone;
  HWND self = Handle();
  if (!self) return mrNone;
  HWND previous = GetActiveWindow();
  std::vector<HWND> disabled;
  for (int i = 0; i < Screen().FormCount(); ++i) {
    TCustomForm* form = Screen().Forms(i);
    if (form == this || !form->HandleAllocated()) continue;
    HWND h = form->Handle();
    // Only windows that are enabled now are disabled and remembered, so windows that were already
    // disabled stay disabled afterwards.
    if (IsWindowEnabled(h)) {
      EnableWindow(h, FALSE);
      disabled.push_back(h);
    }
  }
  m_modal = true;
  m_modalResult = mrNone;
  Show();
  if (!ActiveControl()) SelectNext(true);
  // The loop also ends when the form's window is destroyed, leaving m_handle null.
  while (m_modalResult == mrNone && m_handle) {
    if (!PumpOneMessage(true)) {
      PostQuit();  // the outer loop ends too
      break;
    }
  }
  m_modal = false;
  for (HWND h : disabled)
    if (IsWindow(h)) EnableWindow(h, TRUE);
  // The form is hidden, not destroyed. ModalResult keeps its value until the next ShowModal.
  SetVisible(false);
  if (previous && IsWindow(previous)) SetActiveWindow(previous);
  return m_modalResult;
}

// Tab, Enter and Escape pressed in a framework window go to its form as
// CM_DIALOGKEY first, unless the window wants them itself.
bool RouteDialogKey(const MSG& msg) {
  // Menu shortcuts are checked for WM_SYSKEYDOWN as well, which is how key presses with Alt
  // arrive.
  if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
    // A shortcut of the form's menu bar.
    TCustomForm* form = nullptr;
    for (HWND h = msg.hwnd; h && !form; h = GetParent(h)) form = GetParentForm(FindControl(h));
    if (form && form->Menu()) {
      // The shortcut is the low byte of the virtual key plus modifier bits for the keys held down,
      // for example 'S' | scCtrl for Ctrl+S. A shortcut that matches consumes the message.
      TShortCut shortCut = static_cast<TShortCut>(msg.wParam & 0xFF);
      if (GetKeyState(VK_SHIFT) < 0) shortCut |= scShift;
      if (GetKeyState(VK_CONTROL) < 0) shortCut |= scCtrl;
      if (GetKeyState(VK_MENU) < 0) shortCut |= scAlt;
      if (TMenuItem* item = form->Menu()->FindShortCut(shortCut)) {
        item->Click();
        return true;
      }
    }
  }
  if (msg.message != WM_KEYDOWN) return false;
  if (msg.wParam != VK_TAB && msg.wParam != VK_RETURN && msg.wParam != VK_ESCAPE) return false;
  TControl* control = nullptr;
  for (HWND h = msg.hwnd; h && !control; h = GetParent(h)) control = FindControl(h);
  TCustomForm* form = GetParentForm(control);
  if (!form) return false;
  MSG copy = msg;
  // The window that received the key is asked, with a copy of the message, whether it wants the
  // key. DLGC_WANTALLKEYS keeps all three keys for the window; DLGC_WANTTAB keeps only Tab.
  LRESULT code = SendMessageW(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&copy));
  if (code & DLGC_WANTALLKEYS) return false;
  if (msg.wParam == VK_TAB && (code & DLGC_WANTTAB)) return false;
  // The message counts as handled only when the form's CM_DIALOGKEY handling leaves a non-zero
  // result.
  return form->Perform(CM_DIALOGKEY, msg.wParam, msg.lParam) != 0;
}

}  // namespace framework
