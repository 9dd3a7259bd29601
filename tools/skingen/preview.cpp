/*
 * Builds preview images by cutting frames out of the generated strips. Find looks an artwork up by
 * name, and Stretch copies one rectangle nearest-neighbour, optionally skipping magenta. NineSlice
 * splits one frame into a 3 x 3 grid whose corners keep their size while edges and centre stretch,
 * and Frame copies one frame unscaled. ComposePreview builds a window from these pieces, and
 * ContactSheet lays out every bitmap enlarged with the previews and zoomed details below.
 */
#include "tools/skingen/preview.h"

#include "tools/skingen/canvas.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace skingen {

namespace {

using platform::Surface;

constexpr std::uint32_t kMagenta = 0xFFFF00FFu;

// Returns the first artwork with this exact name. A missing name throws std::runtime_error.
const Surface& Find(const std::vector<Artwork>& art, const std::string& name) {
  for (const Artwork& a : art) {
    if (a.name == name) return *a.pixels;
  }
  throw std::runtime_error("no artwork " + name);
}

struct Rect {
  int x, y, w, h;
};

// Nearest-neighbour copy of source rectangle s into target rectangle d;
// magenta pixels are skipped when `keyed`.
void Stretch(Surface& target, const Surface& source, Rect s, Rect d, bool keyed) {
  // Empty or negative rectangles draw nothing. Only the target is clipped, so s must lie inside
  // source.
  if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) return;
  for (int y = 0; y < d.h; ++y) {
    for (int x = 0; x < d.w; ++x) {
      // Integer scaling: with s.w = 2 and d.w = 5, x = 0..4 reads source columns 0, 0, 0, 1, 1.
      const std::uint32_t p = source.At(s.x + x * s.w / d.w, s.y + y * s.h / d.h);
      // Alpha is forced on before comparing, so the key matches whatever alpha byte the source
      // carries.
      if (keyed && (p | 0xFF000000u) == kMagenta) continue;
      if (target.Contains(d.x + x, d.y + y)) target.Set(d.x + x, d.y + y, p | 0xFF000000u);
    }
  }
}

// Nine-slice of frame `frame` (0-based) of a strip of `count` frames.
void NineSlice(Surface& target, const Surface& strip, int count, int frame, bool vertical, Rect d, int left,
               int top, int right, int bottom, bool keyed) {
  // Horizontal strips hold frames side by side and vertical ones stack them. A 100-wide strip of 5
  // frames gives fw = 20, and frame 3 starts at x 60.
  const int fw = vertical ? strip.Width() : strip.Width() / count;
  const int fh = vertical ? strip.Height() / count : strip.Height();
  const int ox = vertical ? 0 : frame * fw;
  const int oy = vertical ? frame * fh : 0;
  // Cut points: the outer columns and rows keep their sizes and the middle takes the rest. If d is
  // narrower than left + right, the middle width goes negative and Stretch skips it.
  const int xs[] = {0, left, fw - right, fw};
  const int ys[] = {0, top, fh - bottom, fh};
  const int xd[] = {0, left, d.w - right, d.w};
  const int yd[] = {0, top, d.h - bottom, d.h};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      Stretch(target, strip, {ox + xs[i], oy + ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
              {d.x + xd[i], d.y + yd[j], xd[i + 1] - xd[i], yd[j + 1] - yd[j]}, keyed);
    }
  }
}

void Frame(Surface& target, const Surface& strip, int count, int frame, int x, int y) {
  const int fw = strip.Width() / count;
  Stretch(target, strip, {frame * fw, 0, fw, strip.Height()}, {x, y, fw, strip.Height()}, true);
}

}  // namespace

