// Start to the main window fully painted, on the headless display: the
// definition read from the compiled-in text, the pictures decoded, every
// window created, shown and painted.
#include <benchmark/benchmark.h>

#include "app/frm_main.h"
#include "framework/graphic_controls.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/user/layer.h"
#include "platform/user/user.h"
#include "platform/user/widgets/register.h"

namespace {

void BM_StartToMainWindowPainted(benchmark::State& state) {
  platform::display::HeadlessBackend display;
  for (auto _ : state) {
    platform::user::ResetForTests();
    platform::user::UseBackend(&display);
    platform::user::RegisterStandardControls();
    auto* form = new sonimira::TFrmMain(nullptr);
    form->Show();
    while (platform::user::PumpPending() != 0) {
    }
    benchmark::DoNotOptimize(display.Screenshot().At(300, 300));
    state.PauseTiming();
    delete form;
    platform::user::ResetForTests();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToMainWindowPainted)->Unit(benchmark::kMillisecond);

// A change of the gauge's percentage and the repaint it causes (what a
// period's tick costs at most).
void BM_GaugeStepRepainted(benchmark::State& state) {
  platform::display::HeadlessBackend display;
  platform::user::ResetForTests();
  platform::user::UseBackend(&display);
  platform::user::RegisterStandardControls();
  auto* form = new sonimira::TFrmMain(nullptr);
  form->Show();
  while (platform::user::PumpPending() != 0) {
  }
  framework::TGauge& gauge = form->progress();
  int value = 0;
  for (auto _ : state) {
    value = (value + 1) % 100;
    gauge.SetProgress(value);
    while (platform::user::PumpPending() != 0) {
    }
  }
  delete form;
  platform::user::ResetForTests();
}
BENCHMARK(BM_GaugeStepRepainted)->Unit(benchmark::kMicrosecond);

}  // namespace
