// Benchmarks of the window layer: message round trips, repainting a
// program-sized window, and idle wake-ups.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "platform/display/headless/headless_backend.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"

namespace {

// Measures three costs of the window layer on a headless display backend: a message sent through a
// chain of two subclassed procedures, a full synchronous repaint of a framed window with ten
// painted children, and the wake-ups and CPU time of an idle message loop. Each benchmark builds a
// Layer first, which resets the layer's global state and points it at a new headless display. The
// Layer destructor resets again, so no window, class or backend pointer carries over into the next
// benchmark.
WNDPROC g_inner = nullptr;
// Set once by the subclassing below and read by Inner and Outer to forward every message one step
// down the chain.
WNDPROC g_outer = nullptr;

LRESULT BaseProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // WM_USER answers wParam + 1, so each iteration feeds the previous result back in (0, 1, 2, ...)
  // and the result of every call stays live.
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
  // The constructor body runs after display is built, so UseBackend gets a constructed backend;
  // the destructor's reset runs before display is destroyed.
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
  // SetWindowLongPtr returns the procedure it replaces: the first call gives BaseProc and the
  // second gives Inner, so a message runs Outer, then Inner, then BaseProc.
  g_inner = reinterpret_cast<WNDPROC>(SetWindowLongPtr(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(Inner)));
  g_outer = reinterpret_cast<WNDPROC>(SetWindowLongPtr(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(Outer)));
  WPARAM v = 0;
  for (auto _ : state) {
    v = static_cast<WPARAM>(SendMessageW(hwnd, WM_USER, v, 0));
    // Keeps the compiler from discarding the send as a result nobody reads.
    benchmark::DoNotOptimize(v);
  }
  DestroyWindow(hwnd);
}
BENCHMARK(BM_SendMessageThroughTwoSubclasses);

}  // namespace

namespace {

constexpr COLORREF kFace = RGB(212, 208, 200);

LRESULT PanelProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT r;
    GetClientRect(hwnd, &r);
    DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// A program-sized window: standard frame, 540 x 431, ten children.
void BM_RepaintFramedWindowWithTenChildren(benchmark::State& state) {
  Layer layer;
  HBRUSH face = CreateSolidBrush(kFace);
  WNDCLASSEXA wc;
  wc.lpfnWndProc = DefWindowProcA;
  wc.hbrBackground = face;
  wc.lpszClassName = "BenchForm";
  RegisterClassExA(&wc);
  wc.lpfnWndProc = PanelProc;
  wc.lpszClassName = "BenchPanel";
  RegisterClassExA(&wc);
  HWND form = CreateWindowExA(0, "BenchForm", "Sonimira", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                                                              WS_VISIBLE | WS_CLIPCHILDREN,
                              100, 100, 540, 431, nullptr, nullptr, nullptr, nullptr);
  // Two rows of five 90 x 100 panels on a 100-pixel pitch: for example i = 7 sits at x = 20 + 2 *
  // 100 = 220, y = 40 + 1 * 120 = 160.
  for (int i = 0; i < 10; ++i)
    CreateWindowExA(0, "BenchPanel", "", WS_CHILD | WS_VISIBLE, 20 + (i % 5) * 100, 40 + (i / 5) * 120, 90, 100,
                    form, nullptr, nullptr, nullptr);
  // Handles what creation left pending before timing starts, so the loop measures only the
  // repaint.
  platform::user::PumpPending();
  for (auto _ : state) {
    // Invalidates client, frame and every child with erasing, and paints them all before
    // returning, so each iteration is one full repaint.
    RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
  DestroyWindow(form);
  DeleteObject(face);
}
BENCHMARK(BM_RepaintFramedWindowWithTenChildren)->Unit(benchmark::kMicrosecond);

// One visible window, no timers, ten seconds of real time: how often does
// the message loop wake up, and how much CPU does it use?
void BM_IdleWakeUpsOverTenSeconds(benchmark::State& state) {
  for (auto _ : state) {
    // Built inside the loop so each run starts from a reset layer and a fresh display.
    Layer layer;
    layer.display.SetStallGrace(std::chrono::seconds(10));
    // When the stall handler fires, WM_QUIT is posted, GetMessage returns zero and the loop below
    // ends.
    layer.display.SetStallHandler([] { PostQuitMessage(0); });
    WNDCLASSEXA wc;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = "BenchIdle";
    RegisterClassExA(&wc);
    HWND hwnd = CreateWindowExA(0, "BenchIdle", "idle", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                nullptr, nullptr, nullptr);
    platform::user::PumpPending();
    // The difference in WaitCount across the loop is the number of wake-ups.
    const std::uint64_t before = platform::user::WaitCount();
    const std::clock_t cpuBefore = std::clock();
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) DispatchMessage(&msg);
    state.counters["wakeups"] = static_cast<double>(platform::user::WaitCount() - before);
    // clock() counts process CPU time in ticks: 50 ticks with CLOCKS_PER_SEC of 1000 reports 50
    // ms.
    state.counters["cpu_ms"] = 1000.0 * static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    DestroyWindow(hwnd);
  }
}
// One iteration only, because a single run already takes about ten seconds.
BENCHMARK(BM_IdleWakeUpsOverTenSeconds)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
