// Device contexts: creation, state, coordinates and clipping.
#include "platform/gdi/dc.h"

#include <algorithm>

#include "platform/gdi/draw_target.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/surface_dc.h"

using namespace platform;
using namespace platform::gdi;

namespace {

// Starts a new DC with the stock black pen, white brush, system font and DefaultDcBitmap(); all
// other fields keep DcState's own initializers. RestoreDC also uses it as the fallback for objects
// deleted since a save.
DcState DefaultState() {
  DcState s;
  s.pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
  s.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  s.font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  s.bitmap = DefaultDcBitmap();
  return s;
}

// The global DC table takes ownership, and its id becomes the HDC; the object stays in the table
// until DeleteDC takes it out.
HDC AddDc(std::unique_ptr<DcObject> dc) { return ToHandle<HDC>(Tables().dcs.Add(std::move(dc))); }

// Every simple setter goes through this: `field` returns a reference into the DC's state, the new
// value is stored and the old one is returned. An unknown handle returns `failure` and changes
// nothing.
template <typename T, typename F>
T Swap(HDC handle, T failure, F&& field, T value) {
  DcObject* dc = FindDc(handle);
  if (!dc) return failure;
  return std::exchange(field(dc->state), value);
}

// The read-only twin of Swap. The const_cast only lets it take the same kind of field-picking
// lambda; the lambdas passed here return by value and write nothing.
template <typename T, typename F>
T Read(HDC handle, T failure, F&& field) {
  const DcObject* dc = FindDc(handle);
  if (!dc) return failure;
  return field(const_cast<DcState&>(dc->state));
}

// Origins are kept within +-2^28 so that adding them never overflows.
LONG ClampOrigin(long long v) {
  constexpr long long kFar = 1LL << 28;
  // Values past the limit are pinned, not wrapped: 2^28 + 5 becomes 2^28 and -2^30 becomes -2^28.
  return static_cast<LONG>(std::clamp(v, -kFar, kFar));
}

// `field` is a pointer-to-member that picks which POINT of the state changes. The old value is
// reported before the change. A relative move adds in 64 bits and then clamps, so offsetting 2^28
// - 1 by 10 gives 2^28.
BOOL SetPoint(HDC handle, POINT DcState::*field, int x, int y, POINT* previous, bool relative) {
  DcObject* dc = FindDc(handle);
  if (!dc) return FALSE;
  POINT& p = dc->state.*field;
  if (previous) *previous = p;
  if (relative) {
    p = POINT{ClampOrigin(static_cast<long long>(p.x) + x), ClampOrigin(static_cast<long long>(p.y) + y)};
  } else {
    p = POINT{ClampOrigin(x), ClampOrigin(y)};
  }
  return TRUE;
}

// An unknown DC or a null `out` fails and leaves `out` untouched.
BOOL GetPoint(HDC handle, POINT DcState::*field, POINT* out) {
  const DcObject* dc = FindDc(handle);
  if (!dc || !out) return FALSE;
  *out = dc->state.*field;
  return TRUE;
}

// Logical offset to device: device = logical + LogicalToDevice.
POINT LogicalToDevice(const DcState& s) {
  // For example, viewport origin (10, 0) and window origin (4, 3) give the offset (6, -3), so
  // logical (0, 0) lands at device (6, -3). Both origins are clamped to ±2^28, so their difference
  // fits in a LONG.
  return POINT{s.viewportOrg.x - s.windowOrg.x, s.viewportOrg.y - s.windowOrg.y};
}

// The DC's clip (device coordinates) when it has none of its own: everything
// the DC can reach.
Region DeviceExtent(const DcObject& dc) {
  bool mono = false;
  std::shared_ptr<Surface> s = DcPixels(dc, &mono);
  // With no surface there is nothing to reach, so the extent is an empty region.
  if (!s) return Region();
  Region r(RECT{0, 0, s->Width(), s->Height()});
  // Moves the surface rectangle into the DC's device space. A DC at origin (100, 50) on an 800x600
  // surface reaches device (-100, -50) to (700, 550).
  r.Translate(-dc.origin.x, -dc.origin.y);
  return r;
}

int ClipComplexity(const DcObject& dc) {
  // A DC without its own clip reports SIMPLEREGION.
  if (!dc.state.clip) return SIMPLEREGION;
  return dc.state.clip->Complexity();
}

// Replaces the DC's clip with `current (mode) region`; region in device coordinates.
int CombineClip(DcObject& dc, const Region* region, int mode) {
  DcState& s = dc.state;
  // RGN_COPY with a null region removes the clip; every other mode needs a region.
  if (mode == RGN_COPY) {
    if (region) s.clip = *region;
    else s.clip.reset();
    return ClipComplexity(dc);
  }
  if (!region) return ERROR;
  // When there is no clip yet, combining starts from the whole device extent. So RGN_DIFF on an
  // unclipped DC cuts a hole out of the full surface, not out of nothing.
  Region current = s.clip ? *s.clip : DeviceExtent(dc);
  switch (mode) {
    case RGN_AND: current.Intersect(*region); break;
    case RGN_OR: current.Union(*region); break;
    case RGN_XOR: current.Xor(*region); break;
    case RGN_DIFF: current.Subtract(*region); break;
    default: return ERROR;
  }
  s.clip = std::move(current);
  return ClipComplexity(dc);
}

RECT LogicalRectToDevice(const DcState& s, int l, int t, int r, int b) {
  // Reversed edges are swapped before the offset is added, so (10, 10, 0, 0) is treated as (0, 0,
  // 10, 10).
  const POINT o = LogicalToDevice(s);
  return RECT{ClampOrigin(static_cast<long long>(std::min(l, r)) + o.x), ClampOrigin(static_cast<long long>(std::min(t, b)) + o.y),
              ClampOrigin(static_cast<long long>(std::max(l, r)) + o.x), ClampOrigin(static_cast<long long>(std::max(t, b)) + o.y)};
}

}  // namespace

