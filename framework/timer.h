// A timer component: runs OnTimer every Interval milliseconds while Enabled.
// The platform timer behind it is attached by the windowed layer.
#pragma once

#include <functional>

#include "framework/component.h"

namespace framework {

class TTimer : public TComponent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }
  explicit TTimer(TComponent* owner) : TComponent(owner) {}
  ~TTimer() override;

  bool Enabled() const { return m_enabled; }
  // Raises EInvalidOperation "Not enough timers available" when the system
  // has none left (the timer then stays as it was).
  void SetEnabled(bool enabled);
  unsigned Interval() const { return m_interval; }
  void SetInterval(unsigned ms);
  void Loaded() override;

  TMethod OnTimer;
  // Runs OnTimer (the platform timer calls this).
  void Timer() { OnTimer(this); }

  // The platform side: told whenever the timer should run or stop. Returns
  // false when it could not start one. Empty: the window layer's timers
  // (DefaultTimerDriver).
  using TDriver = std::function<bool(TTimer&, bool run)>;
  TDriver Driver;
  static const TDriver& DefaultTimerDriver();

 private:
  void Update();

  bool m_enabled = true;
  unsigned m_interval = 1000;
  bool m_running = false;
};

}  // namespace framework
