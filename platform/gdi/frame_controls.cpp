// DrawFrameControl: the classic push, check and radio buttons, caption
// buttons, scroll arrows and menu glyphs, drawn from system colours.
#include <algorithm>

#include "platform/gdi/draw_internal.h"
#include "platform/gdi/frame_controls.h"
#include "platform/gdi/sys_colors.h"

using namespace platform;
using namespace platform::gdi;

namespace {

// Glyphs are painted in surface coordinates inside one DrawTarget.
class GlyphPainter {
 public:
  // Keeps a reference to the target, so a painter must not outlive the DrawTarget it was built on.
  explicit GlyphPainter(DrawTarget& t) : m_t(t) {}
  // Empty or inverted rectangles are dropped, and the union merges overlapping pieces so each
  // pixel is painted once per flush.
  void Rect(int l, int top, int r, int b) {
    if (l >= r || top >= b) return;
    m_region.UnionRect(RECT{l, top, r, b});
  }
  // Paints what was collected in `c`, shifted by (dx, dy), and forgets it.
  void Flush(COLORREF c, int dx = 0, int dy = 0) {
    // The collection is copied and kept, so PaintGlyph can flush the same glyph twice with
    // different colours and shifts; Clear must be called to start a new glyph.
    Region r = m_region;
    r.Translate(dx, dy);
    PaintRegion(m_t, r, PatternSource::Solid(m_t.Color(c)), 0xF0);
  }
  void Clear() { m_region.Clear(); }
  void Add(const Region& r) { m_region.Union(r); }

 private:
  DrawTarget& m_t;
  Region m_region;
};

// Glyphs of absurdly large controls are drawn in a centred box of this
// size: the cost stays bounded whatever the caller asks for.
constexpr int kMaxGlyph = 1024;
// Example: a box 3000 wide becomes left + 988 to left + 2012; sizes up to kMaxGlyph pass through
// unchanged.
RECT CapBox(const RECT& s) {
  RECT r = s;
  if (r.right - r.left > kMaxGlyph) {
    r.left += (r.right - r.left - kMaxGlyph) / 2;
    r.right = r.left + kMaxGlyph;
  }
  if (r.bottom - r.top > kMaxGlyph) {
    r.top += (r.bottom - r.top - kMaxGlyph) / 2;
    r.bottom = r.top + kMaxGlyph;
  }
  return r;
}

void FillSurface(DrawTarget& t, const RECT& s, COLORREF c) {
  if (s.left >= s.right || s.top >= s.bottom) return;
  PaintRegion(t, Region(s), PatternSource::Solid(t.Color(c)), 0xF0);
}

// The classic check mark, 7 x 7.
constexpr const char* kCheckMark[7] = {
    "......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....",
};

// Scales the 7x7 pattern by a whole factor of at least one and centres it. Example: a 16x16 box
// gives scale 2 and a 14-pixel mark starting 1 pixel in.
void AddCheckMark(GlyphPainter& g, const RECT& box) {
  const int w = box.right - box.left, h = box.bottom - box.top;
  const int scale = std::max(1, std::min(w, h) / 7);
  const int x0 = box.left + (w - 7 * scale) / 2, y0 = box.top + (h - 7 * scale) / 2;
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x)
      if (kCheckMark[y][x] == '#')
        g.Rect(x0 + x * scale, y0 + y * scale, x0 + (x + 1) * scale, y0 + (y + 1) * scale);
}

enum class Arrow { Up, Down, Left, Right };

