// Creation, showing and destruction: the message sequences, the CBT hook
// codes in order, refusals, and destruction order with children.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/headless_fixture.h"
#include "tests/support/message_recorder.h"

using namespace test_support;

namespace {

// The helpers create top windows at (100,100), 300x200. CreateChild turns a parent-relative RECT
// into x, y, width and height, so the default gives a 50x30 child at (10,10).
class LifecycleTest : public HeadlessFixture {
 protected:
  HWND CreateTop(DWORD style, const char* title = "Top") {
    return CreateWindowExA(0, MessageRecorder::RecordingClass(), title, style, 100, 100, 300, 200, nullptr,
                           nullptr, GetModuleHandle(nullptr), nullptr);
  }
  HWND CreateChild(HWND parent, int id, DWORD style = WS_CHILD | WS_VISIBLE, RECT r = {10, 10, 60, 40}) {
    return CreateWindowExA(0, MessageRecorder::RecordingClass(), "", style, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, parent, reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(id)),
                           GetModuleHandle(nullptr), nullptr);
  }
  MessageRecorder m_rec;
};

TEST_F(LifecycleTest, CreatingAHiddenFramedWindowSendsTheCreationSequence) {
  // The CBT hook codes are recorded into the same log, so they appear between the messages.
  m_rec.RecordCbtHook();
  // Without WS_VISIBLE, creation stops after WM_MOVE, with no showing or activation messages.
  HWND hwnd = CreateTop(WS_OVERLAPPEDWINDOW);
  ASSERT_TRUE(hwnd);
  EXPECT_TRUE(m_rec.Compare({
      {HCBT_CREATEWND, kHook},
      {WM_GETMINMAXINFO, kSent},
      {WM_NCCREATE, kSent},
      {WM_NCCALCSIZE, kSent | kWParam, FALSE},
      {WM_CREATE, kSent},
      {WM_SIZE, kSent | kWParam, SIZE_RESTORED},
      {WM_MOVE, kSent},
  }));
  EXPECT_FALSE(IsWindowVisible(hwnd));
  DestroyWindow(hwnd);
}

TEST_F(LifecycleTest, ShowingTheFirstWindowActivatesItAndPaintsFromTheQueue) {
  HWND hwnd = CreateTop(WS_OVERLAPPEDWINDOW);
  m_rec.Clear();
  // Clearing before the hook is attached leaves only the records made by ShowWindow.
  m_rec.RecordCbtHook();
  ShowWindow(hwnd, SW_SHOW);
  // The activation and focus change happen between WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED.
  EXPECT_TRUE(m_rec.Compare({
      {WM_SHOWWINDOW, kSent | kWParam, TRUE},
      {WM_WINDOWPOSCHANGING, kSent},
      {HCBT_ACTIVATE, kHook},
      {WM_ACTIVATEAPP, kSent | kWParam, TRUE},
      {WM_NCACTIVATE, kSent | kWParam, TRUE},
      {WM_ACTIVATE, kSent | kWParam, WA_ACTIVE},
      {HCBT_SETFOCUS, kHook},
      {WM_SETFOCUS, kSent | kDefWinProc},
      {WM_WINDOWPOSCHANGED, kSent},
  }, "ShowWindow"));
  EXPECT_EQ(GetActiveWindow(), hwnd);
  EXPECT_EQ(GetFocus(), hwnd);

  m_rec.Clear();
  // Painting comes only from the queue, so it shows up only once the queue is pumped.
  PumpUntilIdle();
  EXPECT_TRUE(m_rec.Compare({
      {WM_PAINT, kPosted},
      {WM_NCPAINT, kSent | kDefWinProc},
      {WM_ERASEBKGND, kSent | kDefWinProc},
  }, "first paint"));
  DestroyWindow(hwnd);
}

