// Start-up to a painted main window on the headless display: definition
// read, windows created, pictures decoded, everything painted once.
#include <benchmark/benchmark.h>

#include <fstream>

#include "framework/definition.h"
#include "framework/register_classes.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/user/layer.h"
#include "platform/user/user.h"
#include "tests/framework/main_window_classes.h"

namespace {

// Registration and the switch to the headless backend happen once, outside the timed loop, so each
// iteration times only reading the definition, showing, the first paint and pumping. ResetForTests
// runs before UseBackend so earlier layer state cannot leak in.
void BM_MainWindowShownAndPainted(benchmark::State& state) {
  framework::RegisterFrameworkClasses();
  framework::RegisterClass(framework::test::TMediaPlayer::StaticClass());
  platform::display::HeadlessBackend display;
  platform::user::ResetForTests();
  platform::user::UseBackend(&display);
  for (auto _ : state) {
    framework::test::TFrmMain form;
    framework::TReadOptions options;
    // Pictures and other binaries named by the definition load from SONIMIRA_RESOURCES; a file
    // that cannot be opened yields nullopt rather than an empty byte list.
    options.LoadBinary = [](const std::string& name) -> std::optional<framework::TBytes> {
      std::ifstream in(std::string(SONIMIRA_RESOURCES) + "/" + name, std::ios::binary);
      if (!in) return std::nullopt;
      std::string data((std::istreambuf_iterator<char>(in)), {});
      return framework::TBytes(data.begin(), data.end());
    };
    options.SkipClasses = {"TSkinData"};  // a layer above the framework
    std::ifstream def(std::string(SONIMIRA_RESOURCES) + "/FrmMain.def", std::ios::binary);
    framework::ReadDefinition(form, std::string((std::istreambuf_iterator<char>(def)), {}), options);
    form.Show();
    // UpdateWindow forces the first paint; PumpPending then drains whatever that paint and Show
    // left queued.
    UpdateWindow(form.Handle());
    platform::user::PumpPending();
  }
  // Resets the layer again before the local display goes out of scope.
  platform::user::ResetForTests();
}
BENCHMARK(BM_MainWindowShownAndPainted)->Unit(benchmark::kMillisecond);

}  // namespace
