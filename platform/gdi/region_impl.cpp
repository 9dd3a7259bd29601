/*
 * Implements Region as the sole owner of one pixman_region32_t. Constructors initialise it, and
 * every resetting method finalises it before initialising it again, so m_region is always valid.
 * Every coordinate that comes from a RECT is clamped to ±kLimit first, and rectangles with no area
 * after clamping are dropped or empty the region. Set operations run in place, with m_region as
 * both source and destination. EllipseRegion builds curved figures as one-pixel-high row spans and
 * hands them to FromRects.
 */
#include "platform/gdi/region_impl.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/gdi/gdi_defs.h"

namespace platform::gdi {

namespace {
// pixman keeps 32-bit boxes but its arithmetic overflows near the limits;
// keep coordinates in a range where width and height always fit.
constexpr LONG kLimit = 1 << 28;
// Example: 1 << 30 becomes 2^28, so a clamped box is at most 2^29 wide and rr - l always fits both
// LONG and the unsigned width pixman takes.
LONG Clamp(LONG v) { return std::clamp(v, -kLimit, kLimit); }
}  // namespace

Region::Region(const RECT& r) : Region() { SetRect(r); }

Region::Region(const Region& other) : Region() {
  // pixman_region32_copy needs an initialised destination, which the delegated default constructor
  // supplies.
  pixman_region32_copy(&m_region, const_cast<pixman_region32_t*>(&other.m_region));
}

Region& Region::operator=(const Region& other) {
  if (this != &other) pixman_region32_copy(&m_region, const_cast<pixman_region32_t*>(&other.m_region));
  return *this;
}

Region Region::FromRects(const RECT* rects, std::size_t count) {
  Region result;
  std::vector<pixman_box32_t> boxes;
  boxes.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const RECT& r = rects[i];
    // A box that clamps to no area, such as {10,10,10,20}, is dropped rather than handed to
    // pixman.
    pixman_box32_t b{Clamp(r.left), Clamp(r.top), Clamp(r.right), Clamp(r.bottom)};
    if (b.x1 < b.x2 && b.y1 < b.y2) boxes.push_back(b);
  }
  // init_rects validates its input: boxes may overlap and come in any order.
  pixman_region32_fini(&result.m_region);
  // result was initialised empty by its constructor, so it is finalised first. With no boxes left,
  // the region comes out empty.
  pixman_region32_init_rects(&result.m_region, boxes.data(), static_cast<int>(boxes.size()));
  return result;
}

bool Region::Empty() const { return !pixman_region32_not_empty(const_cast<pixman_region32_t*>(&m_region)); }

RECT Region::Bounds() const {
  if (Empty()) return RECT{};
  const pixman_box32_t* b = pixman_region32_extents(const_cast<pixman_region32_t*>(&m_region));
  return RECT{b->x1, b->y1, b->x2, b->y2};
}

