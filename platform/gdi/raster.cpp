/*
 * Applies raster operations to whole rows of 32-bit pixels. RopRow has dedicated loops for fifteen
 * common ROP3 codes and sends the remaining 241 through a truth-table evaluator. PatternSource
 * turns a brush into either one solid colour or an 8x8 tile of resolved colours. FillRow repeats
 * that tile along a surface row, aligned to the brush origin, giving the `pat` row for RopRow.
 * Apart from SRCCOPY and the no-op D code, every result has its alpha forced opaque.
 */
#include "platform/gdi/raster.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/draw_target.h"
#include "platform/gdi/sys_colors.h"

namespace platform::gdi {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

// Generic evaluation: OR of the minterms the truth table selects.
inline std::uint32_t EvalRop(std::uint8_t rop, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
  std::uint32_t r = 0;
  for (int i = 0; i < 8; ++i) {
    if (!(rop & (1u << i))) continue;
    // Each set bit i adds the minterm whose P, S and D polarities are bits 2, 1 and 0 of i.
    // Example: 0xC0 sets bits 6 and 7, giving (p&s&~d)|(p&s&d) = p&s, which is MERGECOPY.
    r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  }
  return r;
}

template <typename F>
inline void Loop(std::uint32_t* dst, const std::uint32_t* src, const std::uint32_t* pat, int n, F f) {
  // A null src or pat reads as 0, so codes that use a missing operand still get a defined value.
  for (int i = 0; i < n; ++i) dst[i] = f(pat ? pat[i] : 0u, src ? src[i] : 0u, dst[i]) | kOpaque;
}

}  // namespace

std::uint8_t Rop3FromRop2(int rop2) {
  // Codes outside R2_BLACK..R2_WHITE fall back to R2_COPYPEN.
  if (rop2 < R2_BLACK || rop2 > R2_WHITE) rop2 = R2_COPYPEN;
  // v is the binary table, indexed by bit P<<1|D. Each ROP3 bit i copies the entry for its P and D
  // and ignores S. Example: R2_COPYPEN (13) gives v = 0b1100, which is set only where P = 1, so
  // bits 4..7 are set and the result is 0xF0. R2_BLACK gives 0x00 and R2_WHITE gives 0xFF.
  const unsigned v = static_cast<unsigned>(rop2 - 1);
  std::uint8_t r = 0;
  for (unsigned i = 0; i < 8; ++i) {
    const unsigned p = (i >> 2) & 1, d = i & 1;
    if (v & (1u << (p << 1 | d))) r |= static_cast<std::uint8_t>(1u << i);
  }
  return r;
}

void RopRow(std::uint8_t rop, std::uint32_t* dst, const std::uint32_t* src, const std::uint32_t* pat, int n) {
  if (n <= 0) return;
  // The common codes get their own loops; the rest go through the table.
  switch (rop) {
    // memmove tolerates overlapping dst and src, and the source pixels, alpha included, are copied
    // unchanged.
    case 0xCC: std::memmove(dst, src, static_cast<std::size_t>(n) * 4); return;  // SRCCOPY
    // The destination is left untouched, alpha included.
    case 0xAA: return;                                                           // D
    case 0x00: std::fill(dst, dst + n, kOpaque); return;                          // BLACKNESS
    case 0xFF: std::fill(dst, dst + n, 0xFFFFFFFFu); return;                      // WHITENESS
    case 0xF0: for (int i = 0; i < n; ++i) dst[i] = pat[i] | kOpaque; return;     // PATCOPY
    case 0x33: for (int i = 0; i < n; ++i) dst[i] = ~src[i] | kOpaque; return;    // NOTSRCCOPY
    case 0x55: for (int i = 0; i < n; ++i) dst[i] = ~dst[i] | kOpaque; return;    // DSTINVERT
    case 0x66: for (int i = 0; i < n; ++i) dst[i] = (src[i] ^ dst[i]) | kOpaque; return;  // SRCINVERT
    case 0x88: for (int i = 0; i < n; ++i) dst[i] = (src[i] & dst[i]) | kOpaque; return;  // SRCAND
    case 0xEE: for (int i = 0; i < n; ++i) dst[i] = (src[i] | dst[i]) | kOpaque; return;  // SRCPAINT
    case 0x44: for (int i = 0; i < n; ++i) dst[i] = (src[i] & ~dst[i]) | kOpaque; return;  // SRCERASE
    case 0x5A: for (int i = 0; i < n; ++i) dst[i] = (pat[i] ^ dst[i]) | kOpaque; return;  // PATINVERT
    case 0xC0: for (int i = 0; i < n; ++i) dst[i] = (pat[i] & src[i]) | kOpaque; return;  // MERGECOPY
    case 0xBB: for (int i = 0; i < n; ++i) dst[i] = (~src[i] | dst[i]) | kOpaque; return;  // MERGEPAINT
    case 0x11: for (int i = 0; i < n; ++i) dst[i] = ~(src[i] | dst[i]) | kOpaque; return;  // NOTSRCERASE
    default:
      Loop(dst, src, pat, n, [rop](std::uint32_t p, std::uint32_t s, std::uint32_t d) { return EvalRop(rop, p, s, d); });
  }
}