// Builds a filled triangle of n rows, each two pixels wider than the last, centred on the box.
// Example: a 13x13 box gives n = 4 and rows 1, 3, 5 and 7 wide; for Up, the tip is at cy-2 and the
// base at cy+1.
void AddArrow(GlyphPainter& g, const RECT& box, Arrow dir) {
  const int w = box.right - box.left, h = box.bottom - box.top;
  const int n = std::max(1, (std::min(w, h) + 1) / 3);  // rows of the triangle
  const int cx = box.left + w / 2, cy = box.top + h / 2;
  for (int k = 0; k < n; ++k) {
    const int half = k;  // row k is 2k+1 wide
    switch (dir) {
      case Arrow::Up: { const int y = cy - n / 2 + k; g.Rect(cx - half, y, cx + half + 1, y + 1); break; }
      case Arrow::Down: { const int y = cy + n / 2 - k; g.Rect(cx - half, y, cx + half + 1, y + 1); break; }
      case Arrow::Left: { const int x = cx - n / 2 + k; g.Rect(x, cy - half, x + 1, cy + half + 1); break; }
      case Arrow::Right: { const int x = cx + n / 2 - k; g.Rect(x, cy - half, x + 1, cy + half + 1); break; }
    }
  }
}

// Glyphs take about two thirds of the content width and seven tenths of its height, at least 3
// pixels each; unknown kinds add nothing.
void AddCaptionGlyph(GlyphPainter& g, const RECT& content, UINT kind) {
  const int cw = content.right - content.left, ch = content.bottom - content.top;
  const int gw = std::max(3, cw * 2 / 3), gh = std::max(3, ch * 7 / 10);
  const int x0 = content.left + (cw - gw) / 2, y0 = content.top + (ch - gh) / 2;
  switch (kind) {
    // Two diagonals of 2-pixel-wide steps that cross in the middle. The extra -1 in sx centres
    // strokes that span s+1 pixels.
    case DFCS_CAPTIONCLOSE: {
      const int s = std::min(gw, gh);
      const int sx = content.left + (cw - s - 1) / 2;
      const int sy = content.top + (ch - s) / 2;
      for (int i = 0; i < s; ++i) {
        g.Rect(sx + i, sy + i, sx + i + 2, sy + i + 1);
        g.Rect(sx + s - 1 - i, sy + i, sx + s + 1 - i, sy + i + 1);
      }
      break;
    }
    case DFCS_CAPTIONMIN:
      // A bar two pixels high along the glyph's bottom, three quarters of its width.
      g.Rect(x0, y0 + gh - 2, x0 + std::max(3, gw * 3 / 4), y0 + gh);
      break;
    // An outlined box whose top edge is two pixels thick.
    case DFCS_CAPTIONMAX:
      g.Rect(x0, y0, x0 + gw, y0 + 2);
      g.Rect(x0, y0, x0 + 1, y0 + gh);
      g.Rect(x0 + gw - 1, y0, x0 + gw, y0 + gh);
      g.Rect(x0, y0 + gh - 1, x0 + gw, y0 + gh);
      break;
    // Two overlapping boxes at three-quarter size. The back box's left and bottom edges stop where
    // the front box begins, so they never cross it.
    case DFCS_CAPTIONRESTORE: {
      const int bw = gw * 3 / 4, bh = gh * 3 / 4;
      const int bx = x0 + gw - bw, by = y0;          // back window
      const int fx = x0, fy = y0 + gh - bh;          // front window
      g.Rect(bx, by, bx + bw, by + 2);
      g.Rect(bx + bw - 1, by, bx + bw, by + bh);
      g.Rect(fx + bw, by + bh - 1, bx + bw, by + bh);
      g.Rect(bx, by, bx + 1, fy);
      g.Rect(fx, fy, fx + bw, fy + 2);
      g.Rect(fx, fy, fx + 1, fy + bh);
      g.Rect(fx + bw - 1, fy, fx + bw, fy + bh);
      g.Rect(fx, fy + bh - 1, fx + bw, fy + bh);
      break;
    }
    case DFCS_CAPTIONHELP: {
      // A question mark on a grid of s-pixel cells, four cells wide and seven high, with one empty
      // cell row above the dot.
      const int s = std::max(1, gh / 7);
      const int qx = content.left + cw / 2 - 2 * s, qy = y0;
      g.Rect(qx + s, qy, qx + 3 * s, qy + s);                  // top of the hook
      g.Rect(qx, qy + s, qx + s, qy + 2 * s);
      g.Rect(qx + 3 * s, qy + s, qx + 4 * s, qy + 3 * s);
      g.Rect(qx + 2 * s, qy + 3 * s, qx + 3 * s, qy + 5 * s);  // stem
      g.Rect(qx + 2 * s, qy + 6 * s, qx + 3 * s, qy + 7 * s);  // dot
      break;
    }
    default: break;
  }
}

