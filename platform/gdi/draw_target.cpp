/*
 * Resolves a device context into what one drawing call needs. The constructor finds the DC and
 * takes its pixels, pulling them from a backing bitmap if there is one. It folds the origins into
 * one offset and flattens the effective clip into rectangles plus their bounds. The destructor
 * pushes the pixels back to the bitmap, so painting must finish while the target lives.
 */
#include "platform/gdi/draw_target.h"

#include "platform/gdi/raster.h"
#include "platform/gdi/sys_colors.h"

namespace platform::gdi {

Region EffectiveClip(const DcObject& dc, const Surface& surface) {
  Region clip(RECT{0, 0, surface.Width(), surface.Height()});
  // Memory DCs skip the visible region; all other DCs are limited to it.
  if (!dc.memory && dc.visible) clip.Intersect(*dc.visible);
  if (dc.state.clip) {
    Region own = *dc.state.clip;
    own.Translate(dc.origin.x, dc.origin.y);
    clip.Intersect(own);
  }
  return clip;
}

DrawTarget::DrawTarget(HDC dc) : m_handle(dc), m_dc(FindDc(dc)) {
  if (!m_dc) return;
  m_surface = DcPixels(*m_dc, &m_mono, &m_bitmap);
  if (!m_surface) return;
  if (m_bitmap) SyncFromDib(*m_bitmap);
  const DcState& s = m_dc->state;
  // Example: origin (100,50), viewport (0,0) and window (10,10) give an offset of (90,40).
  m_offset = POINT{m_dc->origin.x + s.viewportOrg.x - s.windowOrg.x, m_dc->origin.y + s.viewportOrg.y - s.windowOrg.y};
  Region clip = EffectiveClip(*m_dc, *m_surface);
  m_clip = clip.Rects();
  m_clipBounds = clip.Bounds();
}

DrawTarget::~DrawTarget() {
  if (m_bitmap && m_surface) SyncToDib(*m_bitmap);
}

bool DrawTarget::IsVisible(int sx, int sy) const {
  if (sx < m_clipBounds.left || sx >= m_clipBounds.right || sy < m_clipBounds.top || sy >= m_clipBounds.bottom)
    return false;
  for (const RECT& r : m_clip)
    if (sx >= r.left && sx < r.right && sy >= r.top && sy < r.bottom) return true;
  return false;
}

std::uint32_t DrawTarget::Color(COLORREF c) const {
  const std::uint32_t argb = ArgbFromColorRef(ResolveColor(c));
  return m_mono ? MonoFromColor(argb) : argb;
}

}  // namespace platform::gdi
