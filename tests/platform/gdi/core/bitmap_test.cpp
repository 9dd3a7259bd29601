// Bitmaps and device-independent bits.
#include <cstring>

#include "gdi_test_support.h"

using gdi_test::Canvas;

namespace {

// Uncompressed header with no colour table; a negative height asks for top-down rows.
BITMAPINFO Info(int width, int height, int bpp) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = static_cast<WORD>(bpp);
  bi.bmiHeader.biCompression = BI_RGB;
  return bi;
}

// A distinct colour for each pixel.
COLORREF Pattern(int x, int y) { return RGB(10 + x * 40, 20 + y * 50, 30 + x * 7 + y * 3); }

struct DibCase {
  const char* name;
  int bpp;
  bool topDown;
};

class DibRoundTrip : public ::testing::TestWithParam<DibCase> {};

TEST_P(DibRoundTrip, RowsLandInTheRightPlaceWithPadding) {
  const DibCase& c = GetParam();
  const int w = 3, h = 2;  // 24-bit rows of 9 bytes get 3 bytes of padding
  // Rows are padded to 4 bytes: 3 pixels at 24 bits give (72 + 31) / 32 * 4 = 12 bytes (9 data, 3
  // padding); at 32 bits they give 12 with no padding.
  const int stride = ((w * c.bpp + 31) / 32) * 4;
  Canvas canvas(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) canvas.Set(x, y, Pattern(x, y));

  BITMAPINFO bi = Info(w, c.topDown ? -h : h, c.bpp);
  std::vector<std::uint8_t> bits(static_cast<std::size_t>(stride * h) + 16, 0xEE);
  // The result is the number of scan lines copied.
  ASSERT_EQ(GetDIBits(canvas.dc(), canvas.bitmap(), 0, h, bits.data(), &bi, DIB_RGB_COLORS), h);
  // Memory row 0 is the bottom image row for bottom-up DIBs.
  for (int memRow = 0; memRow < h; ++memRow) {
    // With h = 2 bottom-up, memory row 0 is image row 1.
    const int y = c.topDown ? memRow : h - 1 - memRow;
    for (int x = 0; x < w; ++x) {
      // Each pixel is stored as blue, green, red, so p[2] is red.
      const std::uint8_t* p = bits.data() + memRow * stride + x * (c.bpp / 8);
      EXPECT_EQ(RGB(p[2], p[1], p[0]), Pattern(x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(bits[static_cast<std::size_t>(stride * h)], 0xEE) << "wrote past the rows";

  // Back into a fresh bitmap: identical pixels.
  Canvas copy(w, h);
  // The same header is reused, so SetDIBits reads the rows with the same orientation and stride
  // that GetDIBits wrote.
  ASSERT_EQ(SetDIBits(copy.dc(), copy.bitmap(), 0, h, bits.data(), &bi, DIB_RGB_COLORS), h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) EXPECT_EQ(copy.At(x, y), Pattern(x, y));
}

INSTANTIATE_TEST_SUITE_P(Table, DibRoundTrip,
                         ::testing::Values(DibCase{"Bits24BottomUp", 24, false}, DibCase{"Bits24TopDown", 24, true},
                                           DibCase{"Bits32BottomUp", 32, false}, DibCase{"Bits32TopDown", 32, true}),
                         [](const ::testing::TestParamInfo<DibCase>& p) { return std::string(p.param.name); });

TEST(Bitmaps, GetDIBitsPartialRangeCountsFromTheBottomForBottomUp) {
  Canvas canvas(1, 4);
  for (int y = 0; y < 4; ++y) canvas.Set(0, y, Pattern(0, y));
  BITMAPINFO bi = Info(1, 4, 32);
  std::uint32_t row = 0;
  // Bottom-up scan lines count from the bottom: start 1 of 4 rows is image row 4 - 1 - 1 = 2.
  ASSERT_EQ(GetDIBits(canvas.dc(), canvas.bitmap(), 1, 1, &row, &bi, DIB_RGB_COLORS), 1);
  EXPECT_EQ(platform::ColorRefFromArgb(row), Pattern(0, 2));  // scan line 1 from the bottom
  // Start 4 is past the last scan line, so nothing is copied.
  EXPECT_EQ(GetDIBits(canvas.dc(), canvas.bitmap(), 4, 1, &row, &bi, DIB_RGB_COLORS), 0);
}

TEST(Bitmaps, GetDIBitsWithoutBitsDescribesTheBitmap) {
  HBITMAP b = CreateBitmap(7, 5, 1, 32, nullptr);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  // With no bits buffer, the call fills in the header and still returns the line count.
  EXPECT_EQ(GetDIBits(nullptr, b, 0, 5, nullptr, &bi, DIB_RGB_COLORS), 5);
  EXPECT_EQ(bi.bmiHeader.biWidth, 7);
  EXPECT_EQ(bi.bmiHeader.biHeight, 5);
  EXPECT_EQ(bi.bmiHeader.biBitCount, 32);
  // 7 * 5 pixels at 4 bytes each is 140 bytes.
  EXPECT_EQ(bi.bmiHeader.biSizeImage, 7u * 5u * 4u);
  DeleteObject(b);
}

TEST(Bitmaps, BadDibHeadersAreRefused) {
  HBITMAP b = CreateBitmap(2, 2, 1, 32, nullptr);
  std::uint32_t bits[4] = {};
  BITMAPINFO bi = Info(2, 2, 16);
  // 16-bit DIBs are refused.
  EXPECT_EQ(SetDIBits(nullptr, b, 0, 2, bits, &bi, DIB_RGB_COLORS), 0);
  // 0x10000 squared is 2^32 pixels.
  bi = Info(0x10000, 0x10000, 32);  // over the pixel cap
  EXPECT_EQ(SetDIBits(nullptr, b, 0, 2, bits, &bi, DIB_RGB_COLORS), 0);
  // p starts non-null so the test can see that a refused section writes null back.
  void* p = reinterpret_cast<void*>(1);
  EXPECT_EQ(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &p, nullptr, 0), nullptr);
  EXPECT_EQ(p, nullptr);
  // INT32_MIN has no positive int counterpart, so it has no row count for a top-down image; it
  // must still be refused.
  bi = Info(2, INT32_MIN, 32);
  EXPECT_EQ(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &p, nullptr, 0), nullptr);
  EXPECT_EQ(CreateBitmap(-1, 5, 1, 32, nullptr), nullptr);
  EXPECT_EQ(CreateBitmap(100000, 100000, 1, 32, nullptr), nullptr);
  DeleteObject(b);
}

struct SectionCase {
  const char* name;
  int bpp;
  bool topDown;
};

class DibSections : public ::testing::TestWithParam<SectionCase> {};

// A section's bits and its bitmap share pixels: writes through the bits show in GetPixel, and
// SetPixel shows in the bits, with no copy call in between.
TEST_P(DibSections, BitsAndDrawingStayInStep) {
  const SectionCase& c = GetParam();
  const int w = 3, h = 2, stride = ((w * c.bpp + 31) / 32) * 4;
  BITMAPINFO bi = Info(w, c.topDown ? -h : h, c.bpp);
  void* bits = nullptr;
  HBITMAP b = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(b, nullptr);
  ASSERT_NE(bits, nullptr);
  auto* bytes = static_cast<std::uint8_t*>(bits);
  // Caller writes image pixel (0,0) (the top-left) through the bits.
  const int topRow = c.topDown ? 0 : h - 1;
  bytes[topRow * stride + 0] = 0x30;  // blue
  bytes[topRow * stride + 1] = 0x20;  // green
  bytes[topRow * stride + 2] = 0x10;  // red
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, b);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0x10, 0x20, 0x30));
  // Drawing shows up in the bits: the bottom-right pixel.
  SetPixel(dc, w - 1, h - 1, RGB(0xAA, 0xBB, 0xCC));
  const int bottomRow = c.topDown ? h - 1 : 0;
  const std::uint8_t* p = bytes + bottomRow * stride + (w - 1) * (c.bpp / 8);
  EXPECT_EQ(RGB(p[2], p[1], p[0]), RGB(0xAA, 0xBB, 0xCC));
  DIBSECTION ds;
  // Passing the size of DIBSECTION asks for the full section description, and the return is the
  // number of bytes filled.
  EXPECT_EQ(GetObject(b, sizeof ds, &ds), static_cast<int>(sizeof ds));
  EXPECT_EQ(ds.dsBm.bmBits, bits);
  // The reported row width is the padded stride, 12 bytes for both depths at width 3.
  EXPECT_EQ(ds.dsBm.bmWidthBytes, stride);
  EXPECT_EQ(ds.dsBm.bmBitsPixel, c.bpp);
  // The height keeps the sign it was created with.
  EXPECT_EQ(ds.dsBmih.biHeight, bi.bmiHeader.biHeight);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(b);
}

