// Ternary raster operations on whole scan lines. A ROP3 code's index byte is
// a truth table over (pattern, source, destination) bits: bit (P<<2 | S<<1 | D).
#pragma once

#include <array>
#include <cstdint>

#include "platform/gdi/gdi_state.h"

namespace platform::gdi {

inline constexpr std::uint8_t RopIndex(DWORD rop) { return static_cast<std::uint8_t>((rop >> 16) & 0xFF); }
inline constexpr bool RopUsesSource(std::uint8_t r) { return ((r >> 2) & 0x33) != (r & 0x33); }
inline constexpr bool RopUsesPattern(std::uint8_t r) { return ((r >> 4) & 0x0F) != (r & 0x0F); }
inline constexpr bool RopUsesDest(std::uint8_t r) { return ((r >> 1) & 0x55) != (r & 0x55); }
// The ROP3 index equivalent to a binary (pen) raster operation R2_*.
std::uint8_t Rop3FromRop2(int rop2);

// dst[i] = rop(pat[i], src[i], dst[i]). `src` and `pat` may be null when the
// operation does not use them. The result's alpha is opaque, except for a
// plain source copy, which keeps the source pixel whole.
void RopRow(std::uint8_t rop, std::uint32_t* dst, const std::uint32_t* src, const std::uint32_t* pat, int n);

// A brush made ready for one target: fills pattern rows in surface coordinates.
class PatternSource {
 public:
  PatternSource() = default;
  // `target` supplies text/background colours for monochrome patterns, the
  // brush origin, and whether colours become black/white.
  static PatternSource FromBrush(HBRUSH brush, const class DrawTarget& target);
  static PatternSource Solid(std::uint32_t argb);

  bool IsNull() const { return m_kind == Kind::Null; }
  bool IsSolid() const { return m_kind == Kind::Solid; }
  std::uint32_t SolidColor() const { return m_solid; }
  // Pixels sx..sx+n-1 of surface row sy.
  void FillRow(std::uint32_t* out, int sx, int sy, int n) const;

 private:
  enum class Kind { Null, Solid, Pattern };
  Kind m_kind = Kind::Null;
  std::uint32_t m_solid = 0xFF000000u;
  std::array<std::uint32_t, 64> m_pattern{};
  int m_orgX = 0;  // surface coordinates of pattern pixel (0,0)
  int m_orgY = 0;
};

inline constexpr std::uint32_t kMonoBlack = 0xFF000000u;
inline constexpr std::uint32_t kMonoWhite = 0xFFFFFFFFu;
// A colour as a monochrome bitmap sees it (light colours become white).
std::uint32_t MonoFromColor(std::uint32_t argb);

}  // namespace platform::gdi
