// Small drawing pieces shared by the standard looks: system-colour fills,
// the check mark and arrow glyphs, and the platform's UI fonts.
#pragma once

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"

namespace platform::user::widgets {

void FillSys(HDC dc, const RECT& r, int colorIndex);
// The classic 7 x 7 check mark with its top-left corner at (x, y).
void DrawCheckGlyph(HDC dc, int x, int y, COLORREF color);
// A solid triangle pointing right / left / up / down, `size` pixels along
// its base, centred in `r`.
enum class ArrowDirection { Left, Right, Up, Down };
void DrawArrowGlyph(HDC dc, const RECT& r, ArrowDirection direction, int size, COLORREF color);
// The menu font and its bold form; the message (dialog) font. Created once,
// never deleted (shared stock fonts).
HFONT MenuFont(bool bold = false);
HFONT MessageFont();
// The font a control draws with: its WM_SETFONT font, else MessageFont().
HFONT ControlFont(HFONT chosen);

// WM_PAINT and WM_PRINTCLIENT of a control: paints into `given` (the DC a
// printing caller passes) or else between BeginPaint and EndPaint.
template <typename PaintFn>
LRESULT PaintClient(HWND hwnd, HDC given, PaintFn&& paint) {
  if (given) {
    paint(given);
    return 0;
  }
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (dc) paint(dc);
  EndPaint(hwnd, &ps);
  return 0;
}

}  // namespace platform::user::widgets
