/*
 * Provides small GDI drawing pieces and shared fonts. Solid fills use either a system colour brush
 * or a temporary brush that is created and deleted on each call. The check mark and the arrow are
 * built from one-pixel strips. The menu and message fonts are made from the system's non-client
 * metrics on first request and then kept in function-local statics for the rest of the process.
 */
#include "platform/user/widgets/draw_helpers.h"

#include "platform/user/user.h"

namespace platform::user::widgets {

namespace {

// Fills the w by h block whose top-left corner is (x, y).
void Pixels(HDC dc, int x, int y, int w, int h, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  const RECT r{x, y, x + w, y + h};
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

// Copies the menu or message LOGFONT from the non-client metrics and sets the bold weight when
// asked.
HFONT FontFrom(bool menu, bool bold) {
  NONCLIENTMETRICSW metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  LOGFONTW log = menu ? metrics.lfMenuFont : metrics.lfMessageFont;
  if (bold) log.lfWeight = FW_BOLD;
  return CreateFontIndirectW(&log);
}

}  // namespace

void FillSys(HDC dc, const RECT& r, int colorIndex) { FillRect(dc, &r, GetSysColorBrush(colorIndex)); }

// Each of the seven columns is one pixel wide. Column 2 has the lowest top (y + 4), which gives
// the mark its V shape.
void DrawCheckGlyph(HDC dc, int x, int y, COLORREF color) {
  // Column tops of the mark; each column is three pixels high.
  static constexpr int kTops[7] = {2, 3, 4, 3, 2, 1, 0};
  HBRUSH brush = CreateSolidBrush(color);
  for (int i = 0; i < 7; ++i) {
    const RECT r{x + i, y + kTops[i], x + i + 1, y + kTops[i] + 3};
    FillRect(dc, &r, brush);
  }
  DeleteObject(brush);
}

// Draws one strip per step, shrinking by two pixels each time. For size 7, half is 4 and the
// strips are 7, 5, 3 and 1 long. For Right they stand at cx - 2 through cx + 1, base on the left
// and tip on the right.
void DrawArrowGlyph(HDC dc, const RECT& r, ArrowDirection direction, int size, COLORREF color) {
  const int half = (size + 1) / 2;
  const bool horizontal = direction == ArrowDirection::Left || direction == ArrowDirection::Right;
  const int cx = (r.left + r.right) / 2;
  const int cy = (r.top + r.bottom) / 2;
  for (int i = 0; i < half; ++i) {
    const int extent = size - 2 * i;  // the base shrinks towards the tip
    if (extent <= 0) break;
    if (horizontal) {
      const int x = direction == ArrowDirection::Right ? cx - half / 2 + i : cx + half / 2 - i;
      Pixels(dc, x, cy - extent / 2, 1, extent, color);
    } else {
      const int y = direction == ArrowDirection::Down ? cy - half / 2 + i : cy + half / 2 - i;
      Pixels(dc, cx - extent / 2, y, extent, 1, color);
    }
  }
}

// Both statics are initialised once, on the first call.
HFONT MenuFont(bool bold) {
  static HFONT normal = FontFrom(true, false);
  static HFONT heavy = FontFrom(true, true);
  return bold ? heavy : normal;
}

HFONT MessageFont() {
  static HFONT font = FontFrom(false, false);
  return font;
}

// A null font, meaning no WM_SETFONT was received, falls back to the message font.
HFONT ControlFont(HFONT chosen) { return chosen ? chosen : MessageFont(); }

}  // namespace platform::user::widgets
