// Regions: combining, the RGNDATA format, hit tests.
#include <cstring>

#include "gdi_test_support.h"

namespace {

// The first call, with size 0 and no buffer, returns the size needed; the rectangles sit directly
// after the RGNDATAHEADER.
std::vector<RECT> RectsOf(HRGN r) {
  const DWORD size = GetRegionData(r, 0, nullptr);
  std::vector<std::uint8_t> buffer(size);
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  EXPECT_EQ(GetRegionData(r, size, data), size);
  std::vector<RECT> rects(data->rdh.nCount);
  // Skip the copy for an empty region, where there are no rectangles to read.
  if (!rects.empty()) std::memcpy(rects.data(), buffer.data() + sizeof(RGNDATAHEADER), rects.size() * sizeof(RECT));
  return rects;
}

int Area(HRGN r) {
  int area = 0;
  // Summing rectangle areas matches the table's areas only if the region's rectangles do not
  // overlap.
  for (const RECT& rc : RectsOf(r)) area += (rc.right - rc.left) * (rc.bottom - rc.top);
  return area;
}

struct CombineCase {
  const char* name;
  RECT a, b;
  int mode;
  // complexity is the expected CombineRgn return value: NULLREGION, SIMPLEREGION or COMPLEXREGION.
  int complexity;
  int area;
  std::vector<POINT> inside, outside;
};

class CombineRegions : public ::testing::TestWithParam<CombineCase> {};

TEST_P(CombineRegions, GivesTheSetAndItsComplexity) {
  const CombineCase& c = GetParam();
  HRGN a = CreateRectRgnIndirect(&c.a);
  HRGN b = CreateRectRgnIndirect(&c.b);
  // An empty region is the starting destination; CombineRgn replaces its contents.
  HRGN d = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(CombineRgn(d, a, b, c.mode), c.complexity);
  EXPECT_EQ(Area(d), c.area);
  for (POINT p : c.inside) EXPECT_TRUE(PtInRegion(d, p.x, p.y)) << p.x << "," << p.y;
  for (POINT p : c.outside) EXPECT_FALSE(PtInRegion(d, p.x, p.y)) << p.x << "," << p.y;
  // The destination may be one of the sources.
  EXPECT_EQ(CombineRgn(a, a, b, c.mode), c.complexity);
  EXPECT_TRUE(EqualRgn(a, d));
  DeleteObject(a);
  DeleteObject(b);
  DeleteObject(d);
}

// Areas: OR of two overlapping 10x10 squares is 100+100−25 = 175 and XOR is 175−25 = 150; the hole
// gives 100−16 = 84; side-by-side squares merge into one 20x10 rectangle, a simple region.
INSTANTIATE_TEST_SUITE_P(
    Table, CombineRegions,
    ::testing::Values(
        CombineCase{"OrOverlapping", {0, 0, 10, 10}, {5, 5, 15, 15}, RGN_OR, COMPLEXREGION, 175, {{0, 0}, {14, 14}}, {{14, 0}, {0, 14}}},
        CombineCase{"OrSameRowsMerges", {0, 0, 10, 10}, {10, 0, 20, 10}, RGN_OR, SIMPLEREGION, 200, {{19, 9}}, {{20, 0}}},
        CombineCase{"AndOverlapping", {0, 0, 10, 10}, {5, 5, 15, 15}, RGN_AND, SIMPLEREGION, 25, {{5, 5}, {9, 9}}, {{4, 4}, {10, 10}}},
        CombineCase{"AndDisjoint", {0, 0, 10, 10}, {20, 20, 30, 30}, RGN_AND, NULLREGION, 0, {}, {{0, 0}, {20, 20}}},
        CombineCase{"DiffHole", {0, 0, 10, 10}, {3, 3, 7, 7}, RGN_DIFF, COMPLEXREGION, 84, {{0, 0}, {9, 9}, {2, 5}}, {{3, 3}, {6, 6}}},
        CombineCase{"DiffEverything", {2, 2, 4, 4}, {0, 0, 10, 10}, RGN_DIFF, NULLREGION, 0, {}, {{2, 2}}},
        CombineCase{"XorOverlapping", {0, 0, 10, 10}, {5, 5, 15, 15}, RGN_XOR, COMPLEXREGION, 150, {{0, 0}, {14, 14}}, {{5, 5}, {9, 9}}},
        CombineCase{"CopyIgnoresSecond", {1, 2, 3, 4}, {0, 0, 100, 100}, RGN_COPY, SIMPLEREGION, 4, {{1, 2}, {2, 3}}, {{3, 4}, {0, 0}}}),
    [](const ::testing::TestParamInfo<CombineCase>& p) { return std::string(p.param.name); });

TEST(Regions, CombineRejectsBadModeAndHandles) {
  HRGN a = CreateRectRgn(0, 0, 5, 5);
  HRGN d = CreateRectRgn(0, 0, 1, 1);
  // 42 is not a valid combine mode.
  EXPECT_EQ(CombineRgn(d, a, a, 42), ERROR);
  EXPECT_EQ(CombineRgn(d, a, nullptr, RGN_OR), ERROR);
  // A null second region is an error for OR but is accepted for COPY, which ignores it.
  EXPECT_EQ(CombineRgn(d, a, nullptr, RGN_COPY), SIMPLEREGION);
  RECT box;
  EXPECT_EQ(GetRgnBox(d, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{0, 0, 5, 5}));
  DeleteObject(a);
  DeleteObject(d);
}

TEST(Regions, RegionDataRoundTripsThroughExtCreateRegion) {
  HRGN a = CreateRectRgn(0, 0, 10, 10);
  HRGN hole = CreateRectRgn(2, 2, 5, 5);
  // This leaves a 10x10 square with a 3x3 hole, so the region data needs several rectangles.
  CombineRgn(a, a, hole, RGN_DIFF);
  const DWORD size = GetRegionData(a, 0, nullptr);
  std::vector<std::uint8_t> buffer(size);
  // A buffer one byte short makes GetRegionData return 0.
  EXPECT_EQ(GetRegionData(a, size - 1, reinterpret_cast<RGNDATA*>(buffer.data())), 0u);  // too small
  ASSERT_EQ(GetRegionData(a, size, reinterpret_cast<RGNDATA*>(buffer.data())), size);
  const auto* data = reinterpret_cast<const RGNDATA*>(buffer.data());
  // The bounding box stays the outer square, hole included.
  EXPECT_EQ(data->rdh.rcBound, (RECT{0, 0, 10, 10}));
  HRGN b = ExtCreateRegion(nullptr, size, data);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(EqualRgn(a, b));
  DeleteObject(a);
  DeleteObject(hole);
  DeleteObject(b);
}

TEST(Regions, ExtCreateRegionAcceptsOverlappingUnsortedRectsAndRejectsLies) {
  struct {
    RGNDATAHEADER h;
    RECT r[3];
  } data{};
  data.h.dwSize = sizeof(RGNDATAHEADER);
  data.h.iType = RDH_RECTANGLES;
  data.h.nCount = 3;
  data.r[0] = RECT{5, 5, 10, 10};
  data.r[1] = RECT{0, 0, 6, 6};
  data.r[2] = RECT{7, 0, 3, 2};  // inverted: ignored
  HRGN r = ExtCreateRegion(nullptr, sizeof data, reinterpret_cast<const RGNDATA*>(&data));
  ASSERT_NE(r, nullptr);
  // 5x5 plus 6x6, minus the one pixel (5,5) they share; the inverted rectangle adds nothing.
  EXPECT_EQ(Area(r), 25 + 36 - 1);
  DeleteObject(r);
  // A count that runs past the buffer, a wrong type, a short header.
  data.h.nCount = 1000;
  // A thousand rectangles need far more bytes than sizeof data.
  EXPECT_EQ(ExtCreateRegion(nullptr, sizeof data, reinterpret_cast<const RGNDATA*>(&data)), nullptr);
  data.h.nCount = 3;
  // Any type other than RDH_RECTANGLES is refused.
  data.h.iType = 7;
  EXPECT_EQ(ExtCreateRegion(nullptr, sizeof data, reinterpret_cast<const RGNDATA*>(&data)), nullptr);
  data.h.iType = RDH_RECTANGLES;
  // Eight bytes is shorter than the RGNDATAHEADER.
  EXPECT_EQ(ExtCreateRegion(nullptr, 8, reinterpret_cast<const RGNDATA*>(&data)), nullptr);
}

TEST(Regions, OffsetRectInRegionSetRectRgn) {
  HRGN r = CreateRectRgn(10, 10, 0, 0);  // corners in any order
  EXPECT_TRUE(PtInRegion(r, 0, 0));
  // The corners are normalised to 0..10, and (10,10) lies on the exclusive right and bottom edges.
  EXPECT_FALSE(PtInRegion(r, 10, 10));
  // The region now covers x 5..15 and y −5..5.
  EXPECT_EQ(OffsetRgn(r, 5, -5), SIMPLEREGION);
  EXPECT_TRUE(PtInRegion(r, 5, -5));
  const RECT touching{15, 0, 20, 5}, overlapping{14, 0, 20, 5};
  // Starting at the exclusive edge x = 15 shares no pixel; starting at 14 shares column 14.
  EXPECT_FALSE(RectInRegion(r, &touching));
  EXPECT_TRUE(RectInRegion(r, &overlapping));
  EXPECT_TRUE(SetRectRgn(r, 0, 0, 0, 0));
  // Pre-filled with ones, so the test can see that GetRgnBox zeroes the box for an empty region.
  RECT box{1, 1, 1, 1};
  EXPECT_EQ(GetRgnBox(r, &box), NULLREGION);
  EXPECT_EQ(box, (RECT{0, 0, 0, 0}));
  // Far offsets do not wrap around.
  SetRectRgn(r, 0, 0, 10, 10);
  // Both 0 + 2000000000 and 10 + 2000000000 still fit in a 32-bit int, so the moved region lies
  // far to the right of (0,0).
  OffsetRgn(r, 2000000000, 0);
  EXPECT_FALSE(PtInRegion(r, 0, 0));
  DeleteObject(r);
}

TEST(Regions, RoundRectRegionCutsCorners) {
  // A 20x20 rectangle with 8x8 rounded corners loses its corner pixels, but keeps the edge
  // midpoints and the centre.
  HRGN r = CreateRoundRectRgn(0, 0, 20, 20, 8, 8);
  EXPECT_FALSE(PtInRegion(r, 0, 0));
  EXPECT_FALSE(PtInRegion(r, 19, 19));
  EXPECT_TRUE(PtInRegion(r, 10, 0));
  EXPECT_TRUE(PtInRegion(r, 0, 10));
  EXPECT_TRUE(PtInRegion(r, 10, 10));
  DeleteObject(r);
}

}  // namespace
