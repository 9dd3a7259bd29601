/*
 * Gives each test a freshly reset window layer bound to its own headless display. SetUp installs
 * the backend; the input helpers inject events and then pump the queue; AdvanceTime steps the
 * virtual clock from timer to timer. TearDown checks that no windows remain, then unbinds and
 * frees the display.
 */
#include "tests/support/headless_fixture.h"

#include <chrono>
#include <stdexcept>

namespace test_support {

void HeadlessFixture::SetUp() {
  platform::user::ResetForTests();
  m_display = std::make_unique<platform::display::HeadlessBackend>();
  // A zero grace plus a throwing handler turns any wait for input into an exception that ends the
  // test instead of hanging it.
  m_display->SetStallGrace(std::chrono::milliseconds(0));
  m_display->SetStallHandler([this] {
    m_stalled = true;
    throw std::runtime_error("headless display: waiting for input that will never come");
  });
  platform::user::UseBackend(m_display.get());
}

void HeadlessFixture::TearDown() {
  EXPECT_EQ(platform::user::WindowCount(), 0u) << "the test left windows behind";
  platform::user::ResetForTests();
  m_display.reset();
}

// Gives up with a failure after 1000 non-empty rounds, so a message that keeps reposting itself
// cannot loop forever.
void HeadlessFixture::PumpUntilIdle() {
  for (int round = 0; round < 1000; ++round)
    if (platform::user::PumpPending() == 0) return;
  ADD_FAILURE() << "the queue never became idle";
}

void HeadlessFixture::AdvanceTime(std::uint64_t ms) {
  platform::VirtualClock& clock = m_display->Clock();
  // Example: at 100 ms, AdvanceTime(50) aims at 150; timers due at 120 and 140 each get the clock
  // set to their time and a pump, then the clock lands on 150, and a timer due after 150 stays
  // pending.
  const std::uint64_t target = clock.NowMs() + ms;
  PumpUntilIdle();
  for (int guard = 0; guard < 1000000; ++guard) {
    const auto due = platform::user::NextTimerDue();
    if (!due || *due > target) break;
    clock.AdvanceTo(*due);
    PumpUntilIdle();
  }
  clock.AdvanceTo(target);
  PumpUntilIdle();
}

POINT HeadlessFixture::ToScreen(HWND hwnd, POINT client) const {
  ClientToScreen(hwnd, &client);
  return client;
}

POINT HeadlessFixture::WindowPoint(HWND hwnd, POINT inWindow) const {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return POINT{r.left + inWindow.x, r.top + inWindow.y};
}

void HeadlessFixture::MoveMouse(POINT screen) {
  m_display->MoveMouse(screen.x, screen.y);
  PumpUntilIdle();
}

void HeadlessFixture::Press(POINT screen, platform::display::MouseButton button) {
  m_display->PressMouse(button, screen.x, screen.y);
  PumpUntilIdle();
}

void HeadlessFixture::Release(POINT screen, platform::display::MouseButton button) {
  m_display->ReleaseMouse(button, screen.x, screen.y);
  PumpUntilIdle();
}

void HeadlessFixture::Click(POINT screen, platform::display::MouseButton button) {
  m_display->Click(screen.x, screen.y, button);
  PumpUntilIdle();
}

void HeadlessFixture::Click(HWND hwnd, POINT client) { Click(ToScreen(hwnd, client)); }

platform::Surface HeadlessFixture::Screenshot() const { return m_display->Screenshot(); }

std::uint32_t HeadlessFixture::ScreenPixel(int x, int y) const {
  const platform::Surface shot = m_display->Screenshot();
  // Points off the screen give 0.
  return shot.Contains(x, y) ? shot.At(x, y) : 0;
}

std::string HeadlessFixture::SavePng(const std::string& name) const {
  const std::string path = ::testing::TempDir() + name + ".png";
  // Gives an empty string when saving fails.
  return m_display->SaveScreenPng(path) ? path : std::string();
}

}  // namespace test_support
