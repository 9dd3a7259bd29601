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
    std::int64_t k = d - dst;
    if (mirror) k = dstLen - 1 - k;
    return src + static_cast<int>((k * srcLen) / dstLen);
  }
};

// Normalises a signed extent: negative lengths extend before the origin.
void Normalize(int& start, int& len, bool& mirror) {
  if (len < 0) {
    start += len;
    len = -len;
    mirror = !mirror;
  }
}

// Destination range [lo, hi) whose source lies inside [0, limit): the
// mapping is monotonic, so that range is contiguous.
void ValidRange(const Axis& a, int lo, int hi, int limit, int& outLo, int& outHi) {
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

}  // namespace

// Coordinates and sizes beyond this are refused: no surface is that large,
// and the arithmetic below stays far from overflow.
constexpr int kFar = 1 << 28;
bool Sane(int v) { return v > -kFar && v < kFar; }

BOOL RasterCopy(const CopyRequest& rq) {
  if (!Sane(rq.x) || !Sane(rq.y) || !Sane(rq.w) || !Sane(rq.h) || !Sane(rq.sx) || !Sane(rq.sy) || !Sane(rq.sw) ||
      !Sane(rq.sh) || !Sane(rq.mx) || !Sane(rq.my))
    return FALSE;
  DrawTarget target(rq.dst);
  if (!target.Valid()) return FALSE;
  const std::uint8_t fore = RopIndex(rq.rop);
  const bool masked = rq.mask != nullptr;
  const std::uint8_t back = masked ? static_cast<std::uint8_t>((rq.rop >> 24) & 0xFF) : fore;
  const bool needSource = RopUsesSource(fore) || RopUsesSource(back) || rq.keyed;
  const bool needPattern = RopUsesPattern(fore) || RopUsesPattern(back);

  // --- geometry --------------------------------------------------------------
  Axis ax, ay;
  int x = rq.x, w = rq.w, y = rq.y, h = rq.h;
  Normalize(x, w, ax.mirror);
  Normalize(y, h, ay.mirror);
  if (w == 0 || h == 0) return TRUE;
  const POINT off = target.Offset();
  ax.dst = x + off.x;
  ax.dstLen = w;
  ay.dst = y + off.y;
  ay.dstLen = h;

  // --- source ----------------------------------------------------------------
  std::shared_ptr<Surface> srcPixels;
  bool srcMono = false;
  std::uint32_t srcKeyRgb = 0;   // colour -> mono key (source background colour)
  if (needSource) {
    DcObject* sdc = FindDc(rq.src);
    if (!sdc) return FALSE;
    BitmapObject* sbmp = nullptr;
    srcPixels = DcPixels(*sdc, &srcMono, &sbmp);
    if (!srcPixels) return FALSE;
    if (sbmp) SyncFromDib(*sbmp);
    // Copying within one surface: read from a snapshot so that overlapping
    // rectangles copy as if through a temporary.
    if (srcPixels == target.SharedPixels()) srcPixels = std::make_shared<Surface>(*srcPixels);
    const DcState& ss = sdc->state;
    int sx = rq.sx, sw = rq.sw, sy = rq.sy, sh = rq.sh;
    Normalize(sx, sw, ax.mirror);
    Normalize(sy, sh, ay.mirror);
    if (sw == 0 || sh == 0) return TRUE;
    ax.src = sx + sdc->origin.x + ss.viewportOrg.x - ss.windowOrg.x;
    ax.srcLen = sw;
    ay.src = sy + sdc->origin.y + ss.viewportOrg.y - ss.windowOrg.y;
    ay.srcLen = sh;
    srcKeyRgb = ArgbFromColorRef(ResolveColor(ss.bkColor)) & 0xFFFFFFu;
  } else {
    ax.src = ax.dst;
    ax.srcLen = ax.dstLen;
    ax.mirror = false;
    ay.src = ay.dst;
    ay.srcLen = ay.dstLen;
    ay.mirror = false;
  }

  // --- mask ------------------------------------------------------------------
  std::shared_ptr<Surface> maskPixels;
  if (masked) {
    BitmapObject* m = FindBitmap(rq.mask);
    if (!m || m->bitsPixel != 1) return FALSE;
    SyncFromDib(*m);
    maskPixels = m->pixels;
    if (rq.mx < 0 || rq.my < 0 || static_cast<std::int64_t>(rq.mx) + w > maskPixels->Width() ||
        static_cast<std::int64_t>(rq.my) + h > maskPixels->Height())
      return FALSE;
  }

  // --- area to touch -----------------------------------------------------------
  const RECT cb = target.ClipBounds();
  int x0 = std::max<std::int64_t>(ax.dst, cb.left), x1 = static_cast<int>(std::min<std::int64_t>(std::int64_t{ax.dst} + w, cb.right));
  int y0 = std::max<std::int64_t>(ay.dst, cb.top), y1 = static_cast<int>(std::min<std::int64_t>(std::int64_t{ay.dst} + h, cb.bottom));
  if (x0 >= x1 || y0 >= y1) return TRUE;
  if (needSource) {
    ValidRange(ax, x0, x1, srcPixels->Width(), x0, x1);
    ValidRange(ay, y0, y1, srcPixels->Height(), y0, y1);
    if (x0 >= x1 || y0 >= y1) return TRUE;
  }
  const int span = x1 - x0;

  // Source column of every destination column in [x0, x1).
  std::vector<int> xmap;
  const bool identityX = !needSource || (!ax.mirror && ax.srcLen == ax.dstLen);
  if (needSource && !identityX) {
    xmap.resize(static_cast<std::size_t>(span));
    for (int i = 0; i < span; ++i) xmap[static_cast<std::size_t>(i)] = ax.Map(x0 + i);
  }

  PatternSource pattern;
  if (needPattern) pattern = PatternSource::FromBrush(rq.brush ? rq.brush : target.State().brush, target);
  if (needPattern && pattern.IsNull() && !masked && !rq.keyed && !RopUsesSource(fore)) {
    // A null brush paints nothing (the platform's hollow brush).
    return TRUE;
  }

  const bool dstMono = target.Mono();
  const std::uint32_t monoFg = target.Color(target.State().textColor);
  const std::uint32_t monoBg = target.Color(target.State().bkColor);
  const bool convert = needSource && srcMono != dstMono;
  const std::uint32_t keyRgb = ArgbFromColorRef(ResolveColor(rq.keyColor)) & 0xFFFFFFu;

  std::vector<std::uint32_t> srcRow(needSource ? static_cast<std::size_t>(span) : 0);
  std::vector<std::uint32_t> convRow(convert ? static_cast<std::size_t>(span) : 0);
  std::vector<std::uint32_t> patRow(needPattern ? static_cast<std::size_t>(span) : 0);
  std::vector<std::uint32_t> foreRow, backRow;
  if (masked || rq.keyed) {
    foreRow.resize(static_cast<std::size_t>(span));
    backRow.resize(static_cast<std::size_t>(span));
  }

  Surface& dst = target.Pixels();
  const bool fastCopy = fore == 0xCC && !masked && !rq.keyed && identityX && !convert;

  for (const RECT& c : target.Clip()) {
    const int cx0 = std::max<int>(c.left, x0), cx1 = std::min<int>(c.right, x1);
    const int cy0 = std::max<int>(c.top, y0), cy1 = std::min<int>(c.bottom, y1);
    if (cx0 >= cx1 || cy0 >= cy1) continue;
    const int n = cx1 - cx0;
    const int first = cx0 - x0;  // index into the per-column table
    for (int yy = cy0; yy < cy1; ++yy) {
      std::uint32_t* d = dst.Row(yy) + cx0;
      // Source pixels as stored (raw, for the key test) and as the ROP sees them.
      const std::uint32_t* raw = nullptr;
      const std::uint32_t* s = nullptr;
      if (needSource) {
        const std::uint32_t* srow = srcPixels->Row(ay.Map(yy));
        if (identityX) {
          raw = srow + (ax.src + (cx0 - ax.dst));
        } else {
          for (int i = 0; i < n; ++i) srcRow[static_cast<std::size_t>(i)] = srow[xmap[static_cast<std::size_t>(first + i)]];
          raw = srcRow.data();
        }
        if (fastCopy) {
          std::memmove(d, raw, static_cast<std::size_t>(n) * 4);
          continue;
        }
        s = raw;
        if (convert) {
          for (int i = 0; i < n; ++i) {
            const std::uint32_t px = raw[i] & 0xFFFFFFu;
            if (srcMono) convRow[static_cast<std::size_t>(i)] = px ? monoBg : monoFg;
            else convRow[static_cast<std::size_t>(i)] = px == srcKeyRgb ? kMonoWhite : kMonoBlack;
          }
          s = convRow.data();
        }
      }
      const std::uint32_t* p = nullptr;
      if (needPattern) {
        pattern.FillRow(patRow.data(), cx0, yy, n);
        p = patRow.data();
      }
      if (!masked && !rq.keyed) {
        RopRow(fore, d, s, p, n);
        continue;
      }
      std::copy(d, d + n, foreRow.begin());
      RopRow(fore, foreRow.data(), s, p, n);
      if (masked) {
        std::copy(d, d + n, backRow.begin());
        RopRow(back, backRow.data(), s, p, n);
        const std::uint32_t* m = maskPixels->Row(rq.my + (yy - ay.dst)) + rq.mx + (cx0 - ax.dst);
        for (int i = 0; i < n; ++i)
          d[i] = (m[i] & 0xFFFFFFu) ? foreRow[static_cast<std::size_t>(i)] : backRow[static_cast<std::size_t>(i)];
      } else {
        for (int i = 0; i < n; ++i)
          if ((raw[i] & 0xFFFFFFu) != keyRgb) d[i] = foreRow[static_cast<std::size_t>(i)];
      }
    }
  }
  return TRUE;
}

}  // namespace platform::gdi

using platform::gdi::CopyRequest;

BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop) {
  CopyRequest rq;
  rq.dst = dst;
  rq.x = x; rq.y = y; rq.w = w; rq.h = h;
  rq.src = src;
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
  if (platform::gdi::RopUsesSource(platform::gdi::RopIndex(rop))) return FALSE;
  CopyRequest rq;
  rq.dst = dst;
  rq.x = x; rq.y = y; rq.w = w; rq.h = h;
  rq.rop = rop;
  return platform::gdi::RasterCopy(rq);
}
