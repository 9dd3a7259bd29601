// Constants and position-code tables of the LZHUF stream format (LZSS over a
// 4096-byte ring buffer with adaptive Huffman coding of literals and match
// lengths, fixed prefix codes for the upper six bits of match positions).
#pragma once

#include <array>
#include <cstdint>

namespace skin::lzh {

inline constexpr int N = 4096;           // ring buffer size
inline constexpr int F = 60;             // longest match
inline constexpr int THRESHOLD = 2;      // matches are at least THRESHOLD + 1 bytes
inline constexpr int N_CHAR = 256 - THRESHOLD + F;  // 314 symbols
inline constexpr int T = N_CHAR * 2 - 1;  // 627 tree nodes
inline constexpr int R = T - 1;           // root
inline constexpr unsigned MAX_FREQ = 0x8000;
inline constexpr int kInitialWriteIndex = N - F;  // 4036; ring[0..4035] start as spaces
inline constexpr std::uint8_t kRingFill = 0x20;

// Position-code tables indexed by the first eight bits of a position code:
// `code` is the upper six bits of the position, `length` the total bit count
// of the prefix code (3..8). Built from the band layout so they cannot drift.
struct PositionTables {
  std::array<std::uint8_t, 256> code{};
  std::array<std::uint8_t, 256> length{};
};

constexpr PositionTables MakePositionTables() {
  PositionTables t;
  // (number of codes, bits) per band: a code of `bits` bits owns the
  // 256 >> bits indices that start with it.
  constexpr int bands[6][2] = {{1, 3}, {3, 4}, {8, 5}, {12, 6}, {24, 7}, {16, 8}};
  int index = 0;
  int upper = 0;
  for (const auto& band : bands) {
    const int perCode = 256 >> band[1];
    for (int c = 0; c < band[0]; ++c, ++upper) {
      for (int k = 0; k < perCode; ++k, ++index) {
        t.code[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(upper);
        t.length[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(band[1]);
      }
    }
  }
  return t;
}

inline constexpr PositionTables kPositionTables = MakePositionTables();

}  // namespace skin::lzh
