// Operations the layer's parts call on each other.
#pragma once

#include "platform/user/internal/state.h"

namespace platform::user::detail {

// Window list (z-order) of the parent.
void LinkWindow(Window* w, Window* parent, HWND insertAfter);
void UnlinkWindow(Window* w);

// The back-end surface of a top-level window follows its rectangle,
// visibility and region.
void CreateTopLevelSurface(Window* w);
void DestroyTopLevelSurface(Window* w);
void SyncSurfaceGeometry(Window* w);
void SyncSurfaceShape(Window* w);
void SyncSurfaceVisibility(Window* w);
void SyncSurfaceTitle(Window* w);
platform::display::Backend* Backend();  // creates one from the environment
SIZE ScreenSize();

// Activation and focus.
bool CanActivate(const Window* w);
// `how` is WA_ACTIVE or WA_CLICKACTIVE. `raise` asks the desktop to raise
// and focus the real window too; only a change the desktop reported itself
// passes false.
bool Activate(Window* w, WORD how, bool raise);
// The active window went away or became unusable: activate another.
void ActivateNextAfter(Window* leaving);
void DropFocusInside(Window* root);
void ReleaseCaptureInside(Window* root);
void DeactivateApp();

// Painting.
void InvalidateWindowArea(Window* w, const RECT* clientRect, bool erase, bool frame, bool children);
void InvalidateParentArea(Window* parent, const RECT& rectInParentClient);
void ValidateWindowArea(Window* w, const RECT* clientRect);
bool NeedsPaint(const Window* w);
Window* FindWindowNeedingPaint(HWND filter);
void PaintNow(Window* w);
void SendNcPaint(Window* w);  // what UpdateWindow does for one window
void MarkDirty(Window* top, const RECT& windowRect);  // to present
void PresentDirty();
void ForgetPaintState(Window* w);

// The queue.
bool MatchesFilter(HWND hwnd, UINT msg, HWND filter, UINT first, UINT last);
// Moves the back end's events into the input queue; waits first when asked.
void PullBackendEvents(bool wait, std::optional<std::uint64_t> deadlineMs);
// Turns raw input into messages (hit tests, activation, WM_SETCURSOR run
// here) and hands out the first one that matches.
bool NextInputMessage(MSG& out, HWND filter, UINT first, UINT last, bool remove);
bool NextTimerMessage(MSG& out, HWND filter, UINT first, UINT last, bool remove);
bool TimerStillExists(HWND hwnd, UINT_PTR id, TIMERPROC proc);

// Timers and messages of a window that goes.
void KillWindowTimers(HWND hwnd);
void DropQueuedMessages(HWND hwnd);

// The standard frame's metrics.
RECT NonClientInsets(DWORD style, DWORD exStyle);  // border + caption sizes
int CaptionHeight(DWORD style, DWORD exStyle);     // 0 without a caption

}  // namespace platform::user::detail