TEST_F(LifecycleTest, ChildCreationNotifiesTheParentAndShowsWithoutActivating) {
  HWND parent = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  PumpUntilIdle();
  m_rec.Clear();
  m_rec.AttachParent(parent);
  HWND child = CreateChild(parent, 7);
  ASSERT_TRUE(child);
  // A child gets no WM_GETMINMAXINFO. Its WM_SIZE is 50x30 and its WM_MOVE is (10,10), and the
  // parent's WM_PARENTNOTIFY packs WM_CREATE with ID 7. It is shown without activation messages.
  EXPECT_TRUE(m_rec.Compare({
      {WM_NCCREATE, kSent},
      {WM_NCCALCSIZE, kSent | kWParam, FALSE},
      {WM_CREATE, kSent},
      {WM_SIZE, kSent | kWParam | kLParam, SIZE_RESTORED, MAKELPARAM(50, 30)},
      {WM_MOVE, kSent | kLParam, 0, MAKELPARAM(10, 10)},
      {WM_PARENTNOTIFY, kSent | kParent | kWParam, MAKEWPARAM(WM_CREATE, 7)},
      {WM_SHOWWINDOW, kSent | kWParam, TRUE},
      {WM_WINDOWPOSCHANGING, kSent},
      {WM_WINDOWPOSCHANGED, kSent},
  }));
  EXPECT_EQ(GetDlgCtrlID(child), 7);
  EXPECT_EQ(GetParent(child), parent);
  EXPECT_EQ(GetActiveWindow(), parent);
  DestroyWindow(parent);
}

TEST_F(LifecycleTest, DestroyGoesDownWithWmDestroyAndUpWithWmNcDestroy) {
  HWND parent = CreateTop(WS_OVERLAPPEDWINDOW);
  // The tree is parent, holding a (which holds a1) and b.
  HWND a = CreateChild(parent, 1);
  HWND a1 = CreateChild(a, 11);
  HWND b = CreateChild(parent, 2);
  m_rec.Clear();
  m_rec.RecordCbtHook();
  ASSERT_TRUE(DestroyWindow(parent));
  std::vector<std::pair<UINT, HWND>> order;
  for (const Recorded& r : m_rec.Log())
    if (r.message == WM_DESTROY || r.message == WM_NCDESTROY || (r.flags & kHook))
      order.emplace_back(r.message | ((r.flags & kHook) ? 0x10000u : 0u), r.hwnd);
  // WM_DESTROY runs top-down with a parent before its children. WM_NCDESTROY runs bottom-up, so a1
  // precedes a and the parent comes last, and the hook fires once, for the parent only.
  const std::vector<std::pair<UINT, HWND>> expected = {
      {HCBT_DESTROYWND | 0x10000u, parent},
      {WM_DESTROY, parent}, {WM_DESTROY, a}, {WM_DESTROY, a1}, {WM_DESTROY, b},
      {WM_NCDESTROY, a1}, {WM_NCDESTROY, a}, {WM_NCDESTROY, b}, {WM_NCDESTROY, parent},
  };
  EXPECT_EQ(order, expected);
  for (HWND h : {parent, a, a1, b}) EXPECT_FALSE(IsWindow(h));
}

TEST_F(LifecycleTest, OwnedWindowsGoBeforeTheirOwner) {
  HWND owner = CreateTop(WS_OVERLAPPEDWINDOW);
  // A WS_POPUP window given a parent handle becomes an owned window rather than a child.
  HWND owned = CreateWindowExA(0, MessageRecorder::RecordingClass(), "owned", WS_POPUP | WS_CAPTION, 0, 0, 50, 50,
                               owner, nullptr, nullptr, nullptr);
  ASSERT_EQ(GetWindow(owned, GW_OWNER), owner);
  m_rec.Clear();
  DestroyWindow(owner);
  const auto destroys = m_rec.Only(WM_DESTROY);
  // Exactly two WM_DESTROY messages are recorded, and the owned window's comes first.
  ASSERT_EQ(destroys.size(), 2u);
  EXPECT_EQ(destroys[0].hwnd, owned);
  EXPECT_EQ(destroys[1].hwnd, owner);
  EXPECT_FALSE(IsWindow(owned));
}

// Window procedures that refuse creation at one step or another.
struct Refusal {
  const char* name;
  // message is the one the procedure refuses, and answer is what it returns for it. The two flags
  // say whether WM_NCDESTROY and WM_DESTROY are expected to follow.
  UINT message;
  LRESULT answer;
  bool expectNcDestroy;
  bool expectDestroy;
};

// The window procedure has no access to the test parameter, so the current case is kept in a
// global.
Refusal g_refusal;
std::vector<UINT> g_refusalSeen;

