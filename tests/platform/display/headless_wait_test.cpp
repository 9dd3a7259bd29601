// Waiting on the headless screen: the virtual clock jumps to deadlines,
// queued events and wake-ups end a wait without moving it, the idle handler
// acts inside modal loops, and a wait that nothing can end reaches the stall
// handler instead of hanging.
#include <gtest/gtest.h>

#include <thread>

#include "platform/display/headless/headless_backend.h"
#include "platform/display/virtual_keys.h"
#include "tests/platform/display/headless_fixture.h"

namespace platform::display::testing {
namespace {

class HeadlessWait : public HeadlessTest {
 protected:
  void SetUp() override {
    m_backend.SetStallHandler([this] { ++stalls; });
    m_backend.SetStallGrace(std::chrono::milliseconds(0));
  }
  std::uint64_t Now() const { return CurrentClock().NowMs(); }
  int stalls = 0;
};

TEST(HeadlessClock, InstalledForTheBackendsLifetime) {
  {
    HeadlessBackend backend(HeadlessBackend::Options{.startMs = 5000});
    EXPECT_TRUE(CurrentClock().IsVirtual());
    EXPECT_EQ(CurrentClock().NowMs(), 5000u);
  }
  EXPECT_FALSE(CurrentClock().IsVirtual());
}

TEST_F(HeadlessWait, DeadlineAdvancesTheVirtualClockExactlyToIt) {
  const std::uint64_t start = Now();
  std::vector<Event> out;
  m_backend.Wait(start + 600000, out);  // ten minutes, at once
  EXPECT_EQ(Now(), start + 600000);
  m_backend.Wait(start + 1, out);  // a deadline already passed: the clock stays
  EXPECT_EQ(Now(), start + 600000);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(stalls, 0);
}

TEST_F(HeadlessWait, QueuedEventsAndWakeUpsEndTheWaitWithoutTimePassing) {
  const SurfaceId id = Window("W", RECT{0, 0, 10, 10}, 0xFF000000);
  const std::uint64_t start = Now();
  std::vector<Event> out;
  m_backend.Wait(start + 1000, out);  // the focus event of the new surface
  EXPECT_EQ(EventTexts(out, m_names), (std::vector<std::string>{"FocusGained W"}));
  m_backend.Wake();
  m_backend.Wait(start + 1000, out);
  m_backend.Wake();
  m_backend.Wait(std::nullopt, out);
  EXPECT_EQ(Now(), start);
  EXPECT_EQ(out.size(), 1u);
  EXPECT_EQ(stalls, 0);
  (void)id;
}

TEST_F(HeadlessWait, WakeFromAnotherThreadEndsAWaitWithoutDeadline) {
  m_backend.SetStallGrace(std::chrono::hours(1));  // only a Wake can end this wait
  std::thread audio([this] { m_backend.Wake(); });
  std::vector<Event> out;
  m_backend.Wait(std::nullopt, out);
  audio.join();
  EXPECT_EQ(stalls, 0);
  EXPECT_TRUE(out.empty());
}

TEST_F(HeadlessWait, IdleHandlerInjectsInputInsideTheWait) {
  const SurfaceId id = Window("W", RECT{0, 0, 100, 100}, 0xFF000000);
  Drain();
  int calls = 0;
  m_backend.SetIdleHandler([&] {
    ++calls;
    if (calls > 1) return false;
    return m_backend.PressKey(VK_ESCAPE);
  });
  const std::uint64_t start = Now();
  std::vector<Event> out;
  m_backend.Wait(start + 250, out);
  EXPECT_EQ(EventTexts(out, m_names), (std::vector<std::string>{"KeyDown W vk=27 scan=1"}));
  EXPECT_EQ(Now(), start);  // input came first: no time passed
  out.clear();
  m_backend.Wait(start + 250, out);  // the handler has nothing more: the timer is due
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(Now(), start + 250);
  EXPECT_EQ(calls, 2);
  (void)id;
}

TEST_F(HeadlessWait, IdleHandlerMayReplaceItselfAndWaitAgain) {
  int nested = 0;
  m_backend.SetIdleHandler([&] {
    // A modal loop opened from the handler waits in turn.
    m_backend.SetIdleHandler([&] {
      ++nested;
      return true;
    });
    std::vector<Event> inner;
    m_backend.Wait(std::nullopt, inner);
    return true;
  });
  std::vector<Event> out;
  m_backend.Wait(std::nullopt, out);
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(stalls, 0);
}

TEST_F(HeadlessWait, StallHandlerRunsWhenNothingCanHappen) {
  m_backend.SetIdleHandler([] { return false; });
  std::vector<Event> out;
  m_backend.Wait(std::nullopt, out);
  EXPECT_EQ(stalls, 1);
  // A stall handler that injects (a quit, a close) is heard by the same wait.
  const SurfaceId id = Window("W", RECT{0, 0, 10, 10}, 0xFF000000);
  Drain();
  m_backend.SetStallHandler([&] { m_backend.RequestClose(id); });
  m_backend.Wait(std::nullopt, out);
  EXPECT_EQ(EventTexts(out, m_names), (std::vector<std::string>{"CloseRequest W"}));
}

TEST(HeadlessWaitDeathTest, DefaultStallHandlerFailsLoudly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        HeadlessBackend backend;
        backend.SetStallGrace(std::chrono::milliseconds(0));
        std::vector<Event> out;
        backend.Wait(std::nullopt, out);
      },
      "headless display: waiting for input that will never come");
}

}  // namespace
}  // namespace platform::display::testing
