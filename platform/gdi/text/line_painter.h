// Draws one line of text: background cell, glyphs, the font's underline and
// strike-out, and the underlines of mnemonic prefixes.
#pragma once

#include <string_view>
#include <vector>

#include "platform/gdi/text/ft_font.h"
#include "platform/gdi/text/glyph_painter.h"

namespace platform::text {

struct LineStyle {
  COLORREF color = 0;
  COLORREF bkColor = 0xFFFFFF;
  bool opaque = false;          // fill the cell (line width x cellHeight)
  bool glyphs = true;           // false: only the prefix underlines
  bool prefixUnderlines = true;
  int tabWidth = 0;             // 0: tabs are spaces
  int cellHeight = 0;
};

// Paints `text` with its cell's top-left at logical (x, top). marks, when
// given, holds one flag per code unit: non-zero = underline that character.
void PaintLine(GlyphPainter& painter, const FtFont& font, long x, long top, std::u16string_view text,
               const std::vector<char>* marks, const LineStyle& style);

}  // namespace platform::text
