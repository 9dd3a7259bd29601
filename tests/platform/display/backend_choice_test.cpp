// SONIMIRA_DISPLAY picks the back end; an unknown name is refused.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/display/display.h"
#include "platform/display/headless/headless_backend.h"

namespace platform::display {
namespace {

// Saves SONIMIRA_DISPLAY before each test and restores it afterwards, so a value set by one test
// does not choose the back end for the next.
class BackendChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("SONIMIRA_DISPLAY");
    if (old) m_saved = old;
    // m_hadValue keeps an unset variable apart from one set to the empty string, so TearDown can
    // unset it instead of setting it empty.
    m_hadValue = old != nullptr;
  }
  void TearDown() override {
    if (m_hadValue)
      setenv("SONIMIRA_DISPLAY", m_saved.c_str(), 1);
    else
      unsetenv("SONIMIRA_DISPLAY");
  }
  std::string m_saved;
  bool m_hadValue = false;
};

TEST_F(BackendChoice, HeadlessByName) {
  setenv("SONIMIRA_DISPLAY", "headless", 1);
  auto backend = CreateBackendFromEnvironment();
  ASSERT_NE(backend, nullptr);
  EXPECT_NE(dynamic_cast<HeadlessBackend*>(backend.get()), nullptr);
  // The headless back end reports a screen 1280 pixels wide at 96 DPI.
  EXPECT_EQ(backend->ScreenSize().cx, 1280);
  EXPECT_EQ(backend->Dpi(), 96);
}

TEST_F(BackendChoice, UnknownNameIsRefusedWithAMessage) {
  setenv("SONIMIRA_DISPLAY", "wayland-please", 1);
  ::testing::internal::CaptureStderr();
  // An unknown name yields nullptr plus a stderr message that names the value.
  auto backend = CreateBackendFromEnvironment();
  const std::string message = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(backend, nullptr);
  EXPECT_NE(message.find("wayland-please"), std::string::npos);
}

}  // namespace
}  // namespace platform::display
