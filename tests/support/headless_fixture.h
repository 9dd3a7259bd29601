// A GoogleTest fixture with a fresh window layer on a fresh headless
// display: virtual clock, injected input, screenshots. On teardown it
// checks that the test destroyed the windows it made.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/headless/headless_backend.h"
#include "platform/user/user.h"

namespace test_support {

class HeadlessFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  platform::display::HeadlessBackend& Display() { return *m_display; }

  // Dispatches everything pending (posts, input, paints, due timers) until
  // nothing is left; never waits.
  void PumpUntilIdle();
  // Moves the virtual clock forward, firing each timer that falls due on
  // the way, in order, running the queue after each.
  void AdvanceTime(std::uint64_t ms);

  // Input at a point of a window's client area (`hwnd`) or of the screen.
  // Each pumps the queue afterwards.
  POINT ToScreen(HWND hwnd, POINT client) const;
  POINT WindowPoint(HWND hwnd, POINT inWindow) const;  // window coordinates
  void MoveMouse(POINT screen);
  void Press(POINT screen, platform::display::MouseButton button = platform::display::MouseButton::Left);
  void Release(POINT screen, platform::display::MouseButton button = platform::display::MouseButton::Left);
  void Click(POINT screen, platform::display::MouseButton button = platform::display::MouseButton::Left);
  void Click(HWND hwnd, POINT client);

  // The screen as shown (presented pixels), and one pixel of it.
  platform::Surface Screenshot() const;
  std::uint32_t ScreenPixel(int x, int y) const;
  // Saves the screen as <test temp dir>/<name>.png; returns the path.
  std::string SavePng(const std::string& name) const;

  // Fails the test (instead of aborting) when a wait could never end.
  bool m_stalled = false;

 private:
  std::unique_ptr<platform::display::HeadlessBackend> m_display;
};

}  // namespace test_support
