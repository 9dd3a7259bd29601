/*
 * Compresses a byte span into an LZHUF stream. LzhCompress writes the 4-byte size, then an Encoder
 * slides a ring buffer over the input. For each position it finds the longest earlier match
 * through binary search trees, one per first byte, and emits either a literal or a length symbol
 * through the adaptive Huffman tree, followed by a fixed-prefix position code. BitOutput packs all
 * code bits most significant first. Run must set up the match trees and the Huffman tree before
 * the first insertion, and ends by flushing the last partial byte.
 */
#include "tools/skinpack/lzh_encoder.h"

#include <cstring>
#include <memory>

#include "skin/data/lzh_tree.h"

namespace skinpack {

namespace {

using namespace skin::lzh;

// NIL is itself a valid index into m_left and m_parent, which both have N + 1 slots. The tree code
// can therefore write m_parent[NIL] when a child is absent; that slot is scratch.
constexpr int NIL = N;  // "no node" in the match trees

// Encoder-side position codes: for each upper six bits, the prefix bits
// (left-aligned in a byte) and their count, taken from the decoder's table.
struct PositionCodes {
  std::uint8_t code[64] = {};
  std::uint8_t length[64] = {};
};

// Inverts the decoder's byte-indexed table. Walking down from 255, the last write for each upper
// value comes from the smallest byte that decodes to it, which is its prefix followed by zero
// bits. Upper values that no byte decodes to keep code 0 and length 0.
constexpr PositionCodes MakePositionCodes() {
  PositionCodes p;
  for (int i = 255; i >= 0; --i) {
    const int upper = kPositionTables.code[static_cast<std::size_t>(i)];
    p.code[upper] = static_cast<std::uint8_t>(i);  // ends at the first index
    p.length[upper] = kPositionTables.length[static_cast<std::size_t>(i)];
  }
  return p;
}

constexpr PositionCodes kPositionCodes = MakePositionCodes();

class BitOutput {
 public:
  explicit BitOutput(std::vector<std::uint8_t>& out) : m_out(out) {}

  // Appends the top `count` bits of `bits` (count <= 24).
  void Put(std::uint32_t bits, int count) {
    // Masks `bits` to its low `count` bits and places them just below the m_count bits already
    // pending, counting from bit 31: with 3 bits pending and count 2, they land at bits 28 and 27.
    m_buffer |= (bits & ((1u << count) - 1u)) << (32 - m_count - count);
    m_count += count;
    // Whole bytes leave from the top, so fewer than 8 bits stay pending between calls; that keeps
    // 32 - m_count - count non-negative for count up to 24.
    while (m_count >= 8) {
      m_out.push_back(static_cast<std::uint8_t>(m_buffer >> 24));
      m_buffer <<= 8;
      m_count -= 8;
    }
  }

  void Finish() {
    // The last byte is padded with zero bits.
    if (m_count > 0) m_out.push_back(static_cast<std::uint8_t>(m_buffer >> 24));
    m_buffer = 0;
    m_count = 0;
  }

 private:
  std::vector<std::uint8_t>& m_out;
  std::uint32_t m_buffer = 0;
  int m_count = 0;
};

class Encoder {
 public:
  explicit Encoder(std::vector<std::uint8_t>& out) : m_bits(out) {}

  void Run(std::span<const std::uint8_t> data);

 private:
  void InitTree();
  void InsertNode(int r);
  void DeleteNode(int p);
  void EncodeChar(int c);
  void EncodePosition(int position);

