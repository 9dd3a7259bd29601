/*
 * libFuzzer entry: every input goes to FuzzSkinLoad, and it always returns 0.
 */
#include "tests/fuzz/skin/skin_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  skinfuzz::FuzzSkinLoad(data, size);
  return 0;
}
