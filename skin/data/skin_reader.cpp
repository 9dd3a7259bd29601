/*
 * Parses a decompressed skin archive into a header, lower-cased entry names, a size table and a
 * data block, then serves entry bytes by exact or partial name. Load decompresses through
 * DecompressArchive and passes the result to LoadUnpacked. LoadUnpacked clears all state first, so
 * each load replaces the last one. Parsing continues past most damage, noting each problem, and
 * stops only on a wrong version or too many names. EntryBytes clamps every read to m_data using
 * the offsets computed at load.
 */
#include "skin/data/skin_reader.h"

#include <algorithm>
#include <climits>
#include <string>

#include "skin/data/lzh.h"
#include "skin/data/skin_message.h"
#include "skin/data/text_rules.h"

namespace skin {

namespace {

// Little-endian: the bytes 0x20 0x4E 0x00 0x00 read as 20000.
std::int32_t ReadInt32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
                                   std::uint32_t{p[3]} << 24);
}

}  // namespace

void TSkinReader::Clear() {
  m_header.fill(0);
  m_names.clear();
  m_sizes.fill(0);
  m_offsets.clear();
  m_data.clear();
  m_unpackedBytes = 0;
  m_declaredSize = 0;
  m_problems.clear();
}

std::int32_t TSkinReader::Version() const { return ReadInt32(m_header.data()); }

bool TSkinReader::Load(std::span<const std::uint8_t> compressed, std::int32_t limit) {
  const auto archive = DecompressArchive(compressed, limit);
  // When DecompressArchive yields nothing, state is cleared and the problem is reported as the
  // declared size against `limit`.
  if (!archive) {
    Clear();
    m_problems.push_back("UnpackedSize " + std::to_string(ReadUnpackedSize(compressed)) + " is above the limit of " +
                         std::to_string(limit) + " bytes");
    return false;
  }
  const bool loaded = LoadUnpacked(*archive);
  // LoadUnpacked set m_declaredSize to the decoded length. Here it is overwritten with the size
  // the stream declared.
  m_declaredSize = ReadUnpackedSize(compressed);
  return loaded;
}