std::vector<RECT> Region::Rects() const {
  int n = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(const_cast<pixman_region32_t*>(&m_region), &n);
  std::vector<RECT> out;
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) out.push_back(RECT{boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
  return out;
}

int Region::Complexity() const {
  // Counts pixman's disjoint boxes, so an L-shape made of two boxes reports COMPLEXREGION.
  const int n = pixman_region32_n_rects(const_cast<pixman_region32_t*>(&m_region));
  if (n == 0) return NULLREGION;
  return n == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool Region::Contains(int x, int y) const {
  return pixman_region32_contains_point(const_cast<pixman_region32_t*>(&m_region), x, y, nullptr);
}

bool Region::Overlaps(const RECT& r) const {
  pixman_box32_t b{Clamp(r.left), Clamp(r.top), Clamp(r.right), Clamp(r.bottom)};
  if (b.x1 >= b.x2 || b.y1 >= b.y2) return false;
  // The answer is IN, PART or OUT; both IN and PART mean at least one pixel is shared.
  return pixman_region32_contains_rectangle(const_cast<pixman_region32_t*>(&m_region), &b) != PIXMAN_REGION_OUT;
}

bool Region::Equals(const Region& other) const {
  return pixman_region32_equal(const_cast<pixman_region32_t*>(&m_region),
                               const_cast<pixman_region32_t*>(&other.m_region));
}

void Region::SetRect(const RECT& r) {
  pixman_region32_fini(&m_region);
  const LONG l = Clamp(r.left), t = Clamp(r.top), rr = Clamp(r.right), b = Clamp(r.bottom);
  if (l < rr && t < b)
    pixman_region32_init_rect(&m_region, l, t, static_cast<unsigned>(rr - l), static_cast<unsigned>(b - t));
  else
    pixman_region32_init(&m_region);
}

void Region::Clear() {
  pixman_region32_fini(&m_region);
  pixman_region32_init(&m_region);
}

void Region::Translate(int dx, int dy) {
  if (Empty()) return;
  // Keep the result inside +-kLimit: drop what would leave it, so pixman's
  // 32-bit boxes never overflow.
  const long long lo = -static_cast<long long>(kLimit), hi = kLimit;
  // Only points that stay in range after the shift survive. With dx = 100, x in [-2^28, 2^28 -
  // 100) is kept and lands inside the limit. With dx = 2^29, left = right = 2^28, so the region is
  // cleared.
  const long long left = std::max(lo, lo - dx), right = std::min(hi, hi - dx);
  const long long top = std::max(lo, lo - dy), bottom = std::min(hi, hi - dy);
  if (left >= right || top >= bottom) {
    Clear();
    return;
  }
  // The cut must come before the shift; shifting first could push boxes past the limit.
  IntersectRect(RECT{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(right), static_cast<LONG>(bottom)});
  if (!Empty()) pixman_region32_translate(&m_region, dx, dy);
}

void Region::Intersect(const Region& other) {
  pixman_region32_intersect(&m_region, &m_region, const_cast<pixman_region32_t*>(&other.m_region));
}

void Region::IntersectRect(const RECT& r) {
  const LONG l = Clamp(r.left), t = Clamp(r.top), rr = Clamp(r.right), b = Clamp(r.bottom);
  if (l >= rr || t >= b) {
    Clear();
    return;
  }
  pixman_region32_intersect_rect(&m_region, &m_region, l, t, static_cast<unsigned>(rr - l),
                                 static_cast<unsigned>(b - t));
}

void Region::Union(const Region& other) {
  pixman_region32_union(&m_region, &m_region, const_cast<pixman_region32_t*>(&other.m_region));
}

void Region::UnionRect(const RECT& r) {
  const LONG l = Clamp(r.left), t = Clamp(r.top), rr = Clamp(r.right), b = Clamp(r.bottom);
  if (l >= rr || t >= b) return;
  pixman_region32_union_rect(&m_region, &m_region, l, t, static_cast<unsigned>(rr - l),
                             static_cast<unsigned>(b - t));
}

void Region::Subtract(const Region& other) {
  pixman_region32_subtract(&m_region, &m_region, const_cast<pixman_region32_t*>(&other.m_region));
}

void Region::Xor(const Region& other) {
  // Computes (this ∪ other) minus (this ∩ other). The intersection is taken from a copy before
  // Union changes *this.
  Region both = *this;
  both.Intersect(other);
  Union(other);
  Subtract(both);
}

// Rows of an ellipse inscribed in `box` as horizontal spans: for corner
// rounding and elliptic regions.
Region EllipseRegion(const RECT& given, int ew, int eh, bool roundRect, const RECT& rowsWanted) {
  Region out;
  const RECT box{Clamp(given.left), Clamp(given.top), Clamp(given.right), Clamp(given.bottom)};
  const int w = box.right - box.left, h = box.bottom - box.top;
  if (w <= 0 || h <= 0) return out;
  ew = std::clamp(ew, 0, w);
  eh = std::clamp(eh, 0, h);
  if (!roundRect) {
    ew = w;
    eh = h;
  }
  // A corner ellipse under 2 pixels in either direction rounds nothing off, so the whole box is
  // returned.
  if (ew < 2 || eh < 2) return Region(box);  // rectangles cost nothing
  const double a = ew / 2.0, b = eh / 2.0;
  // Row indices are relative to box.top and limited to [0, h]. The subtraction runs in long long,
  // so a distant rowsWanted edge cannot overflow int.
  const int firstRow = static_cast<int>(std::max<long long>(0, static_cast<long long>(rowsWanted.top) - box.top));
  const int lastRow = static_cast<int>(std::min<long long>(h, static_cast<long long>(rowsWanted.bottom) - box.top));
  std::vector<RECT> rows;
  if (lastRow > firstRow) rows.reserve(static_cast<std::size_t>(lastRow - firstRow));
  for (int y = firstRow; y < lastRow; ++y) {
    // Distance of the row's centre from the nearest corner-ellipse centre.
    double dy;
    if (y + 0.5 < b) dy = b - (y + 0.5);
    else if (y + 0.5 > h - b) dy = (y + 0.5) - (h - b);
    else dy = 0;
    const double t = 1.0 - (dy * dy) / (b * b);
    const double dx = t > 0 ? a * std::sqrt(t) : 0;
    // Example: a 10 x 10 box with ew = eh = 4 gives a = b = 2. Row 0 has dy = 1.5, t = 0.4375, dx
    // ≈ 1.32 and inset 1, so it spans x 1..9. Row 1 has dy = 0.5 and dx ≈ 1.94, so its inset is 0.
    // Rows 2..7 lie between the corner bands and are full width.
    const int inset = static_cast<int>(std::lround(a - dx));
    if (box.left + inset < box.right - inset)
      rows.push_back(RECT{box.left + inset, box.top + y, box.right - inset, box.top + y + 1});
  }
  return Region::FromRects(rows.data(), rows.size());
}


}  // namespace platform::gdi
