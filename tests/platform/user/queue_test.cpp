// The queue: order of posted, paint and timer messages, filters, posts from
// another thread, WM_QUIT, timers on the virtual clock, key translation.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/support/headless_fixture.h"
#include "tests/support/message_recorder.h"

using namespace test_support;

namespace {

// SetUp pumps away the messages of creation and showing, then ignores WM_NCPAINT and WM_ERASEBKGND
// so Compare sees only the messages each test lists.
class QueueTest : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    m_hwnd = CreateWindowExA(0, MessageRecorder::RecordingClass(), "", WS_POPUP | WS_VISIBLE, 10, 10, 100, 100,
                             nullptr, nullptr, nullptr, nullptr);
    PumpUntilIdle();
    m_rec.Clear();
    m_rec.Ignore({WM_NCPAINT, WM_ERASEBKGND});
  }
  void TearDown() override {
    DestroyWindow(m_hwnd);
    HeadlessFixture::TearDown();
  }
  HWND m_hwnd = nullptr;
  MessageRecorder m_rec;
};

TEST_F(QueueTest, PostedComeBeforePaintAndPaintBeforeTimers) {
  SetTimer(m_hwnd, 5, 10, nullptr);
  // The timer runs on the backend's virtual clock, so advancing it 10 makes the timer due without
  // waiting.
  Display().Clock().Advance(10);  // the timer is due now
  InvalidateRect(m_hwnd, nullptr, TRUE);
  PostMessage(m_hwnd, WM_USER, 1, 0);
  PostMessage(m_hwnd, WM_USER, 2, 0);
  PumpUntilIdle();
  KillTimer(m_hwnd, 5);
  // Although the timer fell due first, posted messages come out in post order, then WM_PAINT once
  // no posts remain, and WM_TIMER last.
  EXPECT_TRUE(m_rec.Compare({
      {WM_USER, kPosted | kWParam, 1},
      {WM_USER, kPosted | kWParam, 2},
      {WM_PAINT, kPosted},
      {WM_TIMER, kPosted | kWParam, 5},
  }));
}

TEST_F(QueueTest, PeekHonoursRangeWindowAndRemoveFlags) {
  HWND other = CreateWindowExA(0, MessageRecorder::RecordingClass(), "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr,
                               nullptr, nullptr);
  PostMessage(other, WM_USER + 5, 0, 0);
  PostMessage(m_hwnd, WM_USER + 1, 0, 0);
  MSG msg;
  // The range 2 to 9 excludes m_hwnd's WM_USER + 1, and other's message belongs to another window,
  // so nothing matches.
  EXPECT_FALSE(PeekMessage(&msg, m_hwnd, WM_USER + 2, WM_USER + 9, PM_REMOVE));
  // PM_NOREMOVE leaves the message queued, and the null-window peek below takes it out.
  ASSERT_TRUE(PeekMessage(&msg, m_hwnd, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, WM_USER + 1u);
  // A null window matches any window, so the range picks other's WM_USER + 5.
  ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_USER + 2, WM_USER + 9, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, other);
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_USER + 1u);
  EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  // Messages of a window that went are dropped.
  PostMessage(other, WM_USER, 0, 0);
  DestroyWindow(other);
  EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  // other no longer exists, so asking for its messages makes GetMessage return -1.
  EXPECT_EQ(GetMessage(&msg, other, 0, 0), -1);
}

