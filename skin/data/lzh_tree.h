// The adaptive Huffman tree of LZHUF, shared by the decoder and the packer's
// encoder so both sides adapt identically. 16-bit tables, as the format
// defines them: 628 frequencies, 941 parent links, 627 child links.
#pragma once

#include <cstdint>

#include "skin/data/lzh_constants.h"

namespace skin::lzh {

struct HuffmanTree {
  std::uint16_t frequency[T + 1] = {};
  std::int16_t parent[T + N_CHAR] = {};
  std::int16_t child[T] = {};

  // Every symbol with frequency 1, paired upward into the root; sentinel
  // frequency[T] = 0xFFFF.
  void Initialise();

  // Counts symbol `c` (0..N_CHAR-1) and restores the sibling property by
  // swapping nodes upward; rebuilds first when the root reaches MAX_FREQ.
  void Update(int c);

  // Halves every leaf count (rounding up) and rebuilds the tree from them.
  void Rebuild();
};

}  // namespace skin::lzh
