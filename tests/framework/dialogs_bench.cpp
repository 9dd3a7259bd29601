// ShowMessage opened and closed, a 100-item menu rebuilt, a spin step with
// its window text written back: each on the headless display.
#include <benchmark/benchmark.h>

#include <memory>

#include "framework/edit_controls.h"
#include "framework/form.h"
#include "framework/menus.h"
#include "framework/message_form.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/display/virtual_keys.h"
#include "platform/user/layer.h"
#include "platform/user/user.h"
#include "platform/user/widgets/register.h"

namespace {

// Puts the platform user layer on a headless display for one benchmark and resets it afterwards.
// display is constructed before the constructor body installs it, and the destructor's reset runs
// before display is destroyed.
struct Layer {
  platform::display::HeadlessBackend display;
  Layer() {
    platform::user::ResetForTests();
    platform::user::UseBackend(&display);
    platform::user::RegisterStandardControls();
  }
  ~Layer() { platform::user::ResetForTests(); }
};

void BM_ShowMessageOpenAndClose(benchmark::State& state) {
  Layer layer;
  // ShowMessage waits for input; whenever the display is idle the handler presses Return, so the
  // box closes and each iteration returns.
  layer.display.SetIdleHandler([&layer] { return layer.display.PressKey(VK_RETURN); });
  for (auto _ : state) framework::ShowMessage("Sonimira 1.0\rDéšť a vítr\rMoře\r");
  // The handler captures layer, so it is cleared before layer goes out of scope.
  layer.display.SetIdleHandler(nullptr);
}
BENCHMARK(BM_ShowMessageOpenAndClose)->Unit(benchmark::kMicrosecond);

void BM_MenuOf100ItemsRebuilt(benchmark::State& state) {
  Layer layer;
  framework::TPopupMenu menu(nullptr);
  for (int i = 0; i < 100; ++i) {
    auto* item = new framework::TMenuItem(&menu);
    item->SetCaption("Položka " + std::to_string(i));
    // Ctrl with a letter from A to Z, repeating every 26 items.
    item->SetShortCut(static_cast<framework::TShortCut>(framework::scCtrl | ('A' + i % 26)));
    menu.Items()->Add(item);
  }
  bool checked = false;
  for (auto _ : state) {
    checked = !checked;
    // Toggling item 50's check changes the menu on every iteration, so reading Handle measures the
    // rebuild.
    menu.Items()->Items(50)->SetChecked(checked);
    benchmark::DoNotOptimize(menu.Handle());
  }
}
BENCHMARK(BM_MenuOf100ItemsRebuilt)->Unit(benchmark::kMicrosecond);

void BM_SpinStepWithWindow(benchmark::State& state) {
  Layer layer;
  framework::TForm form(nullptr);
  auto* spin = new framework::TSpinEdit(&form);
  spin->SetParent(&form);
  spin->SetBounds(10, 10, 66, 22);
  form.Show();
  for (auto _ : state) {
    spin->UpClick();
    // Keeps the value bounded however many iterations run.
    if (spin->Value() > 1000000) spin->SetValue(0);
  }
}
BENCHMARK(BM_SpinStepWithWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
