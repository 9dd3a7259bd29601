#include "platform/user/internal/text_util.h"

#include <algorithm>
#include <cstring>

#include "platform/base/utf.h"

namespace platform::user::detail {

std::size_t WideLength(LPCWSTR text) {
  if (!text) return 0;
  std::size_t n = 0;
  while (text[n]) ++n;
  return n;
}

std::u16string WideOrEmpty(LPCWSTR text) { return text ? std::u16string(text, WideLength(text)) : std::u16string(); }

std::u16string FromNarrow(LPCSTR text) { return text ? Utf8ToUtf16(text) : std::u16string(); }

int CopyOut(std::u16string_view text, LPWSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size) - 1);
  std::copy_n(text.data(), n, buffer);
  buffer[n] = 0;
  return static_cast<int>(n);
}

int CopyOut(std::string_view text, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size) - 1);
  // Step back over continuation bytes so no sequence is cut in half.
  if (n < text.size())
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
  return static_cast<int>(n);
}

namespace {
char16_t Fold(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
  // Latin Extended-A pairs upper and lower case next to each other; which
  // of the two comes first flips in two runs.
  const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if (c >= 0x100 && c < 0x180 && c != 0x138 && c != 0x149 && ((c & 1) == (oddUpper ? 1 : 0)))
    return static_cast<char16_t>(c + 1);
  return c;
}
}  // namespace

bool EqualNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Fold(a[i]) != Fold(b[i])) return false;
  return true;
}

}  // namespace platform::user::detail
