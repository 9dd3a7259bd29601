// Headless display costs that tests pay on every frame: presenting a
// 540 x 431 window, compositing the screen, hit testing a shaped surface,
// injected input and virtual-clock waits.
#include <benchmark/benchmark.h>

#include "platform/display/headless/headless_backend.h"

namespace platform::display {
namespace {

constexpr int kWidth = 540, kHeight = 431;

// One rectangle per row, with rounded corners: a region made from a skin bitmap.
std::vector<RECT> RowShape() {
  std::vector<RECT> rows;
  for (int y = 0; y < kHeight; ++y) {
    // Rows 0 to 3 are inset by 4, 3, 2 and 1 pixels, and rows 427 to 430 by 1, 2, 3 and 4, which
    // cuts the four corners; every other row spans the full width.
    const int inset = y < 4 ? 4 - y : (y >= kHeight - 4 ? y - (kHeight - 5) : 0);
    rows.push_back(RECT{inset, y, kWidth - inset, y + 1});
  }
  return rows;
}

struct Scene {
  HeadlessBackend backend;
  SurfaceId window = 0;
  Surface pixels{kWidth, kHeight};
  explicit Scene(bool shaped) {
    // The window covers 100 to 640 by 100 to 531 on screen, so screen points in the benchmarks are
    // offset by 100.
    window = backend.Create(RECT{100, 100, 100 + kWidth, 100 + kHeight}, false);
    backend.Show(window, true);
    std::fill_n(pixels.Pixels(), kWidth * kHeight, 0xFFD4D0C8u);
    backend.Present(window, pixels, RECT{0, 0, kWidth, kHeight});
    if (shaped) backend.SetShape(window, RowShape());
    // Events produced by setup are drained here, so the timed loops see only their own.
    std::vector<Event> drain;
    backend.Poll(drain);
  }
};

void BM_PresentWholeWindow(benchmark::State& state) {
  Scene scene(false);
  for (auto _ : state) scene.backend.Present(scene.window, scene.pixels, RECT{0, 0, kWidth, kHeight});
  // Four bytes per pixel, matching the 32-bit values the surface is filled with.
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(BM_PresentWholeWindow);

void BM_ScreenshotShapedWindow(benchmark::State& state) {
  Scene scene(true);
  for (auto _ : state) benchmark::DoNotOptimize(scene.backend.Screenshot());
}
BENCHMARK(BM_ScreenshotShapedWindow)->Unit(benchmark::kMillisecond);

void BM_SurfaceAtShapedWindow(benchmark::State& state) {
  Scene scene(true);
  // y steps through every row in turn, so each hit test queries a different row of the shaped
  // region, corners included.
  int y = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(scene.backend.SurfaceAt(300, 100 + y));
    y = (y + 1) % kHeight;
  }
}
BENCHMARK(BM_SurfaceAtShapedWindow);

void BM_ClickAndPoll(benchmark::State& state) {
  Scene scene(true);
  std::vector<Event> events;
  for (auto _ : state) {
    scene.backend.Click(300, 300);
    // Clearing the vector each time keeps it from growing across iterations.
    events.clear();
    scene.backend.Poll(events);
  }
}
BENCHMARK(BM_ClickAndPoll);

void BM_WaitForTimerDeadline(benchmark::State& state) {
  Scene scene(false);
  std::vector<Event> events;
  // Each wait targets a deadline one second past the backend clock's current reading.
  for (auto _ : state) scene.backend.Wait(scene.backend.Clock().NowMs() + 1000, events);
}
BENCHMARK(BM_WaitForTimerDeadline);

}  // namespace
}  // namespace platform::display