INSTANTIATE_TEST_SUITE_P(Table, DibSections,
                         ::testing::Values(SectionCase{"Bits32TopDownSharesPixels", 32, true},
                                           SectionCase{"Bits32BottomUp", 32, false},
                                           SectionCase{"Bits24BottomUp", 24, false},
                                           SectionCase{"Bits24TopDown", 24, true}),
                         [](const ::testing::TestParamInfo<SectionCase>& p) { return std::string(p.param.name); });

TEST(Bitmaps, TopDown32BitSectionBitsAreTheSurfacePixels) {
  BITMAPINFO bi = Info(4, -4, 32);
  void* bits = nullptr;
  HBITMAP b = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  // A 32-bit top-down section has the surface's own layout, so the bits pointer is the surface's
  // pixel memory itself.
  EXPECT_EQ(bits, platform::gdi::GetBitmapSurface(b)->Pixels());
  DeleteObject(b);
}

TEST(Bitmaps, CreateBitmapReadsMonochromeRowsPaddedToWords) {
  // 10 pixels wide: 2 bytes per row; bit 1 is white.
  const std::uint8_t bits[] = {0b10100000, 0b01000000, 0b00000000, 0b11000000};
  HBITMAP b = CreateBitmap(10, 2, 1, 1, bits);
  auto s = platform::gdi::GetBitmapSurface(b);
  ASSERT_NE(s, nullptr);
  // Alpha is masked off; only the colour is checked.
  EXPECT_EQ(s->At(0, 0) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(s->At(1, 0) & 0xFFFFFF, 0u);
  EXPECT_EQ(s->At(2, 0) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(s->At(9, 0) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(s->At(0, 1) & 0xFFFFFF, 0u);
  EXPECT_EQ(s->At(8, 1) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(s->At(9, 1) & 0xFFFFFF, 0xFFFFFFu);
  DeleteObject(b);
}

TEST(Bitmaps, CompatibleBitmapOfAFreshMemoryDcIsMonochrome) {
  HDC mem = CreateCompatibleDC(nullptr);
  // A fresh memory DC holds a 1-bit bitmap, so a bitmap compatible with it is monochrome.
  HBITMAP mono = CreateCompatibleBitmap(mem, 4, 4);
  BITMAP bm;
  GetObject(mono, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  HBITMAP colour = CreateCompatibleBitmap(nullptr, 4, 4);
  GetObject(colour, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  SelectObject(mem, colour);
  // Once a 32-bit bitmap is selected, compatible bitmaps follow its depth.
  HBITMAP colour2 = CreateCompatibleBitmap(mem, 4, 4);
  GetObject(colour2, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  DeleteDC(mem);
  DeleteObject(mono);
  DeleteObject(colour);
  DeleteObject(colour2);
}

TEST(Bitmaps, DrawingIntoAMonochromeBitmapGivesBlackOrWhite) {
  Canvas mono(2, 1, 1);
  // SetPixel returns the colour actually stored: light colours become white and dark colours
  // black.
  EXPECT_EQ(SetPixel(mono.dc(), 0, 0, RGB(250, 240, 230)), RGB(255, 255, 255));
  EXPECT_EQ(SetPixel(mono.dc(), 1, 0, RGB(20, 30, 40)), RGB(0, 0, 0));
  EXPECT_EQ(GetDeviceCaps(mono.dc(), BITSPIXEL), 1);
}

TEST(Bitmaps, PixelsOutsideTheBitmapAreInvalid) {
  Canvas c(2, 2);
  // Coordinate 2 equals the width, so it is already outside.
  EXPECT_EQ(GetPixel(c.dc(), 2, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(c.dc(), -1, 0), CLR_INVALID);
  EXPECT_EQ(SetPixel(c.dc(), 0, 2, RGB(1, 1, 1)), CLR_INVALID);
  EXPECT_EQ(SetPixel(c.dc(), 1, 1, 0xFF00000F), RGB(212, 208, 200)) << "system colours resolve";
}

}  // namespace

namespace {

TEST(Bitmaps, BitfieldSectionsNeedTheOrdinaryMasks) {
  struct {
    BITMAPINFOHEADER h;
    DWORD masks[3];
  } info{};
  info.h.biSize = sizeof(BITMAPINFOHEADER);
  info.h.biWidth = 2;
  info.h.biHeight = -2;
  info.h.biPlanes = 1;
  info.h.biBitCount = 32;
  info.h.biCompression = BI_BITFIELDS;
  info.masks[0] = 0x00FF0000u;
  info.masks[1] = 0x0000FF00u;
  info.masks[2] = 0x000000FFu;
  void* bits = nullptr;
  HBITMAP b = CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
  EXPECT_NE(b, nullptr);
  DeleteObject(b);
  // Only masks equal to the plain 8-8-8 layout are accepted.
  info.masks[0] = 0x0000F800u;  // 5-6-5 style: refused rather than drawn wrong
  EXPECT_EQ(CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0),
            nullptr);
}

}  // namespace
