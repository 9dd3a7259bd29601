// The queue: posted messages (from any thread), input, paints and timers,
// taken in the platform's order. Waiting blocks in the back end until
// input, a post, or the next timer deadline: never a polling loop.
#include <chrono>
#include <thread>
#include <unistd.h>
#include <sys/syscall.h>

#include "platform/base/clock.h"
#include "platform/base/rect.h"
#include "platform/user/input_calls.h"
#include "platform/user/internal/ops.h"
#include "platform/user/layer.h"
#include "platform/user/message_calls.h"
#include "platform/user/window_calls.h"

namespace platform::user::detail {

namespace {

const HWND kThreadMessagesOnly = reinterpret_cast<HWND>(static_cast<intptr_t>(-1));

// Scans the posted list in order under postMutex and returns the oldest message that matches the
// filter. With remove false the message is copied and left in place, which is how a peek works.
// Entries for windows that no longer exist are erased along the way, even while peeking.
// Window-less thread messages are never dropped here, because their hwnd is null.
bool TakePosted(MSG& out, HWND filter, UINT first, UINT last, bool remove) {
  State& s = S();
  std::lock_guard<std::mutex> lock(s.postMutex);
  for (auto it = s.posted.begin(); it != s.posted.end();) {
    // Messages for windows that went are dropped, as the platform does.
    if (it->hwnd && !Find(it->hwnd)) {
      // erase hands back the next element, so the loop must not advance again.
      it = s.posted.erase(it);
      continue;
    }
    if (MatchesFilter(it->hwnd, it->message, filter, first, last)) {
      out = *it;
      // The erased iterator is not touched again, because the function returns at once.
      if (remove) s.posted.erase(it);
      return true;
    }
    ++it;
  }
  return false;
}

// The quit is a flag rather than a list entry, so it comes only after every posted message still
// in the list. A window filter other than the thread-only value hides it, and so does a range that
// leaves WM_QUIT out, such as WM_KEYFIRST..WM_KEYLAST. In both cases the flag stays set for a
// later call.
bool TakeQuit(MSG& out, HWND filter, UINT first, UINT last, bool remove) {
  State& s = S();
  if (!s.quitPosted || (filter && filter != kThreadMessagesOnly)) return false;
  if ((first || last) && (WM_QUIT < first || WM_QUIT > last)) return false;
  out = MSG{};
  out.message = WM_QUIT;
  out.wParam = static_cast<WPARAM>(s.quitCode);
  if (remove) s.quitPosted = false;
  return true;
}

// A window whose only pending work is its frame or background gets it
// here; one with a client update area gets WM_PAINT.
bool TakePaint(MSG& out, HWND filter, UINT first, UINT last) {
  // Both bounds zero means no range filter; otherwise WM_PAINT must lie inside the range.
  if ((first || last) && (WM_PAINT < first || WM_PAINT > last)) return false;
  // A window whose only work is its frame is painted directly, and the search then repeats. The
  // guard caps this at 10000 rounds, so a window that asks for its frame again during WM_NCPAINT
  // cannot spin here; in that case no paint is reported.
  for (int guard = 0; guard < 10000; ++guard) {
    Window* w = FindWindowNeedingPaint(filter == kThreadMessagesOnly ? nullptr : filter);
    if (!w) return false;
    if (IsRectEmpty(&w->update) && !w->internalPaint) {
      PaintNow(w);  // frame and erase only: no WM_PAINT needed
      continue;
    }
    out = MSG{};
    out.hwnd = w->handle;
    out.message = WM_PAINT;
    out.time = GetTickCount();
    out.pt = S().cursor;
    return true;
  }
  return false;
}

// The back end is first polled without blocking, so input that has already arrived is counted.
// Sources are then tried in this order: posted, quit, input, posted again, paint, timer. Paints
// and timers are produced only when nothing else matches. TakePaint takes no remove flag: a paint
// stays offered until the window's update area is cleared.
bool Fetch(MSG& out, HWND filter, UINT first, UINT last, bool remove) {
  PullBackendEvents(false, std::nullopt);
  if (TakePosted(out, filter, first, last, remove)) return true;
  if (TakeQuit(out, filter, first, last, remove)) return true;
  if (NextInputMessage(out, filter, first, last, remove)) return true;
  // Posts made while input was handled come before paints.
  if (TakePosted(out, filter, first, last, remove)) return true;
  if (TakePaint(out, filter, first, last)) return true;
  if (NextTimerMessage(out, filter, first, last, remove)) return true;
  return false;
}

// Keeps the time and cursor of the last removed message for GetMessageTime and GetMessagePos. A
// message with time 0 gets the current tick count instead.
void Remember(const MSG& msg) {
  State& s = S();
  s.messageTime = msg.time ? msg.time : GetTickCount();
  s.messagePos = msg.pt;
}

// Only queued work is checked. Paints and due timers are not looked at; the blocking wait below is
// bounded by the next timer deadline instead.
bool WorkPending() {
  State& s = S();
  {
    std::lock_guard<std::mutex> lock(s.postMutex);
    if (!s.posted.empty()) return true;
  }
  return s.quitPosted || !s.input.empty() || !s.inputMessages.empty();
}

// Presents pending drawing before blocking, so the screen is current while idle. It returns at
// once if something was queued in the meantime. Otherwise it blocks until an event, a post or the
// next timer deadline.
void WaitForWork() {
  PresentDirty();
  if (WorkPending()) return;
  PullBackendEvents(true, platform::user::NextTimerDue());
}

}  // namespace

// The range is checked first, where 0,0 accepts every message. A null filter accepts any window.
// The thread-only value accepts only messages without a window. Any other filter accepts that
// window or a descendant: with filter P, a message for P's child C passes.
bool MatchesFilter(HWND hwnd, UINT msg, HWND filter, UINT first, UINT last) {
  if ((first || last) && (msg < first || msg > last)) return false;
  if (!filter) return true;
  if (filter == kThreadMessagesOnly) return hwnd == nullptr;
  return hwnd == filter || IsChild(filter, hwnd);
}

// Collects back end events into s.input. When wait is true the call blocks, and waitCount counts
// every blocking wait, with or without a display.
void PullBackendEvents(bool wait, std::optional<std::uint64_t> deadlineMs) {
  State& s = S();
  platform::display::Backend* b = Backend();
  std::vector<platform::display::Event> events;
  if (b) {
    if (wait) {
      b->Wait(deadlineMs, events);
      ++s.waitCount;
    } else {
      b->Poll(events);
    }
  } else if (wait) {
    // No display: wait for a post or the deadline only.
    ++s.waitCount;
    // fallbackWoken is set by every Post and cleared after each wait, so a post made just before
    // the wait began still ends it. A virtual clock jumps to the deadline instead of sleeping, but
    // only when nothing was posted.
    platform::Clock& clock = platform::CurrentClock();
    std::unique_lock<std::mutex> lock(s.postMutex);
    if (clock.IsVirtual()) {
      if (!s.fallbackWoken && s.posted.empty() && deadlineMs)
        static_cast<platform::VirtualClock&>(clock).AdvanceTo(*deadlineMs);
    } else if (deadlineMs) {
      const std::uint64_t now = clock.NowMs();
      // A deadline already past gives a zero delay. For deadline 1000 and now 1005 the delay is 0
      // ms, not a wrapped unsigned value.
      const auto delay = std::chrono::milliseconds(*deadlineMs > now ? *deadlineMs - now : 0);
      s.fallbackWake.wait_for(lock, delay, [&] { return s.fallbackWoken || !s.posted.empty(); });
    } else {
      s.fallbackWake.wait(lock, [&] { return s.fallbackWoken || !s.posted.empty(); });
    }
    s.fallbackWoken = false;
  }
  for (auto& e : events) s.input.push_back(std::move(e));
}

// Removes both posted and input-derived messages addressed to hwnd, holding postMutex for both
// lists.
void DropQueuedMessages(HWND hwnd) {
  State& s = S();
  std::lock_guard<std::mutex> lock(s.postMutex);
  std::erase_if(s.posted, [&](const MSG& m) { return m.hwnd == hwnd; });
  std::erase_if(s.inputMessages, [&](const MSG& m) { return m.hwnd == hwnd; });
}

}  // namespace platform::user::detail

