/*
 * Draws one frame of a horizontal strip of equal-width frames into a pixel surface, either
 * nine-sliced over a rectangle or copied centred. Both entry points cut the frame with FrameOf and
 * paint through Stretch and Put. Stretch maps each destination pixel to its nearest source pixel.
 * Put clips to the target, skips magenta when drawing transparently and writes every pixel opaque.
 */
#include "skin/data/nine_slice.h"

namespace skin {

namespace {

// Compared against the low 24 bits only, so the source alpha does not matter.
constexpr std::uint32_t kMagenta = 0xFF00FFu;

struct Frame {
  int ox = 0, oy = 0, width = 0, height = 0;
};

bool FrameOf(const SkinBitmap& source, int frames, int frame, Frame& out) {
  if (source.Empty() || frames <= 0 || frame < 0 || frame >= frames) return false;
  // Integer division: a 50-pixel strip of 4 frames gives 12-pixel frames and leaves the last 2
  // columns unused.
  out.width = source.Width() / frames;
  out.height = source.Height();
  out.ox = out.width * frame;
  return out.width > 0 && out.height > 0;
}

void Put(platform::Surface& target, int x, int y, std::uint32_t argb, bool transparent) {
  if (x < 0 || y < 0 || x >= target.Width() || y >= target.Height()) return;
  if (transparent && (argb & 0xFFFFFFu) == kMagenta) return;
  target.Set(x, y, argb | 0xFF000000u);
}

// Source rectangle (sx0..sx1, sy0..sy1) stretched onto destination (dx0..dx1, dy0..dy1).
void Stretch(platform::Surface& target, const platform::Surface& source, int dx0, int dy0, int dx1, int dy1, int sx0,
             int sy0, int sx1, int sy1, bool transparent) {
  const int dw = dx1 - dx0, dh = dy1 - dy0, sw = sx1 - sx0, sh = sy1 - sy0;
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  for (int y = 0; y < dh; ++y) {
    // Nearest-pixel mapping: with sw = 4 and dw = 8 each source column is used twice. The 64-bit
    // product keeps large rectangles from overflowing.
    const int sy = sy0 + static_cast<int>(static_cast<long long>(y) * sh / dh);
    for (int x = 0; x < dw; ++x) {
      const int sx = sx0 + static_cast<int>(static_cast<long long>(x) * sw / dw);
      Put(target, dx0 + x, dy0 + y, source.At(sx, sy), transparent);
    }
  }
}

}  // namespace

void DrawNineSliceSurface(platform::Surface& target, const RECT& rect, const SkinBitmap& source, int frames,
                          int frame, SliceMargins m, bool transparent) {
  if (rect.right < rect.left || rect.bottom < rect.top) return;
  Frame f;
  if (!FrameOf(source, frames, frame, f)) return;
  const int w = rect.right - rect.left, h = rect.bottom - rect.top;
  // Margins are dropped in pairs. A 10-pixel-wide rectangle with left 6 and right 6 gets no left
  // or right slices, and the centre spans the whole width.
  if (w < m.left + m.right) m.left = m.right = 0;
  if (h < m.top + m.bottom) m.top = m.bottom = 0;
  // Margins larger than the frame itself would read outside it.
  if (m.left < 0 || m.right < 0 || m.left + m.right > f.width) m.left = m.right = 0;
  if (m.top < 0 || m.bottom < 0 || m.top + m.bottom > f.height) m.top = m.bottom = 0;
  const platform::Surface& s = *source.pixels;
  const int x0 = rect.left, y0 = rect.top, x1 = rect.right, y1 = rect.bottom;
  const int ox = f.ox, oy = f.oy, fw = f.width, fh = f.height;
  const int L = m.left, T = m.top, R = m.right, B = m.bottom;
  // Corners 1:1, edges stretched along their length, the centre stretched;
  // the same order as the platform's sliced image build.
  Stretch(target, s, x0, y0, x0 + L, y0 + T, ox, oy, ox + L, oy + T, transparent);
  Stretch(target, s, x0, y1 - B, x0 + L, y1, ox, oy + fh - B, ox + L, oy + fh, transparent);
  Stretch(target, s, x1 - R, y0, x1, y0 + T, ox + fw - R, oy, ox + fw, oy + T, transparent);
  Stretch(target, s, x0, y0 + T, x0 + L, y1 - B, ox, oy + T, ox + L, oy + fh - B, transparent);
  Stretch(target, s, x0 + L, y0, x1 - R, y0 + T, ox + L, oy, ox + fw - R, oy + T, transparent);
  Stretch(target, s, x0 + L, y0 + T, x1 - R, y1 - B, ox + L, oy + T, ox + fw - R, oy + fh - B, transparent);
  Stretch(target, s, x1 - R, y1 - B, x1, y1, ox + fw - R, oy + fh - B, ox + fw, oy + fh, transparent);
  Stretch(target, s, x1 - R, y0 + T, x1, y1 - B, ox + fw - R, oy + T, ox + fw, oy + fh - B, transparent);
  Stretch(target, s, x0 + L, y1 - B, x1 - R, y1, ox + L, oy + fh - B, ox + fw - R, oy + fh, transparent);
}

void DrawFrameCentredSurface(platform::Surface& target, const RECT& rect, const SkinBitmap& source, int frames,
                             int frame, bool transparent) {
  if (rect.right < rect.left || rect.bottom < rect.top) return;
  Frame f;
  if (!FrameOf(source, frames, frame, f)) return;
  // A frame larger than the rectangle gets a negative offset and spills past the rectangle; only
  // the target's bounds clip it. Example: width 17 and frame 11 start 3 pixels in.
  const int x = rect.left + (rect.right - rect.left - f.width) / 2;
  const int y = rect.top + (rect.bottom - rect.top - f.height) / 2;
  Stretch(target, *source.pixels, x, y, x + f.width, y + f.height, f.ox, f.oy, f.ox + f.width, f.oy + f.height,
          transparent);
}

}  // namespace skin
