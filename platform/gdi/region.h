// Regions (HRGN): sets of pixels made of rectangles.
#pragma once

#include "platform/gdi/gdi_defs.h"

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
// A rectangle with rounded corners, the corner ellipse `w` x `h`.
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int w, int h);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
// dst = a (op) b; b is ignored for RGN_COPY. Returns the complexity of the
// result (NULLREGION, SIMPLEREGION, COMPLEXREGION) or ERROR; dst may be a or b.
int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode);
// A region from an RGNDATA rectangle list of `count` bytes; `xform` must be
// null. nullptr when the data is malformed or does not fit in `count`.
HRGN ExtCreateRegion(const void* xform, DWORD count, const RGNDATA* data);
// Writes the region as RGNDATA if `count` bytes suffice; returns the size
// needed (data null or too small: nothing written, 0 if too small), 0 on error.
DWORD GetRegionData(HRGN region, DWORD count, RGNDATA* data);
int OffsetRgn(HRGN region, int dx, int dy);  // complexity or ERROR
BOOL PtInRegion(HRGN region, int x, int y);
BOOL RectInRegion(HRGN region, const RECT* rect);
int GetRgnBox(HRGN region, RECT* rect);  // complexity or ERROR
BOOL EqualRgn(HRGN a, HRGN b);
BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);
