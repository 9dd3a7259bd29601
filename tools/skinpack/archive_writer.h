// Writes the skin archive (version 20000): header, CR LF separated name
// list, size table, data. The result is what LzhCompress packs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skinpack {

struct ArchiveEntry {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

// Names keep their letter case (the reader ignores it). The reserved header
// bytes are written as zeros.
std::vector<std::uint8_t> BuildArchive(const std::vector<ArchiveEntry>& entries);

}  // namespace skinpack
