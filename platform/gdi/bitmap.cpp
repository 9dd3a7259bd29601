// Bitmaps, DIB sections and the device-independent bits calls.
#include "platform/gdi/bitmap.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/draw_target.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/sys_colors.h"

using namespace platform;
using namespace platform::gdi;

namespace {

// The product is computed in 64 bits, so 100000 × 100000 cannot overflow before it is compared
// with Surface::kMaxPixels. Zero and negative sizes fail.
bool SizeOk(int width, int height) {
  return width > 0 && height > 0 && static_cast<std::int64_t>(width) * height <= Surface::kMaxPixels;
}

// Rows are padded to 4 bytes. A width of 3 at 24 bpp gives (72 + 31) / 32 × 4 = 12 bytes: 9 bytes
// of pixels and 3 of padding.
int DibStride(int width, int bpp) { return ((width * bpp + 31) / 32) * 4; }

HBITMAP NewBitmap(std::shared_ptr<Surface> pixels, int bpp) {
  auto b = std::make_unique<BitmapObject>();
  b->pixels = std::move(pixels);
  b->bitsPixel = bpp;
  return AddBitmap(std::move(b));
}

// At 1 bpp, bits are read most significant first, and a set bit gives kMonoWhite. At 24 bpp the
// bytes are B, G, R, so 10 20 30 gives 0xFF302010 with forced alpha. At 32 bpp the value is copied
// whole, including the top byte. Any other depth gives 0.
std::uint32_t ReadPixel(const std::uint8_t* row, int x, int bpp) {
  switch (bpp) {
    case 1: return (row[x >> 3] & (0x80 >> (x & 7))) ? kMonoWhite : kMonoBlack;
    case 24: {
      const std::uint8_t* p = row + x * 3;
      return 0xFF000000u | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
    }
    case 32: {
      std::uint32_t v;
      std::memcpy(&v, row + x * 4, 4);
      return v;
    }
    default: return 0;
  }
}

// A DIB header we can read or write: 24 or 32 bits, uncompressed (or the
// standard 32-bit bitfields), sane size.
bool SupportedDib(const BITMAPINFO& info) {
  const BITMAPINFOHEADER& h = info.bmiHeader;
  // A larger header is accepted; only the base fields are read, and the masks are read after
  // biSize.
  if (h.biSize < sizeof(BITMAPINFOHEADER)) return false;
  if (h.biBitCount != 24 && h.biBitCount != 32) return false;
  if (h.biCompression == BI_BITFIELDS) {
    // The three masks follow the header (the platform's layout); only the
    // ordinary 8-8-8 layout is ours.
    if (h.biBitCount != 32) return false;
    DWORD masks[3];
    std::memcpy(masks, reinterpret_cast<const std::uint8_t*>(&info) + h.biSize, sizeof masks);
    // Only red at bit 16, green at 8 and blue at 0 pass. That is the layout the raw 32-bit copy in
    // ReadPixel assumes.
    if (masks[0] != 0x00FF0000u || masks[1] != 0x0000FF00u || masks[2] != 0x000000FFu) return false;
  } else if (h.biCompression != BI_RGB) {
    return false;
  }
  // INT32_MIN has no positive negation, so it is rejected before the absolute value is taken.
  if (h.biHeight == INT32_MIN) return false;
  return SizeOk(h.biWidth, h.biHeight < 0 ? -h.biHeight : h.biHeight);
}

}  // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  // Depths up to 32 are accepted, but only 1, 24 and 32 are read from bits.
  if (planes != 1 || bitsPerPixel == 0 || bitsPerPixel > 32) return nullptr;
  if (!SizeOk(width, height)) return nullptr;
  auto surface = Surface::Create(width, height);
  const int bpp = static_cast<int>(bitsPerPixel);
  // Monochrome bitmaps start as kMonoBlack everywhere. Other depths keep the surface's initial
  // contents.
  if (bpp == 1) std::fill(surface->Pixels(), surface->Pixels() + std::size_t(width) * height, kMonoBlack);
  if (bits && (bpp == 1 || bpp == 24 || bpp == 32)) {
    // The rows of this call are padded to 2 bytes, not 4. A width of 3 at 1 bpp gives (3 + 15) /
    // 16 × 2 = 2 bytes, where DibStride would give 4.
    const int stride = ((width * bpp + 15) / 16) * 2;
    const auto* src = static_cast<const std::uint8_t*>(bits);
    for (int y = 0; y < height; ++y) {
      std::uint32_t* row = surface->Row(y);
      const std::uint8_t* in = src + static_cast<std::size_t>(y) * stride;
      for (int x = 0; x < width; ++x) row[x] = ReadPixel(in, x, bpp);
    }
  }
  return NewBitmap(std::move(surface), bpp);
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  // As on the platform: a DC still holding its initial 1x1 monochrome
  // bitmap is monochrome, and so is what it makes; a zero size gives 1x1 mono.
  bool mono = false;
  // A null DC counts as colour. An unknown handle fails, and DcPixels reports whether the DC is
  // monochrome through the pointer.
  if (dc) {
    const DcObject* d = FindDc(dc);
    if (!d) return nullptr;
    DcPixels(*d, &mono);
  }
  // This check comes before SizeOk, which would reject a zero size. Negative sizes still fail
  // there.
  if (width == 0 || height == 0) return CreateBitmap(1, 1, 1, 1, nullptr);
  if (!SizeOk(width, height)) return nullptr;
  return mono ? CreateBitmap(width, height, 1, 1, nullptr) : NewBitmap(Surface::Create(width, height), 32);
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD) {
  if (bits) *bits = nullptr;
  // *bits was already cleared above, so every failure leaves the caller's pointer null. Only
  // DIB_RGB_COLORS is accepted, and a non-null section handle is refused.
  if (!info || section || usage != DIB_RGB_COLORS || !SupportedDib(*info)) return nullptr;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  const int width = h.biWidth, height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  auto b = std::make_unique<BitmapObject>();
  b->pixels = Surface::Create(width, height);
  b->bitsPixel = h.biBitCount;
  b->isDibSection = true;
  b->dibHeader = h;
  // The stored header is reduced to the base size and its image size is recomputed. A width of 10
  // at 24 bpp gives a stride of (240 + 31) / 32 × 4 = 32 bytes per row.
  b->dibHeader.biSize = sizeof(BITMAPINFOHEADER);
  b->dibHeader.biSizeImage = static_cast<DWORD>(DibStride(width, h.biBitCount)) * static_cast<DWORD>(height);
  // Only 32-bit top-down rows match the surface's row order and pixel layout, so only they are
  // shared. Bottom-up or 24-bit DIBs get a zero-filled shadow buffer, which SyncFromDib and
  // SyncToDib convert.
  if (h.biBitCount == 32 && h.biHeight < 0) {
    b->dibBits = b->pixels->Pixels();  // the same memory: no copying ever
  } else {
    b->dib = std::make_unique<DibShadow>();
    b->dib->bitsPerPixel = h.biBitCount;
    b->dib->bottomUp = h.biHeight > 0;
    b->dib->stride = DibStride(width, h.biBitCount);
    b->dib->bits.assign(static_cast<std::size_t>(b->dib->stride) * static_cast<std::size_t>(height), 0);
    b->dibBits = b->dib->bits.data();
  }
  // The pointer is read before b is moved into AddBitmap, after which b is empty.
  void* visible = b->dibBits;
  HBITMAP handle = AddBitmap(std::move(b));
  if (bits) *bits = visible;
  return handle;
}

int GetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage) {
  BitmapObject* b = FindBitmap(bitmap);
  if (!b || !info || usage != DIB_RGB_COLORS || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) return 0;
  // Edits the caller made in the DIB memory are pulled into the surface first, so the read sees
  // them.
  SyncFromDib(*b);
  const Surface& s = *b->pixels;
  BITMAPINFOHEADER& h = info->bmiHeader;
  if (!bits) {
    // Describe the bitmap: its size and, unless asked for another, its depth.
    if (h.biBitCount == 0) h.biBitCount = static_cast<WORD>(b->bitsPixel == 1 ? 1 : (b->bitsPixel <= 24 ? 24 : 32));
    h.biWidth = s.Width();
    h.biHeight = s.Height();
    h.biPlanes = 1;
    h.biCompression = BI_RGB;
    h.biSizeImage = static_cast<DWORD>(DibStride(s.Width(), h.biBitCount)) * static_cast<DWORD>(s.Height());
    return s.Height();
  }
  if (h.biBitCount != 24 && h.biBitCount != 32) return 0;
  // A zero height also counts as bottom-up. With a bitmap 10 rows high, DIB row 0 is surface row
  // 9.
  const bool bottomUp = h.biHeight >= 0;
  const int bpp = h.biBitCount;
  const int stride = DibStride(s.Width(), bpp);
  if (start >= static_cast<UINT>(s.Height())) return 0;
  const int count = static_cast<int>(std::min<UINT>(lines, static_cast<UINT>(s.Height()) - start));
  auto* out = static_cast<std::uint8_t*>(bits);
  for (int i = 0; i < count; ++i) {
    const int dibRow = static_cast<int>(start) + i;
    const int y = bottomUp ? s.Height() - 1 - dibRow : dibRow;
    const std::uint32_t* src = s.Row(y);
    std::uint8_t* dst = out + static_cast<std::size_t>(i) * stride;
    if (bpp == 32) {
      // A 32-bit row needs no padding, since 4 × width is already a multiple of 4.
      std::memcpy(dst, src, static_cast<std::size_t>(s.Width()) * 4);
    } else {
      for (int x = 0; x < s.Width(); ++x) {
        dst[x * 3] = static_cast<std::uint8_t>(src[x]);
        dst[x * 3 + 1] = static_cast<std::uint8_t>(src[x] >> 8);
        dst[x * 3 + 2] = static_cast<std::uint8_t>(src[x] >> 16);
      }
      // The padding bytes are zeroed; for a width of 3 these are bytes 9 to 11.
      std::fill(dst + s.Width() * 3, dst + stride, 0);
    }
  }
  // biHeight is left as the caller gave it, so their choice of row order stands.
  h.biWidth = s.Width();
  h.biSizeImage = static_cast<DWORD>(stride) * static_cast<DWORD>(s.Height());
  return count;
}

int SetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
  BitmapObject* b = FindBitmap(bitmap);
  if (!b || !bits || !info || usage != DIB_RGB_COLORS || !SupportedDib(*info)) return 0;
  SyncFromDib(*b);
  Surface& s = *b->pixels;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  const int dibHeight = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  const bool bottomUp = h.biHeight > 0;
  const int bpp = h.biBitCount;
  const int stride = DibStride(h.biWidth, bpp);
  if (start >= static_cast<UINT>(dibHeight)) return 0;
  const int count = static_cast<int>(std::min<UINT>(lines, static_cast<UINT>(dibHeight) - start));
  // The source may differ in size from the bitmap. Columns past the bitmap's width are skipped
  // here, and rows past its height are skipped below.
  const int width = std::min(h.biWidth, s.Width());
  const auto* in = static_cast<const std::uint8_t*>(bits);
  const bool mono = b->bitsPixel == 1;
  for (int i = 0; i < count; ++i) {
    const int dibRow = static_cast<int>(start) + i;
    // Row mapping uses the DIB's own height. With a DIB 20 rows high and a bitmap 10 rows high,
    // DIB row 0 maps to y = 19 and is skipped.
    const int y = bottomUp ? dibHeight - 1 - dibRow : dibRow;
    if (y >= s.Height()) continue;
    const std::uint8_t* src = in + static_cast<std::size_t>(i) * stride;
    std::uint32_t* dst = s.Row(y);
    for (int x = 0; x < width; ++x) {
      std::uint32_t px = ReadPixel(src, x, bpp);
      // 24-bit input already carries alpha from ReadPixel. 32-bit input is forced opaque only for
      // a monochrome bitmap, before MonoFromColor; into a colour bitmap it keeps the source's top
      // byte.
      if (bpp == 24 || mono) px |= 0xFF000000u;
      dst[x] = mono ? MonoFromColor(px) : px;
    }
  }
  // Pushes the change back into the caller-visible DIB memory.
  SyncToDib(*b);
  return count;
}

COLORREF GetPixel(HDC dc, int x, int y) {
  DrawTarget t(dc);
  if (!t.Valid()) return CLR_INVALID;
  // The coordinates are shifted by the target's offset before the visibility test, so the clip is
  // checked in surface coordinates.
  const int sx = x + t.Offset().x, sy = y + t.Offset().y;
  if (!t.IsVisible(sx, sy)) return CLR_INVALID;
  return ColorRefFromArgb(t.Pixels().At(sx, sy));
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  DrawTarget t(dc);
  if (!t.Valid()) return CLR_INVALID;
  const int sx = x + t.Offset().x, sy = y + t.Offset().y;
  if (!t.IsVisible(sx, sy)) return CLR_INVALID;
  // The colour is converted to the target's pixel value. The result is read back from the stored
  // pixel, not echoed from the argument.
  const std::uint32_t px = t.Color(color);
  t.Pixels().Set(sx, sy, px);
  return ColorRefFromArgb(px);
}

BOOL SetPixelV(HDC dc, int x, int y, COLORREF color) { return SetPixel(dc, x, y, color) != CLR_INVALID; }

BOOL GetBitmapDimensionEx(HBITMAP bitmap, SIZE* size) {
  if (!FindBitmap(bitmap) || !size) return FALSE;
  *size = SIZE{};  // never set: the platform's default
  return TRUE;
}