TEST_F(QueueTest, QuitEndsGetMessageAfterThePostedMessages) {
  PostMessage(m_hwnd, WM_USER, 0, 0);
  // WM_QUIT is handed out only after the posted WM_USER; GetMessage then returns FALSE with the
  // exit code 3 in wParam.
  PostQuitMessage(3);
  MSG msg;
  ASSERT_EQ(GetMessage(&msg, nullptr, 0, 0), TRUE);
  EXPECT_EQ(msg.message, WM_USER);
  EXPECT_EQ(GetMessage(&msg, nullptr, 0, 0), FALSE);
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(QueueTest, AnotherThreadsPostWakesABlockedGetMessage) {
  // The loop blocks until the other thread's posts wake it; the grace only
  // runs out if they never do.
  Display().SetStallGrace(std::chrono::seconds(10));
  // One thread posts all 100 in order, so they must arrive with wParam 0 to 99.
  std::thread poster([this] {
    for (int i = 0; i < 100; ++i) PostMessage(m_hwnd, WM_APP, static_cast<WPARAM>(i), 0);
  });
  MSG msg;
  int received = 0;
  WPARAM expected = 0;
  // Checking the count first stops the loop before a GetMessage that would block after the last
  // message.
  while (received < 100 && GetMessage(&msg, nullptr, 0, 0)) {
    // Other messages that arrive meanwhile are skipped and not counted.
    if (msg.message != WM_APP) continue;
    EXPECT_EQ(msg.wParam, expected++);
    ++received;
  }
  poster.join();
  EXPECT_EQ(received, 100);
}

TEST_F(QueueTest, TimersFireInDeadlineOrderAndRepeat) {
  SetTimer(m_hwnd, 1, 300, nullptr);
  SetTimer(m_hwnd, 2, 200, nullptr);
  AdvanceTime(650);
  std::vector<WPARAM> ids;
  for (const Recorded& r : m_rec.Only(WM_TIMER)) ids.push_back(r.wParam);
  // At 200, 300, 400 and 600, where both are due and the older goes first.
  EXPECT_EQ(ids, (std::vector<WPARAM>{2, 1, 2, 1, 2}));
  EXPECT_TRUE(KillTimer(m_hwnd, 1));
  // A second KillTimer of the same id finds no timer and returns FALSE.
  EXPECT_FALSE(KillTimer(m_hwnd, 1));
  // Re-setting an id restarts it instead of adding a second one.
  SetTimer(m_hwnd, 2, 1000, nullptr);
  m_rec.Clear();
  // Restarted at 650, timer 2 is next due at 1650, so 999 ms leave it one short and the next 1 ms
  // fires it once.
  AdvanceTime(999);
  EXPECT_FALSE(m_rec.Contains(WM_TIMER));
  AdvanceTime(1);
  EXPECT_EQ(m_rec.Only(WM_TIMER).size(), 1u);
  KillTimer(m_hwnd, 2);
}

// A global counter, because the timer procedure's arguments carry nothing the test could count in.
int g_timerProcCalls = 0;
void CountingTimerProc(HWND, UINT msg, UINT_PTR, DWORD) {
  if (msg == WM_TIMER) ++g_timerProcCalls;
}

TEST_F(QueueTest, TimerProceduresRunInsteadOfTheWindowProcedure) {
  g_timerProcCalls = 0;
  // With no window, the id argument is ignored and the id is chosen and returned; 0 would mean no
  // timer.
  const UINT_PTR id = SetTimer(nullptr, 0, 100, CountingTimerProc);
  ASSERT_NE(id, 0u);
  // With a 100 ms period, 350 ms cover firings at 100, 200 and 300, so three calls.
  AdvanceTime(350);
  EXPECT_EQ(g_timerProcCalls, 3);
  EXPECT_FALSE(m_rec.Contains(WM_TIMER));
  KillTimer(nullptr, id);
  AdvanceTime(500);
  EXPECT_EQ(g_timerProcCalls, 3);
}

TEST_F(QueueTest, TimersOfADestroyedWindowStop) {
  HWND other = CreateWindowExA(0, MessageRecorder::RecordingClass(), "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr,
                               nullptr, nullptr);
  SetTimer(other, 1, 10, nullptr);
  DestroyWindow(other);
  // Destroying other removed its timer, and the fixture window sets none, so no timer is left to
  // be due.
  EXPECT_FALSE(platform::user::NextTimerDue().has_value());
}

TEST_F(QueueTest, KeyPressesTranslateToCharactersIncludingCzech) {
  SetFocus(m_hwnd);
  ASSERT_EQ(GetFocus(), m_hwnd);
  // The backend's keyboard focus goes to the last surface in its Z order, which the test takes to
  // be this window's.
  Display().SetFocusedSurface(Display().ZOrder().back());
  m_rec.Clear();
  Display().TypeText(std::string_view("ř"));
  PumpUntilIdle();
  const auto chars = m_rec.Only(WM_CHAR);
  ASSERT_EQ(chars.size(), 1u);
  // The WM_CHAR carries the character's UTF-16 code unit.
  EXPECT_EQ(chars[0].wParam, static_cast<WPARAM>(u'ř'));
}

TEST_F(QueueTest, ReturnMakesACarriageReturnWithoutATextEvent) {
  SetFocus(m_hwnd);
  MSG key;
  key.hwnd = m_hwnd;
  key.message = WM_KEYDOWN;
  key.wParam = VK_RETURN;
  // TranslateMessage returns TRUE when the key makes a character: Return yields a carriage return,
  // Shift yields none.
  EXPECT_TRUE(TranslateMessage(&key));
  key.wParam = VK_SHIFT;
  EXPECT_FALSE(TranslateMessage(&key));
  PumpUntilIdle();
  const auto chars = m_rec.Only(WM_CHAR);
  ASSERT_EQ(chars.size(), 1u);
  EXPECT_EQ(chars[0].wParam, static_cast<WPARAM>('\r'));
}

}  // namespace
