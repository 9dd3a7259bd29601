// DrawText: layout by text_layout, then each line aligned and painted.
#include <algorithm>
#include <climits>

#include "platform/gdi/text/ft_font.h"
#include "platform/gdi/text/line_painter.h"
#include "platform/gdi/text/text_layout.h"

namespace platform::text {

namespace {

constexpr int kDefaultTabChars = 8;

Ellipsis EllipsisOf(UINT format) {
  if (format & DT_END_ELLIPSIS) return Ellipsis::End;
  if (format & DT_WORD_ELLIPSIS) return Ellipsis::Word;
  if (format & DT_PATH_ELLIPSIS) return Ellipsis::Path;
  return Ellipsis::None;
}

LONG Saturate(long v) { return static_cast<LONG>(std::clamp<long>(v, INT_MIN, INT_MAX)); }

// Only the bits that mean something here; with DT_TABSTOP the high byte of
// the low word is the tab length and not flags, as on the platform.
struct Format {
  UINT flags = 0;
  int tabChars = kDefaultTabChars;
};

Format Parse(UINT format) {
  Format f;
  f.flags = format;
  if (format & DT_TABSTOP) {
    const int chars = static_cast<int>((format >> 8) & 0xFF);
    if (chars > 0) f.tabChars = chars;
    f.flags &= ~0xFF00u;
  }
  return f;
}

}  // namespace

int DrawFormattedText(const TextTarget* target, const Font& font, std::u16string_view text, RECT* rect,
                      UINT format) {
  if (!rect) return 0;
  const Format f = Parse(format);
  const UINT flags = f.flags;
  const FontMetrics& metrics = font.Metrics();
  const FtFont* ft = AsFtFont(font);
  const long width = static_cast<long>(rect->right) - rect->left;
  const int lineHeight = metrics.height + ((flags & DT_EXTERNALLEADING) ? metrics.externalLeading : 0);
  const bool singleLine = (flags & DT_SINGLELINE) != 0;

  std::vector<LayoutLine> lines;
  if (ft) {
    LayoutRules rules;
    rules.wrapWidth = static_cast<int>(std::clamp<long>(width, 0, INT_MAX));
    rules.tabWidth = (flags & DT_EXPANDTABS) ? f.tabChars * metrics.aveCharWidth : 0;
    rules.singleLine = singleLine;
    rules.wordBreak = (flags & DT_WORDBREAK) != 0;
    rules.editControl = (flags & DT_EDITCONTROL) != 0;
    rules.prefixes = (flags & DT_NOPREFIX) == 0;
    rules.ellipsis = EllipsisOf(flags);
    lines = LayoutText(ft->Face(), text, rules);
  } else if (!text.empty()) {
    lines.push_back(LayoutLine{std::u16string(text), {}, font.Width(text), font.Width(text)});
  }
  if (lines.empty()) {
    if (flags & DT_CALCRECT) {
      rect->right = rect->left;
      rect->bottom = rect->top;
    }
    return 0;
  }

  const long textHeight = static_cast<long>(lineHeight) * static_cast<long>(lines.size());
  int widest = 0;
  for (const LayoutLine& line : lines) widest = std::max(widest, line.extent);

  long top = rect->top;
  if (singleLine && (flags & DT_VCENTER))
    top = rect->top + (static_cast<long>(rect->bottom) - rect->top - lineHeight) / 2;
  else if (singleLine && (flags & DT_BOTTOM))
    top = static_cast<long>(rect->bottom) - lineHeight;

  if (flags & DT_CALCRECT) {
    rect->right = Saturate(static_cast<long>(rect->left) + widest);
    rect->bottom = Saturate(static_cast<long>(rect->top) + textHeight);
    return static_cast<int>(std::min<long>(textHeight, INT_MAX));
  }

  if (target && target->surface && ft) {
    RECT limit{};
    if (!(flags & DT_NOCLIP))
      limit = RECT{Saturate(static_cast<long>(rect->left) + target->origin.x),
                   Saturate(static_cast<long>(rect->top) + target->origin.y),
                   Saturate(static_cast<long>(rect->right) + target->origin.x),
                   Saturate(static_cast<long>(rect->bottom) + target->origin.y)};
    GlyphPainter painter(*target, (flags & DT_NOCLIP) ? nullptr : &limit);
    LineStyle style;
    style.color = target->textColor;
    style.bkColor = target->bkColor;
    style.opaque = target->opaque;
    style.glyphs = (flags & DT_PREFIXONLY) == 0;
    style.prefixUnderlines = (flags & DT_HIDEPREFIX) == 0;
    style.tabWidth = (flags & DT_EXPANDTABS) ? f.tabChars * metrics.aveCharWidth : 0;
    style.cellHeight = lineHeight;
    long y = top;
    for (const LayoutLine& line : lines) {
      long x = rect->left;
      if (flags & DT_CENTER)
        x = rect->left + (width - line.extent) / 2;
      else if (flags & DT_RIGHT)
        x = static_cast<long>(rect->right) - line.extent;
      PaintLine(painter, *ft, x, y, line.text, line.marks.empty() ? nullptr : &line.marks, style);
      y += lineHeight;
    }
  }
  const long result = (singleLine && (flags & (DT_VCENTER | DT_BOTTOM))) ? top - rect->top + textHeight : textHeight;
  return static_cast<int>(std::clamp<long>(result, INT_MIN, INT_MAX));
}

}  // namespace platform::text
