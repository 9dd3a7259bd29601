/*
 * Keeps a gauge's minimum, maximum and progress with min ≤ progress ≤ max, and derives the
 * percentage done and the bar width from them. Every change goes through Changing, which counts a
 * repaint and calls OnRepaint only when the whole-number percentage differs afterwards.
 */
#include "framework/gauge_model.h"

#include <algorithm>
#include <climits>
#include <string>

#include "framework/exception.h"

namespace framework {

namespace {

std::string OutOfRange(std::int64_t low, std::int64_t high) {
  return "Value must be between " + std::to_string(low) + " and " + std::to_string(high);
}

}  // namespace

template <typename F>
void TGaugeModel::Changing(F change) {
  int before = PercentDone();
  change();
  if (PercentDone() != before) {
    ++m_repaints;
    if (OnRepaint) OnRepaint();
  }
}

void TGaugeModel::SetMinValue(int value) {
  if (value == m_min) return;
  if (value > m_max) throw EInvalidOperation(OutOfRange(-INT_MAX, static_cast<std::int64_t>(m_max) - 1));
  Changing([&] {
    m_min = value;
    // Raising the minimum pulls the progress up with it.
    if (m_progress < value) m_progress = value;
  });
}

void TGaugeModel::SetMaxValue(int value) {
  if (value == m_max) return;
  if (value < m_min) throw EInvalidOperation(OutOfRange(static_cast<std::int64_t>(m_min) + 1, INT_MAX));
  Changing([&] {
    m_max = value;
    // Lowering the maximum pulls the progress down with it.
    if (m_progress > value) m_progress = value;
  });
}

void TGaugeModel::SetProgress(int value) {
  value = std::clamp(value, m_min, m_max);
  if (value == m_progress) return;
  Changing([&] { m_progress = value; });
}

void TGaugeModel::AddProgress(int amount) {
  // The sum is taken in 64 bits, so adding to INT_MAX cannot overflow. SetProgress then clamps the
  // result into the gauge's range.
  std::int64_t sum = static_cast<std::int64_t>(m_progress) + amount;
  SetProgress(static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX)));
}

int TGaugeModel::PercentDone() const {
  // 64-bit: the span of two 32-bit values does not fit in 32 bits.
  std::int64_t span = static_cast<std::int64_t>(m_max) - m_min;
  if (span == 0) return 0;
  std::int64_t done = static_cast<std::int64_t>(m_progress) - m_min;
  // Truncates: with min 0, max 200 and progress 3, the result is 300 / 200 = 1.
  return static_cast<int>(done * 100 / span);
}

int TGaugeModel::BarWidth(int innerWidth) const {
  if (innerWidth <= 0) return 0;
  // Example: an inner width of 150 at 40 percent gives 60 pixels.
  std::int64_t width = static_cast<std::int64_t>(innerWidth) * PercentDone() / 100;
  return static_cast<int>(std::clamp<std::int64_t>(width, 0, innerWidth));
}

}  // namespace framework
