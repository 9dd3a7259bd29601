// Fonts and text on device contexts: handle glue over the text engine.
// Narrow (...A) calls take UTF-8 and count bytes; wide (...W) calls take
// UTF-16 and count code units; the unsuffixed names are the narrow ones.
// A count of -1 means "up to the terminating NUL" where the platform allows it
// (DrawText); elsewhere a negative count fails.
#pragma once

#include "platform/gdi/gdi_defs.h"

HFONT CreateFontIndirectA(const LOGFONTA* log);
HFONT CreateFontIndirectW(const LOGFONTW* log);
inline HFONT CreateFontIndirect(const LOGFONTA* log) { return CreateFontIndirectA(log); }
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCSTR face);
HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCWSTR face);
inline HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                        DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                        DWORD quality, DWORD pitchAndFamily, LPCSTR face) {
  return CreateFontA(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                     outPrecision, clipPrecision, quality, pitchAndFamily, face);
}

// Width of the text in the DC's font and the font's cell height.
BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, SIZE* size);
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size);
inline BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int count, SIZE* size) {
  return GetTextExtentPoint32A(dc, text, count, size);
}
BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* tm);
BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* tm);
inline BOOL GetTextMetrics(HDC dc, TEXTMETRICA* tm) { return GetTextMetricsA(dc, tm); }
// The DC's font face name (UTF-8); returns the bytes copied without the NUL.
int GetTextFaceA(HDC dc, int count, LPSTR face);

// One line at (x, y) placed by the DC's text alignment (TA_LEFT/CENTER/RIGHT,
// TA_TOP/BASELINE/BOTTOM, TA_UPDATECP), in the text colour, over a
// background-colour cell when the background mode is OPAQUE.
BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count);
BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count);
inline BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count) { return TextOutA(dc, x, y, text, count); }
// TextOut plus ETO_OPAQUE (fill `rect` with the background colour first) and
// ETO_CLIPPED (clip the text to `rect`). Per-character advances `dx` are
// not supported and are ignored.
BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count, const INT* dx);
BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count, const INT* dx);
inline BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count, const INT* dx) {
  return ExtTextOutA(dc, x, y, options, rect, text, count, dx);
}
// Formatted text in *rect (DT_* flags); DT_CALCRECT measures only and
// updates *rect. Returns the text height, 0 on failure.
int DrawTextA(HDC dc, LPCSTR text, int count, RECT* rect, UINT format);
int DrawTextW(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format);
inline int DrawText(HDC dc, LPCSTR text, int count, RECT* rect, UINT format) {
  return DrawTextA(dc, text, count, rect, format);
}
