/*
 * Moves a pen along one line a code point at a time, using advances from SizedFace::GlyphFor.
 * PenAfter is the single step; RunWidth and RunExtent both go through it, so tabs and advances
 * match wherever text is measured or placed.
 */
#include "platform/gdi/text/text_run.h"

#include <algorithm>

#include "platform/gdi/text/utf16_walk.h"

namespace platform::text {

int PenAfter(SizedFace& face, int x, char32_t codePoint, int tabWidth) {
  if (codePoint == U'\t') {
    // Example: tabWidth 32 takes x 40 to 64, and takes x 64 to 96, so a pen already on a stop
    // still moves a full stop.
    if (tabWidth > 0) return (x / tabWidth + 1) * tabWidth;
    codePoint = U' ';
  }
  return x + face.GlyphFor(codePoint).advance;
}

int RunWidth(SizedFace& face, std::u16string_view text, int tabWidth) {
  int x = 0;
  ForEachCodePoint(text, [&](char32_t c, std::size_t, std::size_t) { x = PenAfter(face, x, c, tabWidth); });
  return x;
}

int RunExtent(SizedFace& face, std::u16string_view text, int tabWidth) {
  int x = 0, right = 0;
  ForEachCodePoint(text, [&](char32_t c, std::size_t, std::size_t) {
    // Tabs contribute no ink, only pen movement.
    if (c != U'\t') {
      const Glyph& glyph = face.GlyphFor(c);
      if (glyph.width > 0) right = std::max(right, x + glyph.left + glyph.width);
    }
    x = PenAfter(face, x, c, tabWidth);
  });
  return std::max(x, right);
}

}  // namespace platform::text
