// Every raster operation on known pixels: destination, source and pattern
// values chosen so each bit combination occurs.
#include <functional>

#include "gdi_test_support.h"

using gdi_test::Canvas;

namespace {

constexpr COLORREF kDest[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(0x0F, 0x33, 0x55), RGB(0xA5, 0xC3, 0xE1)};
constexpr COLORREF kSource[] = {RGB(255, 255, 255), RGB(0, 0, 0), RGB(0x5A, 0x5A, 0x5A), RGB(0x3C, 0xF0, 0x0F)};
constexpr COLORREF kPattern = RGB(0x33, 0xCC, 0x0F);

struct RopCase {
  const char* name;
  DWORD rop;
  std::function<DWORD(DWORD p, DWORD s, DWORD d)> expect;
};

class RasterOps : public ::testing::TestWithParam<RopCase> {};

TEST_P(RasterOps, CombinesPatternSourceAndDestinationBitwise) {
  const RopCase& c = GetParam();
  Canvas dst(4, 1), src(4, 1);
  for (int x = 0; x < 4; ++x) {
    dst.Set(x, 0, kDest[x]);
    src.Set(x, 0, kSource[x]);
  }
  HBRUSH brush = CreateSolidBrush(kPattern);
  HGDIOBJ old = SelectObject(dst.dc(), brush);
  ASSERT_TRUE(BitBlt(dst.dc(), 0, 0, 4, 1, src.dc(), 0, 0, c.rop));
  for (int x = 0; x < 4; ++x)
    EXPECT_EQ(dst.At(x, 0), c.expect(kPattern, kSource[x], kDest[x]) & 0xFFFFFF) << c.name << " pixel " << x;
  SelectObject(dst.dc(), old);
  DeleteObject(brush);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RasterOps,
    ::testing::Values(
        RopCase{"SRCCOPY", SRCCOPY, [](DWORD, DWORD s, DWORD) { return s; }},
        RopCase{"SRCINVERT", SRCINVERT, [](DWORD, DWORD s, DWORD d) { return s ^ d; }},
        RopCase{"SRCAND", SRCAND, [](DWORD, DWORD s, DWORD d) { return s & d; }},
        RopCase{"SRCPAINT", SRCPAINT, [](DWORD, DWORD s, DWORD d) { return s | d; }},
        RopCase{"SRCERASE", SRCERASE, [](DWORD, DWORD s, DWORD d) { return s & ~d; }},
        RopCase{"NOTSRCCOPY", NOTSRCCOPY, [](DWORD, DWORD s, DWORD) { return ~s; }},
        RopCase{"NOTSRCERASE", NOTSRCERASE, [](DWORD, DWORD s, DWORD d) { return ~(s | d); }},
        RopCase{"MERGECOPY", MERGECOPY, [](DWORD p, DWORD s, DWORD) { return p & s; }},
        RopCase{"MERGEPAINT", MERGEPAINT, [](DWORD, DWORD s, DWORD d) { return ~s | d; }},
        RopCase{"PATCOPY", PATCOPY, [](DWORD p, DWORD, DWORD) { return p; }},
        RopCase{"PATPAINT", PATPAINT, [](DWORD p, DWORD s, DWORD d) { return p | ~s | d; }},
        RopCase{"PATINVERT", PATINVERT, [](DWORD p, DWORD, DWORD d) { return p ^ d; }},
        RopCase{"DSTINVERT", DSTINVERT, [](DWORD, DWORD, DWORD d) { return ~d; }},
        RopCase{"BLACKNESS", BLACKNESS, [](DWORD, DWORD, DWORD) { return 0u; }},
        RopCase{"WHITENESS", WHITENESS, [](DWORD, DWORD, DWORD) { return 0xFFFFFFu; }},
        RopCase{"DSTCOPY 0x00AA0029", 0x00AA0029, [](DWORD, DWORD, DWORD d) { return d; }},
        // Codes without a fast path go through the generic truth table.
        RopCase{"PSDPxax 0x00B8074A", 0x00B8074A, [](DWORD p, DWORD s, DWORD d) { return ((d ^ p) & s) ^ p; }},
        RopCase{"DSPDxax 0x00E20746", 0x00E20746, [](DWORD p, DWORD s, DWORD d) { return ((p ^ d) & s) ^ d; }},
        RopCase{"DPSao 0x00EA02E9", 0x00EA02E9, [](DWORD p, DWORD s, DWORD d) { return (p & s) | d; }},
        RopCase{"PDSxnx 0x00C3 -> PSx", 0x003C004A, [](DWORD p, DWORD s, DWORD) { return p ^ s; }}),
    [](const ::testing::TestParamInfo<RopCase>& p) {
      std::string n = p.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(RasterOps, PatBltRefusesOperationsThatNeedASource) {
  Canvas dst(2, 2, 32, RGB(1, 2, 3));
  EXPECT_FALSE(PatBlt(dst.dc(), 0, 0, 2, 2, SRCCOPY));
  EXPECT_TRUE(dst.UnchangedOutside(RECT{}, RGB(1, 2, 3)));
  EXPECT_TRUE(PatBlt(dst.dc(), 0, 0, 2, 2, DSTINVERT));
  EXPECT_EQ(dst.At(1, 1), RGB(254, 253, 252));
}

TEST(RasterOps, NullBrushPaintsNothing) {
  Canvas dst(3, 3, 32, RGB(9, 9, 9));
  SelectObject(dst.dc(), GetStockObject(NULL_BRUSH));
  EXPECT_TRUE(PatBlt(dst.dc(), 0, 0, 3, 3, PATCOPY));
  EXPECT_EQ(dst.CountColor(RGB(9, 9, 9)), 9);
}

TEST(RasterOps, PatternBrushTilesFromTheBrushOrigin) {
  // A monochrome 50% checkerboard draws its 0 pixels in the text colour and
  // its 1 pixels in the background colour.
  Canvas dst(8, 2);
  SetTextColor(dst.dc(), RGB(200, 0, 0));
  SetBkColor(dst.dc(), RGB(0, 0, 200));
  RECT r{0, 0, 8, 2};
  FillRect(dst.dc(), &r, platform::gdi::GetHalftoneBrush());
  EXPECT_EQ(dst.At(0, 0), RGB(200, 0, 0));
  EXPECT_EQ(dst.At(1, 0), RGB(0, 0, 200));
  EXPECT_EQ(dst.At(0, 1), RGB(0, 0, 200));
  SetBrushOrgEx(dst.dc(), 1, 0, nullptr);
  FillRect(dst.dc(), &r, platform::gdi::GetHalftoneBrush());
  EXPECT_EQ(dst.At(0, 0), RGB(0, 0, 200));
  EXPECT_EQ(dst.At(1, 0), RGB(200, 0, 0));
}

TEST(RasterOps, FillRectAcceptsSystemColourIndexPlusOne) {
  Canvas dst(2, 2);
  RECT r{0, 0, 2, 2};
  EXPECT_TRUE(FillRect(dst.dc(), &r, reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1))));
  EXPECT_EQ(dst.At(1, 1), RGB(212, 208, 200));
}

}  // namespace
