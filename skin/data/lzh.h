// TLZH: the LZHUF decoder of skin streams. A compressed archive is a signed
// 32-bit little-endian UnpackedSize followed by the code bits (most
// significant bit of each byte first).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "skin/data/lzh_tree.h"

namespace skin {

inline constexpr char kLzhNoMemoryMessage[] = "LZH : Cannot get memory for dictionary tables";
inline constexpr char kLzhFreeErrorMessage[] = "LZH : Error freeing memory for dictionary tables";

class ElzhException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Everything the decoder needs besides its input and output: ring buffer
// (N + F - 1 bytes, the first N addressed) and the Huffman tree.
struct LzhTables {
  std::uint8_t ring[lzh::N + lzh::F - 1] = {};
  lzh::HuffmanTree tree;
};

// Where the tables come from. Replaceable so that the two failure paths can
// be exercised; the default uses the heap.
class LzhTableAllocator {
 public:
  virtual ~LzhTableAllocator() = default;
  // nullptr when memory is not available.
  virtual LzhTables* Allocate() = 0;
  // false when the tables could not be released.
  virtual bool Release(LzhTables* tables) = 0;
};

LzhTableAllocator& DefaultLzhTableAllocator();

class TLZH {
 public:
  explicit TLZH(LzhTableAllocator& allocator = DefaultLzhTableAllocator()) : m_allocator(allocator) {}

  // Decodes `codeBits` until at least `unpackedSize` bytes are produced and
  // returns them. Input past the end reads as zero bytes; a match that
  // crosses unpackedSize is written whole, so the result may be up to F - 1
  // (59) bytes longer. unpackedSize <= 0 produces nothing.
  // Throws ElzhException with kLzhNoMemoryMessage when the tables cannot be
  // allocated and with kLzhFreeErrorMessage when they cannot be released.
  std::vector<std::uint8_t> Decode(std::span<const std::uint8_t> codeBits, std::int32_t unpackedSize);

 private:
  LzhTableAllocator& m_allocator;
};

// Largest UnpackedSize we accept from an untrusted stream: no skin comes near
// it, and above it a few bytes of input could demand a giant buffer.
inline constexpr std::int32_t kMaxUnpackedSize = 64 * 1024 * 1024;

// Reads the UnpackedSize prefix (missing bytes read as 0) and decodes the
// rest. nullopt when UnpackedSize exceeds `limit` (a failed load).
std::optional<std::vector<std::uint8_t>> DecompressArchive(std::span<const std::uint8_t> compressed,
                                                           std::int32_t limit = kMaxUnpackedSize);

// The UnpackedSize field of a compressed archive (missing bytes read as 0).
std::int32_t ReadUnpackedSize(std::span<const std::uint8_t> compressed);

}  // namespace skin
