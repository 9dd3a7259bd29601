#include "framework/error_text.h"

#include "platform/base/utf.h"

namespace framework {

std::string ErrorDisplayText(std::string_view message) {
  std::string text(message);
  if (text.empty()) return text;
  // The last character, not the last byte: a UTF-8 tail byte is not a letter.
  std::u32string chars = platform::Utf8ToUtf32(text);
  if (!chars.empty() && chars.back() > U'.') text += '.';
  return text;
}

std::vector<std::string> MessageLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

}  // namespace framework
