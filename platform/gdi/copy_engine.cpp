/*
 * Implements the GDI block transfers by filling a CopyRequest and handing it to RasterCopy, which
 * rejects out-of-range numbers, wraps the destination DC in a DrawTarget and runs a RasterCopier.
 * Prepare must come before Run: it turns destination and source rectangles into two Axis mappings,
 * checks the mask, clips to the target's clip bounds and to the source extent, and builds the
 * column map, pattern and row buffers. Run visits each clip rectangle and calls CopyRow per row,
 * which applies the foreground ROP, and for masked or keyed copies merges that result with the
 * background ROP or the original pixels.
 */
#include "platform/gdi/copy_engine.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/blit.h"
#include "platform/gdi/draw_target.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/sys_colors.h"

namespace platform::gdi {

namespace {

// One axis of a (possibly stretched, possibly mirrored) copy.
struct Axis {
  int dst = 0, dstLen = 0;  // destination start (surface coords) and length
  int src = 0, srcLen = 0;  // source start (surface coords) and length
  bool mirror = false;
  // Source coordinate for destination coordinate d (dst <= d < dst + dstLen).
  // A mirrored copy is the mirror image of the upright one.
  int Map(int d) const {
    // Widened to 64 bits so k * srcLen cannot overflow. With dst 10, dstLen 4, src 0, srcLen 2, d
    // = 10..13 maps to 0, 0, 1, 1; mirrored, d = 10 gives k = 3 and maps to 1.
    std::int64_t k = d - dst;
    if (mirror) k = dstLen - 1 - k;
    return src + static_cast<int>((k * srcLen) / dstLen);
  }
};

// Normalises a signed extent: negative lengths extend before the origin.
void Normalize(int& start, int& len, bool& mirror) {
  // For example start 10, len -4 becomes start 6, len 4 with mirror flipped. Each negative extent
  // flips the flag, so a negative destination and a negative source cancel out.
  if (len < 0) {
    start += len;
    len = -len;
    mirror = !mirror;
  }
}

// Destination range [lo, hi) whose source lies inside [0, limit): the
// mapping is monotonic, so that range is contiguous.
void ValidRange(const Axis& a, int lo, int hi, int limit, int& outLo, int& outHi) {
  // Each end is moved inward one pixel at a time until its mapped source lies in [0, limit); if
  // none does, outLo equals outHi.
  while (lo < hi) {
    const int s = a.Map(lo);
    if (s >= 0 && s < limit) break;
    ++lo;
  }
  while (hi > lo) {
    const int s = a.Map(hi - 1);
    if (s >= 0 && s < limit) break;
    --hi;
  }
  outLo = lo;
  outHi = hi;
}

// Coordinates and sizes beyond this are refused: no surface is that large,
// and the arithmetic below stays far from overflow.
constexpr int kFar = 1 << 28;
bool Sane(int v) { return v > -kFar && v < kFar; }

bool SaneRequest(const CopyRequest& rq) {
  // mx and my are checked too, though they are used only with a mask.
  for (int v : {rq.x, rq.y, rq.w, rq.h, rq.sx, rq.sy, rq.sw, rq.sh, rq.mx, rq.my})
    if (!Sane(v)) return false;
  return true;
}

// One block transfer: planned once (geometry, source, mask, pattern), then
// run row by row over the clip rectangles.
class RasterCopier {
 public:
  RasterCopier(const CopyRequest& rq, DrawTarget& target) : m_rq(rq), m_target(target) {
    m_fore = RopIndex(rq.rop);
    m_masked = rq.mask != nullptr;
    // For a masked copy the background ROP index comes from bits 24-31 of rop; otherwise both ROPs
    // are the same.
    m_back = m_masked ? static_cast<std::uint8_t>((rq.rop >> 24) & 0xFF) : m_fore;
    // A keyed copy needs source pixels for the key test whatever the ROP.
    m_needSource = RopUsesSource(m_fore) || RopUsesSource(m_back) || rq.keyed;
    m_needPattern = RopUsesPattern(m_fore) || RopUsesPattern(m_back);
  }