using namespace platform::user::detail;

// On the UI thread a dead window makes the post fail with FALSE. From other threads the handle is
// not checked here; TakePosted later drops the message if its window is gone. Time and cursor are
// stamped only on the UI thread. Posts from other threads wake the UI thread through the back end
// and the condition variable, since it may be blocked in PullBackendEvents.
static BOOL Post(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  State& s = S();
  const bool uiThread = OnUiThread();
  if (uiThread && hwnd && !Find(hwnd)) return FALSE;
  MSG m;
  m.hwnd = hwnd;
  m.message = msg;
  m.wParam = wParam;
  m.lParam = lParam;
  if (uiThread) {
    m.time = GetTickCount();
    m.pt = s.cursor;
  }
  {
    std::lock_guard<std::mutex> lock(s.postMutex);
    s.posted.push_back(m);
    s.fallbackWoken = true;
  }
  if (!uiThread) {
    if (platform::display::Backend* b = s.wakeTarget.load()) b->Wake();
    s.fallbackWake.notify_one();
  }
  return TRUE;
}

BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return Post(hwnd, msg, wParam, lParam);
}

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return PostMessageW(hwnd, msg, wParam, lParam);
}

// Only the UI thread's number is accepted. The message goes in without a window, so the
// thread-only filter matches it.
BOOL PostThreadMessageW(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (threadId != S().uiThreadNumber) return FALSE;
  return Post(nullptr, msg, wParam, lParam);
}

