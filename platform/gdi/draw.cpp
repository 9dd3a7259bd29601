/*
 * Draws rectangles, ellipses, rounded rectangles, lines and region fills and frames into a DC.
 * Each public call builds a DrawTarget for the DC, moves logical coordinates onto the surface with
 * the target's offset, and turns the figure into either a Region or a pixel-by-pixel walk.
 * PaintRegion clips regions to the target and writes them row by row, sending a brush or solid
 * pattern through a ROP3 into the pixels. Lines are walked with Bresenham's method using the DC's
 * pen. Outlines come from Border, which subtracts a region's shrunk copy from the region itself,
 * so a figure's fill and outline never overlap.
 */
#include "platform/gdi/draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "platform/gdi/blit.h"
#include "platform/gdi/draw_internal.h"
#include "platform/gdi/sys_colors.h"

using namespace platform;
using namespace platform::gdi;

namespace platform::gdi {

// Each clip rectangle is filled row by row. The pattern row starts at (r.left, y), so brush
// patterns line up with surface positions. 0xF0 copies the pattern; 0x55 inverts the destination
// and ignores the pattern.
void PaintRegion(DrawTarget& t, const Region& region, const PatternSource& pattern, std::uint8_t rop) {
  if (region.Empty()) return;
  Region area = region;
  Region clip = Region::FromRects(t.Clip().data(), t.Clip().size());
  area.Intersect(clip);
  std::vector<std::uint32_t> pat;
  for (const RECT& r : area.Rects()) {
    const int n = r.right - r.left;
    pat.resize(static_cast<std::size_t>(n));
    for (int y = r.top; y < r.bottom; ++y) {
      pattern.FillRow(pat.data(), r.left, y, n);
      RopRow(rop, t.Pixels().Row(y) + r.left, nullptr, pat.data(), n);
    }
  }
}

HBRUSH ResolveBrushArg(HBRUSH brush) {
  const auto v = reinterpret_cast<std::uintptr_t>(brush);
  // Values 1 to 31 are system colour indices plus one, so a "brush" of 6 selects the system colour
  // brush for index 5. Every other value passes through unchanged.
  if (v >= 1 && v <= 31) return GetSysColorBrush(static_cast<int>(v - 1));
  return brush;
}

}  // namespace platform::gdi

namespace {

Region SurfaceRect(const DrawTarget& t, int l, int top, int r, int b) {
  return Region(t.ToSurface(RECT{l, top, r, b}));
}

// The pixels of `region` that lie within w/h of its outside.
Region Border(const Region& region, int w, int h) {
  // A pixel stays in `inner` only if the pixels w to its left and right and h above and below it
  // are all in the region. For a 10x10 square with w = h = 1, inner is 8x8 and the border is the
  // 36-pixel ring. With w = h = 0 the border is empty.
  Region inner = region;
  for (const auto& [dx, dy] : std::array<std::pair<int, int>, 4>{{{w, 0}, {-w, 0}, {0, h}, {0, -h}}}) {
    Region moved = region;
    moved.Translate(dx, dy);
    inner.Intersect(moved);
  }
  Region border = region;
  border.Subtract(inner);
  return border;
}

Region Inner(const Region& region, int w, int h) {
  Region b = Border(region, w, h);
  Region inner = region;
  inner.Subtract(b);
  return inner;
}

// Cosmetic pen dash patterns (on, off, on, off, ...) in pixels.
const std::vector<int>& DashPattern(int style) {
  // An empty pattern means solid. The others alternate on and off runs, starting with on.
  static const std::vector<int> solid{};
  static const std::vector<int> dash{18, 6};
  static const std::vector<int> dot{3, 3};
  static const std::vector<int> dashDot{9, 6, 3, 6};
  static const std::vector<int> dashDotDot{9, 3, 3, 3, 3, 3};
  switch (style) {
    case PS_DASH: return dash;
    case PS_DOT: return dot;
    case PS_DASHDOT: return dashDot;
    case PS_DASHDOTDOT: return dashDotDot;
    default: return solid;
  }
}

// Wide pens are drawn as squares; wider than this is not worth the time.
constexpr int kMaxPenWidth = 64;
// Lines longer than this are first cut to the visible area (rounding the new
// end points), so a line to a far-away point costs no more than its
// visible part.
constexpr long long kLongLine = 1 << 16;

// Cuts the segment to `box` (Liang-Barsky); false when nothing is left.
bool ClipSegment(long long& x0, long long& y0, long long& x1, long long& y1, const RECT& box) {
  // t runs from 0 at the start to 1 at the end of the segment, and each box edge narrows [t0, t1].
  // The box is inclusive, hence right - 1 and bottom - 1. A segment parallel to an edge and
  // outside it is rejected.
  double t0 = 0, t1 = 1;
  const double dx = static_cast<double>(x1 - x0), dy = static_cast<double>(y1 - y0);
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {static_cast<double>(x0 - box.left), static_cast<double>(box.right - 1 - x0),
                       static_cast<double>(y0 - box.top), static_cast<double>(box.bottom - 1 - y0)};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
  }
  if (t0 > t1) return false;
  // The new end points are rounded to the nearest integer pixel.
  const long long nx0 = x0 + std::llround(t0 * dx), ny0 = y0 + std::llround(t0 * dy);
  const long long nx1 = x0 + std::llround(t1 * dx), ny1 = y0 + std::llround(t1 * dy);
  x0 = nx0; y0 = ny0; x1 = nx1; y1 = ny1;
  return true;
}

