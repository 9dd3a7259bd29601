/*
 * Per-pixel helpers for icons. DrawIconFrame composites a frame into a DrawTarget, ScaleSurface
 * resamples by nearest neighbour, and AlphaCarriesData and MaskFromAlpha judge and derive
 * transparency from the alpha channel. DrawIconFrame walks each clip rectangle of the target and
 * maps every destination pixel back to the frame by integer scaling. From the flags and the frame
 * it picks alpha blending, mask selection or the AND-then-XOR sequence.
 */
#include "platform/gdi/icon_draw.h"

#include <algorithm>
#include <vector>

#include "platform/gdi/raster.h"

namespace platform::gdi {

namespace {

// Blends a straight-alpha source over the destination with rounding, and the result is always
// opaque. E.g. alpha 128 with source channel 255 over 0 gives (255*128 + 127)/255 = 128.
inline std::uint32_t Blend(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  if (a == 255) return s | 0xFF000000u;
  if (a == 0) return d;
  std::uint32_t out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
    out |= ((sc * a + dc * (255 - a) + 127) / 255) << shift;
  }
  return out;
}

}  // namespace

void DrawIconFrame(DrawTarget& t, const RECT& dst, const IconFrame& f, UINT flags, MaskRule rule) {
  const Surface* color = f.color.get();
  const Surface* mask = f.mask.get();
  const Surface* any = color ? color : mask;
  if (!any) return;
  const int w = dst.right - dst.left, h = dst.bottom - dst.top;
  // Empty or inverted destination rectangles draw nothing.
  if (w <= 0 || h <= 0) return;
  const bool wantMask = flags & DI_MASK, wantImage = flags & DI_IMAGE;
  if (!wantMask && !wantImage) return;
  const int fw = any->Width(), fh = any->Height();
  const bool mono = t.Mono();
  for (const RECT& c : t.Clip()) {
    // Each clip rectangle is intersected with dst, and an empty intersection leaves the loops with
    // nothing to do.
    const int x0 = std::max<int>(c.left, dst.left), x1 = std::min<int>(c.right, dst.right);
    const int y0 = std::max<int>(c.top, dst.top), y1 = std::min<int>(c.bottom, dst.bottom);
    for (int y = y0; y < y1; ++y) {
      // Nearest-neighbour mapping from destination row to source row. E.g. a 16-row frame drawn 32
      // high reads row (y-top)*16/32, so each source row covers two destination rows.
      const int sy = static_cast<int>(std::int64_t{y - dst.top} * fh / h);
      const std::uint32_t* crow = color ? color->Row(sy) : nullptr;
      const std::uint32_t* mrow = mask ? mask->Row(sy) : nullptr;
      std::uint32_t* d = t.Pixels().Row(y);
      for (int x = x0; x < x1; ++x) {
        const int sx = static_cast<int>(std::int64_t{x - dst.left} * fw / w);
        std::uint32_t out = d[x];
        if (wantImage && f.hasAlpha && crow) {
          out = Blend(crow[sx], out);  // alpha pictures ignore the mask
        } else if (wantImage && wantMask && crow && mrow && rule == MaskRule::Select) {
          if (!(mrow[sx] & 0xFFFFFFu)) out = crow[sx];
        } else {
          // The classic icon sequence: AND with the mask, then XOR the picture. A part drawn on
          // its own is copied opaque.
          if (wantMask && mrow) out = wantImage ? (out & (mrow[sx] | 0xFF000000u)) : (mrow[sx] | 0xFF000000u);
          if (wantImage && crow) out = (wantMask && mrow) ? (out ^ (crow[sx] & 0xFFFFFFu)) : (crow[sx] | 0xFF000000u);
        }
        // Monochrome targets reduce the result through MonoFromColor.
        d[x] = mono ? MonoFromColor(out) : (out | 0xFF000000u);
      }
    }
  }
}

// Nearest-neighbour resampling: destination pixel (x, y) takes source (x*srcW/w, y*srcH/h),
// computed in 64 bits. Returns nullptr when Surface::Create gives none.
std::shared_ptr<Surface> ScaleSurface(const Surface& src, int w, int h) {
  auto out = Surface::Create(w, h);
  if (!out) return nullptr;
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* s = src.Row(static_cast<int>(std::int64_t{y} * src.Height() / h));
    std::uint32_t* d = out->Row(y);
    for (int x = 0; x < w; ++x) d[x] = s[static_cast<int>(std::int64_t{x} * src.Width() / w)];
  }
  return out;
}

// True only when some alpha is non-zero and some is not 255, and the scan stops once both are
// seen. All-0 or all-255 alpha, and an empty surface, give false.
bool AlphaCarriesData(const Surface& s) {
  bool notZero = false, notFull = false;
  const std::uint32_t* p = s.Pixels();
  const std::size_t n = static_cast<std::size_t>(s.Width()) * static_cast<std::size_t>(s.Height());
  for (std::size_t i = 0; i < n && !(notZero && notFull); ++i) {
    const std::uint32_t a = p[i] >> 24;
    notZero |= a != 0;
    notFull |= a != 255;
  }
  return notZero && notFull;
}

// Alpha 0 becomes kMonoWhite, which is transparent in the AND mask, and any other alpha becomes
// kMonoBlack, so partly transparent pixels turn opaque.
std::shared_ptr<Surface> MaskFromAlpha(const Surface& color) {
  auto mask = Surface::Create(color.Width(), color.Height());
  for (int y = 0; y < color.Height(); ++y)
    for (int x = 0; x < color.Width(); ++x)
      mask->Set(x, y, (color.At(x, y) >> 24) == 0 ? kMonoWhite : kMonoBlack);
  return mask;
}

}  // namespace platform::gdi
