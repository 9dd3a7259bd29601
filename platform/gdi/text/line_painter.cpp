/*
 * Paints one line through a GlyphPainter in three passes. First comes the background cell, then
 * glyphs pen by pen with any prefix underlines, then the font's underline and strike-out across
 * the whole run. Pen steps come from PenAfter and the run width from RunWidth, both using the
 * style's tab width. The background and the strokes therefore span the same width the glyphs
 * advance.
 */
#include "platform/gdi/text/line_painter.h"

#include <climits>

#include "platform/gdi/text/text_run.h"
#include "platform/gdi/text/utf16_walk.h"

namespace platform::text {

namespace {

RECT Span(long left, long top, long right, long bottom) {
  // Pins each coordinate to half the int range either way; 3,000,000,000 becomes INT_MAX / 2.
  auto fit = [](long v) { return static_cast<LONG>(v < INT_MIN / 2 ? INT_MIN / 2 : v > INT_MAX / 2 ? INT_MAX / 2 : v); };
  return RECT{fit(left), fit(top), fit(right), fit(bottom)};
}

}  // namespace

void PaintLine(GlyphPainter& painter, const FtFont& font, long x, long top, std::u16string_view text,
               const std::vector<char>* marks, const LineStyle& style) {
  if (painter.Empty()) return;
  SizedFace& face = font.Face();
  const long baseline = top + face.Metrics().ascent;
  const int width = RunWidth(face, text, style.tabWidth);
  // Skipped for DT_PREFIXONLY-style painting, so only the mark underlines reach the surface.
  if (style.opaque && style.glyphs) painter.Fill(Span(x, top, x + width, top + style.cellHeight), style.bkColor);

  const Stroke underline = face.Underline();
  int pen = 0;
  // index is the code unit where the code point starts, which is how marks are indexed.
  ForEachCodePoint(text, [&](char32_t c, std::size_t index, std::size_t) {
    const int next = PenAfter(face, pen, c, style.tabWidth);
    // Tabs advance the pen but have no glyph drawn.
    if (style.glyphs && c != U'\t') painter.Blend(face.GlyphFor(c), x + pen, baseline, style.color);
    if (marks && style.prefixUnderlines && index < marks->size() && (*marks)[index])
      painter.Fill(Span(x + pen, top + underline.top, x + next, top + underline.top + underline.thickness), style.color);
    pen = next;
  });

  // Without glyphs the font's own underline and strike-out are left out as well.
  if (!style.glyphs) return;
  if (font.Underlined())
    painter.Fill(Span(x, top + underline.top, x + width, top + underline.top + underline.thickness), style.color);
  if (font.StruckOut()) {
    const Stroke strike = face.StrikeOut();
    painter.Fill(Span(x, top + strike.top, x + width, top + strike.top + strike.thickness), style.color);
  }
}

}  // namespace platform::text