// Draws the pixels of a line with the DC's pen, end point excluded.
void DrawLine(DrawTarget& t, int fromX, int fromY, int toX, int toY) {
  const PenObject* pen = FindPen(t.State().pen);
  if (!pen) return;
  const int style = static_cast<int>(pen->log.lopnStyle) & PS_STYLE_MASK;
  if (style == PS_NULL) return;
  // Widths are clamped to 1..64, so a zero-width pen draws single pixels.
  const int width = std::clamp<int>(pen->log.lopnWidth.x, 1, kMaxPenWidth);
  const std::uint8_t rop = Rop3FromRop2(t.State().rop2);
  const std::uint32_t color = t.Color(pen->log.lopnColor);
  const std::uint32_t gapColor = t.Color(t.State().bkColor);
  const bool paintGaps = t.State().bkMode == OPAQUE;
  // Only one-pixel pens are dashed; wider pens draw solid.
  const std::vector<int>& dashes = width == 1 ? DashPattern(style) : DashPattern(PS_SOLID);
  const POINT o = t.Offset();
  long long x0 = static_cast<long long>(fromX) + o.x, y0 = static_cast<long long>(fromY) + o.y;
  long long x1 = static_cast<long long>(toX) + o.x, y1 = static_cast<long long>(toY) + o.y;
  const RECT cb = t.ClipBounds();
  // An empty clip bounds box means nothing can be drawn.
  if (cb.left >= cb.right) return;
  if (std::llabs(x1 - x0) > kLongLine || std::llabs(y1 - y0) > kLongLine) {
    RECT box{cb.left - width - 1, cb.top - width - 1, cb.right + width + 1, cb.bottom + width + 1};
    // Cut ends lie outside the visible area, so the excluded end point
    // never matters there.
    if (!ClipSegment(x0, y0, x1, y1, box)) return;
  }
  // Bresenham with err = dx + dy and dy negative. The loop stops before (x1, y1). For (0, 0) to
  // (3, 1) it plots (0, 0), (1, 0) and (2, 1).
  const long long dx = std::llabs(x1 - x0), dy = -std::llabs(y1 - y0);
  const int stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
  long long err = dx + dy;
  std::size_t dashIndex = 0;
  int dashLeft = dashes.empty() ? 0 : dashes[0];
  // For width 4, half is 1, so the square covers x - 1 to x + 2.
  const int half = (width - 1) / 2;
  long long x = x0, y = y0;
  while (x != x1 || y != y1) {
    // Each pixel uses up one unit of the current dash run. The pattern restarts on every call, so
    // each Polyline segment begins a new dash.
    const bool on = dashes.empty() || (dashIndex % 2 == 0);
    if (on || paintGaps) {
      std::uint32_t c = on ? color : gapColor;
      // Each pixel of the pen square is checked against the clip bounds and visibility on its own,
      // so wide pens near an edge are cut off cleanly.
      for (long long yy = y - half; yy < y - half + width; ++yy)
        for (long long xx = x - half; xx < x - half + width; ++xx)
          if (xx >= cb.left && xx < cb.right && yy >= cb.top && yy < cb.bottom &&
              t.IsVisible(static_cast<int>(xx), static_cast<int>(yy)))
            RopRow(rop, t.Pixels().Row(static_cast<int>(yy)) + xx, nullptr, &c, 1);
    }
    if (!dashes.empty() && --dashLeft == 0) {
      dashIndex = (dashIndex + 1) % dashes.size();
      dashLeft = dashes[dashIndex];
    }
    const long long e2 = 2 * err;
    if (e2 >= dy) { err += dy; x += stepX; }
    if (e2 <= dx) { err += dx; y += stepY; }
  }
}