// A second call overwrites the code, leaving one pending quit that carries the later code.
void PostQuitMessage(int exitCode) {
  State& s = S();
  s.quitPosted = true;
  s.quitCode = exitCode;
}

// Returns -1 for a null msg or a dead filter window, and FALSE once WM_QUIT is removed. Otherwise
// it loops, blocking between attempts, until a matching message arrives.
BOOL GetMessageW(LPMSG msg, HWND hwnd, UINT first, UINT last) {
  if (!msg) return -1;
  if (hwnd && hwnd != kThreadMessagesOnly && !Find(hwnd)) return -1;
  for (;;) {
    if (Fetch(*msg, hwnd, first, last, true)) {
      Remember(*msg);
      return msg->message == WM_QUIT ? FALSE : TRUE;
    }
    WaitForWork();
  }
}

// When nothing is found, pending drawing is still presented, so loops built on PeekMessage show
// their output.
BOOL PeekMessageW(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove) {
  if (!msg) return FALSE;
  if (hwnd && hwnd != kThreadMessagesOnly && !Find(hwnd)) return FALSE;
  if (Fetch(*msg, hwnd, first, last, (remove & PM_REMOVE) != 0)) {
    if (remove & PM_REMOVE) Remember(*msg);
    return TRUE;
  }
  PresentDirty();
  return FALSE;
}

BOOL WaitMessage() {
  WaitForWork();
  return TRUE;
}

LRESULT DispatchMessageW(const MSG* msg) {
  if (!msg) return 0;
  // A timer message whose lParam holds a callback runs that callback with the current tick count
  // instead of going to the window procedure.
  if (msg->message == WM_TIMER && msg->lParam) {
    const auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    // Only a timer that still exists may run its procedure.
    if (!TimerStillExists(msg->hwnd, msg->wParam, proc)) return 0;
    proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
    return 0;
  }
  Window* w = Find(msg->hwnd);
  // Messages for dead windows or for the desktop are dropped with result 0.
  if (!w || w == S().desktop) return 0;
  const HWND hwnd = msg->hwnd;
  const LRESULT result = Deliver(w, msg->message, msg->wParam, msg->lParam, Source::Posted);
  // A WM_PAINT that was not answered by BeginPaint leaves the window
  // painted anyway, or the queue would offer it for ever.
  if (msg->message == WM_PAINT) {
    // The window is looked up again because its procedure may have destroyed it.
    if (Window* again = Find(hwnd)) {
      again->internalPaint = false;
      if (again->redrawDisabled) SetRectEmpty(&again->update);
    }
  }
  return result;
}

// Work is reported in the high word, limited to the kinds in flags: with only a post pending,
// flags QS_INPUT gives 0. A pending quit counts as a post, and a timer counts only once its
// earliest deadline has passed.
DWORD GetQueueStatus(UINT flags) {
  State& s = S();
  PullBackendEvents(false, std::nullopt);
  DWORD bits = 0;
  {
    std::lock_guard<std::mutex> lock(s.postMutex);
    if (!s.posted.empty() || s.quitPosted) bits |= QS_POSTMESSAGE;
  }
  if (!s.input.empty() || !s.inputMessages.empty()) bits |= QS_INPUT;
  if (FindWindowNeedingPaint(nullptr)) bits |= QS_PAINT;
  const auto due = platform::user::NextTimerDue();
  if (due && *due <= platform::CurrentClock().NowMs()) bits |= QS_TIMER;
  return (bits & flags) << 16;
}

DWORD GetMessageTime() { return S().messageTime; }

DWORD GetMessagePos() {
  const POINT p = S().messagePos;
  // Each coordinate is cut to 16 bits, so x = -1 is stored as 0xFFFF.
  return MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

// The Linux kernel thread id, fetched through the gettid system call.
DWORD GetCurrentThreadId() { return static_cast<DWORD>(::syscall(SYS_gettid)); }

namespace platform::user {

std::uint64_t WaitCount() { return S().waitCount; }

// Drains the queue without blocking and returns how many messages were dispatched. The 100000 cap
// stops messages that repost themselves from looping for ever. A quit is posted again, so the
// outer GetMessage loop still ends.
int PumpPending() {
  int handled = 0;
  MSG msg;
  while (handled < 100000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // leave it for the real loop
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    ++handled;
  }
  PresentDirty();
  return handled;
}

}  // namespace platform::user
