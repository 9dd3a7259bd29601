/*
 * Stores each image list as a table object holding the cell size, flags, background colour and a
 * vector of IconFrame pictures, and draws a chosen frame with the shared icon-frame drawer. Adding
 * a bitmap slices it into cx-wide cells from left to right. Each cell's mask comes from a key
 * colour, from the matching slice of a mask bitmap, or from a freshly created surface, or it is
 * dropped. A cell keeps per-pixel alpha only in an ILC_COLOR32 list whose pixels carry real
 * transparency. Icons are rescaled to the cell size before they are stored, and every call looks
 * its handle up again, so a stale handle makes the call fail.
 */
#include "platform/gdi/image_list.h"

#include <algorithm>

#include "platform/gdi/draw_internal.h"
#include "platform/gdi/icon_draw.h"
#include "platform/gdi/sys_colors.h"

using namespace platform;
using namespace platform::gdi;

namespace {

// The cx x cy piece of `s` at column `index` (rows past `s` stay clear).
std::shared_ptr<Surface> Piece(const Surface& s, int index, int cx, int cy) {
  // Rows of `out` below the source height keep what Surface::Create gave them. Each copied row
  // starts index*cx pixels in, so the caller must ensure `s` is at least (index+1)*cx wide.
  auto out = Surface::Create(cx, cy);
  const int rows = std::min(cy, s.Height());
  for (int y = 0; y < rows; ++y)
    std::copy_n(s.Row(y) + static_cast<std::size_t>(index) * cx, cx, out->Row(y));
  return out;
}

int AddPieces(ImageListObject& list, const BitmapObject& image, const BitmapObject* mask, const COLORREF* key) {
  const Surface& s = *image.pixels;
  // Only whole cells count. A 50-pixel-wide bitmap in a 16-wide list gives 3 images and ignores
  // the last 2 columns. A bitmap narrower than cx adds nothing and fails.
  const int count = s.Width() / list.cx;
  if (count <= 0) return -1;
  // New images are appended, so the first new index equals the old count.
  const int first = static_cast<int>(list.images.size());
  const bool withMask = (list.flags & ILC_MASK) != 0;
  for (int i = 0; i < count; ++i) {
    IconFrame f;
    f.color = Piece(s, i, list.cx, list.cy);
    f.colorBits = image.bitsPixel;
    // Masking with 0xFE drops the ILC_MASK bit, and any bit above the low byte, before comparing
    // with ILC_COLOR32. Alpha is used only for 32-bit sources with neither a key nor a mask
    // bitmap.
    f.hasAlpha = (list.flags & 0xFE) == ILC_COLOR32 && image.bitsPixel == 32 && !key && !mask &&
                 AlphaCarriesData(*f.color);
    if (key) {
      // Only RGB is compared, with alpha masked off on both sides, so a key matches a pixel
      // whatever its alpha.
      const std::uint32_t k = ArgbFromColorRef(*key) & 0xFFFFFFu;
      f.mask = Surface::Create(list.cx, list.cy);
      for (int y = 0; y < list.cy; ++y)
        for (int x = 0; x < list.cx; ++x) {
          const bool transparent = (f.color->At(x, y) & 0xFFFFFFu) == k;
          f.mask->Set(x, y, transparent ? kMonoWhite : kMonoBlack);
          // Key pixels become white in the mask and black in the stored picture, so ILD_IMAGE
          // later draws them black.
          if (transparent) f.color->Set(x, y, kMonoBlack);
        }
    } else if (mask && mask->pixels->Width() >= (i + 1) * list.cx) {
      f.mask = Piece(*mask->pixels, i, list.cx, list.cy);
    } else if (withMask && !f.hasAlpha) {
      f.mask = Surface::Create(list.cx, list.cy);  // opaque
    }
    // Without ILC_MASK, any mask made from a key or a mask bitmap is discarded and the image draws
    // unmasked. A key still blackens the picture's key pixels.
    if (!withMask && !f.hasAlpha) f.mask.reset();
    list.images.push_back(std::move(f));
  }
  return first;
}

}  // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int) {
  // The 64-bit product keeps a large cx*cy from overflowing int before it is checked against the
  // pixel limit.
  if (cx <= 0 || cy <= 0 || static_cast<std::int64_t>(cx) * cy > Surface::kMaxPixels) return nullptr;
  auto list = std::make_unique<ImageListObject>();
  list->cx = cx;
  list->cy = cy;
  list->flags = flags;
  // The reservation is clamped to 0..256, so a negative or huge `initial` cannot break it. More
  // images simply grow the vector.
  list->images.reserve(static_cast<std::size_t>(std::clamp(initial, 0, 256)));
  return ToHandle<HIMAGELIST>(Tables().imageLists.Add(std::move(list)));
}

BOOL ImageList_Destroy(HIMAGELIST list) { return Tables().imageLists.Remove(FromHandle(list)); }

