// A fresh layer between tests: the platform's window manager is one per
// process, so tests that share a process need it emptied.
#include <vector>

#include "platform/user/internal/classes.h"
#include "platform/user/internal/ops.h"
#include "platform/user/layer.h"
#include "platform/user/message_calls.h"
#include "platform/user/window_calls.h"

namespace platform::user::detail {
void ReleaseAllWindowDCs();
}

using namespace platform::user::detail;

namespace platform::user {

void ResetForTests() {
  State& s = S();
  std::vector<HWND> tops;
  // The handles are gathered first, because destroying a window changes the desktop's child list
  // while it is being walked.
  for (Window* t : s.desktop->children) tops.push_back(t->handle);
  for (HWND h : tops) DestroyWindow(h);
  s.graveyard.clear();
  ReleaseAllWindowDCs();
  s.timers.clear();
  // Hooks are gathered first for the same reason: unhooking edits the chains that would be
  // iterated.
  std::vector<HHOOK> hooks;
  for (auto& [type, chain] : s.hookChains)
    for (HHOOK h : chain) hooks.push_back(h);
  for (HHOOK h : hooks) UnhookWindowsHookEx(h);
  s.hookChains.clear();
  {
    // The posted queue and its wake flag are shared under postMutex, so they are cleared under the
    // lock.
    std::lock_guard<std::mutex> lock(s.postMutex);
    s.posted.clear();
    s.fallbackWoken = false;
  }
  s.quitPosted = false;
  s.input.clear();
  s.inputMessages.clear();
  s.lastKeyText.clear();
  // The atom table is emptied outright, whatever reference counts remain.
  s.atoms.clear();
  ForgetProgramClasses();
  s.active = s.focus = s.capture = s.hoverWindow = s.ncTrackWindow = nullptr;
  s.appActive = false;
  s.buttons = 0;
  for (bool& k : s.keysDown) k = false;
  s.lastClick = {};
  s.moving = false;
  s.waitCount = 0;
  s.backend = nullptr;
  s.wakeTarget = nullptr;
  s.ownedBackend.reset();
  SetSystemMenuHandler(nullptr);
  SetNonClientWidgets({});
}

std::size_t WindowCount() { return S().windows.Count() - 1; }

}  // namespace platform::user
