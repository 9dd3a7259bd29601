// The "button" class: push buttons, check boxes, radio buttons, group boxes
// and owner-drawn buttons, with mouse capture on press and BN_CLICKED only
// when released inside.
#include "platform/user/widgets/button.h"

#include "platform/user/widgets/control_defs.h"
#include "platform/user/widgets/draw_helpers.h"
#include "platform/user/widgets/menu_defs.h"
#include "platform/user/widgets/window_data.h"

namespace platform::user::widgets {

namespace {

// Per-window state of one button, kept in Buttons() from WM_NCCREATE until WM_NCDESTROY.
// ButtonProc hands it to the handlers, and OnPaint copies it into a ButtonLook.
struct ButtonState {
  // Holds BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE. OnSetCheck keeps it in that range, and
  // only check types report it.
  LRESULT check = BST_UNCHECKED;
  // When set, the button is drawn sunken. A mouse press, the space key or BM_SETSTATE sets it, and
  // SetPushed changes it.
  bool pushed = false;
  bool focus = false;
  bool tracking = false;  // the mouse button went down on us and we hold the capture
  // Only a space key-down sets this, so a key-up on its own never clicks.
  bool spaceDown = false;
  // Stored as given by WM_SETFONT and returned by WM_GETFONT. OnPaint passes it through
  // ControlFont.
  HFONT font = nullptr;
  HANDLE image = nullptr;
};

// One table serves all buttons and is built on first use. Find returns null for a window with no
// state, and every caller checks for that.
WindowData<ButtonState>& Buttons() {
  static WindowData<ButtonState> data;
  return data;
}

DWORD Type(HWND hwnd) { return StyleOf(hwnd) & BS_TYPEMASK; }
bool IsCheckType(DWORD t) {
  return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE || t == BS_RADIOBUTTON ||
         t == BS_AUTORADIOBUTTON;
}
bool IsRadio(DWORD t) { return t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON; }

void Redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

// Redraws only on a real change, so repeated mouse moves inside the button cause no repaint.
void SetPushed(HWND hwnd, ButtonState& s, bool pushed) {
  if (s.pushed == pushed) return;
  s.pushed = pushed;
  Redraw(hwnd);
}

// Auto radio buttons uncheck the others of their group: the siblings from
// the previous WS_GROUP up to the next one.
void UncheckGroup(HWND hwnd) {
  HWND parent = GetParent(hwnd);
  if (!parent) return;
  HWND first = hwnd;
  // Walks back to the nearest sibling with WS_GROUP, or to the first sibling when none has it.
  while (!(StyleOf(first) & WS_GROUP)) {
    HWND prev = GetWindow(first, GW_HWNDPREV);
    if (!prev) break;
    first = prev;
  }
  for (HWND w = first; w; w = GetWindow(w, GW_HWNDNEXT)) {
    // Stops at the next group start. `first` is exempt from this test because it is the start of
    // this group.
    if (w != first && (StyleOf(w) & WS_GROUP)) break;
    // Only this class's auto radio buttons are unchecked; plain radio buttons and windows of other
    // classes are left alone.
    if (w != hwnd && Buttons().Find(w) && Type(w) == BS_AUTORADIOBUTTON) SendMessageW(w, BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

// Applies the automatic check change for the auto types, then sends BN_CLICKED for every type,
// push buttons included.
void Click(HWND hwnd) {
  ButtonState* s = Buttons().Find(hwnd);
  if (!s) return;
  switch (Type(hwnd)) {
    case BS_AUTOCHECKBOX: SendMessageW(hwnd, BM_SETCHECK, s->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0); break;
    // Cycles 0 to 1 to 2 and back to 0: unchecked, checked, indeterminate.
    case BS_AUTO3STATE: SendMessageW(hwnd, BM_SETCHECK, (s->check + 1) % 3, 0); break;
    case BS_AUTORADIOBUTTON:
      SendMessageW(hwnd, BM_SETCHECK, BST_CHECKED, 0);
      // The button checks itself first, so UncheckGroup, which skips hwnd, clears only the others.
      UncheckGroup(hwnd);
      break;
    default: break;
  }
  NotifyParent(hwnd, BN_CLICKED);
}

// Starts a mouse press. The state is looked up again after SetFocus and after SetCapture, because
// either call can run other handlers that end this window.
LRESULT OnButtonDown(HWND hwnd) {
  SetFocus(hwnd);
  if (!Buttons().Find(hwnd)) return 0;  // a focus handler destroyed us
  SetCapture(hwnd);
  ButtonState* live = Buttons().Find(hwnd);
  if (!live) return 0;
  live->tracking = true;
  SetPushed(hwnd, *live, true);
  return 0;
}

bool Inside(HWND hwnd, LPARAM lParam) {
  RECT r{};
  GetClientRect(hwnd, &r);
  const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  return PtInRect(&r, p) != FALSE;
}

LRESULT OnMouseMove(HWND hwnd, ButtonState& s, LPARAM lParam) {
  // While tracking, the sunken look follows the pointer: leaving the client area raises the
  // button, and coming back sinks it again.
  if (s.tracking) SetPushed(hwnd, s, Inside(hwnd, lParam));
  return 0;
}

// Ends a mouse press. The click counts only for a press that began here and was released over the
// client area.
LRESULT OnButtonUp(HWND hwnd, ButtonState& s, LPARAM lParam) {
  if (!s.tracking) return 0;
  const bool inside = Inside(hwnd, lParam);
  // Tracking is cleared before ReleaseCapture, so the WM_CAPTURECHANGED it triggers finds nothing
  // to cancel.
  s.tracking = false;
  SetPushed(hwnd, s, false);
  ReleaseCapture();
  // IsWindow covers the case where handlers run by ReleaseCapture destroyed the button.
  if (inside && IsWindow(hwnd)) Click(hwnd);
  return 0;
}

// When another window takes the capture, the press is cancelled with no BN_CLICKED, because
// OnButtonUp then sees tracking as false.
LRESULT OnCaptureChanged(HWND hwnd, ButtonState& s) {
  if (s.tracking) {
    s.tracking = false;
    SetPushed(hwnd, s, false);
  }
  return 0;
}

LRESULT OnKeyDown(HWND hwnd, ButtonState& s, WPARAM vk) {
  if (vk != VK_SPACE) return 0;
  s.spaceDown = true;
  // Key repeat calls this again, and SetPushed makes the repeat a no-op.
  SetPushed(hwnd, s, true);
  return 0;
}

LRESULT OnKeyUp(HWND hwnd, ButtonState& s, WPARAM vk) {
  if (vk != VK_SPACE || !s.spaceDown) return 0;
  s.spaceDown = false;
  const bool wasPushed = s.pushed;
  SetPushed(hwnd, s, false);
  // No click happens if the push was cancelled in between, for example by losing focus or by
  // BM_SETSTATE 0, since both clear pushed.
  if (wasPushed) Click(hwnd);
  return 0;
}

LRESULT OnFocus(HWND hwnd, ButtonState& s, bool focus) {
  s.focus = focus;
  // Losing focus drops any pending space press, so the later key-up does nothing.
  if (!focus) {
    s.spaceDown = false;
    SetPushed(hwnd, s, false);
  }
  Redraw(hwnd);
  // BN_SETFOCUS and BN_KILLFOCUS are sent only with BS_NOTIFY.
  if (StyleOf(hwnd) & BS_NOTIFY) NotifyParent(hwnd, focus ? BN_SETFOCUS : BN_KILLFOCUS);
  return 0;
}

// Ignored for non-check types. BST_INDETERMINATE on a two-state check box or radio button becomes
// BST_CHECKED, and so does any value outside 0..2, for example 7.
LRESULT OnSetCheck(HWND hwnd, ButtonState& s, WPARAM value) {
  const DWORD t = Type(hwnd);
  if (!IsCheckType(t)) return 0;
  LRESULT v = static_cast<LRESULT>(value);
  if (v == BST_INDETERMINATE && t != BS_3STATE && t != BS_AUTO3STATE) v = BST_CHECKED;
  if (v < 0 || v > BST_INDETERMINATE) v = BST_CHECKED;
  if (s.check != v) {
    s.check = v;
    Redraw(hwnd);
  }
  return 0;
}

// dialog_calls.cpp recognises push buttons by the DLGC_DEFPUSHBUTTON and DLGC_UNDEFPUSHBUTTON bits
// given here. Check boxes end with plain DLGC_BUTTON.
LRESULT OnGetDlgCode(HWND hwnd) {
  const DWORD t = Type(hwnd);
  if (t == BS_GROUPBOX) return DLGC_STATIC;
  if (t == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
  if (t == BS_PUSHBUTTON || t == BS_OWNERDRAW || t == BS_USERBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
  if (IsRadio(t)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
  return DLGC_BUTTON;
}

LRESULT OnSetStyle(HWND hwnd, WPARAM style, LPARAM redraw) {
  // Keeps the high 16 bits and replaces the low 16 button bits. For example, old 0x50010001 with
  // style 0 gives 0x50010000, which turns a default push button into a plain one.
  const DWORD kept = StyleOf(hwnd) & 0xFFFF0000u;
  SetWindowLongPtrW(hwnd, GWL_STYLE, static_cast<LONG_PTR>(kept | (style & 0xFFFF)));
  if (redraw) Redraw(hwnd);
  return 0;
}

LRESULT OnPaint(HWND hwnd, HDC given) {
  ButtonState* s = Buttons().Find(hwnd);
  if (!s) return 0;
  // Takes one snapshot of state and style, so the whole paint works from the same values.
  const ButtonLook look{Type(hwnd), StyleOf(hwnd), s->check, s->pushed, s->focus, IsWindowEnabled(hwnd) != FALSE,
                        ControlFont(s->font), s->image};
  // Both WM_PAINT and WM_PRINTCLIENT pass wParam as `given`; PaintClient supplies the DC the
  // lambda draws into.
  return PaintClient(hwnd, given, [&](HDC dc) { PaintButton(hwnd, dc, look); });
}

LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // State is created on WM_NCCREATE, so a window without state gets only DefWindowProcW.
  if (msg == WM_NCCREATE) Buttons().Make(hwnd);
  ButtonState* s = Buttons().Find(hwnd);
  if (!s) return DefWindowProcW(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_NCDESTROY:
      // State is dropped before the default handling, so nothing after this point can see it.
      Buttons().Drop(hwnd);
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_GETDLGCODE: return OnGetDlgCode(hwnd);
    // Reports the background as erased, because the paint code fills it itself.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return OnPaint(hwnd, reinterpret_cast<HDC>(wParam));
    case WM_PRINTCLIENT: return OnPaint(hwnd, reinterpret_cast<HDC>(wParam));
    case WM_ENABLE: Redraw(hwnd); return 0;
    case WM_SETTEXT: {
      // The default handler stores the text first, so the redraw shows the new text.
      const LRESULT r = DefWindowProcW(hwnd, msg, wParam, lParam);
      Redraw(hwnd);
      return r;
    }
    case WM_SETFONT:
      s->font = reinterpret_cast<HFONT>(wParam);
      // A nonzero lParam asks for an immediate redraw; otherwise the new font shows on the next
      // paint.
      if (lParam) Redraw(hwnd);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    case WM_LBUTTONDOWN:
    // A double click, delivered because of CS_DBLCLKS, starts a press just like a single click.
    case WM_LBUTTONDBLCLK: return OnButtonDown(hwnd);
    case WM_MOUSEMOVE: return OnMouseMove(hwnd, *s, lParam);
    case WM_LBUTTONUP: return OnButtonUp(hwnd, *s, lParam);
    case WM_CAPTURECHANGED: return OnCaptureChanged(hwnd, *s);
    case WM_KEYDOWN: return OnKeyDown(hwnd, *s, wParam);
    case WM_KEYUP: return OnKeyUp(hwnd, *s, wParam);
    case WM_SETFOCUS: return OnFocus(hwnd, *s, true);
    case WM_KILLFOCUS: return OnFocus(hwnd, *s, false);
    case BM_GETCHECK: return IsCheckType(Type(hwnd)) ? s->check : 0;
    case BM_SETCHECK: return OnSetCheck(hwnd, *s, wParam);
    case BM_GETSTATE:
      // For example, a checked box held down with focus gives 1 | 4 | 8 = 13.
      return (IsCheckType(Type(hwnd)) ? s->check : 0) | (s->pushed ? BST_PUSHED : 0) | (s->focus ? BST_FOCUS : 0);
    case BM_SETSTATE: SetPushed(hwnd, *s, wParam != 0); return 0;
    case BM_SETSTYLE: return OnSetStyle(hwnd, wParam, lParam);
    case BM_CLICK:
      if (!IsWindowEnabled(hwnd)) return 0;
      // Simulates a press and release at client point (0,0). That point lies inside any non-empty
      // client rectangle, so OnButtonUp then sends BN_CLICKED.
      SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
      SendMessageW(hwnd, WM_LBUTTONUP, 0, 0);
      return 0;
    case BM_GETIMAGE: return reinterpret_cast<LRESULT>(s->image);
    case BM_SETIMAGE: {
      // Returns the previous handle to the caller. This code only stores handles and frees
      // neither.
      HANDLE previous = s->image;
      s->image = reinterpret_cast<HANDLE>(lParam);
      Redraw(hwnd);
      return reinterpret_cast<LRESULT>(previous);
    }
    default: return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

void RegisterButtonClass() {
  WNDCLASSEXW wc;
  // CS_DBLCLKS lets WM_LBUTTONDBLCLK arrive, and ButtonProc treats it as a press.
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = ButtonProc;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.lpszClassName = u"button";
  RegisterSystemClass(wc);
}

}  // namespace platform::user::widgets
