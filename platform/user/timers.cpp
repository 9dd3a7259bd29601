// Timers on the platform clock. WM_TIMER is generated, not queued: a timer
// that is due makes one message when nothing else is pending, and its next
// deadline counts from then, so a slow program never gets a burst.
#include <algorithm>

#include "platform/base/clock.h"
#include "platform/user/internal/ops.h"
#include "platform/user/layer.h"
#include "platform/user/message_calls.h"

namespace platform::user::detail {

namespace {
// Shorter requests are raised to 10 ms, so SetTimer with 0 fires every 10 ms.
constexpr UINT kMinimumInterval = 10;
constexpr UINT kMaximumInterval = 0x7FFFFFFF;
}  // namespace

void KillWindowTimers(HWND hwnd) {
  // Every timer of the window goes, whatever its id.
  auto& timers = S().timers;
  timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
               timers.end());
}

bool NextTimerMessage(MSG& out, HWND filter, UINT first, UINT last, bool remove) {
  State& s = S();
  const std::uint64_t now = platform::CurrentClock().NowMs();
  Timer* best = nullptr;
  for (Timer& t : s.timers) {
    if (t.due > now || !MatchesFilter(t.hwnd, WM_TIMER, filter, first, last)) continue;
    // Among due timers the earliest deadline wins, and on equal deadlines the one set first wins,
    // by its order number.
    if (!best || t.due < best->due || (t.due == best->due && t.order < best->order)) best = &t;
  }
  if (!best) return false;
  out = MSG{};
  out.hwnd = best->hwnd;
  out.message = WM_TIMER;
  out.wParam = best->id;
  // The callback travels in lParam, so the dispatcher can call it.
  out.lParam = reinterpret_cast<LPARAM>(best->proc);
  out.time = static_cast<DWORD>(now);
  out.pt = s.cursor;
  // Only a removing read reschedules it; a peek leaves the timer due, so the next read finds it
  // again.
  if (remove) best->due = now + best->interval;
  return true;
}

// All three must match, so a timer that SetTimer has since given a different callback no longer
// counts.
bool TimerStillExists(HWND hwnd, UINT_PTR id, TIMERPROC proc) {
  for (const Timer& t : S().timers)
    if (t.hwnd == hwnd && t.id == id && t.proc == proc) return true;
  return false;
}

}  // namespace platform::user::detail

using namespace platform::user::detail;

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
  State& s = S();
  // A window handle that no longer exists creates nothing and gives 0.
  if (hwnd && !Find(hwnd)) return 0;
  const UINT interval = std::clamp(elapseMs, kMinimumInterval, kMaximumInterval);
  const std::uint64_t due = platform::CurrentClock().NowMs() + interval;
  if (hwnd) {
    // Setting an existing window timer again replaces its interval, callback and deadline instead
    // of adding a second one.
    for (Timer& t : s.timers)
      if (t.hwnd == hwnd && t.id == id) {
        t.interval = interval;
        t.due = due;
        t.proc = proc;
        return id ? id : 1;
      }
  } else {
    // Without a window the id names an existing thread timer or is made up.
    bool replaced = false;
    for (Timer& t : s.timers)
      if (!t.hwnd && t.id == id && id != 0) {
        t.interval = interval;
        t.due = due;
        t.proc = proc;
        replaced = true;
      }
    if (replaced) return id;
    do {
      // New thread ids come from a counter that skips any id a thread timer still uses.
      id = ++s.nextThreadTimerId;
    } while (std::any_of(s.timers.begin(), s.timers.end(), [&](const Timer& t) { return !t.hwnd && t.id == id; }));
  }
  // nextTimerOrder gives each new timer a rising number, which NextTimerMessage uses to break
  // deadline ties.
  s.timers.push_back(Timer{hwnd, id, interval, due, proc, s.nextTimerOrder++});
  return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  auto& timers = S().timers;
  const auto before = timers.size();
  timers.erase(std::remove_if(timers.begin(), timers.end(),
                              [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; }),
               timers.end());
  // TRUE only when some timer was actually removed; a null hwnd removes a thread timer.
  return timers.size() != before ? TRUE : FALSE;
}

// The millisecond clock cut to 32 bits, so it wraps after about 49.7 days.
DWORD GetTickCount() { return static_cast<DWORD>(platform::CurrentClock().NowMs()); }

namespace platform::user {

std::optional<std::uint64_t> NextTimerDue() {
  std::optional<std::uint64_t> next;
  // The earliest deadline of all timers, including ones already due and ignoring any filter; empty
  // when there are no timers.
  for (const Timer& t : S().timers)
    if (!next || t.due < *next) next = t.due;
  return next;
}

}  // namespace platform::user
