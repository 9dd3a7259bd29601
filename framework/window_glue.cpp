// The windowed side of TWinControl over the platform's window layer.
#include "framework/window_glue.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "framework/exception.h"
#include "framework/form.h"
#include "framework/menus.h"
#include "framework/timer.h"
#include "framework/win_control.h"
#include "platform/base/utf.h"
#include "platform/gdi/dc.h"
#include "platform/user/user.h"
#include "platform/user/widgets/control_defs.h"

namespace framework {

namespace {

// When the handler is empty, exceptions from window and timer callbacks are caught and dropped.
std::function<void(const std::exception&)>& ErrorHandler() {
  static std::function<void(const std::exception&)> handler;
  return handler;
}

// The control whose window is being created: the first messages of a new
// window arrive before CreateWindowEx returns, so the procedure binds the
// window to it then.
TWinControl* g_creating = nullptr;

// systemProc is null for a plain framework class. Otherwise it holds the platform class's
// procedure, which CreateWnd copies into m_defWndProc.
struct RegisteredClass {
  WNDPROC systemProc = nullptr;
};

std::map<std::string, RegisteredClass>& Classes() {
  static std::map<std::string, RegisteredClass> classes;
  return classes;
}

}  // namespace

struct TWindowGlue {
  // Serves as the single procedure for every framework class. It finds the control bound to hwnd
  // through the ControlAtom property, wraps the message in a TMessage, and hands it to WindowProc
  // when set, else to WndProc. The handler's Result is returned to the platform.
  static LRESULT Procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* control = static_cast<TWinControl*>(
        reinterpret_cast<TControl*>(GetPropA(hwnd, MAKEINTATOM(ControlAtom()))));
    // This is the first message of a window under creation. It is bound to g_creating, which is
    // cleared at once so that a window created while this message is handled is not bound to the
    // same control.
    if (!control && g_creating) {
      control = g_creating;
      g_creating = nullptr;
      control->m_handle = hwnd;
      SetPropA(hwnd, MAKEINTATOM(ControlAtom()), static_cast<TControl*>(control));
    }
    // A window with no bound control and no pending creation gets default handling.
    if (!control) return DefWindowProcW(hwnd, msg, wParam, lParam);
    TMessage message{msg, wParam, lParam, 0};
    // Exceptions must not unwind through the platform's dispatch. They go to the error handler,
    // and Result keeps whatever the handler had set, 0 by default.
    try {
      if (control->WindowProc)
        control->WindowProc(message);
      else
        control->WndProc(message);
    } catch (const std::exception& e) {
      if (ErrorHandler()) ErrorHandler()(e);
    }
    // After the last message the property is removed. m_handle is cleared only if it still names
    // this window, so a control that already owns a newer window keeps it.
    if (msg == WM_NCDESTROY) {
      RemovePropA(hwnd, MAKEINTATOM(ControlAtom()));
      if (control->m_handle == hwnd) control->m_handle = nullptr;
    }
    return message.Result;
  }

  // Registers the framework class `name` once, on top of `systemClass`
  // when given and known.
  static const RegisteredClass* Register(const std::string& name, const std::string& systemClass) {
    std::u16string wide = platform::Utf8ToUtf16(name);
    auto found = Classes().find(name);
    if (found != Classes().end()) {
      // The window layer may have been reset since (tests do).
      WNDCLASSEXW existing{};
      // If the platform still knows the class, the cached entry is reused. Otherwise the stale
      // entry is dropped and the class is registered again below.
      if (GetClassInfoExW(GetModuleHandleW(nullptr), wide.c_str(), &existing)) return &found->second;
      Classes().erase(found);
    }
    WNDCLASSEXW wc{};
    RegisteredClass registered;
    if (!systemClass.empty()) {
      std::u16string sys = platform::Utf8ToUtf16(systemClass);
      WNDCLASSEXW base{};
      // An unknown platform class falls back to a plain framework window with no systemProc.
      if (GetClassInfoExW(nullptr, sys.c_str(), &base)) {
        // Copying the whole base description keeps its styles, cursor and brush; the fields set
        // below replace only the procedure, instance, name and menu.
        wc = base;
        registered.systemProc = base.lpfnWndProc;
      }
    }
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &TWindowGlue::Procedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = wide.c_str();
    wc.lpszMenuName = nullptr;
    // On failure null is returned, and CreateWnd then creates no window.
    if (!RegisterClassExW(&wc)) return nullptr;
    // std::map nodes do not move on insertion, so the returned pointer stays valid while the entry
    // exists.
    return &Classes().emplace(name, registered).first->second;
  }
};

