/*
 * Scroll bar arithmetic with no window involved. ApplyScrollInfo and ReadScrollInfo copy
 * SCROLLINFO fields into and out of ScrollValues, keeping pos and trackPos within [min, MaxPos()].
 * LayoutScrollBar turns those values and a bar length into arrow and thumb extents. ScrollPartAt
 * and PositionFromThumb map an offset on that layout back to a part or a position, using one
 * rounding 64-bit multiply-divide.
 */
#include "platform/user/widgets/scroll_model.h"

#include <algorithm>
#include <cstdint>

namespace platform::user::widgets {

namespace {

// a * b / c in 64 bits, rounded half away from zero; 0 for c == 0.
int MulDivRound(std::int64_t a, std::int64_t b, std::int64_t c) {
  if (c == 0) return 0;
  std::int64_t n = a * b;
  const bool negative = (n < 0) != (c < 0);
  n = n < 0 ? -n : n;
  const std::int64_t d = c < 0 ? -c : c;
  // Adding half the divisor rounds the magnitude: 7*1/2 gives (7+1)/2 = 4, and -7*1/2 gives -4.
  const std::int64_t q = (n + d / 2) / d;
  return static_cast<int>(negative ? -q : q);
}

// An inclusive count in 64 bits, so 0..100 gives 101 and extreme limits don't overflow.
std::int64_t RangeCount(const ScrollValues& v) { return static_cast<std::int64_t>(v.max) - v.min + 1; }

}  // namespace

int ScrollValues::MaxPos() const {
  // Page 10 over 0..100 gives 100 - 9 = 91, so the last page shows 91..100; page 0 subtracts
  // nothing.
  const std::int64_t top = static_cast<std::int64_t>(max) - (page > 0 ? static_cast<std::int64_t>(page) - 1 : 0);
  return static_cast<int>(std::max<std::int64_t>(top, min));
}

bool ScrollValues::NothingToScroll() const {
  return max <= min || (page > 0 && static_cast<std::int64_t>(page) >= RangeCount(*this));
}

int ApplyScrollInfo(ScrollValues& v, const SCROLLINFO& info) {
  if (info.fMask & SIF_RANGE) {
    v.min = info.nMin;
    v.max = std::max(info.nMax, info.nMin);
  }
  if (info.fMask & SIF_PAGE) v.page = info.nPage;
  const std::int64_t range = RangeCount(v);
  // This runs after the range update so a shrunk range re-caps an old page; the cap also keeps
  // page within int.
  if (static_cast<std::int64_t>(v.page) > range) v.page = static_cast<UINT>(std::min<std::int64_t>(range, 0x7FFFFFFF));
  if (info.fMask & SIF_POS) v.pos = info.nPos;
  // Pos is clamped even without SIF_POS, because a new range or page can move MaxPos below the old
  // position.
  v.pos = std::clamp(v.pos, v.min, v.MaxPos());
  v.trackPos = std::clamp(v.trackPos, v.min, v.MaxPos());
  return v.pos;
}

void ReadScrollInfo(const ScrollValues& v, SCROLLINFO& info) {
  if (info.fMask & SIF_RANGE) {
    info.nMin = v.min;
    info.nMax = v.max;
  }
  if (info.fMask & SIF_PAGE) info.nPage = v.page;
  if (info.fMask & SIF_POS) info.nPos = v.pos;
  if (info.fMask & SIF_TRACKPOS) info.nTrackPos = v.trackPos;
}

ScrollGeometry LayoutScrollBar(const ScrollValues& v, int length, int arrow) {
  ScrollGeometry g;
  g.length = std::max(length, 0);
  // On a short bar each arrow gets at most half: length 30 with arrow 17 gives 15 each and a zero
  // track.
  g.arrow = std::min(std::max(arrow, 0), g.length / 2);
  const int track = g.Track();
  if (v.NothingToScroll() || track <= 0) return g;
  int thumb = arrow;
  // With track 200, page 10 and range 101, 200*10/101 rounds to 20.
  if (v.page > 0) thumb = std::max(MulDivRound(track, v.page, RangeCount(v)), kMinThumb);
  if (thumb >= track) return g;  // no room for a thumb that can move
  const int span = v.MaxPos() - v.min;
  // With track 200, thumb 20, pos 45, min 0 and span 91, 180*45/91 rounds to 89.
  const int offset = span > 0 ? MulDivRound(track - thumb, static_cast<std::int64_t>(v.pos) - v.min, span) : 0;
  g.thumbStart = g.arrow + std::clamp(offset, 0, track - thumb);
  g.thumbEnd = g.thumbStart + thumb;
  return g;
}

int ScrollPartAt(const ScrollGeometry& g, int offset) {
  if (offset < 0 || offset >= g.length) return -1;
  if (offset < g.arrow) return SB_LINEUP;
  if (offset >= g.length - g.arrow) return SB_LINEDOWN;
  if (!g.HasThumb()) return offset < g.length / 2 ? SB_PAGEUP : SB_PAGEDOWN;
  if (offset < g.thumbStart) return SB_PAGEUP;
  if (offset < g.thumbEnd) return SB_THUMBTRACK;
  return SB_PAGEDOWN;
}

int PositionFromThumb(const ScrollValues& v, const ScrollGeometry& g, int thumbStart) {
  if (!g.HasThumb()) return v.pos;
  const int room = g.Track() - (g.thumbEnd - g.thumbStart);
  const int along = std::clamp(thumbStart - g.arrow, 0, std::max(room, 0));
  const int span = v.MaxPos() - v.min;
  // This inverts the layout: along 89, room 180 and span 91 give 45.
  const int pos = v.min + (room > 0 ? MulDivRound(along, span, room) : 0);
  return std::clamp(pos, v.min, v.MaxPos());
}

}  // namespace platform::user::widgets
