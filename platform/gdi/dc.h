// Device contexts: memory DCs and their state. Window DCs come from
// surface_dc.h (the window layer makes them).
#pragma once

#include "platform/gdi/gdi_defs.h"

// A memory DC holding a 1x1 monochrome bitmap until another is selected.
// `dc` is ignored (all DCs are compatible).
HDC CreateCompatibleDC(HDC dc);
// Frees a memory or surface DC; the objects selected into it are released.
BOOL DeleteDC(HDC dc);

// Saves the whole state; returns its level (1, 2, ...), 0 on failure.
int SaveDC(HDC dc);
// Restores level `saved` (positive) or that many levels back (negative),
// dropping the levels above it. FALSE for a level that does not exist.
BOOL RestoreDC(HDC dc, int saved);

COLORREF SetTextColor(HDC dc, COLORREF color);  // previous, CLR_INVALID on failure
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);  // OPAQUE/TRANSPARENT; previous, 0 on failure
int GetBkMode(HDC dc);
UINT SetTextAlign(HDC dc, UINT align);  // previous, GDI_ERROR on failure
UINT GetTextAlign(HDC dc);
int SetStretchBltMode(HDC dc, int mode);  // previous, 0 on failure
int GetStretchBltMode(HDC dc);
int SetROP2(HDC dc, int rop2);  // previous, 0 on failure
int GetROP2(HDC dc);

// Logical (x, y) maps to device (x - windowOrg.x + viewportOrg.x, ...).
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous);
BOOL GetViewportOrgEx(HDC dc, POINT* org);
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* previous);
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous);
BOOL GetWindowOrgEx(HDC dc, POINT* org);
BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, POINT* previous);
// Device point where pattern brushes start.
BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* previous);
BOOL GetBrushOrgEx(HDC dc, POINT* org);
BOOL LPtoDP(HDC dc, POINT* points, int count);
BOOL DPtoLP(HDC dc, POINT* points, int count);

// Clipping. Regions are in device coordinates; rectangles in logical ones.
// Each returns the new clip's complexity (NULLREGION, SIMPLEREGION,
// COMPLEXREGION) or ERROR.
int SelectClipRgn(HDC dc, HRGN region);  // a copy; nullptr removes clipping
int ExtSelectClipRgn(HDC dc, HRGN region, int mode);  // RGN_AND/OR/XOR/DIFF/COPY
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
int OffsetClipRgn(HDC dc, int dx, int dy);
// Bounds of what can be drawn (clip ∩ visible ∩ surface), logical coordinates.
int GetClipBox(HDC dc, RECT* rect);
// 1 and a copy of the DC's own clip region in `region`, 0 when the DC has
// none, -1 on error.
int GetClipRgn(HDC dc, HRGN region);
BOOL PtVisible(HDC dc, int x, int y);
BOOL RectVisible(HDC dc, const RECT* rect);

// LOGPIXELSX/Y = 96, BITSPIXEL = 32 (1 for a monochrome memory DC),
// PLANES = 1, HORZRES/VERTRES = the DC's pixel size.
int GetDeviceCaps(HDC dc, int index);

// Current position for LineTo.
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL GetCurrentPositionEx(HDC dc, POINT* pos);