std::string ControlAtomString() {
  char text[40];
  // Joins the low 32 bits of the module handle and the thread id, each as 8 hex digits, so
  // different modules or threads get different property names.
  std::snprintf(text, sizeof text, "ControlOfs%.8X%.8X",
                static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(GetModuleHandleA(nullptr)) & 0xFFFFFFFFu),
                static_cast<unsigned>(GetCurrentThreadId()));
  return text;
}

ATOM ControlAtom() {
  // Looked up each time: a reset window layer forgets its atoms.
  static const std::string name = ControlAtomString();
  // The atom is added only when the lookup finds none, so repeated calls do not keep adding it.
  ATOM atom = GlobalFindAtomA(name.c_str());
  return atom ? atom : GlobalAddAtomA(name.c_str());
}

TControl* FindControl(HWND hwnd) {
  if (!hwnd) return nullptr;
  return reinterpret_cast<TControl*>(GetPropA(hwnd, MAKEINTATOM(ControlAtom())));
}

void SetWindowErrorHandler(std::function<void(const std::exception&)> handler) {
  ErrorHandler() = std::move(handler);
}

int ScreenDensity() {
  HDC dc = GetDC(nullptr);
  // Gives 0 when no screen device context can be obtained.
  int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSX) : 0;
  if (dc) ReleaseDC(nullptr, dc);
  return dpi;
}

bool RouteDialogKey(const MSG& msg);  // form_modal.cpp

bool PumpOneMessage(bool wait) {
  MSG msg{};
  if (wait) {
    // GetMessageW returns 0 for WM_QUIT and -1 on error, and both stop pumping.
    if (GetMessageW(&msg, nullptr, 0, 0) <= 0) return false;
  } else {
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
    if (msg.message == WM_QUIT) {
      // Posting it again also keeps the exit code carried in wParam.
      PostQuitMessage(static_cast<int>(msg.wParam));  // leave it for the main loop
      return false;
    }
  }
  // A key that RouteDialogKey consumes is neither translated nor dispatched.
  if (RouteDialogKey(msg)) return true;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
  return true;
}

void PostQuit() { PostQuitMessage(0); }

// ---- timers ------------------------------------------------------------------------

namespace {

// Thread timers (no window): the id the layer hands out leads to the
// component.
std::map<UINT_PTR, TTimer*>& RunningTimers() {
  static std::map<UINT_PTR, TTimer*> timers;
  return timers;
}

// An id that is no longer in the map belongs to a stopped timer and is ignored.
void TimerProc(HWND, UINT, UINT_PTR id, DWORD) {
  auto it = RunningTimers().find(id);
  if (it == RunningTimers().end()) return;
  try {
    it->second->Timer();
  } catch (const std::exception& e) {
    if (ErrorHandler()) ErrorHandler()(e);
  }
}

}  // namespace

const TTimer::TDriver& TTimer::DefaultTimerDriver() {
  // Any platform timer this component already runs is killed first, so a new interval or a second
  // start replaces the timer instead of adding one.
  static const TDriver driver = [](TTimer& timer, bool run) {
    auto& timers = RunningTimers();
    for (auto it = timers.begin(); it != timers.end(); ++it) {
      if (it->second == &timer) {
        KillTimer(nullptr, it->first);
        timers.erase(it);
        break;
      }
    }
    if (!run) return true;
    // Creates a thread timer with no window. SetTimer returns the new id, or 0 on failure, which
    // the driver reports as false.
    UINT_PTR id = SetTimer(nullptr, 0, timer.Interval(), &TimerProc);
    if (!id) return false;
    timers[id] = &timer;
    return true;
  };
  return driver;
}

