/*
 * Keeps a surface's shape as either whole or a list of non-empty rectangles in surface
 * coordinates; Set stores it, Contains answers whether a point belongs to the surface, and Pieces
 * gives the rectangles to draw.
 */
#include "platform/display/headless/surface_shape.h"

#include <algorithm>

namespace platform::display {

void SurfaceShape::Set(const std::vector<RECT>& rects) {
  m_whole = rects.empty();
  m_rects.clear();
  for (const RECT& r : rects)
    if (r.left < r.right && r.top < r.bottom) m_rects.push_back(r);
}

bool SurfaceShape::Contains(int x, int y, int width, int height) const {
  // The bounds test comes first, so even a whole shape answers false outside the width x height
  // surface.
  if (x < 0 || y < 0 || x >= width || y >= height) return false;
  if (m_whole) return true;
  return std::any_of(m_rects.begin(), m_rects.end(), [&](const RECT& r) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
  });
}

std::vector<RECT> SurfaceShape::Pieces(int width, int height) const {
  if (width <= 0 || height <= 0) return {};
  if (m_whole) return {RECT{0, 0, width, height}};
  std::vector<RECT> pieces;
  for (const RECT& r : m_rects) {
    // Rectangles may reach past the surface; on a 40 x 10 surface, {-5, 2, 50, 8} clips to {0, 2,
    // 40, 8}, and one lying wholly outside clips to empty and is skipped.
    RECT clipped{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width),
                 std::min(r.bottom, height)};
    if (clipped.left < clipped.right && clipped.top < clipped.bottom) pieces.push_back(clipped);
  }
  return pieces;
}

}  // namespace platform::display
