// The default window procedure's handlers, one per message, each in the
// file of its subject. DefWindowProcW is the switch that picks them.
#pragma once

#include "platform/user/internal/state.h"
#include "platform/user/layer.h"

namespace platform::user::detail {

// Creation, text, icons.
LRESULT OnNcCreate(Window* w, LPARAM lParam);
LRESULT OnSetText(Window* w, LPARAM lParam);
LRESULT OnGetText(Window* w, WPARAM wParam, LPARAM lParam);
LRESULT OnGetTextLength(Window* w);
LRESULT OnSetIcon(Window* w, WPARAM which, LPARAM icon);
LRESULT OnGetIcon(Window* w, WPARAM which);
LRESULT OnClose(Window* w);

// Geometry.
LRESULT OnNcCalcSize(Window* w, WPARAM wParam, LPARAM lParam);
LRESULT OnWindowPosChanging(Window* w, LPARAM lParam);
LRESULT OnWindowPosChanged(Window* w, LPARAM lParam);

// Painting.
LRESULT OnPaint(Window* w);
LRESULT OnEraseBkgnd(Window* w, WPARAM dc);
LRESULT OnSetRedraw(Window* w, WPARAM enable);
LRESULT OnPrint(Window* w, WPARAM dc, LPARAM flags);
LRESULT OnCtlColor(UINT msg, WPARAM dc);

// Non-client area.
LRESULT OnNcHitTest(Window* w, LPARAM lParam);
LRESULT OnNcPaint(Window* w, WPARAM region);
LRESULT OnNcActivate(Window* w, WPARAM active);
LRESULT OnNcLButtonDown(Window* w, WPARAM hit, LPARAM lParam);
LRESULT OnNcLButtonDblClk(Window* w, WPARAM hit, LPARAM lParam);
LRESULT OnNcRButtonDown(Window* w, WPARAM hit, LPARAM lParam);
LRESULT OnSysCommand(Window* w, WPARAM command, LPARAM lParam);
LRESULT OnSysKeyDown(Window* w, WPARAM vk, LPARAM lParam);
LRESULT OnSysChar(Window* w, WPARAM ch, LPARAM lParam);

// Input and activation.
LRESULT OnMouseActivate(Window* w, WPARAM wParam, LPARAM lParam);
LRESULT OnSetCursor(Window* w, WPARAM wParam, LPARAM lParam);
LRESULT OnActivate(Window* w, WPARAM wParam);
LRESULT OnToParent(Window* w, UINT msg, WPARAM wParam, LPARAM lParam);

// The standard frame, painted into `dc` (a window DC: (0,0) is the
// window's top-left).
void PaintStandardFrame(Window* w, HDC dc);
// What the widgets installed with SetNonClientWidgets.
const NonClientWidgets& InstalledNonClientWidgets();
// Presses a caption button while the mouse is held (modal); true when it
// was released over the button.
bool TrackCaptionButton(Window* w, LRESULT hit);
// Moves the window with the mouse until the button is released (modal).
void MoveLoop(Window* w, POINT start);

}  // namespace platform::user::detail
