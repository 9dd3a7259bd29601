// Pictures for looking at the artwork: a mock main window assembled from the
// skin the way the painters cut it, and a contact sheet of every bitmap.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/surface.h"
#include "tools/skingen/art.h"

namespace skingen {

// The 540 x 431 main window on a desktop colour, active or inactive, with
// push buttons in their five looks, check boxes, radio buttons and a
// progress bar; magenta shows the desktop, as the window region would.
std::shared_ptr<platform::Surface> ComposePreview(const std::vector<Artwork>& art, bool active);

// Every bitmap enlarged three times on a neutral grey (magenta left
// visible), with both previews below.
std::shared_ptr<platform::Surface> ContactSheet(const std::vector<Artwork>& art);

}  // namespace skingen
