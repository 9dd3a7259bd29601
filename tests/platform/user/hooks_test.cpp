// Hooks: the chain, CBT codes and refusals, unhooking from inside a call,
// and the message filter.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/headless_fixture.h"
#include "tests/support/message_recorder.h"

using namespace test_support;

namespace {

// Each hook appends its own offset (100, 200 or 300) plus the CBT code, so the order of the trace
// shows which hook ran when.
std::vector<int> g_trace;
// The handles are global because each hook procedure passes its own handle to CallNextHookEx.
HHOOK g_first = nullptr;
HHOOK g_second = nullptr;

LRESULT FirstHook(int code, WPARAM wParam, LPARAM lParam) {
  g_trace.push_back(100 + code);
  return CallNextHookEx(g_first, code, wParam, lParam);
}

LRESULT SecondHook(int code, WPARAM wParam, LPARAM lParam) {
  g_trace.push_back(200 + code);
  return CallNextHookEx(g_second, code, wParam, lParam);
}

// Unhooks itself on its first call; the chain must still reach the rest.
LRESULT SelfRemovingHook(int code, WPARAM wParam, LPARAM lParam) {
  g_trace.push_back(300 + code);
  // The hook removes itself first and then still passes its now-unhooked handle on, so the chain
  // must carry on to the older hook.
  UnhookWindowsHookEx(g_second);
  return CallNextHookEx(g_second, code, wParam, lParam);
}

class HooksTest : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    // The trace is a global that outlives each test, so it is emptied before every test.
    g_trace.clear();
  }
  HWND Create(DWORD style) {
    return CreateWindowExA(0, MessageRecorder::RecordingClass(), "h", style, 0, 0, 100, 80, nullptr, nullptr,
                           nullptr, nullptr);
  }
};

TEST_F(HooksTest, NewestHookRunsFirstAndPassesOn) {
  g_first = SetWindowsHookEx(WH_CBT, FirstHook, nullptr, GetCurrentThreadId());
  g_second = SetWindowsHookEx(WH_CBT, SecondHook, nullptr, GetCurrentThreadId());
  HWND hwnd = Create(WS_POPUP);
  // The second hook was installed last, so it runs first and then passes the call on to the first
  // hook.
  EXPECT_EQ(g_trace, (std::vector<int>{200 + HCBT_CREATEWND, 100 + HCBT_CREATEWND}));
  UnhookWindowsHookEx(g_first);
  UnhookWindowsHookEx(g_second);
  // Unhooking a handle a second time fails.
  EXPECT_FALSE(UnhookWindowsHookEx(g_second));
  DestroyWindow(hwnd);
}

TEST_F(HooksTest, CbtCodesComeInThePlatformsOrder) {
  MessageRecorder rec;
  rec.RecordCbtHook();
  HWND hwnd = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ShowWindow(hwnd, SW_MINIMIZE);
  ShowWindow(hwnd, SW_RESTORE);
  DestroyWindow(hwnd);
  std::vector<UINT> codes;
  for (const Recorded& r : rec.Log())
    if (r.flags & kHook) codes.push_back(r.message);
  // Showing the window activates and focuses it. Minimising and restoring each give one
  // HCBT_MINMAX, and the restore activates and focuses the window again before it is destroyed.
  EXPECT_EQ(codes, (std::vector<UINT>{HCBT_CREATEWND, HCBT_ACTIVATE, HCBT_SETFOCUS, HCBT_MINMAX, HCBT_MINMAX,
                                      HCBT_ACTIVATE, HCBT_SETFOCUS, HCBT_DESTROYWND}));
}

TEST_F(HooksTest, AHookMayUnhookItselfWhileItRuns) {
  g_first = SetWindowsHookEx(WH_CBT, FirstHook, nullptr, GetCurrentThreadId());
  g_second = SetWindowsHookEx(WH_CBT, SelfRemovingHook, nullptr, GetCurrentThreadId());
  HWND hwnd = Create(WS_POPUP);
  DestroyWindow(hwnd);
  // Creation goes through both hooks. Destruction reaches only the first hook, because the second
  // one removed itself during creation.
  EXPECT_EQ(g_trace, (std::vector<int>{300 + HCBT_CREATEWND, 100 + HCBT_CREATEWND, 100 + HCBT_DESTROYWND}));
  UnhookWindowsHookEx(g_first);
}

TEST_F(HooksTest, HooksForOtherThreadsOrWithoutProcedureAreRefused) {
  // The calls are refused for a null procedure, for a thread id other than the caller's, and for
  // an unknown hook type.
  EXPECT_EQ(SetWindowsHookEx(WH_CBT, nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(SetWindowsHookEx(WH_CBT, FirstHook, nullptr, GetCurrentThreadId() + 1), nullptr);
  EXPECT_EQ(SetWindowsHookEx(12345, FirstHook, nullptr, 0), nullptr);
}

LRESULT RefuseActivation(int code, WPARAM wParam, LPARAM lParam) {
  // A nonzero result for HCBT_ACTIVATE blocks the activation. Every other code is passed on with a
  // null hook handle.
  if (code == HCBT_ACTIVATE) return 1;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(HooksTest, ACbtHookCanRefuseActivation) {
  HHOOK hook = SetWindowsHookEx(WH_CBT, RefuseActivation, nullptr, GetCurrentThreadId());
  HWND hwnd = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  // The window was created visible, but the refused activation leaves nothing active.
  EXPECT_EQ(GetActiveWindow(), nullptr);
  UnhookWindowsHookEx(hook);
  // SetActiveWindow returns the window that was active before, which is none here.
  EXPECT_EQ(SetActiveWindow(hwnd), nullptr);  // nothing was active before
  EXPECT_EQ(GetActiveWindow(), hwnd);
  DestroyWindow(hwnd);
}

LRESULT FilterHook(int code, WPARAM, LPARAM lParam) {
  const MSG* msg = reinterpret_cast<const MSG*>(lParam);
  // Packs the filter code and the message number into one int, for example MSGF_MENU * 1000 +
  // WM_KEYDOWN.
  g_trace.push_back(code * 1000 + static_cast<int>(msg->message));
  // A nonzero result marks the message as handled, which makes CallMsgFilter return TRUE for key
  // presses only.
  return msg->message == WM_KEYDOWN ? 1 : 0;
}

TEST_F(HooksTest, MessageFilterSeesModalLoopMessages) {
  HHOOK hook = SetWindowsHookEx(WH_MSGFILTER, FilterHook, nullptr, GetCurrentThreadId());
  // Only the message field is filled in, because it is all the filter reads.
  MSG key;
  key.message = WM_KEYDOWN;
  MSG mouse;
  mouse.message = WM_MOUSEMOVE;
  EXPECT_TRUE(CallMsgFilter(&key, MSGF_MENU));
  EXPECT_FALSE(CallMsgFilter(&mouse, MSGF_MENU));
  EXPECT_EQ(g_trace, (std::vector<int>{MSGF_MENU * 1000 + WM_KEYDOWN, MSGF_MENU * 1000 + WM_MOUSEMOVE}));
  UnhookWindowsHookEx(hook);
  // With no filter hook installed, CallMsgFilter reports the message as not handled.
  EXPECT_FALSE(CallMsgFilter(&key, MSGF_MENU));
}

}  // namespace
