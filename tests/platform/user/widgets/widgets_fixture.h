// The headless fixture with the standard classes registered, a scripted
// "user" that acts each time a modal loop waits, and a plain owner window
// class whose owner-draw messages are answered and remembered.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <set>
#include <vector>

#include "platform/user/widgets/widgets.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/message_recorder.h"

namespace widgets_test {

struct OwnerDrawSeen {
  std::vector<MEASUREITEMSTRUCT> measured;
  std::vector<DRAWITEMSTRUCT> drawn;
  std::vector<std::pair<UINT, WPARAM>> commands;  // WM_COMMAND / WM_SYSCOMMAND
};
OwnerDrawSeen& Seen();
// A top-level class: answers WM_MEASUREITEM with 80 x 20, remembers
// WM_DRAWITEM and commands, ignores WM_CLOSE (so SC_CLOSE is observable).
const char16_t* OwnerClass();

class WidgetsFixture : public test_support::HeadlessFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Steps run one per wait of a modal loop (the last one must end it).
  void Script(std::initializer_list<std::function<void()>> steps);
  bool ScriptDone() const { return m_steps.empty(); }

  HWND MakeOwner(DWORD style, RECT at = RECT{100, 100, 400, 300});
  // Records only these messages (and the CBT hook codes when asked).
  static void RecordOnly(test_support::MessageRecorder& recorder, std::initializer_list<UINT> messages);

  std::deque<std::function<void()>> m_steps;
};

// The popup menu window of the given level (0: the first opened), or
// nullptr.
HWND MenuWindow(int level = 0);
POINT ItemCenter(HWND popup, int index);

}  // namespace widgets_test
