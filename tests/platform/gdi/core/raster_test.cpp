// Every raster operation on known pixels: destination, source and pattern
// values chosen so each bit combination occurs.
#include <functional>

#include "gdi_test_support.h"

using gdi_test::Canvas;

namespace {

// Pixel x of kDest is combined with pixel x of kSource, so each of the four pixels tests a
// different pair.
constexpr COLORREF kDest[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(0x0F, 0x33, 0x55), RGB(0xA5, 0xC3, 0xE1)};
constexpr COLORREF kSource[] = {RGB(255, 255, 255), RGB(0, 0, 0), RGB(0x5A, 0x5A, 0x5A), RGB(0x3C, 0xF0, 0x0F)};
// The brush colour is the same for every pixel.
constexpr COLORREF kPattern = RGB(0x33, 0xCC, 0x0F);

struct RopCase {
  const char* name;
  DWORD rop;
  // expect receives the raw COLORREF values; inverting cases set the top byte, so the caller masks
  // the result to 24 bits.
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
  // The pattern comes from a solid brush selected into the destination DC.
  HBRUSH brush = CreateSolidBrush(kPattern);
  HGDIOBJ old = SelectObject(dst.dc(), brush);
  ASSERT_TRUE(BitBlt(dst.dc(), 0, 0, 4, 1, src.dc(), 0, 0, c.rop));
  for (int x = 0; x < 4; ++x)
    EXPECT_EQ(dst.At(x, 0), c.expect(kPattern, kSource[x], kDest[x]) & 0xFFFFFF) << c.name << " pixel " << x;
  SelectObject(dst.dc(), old);
  DeleteObject(brush);
}

// The last four entries use ROP codes outside the named set, which the comment in the table says
// take the generic truth-table path.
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
      // gtest names allow only letters, digits and underscores, so spaces, '-' and '>' in the
      // names are turned into '_'.
      std::string n = p.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(RasterOps, PatBltRefusesOperationsThatNeedASource) {
  Canvas dst(2, 2, 32, RGB(1, 2, 3));
  // SRCCOPY needs a source that PatBlt lacks, so the call fails and paints nothing.
  EXPECT_FALSE(PatBlt(dst.dc(), 0, 0, 2, 2, SRCCOPY));
  // An empty RECT leaves no exception, so every pixel must still be RGB(1,2,3).
  EXPECT_TRUE(dst.UnchangedOutside(RECT{}, RGB(1, 2, 3)));
  EXPECT_TRUE(PatBlt(dst.dc(), 0, 0, 2, 2, DSTINVERT));
  // Inverting gives 255-1, 255-2 and 255-3.
  EXPECT_EQ(dst.At(1, 1), RGB(254, 253, 252));
}

TEST(RasterOps, NullBrushPaintsNothing) {
  Canvas dst(3, 3, 32, RGB(9, 9, 9));
  SelectObject(dst.dc(), GetStockObject(NULL_BRUSH));
  // With NULL_BRUSH selected, PATCOPY still reports success but leaves all nine pixels unchanged.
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
  // The checkerboard alternates along both rows and columns: (0,0) is text colour, while (1,0) and
  // (0,1) are background.
  FillRect(dst.dc(), &r, platform::gdi::GetHalftoneBrush());
  EXPECT_EQ(dst.At(0, 0), RGB(200, 0, 0));
  EXPECT_EQ(dst.At(1, 0), RGB(0, 0, 200));
  EXPECT_EQ(dst.At(0, 1), RGB(0, 0, 200));
  // Moving the brush origin one pixel right shifts the pattern, so the colours at (0,0) and (1,0)
  // swap.
  SetBrushOrgEx(dst.dc(), 1, 0, nullptr);
  FillRect(dst.dc(), &r, platform::gdi::GetHalftoneBrush());
  EXPECT_EQ(dst.At(0, 0), RGB(0, 0, 200));
  EXPECT_EQ(dst.At(1, 0), RGB(200, 0, 0));
}

TEST(RasterOps, FillRectAcceptsSystemColourIndexPlusOne) {
  Canvas dst(2, 2);
  RECT r{0, 0, 2, 2};
  // A brush value equal to a system colour index plus one fills with that system colour; the test
  // expects RGB(212,208,200) for the button face.
  EXPECT_TRUE(FillRect(dst.dc(), &r, reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1))));
  EXPECT_EQ(dst.At(1, 1), RGB(212, 208, 200));
}

}  // namespace

