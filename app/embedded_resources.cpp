/*
 * Looks up an embedded file by its exact, case-sensitive name, scanning the generated list from
 * the start.
 */
#include "app/embedded_resources.h"

namespace sonimira {

std::optional<std::span<const std::uint8_t>> FindEmbeddedFile(std::string_view name) {
  for (const EmbeddedFile& file : EmbeddedFiles())
    if (file.Name == name) return file.Data;
  // No match gives an empty optional rather than an empty span.
  return std::nullopt;
}

}  // namespace sonimira
