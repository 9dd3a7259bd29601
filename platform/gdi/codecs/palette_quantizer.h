// Reduces a set of colours to a palette of at most N entries (median cut),
// for writing palettised images. Internal to the codecs library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform::codecs {

struct Palette {
  std::vector<std::uint32_t> entries;                   // 0x00RRGGBB
  std::unordered_map<std::uint32_t, std::uint8_t> indexOf;  // every input colour -> its entry
};

// `histogram` maps 0x00RRGGBB colours to how often they occur. With at most
// `maxEntries` colours the palette is exact; otherwise colours are grouped
// by median cut and each group is replaced by its weighted mean.
// maxEntries is 1..256; an empty histogram gives an empty palette.
Palette QuantizePalette(const std::unordered_map<std::uint32_t, std::uint32_t>& histogram, std::size_t maxEntries);

}  // namespace platform::codecs