  enum class Plan { Run, Nothing, Fail };

  Plan Prepare() {
    // Nothing means success with nothing painted, so RasterCopy returns TRUE; only Fail returns
    // FALSE.
    if (!PlanDestination()) return Plan::Nothing;
    if (m_needSource) {
      const Plan p = PlanSource();
      if (p != Plan::Run) return p;
    } else {
      // With no source, the source axis equals the destination axis, so Map(d) returns d.
      m_ax.src = m_ax.dst;
      m_ax.srcLen = m_ax.dstLen;
      m_ax.mirror = false;
      m_ay.src = m_ay.dst;
      m_ay.srcLen = m_ay.dstLen;
      m_ay.mirror = false;
    }
    // A bad mask fails the call, unlike an empty area, which only paints nothing.
    if (m_masked && !PlanMask()) return Plan::Fail;
    if (!PlanArea()) return Plan::Nothing;
    return PlanPixels() ? Plan::Run : Plan::Nothing;
  }

  void Run() {
    for (const RECT& c : m_target.Clip()) {
      // Each clip rectangle is intersected with the planned area; rectangles outside it are
      // skipped.
      const int cx0 = std::max<int>(c.left, m_x0), cx1 = std::min<int>(c.right, m_x1);
      const int cy0 = std::max<int>(c.top, m_y0), cy1 = std::min<int>(c.bottom, m_y1);
      if (cx0 >= cx1 || cy0 >= cy1) continue;
      for (int y = cy0; y < cy1; ++y) CopyRow(y, cx0, cx1 - cx0);
    }
  }

 private:
  // Destination rectangle in surface coordinates; false when empty.
  bool PlanDestination() {
    int x = m_rq.x, w = m_rq.w, y = m_rq.y, h = m_rq.h;
    // Destination signs are applied first, then PlanSource applies the source signs to the same
    // mirror flags.
    Normalize(x, w, m_ax.mirror);
    Normalize(y, h, m_ay.mirror);
    if (w == 0 || h == 0) return false;
    // The target offset turns DC coordinates into surface coordinates.
    const POINT off = m_target.Offset();
    m_ax.dst = x + off.x;
    m_ax.dstLen = w;
    m_ay.dst = y + off.y;
    m_ay.dstLen = h;
    return true;
  }

  Plan PlanSource() {
    DcObject* sdc = FindDc(m_rq.src);
    if (!sdc) return Plan::Fail;
    BitmapObject* sbmp = nullptr;
    m_srcPixels = DcPixels(*sdc, &m_srcMono, &sbmp);
    if (!m_srcPixels) return Plan::Fail;
    if (sbmp) SyncFromDib(*sbmp);
    // Copying within one surface: read from a snapshot so that overlapping
    // rectangles copy as if through a temporary.
    if (m_srcPixels == m_target.SharedPixels()) m_srcPixels = std::make_shared<Surface>(*m_srcPixels);
    const DcState& ss = sdc->state;
    int sx = m_rq.sx, sw = m_rq.sw, sy = m_rq.sy, sh = m_rq.sh;
    Normalize(sx, sw, m_ax.mirror);
    Normalize(sy, sh, m_ay.mirror);
    if (sw == 0 || sh == 0) return Plan::Nothing;
    // Source surface coordinate = logical coordinate + DC origin + viewport origin - window
    // origin.
    m_ax.src = sx + sdc->origin.x + ss.viewportOrg.x - ss.windowOrg.x;
    m_ax.srcLen = sw;
    m_ay.src = sy + sdc->origin.y + ss.viewportOrg.y - ss.windowOrg.y;
    m_ay.srcLen = sh;
    // For a colour-to-monochrome copy, source pixels equal to the source DC's background colour
    // become white and all others black.
    m_srcKeyRgb = ArgbFromColorRef(ResolveColor(ss.bkColor)) & 0xFFFFFFu;
    return Plan::Run;
  }

