// The value model of the progress gauge: MinValue, MaxValue and Progress
// (signed 32-bit), PercentDone truncated, and repaint requests only when
// PercentDone changes. The gauge control paints from it.
#pragma once

#include <cstdint>
#include <functional>

namespace framework {

class TGaugeModel {
 public:
  int MinValue() const { return m_min; }
  int MaxValue() const { return m_max; }
  int Progress() const { return m_progress; }

  // Raises EInvalidOperation "Value must be between -2147483647 and %d"
  // (MaxValue - 1) for a value above MaxValue, changing nothing; raises
  // Progress to it when Progress lies below.
  void SetMinValue(int value);
  // Raises EInvalidOperation "Value must be between %d and 2147483647"
  // (MinValue + 1) for a value below MinValue, changing nothing; lowers
  // Progress to it when Progress lies above.
  void SetMaxValue(int value);
  // Clamps into [MinValue, MaxValue].
  void SetProgress(int value);
  // Adds `amount` to Progress (clamped; never overflows).
  void AddProgress(int amount);

  // 0 when MaxValue = MinValue; else (Progress - MinValue) * 100 /
  // (MaxValue - MinValue), truncated toward zero.
  int PercentDone() const;

  // Width in pixels of the bar inside an area `innerWidth` wide: innerWidth
  // * PercentDone / 100, truncated and limited to innerWidth; 0 draws none.
  int BarWidth(int innerWidth) const;

  // Repaints asked for so far, and the hook that carries them out.
  int RepaintRequests() const { return m_repaints; }
  std::function<void()> OnRepaint;

 private:
  // Runs `change`, then asks for a repaint when PercentDone moved.
  template <typename F>
  void Changing(F change);

  int m_min = 0;
  int m_max = 100;
  int m_progress = 0;
  int m_repaints = 0;
};

}  // namespace framework
