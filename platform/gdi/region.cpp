/*
 * Implements the HRGN functions as thin wrappers over the Region value type. Each looks its handle
 * up in the GDI tables, applies the matching Region operation, and returns the region's
 * complexity, a BOOL or a byte count. Caller rectangles are normalized first, so inverted corners
 * describe the same area. ExtCreateRegion and GetRegionData convert between Region and the RGNDATA
 * layout: a header followed by packed RECTs.
 */
#include "platform/gdi/region.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gdi/gdi_state.h"

using namespace platform::gdi;

namespace {

// Example: (10, 5, 0, 0) becomes {0, 0, 10, 5}.
RECT Normalized(int l, int t, int r, int b) {
  return RECT{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

}  // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return AddRegion(Region(Normalized(left, top, right, bottom)));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  if (!rect) return nullptr;
  return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int w, int h) {
  // Rounded and elliptic regions share EllipseRegion. This call passes the corner size and true;
  // CreateEllipticRgn passes 0, 0 and false.
  return AddRegion(EllipseRegion(Normalized(left, top, right, bottom), w, h, true));
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
  return AddRegion(EllipseRegion(Normalized(left, top, right, bottom), 0, 0, false));
}

int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode) {
  RegionObject* d = FindRegion(dst);
  const RegionObject* ra = FindRegion(a);
  if (!d || !ra) return ERROR;
  // RGN_COPY reads only `a`, so `b` may be null or invalid.
  if (mode == RGN_COPY) {
    d->region = ra->region;
    return d->region.Complexity();
  }
  const RegionObject* rb = FindRegion(b);
  if (!rb) return ERROR;
  // The work happens on a copy of a and is assigned at the end, so dst may be the same handle as a
  // or b without changing an operand mid-operation.
  Region result = ra->region;
  switch (mode) {
    case RGN_AND: result.Intersect(rb->region); break;
    case RGN_OR: result.Union(rb->region); break;
    case RGN_XOR: result.Xor(rb->region); break;
    case RGN_DIFF: result.Subtract(rb->region); break;
    // An unknown mode returns ERROR and leaves dst unchanged.
    default: return ERROR;
  }
  d->region = std::move(result);
  return d->region.Complexity();
}

HRGN ExtCreateRegion(const void* xform, DWORD count, const RGNDATA* data) {
  // Any non-null xform fails. count must cover at least the header.
  if (xform || !data || count < sizeof(RGNDATAHEADER)) return nullptr;
  const RGNDATAHEADER& h = data->rdh;
  if (h.dwSize < sizeof(RGNDATAHEADER) || h.iType != RDH_RECTANGLES) return nullptr;
  // The sum is computed in 64 bits so a huge nCount cannot wrap. Example: dwSize 32 and nCount 2
  // need 32 + 2*16 = 64 bytes.
  const std::uint64_t needed = std::uint64_t{h.dwSize} + std::uint64_t{h.nCount} * sizeof(RECT);
  if (needed > count) return nullptr;
  // Rectangles start dwSize bytes in, so any header bytes beyond RGNDATAHEADER are skipped.
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(data) + h.dwSize;
  std::vector<RECT> rects(h.nCount);
  // memcpy copies the rectangles out, so their alignment, which depends on dwSize, does not
  // matter.
  if (h.nCount) std::memcpy(rects.data(), bytes, rects.size() * sizeof(RECT));
  return AddRegion(Region::FromRects(rects.data(), rects.size()));
}

DWORD GetRegionData(HRGN region, DWORD count, RGNDATA* data) {
  const RegionObject* r = FindRegion(region);
  if (!r) return 0;
  const std::vector<RECT> rects = r->region.Rects();
  // Example: 3 rectangles need 32 + 3*16 = 80 bytes.
  const DWORD needed = static_cast<DWORD>(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
  // A null buffer is a size query. A buffer that is too small returns 0 and nothing is written.
  if (!data) return needed;
  if (count < needed) return 0;
  RGNDATAHEADER h;
  h.dwSize = sizeof(RGNDATAHEADER);
  h.iType = RDH_RECTANGLES;
  h.nCount = static_cast<DWORD>(rects.size());
  h.nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
  h.rcBound = r->region.Bounds();
  std::memcpy(static_cast<void*>(data), &h, sizeof h);
  if (!rects.empty())
    std::memcpy(reinterpret_cast<std::uint8_t*>(data) + sizeof h, rects.data(), rects.size() * sizeof(RECT));
  return needed;
}

int OffsetRgn(HRGN region, int dx, int dy) {
  RegionObject* r = FindRegion(region);
  if (!r) return ERROR;
  r->region.Translate(dx, dy);
  return r->region.Complexity();
}

BOOL PtInRegion(HRGN region, int x, int y) {
  const RegionObject* r = FindRegion(region);
  return r && r->region.Contains(x, y);
}

BOOL RectInRegion(HRGN region, const RECT* rect) {
  const RegionObject* r = FindRegion(region);
  if (!r || !rect) return FALSE;
  // The rectangle is normalized, so inverted corners test the same area.
  return r->region.Overlaps(Normalized(rect->left, rect->top, rect->right, rect->bottom));
}

int GetRgnBox(HRGN region, RECT* rect) {
  const RegionObject* r = FindRegion(region);
  if (!r || !rect) return ERROR;
  *rect = r->region.Bounds();
  return r->region.Complexity();
}

BOOL EqualRgn(HRGN a, HRGN b) {
  const RegionObject* ra = FindRegion(a);
  const RegionObject* rb = FindRegion(b);
  if (!ra || !rb) return FALSE;
  return ra->region.Equals(rb->region);
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
  RegionObject* r = FindRegion(region);
  if (!r) return FALSE;
  r->region.SetRect(Normalized(left, top, right, bottom));
  return TRUE;
}