// ---- TWinControl's window ------------------------------------------------------

void TWinControl::CreateParams(TCreateParams& params) {
  params.Caption = Caption();
  params.X = Left();
  params.Y = Top();
  params.Width = Width();
  params.Height = Height();
  // The default is a child window; forms replace this style.
  params.Style = WS_CHILD | WS_CLIPSIBLINGS;
  if (Visible()) params.Style |= WS_VISIBLE;
  if (!Enabled()) params.Style |= WS_DISABLED;
  if (TabStop()) params.Style |= WS_TABSTOP;
  // Asking for the parent's Handle creates the parent's window if needed. That creation already
  // builds this control's window, which is why CreateWnd checks m_handle after this call.
  if (Parent()) params.WndParent = Parent()->Handle();
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  // Creating the parent's window creates its children's too, this one's
  // included.
  if (m_handle) return;
  // A child with no parent window stays without a handle until it is asked for one again.
  if ((params.Style & WS_CHILD) && !params.WndParent) return;
  const RegisteredClass* cls = TWindowGlue::Register(ClassName(), params.SystemClass);
  if (!cls) return;
  m_defWndProc = cls->systemProc;
  std::u16string className = platform::Utf8ToUtf16(ClassName());
  std::u16string caption = platform::Utf8ToUtf16(params.Caption);
  // The previous value is restored after creation, so an outer creation still waiting for its
  // first message binds to its own control.
  TWinControl* outer = g_creating;
  g_creating = this;
  HWND hwnd = CreateWindowExW(params.ExStyle, className.c_str(), caption.c_str(), params.Style, params.X,
                              params.Y, params.Width, params.Height, params.WndParent, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  g_creating = outer;
  // Procedure may have set m_handle before creation failed, so it is reset here.
  if (!hwnd) {
    m_handle = nullptr;
    return;
  }
  // Windowed children are created after this window exists, so their parent window is valid.
  m_handle = hwnd;
  // Children that exist already get their windows now, in stacking order.
  for (TControl* c : m_controls)
    if (auto* win = dynamic_cast<TWinControl*>(c)) win->Handle();
}

HWND TWinControl::Handle() {
  // A control being destroyed never gets a new window, even if something asks for its handle
  // during teardown.
  if (!m_handle && !(ComponentState() & csDestroying)) CreateWnd();
  return m_handle;
}

void TWinControl::DestroyHandle() {
  if (!m_handle) return;
  HWND hwnd = m_handle;
  DestroyWindow(hwnd);
  m_handle = nullptr;
}

void TWinControl::DefaultHandler(TMessage& message) {
  if (!m_handle) return;
  // A control built on a platform class passes unhandled messages to that class's own procedure
  // through CallWindowProcW; a plain framework window uses DefWindowProcW.
  message.Result = m_defWndProc
                       ? CallWindowProcW(m_defWndProc, m_handle, message.Msg, message.WParam, message.LParam)
                       : DefWindowProcW(m_handle, message.Msg, message.WParam, message.LParam);
}

void TWinControl::Invalidate() {
  if (m_handle) InvalidateRect(m_handle, nullptr, TRUE);
}

void TWinControl::BoundsChanged() {
  // Forms are not repositioned here; their outer size is computed from the client size in their
  // CreateParams.
  if (m_handle && !dynamic_cast<TCustomForm*>(this))
    SetWindowPos(m_handle, nullptr, Left(), Top(), Width(), Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinControl::VisibleChanged() {
  if (m_handle) ShowWindow(m_handle, Visible() ? SW_SHOW : SW_HIDE);
}

void TWinControl::EnabledChanged() {
  if (m_handle) EnableWindow(m_handle, Enabled() ? TRUE : FALSE);
  Invalidate();
}

void TWinControl::TextChanged() {
  if (m_handle) {
    std::u16string text = platform::Utf8ToUtf16(Caption());
    SetWindowTextW(m_handle, text.c_str());
  }
  Invalidate();
}

void TGraphicControl::Invalidate() {
  TWinControl* parent = Parent();
  // A graphic control has no window of its own, so it invalidates its rectangle on the parent's
  // window. This happens only if that window exists, so no window is created just to repaint.
  if (!parent || !parent->HandleAllocated()) return;
  // Left 10, Top 20 and a size of 30x40 give the rectangle from 10,20 to 40,60 in the parent's
  // client coordinates.
  RECT r{Left(), Top(), Left() + Width(), Top() + Height()};
  InvalidateRect(parent->Handle(), &r, TRUE);
}

// ---- forms -------------------------------------------------------------------------

void TCustomForm::WndProc(TMessage& message) {
  if (message.Msg == WM_CLOSE) {
    // WM_CLOSE goes to Close rather than to default handling, which would destroy the window
    // directly.
    Close();
    return;
  }
  if (message.Msg == CM_DIALOGKEY) {
    DialogKey(message);
    return;
  }
  LRESULT menuResult = 0;
  if (HandleMenuMessage(message.Msg, message.WParam, message.LParam, menuResult)) {
    message.Result = menuResult;
    return;
  }
  TWinControl::WndProc(message);
}

void TCustomForm::Show() {
  SetVisible(true);
  // The first Show creates the window through Handle.
  if (HWND h = Handle()) {
    ShowWindow(h, SW_SHOW);
    SetForegroundWindow(h);
  }
}


void TCustomForm::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  // A form is a top-level window: it has no parent window, and the inherited child style is
  // replaced rather than added to.
  params.WndParent = nullptr;
  params.Style = WS_CLIPCHILDREN;
  if (Visible()) params.Style |= WS_VISIBLE;
  params.ExStyle = WS_EX_CONTROLPARENT;
  switch (m_borderStyle) {
    case TFormBorderStyle::bsNone: params.Style |= WS_POPUP; break;
    case TFormBorderStyle::bsSingle:
    case TFormBorderStyle::bsToolWindow: params.Style |= WS_CAPTION | WS_BORDER; break;
    case TFormBorderStyle::bsSizeable:
    case TFormBorderStyle::bsSizeToolWin: params.Style |= WS_CAPTION | WS_THICKFRAME; break;
    case TFormBorderStyle::bsDialog:
      params.Style |= WS_POPUP | WS_CAPTION;
      params.ExStyle |= WS_EX_DLGMODALFRAME;
      break;
  }
  // Only forms with a border get a system menu, and dialogs get it without the minimize and
  // maximize boxes.
  if (m_borderStyle != TFormBorderStyle::bsNone && (m_borderIcons & biSystemMenu)) {
    params.Style |= WS_SYSMENU;
    if (m_borderStyle != TFormBorderStyle::bsDialog) {
      if (m_borderIcons & biMinimize) params.Style |= WS_MINIMIZEBOX;
      if (m_borderIcons & biMaximize) params.Style |= WS_MAXIMIZEBOX;
    }
  }
  RECT r{0, 0, m_clientWidth, m_clientHeight};
  // The client size grows by the frame, the caption and, when a menu is set, the menu bar, so
  // Width and Height become the outer size.
  AdjustWindowRectEx(&r, params.Style, m_menu ? TRUE : FALSE, params.ExStyle);
  params.Width = r.right - r.left;
  params.Height = r.bottom - r.top;
  if (m_position == TPosition::poScreenCenter || m_position == TPosition::poDesktopCenter ||
      m_position == TPosition::poMainFormCenter) {
    // All three center positions center the form on the primary screen; other positions keep Left
    // and Top from the base class.
    params.X = (GetSystemMetrics(SM_CXSCREEN) - params.Width) / 2;
    params.Y = (GetSystemMetrics(SM_CYSCREEN) - params.Height) / 2;
  }
}

}  // namespace framework

// ---- standard controls over the platform's classes -------------------------------

#include "framework/button.h"
#include "framework/edit_controls.h"
#include "framework/spin_button.h"

namespace framework {

namespace {

std::string WindowText(HWND hwnd) {
  int length = GetWindowTextLengthW(hwnd);
  // The buffer holds the reported length plus the terminator, and is then cut to the number of
  // characters actually copied.
  if (length <= 0) return {};
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  int copied = GetWindowTextW(hwnd, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied < 0 ? 0 : copied));
  return platform::Utf16ToUtf8(text);
}

void SetWindowTextUtf8(HWND hwnd, const std::string& text) {
  std::u16string wide = platform::Utf8ToUtf16(text);
  SetWindowTextW(hwnd, wide.c_str());
}

// A Ctl3D control gets the sunken client edge; other controls get no extra edge.
DWORD BorderExStyle(const TWinControl& c) { return c.Ctl3D() ? WS_EX_CLIENTEDGE : 0; }

}  // namespace

void PaintFrameworkWindow(TWinControl& control, HDC dc);
void EraseFrameworkWindow(TWinControl& control, HDC dc);

void TWinControl::WndProc(TMessage& message) {
  // A window of no platform class paints itself: background, then the
  // graphic controls on it.
  if (!m_defWndProc && m_handle && message.Msg == WM_ERASEBKGND) {
    EraseFrameworkWindow(*this, reinterpret_cast<HDC>(message.WParam));
    // The nonzero result tells the platform that the background has been erased.
    message.Result = 1;
    return;
  }
  if (!m_defWndProc && m_handle && message.Msg == WM_PAINT) {
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(m_handle, &ps);
    if (dc) PaintFrameworkWindow(*this, dc);
    EndPaint(m_handle, &ps);
    return;
  }
  switch (message.Msg) {
    case WM_SETFOCUS: OnSetFocus(); break;
    case WM_KILLFOCUS: OnKillFocus(); break;
    case WM_MOUSEMOVE: OnMouseMoveTracking(); break;
    case WM_MOUSELEAVE: OnMouseLeaveTracking(); break;
    default: break;
  }
  // A child control's WM_COMMAND carries the child's window in LParam, so the message is sent back
  // to that child. Menu and accelerator commands have LParam 0 and go to the base handler.
  if (message.Msg == WM_COMMAND && message.LParam) {
    TControl* child = FindControl(reinterpret_cast<HWND>(message.LParam));
    if (child && child != this) {
      message.Result = child->Perform(CN_COMMAND, message.WParam, message.LParam);
      return;
    }
  }
  TControl::WndProc(message);
}

void TWinControl::OnSetFocus() {
  Perform(CM_ENTER);
  if (TCustomForm* form = GetParentForm(this); form && form != this)
    form->Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(static_cast<TControl*>(this)));
}