std::uint32_t MonoFromColor(std::uint32_t argb) {
  const unsigned r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  // The threshold sits at half of 3*255, rounded up. Grey (128,128,128) sums to 384 and becomes
  // white; (127,128,128) sums to 383 and becomes black.
  return (r + g + b) >= 384 ? kMonoWhite : kMonoBlack;
}

PatternSource PatternSource::Solid(std::uint32_t argb) {
  PatternSource p;
  p.m_kind = Kind::Solid;
  p.m_solid = argb | kOpaque;
  return p;
}

PatternSource PatternSource::FromBrush(HBRUSH brush, const DrawTarget& target) {
  PatternSource p;
  const BrushObject* b = FindBrush(brush);
  // Unknown handles and BS_NULL brushes keep the Null kind. FillRow fills that kind with the
  // default opaque black, and callers can detect it through IsNull.
  if (!b || b->style == BS_NULL) return p;
  auto& t = const_cast<DrawTarget&>(target);
  if (b->style == BS_SOLID) return Solid(t.Color(b->color));
  p.m_kind = Kind::Pattern;
  const std::uint32_t fg = t.Color(t.State().textColor), bg = t.Color(t.State().bkColor);
  const std::uint32_t hatchColor = t.Color(b->color);
  for (int i = 0; i < 64; ++i) {
    std::uint32_t px = b->pattern[static_cast<std::size_t>(i)];
    if (b->style == BS_HATCHED)
      px = (px & 0xFFFFFF) == 0 ? hatchColor : bg;  // hatch lines are stored black
    else if (b->patternMono)
      px = (px & 0xFFFFFF) == 0 ? fg : bg;
    else if (t.Mono())
      px = MonoFromColor(px);
    p.m_pattern[static_cast<std::size_t>(i)] = px | kOpaque;
  }
  const POINT org = t.State().brushOrg;
  // Adding the device origin anchors the tile in surface coordinates, the same space as FillRow's
  // sx and sy.
  p.m_orgX = org.x + t.DeviceOrigin().x;
  p.m_orgY = org.y + t.DeviceOrigin().y;
  return p;
}

void PatternSource::FillRow(std::uint32_t* out, int sx, int sy, int n) const {
  switch (m_kind) {
    case Kind::Null:
    case Kind::Solid: std::fill(out, out + n, m_solid); return;
    case Kind::Pattern: {
      // The & 7 wraps negative offsets as well. Example: sy = 2 with m_orgY = 5 gives -3 & 7 = 5,
      // so the row uses tile row 5.
      const std::uint32_t* row = &m_pattern[static_cast<std::size_t>(((sy - m_orgY) & 7) * 8)];
      int col = (sx - m_orgX) & 7;
      for (int i = 0; i < n; ++i) {
        out[i] = row[col];
        col = (col + 1) & 7;
      }
      return;
    }
  }
}

}  // namespace platform::gdi