namespace {

struct Rop2Case {
  const char* name;
  int rop2;
  // Receives the pen colour and destination pixel as raw values; the caller masks the result to 24
  // bits.
  std::function<DWORD(DWORD pen, DWORD d)> expect;
};

class BinaryRops : public ::testing::TestWithParam<Rop2Case> {};

TEST_P(BinaryRops, PenCombinesWithTheDestination) {
  const Rop2Case& c = GetParam();
  // This is the same value as kPattern, so the rows line up with the ternary table.
  const COLORREF pen = RGB(0x33, 0xCC, 0x0F);
  Canvas dst(4, 1);
  for (int x = 0; x < 4; ++x) dst.Set(x, 0, kDest[x]);
  HPEN p = CreatePen(PS_SOLID, 1, pen);
  HGDIOBJ old = SelectObject(dst.dc(), p);
  // SetROP2 returns the previous mode, and a fresh canvas DC starts in R2_COPYPEN.
  EXPECT_EQ(SetROP2(dst.dc(), c.rop2), R2_COPYPEN);
  MoveToEx(dst.dc(), 0, 0, nullptr);
  // LineTo leaves out its end point, so a line from x 0 to x 4 covers exactly pixels 0 to 3.
  LineTo(dst.dc(), 4, 0);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.At(x, 0), c.expect(pen, kDest[x]) & 0xFFFFFF) << c.name << " " << x;
  SelectObject(dst.dc(), old);
  DeleteObject(p);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BinaryRops,
    ::testing::Values(Rop2Case{"Black", R2_BLACK, [](DWORD, DWORD) { return 0u; }},
                      Rop2Case{"White", R2_WHITE, [](DWORD, DWORD) { return 0xFFFFFFu; }},
                      Rop2Case{"Nop", R2_NOP, [](DWORD, DWORD d) { return d; }},
                      Rop2Case{"Not", R2_NOT, [](DWORD, DWORD d) { return ~d; }},
                      Rop2Case{"CopyPen", R2_COPYPEN, [](DWORD p, DWORD) { return p; }},
                      Rop2Case{"NotCopyPen", R2_NOTCOPYPEN, [](DWORD p, DWORD) { return ~p; }},
                      Rop2Case{"XorPen", R2_XORPEN, [](DWORD p, DWORD d) { return p ^ d; }},
                      Rop2Case{"MaskPen", R2_MASKPEN, [](DWORD p, DWORD d) { return p & d; }},
                      Rop2Case{"MergePen", R2_MERGEPEN, [](DWORD p, DWORD d) { return p | d; }},
                      Rop2Case{"MaskPenNot", R2_MASKPENNOT, [](DWORD p, DWORD d) { return p & ~d; }},
                      Rop2Case{"NotMergePen", R2_NOTMERGEPEN, [](DWORD p, DWORD d) { return ~(p | d); }}),
    [](const ::testing::TestParamInfo<Rop2Case>& p) { return std::string(p.param.name); });

TEST(Brushes, HatchAndColourPatternBrushes) {
  Canvas dst(8, 8);
  // Pixels between the hatch lines take the DC's background colour.
  SetBkColor(dst.dc(), RGB(255, 255, 255));
  HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(0, 128, 0));
  RECT r{0, 0, 8, 8};
  FillRect(dst.dc(), &r, hatch);
  // HS_CROSS over 8x8 draws one full row and one full column: 8 + 8 − 1 = 15 pixels, since the
  // crossing pixel is counted once, leaving 64 − 15 = 49 white.
  EXPECT_EQ(dst.CountColor(RGB(0, 128, 0)), 15) << "one row and one column of eight";
  EXPECT_EQ(dst.CountColor(RGB(255, 255, 255)), 49);
  DeleteObject(hatch);
  // Style 6 lies past the defined hatch styles, so creation fails.
  EXPECT_EQ(CreateHatchBrush(6, 0), nullptr);

  // A 2x2 colour bitmap tiles; the brush keeps a copy.
  Canvas tile(2, 2);
  tile.Set(0, 0, RGB(1, 0, 0));
  tile.Set(1, 0, RGB(2, 0, 0));
  tile.Set(0, 1, RGB(3, 0, 0));
  tile.Set(1, 1, RGB(4, 0, 0));
  HBRUSH pattern = CreatePatternBrush(tile.bitmap());
  // Changing the tile after creating the brush must not show up in the fill.
  tile.Fill(RGB(9, 9, 9));
  FillRect(dst.dc(), &r, pattern);
  // Destination pixel (x,y) takes tile pixel (x%2, y%2): (3,0) takes (1,0)=2, (4,5) takes (0,1)=3,
  // and (7,7) takes (1,1)=4.
  EXPECT_EQ(dst.At(0, 0), RGB(1, 0, 0));
  EXPECT_EQ(dst.At(3, 0), RGB(2, 0, 0));
  EXPECT_EQ(dst.At(4, 5), RGB(3, 0, 0));
  EXPECT_EQ(dst.At(7, 7), RGB(4, 0, 0));
  LOGBRUSH lb;
  GetObject(pattern, sizeof lb, &lb);
  EXPECT_EQ(lb.lbStyle, BS_PATTERN);
  DeleteObject(pattern);
}

TEST(Brushes, MonochromeTargetsSeeBlackOrWhite) {
  Canvas mono(4, 1, 1);
  RECT left{0, 0, 2, 1}, right{2, 0, 4, 1};
  HBRUSH light = CreateSolidBrush(RGB(200, 220, 180));
  HBRUSH dark = CreateSolidBrush(RGB(90, 20, 60));
  FillRect(mono.dc(), &left, light);
  FillRect(mono.dc(), &right, dark);
  // A colour fill on a 1-bit target comes out as pure white for the light brush and pure black for
  // the dark brush.
  EXPECT_EQ(mono.At(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(mono.At(3, 0), RGB(0, 0, 0));
  // Monochrome to monochrome copies the bits as they are.
  Canvas other(4, 1, 1, RGB(0, 0, 0));
  // Between two 1-bit bitmaps no text or background colour mapping applies.
  BitBlt(other.dc(), 0, 0, 4, 1, mono.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(other.At(1, 0), RGB(255, 255, 255));
  EXPECT_EQ(other.At(2, 0), RGB(0, 0, 0));
  DeleteObject(light);
  DeleteObject(dark);
}

}  // namespace
