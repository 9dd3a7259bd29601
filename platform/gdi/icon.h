// Icons (HICON) and loading pictures from memory through the codecs.
#pragma once

#include <cstdint>
#include <span>

#include "platform/gdi/gdi_defs.h"

// An icon from a colour bitmap and a monochrome AND mask (white =
// transparent), both copied. A null hbmColor means a monochrome icon whose
// mask is twice as high: AND mask on top, XOR picture below. A 32-bit colour
// bitmap whose alpha varies (not all 0, not all 255) is drawn alpha-blended
// and its mask ignored.
HICON CreateIconIndirect(const ICONINFO* info);
BOOL DestroyIcon(HICON icon);
// New bitmaps (the caller deletes them) describing the icon.
BOOL GetIconInfo(HICON icon, ICONINFO* info);
// Draws the icon at (x, y) scaled to cx x cy (0 = its own size, or 32 with
// DI_DEFAULTSIZE). DI_NORMAL draws mask then picture (alpha icons blend);
// DI_MASK or DI_IMAGE alone copy just that part. A brush, when given, fills
// the rectangle first. `step` is ignored.
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT step, HBRUSH brush, UINT flags);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
// IMAGE_ICON: a new icon at cx x cy from the best of the icon's sizes (an
// exact size, else the smallest larger, else the largest smaller), scaled
// when no size matches. IMAGE_BITMAP: a copy of the bitmap, scaled when
// cx/cy are non-zero. LR_COPYDELETEORG deletes the original.
HANDLE CopyImage(HANDLE image, UINT type, int cx, int cy, UINT flags);

namespace platform::gdi {
// A bitmap from a BMP, PNG or JPEG file in memory; nullptr when it cannot be
// decoded. Nominal depth: the file's; 1-bit files whose colours are not
// exactly black and white become 24-bit so no colour is lost.
HBITMAP LoadBitmapFromMemory(std::span<const std::uint8_t> bytes);
// An icon from an ICO file in memory, the image picked for cx x cy (<= 0 =
// 32) and scaled to it when cx and cy are positive; every size of the file
// is kept for CopyImage. nullptr when the file holds no usable image.
HICON LoadIconFromMemory(std::span<const std::uint8_t> bytes, int cx, int cy);
}  // namespace platform::gdi
