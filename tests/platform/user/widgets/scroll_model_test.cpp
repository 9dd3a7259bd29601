// Scroll arithmetic: clamping of the values and the layout of a bar.
#include <gtest/gtest.h>

#include <climits>

#include "platform/user/widgets/scroll_model.h"

namespace {

using platform::user::widgets::ApplyScrollInfo;
using platform::user::widgets::LayoutScrollBar;
using platform::user::widgets::PositionFromThumb;
using platform::user::widgets::ScrollGeometry;
using platform::user::widgets::ScrollPartAt;
using platform::user::widgets::ScrollValues;

// Builds a SCROLLINFO from the five values used here; its mask decides which of them
// ApplyScrollInfo takes.
SCROLLINFO Info(UINT mask, int min, int max, UINT page, int pos) {
  SCROLLINFO s;
  s.fMask = mask;
  s.nMin = min;
  s.nMax = max;
  s.nPage = page;
  s.nPos = pos;
  return s;
}

TEST(ScrollValues, SetScrollInfoClamps) {
  struct Case {
    const char* what;
    SCROLLINFO info;
    int min, max;
    UINT page;
    int pos;
  } cases[] = {
      {"plain", Info(SIF_ALL, 0, 100, 10, 50), 0, 100, 10, 50},
      {"position past the last page", Info(SIF_ALL, 0, 100, 10, 95), 0, 100, 10, 91},
      {"position below min", Info(SIF_ALL, 10, 20, 0, -5), 10, 20, 0, 10},
      {"page larger than the range", Info(SIF_ALL, 0, 9, 50, 3), 0, 9, 10, 0},
      {"max below min is an empty range", Info(SIF_ALL, 5, 1, 0, 3), 5, 5, 0, 5},
      {"extreme range does not overflow", Info(SIF_ALL, INT_MIN, INT_MAX, 0x7FFFFFFF, INT_MAX), INT_MIN, INT_MAX,
       0x7FFFFFFF, INT_MAX - 0x7FFFFFFE},
  };
  for (const Case& c : cases) {
    ScrollValues v;
    // ApplyScrollInfo returns the clamped position, which must equal what it stored.
    const int pos = ApplyScrollInfo(v, c.info);
    EXPECT_EQ(v.min, c.min) << c.what;
    EXPECT_EQ(v.max, c.max) << c.what;
    EXPECT_EQ(v.page, c.page) << c.what;
    EXPECT_EQ(v.pos, c.pos) << c.what;
    EXPECT_EQ(pos, c.pos) << c.what;
  }
}

TEST(ScrollValues, MaskLeavesOtherValuesAlone) {
  ScrollValues v;
  ApplyScrollInfo(v, Info(SIF_ALL, 0, 50, 5, 20));
  ApplyScrollInfo(v, Info(SIF_POS, 999, 999, 999, 30));
  EXPECT_EQ(v.max, 50);
  EXPECT_EQ(v.page, 5u);
  EXPECT_EQ(v.pos, 30);
  // Shrinking the range re-clamps the position.
  ApplyScrollInfo(v, Info(SIF_RANGE, 0, 10, 0, 0));
  // With range 0..10 and the kept page of 5, the largest position is 10 - 5 + 1 = 6, so 30 becomes
  // 6.
  EXPECT_EQ(v.pos, 6);
}

TEST(ScrollGeometry, ThumbFollowsPageAndPosition) {
  // A 116-pixel bar with 16-pixel arrows: an 84-pixel track.
  ScrollValues v;
  ApplyScrollInfo(v, Info(SIF_ALL, 0, 99, 25, 0));
  ScrollGeometry g = LayoutScrollBar(v, 116, 16);
  EXPECT_EQ(g.thumbStart, 16);
  EXPECT_EQ(g.thumbEnd - g.thumbStart, 21);  // 84 * 25 / 100
  ApplyScrollInfo(v, Info(SIF_POS, 0, 0, 0, 75));
  g = LayoutScrollBar(v, 116, 16);
  // Position 75 is the largest for 0..99 with page 25, so the thumb runs from 79 to 100 = 116 -
  // 16.
  EXPECT_EQ(g.thumbEnd, 100) << "the last position puts the thumb against the lower arrow";
  // A tiny page still gives a thumb one can grab.
  ApplyScrollInfo(v, Info(SIF_ALL, 0, 100000, 1, 0));
  g = LayoutScrollBar(v, 116, 16);
  EXPECT_EQ(g.thumbEnd - g.thumbStart, platform::user::widgets::kMinThumb);
  // Without a page the thumb is as long as an arrow.
  ApplyScrollInfo(v, Info(SIF_ALL, 0, 10, 0, 5));
  g = LayoutScrollBar(v, 116, 16);
  EXPECT_EQ(g.thumbEnd - g.thumbStart, 16);
  // With no page the 16-pixel thumb has 84 - 16 = 68 pixels of room, and position 5 of 10 puts it
  // 34 pixels into the track.
  EXPECT_EQ(g.thumbStart, 16 + 34);
}

TEST(ScrollGeometry, NoThumbWhenNothingScrollsOrNoRoom) {
  ScrollValues v;
  ApplyScrollInfo(v, Info(SIF_ALL, 0, 9, 10, 0));
  EXPECT_FALSE(LayoutScrollBar(v, 116, 16).HasThumb()) << "the page shows everything";
  ApplyScrollInfo(v, Info(SIF_ALL, 0, 100, 10, 0));
  // 40 - 2 * 16 leaves only 8 pixels of track.
  EXPECT_FALSE(LayoutScrollBar(v, 40, 16).HasThumb()) << "an 8-pixel track";
  const ScrollGeometry g = LayoutScrollBar(v, 20, 16);
  // A 20-pixel bar is shorter than two 16-pixel arrows, so each arrow gets half: 10.
  EXPECT_EQ(g.arrow, 10) << "arrows share a bar shorter than both";
  EXPECT_FALSE(LayoutScrollBar(v, -5, 16).HasThumb());
}

TEST(ScrollGeometry, PartsAlongTheBar) {
  ScrollValues v;
  ApplyScrollInfo(v, Info(SIF_ALL, 0, 99, 25, 40));
  const ScrollGeometry g = LayoutScrollBar(v, 116, 16);
  const struct {
    int at;
    int part;
  } cases[] = {{-1, -1},
               {0, SB_LINEUP},
               {15, SB_LINEUP},
               {16, SB_PAGEUP},
               {g.thumbStart - 1, SB_PAGEUP},
               {g.thumbStart, SB_THUMBTRACK},
               {g.thumbEnd - 1, SB_THUMBTRACK},
               {g.thumbEnd, SB_PAGEDOWN},
               {99, SB_PAGEDOWN},
               {100, SB_LINEDOWN},
               {115, SB_LINEDOWN},
               {116, -1}};
  // Pixels before 0 and from 116 on are outside the bar and give -1.
  for (const auto& c : cases) EXPECT_EQ(ScrollPartAt(g, c.at), c.part) << "at " << c.at;
}

TEST(ScrollGeometry, ThumbPositionRoundTrips) {
  ScrollValues v;
  ApplyScrollInfo(v, Info(SIF_ALL, -50, 49, 10, -50));
  // Steps by 7 from -50 up to MaxPos(), which is 49 - 10 + 1 = 40, and maps each thumb start back
  // through the geometry at -50; it must land within 1 of the position because of rounding.
  for (int pos = -50; pos <= v.MaxPos(); pos += 7) {
    v.pos = pos;
    const ScrollGeometry g = LayoutScrollBar(v, 200, 16);
    ScrollValues start = v;
    start.pos = -50;
    const ScrollGeometry g0 = LayoutScrollBar(start, 200, 16);
    EXPECT_NEAR(PositionFromThumb(v, g0, g.thumbStart), pos, 1) << pos;
  }
  const ScrollGeometry g = LayoutScrollBar(v, 200, 16);
  // A thumb pushed far past either end clamps to the first or the last position.
  EXPECT_EQ(PositionFromThumb(v, g, -1000), -50);
  EXPECT_EQ(PositionFromThumb(v, g, 1000), v.MaxPos());
}

}  // namespace
