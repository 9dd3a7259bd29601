// The modal tracking of a press on a scroll bar, shared by non-client bars
// and scroll bar controls.
#pragma once

#include "platform/user/widgets/scroll_bars.h"

namespace platform::user::widgets {

// Marks the part pressed and the dragged thumb of the bar being tracked.
void ApplyTracking(HWND hwnd, int bar, BarView& view);
// The view of a "scrollbar" control: its client area in screen coordinates.
BarView ScrollControlView(HWND control);
// Runs the tracking loop for a press at `screen` on `bar` of `hwnd`.
void TrackScrollBar(HWND hwnd, int bar, POINT screen);

inline constexpr UINT_PTR kScrollTimerId = 0xFFFE;
inline constexpr UINT kFirstRepeatMs = 400;
inline constexpr UINT kRepeatMs = 50;

}  // namespace platform::user::widgets