// A button face with the classic edge; returns the content rectangle
// (logical coordinates).
RECT ButtonFace(HDC dc, const RECT& rect, UINT state) {
  // Pushed or checked faces are sunken and all others raised, both with BF_SOFT; BF_MONO takes
  // precedence over BF_FLAT. BF_ADJUST makes DrawEdge return the inside of the border.
  RECT r = rect;
  UINT flags = BF_RECT | BF_MIDDLE | BF_ADJUST;
  if (state & DFCS_MONO) flags |= BF_MONO;
  else if (state & DFCS_FLAT) flags |= BF_FLAT;
  if (state & (DFCS_PUSHED | DFCS_CHECKED)) {
    DrawEdge(dc, &r, (state & (DFCS_FLAT | DFCS_MONO)) ? EDGE_SUNKEN : BDR_SUNKENOUTER | BDR_SUNKENINNER,
             flags | BF_SOFT);
  } else {
    DrawEdge(dc, &r, EDGE_RAISED, flags | BF_SOFT);
  }
  return r;
}

// Paints the collected glyph: shifted when pushed, embossed when inactive.
void PaintGlyph(GlyphPainter& g, UINT state, COLORREF normal) {
  // A pushed glyph moves one pixel down and right. An inactive glyph is drawn twice, first the
  // highlight one pixel lower-right and then the shadow on top, which gives an etched look.
  const int shift = (state & DFCS_PUSHED) ? 1 : 0;
  if (state & DFCS_INACTIVE) {
    g.Flush(GetSysColor(COLOR_BTNHIGHLIGHT), shift + 1, shift + 1);
    g.Flush(GetSysColor(COLOR_BTNSHADOW), shift, shift);
  } else {
    g.Flush(normal, shift, shift);
  }
}

