// What `skinpack verify` checks: the archive layout as the reader sees it,
// every bitmap entry, and every value of the definition that the reader
// would quietly replace by a default.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace skinpack {

// Problems of a compressed skin file; empty when it is sound.
std::vector<std::string> CheckSkinFile(std::span<const std::uint8_t> compressed);

// Problems of a definition text alone; `entryExists` tells whether a bitmap
// entry of that (lower-cased) name exists and decodes.
struct BitmapLookup {
  virtual ~BitmapLookup() = default;
  // "" when the entry is usable, else what is wrong with it.
  virtual std::string Problem(const std::string& lowerName) const = 0;
};
std::vector<std::string> CheckDefinition(const std::string& text, const BitmapLookup& bitmaps);

}  // namespace skinpack