void TWinControl::OnKillFocus() { Perform(CM_EXIT); }

void TWinControl::OnMouseMoveTracking() {
  // Tracking is requested once per entry, and m_mouseInside stays set until WM_MOUSELEAVE arrives.
  if (m_mouseInside || !m_handle) return;
  TRACKMOUSEEVENT track{};
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = m_handle;
  // If tracking cannot be set up, no enter is reported, so enter and leave stay paired.
  if (!TrackMouseEvent(&track)) return;
  m_mouseInside = true;
  const LPARAM self = reinterpret_cast<LPARAM>(static_cast<TControl*>(this));
  Perform(CM_MOUSEENTER, 0, self);
  if (Parent()) Parent()->Perform(CM_MOUSEENTER, 0, self);
}

void TWinControl::OnMouseLeaveTracking() {
  if (!m_mouseInside) return;
  m_mouseInside = false;
  const LPARAM self = reinterpret_cast<LPARAM>(static_cast<TControl*>(this));
  Perform(CM_MOUSELEAVE, 0, self);
  if (Parent()) Parent()->Perform(CM_MOUSELEAVE, 0, self);
}

void TButton::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.SystemClass = "button";
  params.Style |= m_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::WndProc(TMessage& message) {
  // The click notification arrives here reflected from the parent as CN_COMMAND.
  if (message.Msg == CN_COMMAND && HIWORD(message.WParam) == BN_CLICKED) {
    Click();
    return;
  }
  TWinControl::WndProc(message);
}

