// Block transfers: copies between device contexts through ternary raster
// operations (all 256 ROP3 codes), stretched and masked copies.
#pragma once

#include "platform/gdi/gdi_defs.h"

// dst(x, y, w, h) = rop(pattern = dst's brush, source = src at (sx, sy), dst).
// `src` may be null when `rop` does not use a source. Colour -> monochrome
// copies turn source pixels equal to the source DC's background colour white
// and all others black; monochrome -> colour copies draw 0 in the
// destination's text colour and 1 in its background colour. Source pixels
// outside the source bitmap leave the destination unchanged.
BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop);
// Nearest-pixel scaling (every stretch mode): destination pixel k of a row
// reads source pixel sx + (k * sw) / dw. A negative width or height on
// either side mirrors; the rectangle then extends left of (above) its origin.
BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, DWORD rop);
// Like BitBlt with two raster operations: MAKEROP4(fore, back). Where the
// monochrome `mask` (at mx, my) is 1 the fore operation applies, where it
// is 0 the back one. A null mask means BitBlt with the fore operation.
// FALSE when the mask is not monochrome or does not cover the rectangle.
BOOL MaskBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, HBITMAP mask, int mx, int my, DWORD rop);
// Stretched copy that skips source pixels of colour `key`.
BOOL TransparentBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, UINT key);
// dst = rop(dst's brush, dst) over the rectangle (negative sizes extend left/up).
BOOL PatBlt(HDC dst, int x, int y, int w, int h, DWORD rop);
