/*
 * Draws the two halves with the platform's scroll-arrow frame controls and turns left-button
 * presses into OnUpClick/OnDownClick steps. A press captures the mouse, steps once, and arms timer
 * kRepeatTimer at kFirstRepeatMs. The first tick re-arms it at kRepeatMs, and each tick steps only
 * while m_over shows the pointer is still on the pressed half. Releasing the button, losing
 * capture or being disabled all lead to EndPress, which stops the timer and clears the press
 * state.
 */
#include "framework/spin_button.h"

#include "platform/gdi/frame_controls.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"

namespace framework {

namespace {
// This is the only timer id this window uses; a WM_TIMER with any other id goes to the base
// handler.
constexpr UINT_PTR kRepeatTimer = 1;
}

const TClassInfo& TSpinButton::StaticClass() {
  static const TClassInfo info("TSpinButton", &TWinControl::StaticClass());
  return info;
}

TSpinButton::TSpinButton(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 15, 20); }

void TSpinButton::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  // Without WS_TABSTOP, tabbing skips the arrows.
  params.Style &= ~static_cast<DWORD>(WS_TABSTOP);
}

TSpinButton::THalf TSpinButton::HalfAt(int y) const {
  // A point outside the window is no half. With a height of 20 the split is at 10: y 0–9 is Up and
  // y 10–19 is Down.
  if (y < 0 || y >= Height()) return THalf::None;
  return y < Height() / 2 ? THalf::Up : THalf::Down;
}

void TSpinButton::Step() {
  if (m_pressed == THalf::Up)
    OnUpClick(this);
  else if (m_pressed == THalf::Down)
    OnDownClick(this);
}

void TSpinButton::Paint(HDC dc) {
  const int half = Height() / 2;
  RECT up{0, 0, Width(), half};
  RECT down{0, half, Width(), Height()};
  const UINT inactive = Enabled() ? 0 : DFCS_INACTIVE;
  // A held half draws pushed only while the pointer is on it, so dragging off pops it up without
  // ending the press.
  const bool upPushed = m_pressed == THalf::Up && m_over;
  const bool downPushed = m_pressed == THalf::Down && m_over;
  DrawFrameControl(dc, &up, DFC_SCROLL, DFCS_SCROLLUP | inactive | (upPushed ? DFCS_PUSHED : 0));
  DrawFrameControl(dc, &down, DFC_SCROLL, DFCS_SCROLLDOWN | inactive | (downPushed ? DFCS_PUSHED : 0));
}

void TSpinButton::OnButtonDown(int y) {
  if (!Enabled()) return;
  // The edit keeps the focus; the arrows never take it.
  if (Parent() && Parent()->HandleAllocated()) SetFocus(Parent()->Handle());
  m_pressed = HalfAt(y);
  // A press on neither half captures nothing and arms no timer.
  if (m_pressed == THalf::None) return;
  m_over = true;
  m_repeating = false;
  SetCapture(m_handle);
  Invalidate();
  SetTimer(m_handle, kRepeatTimer, kFirstRepeatMs, nullptr);
  Step();
}

void TSpinButton::OnMouseMove(int x, int y) {
  if (m_pressed == THalf::None) return;
  // Leaving sideways or sliding into the other half both count as being off the pressed half.
  bool over = x >= 0 && x < Width() && HalfAt(y) == m_pressed;
  if (over == m_over) return;
  m_over = over;
  Invalidate();
}

void TSpinButton::OnTimer() {
  if (m_pressed == THalf::None) {
    KillTimer(m_handle, kRepeatTimer);
    return;
  }
  if (!m_repeating) {
    m_repeating = true;
    // Setting the timer again with the same id replaces the first delay with the shorter repeat
    // period.
    SetTimer(m_handle, kRepeatTimer, kRepeatMs, nullptr);
  }
  // While the pointer is off the half, ticks keep arriving but do nothing, so coming back resumes
  // stepping.
  if (m_over) Step();
}

void TSpinButton::EndPress() {
  // The timer is killed even when nothing is pressed, so a leftover timer always stops.
  if (m_handle) KillTimer(m_handle, kRepeatTimer);
  if (m_pressed == THalf::None) return;
  m_pressed = THalf::None;
  m_over = false;
  m_repeating = false;
  Invalidate();
}

void TSpinButton::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_ERASEBKGND:
      // Returning 1 marks the background as erased, because Paint fills both halves itself.
      message.Result = 1;
      return;
    case WM_PAINT: {
      PAINTSTRUCT ps{};
      HDC dc = BeginPaint(m_handle, &ps);
      if (dc) Paint(dc);
      EndPaint(m_handle, &ps);
      return;
    }
    case WM_LBUTTONDOWN:
    // A double-click counts as another press, so quick clicks each step once.
    case WM_LBUTTONDBLCLK:
      OnButtonDown(GET_Y_LPARAM(message.LParam));
      return;
    case WM_MOUSEMOVE:
      OnMouseMove(GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam));
      return;
    case WM_LBUTTONUP:
      // ReleaseCapture also produces WM_CAPTURECHANGED, which calls EndPress again. That second
      // call returns early because m_pressed is already None.
      if (GetCapture() == m_handle) ReleaseCapture();
      EndPress();
      return;
    case WM_CAPTURECHANGED:
      EndPress();
      return;
    case WM_TIMER:
      if (message.WParam == kRepeatTimer) {
        OnTimer();
        return;
      }
      break;
    case WM_ENABLE:
      // Disabling ends any press in progress. Both enabling and disabling repaint for the inactive
      // look, and then the base handler also runs.
      if (!message.WParam) EndPress();
      Invalidate();
      break;
    default:
      break;
  }
  TWinControl::WndProc(message);
}

}  // namespace framework
