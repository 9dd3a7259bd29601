// The visible part of a headless surface: its whole rectangle, or the union
// of rectangles in surface coordinates (the window region). Decides both
// which pixels reach the screen and which points the surface answers.
#pragma once

#include <vector>

#include "platform/base/win_types.h"

namespace platform::display {

class SurfaceShape {
 public:
  // An empty list makes the shape whole again; a list of only empty
  // rectangles is an empty shape that hides every pixel.
  void Set(const std::vector<RECT>& rects);
  bool IsWhole() const { return m_whole; }
  // True when (x, y) lies inside a width x height surface and the shape.
  bool Contains(int x, int y, int width, int height) const;
  // The pieces to draw, clipped to a width x height surface.
  std::vector<RECT> Pieces(int width, int height) const;

 private:
  bool m_whole = true;
  std::vector<RECT> m_rects;  // non-empty rectangles only
};

}  // namespace platform::display
