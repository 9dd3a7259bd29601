// The fuzzed entry: every decoder sees the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace codecs_fuzz {

// Runs every decoder over `bytes`; returns how many accepted them.
int DecodeWithEveryCodec(std::span<const std::uint8_t> bytes);

}  // namespace codecs_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