  // The mask must be monochrome and cover the whole rectangle.
  bool PlanMask() {
    BitmapObject* m = FindBitmap(m_rq.mask);
    if (!m || m->bitsPixel != 1) return false;
    SyncFromDib(*m);
    m_maskPixels = m->pixels;
    // Mask coordinates are used as given, with no origin offset; the sums are done in 64 bits so a
    // large mx or my cannot overflow.
    return m_rq.mx >= 0 && m_rq.my >= 0 && static_cast<std::int64_t>(m_rq.mx) + m_ax.dstLen <= m_maskPixels->Width() &&
           static_cast<std::int64_t>(m_rq.my) + m_ay.dstLen <= m_maskPixels->Height();
  }

  // Destination pixels that are visible and have a source; false when none.
  bool PlanArea() {
    const RECT cb = m_target.ClipBounds();
    // dst + dstLen is formed in 64 bits before clamping to the clip bounds.
    m_x0 = static_cast<int>(std::max<std::int64_t>(m_ax.dst, cb.left));
    m_x1 = static_cast<int>(std::min<std::int64_t>(std::int64_t{m_ax.dst} + m_ax.dstLen, cb.right));
    m_y0 = static_cast<int>(std::max<std::int64_t>(m_ay.dst, cb.top));
    m_y1 = static_cast<int>(std::min<std::int64_t>(std::int64_t{m_ay.dst} + m_ay.dstLen, cb.bottom));
    if (m_x0 >= m_x1 || m_y0 >= m_y1) return false;
    if (m_needSource) {
      // Narrows the area to destination pixels whose mapped source lies inside the source surface,
      // which the monotonic mapping keeps contiguous.
      ValidRange(m_ax, m_x0, m_x1, m_srcPixels->Width(), m_x0, m_x1);
      ValidRange(m_ay, m_y0, m_y1, m_srcPixels->Height(), m_y0, m_y1);
    }
    return m_x0 < m_x1 && m_y0 < m_y1;
  }

  // Column table, pattern, colour rules and row buffers; false when the
  // copy paints nothing (a hollow brush alone).
  bool PlanPixels() {
    const int span = m_x1 - m_x0;
    // Identity means unmirrored and unscaled horizontally, so source columns follow destination
    // columns one to one.
    m_identityX = !m_needSource || (!m_ax.mirror && m_ax.srcLen == m_ax.dstLen);
    if (m_needSource && !m_identityX) {
      m_xmap.resize(static_cast<std::size_t>(span));
      // m_xmap holds the source column for each destination column, counted from m_x0.
      for (int i = 0; i < span; ++i) m_xmap[static_cast<std::size_t>(i)] = m_ax.Map(m_x0 + i);
    }
    if (m_needPattern) {
      // A brush in the request takes precedence over the DC's current brush.
      m_pattern = PatternSource::FromBrush(m_rq.brush ? m_rq.brush : m_target.State().brush, m_target);
      if (m_pattern.IsNull() && !m_masked && !m_rq.keyed && !RopUsesSource(m_fore)) return false;
    }
    // For a monochrome-to-colour copy, black source pixels become the text colour and non-black
    // ones the background colour.
    m_monoFg = m_target.Color(m_target.State().textColor);
    m_monoBg = m_target.Color(m_target.State().bkColor);
    m_convert = m_needSource && m_srcMono != m_target.Mono();
    m_keyRgb = ArgbFromColorRef(ResolveColor(m_rq.keyColor)) & 0xFFFFFFu;
    // 0xCC is the SRCCOPY index; the fast path is a plain copy with no mask, key, horizontal
    // scaling, mirroring or conversion, while vertical scaling still works because each row is
    // mapped by y.
    m_fastCopy = m_fore == 0xCC && !m_masked && !m_rq.keyed && m_identityX && !m_convert;
    const auto n = static_cast<std::size_t>(span);
    if (m_needSource) m_srcRow.resize(n);
    if (m_convert) m_convRow.resize(n);
    if (m_needPattern) m_patRow.resize(n);
    if (m_masked || m_rq.keyed) {
      m_foreRow.resize(n);
      m_backRow.resize(n);
    }
    return true;
  }

