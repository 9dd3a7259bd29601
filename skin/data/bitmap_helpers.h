// Pixel routines the skin applies to its bitmaps after loading them, and the
// colour arithmetic of its generated images. Colours are COLORREF values
// (0x00BBGGRR); one with the top byte set names a system colour.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/win_types.h"
#include "skin/data/skin_bitmap.h"

namespace skin {

// Every pixel becomes grey (R + G + B) / 3; the bitmap becomes 24-bit.
void Grey(SkinBitmap& bitmap);
// Pixels of exactly red 255, green 0, blue 255 take `colour`; the bitmap
// becomes 24-bit (alpha dropped).
void ReplaceMagenta(SkinBitmap& bitmap, COLORREF colour);
// Pixel x of each row from width - 1 - x; size and depth kept. Whole pixels
// are moved whatever the depth, so 32-bit bitmaps mirror correctly too.
void MirrorHorizontal(SkinBitmap& bitmap);
// Row y from height - 1 - y; size and depth kept.
void FlipVertical(SkinBitmap& bitmap);
// Quarter turn counter-clockwise: new (X, Y) = old (width - 1 - Y, X); the
// result is height x width, 24-bit.
void RotateLeft(SkinBitmap& bitmap);
// Quarter turn clockwise: new (X, Y) = old (Y, height - 1 - X); 24-bit.
void RotateRight(SkinBitmap& bitmap);

// How system colours become plain ones. The window layer installs its own;
// until then they resolve to black. Returns the previous resolver.
using SystemColourResolver = std::function<COLORREF(COLORREF)>;
SystemColourResolver SetSystemColourResolver(SystemColourResolver resolver);
COLORREF ResolveSkinColour(COLORREF colour);

// Per channel (c2 * (s - w) + c1 * w + s / 2) / s with s = 100 below w = 100,
// else 1000: w is c1's share in percent, from 100 on in per mille. Results
// are kept within 0..255 for shares beyond 100 % (w > 1000).
COLORREF Blend(COLORREF c1, COLORREF c2, int w);

// A brightness-dependent saturation figure: 200 when every channel is below
// 160, else round-half-even(255 * (max - min) / max).
int SaturationFigure(COLORREF colour);

// The colour ramp of length n from c1 to c2 (both resolved), through the
// 16-slot cache: entry i = c1 + (d / 2 + i * (c2 - c1)) / d per channel with
// d = n - 1; a one-entry ramp holds c1 + (c2 - c1) / 2. Empty for n <= 0.
// The reference stays valid until 16 more ramps have been built. Ramps
// longer than kMaxCachedRamp are not cached: the result is empty, use
// RampEntry for them.
inline constexpr int kMaxCachedRamp = 1 << 16;
const std::vector<COLORREF>& GradientRamp(int n, COLORREF c1, COLORREF c2);
// Entry i of that ramp, without building it.
COLORREF RampEntry(int n, int i, COLORREF c1, COLORREF c2);
// Clears the cache and its next-slot index (tests).
void ResetRampCache();

// GradientFill into pixels: `rect` in surface coordinates, drawn only inside
// `clip` and the surface; bands one pixel high (vertical) or wide, band i
// in ramp entry i of the ramp over the whole rectangle.
void GradientFillSurface(platform::Surface& surface, const RECT& rect, const RECT& clip, COLORREF first,
                         bool vertical, COLORREF last);

}  // namespace skin
