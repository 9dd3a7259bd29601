// The text semantics of the integer spin field: which typed characters it
// accepts, how its text reads as a value, and stepping by Increment.
#pragma once

#include <string>
#include <string_view>

namespace framework {

class TSpinEditModel {
 public:
  // Digits, "+", "-", the decimal separator and control characters other
  // than Enter (13) are accepted; everything else never reaches the text.
  static bool AcceptsChar(char32_t key, char32_t decimalSeparator = U'.');

  int MinValue() const { return m_min; }
  void SetMinValue(int value) { m_min = value; }
  int MaxValue() const { return m_max; }
  void SetMaxValue(int value) { m_max = value; }
  int Increment() const { return m_increment; }
  void SetIncrement(int value) { m_increment = value; }

  const std::string& Text() const { return m_text; }
  void SetText(std::string text) { m_text = std::move(text); }

  // The text as a signed decimal integer (blanks around it ignored); text
  // that is not one, or does not fit in 32 bits, reads as MinValue.
  int Value() const;
  // Writes the value, limited to the bounds, as decimal text.
  void SetValue(int value);
  // Limits `value` to [MinValue, MaxValue]; equal bounds (0 and 0) mean no
  // bounds.
  int CheckValue(long long value) const;

  // The arrows: Value +/- Increment, limited; never overflows.
  void StepUp();
  void StepDown();

 private:
  int m_min = 0;
  int m_max = 100;
  int m_increment = 1;
  std::string m_text = "0";
};

}  // namespace framework
