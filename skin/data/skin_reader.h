// TSkinReader: the skin archive inside a decompressed skin stream.
//
//   0   ArchiveVersion  int32, must be 20000
//   4   NameListLength  int32
//   8   reserved        8 bytes
//   16  name list       NameListLength bytes, names separated by line breaks
//   ..  sizes           int32 per name
//   ..  data            the entries' bytes, concatenated in name order
//
// Names are lower-cased on load, so every lookup ignores ASCII letter case.
// Damaged archives never read out of bounds: short fields read as 0, a
// negative size reads as 0 and an entry running past the data is cut at its
// end; each such repair is listed in Problems().
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "skin/data/lzh.h"

namespace skin {

class TSkinReader {
 public:
  static constexpr std::int32_t kArchiveVersion = 20000;
  static constexpr int kMaxEntries = 1001;  // slots of the size table
  static constexpr std::size_t kHeaderSize = 16;

  // Decompresses a compressed archive (UnpackedSize + code bits) and parses
  // it. False for an UnpackedSize above `limit`, for another archive version
  // (after showing kOlderSkinMessage) and for more than kMaxEntries names.
  bool Load(std::span<const std::uint8_t> compressed, std::int32_t limit = kMaxUnpackedSize);

  // Parses already decompressed archive bytes; same results as Load.
  bool LoadUnpacked(std::span<const std::uint8_t> archive);

  // The bytes of the entry named `name` (any letter case); empty on a miss.
  std::vector<std::uint8_t> Extract(std::string_view name) const;

  // The bytes of the first entry (archive order) whose lower-cased name
  // contains `text`; its name goes to `foundName`. On a miss the result is
  // empty, foundName is unchanged and false is returned.
  bool ExtractContaining(std::string_view text, std::vector<std::uint8_t>& target, std::string& foundName) const;

  const std::vector<std::string>& Names() const { return m_names; }
  int Count() const { return static_cast<int>(m_names.size()); }
  // Size of entry `index` as stored (before any repair); 0 out of range.
  std::int32_t StoredSize(int index) const;
  const std::array<std::uint8_t, kHeaderSize>& Header() const { return m_header; }
  std::int32_t Version() const;
  // Bytes the decoder produced (a final match may add up to 59 past the
  // declared size) and the UnpackedSize the stream declared.
  std::size_t UnpackedBytes() const { return m_unpackedBytes; }
  std::int32_t DeclaredSize() const { return m_declaredSize; }
  std::size_t DataSize() const { return m_data.size(); }
  // What was wrong with the last archive loaded (empty when it was sound).
  const std::vector<std::string>& Problems() const { return m_problems; }

 private:
  void Clear();
  std::span<const std::uint8_t> EntryBytes(int index) const;

  std::array<std::uint8_t, kHeaderSize> m_header{};
  std::vector<std::string> m_names;
  std::array<std::int32_t, kMaxEntries> m_sizes{};
  std::vector<std::size_t> m_offsets;  // start of each entry in m_data
  std::vector<std::uint8_t> m_data;
  std::size_t m_unpackedBytes = 0;
  std::int32_t m_declaredSize = 0;
  std::vector<std::string> m_problems;
};

}  // namespace skin
