// Pixel-level frame drawing for the skin's generated images (the combo box
// composite): a frame of a strip cut into corners, edges and centre and
// stretched to a rectangle, or copied 1:1 and centred. Magenta source pixels
// leave the target alone when drawing transparently.
#pragma once

#include "platform/base/surface.h"
#include "platform/base/win_types.h"
#include "skin/data/skin_bitmap.h"

namespace skin {

struct SliceMargins {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Frame `frame` (from 0) of `frames` side by side in `source`, nine-sliced
// with `margins` (dropped in pairs when the rectangle is too small for
// them), corners 1:1, edges and centre stretched (nearest pixel), into
// `rect` of `target`. Nothing for an inverted rectangle, an empty source or
// a frame out of range; pixels outside `target` are skipped.
void DrawNineSliceSurface(platform::Surface& target, const RECT& rect, const SkinBitmap& source, int frames,
                          int frame, SliceMargins margins, bool transparent);

// Frame `frame` of `frames` copied 1:1, centred in `rect`.
void DrawFrameCentredSurface(platform::Surface& target, const RECT& rect, const SkinBitmap& source, int frames,
                             int frame, bool transparent);

}  // namespace skin
