/*
 * Builds, copies, draws and loads icons, each stored as an IconObject in the icon table. An icon
 * holds the frame it draws plus a family of every size it was built or loaded with. PickFrame
 * chooses from that family and ScaledFrame resizes the choice, and both CopyImage and
 * LoadIconFromMemory rely on them. Bitmaps are synced from their DIB shadow before their pixels
 * are read. Drawing goes through DrawTarget and DrawIconFrame.
 */
#include "platform/gdi/icon.h"

#include <algorithm>

#include "platform/gdi/codecs/bmp.h"
#include "platform/gdi/codecs/ico.h"
#include "platform/gdi/codecs/jpeg.h"
#include "platform/gdi/codecs/png.h"
#include "platform/gdi/draw_internal.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/icon_draw.h"
#include "platform/gdi/surface_dc.h"

using namespace platform;
using namespace platform::gdi;

namespace {

// Size used for DI_DEFAULTSIZE and when LoadIconFromMemory is asked for no size.
constexpr int kDefaultIconSize = 32;

// Deep copy of a surface; null stays null.
std::shared_ptr<Surface> CopyOf(const std::shared_ptr<Surface>& s) {
  return s ? std::make_shared<Surface>(*s) : nullptr;
}

HICON AddIcon(std::unique_ptr<IconObject> icon) {
  return ToHandle<HICON>(Tables().icons.Add(std::move(icon)));
}

// Returns the frame unchanged when it already is w x h or holds no surface. Otherwise the colour
// and mask surfaces are each resampled by ScaleSurface, and colorBits and hasAlpha are kept.
IconFrame ScaledFrame(const IconFrame& f, int w, int h) {
  IconFrame out = f;
  const Surface* any = f.color ? f.color.get() : f.mask.get();
  if (!any || (any->Width() == w && any->Height() == h)) return out;
  if (f.color) out.color = ScaleSurface(*f.color, w, h);
  if (f.mask) out.mask = ScaleSurface(*f.mask, w, h);
  return out;
}

// A frame's size is that of its colour surface, or of its mask for a mask-only frame, and 0 x 0
// when it has neither.
int FrameWidth(const IconFrame& f) { return f.color ? f.color->Width() : (f.mask ? f.mask->Width() : 0); }
int FrameHeight(const IconFrame& f) { return f.color ? f.color->Height() : (f.mask ? f.mask->Height() : 0); }

// The best frame for cx x cy: exact size, else the smallest larger, else the
// largest smaller; the deepest among equals.
const IconFrame* PickFrame(const std::vector<IconFrame>& family, int cx, int cy) {
  const IconFrame* best = nullptr;
  // Rank 0 is an exact size, 1 is at least as large in both dimensions, and 2 is smaller in either
  // dimension.
  auto rank = [&](const IconFrame& f) {
    const int w = FrameWidth(f), h = FrameHeight(f);
    if (w == cx && h == cy) return 0;
    return (w >= cx && h >= cy) ? 1 : 2;
  };
  // A lower rank wins. Within rank 1 the smaller area wins, and within rank 2 the larger area.
  // Ties go to more colorBits, and a full tie keeps the earlier frame. E.g. for 32x32 from 16x16,
  // 64x64 and 48x48, both larger frames rank 1 and 48x48 has less area, so it wins.
  for (const IconFrame& f : family) {
    if (!best) { best = &f; continue; }
    const int rf = rank(f), rb = rank(*best);
    const long long af = static_cast<long long>(FrameWidth(f)) * FrameHeight(f);
    const long long ab = static_cast<long long>(FrameWidth(*best)) * FrameHeight(*best);
    if (rf != rb) { if (rf < rb) best = &f; continue; }
    if (rf == 1 && af != ab) { if (af < ab) best = &f; continue; }
    if (rf == 2 && af != ab) { if (af > ab) best = &f; continue; }
    if (f.colorBits > best->colorBits) best = &f;
  }
  // nullptr only for an empty family.
  return best;
}

}  // namespace

