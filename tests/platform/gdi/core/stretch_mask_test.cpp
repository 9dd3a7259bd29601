// Stretching, masked and keyed copies, monochrome masks.
#include "gdi_test_support.h"

using gdi_test::Canvas;
using gdi_test::kBlack;
using gdi_test::kWhite;

namespace {

// Source pixel x of a 1-row strip has red = 10 * x + 10, so the red of a
// destination pixel tells which source pixel it came from.
int SourceIndex(COLORREF c) { return GetRValue(c) / 10 - 1; }

struct StretchCase {
  const char* name;
  int srcW;
  int dstX, dstW;  // destination rectangle as passed (may be negative)
  // srcX and srcArgW are passed to StretchBlt unchanged; a negative width mirrors the source.
  int srcX, srcArgW;
  std::vector<int> expected;  // source index at destination pixels 0.. (-1 = untouched)
};

class Stretching : public ::testing::TestWithParam<StretchCase> {};

TEST_P(Stretching, MapsEachDestinationPixelToTheNearestSourcePixel) {
  const StretchCase& c = GetParam();
  Canvas src(c.srcW, 1);
  for (int x = 0; x < c.srcW; ++x) src.Set(x, 0, RGB(10 * x + 10, 0, 0));
  // The destination canvas is exactly as wide as the expected list.
  const int dstWidth = static_cast<int>(c.expected.size());
  Canvas dst(dstWidth, 1);
  // COLORONCOLOR drops or repeats pixels rather than blending them, so each destination pixel is
  // exactly one source pixel.
  SetStretchBltMode(dst.dc(), COLORONCOLOR);
  ASSERT_TRUE(StretchBlt(dst.dc(), c.dstX, 0, c.dstW, 1, src.dc(), c.srcX, 0, c.srcArgW, 1, SRCCOPY));
  std::vector<int> got;
  // Black means untouched: the canvas starts black, and no source pixel has red 0, since red
  // starts at 10.
  for (int x = 0; x < dstWidth; ++x) got.push_back(dst.At(x, 0) == kBlack ? -1 : SourceIndex(dst.At(x, 0)));
  EXPECT_EQ(got, c.expected);
}

// ShrinkFromOffset reads 2 + dx·6/3 = 2, 4, 6; MirroredEnlarge reads source 2..0 stretched 3 to 6;
// SourcePartlyOutside maps destination 2 and 3 to source 3 and 4, which lie past a 3-wide bitmap;
// DestinationPartlyOutside starts at x −2, so destination 0 gets source 2.
INSTANTIATE_TEST_SUITE_P(
    Table, Stretching,
    ::testing::Values(
        // dx * srcW / dstW: 0*3/7=0, 1*3/7=0, 2*3/7=0, 3*3/7=1, 4*3/7=1, 5*3/7=2, 6*3/7=2
        StretchCase{"Enlarge3To7", 3, 0, 7, 0, 3, {0, 0, 0, 1, 1, 2, 2}},
        // 0*7/3=0, 1*7/3=2, 2*7/3=4
        StretchCase{"Shrink7To3", 7, 0, 3, 0, 7, {0, 2, 4}},
        StretchCase{"ShrinkFromOffset", 8, 0, 3, 2, 6, {2, 4, 6}},
        StretchCase{"SameSizeIsACopy", 4, 0, 4, 0, 4, {0, 1, 2, 3}},
        StretchCase{"MirroredDestination", 4, 4, -4, 0, 4, {3, 2, 1, 0}},
        StretchCase{"MirroredSource", 4, 0, 4, 4, -4, {3, 2, 1, 0}},
        StretchCase{"MirroredBothIsUpright", 4, 4, -4, 4, -4, {0, 1, 2, 3}},
        StretchCase{"MirroredEnlarge", 3, 0, 6, 3, -3, {2, 2, 1, 1, 0, 0}},
        // Source pixels past the bitmap leave the destination alone.
        StretchCase{"SourcePartlyOutside", 3, 0, 4, 1, 4, {1, 2, -1, -1}},
        StretchCase{"DestinationPartlyOutside", 4, -2, 4, 0, 4, {2, 3, -1, -1}}),
    [](const ::testing::TestParamInfo<StretchCase>& p) { return std::string(p.param.name); });

TEST(Stretching, RowsMapLikeColumns) {
  Canvas src(1, 3);
  for (int y = 0; y < 3; ++y) src.Set(0, y, RGB(10 * y + 10, 0, 0));
  Canvas dst(1, 7);
  // Enlarging 3 to 7 gives indices dy·3/7 = 0,0,0,1,1,2,2; the negative height then reverses them
  // to 2,2,1,1,0,0,0.
  StretchBlt(dst.dc(), 0, 7, 1, -7, src.dc(), 0, 0, 1, 3, SRCCOPY);  // upside down
  const int expected[] = {2, 2, 1, 1, 0, 0, 0};
  for (int y = 0; y < 7; ++y) EXPECT_EQ(SourceIndex(dst.At(0, y)), expected[y]) << y;
}

TEST(Blits, OverlappingCopyWithinOneBitmapActsThroughATemporary) {
  Canvas c(6, 1);
  for (int x = 0; x < 6; ++x) c.Set(x, 0, RGB(10 * x + 10, 0, 0));
  // Source 0..4 and destination 1..5 overlap in one bitmap; a forward pixel-by-pixel copy would
  // repeat pixel 0 across the row.
  BitBlt(c.dc(), 1, 0, 5, 1, c.dc(), 0, 0, SRCCOPY);
  const int expected[] = {0, 0, 1, 2, 3, 4};
  for (int x = 0; x < 6; ++x) EXPECT_EQ(SourceIndex(c.At(x, 0)), expected[x]);
}

// A colour picture with two pixels of the key colour.
void PaintKeyed(Canvas& src, COLORREF key) {
  // Every non-key pixel is RGB(10,20,30); the key sits at (1,0) and (2,1).
  src.Fill(RGB(10, 20, 30));
  src.Set(1, 0, key);
  src.Set(2, 1, key);
}

TEST(MonoMasks, ColourToMonoUsesTheSourceBackgroundAsKey) {
  const COLORREF key = RGB(255, 0, 255);
  Canvas src(4, 2);
  PaintKeyed(src, key);
  Canvas mask(4, 2, 1);
  // In a colour-to-mono blit, source pixels equal to the source DC's background colour become
  // white and all others black.
  SetBkColor(src.dc(), key);
  ASSERT_TRUE(BitBlt(mask.dc(), 0, 0, 4, 2, src.dc(), 0, 0, SRCCOPY));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      const bool isKey = (x == 1 && y == 0) || (x == 2 && y == 1);
      EXPECT_EQ(mask.At(x, y), isKey ? kWhite : kBlack) << x << "," << y;
    }
}

