// Replays the seed corpus through the fuzz entry, so normal builds (and the
// sanitizer build) run it as a regression test: each seed, which is a valid
// picture, must be accepted by some decoder, and each of its prefixes must
// be survived. Fails on an empty folder, so it never passes having done
// nothing.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/fuzz/codecs/codecs_fuzz_entry.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SEED_DIRECTORY\n", argv[0]);
    return 2;
  }
  int replayed = 0, failed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (codecs_fuzz::DecodeWithEveryCodec(bytes) < 1) {
      std::fprintf(stderr, "seed %s was not decoded\n", entry.path().filename().c_str());
      ++failed;
    }
    for (std::size_t n = 0; n < bytes.size(); ++n) {
      std::vector<std::uint8_t> head(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
      if (codecs_fuzz::DecodeWithEveryCodec(head) < 0) ++failed;
    }
    ++replayed;
  }
  std::printf("replayed %d seeds: %d problems\n", replayed, failed);
  return replayed > 0 && failed == 0 ? 0 : 1;
}
