// Entry points shared by the skin fuzz targets and the seed replay test.
#pragma once

#include <cstddef>
#include <cstdint>

namespace skinfuzz {

// A skin file through the whole load path. The first byte chooses the form
// of the rest: even = a compressed skin file through TSkinData (LoadSkin and
// the whole build), odd = an already decompressed archive through the reader
// and every lookup. Declared sizes above 1 MB only go through the reader.
void FuzzSkinLoad(const std::uint8_t* data, std::size_t size);

// A definition text through the parser and every lookup.
void FuzzDefinition(const std::uint8_t* data, std::size_t size);

}  // namespace skinfuzz
