/*
 * Every length is a little-endian 32-bit word. The header holds the reader's version and the name
 * list's byte length, and each name ends in CR LF. Sizes and data both follow entry order, so the
 * i-th size describes the i-th block. An empty list yields just the 16-byte header.
 */
#include "tools/skinpack/archive_writer.h"

#include "skin/data/skin_reader.h"

namespace skinpack {

namespace {
void PutInt32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
}  // namespace

std::vector<std::uint8_t> BuildArchive(const std::vector<ArchiveEntry>& entries) {
  std::string names;
  for (const ArchiveEntry& entry : entries) names += entry.name + "\r\n";
  std::vector<std::uint8_t> out;
  PutInt32(out, static_cast<std::uint32_t>(skin::TSkinReader::kArchiveVersion));
  PutInt32(out, static_cast<std::uint32_t>(names.size()));
  PutInt32(out, 0);
  PutInt32(out, 0);
  out.insert(out.end(), names.begin(), names.end());
  for (const ArchiveEntry& entry : entries) PutInt32(out, static_cast<std::uint32_t>(entry.bytes.size()));
  for (const ArchiveEntry& entry : entries) out.insert(out.end(), entry.bytes.begin(), entry.bytes.end());
  return out;
}

}  // namespace skinpack
