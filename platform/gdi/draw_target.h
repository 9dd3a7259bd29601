// What a drawing call needs about its device context, resolved once per
// call: the pixels, the logical -> surface offset and the clip rectangles.
#pragma once

#include <memory>
#include <vector>

#include "platform/gdi/gdi_state.h"

namespace platform::gdi {

class DrawTarget {
 public:
  explicit DrawTarget(HDC dc);
  ~DrawTarget();
  DrawTarget(const DrawTarget&) = delete;
  DrawTarget& operator=(const DrawTarget&) = delete;

  bool Valid() const { return m_surface != nullptr; }
  Surface& Pixels() { return *m_surface; }
  const std::shared_ptr<Surface>& SharedPixels() const { return m_surface; }
  bool Mono() const { return m_mono; }
  DcObject& Dc() { return *m_dc; }
  DcState& State() { return m_dc->state; }
  HDC Handle() const { return m_handle; }

  // logical + Offset() = surface coordinates.
  POINT Offset() const { return m_offset; }
  // Device (0,0) in surface coordinates.
  POINT DeviceOrigin() const { return m_dc->origin; }
  // Saturates far outside any surface instead of overflowing.
  RECT ToSurface(const RECT& logical) const {
    return RECT{Shift(logical.left, m_offset.x), Shift(logical.top, m_offset.y), Shift(logical.right, m_offset.x),
                Shift(logical.bottom, m_offset.y)};
  }
  static LONG Shift(LONG v, LONG by) {
    constexpr long long kFar = 1LL << 29;
    const long long r = static_cast<long long>(v) + by;
    return static_cast<LONG>(r < -kFar ? -kFar : (r > kFar ? kFar : r));
  }
  // Disjoint rectangles in surface coordinates, inside the surface.
  const std::vector<RECT>& Clip() const { return m_clip; }
  RECT ClipBounds() const { return m_clipBounds; }
  bool IsVisible(int sx, int sy) const;

  // Converts a colour for this target: plain ARGB, or black/white for a
  // monochrome bitmap.
  std::uint32_t Color(COLORREF c) const;

 private:
  HDC m_handle = nullptr;
  DcObject* m_dc = nullptr;
  BitmapObject* m_bitmap = nullptr;
  std::shared_ptr<Surface> m_surface;
  bool m_mono = false;
  POINT m_offset{};
  std::vector<RECT> m_clip;
  RECT m_clipBounds{};
};

// Effective clip (surface coordinates) of a DC whose pixels are `surface`.
Region EffectiveClip(const DcObject& dc, const Surface& surface);

}  // namespace platform::gdi
