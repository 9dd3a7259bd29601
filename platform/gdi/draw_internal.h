// Helpers shared by the painting files of the layer.
#pragma once

#include <vector>

#include "platform/gdi/draw_target.h"
#include "platform/gdi/raster.h"

namespace platform::gdi {

// Applies `rop` (ROP3 index, pattern and destination only) over `region`
// (surface coordinates), within the target's clip.
void PaintRegion(DrawTarget& target, const Region& region, const PatternSource& pattern, std::uint8_t rop);
// A brush handle, or a system colour index + 1 as the platform allows.
HBRUSH ResolveBrushArg(HBRUSH brush);

}  // namespace platform::gdi