std::shared_ptr<Surface> ComposePreview(const std::vector<Artwork>& art, bool active) {
  constexpr int W = 540;
  constexpr int H = 431;
  constexpr int kMargin = 12;
  auto out = std::make_shared<Surface>(W + 2 * kMargin, H + 2 * kMargin);
  std::fill(out->Pixels(), out->Pixels() + out->Width() * out->Height(), 0xFF3A4A5Au);
  // Frame strips hold the active look in frame 0 and the inactive one in frame 1.
  const int f = active ? 0 : 1;
  const int ox = kMargin;
  const int oy = kMargin;
  // The client area inside a 4-px side, a 29-px title and a 5-px bottom. These are the values of
  // palette's kFrameWidth, kTitleHeight and kBottomHeight, written out as numbers.
  for (int y = 29; y < H - 5; ++y) {
    for (int x = 4; x < W - 4; ++x) out->Set(ox + x, oy + y, 0xFFEDF2F9u);
  }
  // Sides stretch only their middle rows; the top 29 and bottom 5 stay unscaled. Top and bottom
  // keep 32 px left and 39 right. Only FrameBottom is drawn unkeyed.
  NineSlice(*out, Find(art, "FrameLeft.bmp"), 2, f, false, {ox, oy, 4, H}, 0, 29, 0, 5, true);
  NineSlice(*out, Find(art, "FrameRight.bmp"), 2, f, false, {ox + W - 4, oy, 4, H}, 0, 29, 0, 5, true);
  NineSlice(*out, Find(art, "FrameTop.bmp"), 2, f, true, {ox + 4, oy, W - 8, 29}, 32, 0, 39, 0, true);
  NineSlice(*out, Find(art, "FrameBottom.bmp"), 2, f, true, {ox + 4, oy + H - 5, W - 8, 5}, 32, 0, 39, 0, false);
  // Close and Min use frame 0 when active and 3 when inactive; Max uses 4 when active.
  const int captionFrame = active ? 0 : 3;
  Frame(*out, Find(art, "CloseButton.bmp"), 6, captionFrame, ox + W - 25, oy + 5);
  Frame(*out, Find(art, "MaxButton.bmp"), 6, active ? 4 : 3, ox + W - 49, oy + 5);
  Frame(*out, Find(art, "MinButton.bmp"), 6, captionFrame, ox + W - 73, oy + 5);
  // A hot close button beside, to see the look.
  Frame(*out, Find(art, "CloseButton.bmp"), 6, active ? 2 : 5, ox + W - 110, oy + 5);

  const Surface& buttons = Find(art, "Buttons.bmp");
  // Five button frames 100 px apart at 90 x 25, then frame 0 again at 160 x 40, so the 8- and 9-px
  // borders can be seen keeping their size.
  for (int i = 0; i < 5; ++i) {
    NineSlice(*out, buttons, 5, i, false, {ox + 24 + i * 100, oy + 60, 90, 25}, 8, 9, 8, 9, true);
  }
  NineSlice(*out, buttons, 5, 0, false, {ox + 24, oy + 100, 160, 40}, 8, 9, 8, 9, true);
  for (int i = 0; i < 12; ++i) Frame(*out, Find(art, "CheckBox.bmp"), 12, i, ox + 24 + i * 22, oy + 160);
  for (int i = 0; i < 8; ++i) Frame(*out, Find(art, "RadioButton.bmp"), 8, i, ox + 24 + i * 22, oy + 185);
  NineSlice(*out, Find(art, "Progress.bmp"), 1, 0, false, {ox + 24, oy + 220, 480, 19}, 4, 3, 4, 3, false);
  const Surface& chunk = Find(art, "ProgressChunk.bmp");
  // x steps from 0 to 290 by 10: thirty 10-px chunks covering 300 of the bar's 480 px, starting 4
  // px inside it.
  for (int x = 0; x < 300; x += 10) {
    NineSlice(*out, chunk, 1, 0, false, {ox + 28 + x, oy + 223, 10, 13}, 0, 6, 0, 5, false);
  }
  for (int part = 0; part < 2; ++part) {
    NineSlice(*out, Find(art, "Spin.bmp"), 8, part * 4, false, {ox + 24, oy + 260 + part * 10, 16, 10}, 0, 0, 0, 0,
              true);
    const Surface& arrow = Find(art, "SpinArrow.bmp");
    Frame(*out, arrow, 8, part * 4, ox + 28, oy + 262 + part * 10);
  }
  const Surface& bar = Find(art, "ScrollbarHBar.bmp");
  // The track stretches to 300 px with its top and bottom rows fixed. Arrow frames 0 and 7 sit at
  // its ends, with 343 = 60 + 300 - 17.
  NineSlice(*out, bar, 4, 0, false, {ox + 60, oy + 262, 300, 17}, 0, 1, 0, 1, false);
  Frame(*out, Find(art, "ScrollbarArrow.bmp"), 23, 0, ox + 60, oy + 262);
  Frame(*out, Find(art, "ScrollbarArrow.bmp"), 23, 7, ox + 343, oy + 262);
  NineSlice(*out, Find(art, "ScrollbarHThumb.bmp"), 4, 0, false, {ox + 120, oy + 262, 80, 17}, 5, 5, 5, 5, false);
  // Grip frame 16: its 17-px cell from 151 centres near 160, the middle of the thumb spanning 120
  // to 200.
  Frame(*out, Find(art, "ScrollbarArrow.bmp"), 23, 16, ox + 151, oy + 262);
  const Surface& menuBack = Find(art, "MenuBackground.bmp");
  NineSlice(*out, menuBack, 1, 0, false, {ox + 380, oy + 260, 130, 90}, 5, 5, 5, 5, false);
  NineSlice(*out, Find(art, "MenuItem.bmp"), 5, 3, false, {ox + 383, oy + 263, 124, 18}, 2, 3, 2, 3, true);
  NineSlice(*out, Find(art, "MenuItem.bmp"), 5, 1, false, {ox + 383, oy + 281, 124, 18}, 2, 3, 2, 3, true);
  return out;
}