  // Source pixels of row y as stored (for the key test).
  const std::uint32_t* RawSource(int y, int x, int n) {
    const std::uint32_t* srow = m_srcPixels->Row(m_ay.Map(y));
    // Direct pointer into the source row: the source column is m_ax.src plus the offset from the
    // destination start.
    if (m_identityX) return srow + (m_ax.src + (x - m_ax.dst));
    const int first = x - m_x0;
    // The column map starts at m_x0, so it is indexed by x - m_x0.
    for (int i = 0; i < n; ++i) m_srcRow[static_cast<std::size_t>(i)] = srow[m_xmap[static_cast<std::size_t>(first + i)]];
    return m_srcRow.data();
  }

  // Source pixels as the ROP sees them: monochrome <-> colour by the rules.
  const std::uint32_t* Converted(const std::uint32_t* raw, int n) {
    if (!m_convert) return raw;
    for (int i = 0; i < n; ++i) {
      const std::uint32_t px = raw[i] & 0xFFFFFFu;
      if (m_srcMono) m_convRow[static_cast<std::size_t>(i)] = px ? m_monoBg : m_monoFg;
      else m_convRow[static_cast<std::size_t>(i)] = px == m_srcKeyRgb ? kMonoWhite : kMonoBlack;
    }
    return m_convRow.data();
  }

  void CopyRow(int y, int x, int n) {
    std::uint32_t* d = m_target.Pixels().Row(y) + x;
    const std::uint32_t* raw = m_needSource ? RawSource(y, x, n) : nullptr;
    if (m_fastCopy) {
      std::memmove(d, raw, static_cast<std::size_t>(n) * 4);
      return;
    }
    const std::uint32_t* s = m_needSource ? Converted(raw, n) : nullptr;
    const std::uint32_t* p = nullptr;
    if (m_needPattern) {
      m_pattern.FillRow(m_patRow.data(), x, y, n);
      p = m_patRow.data();
    }
    if (!m_masked && !m_rq.keyed) {
      RopRow(m_fore, d, s, p, n);
      return;
    }
    // The foreground result goes into a copy, so d keeps the original pixels for the background
    // ROP and the keyed merge.
    std::copy(d, d + n, m_foreRow.begin());
    RopRow(m_fore, m_foreRow.data(), s, p, n);
    if (m_masked) {
      std::copy(d, d + n, m_backRow.begin());
      RopRow(m_back, m_backRow.data(), s, p, n);
      // The mask pixel is found from the offset within the destination rectangle plus mx and my; a
      // non-black mask pixel selects the foreground result.
      const std::uint32_t* m = m_maskPixels->Row(m_rq.my + (y - m_ay.dst)) + m_rq.mx + (x - m_ax.dst);
      for (int i = 0; i < n; ++i)
        d[i] = (m[i] & 0xFFFFFFu) ? m_foreRow[static_cast<std::size_t>(i)] : m_backRow[static_cast<std::size_t>(i)];
    } else {
      for (int i = 0; i < n; ++i)
        if ((raw[i] & 0xFFFFFFu) != m_keyRgb) d[i] = m_foreRow[static_cast<std::size_t>(i)];
    }
  }

