// Figures for the skin data: decoding the stored skin, the decoder's table
// memory, packing the stored skin.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "framework/definition.h"
#include "skin/data/lzh.h"
#include "skin/data/skin_data_class.h"
#include "skin/data/skin_manager_interface.h"
#include "skin/data/skin_data.h"
#include "skin/data/skin_reader.h"
#include "tools/skinpack/lzh_encoder.h"

namespace {

// Reads the whole stored skin file, compressed, with its 4-byte size header.
std::vector<std::uint8_t> StoredSkin() {
  std::ifstream in(std::filesystem::path(SONIMIRA_SOURCE_DIR) / "skin" / "stored" / "stored.skn", std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Decompresses the whole archive on each iteration.
void BM_DecodeStoredPayload(benchmark::State& state) {
  const auto file = StoredSkin();
  for (auto _ : state) {
    auto archive = skin::DecompressArchive(file);
    benchmark::DoNotOptimize(archive);
  }
  // Reports the decoder's table size next to the timing.
  state.counters["table_bytes"] = static_cast<double>(sizeof(skin::LzhTables));
  // The bytes processed are iterations times the unpacked size read from the header.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * skin::ReadUnpackedSize(file));
}
BENCHMARK(BM_DecodeStoredPayload)->Unit(benchmark::kMillisecond);

// Times TSkinReader parsing the stored file, with a new reader on each iteration.
void BM_ReadStoredArchive(benchmark::State& state) {
  const auto file = StoredSkin();
  for (auto _ : state) {
    skin::TSkinReader reader;
    benchmark::DoNotOptimize(reader.Load(file));
  }
}
BENCHMARK(BM_ReadStoredArchive)->Unit(benchmark::kMillisecond);

void BM_LoadStoredSkin(benchmark::State& state) {
  const auto file = StoredSkin();
  std::vector<std::uint8_t> payload(4);
  // The file is prefixed with its length as 4 little-endian bytes, the form ReadSkinStream
  // expects. For example, a 5000-byte file (0x1388) gives 88 13 00 00.
  for (int i = 0; i < 4; ++i) payload[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(file.size() >> (8 * i));
  payload.insert(payload.end(), file.begin(), file.end());
  skin::TSkinData data;
  // One TSkinData is reused, so each iteration loads over the previous skin.
  for (auto _ : state) {
    data.ReadSkinStream(payload);  // LoadSkin with the whole build
    benchmark::DoNotOptimize(data.SkinEmpty);
  }
}
BENCHMARK(BM_LoadStoredSkin)->Unit(benchmark::kMillisecond);

// The main window's SkinData1 read from a definition: the component made,
// its properties set, the payload loaded from the file beside it, Loaded.
void BM_ReadSkinData1Definition(benchmark::State& state) {
  // Registration must come before ReadDefinition can create TSkinData.
  skin::RegisterSkinDataClass();
  const auto dir = std::filesystem::path(SONIMIRA_SOURCE_DIR) / "app" / "resources";
  std::ifstream in(dir / "FrmMain.def");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto begin = text.find("  object SkinData1: TSkinData\n");
  const auto end = text.find("\n  end\n", begin);
  if (begin == std::string::npos || end == std::string::npos) {
    state.SkipWithError("no SkinData1 in the main window definition");
    return;
  }
  const std::string definition = "object Root: TComponent\n" + text.substr(begin, end - begin) + "\n  end\nend\n";
  framework::TReadOptions options;
  // Unlike the component test, a missing file here yields empty bytes rather than nullopt.
  options.LoadBinary = [&](const std::string& name) -> std::optional<framework::TBytes> {
    std::ifstream file(dir / name, std::ios::binary);
    return framework::TBytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  };
  for (auto _ : state) {
    // Each iteration builds and frees a whole root, so the timing includes construction, Loaded
    // and teardown.
    framework::TComponent root(nullptr);
    framework::ReadDefinition(root, definition, options);
    benchmark::DoNotOptimize(root.ComponentCount());
  }
}
BENCHMARK(BM_ReadSkinData1Definition)->Unit(benchmark::kMillisecond);

void BM_PackStoredSkin(benchmark::State& state) {
  // value() throws if the stored archive fails to decode.
  const auto archive = skin::DecompressArchive(StoredSkin()).value();
  const std::vector<std::uint8_t> exact(archive.begin(), archive.begin() + 207337);
  std::size_t packed = 0;
  for (auto _ : state) {
    const auto out = skinpack::LzhCompress(exact);
    packed = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  // Reports the size from the last iteration; the input is the same on every run.
  state.counters["packed_bytes"] = static_cast<double>(packed);
}
BENCHMARK(BM_PackStoredSkin)->Unit(benchmark::kMillisecond);

}  // namespace