HICON CreateIconIndirect(const ICONINFO* info) {
  if (!info) return nullptr;
  BitmapObject* maskBitmap = FindBitmap(info->hbmMask);
  BitmapObject* colorBitmap = info->hbmColor ? FindBitmap(info->hbmColor) : nullptr;
  // A mask is required. A colour handle that is given but not found fails rather than falling back
  // to a monochrome icon.
  if (!maskBitmap || (info->hbmColor && !colorBitmap)) return nullptr;
  SyncFromDib(*maskBitmap);
  auto icon = std::make_unique<IconObject>();
  IconFrame& f = icon->frame;
  const Surface& m = *maskBitmap->pixels;
  if (colorBitmap) {
    SyncFromDib(*colorBitmap);
    f.color = CopyOf(colorBitmap->pixels);
    f.colorBits = colorBitmap->bitsPixel;
    // hasAlpha is set only for 32-bit colour whose alpha varies, so alpha that is all 0 or all 255
    // still draws through the mask.
    f.hasAlpha = colorBitmap->bitsPixel == 32 && AlphaCarriesData(*f.color);
    // A mask of another size is fitted to the picture.
    f.mask = (m.Width() == f.color->Width() && m.Height() == f.color->Height())
                 ? CopyOf(maskBitmap->pixels)
                 : ScaleSurface(m, f.color->Width(), f.color->Height());
  } else {
    // Monochrome icon: AND mask on top, XOR picture below.
    const int h = m.Height() / 2;
    // A mask 1 pixel high gives h = 0 and is refused. E.g. a 32x64 mask yields a 32x32 icon, with
    // the mask from rows 0-31 and the picture from rows 32-63, both forced opaque.
    if (h <= 0) return nullptr;
    f.mask = Surface::Create(m.Width(), h);
    f.color = Surface::Create(m.Width(), h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < m.Width(); ++x) {
        f.mask->Set(x, y, m.At(x, y) | 0xFF000000u);
        f.color->Set(x, y, m.At(x, y + h) | 0xFF000000u);
      }
    // colorBits 1 marks a monochrome icon; GetIconInfo hands its picture back as a 32-bit bitmap.
    f.colorBits = 1;
  }
  icon->width = f.color->Width();
  icon->height = f.color->Height();
  icon->isIcon = info->fIcon != FALSE;
  // Icons take their centre as the hotspot and ignore the given one; cursors keep xHotspot and
  // yHotspot. E.g. a 32x32 icon gets (16, 16).
  icon->hotX = info->fIcon ? static_cast<DWORD>(icon->width / 2) : info->xHotspot;
  icon->hotY = info->fIcon ? static_cast<DWORD>(icon->height / 2) : info->yHotspot;
  // The single frame becomes the whole family, so CopyImage to another size scales it.
  icon->family.push_back(f);
  return AddIcon(std::move(icon));
}

BOOL DestroyIcon(HICON icon) { return Tables().icons.Remove(FromHandle(icon)); }

BOOL GetIconInfo(HICON handle, ICONINFO* info) {
  const IconObject* icon = FindIcon(handle);
  if (!icon || !info) return FALSE;
  const IconFrame& f = icon->frame;
  info->fIcon = icon->isIcon;
  info->xHotspot = icon->hotX;
  info->yHotspot = icon->hotY;
  // A frame without a mask gets one derived from its alpha: fully transparent pixels white, all
  // others black.
  auto mask = f.mask ? CopyOf(f.mask) : MaskFromAlpha(*f.color);
  info->hbmMask = CreateBitmapFromSurface(mask, 1);
  info->hbmColor = CreateBitmapFromSurface(CopyOf(f.color), f.colorBits == 1 ? 32 : f.colorBits);
  return TRUE;
}

BOOL DrawIconEx(HDC dc, int x, int y, HICON handle, int cx, int cy, UINT, HBRUSH brush, UINT flags) {
  const IconObject* icon = FindIcon(handle);
  if (!icon) return FALSE;
  DrawTarget t(dc);
  if (!t.Valid()) return FALSE;
  // A size of 0 means the icon's own size, or kDefaultIconSize with DI_DEFAULTSIZE; negative sizes
  // fail.
  if (cx == 0) cx = (flags & DI_DEFAULTSIZE) ? kDefaultIconSize : icon->width;
  if (cy == 0) cy = (flags & DI_DEFAULTSIZE) ? kDefaultIconSize : icon->height;
  if (cx < 0 || cy < 0) return FALSE;
  // The rectangle is mapped to surface coordinates once, and both the brush fill and the icon use
  // it.
  const RECT dst = t.ToSurface(RECT{x, y, x + cx, y + cy});
  if (brush) {
    brush = ResolveBrushArg(brush);
    // Rop 0xF0 is PATCOPY, so the brush covers the whole rectangle. A brush that cannot be found
    // is skipped without failing the call.
    if (FindBrush(brush)) PaintRegion(t, Region(dst), PatternSource::FromBrush(brush, t), 0xF0);
  }
  // Flags with neither DI_MASK nor DI_IMAGE draw as DI_NORMAL; either bit alone is passed through
  // unchanged.
  DrawIconFrame(t, dst, icon->frame, (flags & DI_NORMAL) ? flags : (flags | DI_NORMAL));
  return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) { return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL); }

