// Generic calls on drawing objects (bitmaps, brushes, pens, fonts, regions).
#pragma once

#include "platform/gdi/gdi_defs.h"

// Deletes a bitmap, brush, pen, font or region. FALSE for an invalid handle
// or an object selected into a DC; stock objects are left alone (TRUE).
BOOL DeleteObject(HGDIOBJ object);
// Selects a bitmap (memory DCs only), brush, pen or font into `dc` and
// returns the previous one of that kind; nullptr on failure (a bitmap that
// is already selected elsewhere, a DC or handle that is invalid). Selecting a
// region sets the clip region (a copy) and returns its complexity, as the
// platform does, cast to HGDIOBJ.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Copies the object's description into `buffer`: BITMAP (or DIBSECTION
// when the size allows and the bitmap is a DIB section), LOGBRUSH, LOGPEN,
// LOGFONTA/W. Returns the bytes written; with a null buffer, the size
// needed; 0 on failure.
int GetObjectA(HGDIOBJ object, int size, void* buffer);
int GetObjectW(HGDIOBJ object, int size, void* buffer);
inline int GetObject(HGDIOBJ object, int size, void* buffer) { return GetObjectA(object, size, buffer); }
// OBJ_BITMAP, OBJ_BRUSH, OBJ_PEN, OBJ_FONT, OBJ_REGION, OBJ_DC, OBJ_MEMDC; 0 if invalid.
DWORD GetObjectType(HGDIOBJ object);
// The stock object (WHITE_BRUSH, NULL_PEN, DEFAULT_GUI_FONT, ...); nullptr if unknown.
HGDIOBJ GetStockObject(int index);
// The object of kind OBJ_PEN, OBJ_BRUSH, OBJ_FONT or OBJ_BITMAP selected into `dc`.
HGDIOBJ GetCurrentObject(HDC dc, UINT type);

// Brushes and pens. Colours may name system colours.
HBRUSH CreateSolidBrush(COLORREF color);
// BS_SOLID, BS_NULL, BS_HATCHED (lbHatch = HS_*) or BS_PATTERN (lbHatch = HBITMAP).
HBRUSH CreateBrushIndirect(const LOGBRUSH* log);
// HS_HORIZONTAL ... HS_DIAGCROSS, lines in `color` over the DC's background colour.
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
// An 8x8 pattern from the bitmap's top-left corner (tiled when smaller). A
// monochrome bitmap draws its 0 pixels in the DC's text colour and its 1
// pixels in the DC's background colour. The bitmap is copied.
HBRUSH CreatePatternBrush(HBITMAP bitmap);
// PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME.
HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* log);

namespace platform::gdi {
// The 50% checkerboard brush of menus and disabled items (monochrome:
// drawn in the DC's text and background colours). Stock, never deleted.
HBRUSH GetHalftoneBrush();
}  // namespace platform::gdi
