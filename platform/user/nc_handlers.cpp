// Default non-client behaviour: hit test, frame painting on request,
// activation look, clicks on the caption and its buttons, and the system
// commands they lead to.
#include <cstdlib>

#include "platform/base/rect.h"
#include "platform/display/virtual_keys.h"
#include "platform/gdi/gdi.h"
#include "platform/user/input_calls.h"
#include "platform/user/internal/def_handlers.h"
#include "platform/user/internal/frame_layout.h"
#include "platform/user/internal/ops.h"
#include "platform/user/layer.h"
#include "platform/user/message_calls.h"
#include "platform/user/paint_calls.h"
#include "platform/user/system_calls.h"
#include "platform/user/window_calls.h"

namespace platform::user::detail {

namespace {

// Signed x and y from the low and high words; non-client mouse messages carry screen coordinates.
POINT ScreenPoint(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// Created on first use and empty until SetSystemMenuHandler installs one; while empty,
// OpenSystemMenu does nothing.
platform::user::SystemMenuHandler& MenuHandler() {
  static platform::user::SystemMenuHandler handler;
  return handler;
}

// Callbacks for scroll bar and menu bar hits, default-constructed until SetNonClientWidgets runs.
NonClientWidgets& Widgets() {
  static NonClientWidgets widgets;
  return widgets;
}

// These hit codes go to the installed widgets instead of the frame code.
bool IsWidgetHit(WPARAM hit) {
  const auto code = static_cast<LRESULT>(hit);
  return code == HTHSCROLL || code == HTVSCROLL || code == HTMENU;
}

void OpenSystemMenu(Window* w, POINT screen, bool byKeyboard) {
  if (MenuHandler()) MenuHandler()(w->handle, screen, byKeyboard);
}

// Forward picks the last top-level window in the desktop's list. Backward picks the last visible
// one other than w. With fewer than two top-level windows, or when the pick is w, activation does
// not change.
void NextWindow(Window* w, bool forward) {
  auto& tops = S().desktop->children;
  if (tops.size() < 2) return;
  Window* pick = forward ? tops.back() : nullptr;
  if (!forward)
    for (Window* t : tops)
      if (t != w && (t->style & WS_VISIBLE)) pick = t;
  if (pick && pick != w) SetForegroundWindow(pick->handle);
}

}  // namespace

const NonClientWidgets& InstalledNonClientWidgets() { return Widgets(); }

// Converts the screen point to window-relative coordinates: with the window at (100,50), point
// (130,60) becomes (30,10). A point outside the window region is HTNOWHERE.
LRESULT OnNcHitTest(Window* w, LPARAM lParam) {
  const RECT r = WindowRectOnScreen(w);
  const POINT p = ScreenPoint(lParam);
  const POINT local{p.x - r.left, p.y - r.top};
  if (w->region && !PtInRegion(w->region, local.x, local.y)) return HTNOWHERE;
  return StandardHitTest(w, local);
}

LRESULT OnNcPaint(Window* w, WPARAM region) {
  const auto value = reinterpret_cast<HRGN>(region);
  // A wParam above 1 is taken as a region handle and intersected; 0 and 1 both paint through the
  // whole-window DC.
  HDC dc = (region > 1) ? GetDCEx(w->handle, value, DCX_WINDOW | DCX_INTERSECTRGN | DCX_USESTYLE)
                        : GetWindowDC(w->handle);
  if (!dc) return 0;
  PaintStandardFrame(w, dc);
  ReleaseDC(w->handle, dc);
  return 0;
}

LRESULT OnNcActivate(Window* w, WPARAM active) {
  const bool now = active != FALSE;
  // The frame is redrawn only when the state changes and the window has a full caption and is
  // visible.
  if (w->ncActive != now) {
    w->ncActive = now;
    if ((w->style & WS_CAPTION) == WS_CAPTION && IsReallyVisible(w)) {
      HDC dc = GetWindowDC(w->handle);
      if (dc) {
        PaintStandardFrame(w, dc);
        ReleaseDC(w->handle, dc);
      }
    }
  }
  return TRUE;
}

LRESULT OnNcLButtonDown(Window* w, WPARAM hit, LPARAM lParam) {
  const HWND hwnd = w->handle;
  if (IsWidgetHit(hit)) {
    if (Widgets().press) Widgets().press(hwnd, static_cast<int>(hit), ScreenPoint(lParam));
    return 0;
  }
  switch (static_cast<LRESULT>(hit)) {
    case HTCAPTION:
      // Activating a caption window comes before the move loop. The window is looked up again
      // because activation sends messages that can destroy it.
      if (Window* top = TopLevelOf(w); top && S().active != top->handle) SetActiveWindow(top->handle);
      if (Find(hwnd)) SendMessageW(hwnd, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, lParam);
      return 0;
    case HTSYSMENU:
      // The low four bits carry the hit code; OnSysCommand masks them off with 0xFFF0.
      if (w->style & WS_SYSMENU) SendMessageW(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU + HTSYSMENU, lParam);
      return 0;
    case HTCLOSE:
    case HTMINBUTTON:
    case HTMAXBUTTON: {
      const LRESULT button = static_cast<LRESULT>(hit);
      const FrameLayout f = LayoutFrame(w);
      // Disabled buttons ignore the press.
      if ((button == HTMINBUTTON && !f.minEnabled) || (button == HTMAXBUTTON && !f.maxEnabled)) return 0;
      // TrackCaptionButton runs a modal loop and is true only when the mouse is released over the
      // same button. The window is checked again because that loop dispatches other messages.
      if (!TrackCaptionButton(w, button) || !Find(hwnd)) return 0;
      WPARAM command = SC_CLOSE;
      if (button == HTMINBUTTON) command = SC_MINIMIZE;
      // The maximise button toggles: a maximised window is restored.
      if (button == HTMAXBUTTON) command = (Find(hwnd)->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
      SendMessageW(hwnd, WM_SYSCOMMAND, command, lParam);
      return 0;
    }
    default:
      return 0;
  }
}

LRESULT OnNcLButtonDblClk(Window* w, WPARAM hit, LPARAM lParam) {
  const auto code = static_cast<LRESULT>(hit);
  if (code == HTCAPTION) {
    // Only a window that may be maximised is.
    if (((w->style & WS_MAXIMIZEBOX) && (w->style & WS_SYSMENU)) || (w->style & WS_MINIMIZE)) {
      const bool restore = (w->style & (WS_MAXIMIZE | WS_MINIMIZE)) != 0;
      SendMessageW(w->handle, WM_SYSCOMMAND, restore ? SC_RESTORE : SC_MAXIMIZE, lParam);
    }
    return 0;
  }
  if (code == HTSYSMENU && (w->style & WS_SYSMENU)) {
    SendMessageW(w->handle, WM_SYSCOMMAND, SC_CLOSE, lParam);
    return 0;
  }
  // Every other hit is handled like a single click.
  return OnNcLButtonDown(w, hit, lParam);
}

LRESULT OnNcRButtonDown(Window* w, WPARAM hit, LPARAM lParam) {
  if (static_cast<LRESULT>(hit) == HTCAPTION && (w->style & WS_SYSMENU))
    OpenSystemMenu(w, ScreenPoint(lParam), false);
  return 0;
}

LRESULT OnSysCommand(Window* w, WPARAM command, LPARAM lParam) {
  const HWND hwnd = w->handle;
  // A nonzero CBT hook result vetoes the command. The window is then looked up again, because the
  // hook may destroy it.
  if (CallHooks(WH_CBT, HCBT_SYSCOMMAND, command, lParam) != 0) return 0;
  if (!(w = Find(hwnd))) return 0;
  // Masking drops the low four bits, so SC_MOVE + HTCAPTION lands on SC_MOVE. A maximised window
  // does not move.
  switch (command & 0xFFF0) {
    case SC_MOVE:
      if (!(w->style & WS_MAXIMIZE)) MoveLoop(w, ScreenPoint(lParam));
      return 0;
    case SC_MINIMIZE:
      ShowWindow(hwnd, SW_MINIMIZE);
      return 0;
    case SC_MAXIMIZE:
      ShowWindow(hwnd, SW_MAXIMIZE);
      return 0;
    case SC_RESTORE:
      ShowWindow(hwnd, SW_RESTORE);
      return 0;
    case SC_CLOSE:
      // CS_NOCLOSE stops every SC_CLOSE that reaches here: from the close button, a system-menu
      // double-click or Alt+F4.
      if (w->cls && (w->cls->style & CS_NOCLOSE)) return 0;
      SendMessageW(hwnd, WM_CLOSE, 0, 0);
      return 0;
    case SC_MOUSEMENU:
      OpenSystemMenu(w, ScreenPoint(lParam), false);
      return 0;
    case SC_KEYMENU:
      // Alt+Space (or F10) opens the system menu; menu bars come later.
      if (lParam == ' ' || lParam == 0) {
        const RECT r = WindowRectOnScreen(w);
        // The menu is anchored at the window's left edge, one caption height below its top.
        OpenSystemMenu(w, POINT{r.left, r.top + GetSystemMetrics(SM_CYCAPTION)}, true);
      }
      return 0;
    case SC_NEXTWINDOW:
    case SC_PREVWINDOW:
      NextWindow(w, (command & 0xFFF0) == SC_NEXTWINDOW);
      return 0;
    default:
      return 0;
  }
}

LRESULT OnSysKeyDown(Window* w, WPARAM vk, LPARAM lParam) {
  // Bit 29 of lParam is set while Alt is held. Alt+F4 closes the top-level window, so a focused
  // child still closes its frame.
  const bool alt = (lParam & (1L << 29)) != 0;
  if (alt && vk == VK_F4) {
    Window* top = TopLevelOf(w);
    if (top) SendMessageW(top->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
  return 0;
}

LRESULT OnSysChar(Window* w, WPARAM ch, LPARAM lParam) {
  if ((lParam & (1L << 29)) && ch == ' ') {
    Window* top = TopLevelOf(w);
    // The ' ' lParam makes OnSysCommand open the system menu at the caption.
    if (top) SendMessageW(top->handle, WM_SYSCOMMAND, SC_KEYMENU, ' ');
  }
  return 0;
}

}  // namespace platform::user::detail

namespace platform::user {

// An empty handler turns the system menu off.
void SetSystemMenuHandler(SystemMenuHandler handler) { detail::MenuHandler() = std::move(handler); }

// Replaces every widget callback at once.
void SetNonClientWidgets(NonClientWidgets widgets) { detail::Widgets() = widgets; }

}  // namespace platform::user
