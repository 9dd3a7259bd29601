// The four message box pictures, drawn: a red disc with a white cross
// (error), a yellow triangle with "!" (warning), a blue disc with "i"
// (information) and a blue disc with "?" (question).
#include "platform/gdi/gdi.h"
#include "platform/user/widgets/message_box.h"

namespace platform::user::widgets {

namespace {

// The disc fills the 32-pixel cell inset by one pixel, with a one-pixel black outline. Each object
// is deselected before it is deleted.
void Disc(HDC dc, int x, int y, COLORREF fill) {
  HBRUSH brush = CreateSolidBrush(fill);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  Ellipse(dc, x + 1, y + 1, x + 31, y + 31);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(brush);
  DeleteObject(pen);
}

void Sign(HDC dc, int x, int y, const char16_t* text, COLORREF color) {
  LOGFONTW log{};
  // A negative lfHeight asks for a character height of 22 pixels.
  log.lfHeight = -22;
  log.lfWeight = FW_BOLD;
  const char16_t face[] = u"Liberation Serif";
  // The copy includes the terminating null, because sizeof counts it.
  for (std::size_t i = 0; i < sizeof face / sizeof face[0]; ++i) log.lfFaceName[i] = face[i];
  HFONT font = CreateFontIndirectW(&log);
  HGDIOBJ old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, color);
  // The text box is shifted down 2 pixels inside the 32-pixel cell, and the callers add their own
  // offset.
  RECT r{x, y + 2, x + 32, y + 32};
  DrawTextW(dc, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
  DeleteObject(font);
}

void Cross(HDC dc, int x, int y) {
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  for (int i = 0; i < 12; ++i) {
    // Two diagonal strokes, 3 pixels thick.
    const RECT a{x + 10 + i, y + 9 + i, x + 13 + i, y + 11 + i};
    const RECT b{x + 19 - i, y + 9 + i, x + 22 - i, y + 11 + i};
    FillRect(dc, &a, white);
    FillRect(dc, &b, white);
  }
  DeleteObject(white);
}

void Triangle(HDC dc, int x, int y) {
  HBRUSH fill = CreateSolidBrush(RGB(255, 214, 0));
  HBRUSH edge = CreateSolidBrush(RGB(0, 0, 0));
  for (int row = 0; row < 28; ++row) {
    // Row r is (r / 2 + 1) * 2 pixels wide, so row 0 is 2 pixels wide and row 27 is 28 pixels
    // wide, spanning x + 2 to x + 30. The last row is filled black as the base.
    const int half = row / 2 + 1;
    const RECT line{x + 16 - half, y + 2 + row, x + 16 + half, y + 3 + row};
    FillRect(dc, &line, row == 27 ? edge : fill);
    const RECT l{line.left, line.top, line.left + 1, line.bottom};
    const RECT r{line.right - 1, line.top, line.right, line.bottom};
    // The first and last pixel of every row are black and form the two sides.
    FillRect(dc, &l, edge);
    FillRect(dc, &r, edge);
  }
  DeleteObject(fill);
  DeleteObject(edge);
}

}  // namespace

void DrawMessageIcon(HDC dc, int x, int y, UINT kind) {
  // Only the MB_ICONMASK bits count, so a flag word with no icon or an unknown one draws nothing.
  switch (kind & MB_ICONMASK) {
    case MB_ICONERROR:
      Disc(dc, x, y, RGB(220, 30, 30));
      Cross(dc, x, y);
      break;
    case MB_ICONWARNING:
      Triangle(dc, x, y);
      // The "!" sits 3 pixels lower so that it falls in the wider part of the triangle.
      Sign(dc, x, y + 3, u"!", RGB(0, 0, 0));
      break;
    case MB_ICONINFORMATION:
      Disc(dc, x, y, RGB(255, 255, 255));
      Sign(dc, x, y, u"i", RGB(20, 60, 200));
      break;
    case MB_ICONQUESTION:
      Disc(dc, x, y, RGB(255, 255, 255));
      Sign(dc, x, y, u"?", RGB(20, 60, 200));
      break;
    default: break;
  }
}

}  // namespace platform::user::widgets
