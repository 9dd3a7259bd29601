/*
 * Turns definition text into values. Colour triples are packed as red | green<<8 | blue<<16, and
 * bitmap references become archive entry names.
 */
#include "skin/data/skin_values.h"

#include "skin/data/text_rules.h"

namespace skin {

std::uint32_t ParseColourValue(std::string_view value) {
  value = TrimControls(value);
  std::uint32_t components[3] = {0, 0, 0};
  int set = 0;
  std::uint32_t collected = 0;  // modulo 256 as we go: only that part counts
  bool collecting = false;
  for (const char c : value) {
    if (c >= '0' && c <= '9') {
      // Only the low byte is kept as digits arrive: "300" collects 3, then 30, then 300 & 0xFF =
      // 44.
      collected = (collected * 10 + static_cast<std::uint32_t>(c - '0')) & 0xFF;
      collecting = true;
      continue;
    }
    if (collecting) {
      if (set < 3) components[set++] = collected;
      collected = 0;
      collecting = false;
    }
  }
  // A number still open at the end counts only as blue. "10 20 30" gives 0x1E140A, while "10"
  // alone is dropped and gives 0.
  if (collecting && set == 2) components[set++] = collected;
  return components[0] | components[1] << 8 | components[2] << 16;
}

std::uint32_t ReadColour(const TQuickIni& ini, std::string_view section, std::string_view key,
                         std::uint32_t defaultColour) {
  const std::string value = ini.ReadString(section, key, "");
  return value.empty() ? defaultColour : ParseColourValue(value);
}

std::optional<std::string> BitmapEntryName(std::string_view value) {
  // The last backslash or colon separates the file name, so "skins\Buttons.bmp" gives
  // "Buttons.bmp". The extension check is case-sensitive, so ".BMP" gives nullopt.
  const std::size_t separator = value.find_last_of("\\:");
  const std::string_view file = separator == std::string_view::npos ? value : value.substr(separator + 1);
  if (file.empty()) return std::nullopt;
  const std::size_t dot = file.rfind('.');
  if (dot == std::string_view::npos || file.substr(dot) != ".bmp") return std::nullopt;
  return std::string(file);
}

}  // namespace skin
