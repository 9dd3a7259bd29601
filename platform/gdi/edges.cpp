// DrawEdge and DrawFocusRect.
#include "platform/gdi/draw_internal.h"
#include "platform/gdi/frame_controls.h"
#include "platform/gdi/sys_colors.h"

using namespace platform;
using namespace platform::gdi;

namespace {

// The default of -1 makes DrawRing paint nothing and leave the rectangle unchanged.
struct RingColors {
  int topLeft = -1;  // COLOR_* index, -1 = not drawn
  int bottomRight = -1;
};

// BF_MONO wins over BF_FLAT, and raised is tested before sunken, so an edge with both outer bits
// set draws raised; BF_SOFT only changes the top-left colour.
RingColors OuterColors(UINT edge, UINT flags) {
  if (!(edge & BDR_OUTER)) return {};
  if (flags & BF_MONO) return {COLOR_WINDOWFRAME, COLOR_WINDOWFRAME};
  if (flags & BF_FLAT) return {COLOR_BTNSHADOW, COLOR_BTNSHADOW};
  const bool soft = flags & BF_SOFT;
  if (edge & BDR_RAISEDOUTER) return {soft ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT, COLOR_3DDKSHADOW};
  if (edge & BDR_SUNKENOUTER) return {soft ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT};
  return {};
}

RingColors InnerColors(UINT edge, UINT flags) {
  if (!(edge & BDR_INNER)) return {};
  if (flags & BF_MONO) return {COLOR_WINDOW, COLOR_WINDOW};
  if (flags & BF_FLAT) return {COLOR_BTNFACE, COLOR_BTNFACE};
  const bool soft = flags & BF_SOFT;
  if (edge & BDR_RAISEDINNER) return {soft ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
  if (edge & BDR_SUNKENINNER) return {soft ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW, COLOR_3DLIGHT};
  return {};
}

// Rop 0xF0 copies the pattern, here a solid colour. Empty rectangles are skipped before a region
// is built.
void Paint(DrawTarget& t, const RECT& surfaceRect, int colorIndex) {
  if (surfaceRect.left >= surfaceRect.right || surfaceRect.top >= surfaceRect.bottom) return;
  PaintRegion(t, Region(surfaceRect), PatternSource::Solid(t.Color(GetSysColor(colorIndex))), 0xF0);
}

// One ring on the flagged sides; the top-right and bottom-left corner pixels
// belong to the right and bottom lines (dark on a raised edge).
void DrawRing(DrawTarget& t, RECT& r, RingColors c, UINT flags) {
  if (c.topLeft < 0) return;
  const RECT s = t.ToSurface(r);
  if (flags & BF_TOP) Paint(t, RECT{s.left, s.top, s.right - 1, s.top + 1}, c.topLeft);
  if (flags & BF_LEFT) Paint(t, RECT{s.left, s.top, s.left + 1, s.bottom - 1}, c.topLeft);
  // Example: surface rect (10,10)-(20,20) gives a top line over x 10..18 at y 10 and a bottom line
  // over x 10..19 at y 19.
  if (flags & BF_BOTTOM) Paint(t, RECT{s.left, s.bottom - 1, s.right, s.bottom}, c.bottomRight);
  if (flags & BF_RIGHT) Paint(t, RECT{s.right - 1, s.top, s.right, s.bottom}, c.bottomRight);
  // Shrinking only after painting lets the next ring sit just inside this one, and BF_ADJUST then
  // hands the total shrink back to the caller.
  if (flags & BF_LEFT) ++r.left;
  if (flags & BF_TOP) ++r.top;
  if (flags & BF_RIGHT) --r.right;
  if (flags & BF_BOTTOM) --r.bottom;
}

}  // namespace

BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags) {
  if (!rect || (flags & BF_DIAGONAL)) return FALSE;  // diagonal edges are not drawn here
  DrawTarget t(dc);
  if (!t.Valid()) return FALSE;
  RECT r = *rect;
  DrawRing(t, r, OuterColors(edge, flags), flags);
  DrawRing(t, r, InnerColors(edge, flags), flags);
  // Fills only what the rings left, so the middle never covers a border.
  if (flags & BF_MIDDLE) Paint(t, t.ToSurface(r), (flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE);
  if (flags & BF_ADJUST) *rect = r;
  return TRUE;
}

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
  if (!rect) return FALSE;
  DrawTarget t(dc);
  if (!t.Valid()) return FALSE;
  // An empty rectangle draws nothing but still counts as success.
  if (rect->right <= rect->left || rect->bottom <= rect->top) return TRUE;
  const RECT s = t.ToSurface(*rect);
  // The outline: the rectangle minus its inside.
  Region ring(s);
  ring.Subtract(Region(RECT{s.left + 1, s.top + 1, s.right - 1, s.bottom - 1}));
  // The pixels below are written directly instead of through PaintRegion, so the outline has to be
  // cut to the clip here.
  ring.Intersect(Region::FromRects(t.Clip().data(), t.Clip().size()));
  // Every other pixel, counted from the rectangle's corner.
  for (const RECT& r : ring.Rects())
    for (int y = r.top; y < r.bottom; ++y) {
      std::uint32_t* row = t.Pixels().Row(y);
      // Example: with the corner at (10,10), pixel (11,10) is skipped and (12,10) is inverted.
      // Forcing alpha keeps pixels opaque, and inverting twice restores the colour channels.
      for (int x = r.left; x < r.right; ++x)
        if (((x - s.left) + (y - s.top)) % 2 == 0) row[x] = ~row[x] | 0xFF000000u;
    }
  return TRUE;
}
