// Icons, image lists, pictures from memory and the system bitmaps.
#include "gdi_test_support.h"
#include "platform/gdi/codecs/bmp.h"
#include "platform/gdi/codecs/ico.h"

using gdi_test::Canvas;
using gdi_test::kBlack;
using gdi_test::kWhite;

namespace {

// Destination fill colour, distinct from ink, black and white, so a pixel that still reads kUnder
// was left untouched.
constexpr COLORREF kUnder = RGB(7, 77, 177);
constexpr COLORREF kInk = RGB(200, 10, 20);

// A 4x4 icon: left half opaque ink, right half transparent (mask white).
HICON MaskedIcon() {
  // The colour canvas starts as all ink and the mask starts as all black (opaque); the loop then
  // makes columns 2 and 3 transparent.
  Canvas color(4, 4, 32, kInk), mask(4, 4, 1, kBlack);
  for (int y = 0; y < 4; ++y)
    for (int x = 2; x < 4; ++x) {
      mask.Set(x, y, kWhite);
      // A white mask pixel keeps the destination (AND) and a black colour pixel then changes
      // nothing (XOR), so the right half draws as fully transparent.
      color.Set(x, y, kBlack);  // the platform's convention for masked pixels
    }
  ICONINFO ii;
  ii.hbmColor = color.bitmap();
  ii.hbmMask = mask.bitmap();
  // The returned icon must still be usable after color and mask go out of scope here; the test
  // below relies on the icon keeping its own copies of the bitmaps.
  return CreateIconIndirect(&ii);
}

TEST(Icons, MaskedIconKeepsTheDestinationWhereTheMaskIsWhite) {
  HICON icon = MaskedIcon();
  ASSERT_NE(icon, nullptr);
  Canvas dst(6, 6, 32, kUnder);
  // Zero width and height draw the icon at its own 4x4 size, so at offset (1,1) it covers x and y
  // from 1 to 4.
  ASSERT_TRUE(DrawIconEx(dst.dc(), 1, 1, icon, 0, 0, 0, nullptr, DI_NORMAL));
  // Destination x 1 and 2 are icon columns 0 and 1 (opaque ink); destination x 3 and 4 are icon
  // columns 2 and 3 (masked).
  EXPECT_EQ(dst.At(1, 1), kInk);
  EXPECT_EQ(dst.At(2, 4), kInk);
  EXPECT_EQ(dst.At(3, 1), kUnder);
  EXPECT_EQ(dst.At(4, 4), kUnder);
  // RECT right and bottom are exclusive, so {1,1,5,5} is exactly the 4x4 area the icon covers.
  EXPECT_TRUE(dst.UnchangedOutside(RECT{1, 1, 5, 5}, kUnder));
  // The parts alone, scaled to 8x8.
  Canvas maskOnly(8, 8, 32, kUnder);
  // Scaled 2x: icon column 0 becomes destination x 0–1 (black mask) and icon column 3 becomes x
  // 6–7 (white mask).
  DrawIconEx(maskOnly.dc(), 0, 0, icon, 8, 8, 0, nullptr, DI_MASK);
  EXPECT_EQ(maskOnly.At(0, 0), kBlack);
  EXPECT_EQ(maskOnly.At(7, 7), kWhite);
  Canvas imageOnly(8, 8, 32, kUnder);
  DrawIconEx(imageOnly.dc(), 0, 0, icon, 8, 8, 0, nullptr, DI_IMAGE);
  // Destination x 3 comes from icon column 1 (ink); x 4 comes from icon column 2, whose colour
  // pixel was set to black in MaskedIcon.
  EXPECT_EQ(imageOnly.At(3, 3), kInk);
  EXPECT_EQ(imageOnly.At(4, 3), kBlack);
  EXPECT_TRUE(DestroyIcon(icon));
  // Destroying the same handle twice fails, and a destroyed handle can no longer be drawn.
  EXPECT_FALSE(DestroyIcon(icon));
  EXPECT_FALSE(DrawIconEx(dst.dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
}

TEST(Icons, AlphaIconBlends) {
  auto pixels = platform::Surface::Create(2, 1);
  // Surface pixels are ARGB with alpha in the top byte.
  pixels->Set(0, 0, 0xFFFF0000u);  // opaque red
  pixels->Set(1, 0, 0x80FFFFFFu);  // half white
  HBITMAP color = platform::gdi::CreateBitmapFromSurface(pixels, 32);
  HBITMAP mask = CreateBitmap(2, 1, 1, 1, nullptr);
  ICONINFO ii;
  ii.hbmColor = color;
  ii.hbmMask = mask;
  HICON icon = CreateIconIndirect(&ii);
  DeleteObject(color);  // the icon keeps copies
  DeleteObject(mask);
  Canvas dst(2, 1, 32, kBlack);
  ASSERT_TRUE(DrawIcon(dst.dc(), 0, 0, icon));
  EXPECT_EQ(dst.At(0, 0), RGB(255, 0, 0));
  // Alpha 0x80 is 128, so half white over black gives 255 × 128 / 255 = 128 in each channel.
  EXPECT_EQ(dst.At(1, 0), RGB(128, 128, 128));
  ICONINFO back;
  // GetIconInfo hands back new bitmaps that the caller must delete, as done below.
  ASSERT_TRUE(GetIconInfo(icon, &back));
  BITMAP bm;
  GetObject(back.hbmColor, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 2);
  // The colour part keeps 32 bits and the mask stays at 1 bit.
  EXPECT_EQ(bm.bmBitsPixel, 32);
  GetObject(back.hbmMask, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  DeleteObject(back.hbmColor);
  DeleteObject(back.hbmMask);
  DestroyIcon(icon);
}

// Builds a square, fully opaque, 32-bit icon entry of one colour; the tests set red equal to the
// size so a drawn pixel shows which entry was chosen.
platform::codecs::IconImage Solid(int size, COLORREF c) {
  platform::codecs::IconImage image;
  image.width = image.height = size;
  image.color.pixels = platform::Surface::Create(size, size);
  image.color.bitsPerPixel = 32;
  image.color.hasAlpha = true;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) image.color.pixels->Set(x, y, platform::ArgbFromColorRef(c));
  return image;
}

TEST(Icons, LoadFromMemoryAndCopyImagePickTheBestSize) {
  const std::vector<std::uint8_t> file =
      platform::codecs::EncodeIco({Solid(16, RGB(16, 0, 0)), Solid(32, RGB(32, 0, 0)), Solid(48, RGB(48, 0, 0))});
  ASSERT_FALSE(file.empty());
  // An exact 16x16 request must choose the 16-pixel entry.
  HICON icon = platform::gdi::LoadIconFromMemory(file, 16, 16);
  ASSERT_NE(icon, nullptr);
  Canvas dst(64, 64);
  DrawIconEx(dst.dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
  EXPECT_EQ(dst.At(15, 15), RGB(16, 0, 0));
  // The image is not scaled up to the canvas, so (16,16) keeps the canvas's black start colour.
  EXPECT_EQ(dst.At(16, 16), kBlack) << "drawn at its own size";
  const struct {
    int size;
    COLORREF picked;
  } cases[] = {{32, RGB(32, 0, 0)}, {24, RGB(32, 0, 0)}, {40, RGB(48, 0, 0)}, {64, RGB(48, 0, 0)}, {8, RGB(16, 0, 0)}};
  for (const auto& c : cases) {
    // CopyImage picks an entry for the requested size and scales it to c.size, so the pixel at
    // (size-1, size-1) shows the picked colour.
    HICON copy = static_cast<HICON>(CopyImage(icon, IMAGE_ICON, c.size, c.size, 0));
    ASSERT_NE(copy, nullptr);
    // Refill the canvas so pixels left over from the previous, larger copy cannot pass the check
    // at (size, size).
    dst.Fill(kBlack);
    DrawIconEx(dst.dc(), 0, 0, copy, 0, 0, 0, nullptr, DI_NORMAL);
    EXPECT_EQ(dst.At(c.size - 1, c.size - 1), c.picked) << c.size;
    // A 64-pixel copy fills the whole 64x64 canvas, so (64,64) would lie outside it.
    if (c.size < 64) {
      EXPECT_EQ(dst.At(c.size, c.size), kBlack) << c.size;
    }
    DestroyIcon(copy);
  }
  DestroyIcon(icon);
  const std::uint8_t junk[] = {0, 0, 1, 0, 200, 0, 1, 2, 3};
  // Bytes that do not form a complete icon file, and an empty buffer, both give null rather than
  // an icon.
  EXPECT_EQ(platform::gdi::LoadIconFromMemory(junk, 16, 16), nullptr);
  EXPECT_EQ(platform::gdi::LoadIconFromMemory({}, 16, 16), nullptr);
}

TEST(Pictures, BitmapFromBmpBytesAndGarbage) {
  auto pixels = platform::Surface::Create(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) pixels->Set(x, y, platform::ArgbFromColorRef(RGB(x * 80, y * 100, 7)));
  const std::vector<std::uint8_t> bmp = platform::codecs::EncodeBmp(*pixels, 24);
  ASSERT_FALSE(bmp.empty());
  HBITMAP b = platform::gdi::LoadBitmapFromMemory(bmp);
  ASSERT_NE(b, nullptr);
  BITMAP bm;
  GetObject(b, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 3);
  EXPECT_EQ(bm.bmHeight, 2);
  // The loaded bitmap keeps the file's 24 bits per pixel.
  EXPECT_EQ(bm.bmBitsPixel, 24);
  auto s = platform::gdi::GetBitmapSurface(b);
  EXPECT_EQ(platform::ColorRefFromArgb(s->At(2, 1)), RGB(160, 100, 7));
  DeleteObject(b);
  // Twenty bytes end inside the BMP headers, so the loader must fail rather than read past the
  // data.
  std::vector<std::uint8_t> cut(bmp.begin(), bmp.begin() + 20);
  EXPECT_EQ(platform::gdi::LoadBitmapFromMemory(cut), nullptr);
  const std::uint8_t text[] = {'h', 'e', 'l', 'l', 'o'};
  // Text with no BMP signature is rejected.
  EXPECT_EQ(platform::gdi::LoadBitmapFromMemory(text), nullptr);
}

TEST(ImageLists, AddMaskedDrawsTransparentlyAndCountsImages) {
  const COLORREF key = RGB(255, 0, 255);
  // The 8x4 strip holds two 4x4 images side by side; key pixel (0,0) lies in image 0, and key
  // pixel (5,1) is (1,1) of image 1.
  Canvas strip(8, 4, 32, kInk);  // two 4x4 images
  strip.Set(0, 0, key);
  strip.Set(5, 1, key);
  HIMAGELIST list = ImageList_Create(4, 4, ILC_COLOR24 | ILC_MASK, 2, 2);
  ASSERT_NE(list, nullptr);
  // AddMasked returns the index of the first image it added; the 8-pixel width splits into two
  // 4-wide images.
  EXPECT_EQ(ImageList_AddMasked(list, strip.bitmap(), key), 0);
  EXPECT_EQ(ImageList_GetImageCount(list), 2);
  Canvas dst(4, 4, 32, kUnder);
  // Image 1's key pixel at (1,1) shows the destination; all its other pixels are ink.
  ASSERT_TRUE(ImageList_Draw(list, 1, dst.dc(), 0, 0, ILD_TRANSPARENT));
  EXPECT_EQ(dst.At(1, 1), kUnder);
  EXPECT_EQ(dst.At(0, 0), kInk);
  EXPECT_EQ(dst.At(3, 3), kInk);
  // A background colour shows through the mask with ILD_NORMAL.
  ImageList_SetBkColor(list, RGB(0, 255, 0));
  ImageList_Draw(list, 0, dst.dc(), 0, 0, ILD_NORMAL);
  // Image 0's key pixel at (0,0) takes the list's background colour instead of the destination.
  EXPECT_EQ(dst.At(0, 0), RGB(0, 255, 0));
  // Indices past the last image, and negative indices, are refused.
  EXPECT_FALSE(ImageList_Draw(list, 2, dst.dc(), 0, 0, ILD_NORMAL));
  EXPECT_FALSE(ImageList_Draw(list, -1, dst.dc(), 0, 0, ILD_NORMAL));
  int cx = 0, cy = 0;
  EXPECT_TRUE(ImageList_GetIconSize(list, &cx, &cy));
  EXPECT_EQ(cx, 4);
  EXPECT_TRUE(ImageList_Remove(list, 0));
  EXPECT_EQ(ImageList_GetImageCount(list), 1);
  EXPECT_TRUE(ImageList_Destroy(list));
  // After Destroy the handle is stale: its count reads 0 and adding to it returns -1.
  EXPECT_EQ(ImageList_GetImageCount(list), 0);
  EXPECT_EQ(ImageList_Add(list, strip.bitmap(), nullptr), -1);
  // A zero image width is refused.
  EXPECT_EQ(ImageList_Create(0, 4, ILC_COLOR32, 1, 1), nullptr);
}

TEST(ImageLists, Color32KeepsAlpha) {
  auto pixels = platform::Surface::Create(2, 1);
  // Alpha 0 makes this pixel fully transparent, so a 32-bit list must leave kUnder under it while
  // still drawing the opaque green pixel.
  pixels->Set(0, 0, 0x00FFFFFFu);  // fully transparent white
  pixels->Set(1, 0, 0xFF00FF00u);
  HBITMAP b = platform::gdi::CreateBitmapFromSurface(pixels, 32);
  HIMAGELIST list = ImageList_Create(2, 1, ILC_COLOR32, 1, 1);
  EXPECT_EQ(ImageList_Add(list, b, nullptr), 0);
  Canvas dst(2, 1, 32, kUnder);
  ImageList_Draw(list, 0, dst.dc(), 0, 0, ILD_NORMAL);
  EXPECT_EQ(dst.At(0, 0), kUnder);
  EXPECT_EQ(dst.At(1, 0), RGB(0, 255, 0));
  ImageList_Destroy(list);
  DeleteObject(b);
}

TEST(SystemBitmaps, CheckMarkIsAMonochromeMarkOnBackground) {
  HBITMAP check = platform::gdi::LoadSystemBitmap(OBM_CHECK);
  ASSERT_NE(check, nullptr);
  BITMAP bm;
  GetObject(check, sizeof bm, &bm);
  // The check mark is a 1-bit bitmap.
  EXPECT_EQ(bm.bmBitsPixel, 1);
  // Blitted onto colour: mark in the text colour, the rest in the background colour.
  HDC src = CreateCompatibleDC(nullptr);
  // Keep the DC's previous bitmap so it can be selected back in before the DC and the check bitmap
  // are deleted.
  HGDIOBJ old = SelectObject(src, check);
  Canvas dst(bm.bmWidth, bm.bmHeight);
  SetTextColor(dst.dc(), RGB(0, 0, 128));
  SetBkColor(dst.dc(), RGB(212, 208, 200));
  // A 1-bit source blitted onto colour takes the destination's text and background colours.
  BitBlt(dst.dc(), 0, 0, bm.bmWidth, bm.bmHeight, src, 0, 0, SRCCOPY);
  const int mark = dst.CountColor(RGB(0, 0, 128));
  EXPECT_GT(mark, 10);
  // Every pixel is either the mark colour or the background colour; no third colour appears.
  EXPECT_EQ(mark + dst.CountColor(RGB(212, 208, 200)), bm.bmWidth * bm.bmHeight);
  SelectObject(src, old);
  DeleteDC(src);
  DeleteObject(check);
  // These system bitmaps are 16 pixels wide and 32-bit, unlike the monochrome check mark.
  for (int obm : {OBM_UPARROW, OBM_DNARROWD, OBM_LFARROWI, OBM_RGARROW, OBM_COMBO}) {
    HBITMAP arrow = platform::gdi::LoadSystemBitmap(obm);
    ASSERT_NE(arrow, nullptr) << obm;
    GetObject(arrow, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 16);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    DeleteObject(arrow);
  }
  // An id the loader does not provide yields null.
  EXPECT_EQ(platform::gdi::LoadSystemBitmap(1), nullptr);
}

}  // namespace

namespace {

TEST(ImageLists, MaskKeepsTheDestinationWhateverThePictureHolds) {
  // The picture is ink even under the transparent mask pixel, unlike MaskedIcon, which blacked
  // such colour pixels.
  Canvas picture(2, 1, 32, kInk);  // not black under the mask
  Canvas mask(2, 1, 1, kBlack);
  // The mask is black at x 0 (draw the picture) and white at x 1 (keep the destination).
  mask.Set(1, 0, kWhite);
  HIMAGELIST list = ImageList_Create(2, 1, ILC_COLOR24 | ILC_MASK, 1, 1);
  ASSERT_EQ(ImageList_Add(list, picture.bitmap(), mask.bitmap()), 0);
  Canvas dst(2, 1, 32, kUnder);
  ImageList_Draw(list, 0, dst.dc(), 0, 0, ILD_TRANSPARENT);
  EXPECT_EQ(dst.At(0, 0), kInk);
  // The destination is kept even though the picture is not black there.
  EXPECT_EQ(dst.At(1, 0), kUnder);
  // ILD_MASK draws the mask itself: black where opaque, white where transparent.
  ImageList_Draw(list, 0, dst.dc(), 0, 0, ILD_MASK);
  EXPECT_EQ(dst.At(0, 0), kBlack);
  EXPECT_EQ(dst.At(1, 0), kWhite);
  ImageList_Destroy(list);
}

}  // namespace