LRESULT RefusingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  g_refusalSeen.push_back(msg);
  if (msg == g_refusal.message) return g_refusal.answer;
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

class RefusalTest : public HeadlessFixture, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, CreationFailsCleanly) {
  g_refusal = GetParam();
  g_refusalSeen.clear();
  WNDCLASSEXA wc;
  wc.lpfnWndProc = RefusingProc;
  wc.lpszClassName = "Refusing";
  // The class is registered again for each parameter; unregistering at the end of the test frees
  // its name.
  ASSERT_TRUE(RegisterClassExA(&wc));
  HWND hwnd = CreateWindowExA(0, "Refusing", "x", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr,
                              nullptr);
  EXPECT_EQ(hwnd, nullptr);
  auto seen = [&](UINT m) { return std::count(g_refusalSeen.begin(), g_refusalSeen.end(), m) > 0; };
  EXPECT_EQ(seen(WM_NCDESTROY), GetParam().expectNcDestroy);
  EXPECT_EQ(seen(WM_DESTROY), GetParam().expectDestroy);
  // A failed creation leaves no window record behind.
  EXPECT_EQ(platform::user::WindowCount(), 0u);
  EXPECT_TRUE(UnregisterClassA("Refusing", nullptr));
}

// Refusing WM_NCCREATE with FALSE brings only WM_NCDESTROY. Refusing WM_CREATE with -1 brings both
// WM_DESTROY and WM_NCDESTROY.
INSTANTIATE_TEST_SUITE_P(Steps, RefusalTest,
                         ::testing::Values(Refusal{"NcCreate", WM_NCCREATE, FALSE, true, false},
                                           Refusal{"Create", WM_CREATE, -1, true, true}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

LRESULT RefuseCreateHook(int code, WPARAM wParam, LPARAM lParam) {
  // A nonzero result for HCBT_CREATEWND cancels the creation.
  if (code == HCBT_CREATEWND) return 1;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(LifecycleTest, ACbtHookCanRefuseCreationBeforeAnyMessage) {
  HHOOK hook = SetWindowsHookExA(WH_CBT, RefuseCreateHook, nullptr, GetCurrentThreadId());
  HWND hwnd = CreateTop(WS_OVERLAPPEDWINDOW);
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(hwnd, nullptr);
  // The log stays empty because no window of the recording class came into being.
  EXPECT_TRUE(m_rec.Log().empty());
}

TEST_F(LifecycleTest, CreationRejectsBadArguments) {
  EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
  // A child needs a live parent.
  EXPECT_EQ(CreateChild(nullptr, 1), nullptr);
  HWND top = CreateTop(WS_OVERLAPPEDWINDOW);
  DestroyWindow(top);
  // The handle of a destroyed parent is refused like a null one.
  EXPECT_EQ(CreateChild(top, 1), nullptr);
}

TEST_F(LifecycleTest, OverlappedWindowsAlwaysGetACaption) {
  // Style 0 is a plain overlapped window, and it still ends up with WS_CAPTION.
  HWND hwnd = CreateTop(0);
  EXPECT_EQ(GetWindowLongPtr(hwnd, GWL_STYLE) & WS_CAPTION, static_cast<LONG_PTR>(WS_CAPTION));
  DestroyWindow(hwnd);
}

// Dead windows fail like the platform's: 0, FALSE, nothing happens.
TEST_F(LifecycleTest, CallsWithADestroyedWindowFail) {
  HWND hwnd = CreateTop(WS_OVERLAPPEDWINDOW);
  DestroyWindow(hwnd);
  RECT r{1, 2, 3, 4};
  POINT p{5, 6};
  // The buffer starts as "abc" so that the test can see GetWindowText reset it to an empty string.
  char text[8] = "abc";
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_FALSE(DestroyWindow(hwnd));
  EXPECT_EQ(SendMessage(hwnd, WM_USER, 1, 2), 0);
  EXPECT_FALSE(PostMessage(hwnd, WM_USER, 1, 2));
  EXPECT_FALSE(GetWindowRect(hwnd, &r));
  EXPECT_FALSE(ShowWindow(hwnd, SW_SHOW));
  EXPECT_FALSE(SetWindowPos(hwnd, nullptr, 0, 0, 1, 1, 0));
  EXPECT_EQ(GetWindowLongPtr(hwnd, GWL_STYLE), 0);
  EXPECT_EQ(SetWindowLongPtr(hwnd, GWL_USERDATA, 5), 0);
  EXPECT_FALSE(SetProp(hwnd, "p", reinterpret_cast<HANDLE>(1)));
  EXPECT_EQ(GetWindowText(hwnd, text, sizeof text), 0);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(SetTimer(hwnd, 1, 100, nullptr), 0u);
  EXPECT_FALSE(ClientToScreen(hwnd, &p));
  EXPECT_EQ(GetDC(hwnd), nullptr);
  EXPECT_FALSE(InvalidateRect(hwnd, nullptr, TRUE));
  EXPECT_EQ(SetFocus(hwnd), nullptr);
  EXPECT_EQ(GetParent(hwnd), nullptr);
  EXPECT_FALSE(IsWindowUnicode(hwnd));
  // Nothing was written through the out-parameters.
  EXPECT_EQ(r.left, 1);
  EXPECT_EQ(p.x, 5);
}

// A procedure that destroys its own window while handling a message.
LRESULT SelfDestroyingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_USER) {
    // The window is destroyed from inside its own procedure.
    DestroyWindow(hwnd);
    // The window is gone, its record is not: these must fail quietly.
    SetWindowLongPtrW(hwnd, GWL_USERDATA, 1);
    // DefWindowProc on the destroyed window returns 0, so the sender gets exactly 42.
    return DefWindowProcW(hwnd, WM_USER + 1, wParam, lParam) + 42;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

TEST_F(LifecycleTest, AProcedureMayDestroyItsOwnWindowInsideAMessage) {
  WNDCLASSEXA wc;
  wc.lpfnWndProc = SelfDestroyingProc;
  wc.lpszClassName = "SelfDestroying";
  ASSERT_TRUE(RegisterClassExA(&wc));
  HWND hwnd = CreateWindowExA(0, "SelfDestroying", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                              nullptr, nullptr);
  HWND child = CreateChild(hwnd, 3);
  EXPECT_EQ(SendMessage(hwnd, WM_USER, 0, 0), 42);
  EXPECT_FALSE(IsWindow(hwnd));
  // Destroying the window from inside also destroyed its child.
  EXPECT_FALSE(IsWindow(child));
  // Posted and dispatched: the same.
  hwnd = CreateWindowExA(0, "SelfDestroying", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  // This time the same message goes through the queue and is dispatched by the pump.
  PostMessage(hwnd, WM_USER, 0, 0);
  PumpUntilIdle();
  EXPECT_FALSE(IsWindow(hwnd));
}

// During WM_NCDESTROY the window still answers messages and calls.
std::vector<std::string> g_ncDestroyNotes;
LRESULT NcDestroyProbeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCDESTROY) {
    // Each note records whether the window still works during WM_NCDESTROY: it is alive, it
    // answers WM_USER with 7, and it still holds its text "N".
    g_ncDestroyNotes.push_back(IsWindow(hwnd) ? "alive" : "dead");
    g_ncDestroyNotes.push_back(SendMessageW(hwnd, WM_USER, 0, 0) == 7 ? "answered" : "silent");
    char16_t text[8] = {};
    GetWindowTextW(hwnd, text, 8);
    g_ncDestroyNotes.push_back(text[0] == u'N' ? "text" : "no text");
    DestroyWindow(hwnd);  // again, from inside: refused, harmless
  }
  if (msg == WM_USER) return 7;
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

TEST_F(LifecycleTest, MessagesDuringWmNcDestroyAreHandled) {
  WNDCLASSEXA wc;
  wc.lpfnWndProc = NcDestroyProbeProc;
  wc.lpszClassName = "NcDestroyProbe";
  ASSERT_TRUE(RegisterClassExA(&wc));
  g_ncDestroyNotes.clear();
  HWND hwnd = CreateWindowExA(0, "NcDestroyProbe", "N", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  DestroyWindow(hwnd);
  // All three probes found the window usable inside WM_NCDESTROY.
  EXPECT_EQ(g_ncDestroyNotes, (std::vector<std::string>{"alive", "answered", "text"}));
  EXPECT_FALSE(IsWindow(hwnd));
}

}  // namespace