HDC CreateCompatibleDC(HDC) {
  // The argument is ignored. The new memory DC holds DefaultDcBitmap() until another bitmap is
  // selected.
  auto dc = std::make_unique<DcObject>();
  dc->memory = true;
  dc->state = DefaultState();
  return AddDc(std::move(dc));
}

BOOL DeleteDC(HDC dc) {
  // Objects are not reference counted: dropping the DC releases them.
  std::unique_ptr<DcObject> doomed = Tables().dcs.Take(FromHandle(dc));
  // Take removes the DC from the table and returns ownership, and the DcObject is destroyed when
  // `doomed` goes out of scope. FALSE for a handle not in the table, including a second delete of
  // the same handle.
  return doomed != nullptr;
}

namespace platform::gdi {

HDC CreateSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, HRGN visible) {
  if (!surface) return nullptr;
  auto dc = std::make_unique<DcObject>();
  dc->memory = false;
  dc->state = DefaultState();
  // A surface DC draws straight into `surface`, so it holds no bitmap. A `visible` handle that
  // names no region is ignored, which leaves no visible region.
  dc->state.bitmap = nullptr;
  dc->target = std::move(surface);
  dc->origin = POINT{ClampOrigin(origin.x), ClampOrigin(origin.y)};
  if (const RegionObject* v = FindRegion(visible)) dc->visible = v->region;
  return AddDc(std::move(dc));
}

BOOL SetSurfaceDCTarget(HDC handle, std::shared_ptr<Surface> surface, POINT origin, HRGN visible) {
  DcObject* dc = FindDc(handle);
  // Only surface DCs can be retargeted.
  if (!dc || dc->memory || !surface) return FALSE;
  dc->target = std::move(surface);
  dc->origin = POINT{ClampOrigin(origin.x), ClampOrigin(origin.y)};
  if (const RegionObject* v = FindRegion(visible)) dc->visible = v->region;
  else dc->visible.reset();
  return TRUE;
}

std::shared_ptr<Surface> GetBitmapSurface(HBITMAP bitmap) {
  BitmapObject* b = FindBitmap(bitmap);
  if (!b) return nullptr;
  // SyncFromDib is applied to the bitmap before its shared pixel surface is returned.
  SyncFromDib(*b);
  return b->pixels;
}

