// Entry points shared by the skin fuzz targets and the seed replay test.
#pragma once

#include <cstddef>
#include <cstdint>

namespace skinfuzz {

// A skin file through the whole load path. The first byte chooses the form
// of the rest: odd = an already decompressed archive, even = a compressed
// skin file. UnpackedSize is capped at 1 MB to keep runs fast.
void FuzzSkinLoad(const std::uint8_t* data, std::size_t size);

// A definition text through the parser and every lookup.
void FuzzDefinition(const std::uint8_t* data, std::size_t size);

}  // namespace skinfuzz
