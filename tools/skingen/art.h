// The 34 bitmaps of the stored skin, each in the frame order its painter
// uses.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/surface.h"

namespace skingen {

struct Artwork {
  std::string name;  // entry name, e.g. "Buttons.bmp"
  std::shared_ptr<platform::Surface> pixels;
  int bitsPerPixel = 24;
};

std::vector<Artwork> DrawFrameArt();          // frame edges and the minimised caption
std::vector<Artwork> DrawCaptionButtonArt();  // caption and MDI buttons
std::vector<Artwork> DrawControlArt();        // buttons, check, radio, spin, progress, tabs, ...
std::vector<Artwork> DrawScrollAndMenuArt();  // scroll bar pieces and menu pieces

// All 34, in the order of the skin's bitmap table.
std::vector<Artwork> DrawAllArt();

// Frames laid side by side (or stacked) into one strip.
std::shared_ptr<platform::Surface> SideBySide(const std::vector<std::shared_ptr<platform::Surface>>& frames);
std::shared_ptr<platform::Surface> Stacked(const std::vector<std::shared_ptr<platform::Surface>>& frames);

}  // namespace skingen