std::shared_ptr<Surface> GetDCSurface(HDC handle) {
  const DcObject* dc = FindDc(handle);
  if (!dc) return nullptr;
  BitmapObject* b = nullptr;
  // DcPixels also reports the bitmap behind the pixels. Only when there is one does SyncFromDib
  // run; a surface DC has none.
  auto s = DcPixels(*dc, nullptr, &b);
  if (b) SyncFromDib(*b);
  return s;
}

HBITMAP CreateBitmapFromSurface(std::shared_ptr<Surface> pixels, int nominalBitsPixel) {
  if (!pixels) return nullptr;
  auto b = std::make_unique<BitmapObject>();
  b->pixels = std::move(pixels);
  // The surface is taken as it is. A non-positive nominalBitsPixel is recorded as 32.
  b->bitsPixel = nominalBitsPixel > 0 ? nominalBitsPixel : 32;
  return AddBitmap(std::move(b));
}

}  // namespace platform::gdi

int SaveDC(HDC handle) {
  DcObject* dc = FindDc(handle);
  if (!dc) return 0;
  // The whole state is copied onto the stack, and the new depth is the returned level, so the
  // first save returns 1.
  dc->saved.push_back(dc->state);
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC handle, int saved) {
  DcObject* dc = FindDc(handle);
  if (!dc) return FALSE;
  const int depth = static_cast<int>(dc->saved.size());
  // Negative values count back from the top. With depth 3, -1 gives level 3 and -3 gives level 1,
  // while -4 gives 0 and is rejected. 0 is always rejected.
  const int level = saved < 0 ? depth + saved + 1 : saved;
  if (saved == 0 || level < 1 || level > depth) return FALSE;
  DcState restored = dc->saved[static_cast<std::size_t>(level - 1)];
  // The restored level and every level above it are dropped, so after RestoreDC(dc, 2) the depth
  // is 1.
  dc->saved.resize(static_cast<std::size_t>(level - 1));
  // Objects deleted since the save fall back to the defaults; a bitmap that
  // another DC took meanwhile stays where it is.
  const DcState defaults = DefaultState();
  if (!FindPen(restored.pen)) restored.pen = defaults.pen;
  if (!FindBrush(restored.brush)) restored.brush = defaults.brush;
  if (!FindFont(restored.font)) restored.font = defaults.font;
  // Surface DCs never hold a bitmap, so only memory DCs run the bitmap checks.
  if (dc->memory) {
    if (!FindBitmap(restored.bitmap)) restored.bitmap = defaults.bitmap;
    // This applies only when the saved bitmap differs from the current one and is not a stock
    // bitmap. The current bitmap is released first, and if another DC holds the saved bitmap, the
    // default is used instead.
    if (restored.bitmap != dc->state.bitmap && !FindBitmap(restored.bitmap)->stock) {
      dc->state.bitmap = nullptr;  // not "elsewhere" because of this DC itself
      if (IsSelectedAnywhere(restored.bitmap)) restored.bitmap = defaults.bitmap;
    }
  } else {
    restored.bitmap = nullptr;
  }
  dc->state = std::move(restored);
  return TRUE;
}

// Each setter returns the previous value and each getter the current one; an unknown DC yields
// CLR_INVALID.
COLORREF SetTextColor(HDC dc, COLORREF c) { return Swap<COLORREF>(dc, CLR_INVALID, [](DcState& s) -> COLORREF& { return s.textColor; }, c); }
COLORREF GetTextColor(HDC dc) { return Read<COLORREF>(dc, CLR_INVALID, [](DcState& s) { return s.textColor; }); }
COLORREF SetBkColor(HDC dc, COLORREF c) { return Swap<COLORREF>(dc, CLR_INVALID, [](DcState& s) -> COLORREF& { return s.bkColor; }, c); }
COLORREF GetBkColor(HDC dc) { return Read<COLORREF>(dc, CLR_INVALID, [](DcState& s) { return s.bkColor; }); }

