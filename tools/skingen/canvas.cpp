/*
 * Supplies the painter's pieces: colours, paints and shapes are plain values or closures, and
 * shapes combine through Union and Ring before Canvas::Fill draws them. Canvas owns a shared
 * surface, filled row by row from the backdrop, and a coverage buffer beside it. Fill and FillRect
 * draw into both, and KeyUntouched reads the buffer to key what was never covered, so it must come
 * after all drawing. Surface() hands out the same shared surface rather than a copy, so drawing
 * after that call changes what the caller holds.
 */
#include "tools/skingen/canvas.h"

#include <algorithm>
#include <cmath>

namespace skingen {

Rgb Mix(Rgb a, Rgb b, double t) {
  auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// Channels are clamped to 0..255 and alpha is always 0xFF, so an out-of-range Mix result never
// spills into a neighbouring byte.
std::uint32_t Argb(Rgb c) {
  return 0xFF000000u | static_cast<std::uint32_t>(std::clamp(c.r, 0, 255)) << 16 |
         static_cast<std::uint32_t>(std::clamp(c.g, 0, 255)) << 8 | static_cast<std::uint32_t>(std::clamp(c.b, 0, 255));
}

namespace {
Rgb FromArgb(std::uint32_t p) {
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}
}  // namespace

Paint Solid(Rgb c) {
  return [c](double, double) { return c; };
}

Paint VerticalGradient(Rgb top, Rgb bottom, double y0, double y1) {
  // The max keeps a zero-height gradient from dividing by zero, and the clamp holds points above
  // y0 at top and below y1 at bottom. MenuItem's gradient from 1 to 17, read at row 8's centre
  // 8.5, uses t = 7.5 / 16 ≈ 0.47.
  return [=](double, double y) { return Mix(top, bottom, std::clamp((y - y0) / std::max(1e-9, y1 - y0), 0.0, 1.0)); };
}

// Outside the box is false. Inside a radius-wide corner zone whose corner is chosen, the point
// must also lie in the circle of that radius centred inward. Everywhere else is true. For
// RoundRect(1.5, 1.5, 15.5, 15.5, 3), the point (2, 2) tests against centre (4.5, 4.5): 12.5 > 9,
// so it is outside.
Shape RoundRectCorners(double x0, double y0, double x1, double y1, double radius, bool tl, bool tr, bool br,
                       bool bl) {
  return [=](double x, double y) {
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    const bool left = x < x0 + radius;
    const bool right = x > x1 - radius;
    const bool top = y < y0 + radius;
    const bool bottom = y > y1 - radius;
    double cx = 0;
    double cy = 0;
    if (left && top && tl) {
      cx = x0 + radius, cy = y0 + radius;
    } else if (right && top && tr) {
      cx = x1 - radius, cy = y0 + radius;
    } else if (right && bottom && br) {
      cx = x1 - radius, cy = y1 - radius;
    } else if (left && bottom && bl) {
      cx = x0 + radius, cy = y1 - radius;
    } else {
      return true;
    }
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
  };
}

Shape RoundRect(double x0, double y0, double x1, double y1, double radius) {
  return RoundRectCorners(x0, y0, x1, y1, radius, true, true, true, true);
}

Shape Ring(Shape outer, Shape inner) {
  return [=](double x, double y) { return outer(x, y) && !inner(x, y); };
}

// Capsule test: the point is projected onto the segment, t is clamped to its ends, and the point
// is accepted within half the width of that nearest point, so ends come out round. A zero-length
// segment becomes a disc around (x0, y0).
Shape Segment(double x0, double y0, double x1, double y1, double width) {
  return [=](double x, double y) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double px = x0 + t * dx - x;
    const double py = y0 + t * dy - y;
    return px * px + py * py <= width * width / 4;
  };
}

Shape Circle(double cx, double cy, double radius) {
  return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius; };
}

// Even-odd rule: each edge that straddles the point's row and crosses it to the right flips
// inside, so overlapping parts of a self-crossing outline cancel.
Shape Polygon(std::vector<std::pair<double, double>> points) {
  return [points](double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const auto [xi, yi] = points[i];
      const auto [xj, yj] = points[j];
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
  };
}

Shape Union(Shape a, Shape b) {
  return [=](double x, double y) { return a(x, y) || b(x, y); };
}

Canvas::Canvas(int width, int height, std::function<Rgb(int y)> backdrop)
    : m_surface(std::make_shared<platform::Surface>(width, height)),
      m_coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0.0f) {
  for (int y = 0; y < height; ++y) {
    const std::uint32_t c = Argb(backdrop(y));
    std::fill(m_surface->Row(y), m_surface->Row(y) + width, c);
  }
}

void Canvas::Fill(const Shape& shape, const Paint& paint, double alpha) {
  // Samples fall at offsets 0.125, 0.375, 0.625 and 0.875 inside the pixel, and paint is read once
  // at the pixel centre.
  constexpr int kSamples = 4;
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) {
      int inside = 0;
      for (int j = 0; j < kSamples; ++j) {
        for (int i = 0; i < kSamples; ++i) {
          if (shape(x + (i + 0.5) / kSamples, y + (j + 0.5) / kSamples)) ++inside;
        }
      }
      if (inside == 0) continue;
      // Example: 8 of 16 samples inside at alpha 1 gives 0.5, so the pixel moves half way from its
      // current colour to the paint.
      const double coverage = alpha * inside / (kSamples * kSamples);
      const Rgb under = FromArgb(m_surface->At(x, y));
      m_surface->Set(x, y, Argb(Mix(under, paint(x + 0.5, y + 0.5), coverage)));
      float& c = m_coverage[static_cast<std::size_t>(y) * Width() + x];
      // The buffer keeps the maximum, not the sum: two half-covering fills over one pixel still
      // record 0.5.
      c = std::max(c, static_cast<float>(coverage));
    }
  }
}

// Clipped to the canvas; each pixel goes through SetPixel, so it counts as fully covered.
void Canvas::FillRect(int x0, int y0, int x1, int y1, Rgb colour) {
  for (int y = std::max(0, y0); y < std::min(Height(), y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(Width(), x1); ++x) SetPixel(x, y, colour);
  }
}

void Canvas::SetPixel(int x, int y, Rgb colour) {
  if (!m_surface->Contains(x, y)) return;
  m_surface->Set(x, y, Argb(colour));
  m_coverage[static_cast<std::size_t>(y) * Width() + x] = 1.0f;
}

Rgb Canvas::PixelAt(int x, int y) const { return FromArgb(m_surface->At(x, y)); }

// With 16 samples, one sample at alpha 1 gives 0.0625, above the 0.02 default, so any pixel a
// full-opacity fill touched stays. A single sample at alpha below 0.32 stays under it.
void Canvas::KeyUntouched(double threshold) {
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) {
      if (m_coverage[static_cast<std::size_t>(y) * Width() + x] < threshold) m_surface->Set(x, y, 0xFFFF00FFu);
    }
  }
}

// Clipped per pixel to the target; every source pixel, magenta included, is copied as is.
void Blit(platform::Surface& target, const platform::Surface& source, int x, int y) {
  for (int sy = 0; sy < source.Height(); ++sy) {
    for (int sx = 0; sx < source.Width(); ++sx) {
      if (target.Contains(x + sx, y + sy)) target.Set(x + sx, y + sy, source.At(sx, sy));
    }
  }
}

}  // namespace skingen