void TSpinEdit::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.SystemClass = "edit";
  params.Caption = m_model.Text();
  params.Style |= ES_AUTOHSCROLL | WS_CLIPCHILDREN;
  params.ExStyle |= BorderExStyle(*this);
}

void TSpinEdit::WndProc(TMessage& message) {
  // Characters the model rejects get a beep and never reach the edit class.
  if (message.Msg == WM_CHAR && !TSpinEditModel::AcceptsChar(static_cast<char32_t>(message.WParam))) {
    MessageBeep(0);
    return;
  }
  if (message.Msg == CN_COMMAND && HIWORD(message.WParam) == EN_CHANGE) {
    // Each edit change copies the window text into the model.
    if (m_handle) m_model.SetText(WindowText(m_handle));
    return;
  }
  TWinControl::WndProc(message);
}

void TSpinEdit::TextChanged() {
  // The text is written only when it differs, which avoids an EN_CHANGE that would feed the same
  // text back into the model.
  if (m_handle && WindowText(m_handle) != m_model.Text()) SetWindowTextUtf8(m_handle, m_model.Text());
}

void TSpinEdit::SyncFromWindow() const {
  if (m_handle) m_model.SetText(WindowText(m_handle));
}

void TSpinEdit::CreateWnd() {
  if (!m_button) {
    // The spin button is created once, owned and parented by the edit, and is kept when the window
    // is created again.
    m_button = new TSpinButton(this);
    m_button->SetParent(this);
    m_button->OnUpClick.Code = [this](TObject*) { UpClick(); };
    m_button->OnDownClick.Code = [this](TObject*) { DownClick(); };
  }
  PlaceButton();
  TWinControl::CreateWnd();
}