// Places bitmaps left to right at three times size, 12 px apart. A row wraps when the next bitmap
// would pass 10 px short of the right edge, and each row is as tall as its tallest bitmap.
std::shared_ptr<Surface> ContactSheet(const std::vector<Artwork>& art) {
  constexpr int kScale = 3;
  constexpr int kWidth = 1300;
  int x = 10;
  int y = 10;
  int rowHeight = 0;
  std::vector<std::pair<const Artwork*, std::pair<int, int>>> places;
  for (const Artwork& a : art) {
    const int w = a.pixels->Width() * kScale;
    const int h = a.pixels->Height() * kScale;
    if (x + w > kWidth - 10) {
      x = 10;
      y += rowHeight + 12;
      rowHeight = 0;
    }
    places.push_back({&a, {x, y}});
    x += w + 12;
    rowHeight = std::max(rowHeight, h);
  }
  // The sheet's height is known only after this placing pass, so all drawing waits for the loops
  // below.
  const int previewTop = y + rowHeight + 20;
  const auto active = ComposePreview(art, true);
  const auto inactive = ComposePreview(art, false);
  // Enlarged details: both top corners and the caption buttons, active and
  // inactive, to judge the rounding and the soft edges.
  constexpr int kZoom = 6;
  // Source rectangles in preview coordinates: both top corners and the caption-button area. At
  // zoom 6 each detail row is 180 px tall.
  const Rect details[] = {{6, 6, 30, 30}, {active->Width() - 36, 6, 30, 30}, {active->Width() - 130, 12, 120, 30}};
  const int detailTop = previewTop + active->Height() + 10;
  auto sheet = std::make_shared<Surface>(kWidth, detailTop + 2 * (30 * kZoom + 10));
  std::fill(sheet->Pixels(), sheet->Pixels() + sheet->Width() * sheet->Height(), 0xFFC8C8C8u);
  for (const auto& [a, at] : places) {
    const Surface& p = *a->pixels;
    Stretch(*sheet, p, {0, 0, p.Width(), p.Height()}, {at.first, at.second, p.Width() * kScale, p.Height() * kScale},
            false);
  }
  Blit(*sheet, *active, 10, previewTop);
  Blit(*sheet, *inactive, 20 + active->Width(), previewTop);
  for (int row = 0; row < 2; ++row) {
    const Surface& source = row == 0 ? *active : *inactive;
    int dx = 10;
    for (const Rect& d : details) {
      // Row 0 zooms the active preview and row 1 the inactive one, each detail 10 px after the
      // previous.
      Stretch(*sheet, source, d, {dx, detailTop + row * (30 * kZoom + 10), d.w * kZoom, d.h * kZoom}, false);
      dx += d.w * kZoom + 10;
    }
  }
  return sheet;
}

}  // namespace skingen
