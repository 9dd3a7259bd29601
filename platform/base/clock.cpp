/*
 * Reads the steady clock for the real clock and keeps a process-wide pointer to whichever clock is
 * active.
 */
#include "platform/base/clock.h"

#include <chrono>

namespace platform {

std::uint64_t RealClock::NowMs() const {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

namespace {
RealClock g_realClock;
Clock* g_clock = &g_realClock;
}  // namespace

Clock& CurrentClock() { return *g_clock; }
// Passing nullptr restores the built-in real clock.
void SetClock(Clock* clock) { g_clock = clock ? clock : &g_realClock; }

}  // namespace platform