// Fills `shape` (surface coords) with the brush and outlines it with the pen.
BOOL FillAndOutline(DrawTarget& t, const Region& shape) {
  const PenObject* pen = FindPen(t.State().pen);
  const bool hasPen = pen && (static_cast<int>(pen->log.lopnStyle) & PS_STYLE_MASK) != PS_NULL;
  const PatternSource brush = PatternSource::FromBrush(t.State().brush, t);
  // Without a pen the brush fills the whole shape. With a pen the brush fills only the inside, and
  // the pen paints the border of its own width using the DC's ROP2.
  if (!hasPen) {
    if (!brush.IsNull()) PaintRegion(t, shape, brush, 0xF0);
    return TRUE;
  }
  const int w = std::clamp<int>(pen->log.lopnWidth.x, 1, kMaxPenWidth);
  if (!brush.IsNull()) PaintRegion(t, Inner(shape, w, w), brush, 0xF0);
  PaintRegion(t, Border(shape, w, w), PatternSource::Solid(t.Color(pen->log.lopnColor)), Rop3FromRop2(t.State().rop2));
  return TRUE;
}

// The clip bounds plus room for the widest pen: rows outside never show.
RECT Widened(const RECT& r) {
  // The margin covers the widest pen plus two pixels.
  const int m = kMaxPenWidth + 2;
  return RECT{r.left - m, r.top - m, r.right + m, r.bottom + m};
}

RECT Normalized(int l, int t, int r, int b) {
  return RECT{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

// With a null pen the platform's figures lose their right and bottom pixel.
RECT FigureBox(DrawTarget& t, int l, int top, int r, int b) {
  RECT box = Normalized(l, top, r, b);
  const PenObject* pen = FindPen(t.State().pen);
  // A missing pen counts as a null pen, so the figure loses its last column and row as well.
  if (!pen || (static_cast<int>(pen->log.lopnStyle) & PS_STYLE_MASK) == PS_NULL) {
    --box.right;
    --box.bottom;
  }
  return t.ToSurface(box);
}

BOOL RegionCall(HDC dc, HRGN rgn, const std::function<void(DrawTarget&, Region&)>& paint) {
  DrawTarget t(dc);
  const RegionObject* r = FindRegion(rgn);
  if (!t.Valid() || !r) return FALSE;
  // The region object is copied and then moved by the target's offset onto the surface, so the
  // stored region is never changed.
  Region area = r->region;
  area.Translate(t.Offset().x, t.Offset().y);
  paint(t, area);
  return TRUE;
}

}  // namespace

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  if (!rect) return FALSE;
  brush = ResolveBrushArg(brush);
  if (!FindBrush(brush)) return FALSE;
  DrawTarget t(dc);
  if (!t.Valid()) return FALSE;
  PaintRegion(t, SurfaceRect(t, rect->left, rect->top, rect->right, rect->bottom), PatternSource::FromBrush(brush, t), 0xF0);
  return TRUE;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  if (!rect) return FALSE;
  brush = ResolveBrushArg(brush);
  if (!FindBrush(brush)) return FALSE;
  DrawTarget t(dc);
  if (!t.Valid()) return FALSE;
  // A rectangle with no area succeeds and draws nothing.
  if (rect->right <= rect->left || rect->bottom <= rect->top) return TRUE;
  const Region box = SurfaceRect(t, rect->left, rect->top, rect->right, rect->bottom);
  PaintRegion(t, Border(box, 1, 1), PatternSource::FromBrush(brush, t), 0xF0);
  return TRUE;
}

