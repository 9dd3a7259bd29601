// Bitmaps: device-independent, 32-bit pixels in memory; the nominal depth
// (1, 24, 32, ...) is kept for GetObject and for monochrome rules.
#pragma once

#include "platform/gdi/gdi_defs.h"

// A bitmap of `bitsPerPixel` nominal depth; `bits` (may be null) holds rows
// of that depth, each padded to 2 bytes (the platform's rule for this call).
// 1, 24 and 32 bits are read; others give a zero-filled bitmap.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// A bitmap matching the DC's depth (32 bits; 1 for a DC holding a monochrome bitmap).
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// A DIB section of 24 or 32 bits (BI_RGB, or BI_BITFIELDS with the ordinary
// 8-8-8 masks after the header); `*bits` receives the caller-visible pixel
// memory (rows padded to 4 bytes, bottom-up for a positive height). For 32
// bits top-down that memory is the bitmap's own pixels; otherwise it is a
// copy kept in step around every drawing call that touches the bitmap.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD offset);
// Reads or writes rows [start, start + lines) of the bitmap in the format of
// `info` (24 or 32 bits; positive height = bottom-up rows, 4-byte padding).
// GetDIBits with null `bits` fills in the header (size, image size) only.
// Both return the number of rows copied, 0 on failure.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage);
int SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);

COLORREF GetPixel(HDC dc, int x, int y);   // CLR_INVALID outside the clip or bitmap
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);  // the colour set, or CLR_INVALID
BOOL SetPixelV(HDC dc, int x, int y, COLORREF color);
BOOL GetBitmapDimensionEx(HBITMAP bitmap, SIZE* size);
