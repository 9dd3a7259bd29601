// The main window definition and the pictures beside it, compiled into the
// program so that it needs no files but the sounds.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace sonimira {

struct EmbeddedFile {
  std::string_view Name;  // the file name in app/resources
  std::span<const std::uint8_t> Data;
};

// Every embedded file (generated at build time).
std::span<const EmbeddedFile> EmbeddedFiles();

// The bytes of the embedded file `name` (exact name), or nothing.
std::optional<std::span<const std::uint8_t>> FindEmbeddedFile(std::string_view name);

}  // namespace sonimira
