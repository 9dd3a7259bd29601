// One clock for the whole platform layer: timers, GetTickCount, double-click
// timing and message times read it. The real clock is monotonic; the virtual
// clock only moves when told to, so tests run a ten-minute period in
// milliseconds and never sleep.
#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary fixed start; never goes backwards.
  virtual std::uint64_t NowMs() const = 0;
  // True for the virtual clock: waiting for a deadline means jumping to it.
  virtual bool IsVirtual() const = 0;
};

class RealClock final : public Clock {
 public:
  std::uint64_t NowMs() const override;
  bool IsVirtual() const override { return false; }
};

class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(std::uint64_t startMs = 1000) : m_now(startMs) {}
  std::uint64_t NowMs() const override { return m_now.load(); }
  bool IsVirtual() const override { return true; }
  void Advance(std::uint64_t ms) { m_now += ms; }
  // Moves forward to `ms`; never backwards.
  void AdvanceTo(std::uint64_t ms) {
    std::uint64_t now = m_now.load();
    while (ms > now && !m_now.compare_exchange_weak(now, ms)) {
    }
  }

 private:
  std::atomic<std::uint64_t> m_now;
};

// The process-wide clock. Starts as the real clock; the headless display
// installs a virtual one. `SetClock` does not take ownership.
Clock& CurrentClock();
void SetClock(Clock* clock);

}  // namespace platform