int SetBkMode(HDC dc, int mode) {
  // Modes other than OPAQUE and TRANSPARENT return 0 before the DC is even looked up.
  if (mode != OPAQUE && mode != TRANSPARENT) return 0;
  return Swap<int>(dc, 0, [](DcState& s) -> int& { return s.bkMode; }, mode);
}
int GetBkMode(HDC dc) { return Read<int>(dc, 0, [](DcState& s) { return s.bkMode; }); }
// Alignment flags are stored without any check.
UINT SetTextAlign(HDC dc, UINT align) { return Swap<UINT>(dc, GDI_ERROR, [](DcState& s) -> UINT& { return s.textAlign; }, align); }
UINT GetTextAlign(HDC dc) { return Read<UINT>(dc, GDI_ERROR, [](DcState& s) { return s.textAlign; }); }

int SetStretchBltMode(HDC dc, int mode) {
  // Only BLACKONWHITE through HALFTONE are accepted, both ends included.
  if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
  return Swap<int>(dc, 0, [](DcState& s) -> int& { return s.stretchMode; }, mode);
}
int GetStretchBltMode(HDC dc) { return Read<int>(dc, 0, [](DcState& s) { return s.stretchMode; }); }

int SetROP2(HDC dc, int rop2) {
  // Only R2_BLACK through R2_WHITE are accepted, both ends included.
  if (rop2 < R2_BLACK || rop2 > R2_WHITE) return 0;
  return Swap<int>(dc, 0, [](DcState& s) -> int& { return s.rop2; }, rop2);
}
int GetROP2(HDC dc) { return Read<int>(dc, 0, [](DcState& s) { return s.rop2; }); }

// The absolute setters store clamped values; the Offset forms add to the stored origin and then
// clamp.
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* prev) { return SetPoint(dc, &DcState::viewportOrg, x, y, prev, false); }
BOOL GetViewportOrgEx(HDC dc, POINT* org) { return GetPoint(dc, &DcState::viewportOrg, org); }
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* prev) { return SetPoint(dc, &DcState::viewportOrg, dx, dy, prev, true); }
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* prev) { return SetPoint(dc, &DcState::windowOrg, x, y, prev, false); }
BOOL GetWindowOrgEx(HDC dc, POINT* org) { return GetPoint(dc, &DcState::windowOrg, org); }
BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, POINT* prev) { return SetPoint(dc, &DcState::windowOrg, dx, dy, prev, true); }
BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* prev) { return SetPoint(dc, &DcState::brushOrg, x, y, prev, false); }
BOOL GetBrushOrgEx(HDC dc, POINT* org) { return GetPoint(dc, &DcState::brushOrg, org); }
// MoveToEx clamps the position to ±2^28, but LineTo later stores its end point without clamping.
BOOL MoveToEx(HDC dc, int x, int y, POINT* prev) { return SetPoint(dc, &DcState::currentPos, x, y, prev, false); }
BOOL GetCurrentPositionEx(HDC dc, POINT* pos) { return GetPoint(dc, &DcState::currentPos, pos); }

BOOL LPtoDP(HDC handle, POINT* points, int count) {
  const DcObject* dc = FindDc(handle);
  // A count of zero or less converts nothing and succeeds, and only then may `points` be null.
  if (!dc || (!points && count > 0)) return FALSE;
  const POINT o = LogicalToDevice(dc->state);
  for (int i = 0; i < count; ++i) {
    points[i].x = ClampOrigin(static_cast<long long>(points[i].x) + o.x);
    points[i].y = ClampOrigin(static_cast<long long>(points[i].y) + o.y);
  }
  return TRUE;
}

BOOL DPtoLP(HDC handle, POINT* points, int count) {
  const DcObject* dc = FindDc(handle);
  if (!dc || (!points && count > 0)) return FALSE;
  const POINT o = LogicalToDevice(dc->state);
  // Undoes LPtoDP: with offset (6, -3), device (6, -3) maps back to logical (0, 0). Each result is
  // clamped.
  for (int i = 0; i < count; ++i) {
    points[i].x = ClampOrigin(static_cast<long long>(points[i].x) - o.x);
    points[i].y = ClampOrigin(static_cast<long long>(points[i].y) - o.y);
  }
  return TRUE;
}

int SelectClipRgn(HDC dc, HRGN region) { return ExtSelectClipRgn(dc, region, RGN_COPY); }

