// Drawing one icon picture (colour + mask or alpha) into a target: shared by
// icons and image lists.
#pragma once

#include "platform/gdi/draw_target.h"

namespace platform::gdi {

// How a masked picture meets the destination with DI_NORMAL.
enum class MaskRule {
  AndXor,  // icons: dest AND mask, then XOR picture (mask 1 + colour inverts)
  Select,  // image lists: mask 1 keeps the destination, 0 takes the picture
};
// Draws `frame` scaled (nearest pixel) into `dst` (surface coordinates).
// DI_MASK / DI_IMAGE as for DrawIconEx.
void DrawIconFrame(DrawTarget& target, const RECT& dst, const IconFrame& frame, UINT flags,
                   MaskRule rule = MaskRule::AndXor);
// A copy of `src` scaled to w x h by the nearest pixel.
std::shared_ptr<Surface> ScaleSurface(const Surface& src, int w, int h);
// Whether the alpha channel means something: our own drawing leaves alpha
// opaque everywhere and fresh bitmaps are all zero, so only a channel that
// is neither all 0 nor all 255 counts as real transparency.
bool AlphaCarriesData(const Surface& s);
// Mask (white where transparent) from pixels with alpha 0.
std::shared_ptr<Surface> MaskFromAlpha(const Surface& color);

}  // namespace platform::gdi
