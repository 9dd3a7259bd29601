// A region value over pixman: the pixel set behind HRGN, visible regions and
// clip regions. Copyable, no handles; coordinates are whatever the owner says.
#pragma once

#include <pixman.h>

#include <vector>

#include "platform/base/win_types.h"

namespace platform::gdi {

class Region {
 public:
  Region() { pixman_region32_init(&m_region); }
  explicit Region(const RECT& r);
  Region(const Region& other);
  Region& operator=(const Region& other);
  ~Region() { pixman_region32_fini(&m_region); }

  static Region FromRects(const RECT* rects, std::size_t count);

  bool Empty() const;
  RECT Bounds() const;  // all zero when empty
  std::vector<RECT> Rects() const;
  // NULLREGION, SIMPLEREGION or COMPLEXREGION.
  int Complexity() const;
  bool Contains(int x, int y) const;
  bool Overlaps(const RECT& r) const;
  bool Equals(const Region& other) const;

  void SetRect(const RECT& r);
  void Clear();
  void Translate(int dx, int dy);
  void Intersect(const Region& other);
  void IntersectRect(const RECT& r);
  void Union(const Region& other);
  void UnionRect(const RECT& r);
  void Subtract(const Region& other);
  void Xor(const Region& other);

  const pixman_region32_t* Raw() const { return &m_region; }

 private:
  pixman_region32_t m_region;
};

// The pixels of an ellipse inscribed in `box` (roundRect false), or of a
// rectangle whose corners are rounded by an `ew` x `eh` ellipse. Only the
// rows inside `rows` are built (a huge figure costs what is visible of it).
inline constexpr RECT kFigureRows{-(1 << 16), -(1 << 16), 1 << 16, 1 << 16};
Region EllipseRegion(const RECT& box, int ew, int eh, bool roundRect, const RECT& rows = kFigureRows);

}  // namespace platform::gdi
