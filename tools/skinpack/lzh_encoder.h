// The LZHUF compressor for skin authors' tools: the published algorithm's
// binary-tree longest-match search over the whole ring buffer, the ring
// buffer of spaces and write index 4036 the decoder assumes, and the same
// adaptive Huffman tree as the decoder (skin/data/lzh_tree.h).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace skinpack {

// Compresses `data` into a compressed archive: UnpackedSize (32-bit little
// endian) followed by the code bits. Inputs above 2 GB are not supported.
std::vector<std::uint8_t> LzhCompress(std::span<const std::uint8_t> data);

}  // namespace skinpack
