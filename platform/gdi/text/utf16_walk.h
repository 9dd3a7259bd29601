// Walks UTF-16 text by code point. Surrogate pairs become one code point,
// a lone surrogate becomes U+FFFD.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform::text {

// Decodes the code point at `i`; *units receives how many code units it took.
inline char32_t CodePointAt(std::u16string_view s, std::size_t i, std::size_t* units) {
  const char16_t c = s[i];
  *units = 1;
  if (c >= 0xD800 && c <= 0xDBFF) {
    if (i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      *units = 2;
      return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (static_cast<char32_t>(s[i + 1]) - 0xDC00);
    }
    return 0xFFFD;
  }
  if (c >= 0xDC00 && c <= 0xDFFF) return 0xFFFD;
  return c;
}

// fn(codePoint, index, units) for each code point in order.
template <class Fn>
void ForEachCodePoint(std::u16string_view s, Fn&& fn) {
  std::size_t units = 1;
  for (std::size_t i = 0; i < s.size(); i += units) fn(CodePointAt(s, i, &units), i, units);
}

}  // namespace platform::text