BOOL DrawButtonControl(HDC dc, DrawTarget& t, RECT* rect, UINT state) {
  // The low byte carries the kind and the upper bits carry the DFCS state flags.
  const UINT kind = state & 0xFF;
  // Kinds are tested as bits, so the push bit wins over the radio bits; a plain check box has kind
  // 0 and falls through to the end.
  if (kind & DFCS_BUTTONPUSH) {
    const RECT content = ButtonFace(dc, *rect, state);
    if (state & DFCS_ADJUSTRECT) *rect = content;
    return TRUE;
  }
  // Check and radio boxes: a square centred in the rectangle.
  const RECT s = CapBox(t.ToSurface(*rect));
  const int side = std::min(s.right - s.left, s.bottom - s.top);
  if (side <= 0) return TRUE;
  // Example: surface rect (0,0)-(20,13) gives side 13 and box (3,0)-(16,13).
  const RECT box{s.left + (s.right - s.left - side) / 2, s.top + (s.bottom - s.top - side) / 2,
                 s.left + (s.right - s.left - side) / 2 + side, s.top + (s.bottom - s.top - side) / 2 + side};
  // Pushed or inactive boxes are filled with the button face instead of the window colour.
  const COLORREF inside = GetSysColor((state & (DFCS_PUSHED | DFCS_INACTIVE)) ? COLOR_BTNFACE : COLOR_WINDOW);
  const COLORREF mark = GetSysColor((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
  GlyphPainter g(t);
  if (kind & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE | DFCS_BUTTONRADIOMASK)) {
    // Two rings split along the diagonal: dark above-left, light below-right.
    const Region outer = EllipseRegion(box, 0, 0, false);
    const Region middle = EllipseRegion(RECT{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, 0, 0, false);
    const Region inner = EllipseRegion(RECT{box.left + 2, box.top + 2, box.right - 2, box.bottom - 2}, 0, 0, false);
    // Coordinates are doubled so the centre is exact even for an even side. A pixel goes to the
    // upper colour when 2x+2y is below the doubled centre sum, which splits the ring along the
    // top-right to bottom-left diagonal.
    const int cx2 = box.left + box.right - 1, cy2 = box.top + box.bottom - 1;  // doubled centre
    // Sorts the ring's pixels one by one into two painters and flushes each in its colour, so the
    // cost grows with the ring's pixel count.
    auto paintRing = [&](const Region& ring, COLORREF upper, COLORREF lower) {
      GlyphPainter up(t), down(t);
      for (const RECT& r : ring.Rects())
        for (int y = r.top; y < r.bottom; ++y)
          for (int x = r.left; x < r.right; ++x)
            ((2 * x - cx2) + (2 * y - cy2) < 0 ? up : down).Rect(x, y, x + 1, y + 1);
      up.Flush(upper);
      down.Flush(lower);
    };
    // Each ring is one pixel wide: an ellipse minus the same ellipse inset by one pixel.
    Region ring1 = outer;
    ring1.Subtract(middle);
    Region ring2 = middle;
    ring2.Subtract(inner);
    if (state & DFCS_MONO) {
      paintRing(ring1, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
    } else {
      paintRing(ring1, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
      paintRing(ring2, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
    }
    // The inside is filled after the rings. Clear must run before the dot is added, or the whole
    // fill would be repainted in the mark colour.
    g.Add(inner);
    g.Flush(inside);
    g.Clear();
    if (state & DFCS_CHECKED) {
      // Example: side 13 gives a 4-pixel dot offset 4 pixels from the box's corner.
      const int dot = std::max(2, side / 3);
      const int dx = box.left + (side - dot) / 2, dy = box.top + (side - dot) / 2;
      g.Add(EllipseRegion(RECT{dx, dy, dx + dot, dy + dot}, 0, 0, false));
      g.Flush(mark);
    }
    return TRUE;
  }
  // Check box: sunken square, window-coloured inside, the check mark.
  RECT logicalBox{box.left - t.Offset().x, box.top - t.Offset().y, box.right - t.Offset().x, box.bottom - t.Offset().y};
  DrawEdge(dc, &logicalBox, EDGE_SUNKEN, BF_RECT | BF_ADJUST | ((state & DFCS_FLAT) ? BF_FLAT : 0) |
                                             ((state & DFCS_MONO) ? BF_MONO : 0));
  FillSurface(t, t.ToSurface(logicalBox), inside);
  if (state & DFCS_CHECKED) {
    const RECT in = t.ToSurface(logicalBox);
    AddCheckMark(g, RECT{in.left + 1, in.top + 1, in.right - 1, in.bottom - 1});
    g.Flush(mark);
  }
  return TRUE;
}

}  // namespace

// Returns FALSE for a null rect, an invalid DC, an unknown type or an unknown kind; the button
// path always returns TRUE.
BOOL DrawFrameControl(HDC dc, RECT* rect, UINT type, UINT state) {
  if (!rect) return FALSE;
  DrawTarget t(dc);
  if (!t.Valid()) return FALSE;
  const UINT kind = state & 0xFF;
  switch (type) {
    case DFC_BUTTON: return DrawButtonControl(dc, t, rect, state);
    case DFC_CAPTION: {
      // Caption kinds run from 0 to DFCS_CAPTIONHELP. The checked bit is dropped, so a caption
      // button looks sunken only when pushed.
      if (kind > DFCS_CAPTIONHELP) return FALSE;
      const RECT content = ButtonFace(dc, *rect, state & ~DFCS_CHECKED);
      GlyphPainter g(t);
      AddCaptionGlyph(g, CapBox(t.ToSurface(content)), kind);
      PaintGlyph(g, state, GetSysColor(COLOR_BTNTEXT));
      if (state & DFCS_ADJUSTRECT) *rect = content;
      return TRUE;
    }
    case DFC_SCROLL: {
      // The size grip has no edge; it fills the whole rectangle with the button face colour.
      if (kind == DFCS_SCROLLSIZEGRIP) {
        // Three pairs of diagonal lines in the bottom-right corner.
        const RECT all = t.ToSurface(*rect);
        FillSurface(t, all, GetSysColor(COLOR_BTNFACE));
        const RECT s = CapBox(all);
        const int size = std::min(s.right - s.left, s.bottom - s.top);
        GlyphPainter light(t), dark(t);
        for (int line = 0; line < 3; ++line) {
          // Each line runs down-left from the right edge, start pixels above the bottom, to the
          // bottom row, and is four pixels inside the previous line; a start of 0 or less draws
          // nothing. Example: size 14 gives starts 12, 8 and 4.
          const int start = size - 2 - line * 4;
          for (int i = 0; i < start && start > 0; ++i) {
            const int x = s.right - 1 - i, y = s.bottom - start + i;
            // Each step puts one light pixel left of two dark ones.
            light.Rect(x - 2, y, x - 1, y + 1);
            dark.Rect(x - 1, y, x + 1, y + 1);
          }
        }
        light.Flush(GetSysColor(COLOR_BTNHIGHLIGHT));
        dark.Flush(GetSysColor(COLOR_BTNSHADOW));
        return TRUE;
      }
      Arrow dir;
      switch (kind) {
        case DFCS_SCROLLUP: dir = Arrow::Up; break;
        case DFCS_SCROLLDOWN:
        case DFCS_SCROLLCOMBOBOX: dir = Arrow::Down; break;
        case DFCS_SCROLLLEFT: dir = Arrow::Left; break;
        case DFCS_SCROLLRIGHT: dir = Arrow::Right; break;
        default: return FALSE;
      }
      // A pushed arrow button is flat, as scroll bars draw it.
      const RECT content = ButtonFace(dc, *rect, (state & DFCS_PUSHED) ? (state | DFCS_FLAT) : state);
      GlyphPainter g(t);
      // The arrow is sized from the content inside the border, so the edge shrinks it.
      AddArrow(g, CapBox(t.ToSurface(content)), dir);
      PaintGlyph(g, state, GetSysColor(COLOR_BTNTEXT));
      if (state & DFCS_ADJUSTRECT) *rect = content;
      return TRUE;
    }
    case DFC_MENU:
    case DFC_POPUPMENU: {
      // Menu glyphs are masks: black on white.
      FillSurface(t, t.ToSurface(*rect), RGB(255, 255, 255));
      const RECT s = CapBox(t.ToSurface(*rect));
      GlyphPainter g(t);
      const int w = s.right - s.left, h = s.bottom - s.top;
      switch (kind) {
        case DFCS_MENUCHECK: AddCheckMark(g, s); break;
        case DFCS_MENUBULLET: {
          const int d = std::max(2, std::min(w, h) / 3);
          const int x = s.left + (w - d) / 2, y = s.top + (h - d) / 2;
          g.Add(EllipseRegion(RECT{x, y, x + d, y + d}, 0, 0, false));
          break;
        }
        case DFCS_MENUARROW: AddArrow(g, s, Arrow::Right); break;
        case DFCS_MENUARROWRIGHT: AddArrow(g, s, Arrow::Left); break;
        default: return FALSE;
      }
      g.Flush(RGB(0, 0, 0));
      return TRUE;
    }
    default: return FALSE;
  }
}
