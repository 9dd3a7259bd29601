// Small helpers for the text engine tests: a white canvas and ways to find
// where text put its ink.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/surface.h"
#include "platform/gdi/text/text_engine.h"

namespace text_test {

inline constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// Ink = any pixel that is no longer the canvas colour.
struct InkBox {
  bool any = false;
  int left = 0, top = 0, right = 0, bottom = 0;  // exclusive right/bottom
};

class Canvas {
 public:
  Canvas(int width, int height, std::uint32_t fill = kWhite)
      : m_surface(width, height), m_fill(fill) {
    std::fill(m_surface.Pixels(), m_surface.Pixels() + static_cast<std::size_t>(width) * height, fill);
  }

  platform::Surface& Surface() { return m_surface; }
  const platform::Surface& Surface() const { return m_surface; }
  platform::text::TextTarget Target(COLORREF color = 0) {
    platform::text::TextTarget t;
    t.surface = &m_surface;
    t.textColor = color;
    return t;
  }

  bool Inked(int x, int y) const { return m_surface.Contains(x, y) && m_surface.At(x, y) != m_fill; }

  // Bounding box of the ink within [x0, x1) x [y0, y1) (whole canvas by default).
  InkBox Ink(int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) const {
    if (x1 < 0) x1 = m_surface.Width();
    if (y1 < 0) y1 = m_surface.Height();
    InkBox box;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (m_surface.At(x, y) != m_fill) {
          if (!box.any) box = InkBox{true, x, y, x + 1, y + 1};
          box.left = std::min(box.left, x);
          box.top = std::min(box.top, y);
          box.right = std::max(box.right, x + 1);
          box.bottom = std::max(box.bottom, y + 1);
        }
    return box;
  }

  int InkCount(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(y1, m_surface.Height()); ++y)
      for (int x = std::max(0, x0); x < std::min(x1, m_surface.Width()); ++x) n += m_surface.At(x, y) != m_fill;
    return n;
  }

 private:
  platform::Surface m_surface;
  std::uint32_t m_fill;
};

// Pixels that differ between two equally sized canvases.
inline InkBox Difference(const Canvas& a, const Canvas& b) {
  InkBox box;
  const platform::Surface& sa = a.Surface();
  const platform::Surface& sb = b.Surface();
  for (int y = 0; y < sa.Height(); ++y)
    for (int x = 0; x < sa.Width(); ++x)
      if (sa.At(x, y) != sb.At(x, y)) {
        if (!box.any) box = InkBox{true, x, y, x + 1, y + 1};
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
  return box;
}

inline platform::text::FontSpec Spec(int height, std::string face = "Arial", int weight = 400) {
  platform::text::FontSpec s;
  s.height = height;
  s.face = std::move(face);
  s.weight = weight;
  return s;
}

}  // namespace text_test
