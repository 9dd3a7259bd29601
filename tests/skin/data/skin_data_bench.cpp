// Figures for the skin data: decoding the stored skin, the decoder's table
// memory, packing the stored skin.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "skin/data/lzh.h"
#include "skin/data/skin_reader.h"
#include "tools/skinpack/lzh_encoder.h"

namespace {

std::vector<std::uint8_t> StoredSkin() {
  std::ifstream in(std::filesystem::path(SONIMIRA_SOURCE_DIR) / "skin" / "stored" / "stored.skn", std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BM_DecodeStoredPayload(benchmark::State& state) {
  const auto file = StoredSkin();
  for (auto _ : state) {
    auto archive = skin::DecompressArchive(file);
    benchmark::DoNotOptimize(archive);
  }
  state.counters["table_bytes"] = static_cast<double>(sizeof(skin::LzhTables));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * skin::ReadUnpackedSize(file));
}
BENCHMARK(BM_DecodeStoredPayload)->Unit(benchmark::kMillisecond);

void BM_ReadStoredArchive(benchmark::State& state) {
  const auto file = StoredSkin();
  for (auto _ : state) {
    skin::TSkinReader reader;
    benchmark::DoNotOptimize(reader.Load(file));
  }
}
BENCHMARK(BM_ReadStoredArchive)->Unit(benchmark::kMillisecond);

void BM_PackStoredSkin(benchmark::State& state) {
  const auto archive = skin::DecompressArchive(StoredSkin()).value();
  const std::vector<std::uint8_t> exact(archive.begin(), archive.begin() + 207337);
  std::size_t packed = 0;
  for (auto _ : state) {
    const auto out = skinpack::LzhCompress(exact);
    packed = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["packed_bytes"] = static_cast<double>(packed);
}
BENCHMARK(BM_PackStoredSkin)->Unit(benchmark::kMillisecond);

}  // namespace