BOOL InvertRect(HDC dc, const RECT* rect) {
  if (!rect) return FALSE;
  DrawTarget t(dc);
  if (!t.Valid()) return FALSE;
  // A default PatternSource is enough because 0x55 ignores the pattern.
  PaintRegion(t, SurfaceRect(t, rect->left, rect->top, rect->right, rect->bottom), PatternSource(), 0x55);
  return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  DrawTarget t(dc);
  if (!t.Valid()) return FALSE;
  return FillAndOutline(t, Region(FigureBox(t, left, top, right, bottom)));
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  DrawTarget t(dc);
  if (!t.Valid()) return FALSE;
  // Corner sizes 0 and 0 with rounding off give a plain ellipse. Its region is built only within
  // the widened clip bounds.
  return FillAndOutline(t, EllipseRegion(FigureBox(t, left, top, right, bottom), 0, 0, false, Widened(t.ClipBounds())));
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int w, int h) {
  DrawTarget t(dc);
  if (!t.Valid()) return FALSE;
  return FillAndOutline(t, EllipseRegion(FigureBox(t, left, top, right, bottom), w, h, true, Widened(t.ClipBounds())));
}

BOOL LineTo(HDC dc, int x, int y) {
  DrawTarget t(dc);
  if (!t.Valid()) return FALSE;
  // The end point is not drawn, so back-to-back LineTo calls do not paint their shared point
  // twice. The position moves even when nothing is drawn.
  POINT& pos = t.State().currentPos;
  DrawLine(t, pos.x, pos.y, x, y);
  pos = POINT{x, y};
  return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
  // Fewer than two points fail. The current position is neither used nor changed.
  if (!points || count < 2) return FALSE;
  DrawTarget t(dc);
  if (!t.Valid()) return FALSE;
  for (int i = 1; i < count; ++i) DrawLine(t, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
  return TRUE;
}

BOOL FillRgn(HDC dc, HRGN rgn, HBRUSH brush) {
  brush = ResolveBrushArg(brush);
  if (!FindBrush(brush)) return FALSE;
  return RegionCall(dc, rgn, [brush](DrawTarget& t, Region& area) {
    PaintRegion(t, area, PatternSource::FromBrush(brush, t), 0xF0);
  });
}

BOOL FrameRgn(HDC dc, HRGN rgn, HBRUSH brush, int w, int h) {
  brush = ResolveBrushArg(brush);
  // Negative frame widths fail before the DC is touched.
  if (!FindBrush(brush) || w < 0 || h < 0) return FALSE;
  return RegionCall(dc, rgn, [brush, w, h](DrawTarget& t, Region& area) {
    PaintRegion(t, Border(area, w, h), PatternSource::FromBrush(brush, t), 0xF0);
  });
}

BOOL PaintRgn(HDC dc, HRGN rgn) {
  const DcObject* d = FindDc(dc);
  if (!d) return FALSE;
  // Uses the DC's selected brush, so a null or deleted brush makes FillRgn fail.
  return FillRgn(dc, rgn, d->state.brush);
}

BOOL InvertRgn(HDC dc, HRGN rgn) {
  // Inverts every region pixel inside the clip, whatever the brush.
  return RegionCall(dc, rgn, [](DrawTarget& t, Region& area) { PaintRegion(t, area, PatternSource(), 0x55); });
}
