// Window frame: the caption and sides are drawn as one virtual window strip
// and cut into the four edges, so corners and gradients meet exactly. The
// top corners are rounded; outside them the pixels are magenta, which the
// window region cuts away.
#include "tools/skingen/art.h"
#include "tools/skingen/palette.h"

namespace skingen {

namespace {

using namespace palette;
using platform::Surface;

// One strip covers the left edge, the top piece and the right edge, so cutting all three from it
// keeps their pixels continuous.
constexpr int kStripWidth = 150;  // 4 + 142 + 4: left edge, top edge, right edge
constexpr double kTopRadius = 7;
constexpr double kBottomRadius = 3;

Canvas TitleStrip(int width, const FrameColours& f) {
  Canvas c(width, kTitleHeight, f.border);
  // The shapes extend 8 pixels below the strip, so only their rounded top corners fall inside it.
  c.Fill(RoundRectCorners(0, 0, width, kTitleHeight + 8, kTopRadius, true, true, false, false), Solid(f.border));
  // The interior colour depends only on the row, so pieces cut from any column of the strip line
  // up.
  c.Fill(RoundRectCorners(1, 1, width - 1, kTitleHeight + 8, kTopRadius - 1, true, true, false, false),
         [&f](double, double y) { return TitleColour(f, static_cast<int>(y)); });
  // The separator row runs between the two side edges along the caption's last row.
  c.FillRect(kFrameWidth, kTitleHeight - 1, width - kFrameWidth, kTitleHeight, f.separator);
  c.KeyUntouched(0.5);
  return c;
}

Canvas BottomStrip(int width, const FrameColours& f) {
  Canvas c(width, kBottomHeight, f.border);
  // Starting at y = -8 keeps the shapes' top corners out of view, leaving only the rounded bottom
  // corners.
  c.Fill(RoundRectCorners(0, -8, width, kBottomHeight, kBottomRadius, false, false, true, true), Solid(f.border));
  c.Fill(RoundRectCorners(1, -8, width - 1, kBottomHeight - 1, kBottomRadius - 1, false, false, true, true),
         Solid(f.titleBottom));
  c.FillRect(kFrameWidth - 1, 0, width - kFrameWidth + 1, 1, f.separator);
  c.KeyUntouched(0.5);
  return c;
}

std::shared_ptr<Surface> Crop(const Canvas& c, int x, int y, int w, int h) {
  // Copies a w x h block starting at (x, y) of the canvas into a new surface.
  auto out = std::make_shared<Surface>(w, h);
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) out->Set(xx, yy, c.Surface()->At(x + xx, y + yy));
  }
  return out;
}

// A 4 x 100 side edge: caption rows, the side, the bottom corner.
std::shared_ptr<Surface> SideEdge(const FrameColours& f, bool left) {
  const Canvas title = TitleStrip(kStripWidth, f);
  const Canvas bottom = BottomStrip(kStripWidth, f);
  // x is the leftmost or rightmost kFrameWidth columns of the strip.
  const int x = left ? 0 : kStripWidth - kFrameWidth;
  auto edge = std::make_shared<Surface>(kFrameWidth, 100);
  Blit(*edge, *Crop(title, x, 0, kFrameWidth, kTitleHeight), 0, 0);
  // In the rows between caption and bottom, the outermost column is border, the innermost is
  // separator, and any columns between are titleBottom.
  for (int y = kTitleHeight; y < 100 - kBottomHeight; ++y) {
    for (int i = 0; i < kFrameWidth; ++i) {
      const int outer = left ? i : kFrameWidth - 1 - i;  // 0 at the window's outside
      const Rgb c = outer == 0 ? f.border : outer == kFrameWidth - 1 ? f.separator : f.titleBottom;
      edge->Set(i, y, Argb(c));
    }
  }
  Blit(*edge, *Crop(bottom, x, 0, kFrameWidth, kBottomHeight), 0, 100 - kBottomHeight);
  return edge;
}

}  // namespace

std::vector<Artwork> DrawFrameArt() {
  std::vector<Artwork> art;
  // Each edge file holds the active look first, then the inactive look (side by side for sides,
  // stacked for top and bottom).
  art.push_back({"FrameLeft.bmp", SideBySide({SideEdge(kActiveFrame, true), SideEdge(kInactiveFrame, true)}), 24});
  art.push_back({"FrameRight.bmp", SideBySide({SideEdge(kActiveFrame, false), SideEdge(kInactiveFrame, false)}), 24});
  art.push_back({"FrameTop.bmp",
                 Stacked({Crop(TitleStrip(kStripWidth, kActiveFrame), kFrameWidth, 0, 142, kTitleHeight),
                          Crop(TitleStrip(kStripWidth, kInactiveFrame), kFrameWidth, 0, 142, kTitleHeight)}),
                 24});
  art.push_back({"FrameBottom.bmp",
                 Stacked({Crop(BottomStrip(kStripWidth, kActiveFrame), kFrameWidth, 0, 142, kBottomHeight),
                          Crop(BottomStrip(kStripWidth, kInactiveFrame), kFrameWidth, 0, 142, kBottomHeight)}),
                 24});
  // The minimised caption uses the whole 66 pixel strip, rounded corners included.
  art.push_back({"MinCaption.bmp",
                 Stacked({TitleStrip(66, kActiveFrame).Surface(), TitleStrip(66, kInactiveFrame).Surface()}), 24});
  return art;
}

std::shared_ptr<Surface> SideBySide(const std::vector<std::shared_ptr<Surface>>& frames) {
  int width = 0;
  for (const auto& f : frames) width += f->Width();
  // Height is taken from the first frame, so frames are expected to share it. At least one frame
  // is needed.
  auto strip = std::make_shared<Surface>(width, frames.front()->Height());
  int x = 0;
  for (const auto& f : frames) {
    Blit(*strip, *f, x, 0);
    x += f->Width();
  }
  return strip;
}

std::shared_ptr<Surface> Stacked(const std::vector<std::shared_ptr<Surface>>& frames) {
  int height = 0;
  for (const auto& f : frames) height += f->Height();
  // Width is taken from the first frame, so frames are expected to share it. At least one frame is
  // needed.
  auto strip = std::make_shared<Surface>(frames.front()->Width(), height);
  int y = 0;
  for (const auto& f : frames) {
    Blit(*strip, *f, 0, y);
    y += f->Height();
  }
  return strip;
}

}  // namespace skingen
