/*
 * Decodes LZHUF archives. DecompressArchive reads the little-endian size prefix, rejects sizes
 * above the limit and passes the rest to TLZH::Decode. Decode borrows a table set from its
 * allocator, runs RunDecoder and hands the tables back on every path. RunDecoder pulls
 * adaptive-Huffman symbols through BitInput. It writes literals straight out and copies matches
 * from the ring buffer, at positions read by DecodePosition. The tree and the first N - F ring
 * bytes are reset at the start of each run.
 */
#include "skin/data/lzh.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace skin {

namespace {

using namespace lzh;

class HeapAllocator final : public LzhTableAllocator {
 public:
  LzhTables* Allocate() override { return new (std::nothrow) LzhTables(); }
  bool Release(LzhTables* tables) override {
    delete tables;
    return true;
  }
};

// Bit input over a whole buffer with the format's 16-bit buffer: bits leave
// from the top; past the end of the input every byte reads as 0.
class BitInput {
 public:
  explicit BitInput(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

  int Bit() {
    Refill();
    const int bit = (m_buffer >> 15) & 1;
    m_buffer = static_cast<std::uint16_t>(m_buffer << 1);
    --m_count;
    return bit;
  }

  int Byte() {
    Refill();
    const int byte = m_buffer >> 8;
    m_buffer = static_cast<std::uint16_t>(m_buffer << 8);
    m_count = static_cast<std::uint8_t>(m_count - 8);
    return byte;
  }

 private:
  // Each new byte goes just below the bits still waiting: with 7 bits left it is shifted left by
  // 1. An empty buffer loads two bytes, so at least 9 bits are always ready after a refill.
  void Refill() {
    while (m_count <= 8) {
      const unsigned next = m_position < m_bytes.size() ? m_bytes[m_position++] : 0u;
      m_buffer = static_cast<std::uint16_t>(m_buffer | (next << (8 - m_count)));
      m_count = static_cast<std::uint8_t>(m_count + 8);
    }
  }

  std::span<const std::uint8_t> m_bytes;
  std::size_t m_position = 0;
  std::uint16_t m_buffer = 0;
  std::uint8_t m_count = 0;
};

// Walks down from the root. At each level one bit picks between the sibling slots child[node] and
// child[node] + 1, until a value of T or more marks a leaf holding symbol value - T. The tree is
// then updated so the next symbol sees the adapted codes.
int DecodeSymbol(HuffmanTree& tree, BitInput& in) {
  int node = tree.child[R];
  while (node < T) node = tree.child[node + in.Bit()];
  const int symbol = node - T;
  tree.Update(symbol);
  return symbol;
}

// The first byte gives the upper six bits and the prefix length; length - 2 more bits are shifted
// in so the low six bits of i are the position's lower bits. Example: byte 0x40 gives upper 3 and
// length 4, and bits 1 and 0 make i = 258, so the position is 3 << 6 | 2 = 194.
int DecodePosition(BitInput& in) {
  int i = in.Byte();
  const int upper = kPositionTables.code[static_cast<std::size_t>(i)] << 6;
  const int extra = kPositionTables.length[static_cast<std::size_t>(i)] - 2;
  for (int k = 0; k < extra; ++k) i = (i << 1) + in.Bit();
  return upper | (i & 0x3F);
}

void RunDecoder(LzhTables& tables, std::span<const std::uint8_t> codeBits, std::int32_t unpackedSize,
                std::vector<std::uint8_t>& out) {
  tables.tree.Initialise();
  std::memset(tables.ring, kRingFill, kInitialWriteIndex);
  BitInput in(codeBits);
  std::uint8_t* const ring = tables.ring;
  unsigned r = kInitialWriteIndex;
  const std::size_t target = static_cast<std::size_t>(unpackedSize);
  // The size is checked only before each symbol, so a final match is written whole and may pass
  // the target.
  while (out.size() < target) {
    const int c = DecodeSymbol(tables.tree, in);
    if (c < 256) {
      const auto byte = static_cast<std::uint8_t>(c);
      out.push_back(byte);
      ring[r] = byte;
      r = (r + 1) & (N - 1);
      continue;
    }
    // Positions count back from the byte before the write index, wrapped to the ring. Symbol 256
    // copies 3 bytes and symbol 313 copies F = 60.
    const unsigned start = (r - static_cast<unsigned>(DecodePosition(in)) - 1) & (N - 1);
    const int length = c - 255 + THRESHOLD;
    for (int k = 0; k < length; ++k) {
      // One byte at a time: source and destination may overlap.
      const std::uint8_t byte = ring[(start + static_cast<unsigned>(k)) & (N - 1)];
      out.push_back(byte);
      ring[r] = byte;
      r = (r + 1) & (N - 1);
    }
  }
}

}  // namespace

LzhTableAllocator& DefaultLzhTableAllocator() {
  static HeapAllocator allocator;
  return allocator;
}

std::vector<std::uint8_t> TLZH::Decode(std::span<const std::uint8_t> codeBits, std::int32_t unpackedSize) {
  std::vector<std::uint8_t> out;
  if (unpackedSize <= 0) return out;
  LzhTables* tables = m_allocator.Allocate();
  if (!tables) throw ElzhException(kLzhNoMemoryMessage);
  try {
    // The result grows as it is produced; a lying UnpackedSize costs no
    // up-front allocation beyond a modest guess.
    out.reserve(std::min<std::size_t>(static_cast<std::size_t>(unpackedSize) + F, std::size_t{1} << 20));
    RunDecoder(*tables, codeBits, unpackedSize, out);
  } catch (...) {
    m_allocator.Release(tables);
    throw;
  }
  if (!m_allocator.Release(tables)) throw ElzhException(kLzhFreeErrorMessage);
  return out;
}

std::int32_t ReadUnpackedSize(std::span<const std::uint8_t> compressed) {
  std::uint32_t value = 0;
  // Little-endian over at most four bytes. 10 00 00 00 reads 16, and FF FF FF FF reads -1, which
  // passes the limit check and decodes to an empty result.
  for (std::size_t i = 0; i < 4 && i < compressed.size(); ++i) value |= std::uint32_t{compressed[i]} << (8 * i);
  return static_cast<std::int32_t>(value);
}

std::optional<std::vector<std::uint8_t>> DecompressArchive(std::span<const std::uint8_t> compressed,
                                                           std::int32_t limit) {
  const std::int32_t unpackedSize = ReadUnpackedSize(compressed);
  if (unpackedSize > limit) return std::nullopt;
  const auto codeBits = compressed.size() > 4 ? compressed.subspan(4) : std::span<const std::uint8_t>{};
  return TLZH().Decode(codeBits, unpackedSize);
}

}  // namespace skin
