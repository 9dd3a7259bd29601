/*
 * Implements skinpack's commands, each returning 0 on success and 1 on failure. Pack reads a
 * directory's regular files, sorts them by lower-case name and checks the reader's entry and size
 * limits. It then builds and compresses the archive, and only then writes anything. List and
 * Unpack go through LoadReader, which sends the reader's messages to err only while Load runs.
 * Verify hands the raw bytes to CheckSkinFile.
 */
#include "tools/skinpack/commands.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/gdi/codecs/bmp.h"
#include "skin/data/lzh.h"
#include "skin/data/quick_ini.h"
#include "skin/data/skin_message.h"
#include "skin/data/skin_reader.h"
#include "skin/data/text_rules.h"
#include "tools/skinpack/archive_writer.h"
#include "tools/skinpack/lzh_encoder.h"
#include "tools/skinpack/skin_check.h"

namespace skinpack {

namespace fs = std::filesystem;

namespace {

// Returns nullopt only when the file cannot be opened; an empty file gives an empty vector.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path, std::ostream& err) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    err << "skinpack: cannot open " << path << "\n";
    return std::nullopt;
  }
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes, std::ostream& err) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    err << "skinpack: cannot write " << path.string() << "\n";
    return false;
  }
  return true;
}

// Loads a skin file for list and unpack; the version message goes to err.
bool LoadReader(const std::string& file, skin::TSkinReader& reader, std::ostream& err) {
  const auto bytes = ReadFile(file, err);
  if (!bytes) return false;
  // The previous handler is kept and put back after Load, so messages reach err only during this
  // load. Carriage returns become spaces.
  const auto previous = skin::SetSkinMessageFunction([&](const std::string& m) {
    std::string line = m;
    std::replace(line.begin(), line.end(), '\r', ' ');
    err << "skinpack: " << line << "\n";
  });
  const bool loaded = reader.Load(*bytes);
  skin::SetSkinMessageFunction(previous);
  if (!loaded) {
    // The reader's problems are printed only when loading fails.
    for (const auto& problem : reader.Problems()) err << "skinpack: " << problem << "\n";
    err << "skinpack: " << file << " is not a readable skin archive\n";
  }
  return loaded;
}

}  // namespace

int Pack(const std::string& directory, const std::string& file, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  std::vector<fs::path> files;
  // Not recursive: subdirectories and other non-regular entries are skipped. On an error the loop
  // just ends, and the check below reports it.
  for (const auto& item : fs::directory_iterator(directory, ec)) {
    if (item.is_regular_file()) files.push_back(item.path());
  }
  if (ec) {
    err << "skinpack: cannot read directory " << directory << ": " << ec.message() << "\n";
    return 1;
  }
  // Sorts by lower-case name, then by exact name as a tie-break so the order is fixed. "a.ini"
  // sorts before "B.bmp", and "Skin.ini" before "skin.ini" since 'S' < 's'.
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    const std::string la = skin::AsciiLower(a.filename().string());
    const std::string lb = skin::AsciiLower(b.filename().string());
    return la != lb ? la < lb : a.filename() < b.filename();
  });
  // The entry limit is checked before any file is read.
  if (files.size() > static_cast<std::size_t>(skin::TSkinReader::kMaxEntries)) {
    err << "skinpack: " << files.size() << " files; an archive holds at most " << skin::TSkinReader::kMaxEntries
        << "\n";
    return 1;
  }
  std::vector<ArchiveEntry> entries;
  for (const fs::path& path : files) {
    auto bytes = ReadFile(path.string(), err);
    if (!bytes) return 1;
    entries.push_back({path.filename().string(), std::move(*bytes)});
  }
  const auto archive = BuildArchive(entries);
  // Checked before compressing, so an oversized archive never touches the output file.
  if (archive.size() > static_cast<std::size_t>(skin::kMaxUnpackedSize)) {
    err << "skinpack: the archive would be " << archive.size() << " bytes; readers refuse more than "
        << skin::kMaxUnpackedSize << "\n";
    return 1;
  }
  const auto packed = LzhCompress(archive);
  if (!WriteFile(file, packed, err)) return 1;
  out << "packed " << entries.size() << " entries, " << archive.size() << " bytes into " << packed.size()
      << " bytes: " << file << "\n";
  return 0;
}

int List(const std::string& file, std::ostream& out, std::ostream& err) {
  skin::TSkinReader reader;
  if (!LoadReader(file, reader, err)) return 1;
  out << "version " << reader.Version() << ", " << reader.Count() << " entries, " << reader.DeclaredSize()
      << " bytes unpacked\n";
  for (int i = 0; i < reader.Count(); ++i) {
    const std::string& name = reader.Names()[static_cast<std::size_t>(i)];
    out << "  " << name << "  " << reader.StoredSize(i) << " bytes";
    // Only names longer than four characters that end in lower-case ".bmp" are decoded. A name
    // that is exactly ".bmp", or ends in ".BMP", gets no dimensions.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bmp") == 0) {
      const auto image = platform::codecs::DecodeBmp(reader.Extract(name));
      if (image) {
        out << "  " << image->pixels->Width() << " x " << image->pixels->Height() << ", " << image->bitsPerPixel
            << " bpp";
      } else {
        out << "  (not a readable bitmap)";
      }
    }
    out << "\n";
  }
  std::vector<std::uint8_t> definition;
  std::string definitionName;
  // If the reader returns a ".ini" entry, its section names are listed.
  if (reader.ExtractContaining(".ini", definition, definitionName)) {
    skin::TQuickIni ini;
    ini.LoadFromBytes(definition);
    out << "definition " << definitionName << ", sections:";
    for (const auto& section : ini.ReadSections()) out << " [" << section << "]";
    out << "\n";
  } else {
    out << "no definition entry\n";
  }
  return 0;
}

int Unpack(const std::string& file, const std::string& directory, std::ostream& out, std::ostream& err) {
  skin::TSkinReader reader;
  if (!LoadReader(file, reader, err)) return 1;
  std::error_code ec;
  // The error code is not checked here. If the directory is missing, the first WriteFile fails and
  // reports it.
  fs::create_directories(directory, ec);
  int status = 0;
  for (const std::string& name : reader.Names()) {
    // Names come from an untrusted file: only plain file names are written.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\:") != std::string::npos ||
        name.find('\0') != std::string::npos) {
      err << "skinpack: skipping unsafe entry name \"" << name << "\"\n";
      // A skipped name makes the command fail at the end, but later entries are still written. A
      // write failure stops at once.
      status = 1;
      continue;
    }
    if (!WriteFile(fs::path(directory) / name, reader.Extract(name), err)) return 1;
  }
  // The count is the reader's total, skipped entries included.
  out << "unpacked " << reader.Count() << " entries into " << directory << " (names are lower case)\n";
  return status;
}

int Verify(const std::string& file, std::ostream& out, std::ostream& err) {
  const auto bytes = ReadFile(file, err);
  if (!bytes) return 1;
  const auto problems = CheckSkinFile(*bytes);
  // Each problem goes to err with the file name and the summary goes to out. Only an empty list
  // returns 0.
  for (const auto& problem : problems) err << file << ": " << problem << "\n";
  if (problems.empty()) {
    out << file << ": ok\n";
    return 0;
  }
  out << file << ": " << problems.size() << " problem(s)\n";
  return 1;
}

}  // namespace skinpack
