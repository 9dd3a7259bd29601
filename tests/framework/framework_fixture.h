// Framework windows on a fresh headless display with the standard control
// classes registered, and a script of steps run whenever the message loop
// would wait (so modal loops can be driven from the test).
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>

#include "framework/application.h"
#include "platform/user/widgets/register.h"
#include "tests/support/headless_fixture.h"

namespace framework_test {

class FrameworkFixture : public test_support::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    platform::user::RegisterStandardControls();
    m_savedTitle = framework::Application().Title();
    framework::Application().SetTitle("Sonimira");
    framework::Application().MessageBoxProc = nullptr;
    Display().SetIdleHandler([this] {
      if (m_steps.empty()) return false;
      auto step = std::move(m_steps.front());
      m_steps.pop_front();
      step();
      return true;
    });
  }
  void TearDown() override {
    Display().SetIdleHandler(nullptr);
    framework::Application().SetTitle(m_savedTitle);
    HeadlessFixture::TearDown();
  }
  // Steps run one at a time, each when the queue is empty.
  void Script(std::initializer_list<std::function<void()>> steps) { m_steps.assign(steps.begin(), steps.end()); }
  bool ScriptDone() const { return m_steps.empty(); }

  static std::string ClassOf(HWND hwnd) {
    char name[100] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
  }
  static std::string TextOf(HWND hwnd) {
    char text[512] = {};
    GetWindowTextA(hwnd, text, sizeof text);
    return text;
  }

 private:
  std::deque<std::function<void()>> m_steps;
  std::string m_savedTitle;
};

}  // namespace framework_test
