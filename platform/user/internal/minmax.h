// The size limits of a window: defaults from the screen and the frame, then
// whatever the window answers to WM_GETMINMAXINFO.
#pragma once

#include "platform/user/internal/state.h"

namespace platform::user::detail {

MINMAXINFO DefaultMinMaxInfo(const Window* w);
MINMAXINFO QueryMinMaxInfo(Window* w);  // sends WM_GETMINMAXINFO

}  // namespace platform::user::detail
