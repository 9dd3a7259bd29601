// Replays the committed seed corpora through the fuzz entry points, so every
// input that once mattered keeps being run by the normal test suite.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/fuzz/skin/skin_fuzz_entry.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::vector<std::uint8_t>> Corpus(const char* name) {
  std::vector<std::vector<std::uint8_t>> inputs;
  for (const auto& entry : fs::directory_iterator(fs::path(SKIN_FUZZ_SEEDS) / name)) {
    std::ifstream in(entry.path(), std::ios::binary);
    inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return inputs;
}

TEST(SkinFuzzSeeds, SkinLoadCorpusRunsClean) {
  const auto inputs = Corpus("skin_load");
  ASSERT_FALSE(inputs.empty());
  for (const auto& input : inputs) skinfuzz::FuzzSkinLoad(input.data(), input.size());
}

TEST(SkinFuzzSeeds, DefinitionCorpusRunsClean) {
  const auto inputs = Corpus("definition");
  ASSERT_FALSE(inputs.empty());
  for (const auto& input : inputs) skinfuzz::FuzzDefinition(input.data(), input.size());
}

}  // namespace
