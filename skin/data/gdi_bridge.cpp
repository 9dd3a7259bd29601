/*
 * Connects the skin's pixel helpers and colour arithmetic to GDI handles. Bitmaps pass in both
 * directions through SkinBitmap views of a handle's surface. Mirror, flip, grey and magenta
 * replacement write back into the handle given, while the rotations work on a copy and return a
 * new handle. It also paints gradients through a DC in clipped bands of one colour, builds the
 * masked menu glyph image list, and renders icons onto a magenta background.
 */
#include "skin/data/gdi_bridge.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "skin/data/bitmap_helpers.h"

namespace skin {

namespace gdi = platform::gdi;

HBITMAP CreateSkinHBitmap(const SkinBitmap& bitmap) {
  if (bitmap.Empty()) return nullptr;
  return gdi::CreateBitmapFromSurface(bitmap.pixels, bitmap.bitsPerPixel);
}

SkinBitmap SkinBitmapFromHBitmap(HBITMAP bitmap) {
  SkinBitmap result;
  auto pixels = gdi::GetBitmapSurface(bitmap);
  if (!pixels) return result;
  BITMAP info{};
  // The depth comes from the handle when GDI reports one and otherwise stays at SkinBitmap's
  // default.
  if (GetObject(bitmap, sizeof info, &info) != 0 && info.bmBitsPixel > 0) result.bitsPerPixel = info.bmBitsPixel;
  result.pixels = std::move(pixels);
  return result;
}

namespace {

// Runs `op` on the handle's pixels in place. The helpers may hand back a
// new surface (a depth change); its pixels are copied back so the handle
// and everyone sharing its pixels see the result.
template <typename Op>
BOOL InPlace(HBITMAP bitmap, Op op) {
  SkinBitmap view = SkinBitmapFromHBitmap(bitmap);
  if (view.Empty()) return FALSE;
  const auto shared = view.pixels;
  op(view);
  // The helpers called here either edit the shared surface directly or, for a new surface of the
  // same size, have it copied back; a new surface of another size is not copied.
  if (view.pixels != shared && view.pixels && view.pixels->Width() == shared->Width() &&
      view.pixels->Height() == shared->Height()) {
    for (int y = 0; y < shared->Height(); ++y)
      for (int x = 0; x < shared->Width(); ++x) shared->Set(x, y, view.pixels->At(x, y));
  }
  return TRUE;
}

template <typename Op>
HBITMAP Turned(HBITMAP bitmap, Op op) {
  SkinBitmap view = SkinBitmapFromHBitmap(bitmap);
  if (view.Empty()) return nullptr;
  // The surface is copied first so the source handle's pixels stay untouched, and the turned copy
  // becomes a separate new handle.
  SkinBitmap copy{std::make_shared<platform::Surface>(*view.pixels), view.bitsPerPixel};
  op(copy);
  return CreateSkinHBitmap(copy);
}

}  // namespace

BOOL Grey(HBITMAP bitmap) { return InPlace(bitmap, [](SkinBitmap& b) { Grey(b); }); }
BOOL ReplaceMagenta(HBITMAP bitmap, COLORREF colour) {
  return InPlace(bitmap, [colour](SkinBitmap& b) { ReplaceMagenta(b, colour); });
}
BOOL MirrorHorizontal(HBITMAP bitmap) { return InPlace(bitmap, [](SkinBitmap& b) { MirrorHorizontal(b); }); }
BOOL FlipVertical(HBITMAP bitmap) { return InPlace(bitmap, [](SkinBitmap& b) { FlipVertical(b); }); }
HBITMAP RotateLeft(HBITMAP bitmap) { return Turned(bitmap, [](SkinBitmap& b) { RotateLeft(b); }); }
HBITMAP RotateRight(HBITMAP bitmap) { return Turned(bitmap, [](SkinBitmap& b) { RotateRight(b); }); }

COLORREF PlainSkinColour(COLORREF colour) {
  // Only a top byte of exactly 0xFF selects a system colour, with the low byte as the GetSysColor
  // index: 0xFF000005 asks for index 5. Any other top byte is simply masked off.
  if ((colour & 0xFF000000u) == 0xFF000000u) return GetSysColor(static_cast<int>(colour & 0xFFu)) & 0xFFFFFFu;
  return colour & 0xFFFFFFu;
}

void GradientFill(HDC dc, const RECT& rect, COLORREF first, bool vertical, COLORREF last) {
  if (!RectVisible(dc, &rect)) return;
  const COLORREF c1 = PlainSkinColour(first);
  const COLORREF c2 = PlainSkinColour(last);
  const int n = vertical ? rect.bottom - rect.top : rect.right - rect.left;
  if (n <= 0) return;
  RECT clip{};
  if (GetClipBox(dc, &clip) == ERROR) return;
  // Band indices are relative to `rect`. With rect.left = 10, n = 100 and a clip from 40 to 70,
  // the bands drawn are 30 through 59.
  const int clipStart = vertical ? clip.top - rect.top : clip.left - rect.left;
  const int clipEnd = vertical ? clip.bottom - rect.top : clip.right - rect.left;
  const int firstBand = std::max(0, clipStart);
  const int lastBand = std::min(n - 1, clipEnd - 1);
  for (int i = firstBand; i <= lastBand;) {
    const COLORREF colour = RampEntry(n, i, c1, c2);
    // Neighbouring bands of one colour share a brush and a fill.
    int end = i + 1;
    while (end <= lastBand && RampEntry(n, end, c1, c2) == colour) ++end;
    // Each band spans the full cross extent of `rect`, and the DC's clipping trims anything
    // outside the clip box.
    RECT band = vertical ? RECT{rect.left, rect.top + i, rect.right, rect.top + end}
                         : RECT{rect.left + i, rect.top, rect.left + end, rect.bottom};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &band, brush);
    DeleteObject(brush);
    i = end;
  }
}

HIMAGELIST CreateMenuGlyphList(const SkinBitmap& glyphs) {
  HBITMAP strip = CreateSkinHBitmap(glyphs);
  if (!strip) return nullptr;
  HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 4, 0);
  // White is the mask colour, so the white ground of the glyph strip becomes transparent; if
  // adding fails, the list is destroyed and null is returned.
  if (list && ImageList_AddMasked(list, strip, RGB(255, 255, 255)) < 0) {
    ImageList_Destroy(list);
    list = nullptr;
  }
  // The strip is deleted on every path once the image list has been given it.
  DeleteObject(strip);
  return list;
}

SkinBitmap IconToSkinBitmap(HICON icon, int cx, int cy) {
  if (!icon || cx <= 0 || cy <= 0) return {};
  auto pixels = std::make_shared<platform::Surface>(cx, cy);
  for (int y = 0; y < cy; ++y)
    for (int x = 0; x < cx; ++x) pixels->Set(x, y, 0xFFFF00FFu);
  SkinBitmap result{pixels, 24};
  HBITMAP target = CreateSkinHBitmap(result);
  HDC dc = CreateCompatibleDC(nullptr);
  // The drawing is read back from `pixels`, the surface that `target` was made from, so only the
  // handle is released afterwards.
  HGDIOBJ old = SelectObject(dc, target);
  const BOOL drawn = DrawIconEx(dc, 0, 0, icon, cx, cy, 0, nullptr, DI_NORMAL);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(target);
  if (!drawn) return {};
  return result;
}

}  // namespace skin
