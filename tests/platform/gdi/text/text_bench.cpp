// Speed of the text engine: drawing with warm glyph caches, measuring, and
// the first use of a font.
#include <benchmark/benchmark.h>

#include "platform/gdi/text/text_engine.h"

using namespace platform::text;

namespace {

// 30 characters of the program's Czech subtitle.
constexpr std::u16string_view kLine = u"Rychlá, účinná relaxace přírod";

FontSpec ArialSpec(int height) {
  FontSpec spec;
  spec.height = height;
  spec.face = "Arial";
  return spec;
}

void BM_DrawFormattedTextCzechLine(benchmark::State& state) {
  auto font = OpenFont(ArialSpec(-13));
  platform::Surface surface(400, 40);
  TextTarget target;
  target.surface = &surface;
  RECT warm{0, 0, 400, 40};
  DrawFormattedText(&target, *font, kLine, &warm, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  for (auto _ : state) {
    RECT r{0, 0, 400, 40};
    benchmark::DoNotOptimize(DrawFormattedText(&target, *font, kLine, &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kLine.size()));
}
BENCHMARK(BM_DrawFormattedTextCzechLine);

void BM_DrawFormattedTextWordBreak(benchmark::State& state) {
  auto font = OpenFont(ArialSpec(-13));
  platform::Surface surface(200, 80);
  TextTarget target;
  target.surface = &surface;
  for (auto _ : state) {
    RECT r{0, 0, 120, 80};
    benchmark::DoNotOptimize(DrawFormattedText(&target, *font, kLine, &r, DT_WORDBREAK | DT_CENTER | DT_EXPANDTABS));
  }
}
BENCHMARK(BM_DrawFormattedTextWordBreak);

void BM_DrawStringCzechLine(benchmark::State& state) {
  auto font = OpenFont(ArialSpec(-19));
  platform::Surface surface(400, 40);
  TextTarget target;
  target.surface = &surface;
  for (auto _ : state) DrawString(target, *font, 2, 2, kLine);
}
BENCHMARK(BM_DrawStringCzechLine);

void BM_CalcRectCzechLine(benchmark::State& state) {
  auto font = OpenFont(ArialSpec(-13));
  for (auto _ : state) {
    RECT r{0, 0, 0, 0};
    benchmark::DoNotOptimize(DrawFormattedText(nullptr, *font, kLine, &r, DT_CALCRECT | DT_SINGLELINE));
  }
}
BENCHMARK(BM_CalcRectCzechLine);

void BM_FontWidth(benchmark::State& state) {
  auto font = OpenFont(ArialSpec(-13));
  for (auto _ : state) benchmark::DoNotOptimize(font->Width(kLine));
}
BENCHMARK(BM_FontWidth);

// A new size each time: sized face, metrics and the line's glyphs rendered
// from nothing (the face file and fontconfig answer are cached after the
// first round).
void BM_FirstUseOfAFont(benchmark::State& state) {
  platform::Surface surface(400, 60);
  TextTarget target;
  target.surface = &surface;
  int round = 0;
  for (auto _ : state) {
    // A spec not seen for thousands of rounds: the font cache has let it go.
    FontSpec spec = ArialSpec(-8 - round % 33);
    spec.width = 3 + (round / 33) % 200;
    ++round;
    auto font = OpenFont(spec);
    DrawString(target, *font, 0, 0, kLine);
  }
}
BENCHMARK(BM_FirstUseOfAFont);

}  // namespace
