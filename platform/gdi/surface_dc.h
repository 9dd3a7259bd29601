// The bridge the window layer uses: device contexts that draw into a window's
// pixels, and bitmaps that share their pixels with a surface.
#pragma once

#include <memory>

#include "platform/base/surface.h"
#include "platform/gdi/gdi_defs.h"

namespace platform::gdi {

// A device context drawing into a window's pixels. `origin` is the surface point
// where the DC's device (0,0) lies; `visible` (surface coordinates; nullptr = the
// whole surface) bounds every drawing, on top of the DC's own clip region.
// `visible` is copied. Released with DeleteDC.
HDC CreateSurfaceDC(std::shared_ptr<platform::Surface> surface, POINT origin, HRGN visible);
// Moves an existing surface DC (window moved, resized, or the surface replaced).
BOOL SetSurfaceDCTarget(HDC dc, std::shared_ptr<platform::Surface> surface, POINT origin, HRGN visible);
std::shared_ptr<platform::Surface> GetBitmapSurface(HBITMAP bitmap);  // nullptr if invalid
std::shared_ptr<platform::Surface> GetDCSurface(HDC dc);              // nullptr if invalid
// A bitmap over `pixels` (shared, not copied) with nominal depth
// `nominalBitsPixel` (1 means its pixels are black or white). nullptr for
// null pixels.
HBITMAP CreateBitmapFromSurface(std::shared_ptr<platform::Surface> pixels, int nominalBitsPixel);

}  // namespace platform::gdi