TEST(MonoMasks, MonoToColourUsesDestinationTextAndBackground) {
  Canvas mask(2, 1, 1);
  mask.Set(0, 0, kBlack);
  mask.Set(1, 0, kWhite);
  Canvas dst(2, 1);
  SetTextColor(dst.dc(), RGB(200, 1, 2));
  SetBkColor(dst.dc(), RGB(3, 4, 250));
  ASSERT_TRUE(BitBlt(dst.dc(), 0, 0, 2, 1, mask.dc(), 0, 0, SRCCOPY));
  // A 0 bit takes the destination's text colour and a 1 bit its background colour.
  EXPECT_EQ(dst.At(0, 0), RGB(200, 1, 2));
  EXPECT_EQ(dst.At(1, 0), RGB(3, 4, 250));
}

TEST(MonoMasks, ClassicThreeBlitTransparencyLeavesKeyPixels) {
  // The older way of drawing with a key colour: invert, mask, invert.
  const COLORREF key = RGB(255, 0, 255), under = RGB(7, 77, 177);
  Canvas src(4, 2);
  PaintKeyed(src, key);
  Canvas mask(4, 2, 1);
  SetBkColor(src.dc(), key);
  BitBlt(mask.dc(), 0, 0, 4, 2, src.dc(), 0, 0, SRCCOPY);
  Canvas dst(4, 2, 32, under);
  // The destination uses a white background and black text colour; the mask is colour-converted
  // with these in the SRCAND step.
  SetBkColor(dst.dc(), kWhite);
  SetTextColor(dst.dc(), kBlack);
  // Trace: the first step makes dst = under ^ src. SRCAND then keeps that value at key pixels
  // (mask white) and clears every other pixel to 0. The last XOR gives back under at key pixels
  // and src everywhere else.
  BitBlt(dst.dc(), 0, 0, 4, 2, src.dc(), 0, 0, SRCINVERT);
  BitBlt(dst.dc(), 0, 0, 4, 2, mask.dc(), 0, 0, SRCAND);
  BitBlt(dst.dc(), 0, 0, 4, 2, src.dc(), 0, 0, SRCINVERT);
  EXPECT_EQ(dst.At(1, 0), under);
  EXPECT_EQ(dst.At(2, 1), under);
  EXPECT_EQ(dst.At(0, 0), RGB(10, 20, 30));
  EXPECT_EQ(dst.At(3, 1), RGB(10, 20, 30));
}

