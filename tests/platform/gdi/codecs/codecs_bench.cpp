// Decoder speed on the sizes the program meets: the 1024 x 768 background
// photograph (JPEG) and a skin-sized 24-bit BMP; plus PNG screenshots.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/gdi/codecs/bmp.h"
#include "platform/gdi/codecs/ico.h"
#include "platform/gdi/codecs/jpeg.h"
#include "platform/gdi/codecs/png.h"
#include "tests/platform/gdi/codecs/jpeg_fixture.h"

namespace {

using namespace platform::codecs;

// Smooth sky-like gradients with fine texture, so the JPEG holds real detail.
platform::Surface Photo(int width, int height) {
  // A fixed seed makes every run encode the same picture, so timings compare across runs.
  platform::Surface s(width, height);
  std::uint32_t noise = 12345;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Linear congruential step; uint32 arithmetic wraps, which the sequence relies on.
      noise = noise * 1103515245u + 12345u;
      // Bits 16 to 19 of the state, shifted to a grain of −8 to 7.
      const int grain = static_cast<int>((noise >> 16) & 15) - 8;
      const double wave = std::sin(x * 0.02) * std::cos(y * 0.03) * 40.0;
      // Keeps each channel within 0 to 255 after the wave and grain are added.
      auto clamp = [](double v) { return static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
      const std::uint32_t r = clamp(90 + y * 0.1 + wave + grain);
      const std::uint32_t g = clamp(150 + wave * 0.5 + grain);
      const std::uint32_t b = clamp(220 - y * 0.1 + grain);
      s.Set(x, y, 0xFF000000u | (r << 16) | (g << 8) | b);
    }
  }
  return s;
}

void DecodeJpeg1024x768(benchmark::State& state, bool progressive) {
  // Compressed once, outside the timed loop, at quality 90, so only decoding is measured.
  const auto file = codecs_test::CompressJpeg(Photo(1024, 768), {codecs_test::JpegKind::kColor, progressive, 90});
  for (auto _ : state) {
    auto image = DecodeJpeg(file);
    // A failed decode marks the run as an error instead of timing the failure path.
    if (!image) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(image);
  }
  state.counters["bytes"] = static_cast<double>(file.size());
  // Items are pixels, so the report shows pixels per second.
  state.SetItemsProcessed(state.iterations() * 1024 * 768);
}
// The captured argument selects baseline or progressive encoding for the same picture.
BENCHMARK_CAPTURE(DecodeJpeg1024x768, baseline, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeJpeg1024x768, progressive, true)->Unit(benchmark::kMillisecond);

void DecodeBmp540x431x24(benchmark::State& state) {
  // Encoded once outside the loop; 24 and 32 bits per pixel time the two usual BMP layouts.
  const auto file = EncodeBmp(Photo(540, 431), 24);
  for (auto _ : state) {
    auto image = DecodeBmp(file);
    if (!image) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(image);
  }
  state.SetItemsProcessed(state.iterations() * 540 * 431);
}
BENCHMARK(DecodeBmp540x431x24)->Unit(benchmark::kMicrosecond);

void DecodeBmp540x431x32(benchmark::State& state) {
  const auto file = EncodeBmp(Photo(540, 431), 32);
  for (auto _ : state) {
    auto image = DecodeBmp(file);
    if (!image) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(image);
  }
  state.SetItemsProcessed(state.iterations() * 540 * 431);
}
BENCHMARK(DecodeBmp540x431x32)->Unit(benchmark::kMicrosecond);

void EncodePngScreenshot532x397(benchmark::State& state) {
  const platform::Surface shot = Photo(532, 397);
  for (auto _ : state) {
    auto bytes = EncodePng(shot);
    // An empty result is how EncodePng reports failure here.
    if (bytes.empty()) state.SkipWithError("encode failed");
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(EncodePngScreenshot532x397)->Unit(benchmark::kMillisecond);

// Four sizes of 8-bit palette icons are encoded once, then each iteration decodes the whole file.
void DecodeIcoFourSizes(benchmark::State& state) {
  std::vector<IconImage> images;
  for (int size : {16, 24, 32, 48}) {
    IconImage image;
    image.width = image.height = size;
    image.color.bitsPerPixel = 8;
    image.color.pixels = std::make_shared<platform::Surface>(size, size);
    for (int y = 0; y < size; ++y) {
      // (x × 16 + y) & 0xFF varies only blue, with at most 256 distinct values per image.
      for (int x = 0; x < size; ++x) image.color.pixels->Set(x, y, 0xFF000000u | static_cast<std::uint32_t>((x * 16 + y) & 0xFF));
    }
    images.push_back(image);
  }
  const auto file = EncodeIco(images);
  for (auto _ : state) {
    auto decoded = DecodeIco(file);
    // Any count other than four means an entry was lost, so the timing would not be comparable.
    if (decoded.size() != 4) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(decoded);
  }
}
BENCHMARK(DecodeIcoFourSizes)->Unit(benchmark::kMicrosecond);

}  // namespace
