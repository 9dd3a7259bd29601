// A small anti-aliased painter for the skin artwork. Every pixel starts as
// the colour that will lie behind it on screen (`backdrop`), so soft edges
// blend into the right colour; pixels no shape touched can afterwards be
// turned into the transparent key (magenta).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/surface.h"

namespace skingen {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

Rgb Mix(Rgb a, Rgb b, double t);  // t = 0 gives a, 1 gives b
std::uint32_t Argb(Rgb c);

// Colour at a point; lets fills be gradients.
using Paint = std::function<Rgb(double x, double y)>;
Paint Solid(Rgb c);
// Vertical gradient from `top` at y0 to `bottom` at y1.
Paint VerticalGradient(Rgb top, Rgb bottom, double y0, double y1);

// Inside test for a shape in pixel coordinates (pixel (x, y) spans x..x+1).
using Shape = std::function<bool(double x, double y)>;
Shape RoundRect(double x0, double y0, double x1, double y1, double radius);
// Rounded only at the chosen corners (top-left, top-right, bottom-right, bottom-left).
Shape RoundRectCorners(double x0, double y0, double x1, double y1, double radius, bool tl, bool tr, bool br,
                       bool bl);
Shape Ring(Shape outer, Shape inner);  // inside outer, outside inner
Shape Segment(double x0, double y0, double x1, double y1, double width);
Shape Circle(double cx, double cy, double radius);
Shape Polygon(std::vector<std::pair<double, double>> points);
Shape Union(Shape a, Shape b);

class Canvas {
 public:
  // Backdrop colour per row (what shows behind this picture on screen).
  Canvas(int width, int height, std::function<Rgb(int y)> backdrop);
  Canvas(int width, int height, Rgb backdrop) : Canvas(width, height, [backdrop](int) { return backdrop; }) {}

  int Width() const { return m_surface->Width(); }
  int Height() const { return m_surface->Height(); }

  // Paints `shape` with `paint` at opacity `alpha`, 4 x 4 samples per pixel.
  void Fill(const Shape& shape, const Paint& paint, double alpha = 1.0);
  // Paints whole pixels of the rectangle [x0, x1) x [y0, y1), no blending.
  void FillRect(int x0, int y0, int x1, int y1, Rgb colour);
  void SetPixel(int x, int y, Rgb colour);
  Rgb PixelAt(int x, int y) const;

  // Pixels covered less than `threshold` become magenta (0xFF00FF).
  void KeyUntouched(double threshold = 0.02);

  std::shared_ptr<platform::Surface> Surface() const { return m_surface; }

 private:
  std::shared_ptr<platform::Surface> m_surface;
  std::vector<float> m_coverage;
};

// Copies `source` (whole) into `target` at (x, y).
void Blit(platform::Surface& target, const platform::Surface& source, int x, int y);

}  // namespace skingen
