/*
 * Carries out the skin's pixel and colour arithmetic over shared `Surface` pixels. The per-pixel
 * edits either rewrite the surface in place or, for the quarter turns, build a transposed surface
 * and swap it in. System colours are resolved through a process-wide replaceable resolver before
 * blending or filling. Gradient ramps are computed per channel with rounding in 64-bit arithmetic
 * and kept in a 16-slot ring cache that GradientFillSurface reads band by band.
 */
#include "skin/data/bitmap_helpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace skin {

namespace {

using platform::Surface;

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kMagentaArgb = 0x00FF00FFu;  // without alpha

// COLORREF keeps red in the low byte, then green, then blue.
int Red(COLORREF c) { return static_cast<int>(c & 0xFF); }
int Green(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
int Blue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }
COLORREF MakeColour(int r, int g, int b) {
  return static_cast<COLORREF>(r) | static_cast<COLORREF>(g) << 8 | static_cast<COLORREF>(b) << 16;
}

// Applies `f` to every pixel and marks the bitmap 24-bit.
template <typename F>
void MapTo24(SkinBitmap& bitmap, F f) {
  // Alpha is stripped before `f` sees a pixel and forced opaque afterwards, so `f` works on plain
  // 0x00RRGGBB values.
  if (bitmap.Empty()) return;
  Surface& s = *bitmap.pixels;
  for (int y = 0; y < s.Height(); ++y) {
    std::uint32_t* row = s.Row(y);
    for (int x = 0; x < s.Width(); ++x) row[x] = kOpaque | f(row[x] & 0x00FFFFFFu);
  }
  bitmap.bitsPerPixel = 24;
}

// New surface of w x h filled from `source(X, Y)`; 24-bit result.
template <typename F>
void Rotate(SkinBitmap& bitmap, F source) {
  if (bitmap.Empty()) return;
  const Surface& old = *bitmap.pixels;
  // The new surface is the old height wide and the old width high. Only this bitmap's pointer is
  // replaced, so other holders of the old surface keep it unchanged.
  auto turned = std::make_shared<Surface>(old.Height(), old.Width());
  for (int y = 0; y < turned->Height(); ++y) {
    std::uint32_t* row = turned->Row(y);
    for (int x = 0; x < turned->Width(); ++x) {
      const auto [sx, sy] = source(x, y);
      row[x] = kOpaque | (old.At(sx, sy) & 0x00FFFFFFu);
    }
  }
  bitmap.pixels = std::move(turned);
  bitmap.bitsPerPixel = 24;
}

// A `length` of 0 marks an unused slot, and it never matches because GradientRamp looks up only n
// > 0.
struct RampSlot {
  int length = 0;
  COLORREF first = 0;
  COLORREF last = 0;
  std::vector<COLORREF> ramp;
};

struct RampCache {
  std::array<RampSlot, 16> slots;
  // Index of the slot to overwrite next, cycling through 0..15.
  int next = 0;
};

RampCache& Cache() {
  static RampCache cache;
  return cache;
}

SystemColourResolver& Resolver() {
  static SystemColourResolver resolver;
  return resolver;
}

}  // namespace

void Grey(SkinBitmap& bitmap) {
  MapTo24(bitmap, [](std::uint32_t p) {
    // Integer division truncates: (10, 20, 31) sums to 61 and gives grey 20.
    const std::uint32_t v = (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3;
    return v << 16 | v << 8 | v;
  });
}

void ReplaceMagenta(SkinBitmap& bitmap, COLORREF colour) {
  // The comparison runs on pixels with alpha removed, so magenta matches whatever the pixel's
  // alpha was.
  const std::uint32_t replacement = platform::ArgbFromColorRef(colour) & 0x00FFFFFFu;
  MapTo24(bitmap, [replacement](std::uint32_t p) { return p == kMagentaArgb ? replacement : p; });
}

void MirrorHorizontal(SkinBitmap& bitmap) {
  if (bitmap.Empty()) return;
  Surface& s = *bitmap.pixels;
  for (int y = 0; y < s.Height(); ++y) std::reverse(s.Row(y), s.Row(y) + s.Width());
}

void FlipVertical(SkinBitmap& bitmap) {
  if (bitmap.Empty()) return;
  Surface& s = *bitmap.pixels;
  // Rows are swapped in pairs from both ends, so the middle row of an odd height stays where it
  // is.
  for (int top = 0, bottom = s.Height() - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(s.Row(top), s.Row(top) + s.Width(), s.Row(bottom));
  }
}

void RotateLeft(SkinBitmap& bitmap) {
  // The width is read before Rotate swaps in the turned surface.
  const int width = bitmap.Width();
  Rotate(bitmap, [width](int x, int y) { return std::pair{width - 1 - y, x}; });
}

void RotateRight(SkinBitmap& bitmap) {
  const int height = bitmap.Height();
  Rotate(bitmap, [height](int x, int y) { return std::pair{y, height - 1 - x}; });
}

SystemColourResolver SetSystemColourResolver(SystemColourResolver resolver) {
  return std::exchange(Resolver(), std::move(resolver));
}

COLORREF ResolveSkinColour(COLORREF colour) {
  // A zero top byte means a plain colour, returned unchanged. Without an installed resolver any
  // other colour becomes 0 (black).
  if ((colour & 0xFF000000u) == 0) return colour;
  const auto& resolver = Resolver();
  return resolver ? (resolver(colour) & 0x00FFFFFFu) : 0;
}

COLORREF Blend(COLORREF c1, COLORREF c2, int w) {
  c1 = ResolveSkinColour(c1);
  c2 = ResolveSkinColour(c2);
  // For w = 30, channels a = 200 and b = 100 give (7000 + 6000 + 50) / 100 = 130. From w = 100 the
  // scale is 1000, so w = 100 is a 10% share: (90000 + 20000 + 500) / 1000 = 110.
  const std::int64_t s = w < 100 ? 100 : 1000;
  auto mix = [&](int a, int b) {
    const std::int64_t v = (b * (s - w) + a * std::int64_t{w} + s / 2) / s;
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, 255));
  };
  return MakeColour(mix(Red(c1), Red(c2)), mix(Green(c1), Green(c2)), mix(Blue(c1), Blue(c2)));
}

