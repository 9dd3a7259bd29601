/*
 * Holds the spin field's text and reads it as an int on demand; SetValue and the steps rewrite the
 * text from a value clamped by CheckValue.
 */
#include "framework/spin_edit_model.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace framework {

bool TSpinEditModel::AcceptsChar(char32_t key, char32_t decimalSeparator) {
  if (key >= U'0' && key <= U'9') return true;
  if (key == U'+' || key == U'-' || key == decimalSeparator) return true;
  // Control characters pass so that editing keys such as Backspace (8) still reach the field;
  // Enter (13) is refused.
  return key < 0x20 && key != 13;
}

int TSpinEditModel::Value() const {
  std::string_view text = m_text;
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // from_chars rejects a leading '+', so one is stripped by hand here. A lone "+" becomes empty
    // and reads as MinValue.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) return m_min;
  }
  if (text.empty()) return m_min;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  // Trailing characters such as "12a", and values that overflow int, both read as MinValue; with
  // MinValue 0, "abc" reads as 0.
  if (error != std::errc() || end != text.data() + text.size()) return m_min;
  return value;
}

int TSpinEditModel::CheckValue(long long value) const {
  // With bounds 0..100, 95 + 10 gives 100. When both bounds are equal, only the int range applies.
  if (m_max != m_min) value = std::clamp<long long>(value, m_min, m_max);
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void TSpinEditModel::SetValue(int value) { m_text = std::to_string(CheckValue(value)); }

void TSpinEditModel::StepUp() {
  // Adding in long long keeps INT_MAX + 1 from overflowing before the clamp.
  m_text = std::to_string(CheckValue(static_cast<long long>(Value()) + m_increment));
}

void TSpinEditModel::StepDown() {
  m_text = std::to_string(CheckValue(static_cast<long long>(Value()) - m_increment));
}

}  // namespace framework