int ExtSelectClipRgn(HDC handle, HRGN region, int mode) {
  DcObject* dc = FindDc(handle);
  if (!dc) return ERROR;
  const RegionObject* r = FindRegion(region);
  // A non-null handle that names no region is an error. A null handle reaches CombineClip as "no
  // region", which only RGN_COPY accepts.
  if (region && !r) return ERROR;
  return CombineClip(*dc, r ? &r->region : nullptr, mode);
}

int IntersectClipRect(HDC handle, int left, int top, int right, int bottom) {
  DcObject* dc = FindDc(handle);
  if (!dc) return ERROR;
  // The clip is kept in device coordinates, so the logical rectangle is converted first.
  const Region r(LogicalRectToDevice(dc->state, left, top, right, bottom));
  return CombineClip(*dc, &r, RGN_AND);
}

int ExcludeClipRect(HDC handle, int left, int top, int right, int bottom) {
  DcObject* dc = FindDc(handle);
  if (!dc) return ERROR;
  const Region r(LogicalRectToDevice(dc->state, left, top, right, bottom));
  return CombineClip(*dc, &r, RGN_DIFF);
}

int OffsetClipRgn(HDC handle, int dx, int dy) {
  DcObject* dc = FindDc(handle);
  if (!dc) return ERROR;
  // With no clip there is nothing to move, and the result is still SIMPLEREGION. The offset is
  // applied unclamped.
  if (dc->state.clip) dc->state.clip->Translate(dx, dy);
  return ClipComplexity(*dc);
}

int GetClipBox(HDC handle, RECT* rect) {
  if (!rect) return ERROR;
  DrawTarget t(handle);
  if (!t.Valid()) return ERROR;
  // The box is measured on the surface and then moved back by the target's offset into logical
  // coordinates.
  const Region clip = EffectiveClip(t.Dc(), t.Pixels());
  RECT b = clip.Bounds();
  // An empty clip keeps its bounds as they are, without the shift.
  if (!clip.Empty()) {
    const POINT o = t.Offset();
    b = RECT{b.left - o.x, b.top - o.y, b.right - o.x, b.bottom - o.y};
  }
  *rect = b;
  return clip.Complexity();
}

int GetClipRgn(HDC handle, HRGN region) {
  const DcObject* dc = FindDc(handle);
  RegionObject* r = FindRegion(region);
  if (!dc || !r) return -1;
  // 0 means the DC has no clip of its own, and `region` is left unchanged.
  if (!dc->state.clip) return 0;
  r->region = *dc->state.clip;
  return 1;
}

BOOL PtVisible(HDC handle, int x, int y) {
  DrawTarget t(handle);
  if (!t.Valid()) return FALSE;
  return t.IsVisible(x + t.Offset().x, y + t.Offset().y);
}

BOOL RectVisible(HDC handle, const RECT* rect) {
  if (!rect) return FALSE;
  DrawTarget t(handle);
  if (!t.Valid()) return FALSE;
  const RECT s = t.ToSurface(*rect);
  // The surface rectangle is normalized, then tested against each clip rectangle. Edges are
  // exclusive, so rectangles that only touch do not count.
  const RECT n{std::min(s.left, s.right), std::min(s.top, s.bottom), std::max(s.left, s.right), std::max(s.top, s.bottom)};
  for (const RECT& c : t.Clip())
    if (n.left < c.right && c.left < n.right && n.top < c.bottom && c.top < n.bottom) return TRUE;
  return FALSE;
}

int GetDeviceCaps(HDC handle, int index) {
  const DcObject* dc = FindDc(handle);
  if (!dc) return 0;
  bool mono = false;
  // HORZRES and VERTRES come from the DC's current surface; a monochrome DC reports BITSPIXEL as
  // 1.
  const std::shared_ptr<Surface> s = DcPixels(*dc, &mono);
  switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case BITSPIXEL: return mono ? 1 : 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case SIZEPALETTE: return 0;
    case HORZRES: return s ? s->Width() : 0;
    case VERTRES: return s ? s->Height() : 0;
    // Millimetres at 96 dpi are pixels × 25.4 / 96, done in integers as 254/960. For example, 1920
    // pixels gives 508.
    case HORZSIZE: return s ? s->Width() * 254 / 960 : 0;
    case VERTSIZE: return s ? s->Height() * 254 / 960 : 0;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT | RC_DI_BITMAP;
    default: return 0;
  }
}
