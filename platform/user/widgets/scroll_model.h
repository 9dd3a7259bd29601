// Scroll bar arithmetic, free of windows: the values a bar holds, how
// SetScrollInfo clamps them, and where the arrows and the thumb lie along a
// bar of a given length.
#pragma once

#include "platform/base/win_types.h"
#include "platform/user/widgets/scroll_defs.h"

namespace platform::user::widgets {

struct ScrollValues {
  int min = 0;
  int max = 100;
  UINT page = 0;
  int pos = 0;
  int trackPos = 0;

  // The largest position the page allows: max - (page - 1), never below min.
  int MaxPos() const;
  // The bar has nothing to scroll (the page shows the whole range).
  bool NothingToScroll() const;
};

// Applies SIF_RANGE / SIF_PAGE / SIF_POS from `info` and clamps: a range
// whose max is below min is taken as empty (max = min), the page to
// [0, range + 1], the position to [min, MaxPos()]. Returns the position.
int ApplyScrollInfo(ScrollValues& values, const SCROLLINFO& info);
// Fills what info.fMask asks for.
void ReadScrollInfo(const ScrollValues& values, SCROLLINFO& info);

// Parts along the bar (the request code of a click there): SB_LINEUP
// arrow, SB_PAGEUP, SB_THUMBTRACK (the thumb), SB_PAGEDOWN, SB_LINEDOWN
// arrow; -1 outside.
struct ScrollGeometry {
  int length = 0;      // along the axis
  int arrow = 0;       // each arrow's length (shrinks on a short bar)
  int thumbStart = 0;  // 0 / 0 when there is no thumb
  int thumbEnd = 0;
  bool HasThumb() const { return thumbEnd > thumbStart; }
  int Track() const { return length - 2 * arrow; }
};

inline constexpr int kMinThumb = 8;

// The layout of a bar `length` long with arrows `arrow` long (the scroll
// bar metric). The thumb is page-proportional (at least kMinThumb), or
// `arrow` long without a page; it is absent when the track is too short or
// there is nothing to scroll.
ScrollGeometry LayoutScrollBar(const ScrollValues& values, int length, int arrow);
// Which part is at `offset` along the bar.
int ScrollPartAt(const ScrollGeometry& g, int offset);
// The position a thumb starting at `thumbStart` stands for (dragging),
// clamped to [min, MaxPos()].
int PositionFromThumb(const ScrollValues& values, const ScrollGeometry& g, int thumbStart);

}  // namespace platform::user::widgets
