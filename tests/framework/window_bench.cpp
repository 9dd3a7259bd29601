// Start-up to a painted main window on the headless display: definition
// read, windows created, pictures decoded, everything painted once.
#include <benchmark/benchmark.h>

#include "framework/definition.h"
#include "framework/register_classes.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/user/layer.h"
#include "platform/user/user.h"
#include "tests/framework/main_window_classes.h"

namespace {

void BM_MainWindowShownAndPainted(benchmark::State& state) {
  framework::RegisterFrameworkClasses();
  framework::RegisterClass(framework::test::TMediaPlayer::StaticClass());
  platform::display::HeadlessBackend display;
  platform::user::ResetForTests();
  platform::user::UseBackend(&display);
  for (auto _ : state) {
    framework::test::TFrmMain form;
    framework::ReadDefinitionFile(form, std::string(SONIMIRA_RESOURCES) + "/FrmMain.def");
    form.Show();
    UpdateWindow(form.Handle());
    platform::user::PumpPending();
  }
  platform::user::ResetForTests();
}
BENCHMARK(BM_MainWindowShownAndPainted)->Unit(benchmark::kMillisecond);

}  // namespace