TEST(MaskedCopies, MaskBltLeavesTheDestinationWhereTheMaskSaysSo) {
  const COLORREF key = RGB(255, 0, 255), under = RGB(7, 77, 177);
  Canvas src(4, 2);
  PaintKeyed(src, key);
  Canvas mask(4, 2, 1);
  SetBkColor(src.dc(), key);
  BitBlt(mask.dc(), 0, 0, 4, 2, src.dc(), 0, 0, SRCCOPY);
  Canvas dst(6, 3, 32, under);
  // Mask 1 (key) keeps the destination, mask 0 copies the source.
  ASSERT_TRUE(MaskBlt(dst.dc(), 1, 1, 4, 2, src.dc(), 0, 0, mask.bitmap(), 0, 0, MAKEROP4(0x00AA0029, SRCCOPY)));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 6; ++x) {
      const bool inRect = x >= 1 && x < 5 && y >= 1 && y < 3;
      const bool isKey = (x == 2 && y == 1) || (x == 3 && y == 2);
      EXPECT_EQ(dst.At(x, y), inRect && !isKey ? RGB(10, 20, 30) : under) << x << "," << y;
    }
}

TEST(MaskedCopies, MaskBltRefusesColourMasksAndShortMasks) {
  Canvas src(4, 4), dst(4, 4, 32, RGB(1, 2, 3));
  Canvas colourMask(4, 4);
  Canvas smallMask(2, 2, 1);
  // A 32-bit mask is refused.
  EXPECT_FALSE(MaskBlt(dst.dc(), 0, 0, 4, 4, src.dc(), 0, 0, colourMask.bitmap(), 0, 0, MAKEROP4(SRCCOPY, SRCCOPY)));
  // A 2x2 mask cannot cover the 4x4 area, so it is refused as well.
  EXPECT_FALSE(MaskBlt(dst.dc(), 0, 0, 4, 4, src.dc(), 0, 0, smallMask.bitmap(), 0, 0, MAKEROP4(SRCCOPY, SRCCOPY)));
  // Neither refused call changed any pixel.
  EXPECT_EQ(dst.CountColor(RGB(1, 2, 3)), 16);
}

TEST(MaskedCopies, TransparentBltSkipsKeyPixelsAndStretches) {
  const COLORREF key = RGB(255, 0, 255), under = RGB(7, 77, 177);
  Canvas src(2, 1);
  src.Set(0, 0, key);
  src.Set(1, 0, RGB(1, 2, 3));
  Canvas dst(4, 1, 32, under);
  // Stretching 2 to 4 gives each source pixel two destination pixels, so the key pixel leaves
  // destination 0 and 1 untouched.
  ASSERT_TRUE(TransparentBlt(dst.dc(), 0, 0, 4, 1, src.dc(), 0, 0, 2, 1, key));
  EXPECT_EQ(dst.At(0, 0), under);
  EXPECT_EQ(dst.At(1, 0), under);
  EXPECT_EQ(dst.At(2, 0), RGB(1, 2, 3));
  EXPECT_EQ(dst.At(3, 0), RGB(1, 2, 3));
}

}  // namespace
