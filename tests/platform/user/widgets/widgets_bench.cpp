// Speed of the paths a person feels: opening the system menu (popup window
// created, measured, painted, closed) and typing a character into a
// single-line edit including its repaint, on the headless display.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/display/headless/headless_backend.h"
#include "platform/user/widgets/widgets.h"

namespace {

LRESULT PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) { return DefWindowProcW(hwnd, msg, wParam, lParam); }

// A fresh layer on a headless display with the standard classes and one
// top-level window.
struct Desk {
  Desk() {
    platform::user::ResetForTests();
    display = std::make_unique<platform::display::HeadlessBackend>();
    platform::user::UseBackend(display.get());
    platform::user::RegisterStandardControls();
    WNDCLASSEXW wc;
    wc.lpfnWndProc = PlainProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_3DFACE + 1));
    wc.lpszClassName = u"BenchOwner";
    RegisterClassExW(&wc);
    window = CreateWindowExW(0, u"BenchOwner", u"Sonimira", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                             WS_VISIBLE, 100, 100, 540, 400, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    Pump();
  }
  ~Desk() {
    DestroyWindow(window);
    platform::user::ResetForTests();
  }
  static void Pump() {
    while (platform::user::PumpPending() > 0) {
    }
  }
  std::unique_ptr<platform::display::HeadlessBackend> display;
  HWND window = nullptr;
};

void BM_OpenSystemMenu(benchmark::State& state) {
  Desk desk;
  // Each time the menu loop waits, the menu is shown and painted: close it.
  desk.display->SetIdleHandler([] { return EndMenu() != FALSE; });
  for (auto _ : state) {
    SendMessageW(desk.window, WM_SYSCOMMAND, SC_KEYMENU, ' ');
    Desk::Pump();
  }
  desk.display->SetIdleHandler(nullptr);
}
BENCHMARK(BM_OpenSystemMenu)->Unit(benchmark::kMillisecond);

void BM_TypeIntoEdit(benchmark::State& state) {
  Desk desk;
  HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, u"edit", u"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 20, 20, 200, 24,
                              desk.window, reinterpret_cast<HMENU>(1), GetModuleHandleW(nullptr), nullptr);
  SetFocus(edit);
  Desk::Pump();
  int typed = 0;
  for (auto _ : state) {
    desk.display->TypeText("a");  // through the input path, WM_CHAR, EN_CHANGE, WM_PAINT
    Desk::Pump();
    if (++typed == 200) {
      state.PauseTiming();
      SetWindowTextW(edit, u"");
      Desk::Pump();
      typed = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_TypeIntoEdit)->Unit(benchmark::kMicrosecond);

// The same with a megabyte of wrapped text before the caret.
void BM_TypeIntoMegabyteMemo(benchmark::State& state) {
  Desk desk;
  HWND memo = CreateWindowExW(WS_EX_CLIENTEDGE, u"edit", u"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | WS_VSCROLL, 20,
                              20, 300, 200, desk.window, reinterpret_cast<HMENU>(1), GetModuleHandleW(nullptr), nullptr);
  std::u16string big;
  while (big.size() < (1u << 20)) big += u"Klidné poslouchání, dlouhý text. ";
  SendMessageW(memo, EM_LIMITTEXT, 0, 0);
  SetWindowTextW(memo, big.c_str());
  SetFocus(memo);
  SendMessageW(memo, EM_SETSEL, big.size(), big.size());
  Desk::Pump();
  for (auto _ : state) {
    desk.display->TypeText("a");
    Desk::Pump();
  }
}
BENCHMARK(BM_TypeIntoMegabyteMemo)->Unit(benchmark::kMillisecond);

void BM_MessageBoxOpenAndClose(benchmark::State& state) {
  Desk desk;
  desk.display->SetIdleHandler([&desk] { return desk.display->PressKey(0x0D) && desk.display->ReleaseKey(0x0D); });
  for (auto _ : state) benchmark::DoNotOptimize(MessageBoxW(desk.window, u"Hotovo.", u"Sonimira", MB_OK));
  desk.display->SetIdleHandler(nullptr);
}
BENCHMARK(BM_MessageBoxOpenAndClose)->Unit(benchmark::kMillisecond);

}  // namespace