int ImageList_Add(HIMAGELIST handle, HBITMAP image, HBITMAP mask) {
  ImageListObject* list = FindImageList(handle);
  BitmapObject* b = FindBitmap(image);
  BitmapObject* m = mask ? FindBitmap(mask) : nullptr;
  // A mask handle that does not resolve fails the whole call instead of adding unmasked images.
  if (!list || !b || (mask && !m)) return -1;
  SyncFromDib(*b);
  if (m) SyncFromDib(*m);
  return AddPieces(*list, *b, m, nullptr);
}

int ImageList_AddMasked(HIMAGELIST handle, HBITMAP image, COLORREF key) {
  ImageListObject* list = FindImageList(handle);
  BitmapObject* b = FindBitmap(image);
  if (!list || !b) return -1;
  SyncFromDib(*b);
  // The key goes through ResolveColor first. Passing this local's address sends every cell down
  // AddPieces' key branch.
  const COLORREF resolved = ResolveColor(key);
  return AddPieces(*list, *b, nullptr, &resolved);
}

int ImageList_ReplaceIcon(HIMAGELIST handle, int index, HICON icon) {
  ImageListObject* list = FindImageList(handle);
  const IconObject* i = FindIcon(icon);
  // index must be -1 (append) or an existing slot. An empty list therefore accepts only -1.
  if (!list || !i || index < -1 || index >= static_cast<int>(list->images.size())) return -1;
  IconFrame f = i->frame;
  // The icon's frame is taken by value and its colour and mask are rescaled to the cell size by
  // nearest pixel. The icon object itself is left as it was.
  if (f.color) f.color = ScaleSurface(*f.color, list->cx, list->cy);
  if (f.mask) f.mask = ScaleSurface(*f.mask, list->cx, list->cy);
  if (index == -1) {
    list->images.push_back(std::move(f));
    return static_cast<int>(list->images.size()) - 1;
  }
  list->images[static_cast<std::size_t>(index)] = std::move(f);
  return index;
}

BOOL ImageList_Remove(HIMAGELIST handle, int index) {
  ImageListObject* list = FindImageList(handle);
  if (!list) return FALSE;
  // -1 clears every image and succeeds even on an empty list.
  if (index == -1) {
    list->images.clear();
    return TRUE;
  }
  if (index < 0 || index >= static_cast<int>(list->images.size())) return FALSE;
  list->images.erase(list->images.begin() + index);
  return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST handle) {
  const ImageListObject* list = FindImageList(handle);
  return list ? static_cast<int>(list->images.size()) : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST handle, int* cx, int* cy) {
  const ImageListObject* list = FindImageList(handle);
  if (!list || !cx || !cy) return FALSE;
  *cx = list->cx;
  *cy = list->cy;
  return TRUE;
}

COLORREF ImageList_SetBkColor(HIMAGELIST handle, COLORREF color) {
  ImageListObject* list = FindImageList(handle);
  if (!list) return CLR_NONE;
  // Returns the colour that was set before; an unknown handle gives CLR_NONE.
  return std::exchange(list->bkColor, color);
}

COLORREF ImageList_GetBkColor(HIMAGELIST handle) {
  const ImageListObject* list = FindImageList(handle);
  return list ? list->bkColor : CLR_NONE;
}

BOOL ImageList_Draw(HIMAGELIST handle, int index, HDC dc, int x, int y, UINT style) {
  const ImageListObject* list = FindImageList(handle);
  if (!list || index < 0 || index >= static_cast<int>(list->images.size())) return FALSE;
  DrawTarget t(dc);
  if (!t.Valid()) return FALSE;
  const IconFrame& f = list->images[static_cast<std::size_t>(index)];
  // The cell is built in the caller's logical coordinates, then converted to surface coordinates
  // for the drawer.
  const RECT dst = t.ToSurface(RECT{x, y, x + list->cx, y + list->cy});
  if (style & ILD_MASK) {
    if (f.mask) DrawIconFrame(t, dst, f, DI_MASK);
    else PaintRegion(t, Region(dst), PatternSource::Solid(kMonoBlack), 0xF0);
    return TRUE;
  }
  // A list whose background is CLR_NONE always draws transparently, whatever the style.
  const bool transparent = (style & ILD_TRANSPARENT) || list->bkColor == CLR_NONE;
  // Only masked images get the background fill. An unmasked image covers the whole cell anyway.
  if (!transparent && f.mask) {
    // ILD_NORMAL with a background colour: the colour shows through the mask.
    PaintRegion(t, Region(dst), PatternSource::Solid(t.Color(list->bkColor)), 0xF0);
  }
  if ((style & ILD_IMAGE) || !f.mask) {
    DrawIconFrame(t, dst, f, DI_IMAGE);
    return TRUE;
  }
  // With the Select rule, mask-white pixels keep what is already there (the background fill, if
  // any) and mask-black pixels take the picture.
  DrawIconFrame(t, dst, f, DI_NORMAL, MaskRule::Select);
  return TRUE;
}
