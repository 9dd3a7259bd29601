// Width and height of a screen rectangle without overflow: a rectangle from
// a careless caller (right < left, or sides near the int limits) gives 0 or
// a clamped size instead of undefined arithmetic.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/base/win_types.h"

namespace platform::display {

inline int RectWidth(const RECT& r) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{r.right} - r.left, 0, INT_MAX));
}
inline int RectHeight(const RECT& r) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{r.bottom} - r.top, 0, INT_MAX));
}

}  // namespace platform::display
