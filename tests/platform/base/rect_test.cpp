/*
 * Tests the rectangle helpers, which keep the Win32 rule that right and bottom edges lie outside a
 * rectangle.
 */
#include "platform/base/rect.h"

#include <gtest/gtest.h>

namespace {

TEST(Rect, IntersectAndUnion) {
  const RECT a{0, 0, 10, 10}, b{5, 5, 20, 20}, far{30, 30, 40, 40};
  RECT r;
  EXPECT_TRUE(IntersectRect(&r, &a, &b));
  EXPECT_EQ(r, (RECT{5, 5, 10, 10}));
  // Disjoint rectangles make IntersectRect fail and leave r empty, yet UnionRect still spans both,
  // giving {0, 0, 40, 40}.
  EXPECT_FALSE(IntersectRect(&r, &a, &far));
  EXPECT_TRUE(IsRectEmpty(&r));
  EXPECT_TRUE(UnionRect(&r, &a, &far));
  EXPECT_EQ(r, (RECT{0, 0, 40, 40}));
}

TEST(Rect, TouchingEdgesDoNotIntersect) {
  const RECT a{0, 0, 10, 10}, b{10, 0, 20, 10};
  RECT r;
  EXPECT_FALSE(IntersectRect(&r, &a, &b));
}

TEST(Rect, PointInsideExcludesRightAndBottomEdges) {
  const RECT a{0, 0, 10, 10};
  EXPECT_TRUE(PtInRect(&a, POINT{0, 0}));
  EXPECT_TRUE(PtInRect(&a, POINT{9, 9}));
  EXPECT_FALSE(PtInRect(&a, POINT{10, 5}));
  EXPECT_FALSE(PtInRect(&a, POINT{5, 10}));
}

// SubtractRect shrinks a only when the cut covers a whole side; a hole in the middle leaves a
// unchanged, and the call still returns true because the result is not empty.
TEST(Rect, SubtractOnlyWhenASideIsCovered) {
  const RECT a{0, 0, 10, 10};
  RECT r;
  const RECT top{0, 0, 10, 4};
  EXPECT_TRUE(SubtractRect(&r, &a, &top));
  EXPECT_EQ(r, (RECT{0, 4, 10, 10}));
  const RECT middle{2, 2, 8, 8};
  EXPECT_TRUE(SubtractRect(&r, &a, &middle));
  EXPECT_EQ(r, a);
}

// The x value is packed into the low 16 bits and must read back signed, so -5 returns as -5 rather
// than 65531.
TEST(PackedPoints, NegativeCoordinatesSurvive) {
  const LPARAM lp = POINTTOLPARAM(POINT{-5, 300});
  EXPECT_EQ(GET_X_LPARAM(lp), -5);
  EXPECT_EQ(GET_Y_LPARAM(lp), 300);
}

}  // namespace
