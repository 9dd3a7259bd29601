// Writing text pixels into a surface: clipped fills and glyph coverage
// blended in a colour. Every write goes through the clip list, which is
// already cut to the surface, so nothing lands outside either.
#pragma once

#include <vector>

#include "platform/base/surface.h"
#include "platform/base/win_types.h"
#include "platform/gdi/text/sized_face.h"
#include "platform/gdi/text/text_engine.h"

namespace platform::text {

class GlyphPainter {
 public:
  // Clip = the target's rectangles (or the whole surface) within the
  // surface, further cut to `limit` (surface coordinates) when given.
  GlyphPainter(const TextTarget& target, const RECT* limit);

  bool Empty() const { return m_clips.empty(); }
  // Surface coordinates of logical (0, 0).
  POINT Origin() const { return m_origin; }

  // rect in logical coordinates.
  void Fill(const RECT& rect, COLORREF color);
  // Glyph with its pen at logical (penX, baseline).
  void Blend(const Glyph& glyph, long penX, long baseline, COLORREF color);

 private:
  platform::Surface* m_surface = nullptr;
  POINT m_origin{};
  std::vector<RECT> m_clips;
};

}  // namespace platform::text