  const CopyRequest& m_rq;
  DrawTarget& m_target;
  std::uint8_t m_fore = 0, m_back = 0;
  bool m_masked = false, m_needSource = false, m_needPattern = false;
  Axis m_ax, m_ay;
  std::shared_ptr<Surface> m_srcPixels, m_maskPixels;
  bool m_srcMono = false;
  std::uint32_t m_srcKeyRgb = 0;  // colour -> mono: the source's background colour
  int m_x0 = 0, m_x1 = 0, m_y0 = 0, m_y1 = 0;
  bool m_identityX = true, m_convert = false, m_fastCopy = false;
  std::vector<int> m_xmap;
  PatternSource m_pattern;
  std::uint32_t m_monoFg = 0, m_monoBg = 0, m_keyRgb = 0;
  std::vector<std::uint32_t> m_srcRow, m_convRow, m_patRow, m_foreRow, m_backRow;
};

}  // namespace

BOOL RasterCopy(const CopyRequest& rq) {
  if (!SaneRequest(rq)) return FALSE;
  DrawTarget target(rq.dst);
  if (!target.Valid()) return FALSE;
  RasterCopier copier(rq, target);
  switch (copier.Prepare()) {
    case RasterCopier::Plan::Fail: return FALSE;
    // Nothing to paint still counts as success.
    case RasterCopier::Plan::Nothing: return TRUE;
    case RasterCopier::Plan::Run: copier.Run(); return TRUE;
  }
  return FALSE;
}

}  // namespace platform::gdi

using platform::gdi::CopyRequest;

BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop) {
  CopyRequest rq;
  rq.dst = dst;
  rq.x = x; rq.y = y; rq.w = w; rq.h = h;
  rq.src = src;
  // The source size equals the destination size, so nothing scales, and a negative w or h flips
  // both extents, which leaves the copy unmirrored.
  rq.sx = sx; rq.sy = sy; rq.sw = w; rq.sh = h;
  rq.rop = rop;
  return platform::gdi::RasterCopy(rq);
}

BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, DWORD rop) {
  CopyRequest rq;
  rq.dst = dst;
  rq.x = x; rq.y = y; rq.w = w; rq.h = h;
  rq.src = src;
  rq.sx = sx; rq.sy = sy; rq.sw = sw; rq.sh = sh;
  rq.rop = rop;
  return platform::gdi::RasterCopy(rq);
}

BOOL MaskBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, HBITMAP mask, int mx, int my, DWORD rop) {
  // Without a mask the high ROP byte is dropped and the call becomes a plain BitBlt.
  if (!mask) return BitBlt(dst, x, y, w, h, src, sx, sy, rop & 0x00FFFFFFu);
  if (w < 0 || h < 0) return FALSE;  // masks are never mirrored
  CopyRequest rq;
  rq.dst = dst;
  rq.x = x; rq.y = y; rq.w = w; rq.h = h;
  rq.src = src;
  rq.sx = sx; rq.sy = sy; rq.sw = w; rq.sh = h;
  rq.rop = rop;
  rq.mask = mask;
  rq.mx = mx; rq.my = my;
  return platform::gdi::RasterCopy(rq);
}

BOOL TransparentBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, UINT key) {
  // Negative extents are refused, so keyed copies are never mirrored.
  if (w < 0 || h < 0 || sw < 0 || sh < 0) return FALSE;
  CopyRequest rq;
  rq.dst = dst;
  rq.x = x; rq.y = y; rq.w = w; rq.h = h;
  rq.src = src;
  rq.sx = sx; rq.sy = sy; rq.sw = sw; rq.sh = sh;
  rq.rop = SRCCOPY;
  rq.keyed = true;
  rq.keyColor = key;
  return platform::gdi::RasterCopy(rq);
}

BOOL PatBlt(HDC dst, int x, int y, int w, int h, DWORD rop) {
  // PatBlt has no source DC, so any ROP that reads a source is refused.
  if (platform::gdi::RopUsesSource(platform::gdi::RopIndex(rop))) return FALSE;
  CopyRequest rq;
  rq.dst = dst;
  rq.x = x; rq.y = y; rq.w = w; rq.h = h;
  rq.rop = rop;
  return platform::gdi::RasterCopy(rq);
}
