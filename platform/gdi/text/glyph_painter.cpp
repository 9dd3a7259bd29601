/*
 * Builds a clip list once per painter, from the target's rectangles cut to the surface and to an
 * optional limit, and then writes only through it. Fill paints solid rectangles and Blend mixes
 * 8-bit glyph coverage into the surface. Both first move logical coordinates by the target origin.
 * Pixels are 32-bit values reached row by row through Surface::Row.
 */
#include "platform/gdi/text/glyph_painter.h"

#include <algorithm>
#include <cstdint>

#include "platform/base/rect.h"

namespace platform::text {

namespace {

// Rectangles that miss the surface or the limit are dropped, so every stored clip is non-empty and
// inside the surface.
void AddClip(std::vector<RECT>& out, RECT r, const RECT& bounds, const RECT* limit) {
  RECT cut{};
  if (!IntersectRect(&cut, &r, &bounds)) return;
  if (limit && !IntersectRect(&cut, &cut, limit)) return;
  out.push_back(cut);
}

// Coverage blend of `color` over `dst`; the result is opaque.
inline std::uint32_t Mix(std::uint32_t dst, std::uint32_t src, unsigned a) {
  // Each channel is rounded to nearest; white at coverage 128 over black gives (255 * 128 + 127) /
  // 255 = 128.
  const unsigned inv = 255 - a;
  const unsigned r = (((src >> 16) & 0xFF) * a + ((dst >> 16) & 0xFF) * inv + 127) / 255;
  const unsigned g = (((src >> 8) & 0xFF) * a + ((dst >> 8) & 0xFF) * inv + 127) / 255;
  const unsigned b = ((src & 0xFF) * a + (dst & 0xFF) * inv + 127) / 255;
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

}  // namespace

GlyphPainter::GlyphPainter(const TextTarget& target, const RECT* limit)
    : m_surface(target.surface), m_origin(target.origin) {
  // Without a surface the clip list stays empty, so Empty() is true and Fill and Blend write
  // nothing.
  if (!m_surface) return;
  const RECT bounds{0, 0, m_surface->Width(), m_surface->Height()};
  // No clip list on the target means the whole surface.
  if (target.clip) {
    m_clips.reserve(target.clip->size());
    for (const RECT& r : *target.clip) AddClip(m_clips, r, bounds, limit);
  } else {
    AddClip(m_clips, bounds, bounds, limit);
  }
}

void GlyphPainter::Fill(const RECT& rect, COLORREF color) {
  // The high byte of the COLORREF is masked off before conversion.
  const std::uint32_t argb = platform::ArgbFromColorRef(color & 0xFFFFFF);
  // 64-bit sums: logical coordinates near the int limits must not wrap.
  const long left = static_cast<long>(m_origin.x) + rect.left, right = static_cast<long>(m_origin.x) + rect.right;
  const long top = static_cast<long>(m_origin.y) + rect.top, bottom = static_cast<long>(m_origin.y) + rect.bottom;
  for (const RECT& clip : m_clips) {
    const long x0 = std::max<long>(left, clip.left), x1 = std::min<long>(right, clip.right);
    const long y0 = std::max<long>(top, clip.top), y1 = std::min<long>(bottom, clip.bottom);
    for (long y = y0; y < y1; ++y) {
      std::uint32_t* row = m_surface->Row(static_cast<int>(y));
      // When the span misses the clip, max(x0, x1) makes the fill zero-length.
      std::fill(row + x0, row + std::max(x0, x1), argb);
    }
  }
}

void GlyphPainter::Blend(const Glyph& glyph, long penX, long baseline, COLORREF color) {
  if (glyph.width <= 0 || glyph.height <= 0) return;
  const std::uint32_t argb = platform::ArgbFromColorRef(color & 0xFFFFFF);
  const long left = static_cast<long>(m_origin.x) + penX + glyph.left;
  // glyph.top counts upward from the baseline, so it is subtracted to get the bitmap's top row.
  const long top = static_cast<long>(m_origin.y) + baseline - glyph.top;
  for (const RECT& clip : m_clips) {
    const long x0 = std::max<long>(left, clip.left), x1 = std::min<long>(left + glyph.width, clip.right);
    const long y0 = std::max<long>(top, clip.top), y1 = std::min<long>(top + glyph.height, clip.bottom);
    for (long y = y0; y < y1; ++y) {
      // Starts at the coverage byte for the first clipped pixel: row y - top, column x0 - left.
      const std::uint8_t* cov = glyph.coverage.data() + (y - top) * glyph.width + (x0 - left);
      std::uint32_t* dst = m_surface->Row(static_cast<int>(y)) + x0;
      for (long x = x0; x < x1; ++x, ++cov, ++dst) {
        const unsigned a = *cov;
        if (a == 0) continue;
        *dst = a == 255 ? argb : Mix(*dst, argb, a);
      }
    }
  }
}

}  // namespace platform::text
