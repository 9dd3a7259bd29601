/*
 * Keeps LZHUF's adaptive Huffman tree as flat arrays in non-decreasing frequency order. Initialise
 * builds the balanced starting tree, Update counts one symbol and swaps nodes to keep that order,
 * and Rebuild halves the counts when the root fills. Leaves are child values of T or more.
 */
#include "skin/data/lzh_tree.h"

namespace skin::lzh {

void HuffmanTree::Initialise() {
  for (int i = 0; i < N_CHAR; ++i) {
    frequency[i] = 1;
    child[i] = static_cast<std::int16_t>(i + T);
    parent[i + T] = static_cast<std::int16_t>(i);
  }
  for (int i = 0, j = N_CHAR; j <= R; i += 2, ++j) {
    frequency[j] = static_cast<std::uint16_t>(frequency[i] + frequency[i + 1]);
    child[j] = static_cast<std::int16_t>(i);
    parent[i] = parent[i + 1] = static_cast<std::int16_t>(j);
  }
  // The 0xFFFF sentinel stops Update's search for a larger count at slot T, and parent[R] = 0 ends
  // Update's climb.
  frequency[T] = 0xFFFF;
  parent[R] = 0;
}

void HuffmanTree::Rebuild() {
  int j = 0;
  for (int i = 0; i < T; ++i) {
    if (child[i] >= T) {
      // Leaves are packed to the front with halved counts rounded up: 5 becomes 3 and 1 stays 1.
      frequency[j] = static_cast<std::uint16_t>((frequency[i] + 1) / 2);
      child[j] = child[i];
      ++j;
    }
  }
  for (int i = 0, jj = N_CHAR; jj < T; i += 2, ++jj) {
    const unsigned f = static_cast<unsigned>(frequency[i]) + frequency[i + 1];
    // Each new parent goes after every slot whose count is not above it, and the rest shift up
    // one, so the array stays sorted.
    int k = jj;
    while (f < frequency[k - 1]) --k;
    for (int m = jj; m > k; --m) {
      frequency[m] = frequency[m - 1];
      child[m] = child[m - 1];
    }
    frequency[k] = static_cast<std::uint16_t>(f);
    child[k] = static_cast<std::int16_t>(i);
  }
  for (int i = 0; i < T; ++i) {
    const int k = child[i];
    if (k >= T) {
      parent[k] = static_cast<std::int16_t>(i);
    } else {
      parent[k] = parent[k + 1] = static_cast<std::int16_t>(i);
    }
  }
}

void HuffmanTree::Update(int c) {
  if (frequency[R] == MAX_FREQ) Rebuild();
  int node = parent[c + T];
  do {
    const unsigned k = ++frequency[node];
    // When the count now exceeds the next slot's, the node swaps with the last slot holding a
    // smaller count, and both subtrees' parents are re-pointed.
    if (k > frequency[node + 1]) {
      int l = node + 1;
      while (k > frequency[l + 1]) ++l;
      frequency[node] = frequency[l];
      frequency[l] = static_cast<std::uint16_t>(k);

      const int i = child[node];
      parent[i] = static_cast<std::int16_t>(l);
      if (i < T) parent[i + 1] = static_cast<std::int16_t>(l);

      const int j = child[l];
      child[l] = static_cast<std::int16_t>(i);
      parent[j] = static_cast<std::int16_t>(node);
      if (j < T) parent[j + 1] = static_cast<std::int16_t>(node);
      child[node] = static_cast<std::int16_t>(j);

      node = l;
    }
    node = parent[node];
  } while (node != 0);
}

}  // namespace skin::lzh