int SaturationFigure(COLORREF colour) {
  const int r = Red(colour);
  const int g = Green(colour);
  const int b = Blue(colour);
  // (200, 100, 100) passes this test because red reaches 160; it then gives 0.5 × 255 = 127.5,
  // which rounds to the even 128 under the default rounding mode.
  if (r < 160 && g < 160 && b < 160) return 200;
  const int max = std::max({r, g, b});
  const int min = std::min({r, g, b});
  const double saturation = max == 0 ? 0.0 : static_cast<double>(max - min) / max;
  return static_cast<int>(std::nearbyint(saturation * 255.0));  // ties to even
}

COLORREF RampEntry(int n, int i, COLORREF c1, COLORREF c2) {
  auto channel = [&](int a, int b) {
    const int delta = b - a;
    if (n <= 1) return a + delta / 2;
    const std::int64_t d = n - 1;
    // From red 0 to 255 with n = 3, d = 2: entry 1 = (1 + 255) / 2 = 128, entry 2 = 255. Falling
    // from 255 to 0, entry 2 = 255 + (1 − 510) / 2 = 1, because the division truncates toward
    // zero.
    return a + static_cast<int>((d / 2 + std::int64_t{i} * delta) / d);
  };
  return MakeColour(channel(Red(c1), Red(c2)), channel(Green(c1), Green(c2)), channel(Blue(c1), Blue(c2)));
}

const std::vector<COLORREF>& GradientRamp(int n, COLORREF c1, COLORREF c2) {
  static const std::vector<COLORREF> kNone;
  if (n <= 0 || n > kMaxCachedRamp) return kNone;
  RampCache& cache = Cache();
  // Slots are searched from 15 down to 0. A hit returns the cached vector without changing `next`.
  for (int slot = 15; slot >= 0; --slot) {
    const RampSlot& s = cache.slots[static_cast<std::size_t>(slot)];
    if (s.length == n && s.first == c1 && s.last == c2) return s.ramp;
  }
  RampSlot& s = cache.slots[static_cast<std::size_t>(cache.next)];
  cache.next = (cache.next + 1) % 16;
  // Overwriting a slot reuses its vector, which is why a reference handed out earlier changes once
  // `next` comes round to that slot again.
  s.ramp.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) s.ramp[static_cast<std::size_t>(i)] = RampEntry(n, i, c1, c2);
  // Keyed by the colours asked for: a falling channel truncates toward zero,
  // so the last entry can differ from c2 and would never be found again.
  s.length = n;
  s.first = c1;
  s.last = c2;
  return s.ramp;
}

void ResetRampCache() { Cache() = RampCache{}; }

void GradientFillSurface(Surface& surface, const RECT& rect, const RECT& clip, COLORREF first, bool vertical,
                         COLORREF last) {
  first = ResolveSkinColour(first);
  last = ResolveSkinColour(last);
  // Lengths are taken in 64 bits so that extreme RECT values cannot overflow before the range
  // check.
  const std::int64_t n = vertical ? std::int64_t{rect.bottom} - rect.top : std::int64_t{rect.right} - rect.left;
  if (n <= 0 || n > INT32_MAX) return;
  // The drawn area is the intersection of `rect`, `clip` and the surface bounds. Since it lies
  // inside `rect`, the offsets y − rect.top and x − rect.left stay within 0..n − 1.
  const std::int64_t left = std::max<std::int64_t>({rect.left, clip.left, 0});
  const std::int64_t top = std::max<std::int64_t>({rect.top, clip.top, 0});
  const std::int64_t right = std::min<std::int64_t>({rect.right, clip.right, surface.Width()});
  const std::int64_t bottom = std::min<std::int64_t>({rect.bottom, clip.bottom, surface.Height()});
  if (left >= right || top >= bottom) return;
  const int count = static_cast<int>(n);
  const std::vector<COLORREF>& ramp = GradientRamp(count, first, last);
  auto colourAt = [&](std::int64_t i) {
    // Ramps too long to cache come back empty, and their entries are then computed one at a time.
    const COLORREF c = ramp.empty() ? RampEntry(count, static_cast<int>(i), first, last)
                                    : ramp[static_cast<std::size_t>(i)];
    return platform::ArgbFromColorRef(c);
  };
  for (std::int64_t y = top; y < bottom; ++y) {
    std::uint32_t* row = surface.Row(static_cast<int>(y));
    if (vertical) {
      // In a vertical fill each row is a single band, so the whole row takes one colour.
      std::fill(row + left, row + right, colourAt(y - rect.top));
    } else {
      for (std::int64_t x = left; x < right; ++x) row[x] = colourAt(x - rect.left);
    }
  }
}

}  // namespace skin