HANDLE CopyImage(HANDLE image, UINT type, int cx, int cy, UINT flags) {
  if (cx < 0 || cy < 0) return nullptr;
  HANDLE result = nullptr;
  if (type == IMAGE_ICON || type == IMAGE_CURSOR) {
    const IconObject* icon = FindIcon(static_cast<HICON>(image));
    if (!icon) return nullptr;
    // A zero cx or cy keeps the icon's current size in that dimension.
    const int w = cx ? cx : icon->width, h = cy ? cy : icon->height;
    const IconFrame* pick = PickFrame(icon->family, w, h);
    // The copy starts from the whole IconObject, so family, hotspot and kind carry over. Its
    // surfaces stay shared with the source wherever ScaledFrame does not replace them.
    auto copy = std::make_unique<IconObject>(*icon);
    copy->frame = ScaledFrame(pick ? *pick : icon->frame, w, h);
    copy->width = w;
    copy->height = h;
    result = AddIcon(std::move(copy));
    // The original is destroyed only after the copy has its handle.
    if (flags & LR_COPYDELETEORG) DestroyIcon(static_cast<HICON>(image));
  } else if (type == IMAGE_BITMAP) {
    BitmapObject* b = FindBitmap(static_cast<HBITMAP>(image));
    if (!b) return nullptr;
    // Syncing first lets the copy see the caller's latest DIB bits. ScaleSurface runs even at the
    // same size, which gives the copy its own surface.
    SyncFromDib(*b);
    const int w = cx ? cx : b->pixels->Width(), h = cy ? cy : b->pixels->Height();
    auto pixels = ScaleSurface(*b->pixels, w, h);
    if (!pixels) return nullptr;
    // The copy keeps the source's nominal depth.
    result = CreateBitmapFromSurface(pixels, b->bitsPixel);
    if (flags & LR_COPYDELETEORG) DeleteObject(image);
  }
  return result;
}

namespace platform::gdi {

HBITMAP LoadBitmapFromMemory(std::span<const std::uint8_t> bytes) {
  std::optional<codecs::DecodedImage> image;
  // The format is chosen from the leading bytes ('BM' for BMP, 0x89 'P' for PNG, 0xFF 0xD8 for
  // JPEG). Any other input, or one too short, gives nullptr.
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') image = codecs::DecodeBmp(bytes);
  else if (bytes.size() >= 8 && bytes[0] == 0x89 && bytes[1] == 'P') image = codecs::DecodePng(bytes);
  else if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8) image = codecs::DecodeJpeg(bytes);
  if (!image || !image->pixels) return nullptr;
  int bpp = image->bitsPerPixel;
  if (bpp == 1) {
    // Monochrome only when the pixels already are black and white.
    const Surface& s = *image->pixels;
    const std::uint32_t* p = s.Pixels();
    const std::size_t n = static_cast<std::size_t>(s.Width()) * static_cast<std::size_t>(s.Height());
    // Only the low 24 bits are compared, so alpha does not matter. E.g. a 1-bit file with a red
    // and white palette fails the test and becomes 24-bit.
    const bool blackWhite = std::all_of(p, p + n, [](std::uint32_t px) {
      return (px & 0xFFFFFFu) == 0 || (px & 0xFFFFFFu) == 0xFFFFFFu;
    });
    if (!blackWhite) bpp = 24;
  }
  return CreateBitmapFromSurface(image->pixels, bpp);
}

HICON LoadIconFromMemory(std::span<const std::uint8_t> bytes, int cx, int cy) {
  const std::vector<codecs::IconImage> images = codecs::DecodeIco(bytes);
  if (images.empty()) return nullptr;
  auto icon = std::make_unique<IconObject>();
  for (const codecs::IconImage& image : images) {
    // Images without colour pixels are skipped; if none remain, the result is nullptr.
    if (!image.color.pixels) continue;
    IconFrame f;
    f.color = image.color.pixels;
    f.colorBits = image.color.bitsPerPixel;
    f.hasAlpha = image.color.hasAlpha;
    // The decoder's AND mask uses white for transparent, as ours does.
    f.mask = image.mask;
    // This gives every frame either a mask or alpha for DrawIconFrame.
    if (!f.mask && !f.hasAlpha) f.mask = Surface::Create(f.color->Width(), f.color->Height());  // opaque
    icon->family.push_back(f);
  }
  if (icon->family.empty()) return nullptr;
  // A non-positive cx or cy picks for 32, but scaling happens only when both are positive. E.g. cx
  // 16 with cy 0 picks for 16x32 and keeps the picked frame's own size.
  const int wantW = cx > 0 ? cx : kDefaultIconSize, wantH = cy > 0 ? cy : kDefaultIconSize;
  const IconFrame* pick = PickFrame(icon->family, wantW, wantH);
  icon->frame = (cx > 0 && cy > 0) ? ScaledFrame(*pick, cx, cy) : *pick;
  icon->width = FrameWidth(icon->frame);
  icon->height = FrameHeight(icon->frame);
  // The hotspot is the centre of the chosen frame.
  icon->hotX = static_cast<DWORD>(icon->width / 2);
  icon->hotY = static_cast<DWORD>(icon->height / 2);
  return AddIcon(std::move(icon));
}

}  // namespace platform::gdi