bool TSkinReader::LoadUnpacked(std::span<const std::uint8_t> archive) {
  Clear();
  m_unpackedBytes = archive.size();
  m_declaredSize = static_cast<std::int32_t>(std::min<std::size_t>(archive.size(), INT32_MAX));
  // Header bytes missing from a short archive stay zero from Clear, so an archive under 4 bytes
  // reads as version 0.
  std::size_t position = std::min(kHeaderSize, archive.size());
  std::copy_n(archive.begin(), position, m_header.begin());
  if (archive.size() < kHeaderSize) m_problems.push_back("the archive is shorter than its 16-byte header");

  // A wrong version shows the user message and returns false before any name is read.
  if (Version() != kArchiveVersion) {
    m_problems.push_back("archive version " + std::to_string(Version()) + " is not 20000");
    ShowSkinMessage(kOlderSkinMessage);
    return false;
  }

  const std::int32_t nameListLength = ReadInt32(m_header.data() + 4);
  std::size_t nameBytes = 0;
  if (nameListLength < 0) {
    m_problems.push_back("NameListLength " + std::to_string(nameListLength) + " is negative");
  } else {
    // A name list longer than the bytes left is cut to what remains. A negative length reads as no
    // names.
    nameBytes = std::min<std::size_t>(static_cast<std::size_t>(nameListLength), archive.size() - position);
    if (nameBytes < static_cast<std::size_t>(nameListLength)) {
      m_problems.push_back("the name list runs past the end of the archive");
    }
  }
  // Names are lowered here so that Extract can compare them with a lowered query. SplitLines stops
  // at the first NUL.
  const std::string nameText = AsciiLower(
      std::string_view(reinterpret_cast<const char*>(archive.data() + position), nameBytes));
  position += nameBytes;
  for (std::string_view line : SplitLines(nameText)) m_names.emplace_back(line);

  // m_sizes is a fixed array of kMaxEntries slots, so more names could not be indexed. The names
  // are dropped and Count becomes 0.
  if (Count() > kMaxEntries) {
    m_problems.push_back(std::to_string(Count()) + " entries exceed the " + std::to_string(kMaxEntries) +
                         " slots of the size table");
    m_names.clear();
    return false;
  }

  for (int i = 0; i < Count(); ++i) {
    // When the size table is cut short, the remaining sizes stay 0 from Clear and the data block
    // is left empty.
    if (archive.size() - position < 4) {
      m_problems.push_back("the size table runs past the end of the archive");
      position = archive.size();
      break;
    }
    m_sizes[static_cast<std::size_t>(i)] = ReadInt32(archive.data() + position);
    position += 4;
  }

  // Everything after the size table is data, even bytes beyond what the sizes add up to.
  m_data.assign(archive.begin() + static_cast<std::ptrdiff_t>(position), archive.end());

  std::size_t offset = 0;
  for (int i = 0; i < Count(); ++i) {
    const std::int32_t size = m_sizes[static_cast<std::size_t>(i)];
    // Every entry gets an offset. A negative-size entry does not advance it, so the next entry
    // starts at the same place.
    m_offsets.push_back(offset);
    if (size < 0) {
      m_problems.push_back("entry \"" + m_names[static_cast<std::size_t>(i)] + "\" has the negative size " +
                           std::to_string(size));
      continue;
    }
    // Overruns are only noted here; EntryBytes does the cutting. For example, with 100 data bytes,
    // an entry at offset 90 of size 20 is read as 10 bytes.
    if (offset + static_cast<std::size_t>(size) > m_data.size()) {
      m_problems.push_back("entry \"" + m_names[static_cast<std::size_t>(i)] + "\" runs past the end of the data");
    }
    offset += static_cast<std::size_t>(size);
  }
  return true;
}

std::int32_t TSkinReader::StoredSize(int index) const {
  if (index < 0 || index >= Count()) return 0;
  return m_sizes[static_cast<std::size_t>(index)];
}

std::span<const std::uint8_t> TSkinReader::EntryBytes(int index) const {
  // The index is not range-checked; the callers pass only indexes below Count.
  const std::int32_t size = m_sizes[static_cast<std::size_t>(index)];
  const std::size_t offset = m_offsets[static_cast<std::size_t>(index)];
  // A size of zero or less, or an entry starting past the data, gives an empty span.
  if (size <= 0 || offset >= m_data.size()) return {};
  const std::size_t available = std::min<std::size_t>(static_cast<std::size_t>(size), m_data.size() - offset);
  return std::span<const std::uint8_t>(m_data).subspan(offset, available);
}

std::vector<std::uint8_t> TSkinReader::Extract(std::string_view name) const {
  const std::string wanted = AsciiLower(name);
  for (int i = 0; i < Count(); ++i) {
    if (m_names[static_cast<std::size_t>(i)] == wanted) {
      const auto bytes = EntryBytes(i);
      return {bytes.begin(), bytes.end()};
    }
  }
  return {};
}

bool TSkinReader::ExtractContaining(std::string_view text, std::vector<std::uint8_t>& target,
                                    std::string& foundName) const {
  // `target` is emptied even when nothing matches.
  target.clear();
  for (int i = 0; i < Count(); ++i) {
    // `text` is not lower-cased, so a query with an upper-case ASCII letter never matches. The
    // first match in archive order wins.
    if (m_names[static_cast<std::size_t>(i)].find(text) != std::string::npos) {
      const auto bytes = EntryBytes(i);
      target.assign(bytes.begin(), bytes.end());
      foundName = m_names[static_cast<std::size_t>(i)];
      return true;
    }
  }
  return false;
}

}  // namespace skin