void TSpinEdit::PlaceButton() {
  if (!m_button) return;
  // Inside the client area, against its right edge, the full height.
  const int edge = Ctl3D() ? 2 * GetSystemMetrics(SM_CXEDGE) : 0;
  const int height = Height() - edge;
  const int width = 15;
  m_button->SetBounds(std::max(0, Width() - edge - width), 0, width, std::max(0, height));
}

void TSpinEdit::BoundsChanged() {
  TWinControl::BoundsChanged();
  PlaceButton();
}

void TSpinEdit::EnabledChanged() {
  TWinControl::EnabledChanged();
  if (m_button) m_button->SetEnabled(Enabled());
}

void TMemo::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.SystemClass = "edit";
  // The lines become the initial window text, joined with CR LF as the multiline edit class uses.
  params.Caption = m_lines->Text();
  params.Style |= ES_MULTILINE | ES_AUTOVSCROLL;
  if (m_readOnly) params.Style |= ES_READONLY;
  if (m_scrollBars == TScrollStyle::ssVertical || m_scrollBars == TScrollStyle::ssBoth) params.Style |= WS_VSCROLL;
  if (m_scrollBars == TScrollStyle::ssHorizontal || m_scrollBars == TScrollStyle::ssBoth) params.Style |= WS_HSCROLL;
  // Without word wrap, lines scroll sideways instead of wrapping.
  if (!m_wordWrap) params.Style |= ES_AUTOHSCROLL;
  if (m_borderStyle == TBorderStyle::bsSingle) {
    if (Ctl3D())
      params.ExStyle |= WS_EX_CLIENTEDGE;
    else
      params.Style |= WS_BORDER;
  }
}

void TMemo::TextChanged() {
  // The whole window text is replaced from the lines.
  if (m_handle) SetWindowTextUtf8(m_handle, m_lines->Text());
}

}  // namespace framework
