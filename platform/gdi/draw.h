// Filling and outlining: rectangles, regions, lines and ellipses.
#pragma once

#include "platform/gdi/gdi_defs.h"

// `brush` may also be a system colour index + 1 cast to HBRUSH, as on the
// platform ((HBRUSH)(COLOR_WINDOW + 1)). Rectangles exclude right and bottom.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);  // one pixel wide
BOOL InvertRect(HDC dc, const RECT* rect);
// Outline with the pen, inside with the brush; with a null pen the figure is
// one pixel narrower and shorter, as on the platform.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int w, int h);
// Lines with the pen and the DC's ROP2; the end point is not drawn.
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);
// Regions in logical coordinates.
BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);
BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int w, int h);
BOOL PaintRgn(HDC dc, HRGN region);
BOOL InvertRgn(HDC dc, HRGN region);
