/*
 * Draws one unformatted line with the cell's top-left at (x, y), in the target's colours and clip,
 * with no prefix marks or tab expansion. Nothing is drawn for a font other than the engine's own,
 * or for a target without a surface.
 */
#include "platform/gdi/text/ft_font.h"
#include "platform/gdi/text/line_painter.h"

namespace platform::text {

void DrawString(const TextTarget& target, const Font& font, int x, int y, std::u16string_view text) {
  const FtFont* ft = AsFtFont(font);
  if (!ft || !target.surface) return;
  GlyphPainter painter(target, nullptr);
  LineStyle style;
  style.color = target.textColor;
  style.bkColor = target.bkColor;
  style.opaque = target.opaque;
  style.cellHeight = ft->Metrics().height;
  PaintLine(painter, *ft, x, y, text, nullptr, style);
}

}  // namespace platform::text
