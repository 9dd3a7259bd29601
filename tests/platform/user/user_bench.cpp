// Benchmarks of the window layer: message round trips, repainting a
// program-sized window, and idle wake-ups.
#include <benchmark/benchmark.h>

#include "platform/display/headless/headless_backend.h"
#include "platform/user/user.h"

namespace {

WNDPROC g_inner = nullptr;
WNDPROC g_outer = nullptr;

LRESULT BaseProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_USER) return static_cast<LRESULT>(wParam + 1);
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}
LRESULT Inner(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(g_inner, hwnd, msg, wParam, lParam);
}
LRESULT Outer(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(g_outer, hwnd, msg, wParam, lParam);
}

struct Layer {
  Layer() {
    platform::user::ResetForTests();
    platform::user::UseBackend(&display);
  }
  ~Layer() { platform::user::ResetForTests(); }
  platform::display::HeadlessBackend display;
};

void BM_SendMessageThroughTwoSubclasses(benchmark::State& state) {
  Layer layer;
  WNDCLASSEXA wc;
  wc.lpfnWndProc = BaseProc;
  wc.lpszClassName = "BenchBase";
  RegisterClassExA(&wc);
  HWND hwnd = CreateWindowExA(0, "BenchBase", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  g_inner = reinterpret_cast<WNDPROC>(SetWindowLongPtr(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(Inner)));
  g_outer = reinterpret_cast<WNDPROC>(SetWindowLongPtr(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(Outer)));
  WPARAM v = 0;
  for (auto _ : state) {
    v = static_cast<WPARAM>(SendMessageW(hwnd, WM_USER, v, 0));
    benchmark::DoNotOptimize(v);
  }
  DestroyWindow(hwnd);
}
BENCHMARK(BM_SendMessageThroughTwoSubclasses);

}  // namespace