  // Positions below F - 1 are mirrored past N (see Run), so comparing F bytes from any ring
  // position reads straight on without wrapping.
  std::uint8_t m_text[N + F - 1] = {};
  std::int16_t m_left[N + 1] = {};
  // Slots N + 1 to N + 256 are the tree roots, one per possible first byte; a root's only child
  // hangs on its right.
  std::int16_t m_right[N + 257] = {};
  std::int16_t m_parent[N + 1] = {};
  int m_matchPosition = 0;
  int m_matchLength = 0;
  HuffmanTree m_tree;
  BitOutput m_bits;
};

// Empties the 256 roots and marks every ring position as outside any tree, which lets DeleteNode
// skip positions never inserted.
void Encoder::InitTree() {
  for (int i = N + 1; i <= N + 256; ++i) m_right[i] = NIL;
  for (int i = 0; i < N; ++i) m_parent[i] = NIL;
}

// Inserts the string at r into its tree (roots per first byte) and leaves the
// longest match among the strings already there, the nearest on ties, in
// m_matchPosition / m_matchLength. A string equal for all F bytes replaces
// the older node.
void Encoder::InsertNode(int r) {
  const std::uint8_t* key = &m_text[r];
  // Starts at the root for the key's first byte; cmp = 1 makes the first step go right, the only
  // side a root uses.
  int p = N + 1 + key[0];
  int cmp = 1;
  m_right[r] = m_left[r] = NIL;
  m_matchLength = 0;
  for (;;) {
    if (cmp >= 0) {
      if (m_right[p] != NIL) {
        p = m_right[p];
      } else {
        m_right[p] = static_cast<std::int16_t>(r);
        m_parent[r] = static_cast<std::int16_t>(p);
        return;
      }
    } else {
      if (m_left[p] != NIL) {
        p = m_left[p];
      } else {
        m_left[p] = static_cast<std::int16_t>(r);
        m_parent[r] = static_cast<std::int16_t>(p);
        return;
      }
    }
    // Byte 0 is equal by the choice of tree, so comparison starts at byte 1, and i ends as the
    // match length.
    int i = 1;
    for (; i < F; ++i) {
      cmp = key[i] - m_text[p + i];
      if (cmp != 0) break;
    }
    if (i > THRESHOLD) {
      // The distance back to p minus one, masked to the ring: r = 10 and p = 4 give position 5.
      const int position = ((r - p) & (N - 1)) - 1;
      if (i > m_matchLength) {
        m_matchPosition = position;
        m_matchLength = i;
        if (i >= F) break;
      } else if (i == m_matchLength && position < m_matchPosition) {
        m_matchPosition = position;
      }
    }
  }
  // Full-length match: r takes p's place in the tree.
  m_parent[r] = m_parent[p];
  m_left[r] = m_left[p];
  m_right[r] = m_right[p];
  // When p lacks a child, these writes land in the scratch slot m_parent[NIL].
  m_parent[m_left[p]] = static_cast<std::int16_t>(r);
  m_parent[m_right[p]] = static_cast<std::int16_t>(r);
  if (m_right[m_parent[p]] == p) {
    m_right[m_parent[p]] = static_cast<std::int16_t>(r);
  } else {
    m_left[m_parent[p]] = static_cast<std::int16_t>(r);
  }
  m_parent[p] = NIL;
}

// Removes ring position p from its tree. Positions replaced by a full match, or never inserted,
// have parent NIL and are left alone. With two children, p's place goes to the rightmost node of
// its left subtree, which is first unlinked from where it sat.
void Encoder::DeleteNode(int p) {
  if (m_parent[p] == NIL) return;
  int q;
  if (m_right[p] == NIL) {
    q = m_left[p];
  } else if (m_left[p] == NIL) {
    q = m_right[p];
  } else {
    q = m_left[p];
    if (m_right[q] != NIL) {
      do {
        q = m_right[q];
      } while (m_right[q] != NIL);
      m_right[m_parent[q]] = m_left[q];
      m_parent[m_left[q]] = m_parent[q];
      m_left[q] = m_left[p];
      m_parent[m_left[p]] = static_cast<std::int16_t>(q);
    }
    m_right[q] = m_right[p];
    m_parent[m_right[p]] = static_cast<std::int16_t>(q);
  }
  m_parent[q] = m_parent[p];
  if (m_right[m_parent[p]] == p) {
    m_right[m_parent[p]] = static_cast<std::int16_t>(q);
  } else {
    m_left[m_parent[p]] = static_cast<std::int16_t>(q);
  }
  m_parent[p] = NIL;
}

// Emits the symbol's current code, root first, then adapts the tree. Codes
// are collected whole, so depths beyond 16 bits are written correctly.
void Encoder::EncodeChar(int c) {
  // Climbs from the leaf c + T to the root R, keeping the low bit of each node index on the way.
  // It then writes those bits in reverse, so the root's bit goes first.
  std::uint8_t path[T];
  int depth = 0;
  for (int k = m_tree.parent[c + T]; k != R; k = m_tree.parent[k]) path[depth++] = static_cast<std::uint8_t>(k & 1);
  while (depth > 0) m_bits.Put(path[--depth], 1);
  // Update runs after the bits are written, so the code sent is the one the tree held before this
  // symbol.
  m_tree.Update(c);
}

void Encoder::EncodePosition(int position) {
  // Position 200 splits into upper 3, sent through its prefix code, and lower 8, sent as six plain
  // bits.
  const int upper = position >> 6;
  const int length = kPositionCodes.length[upper];
  // The code is stored left-aligned in a byte, so shifting right by 8 - length brings the prefix
  // into the low bits that Put takes.
  m_bits.Put(static_cast<std::uint32_t>(kPositionCodes.code[upper]) >> (8 - length), length);
  m_bits.Put(static_cast<std::uint32_t>(position & 0x3F), 6);
}

void Encoder::Run(std::span<const std::uint8_t> data) {
  // Empty input emits no code bits, so the archive is then only the 4-byte size.
  if (data.empty()) return;
  std::size_t next = 0;
  InitTree();
  m_tree.Initialise();
  int s = 0;
  int r = kInitialWriteIndex;
  std::memset(m_text, kRingFill, static_cast<std::size_t>(r));
  int len = 0;
  while (len < F && next < data.size()) m_text[r + len++] = data[next++];
  // The F strings just before r start in the fill and run into the lookahead. They go into the
  // trees first so the opening bytes can match them. Inserting r last leaves its match in
  // m_matchPosition and m_matchLength.
  for (int i = 1; i <= F; ++i) InsertNode(r - i);
  InsertNode(r);
  do {
    // Near the end fewer than F bytes remain, and a match may not reach past them.
    if (m_matchLength > len) m_matchLength = len;
    if (m_matchLength <= THRESHOLD) {
      m_matchLength = 1;
      EncodeChar(m_text[r]);
    } else {
      // Length symbols follow the 256 literals: length THRESHOLD + 1 becomes symbol 256.
      EncodeChar(255 - THRESHOLD + m_matchLength);
      EncodePosition(m_matchPosition);
    }
    const int lastMatchLength = m_matchLength;
    int i = 0;
    // Slides the window once per encoded byte. The oldest string at s leaves its tree, the new
    // byte takes its place, and the string at the new r is inserted, leaving the match for the
    // next step.
    for (; i < lastMatchLength && next < data.size(); ++i) {
      const std::uint8_t c = data[next++];
      DeleteNode(s);
      m_text[s] = c;
      if (s < F - 1) m_text[s + N] = c;  // mirror so keys never wrap
      s = (s + 1) & (N - 1);
      r = (r + 1) & (N - 1);
      InsertNode(r);
    }
    // Once input runs out the window still slides and the lookahead shrinks; when len reaches 0
    // nothing more is inserted and the loop ends.
    for (; i < lastMatchLength; ++i) {
      DeleteNode(s);
      s = (s + 1) & (N - 1);
      r = (r + 1) & (N - 1);
      if (--len) InsertNode(r);
    }
  } while (len > 0);
  m_bits.Finish();
}

}  // namespace

std::vector<std::uint8_t> LzhCompress(std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> out;
  const auto size = static_cast<std::uint32_t>(data.size());
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
  out.reserve(data.size() / 2 + 64);
  // make_unique puts the Encoder's ring and tree arrays on the heap.
  auto encoder = std::make_unique<Encoder>(out);
  encoder->Run(data);
  return out;
}

}  // namespace skinpack
