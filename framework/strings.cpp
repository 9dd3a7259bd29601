/*
 * Keeps an ordered vector of text lines and reports each change through Changed, which calls
 * OnChange; reads never call it. Out-of-range indices are ignored or read as empty text, while
 * Insert clamps. Text and SetText convert between the list and CR LF text. The name/value helpers
 * split a line at its first "=" and read rows through Strings, so a bad index gives empty results.
 */
#include "framework/strings.h"

#include <algorithm>

namespace framework {

const TClassInfo& TStrings::StaticClass() {
  static const TClassInfo info("TStrings", &TPersistent::StaticClass());
  return info;
}

const TClassInfo& TStringList::StaticClass() {
  static const TClassInfo info("TStringList", &TStrings::StaticClass());
  return info;
}

const std::string& TStrings::Strings(int index) const {
  // The result is returned by reference for bad indices, so it must outlive every call, which a
  // function-local static does.
  static const std::string empty;
  if (index < 0 || index >= Count()) return empty;
  return m_lines[static_cast<std::size_t>(index)];
}

void TStrings::Put(int index, const std::string& line) {
  if (index < 0 || index >= Count()) return;
  m_lines[static_cast<std::size_t>(index)] = line;
  Changed();
}

int TStrings::Add(const std::string& line) {
  m_lines.push_back(line);
  Changed();
  return Count() - 1;
}

void TStrings::Insert(int index, const std::string& line) {
  // With 3 lines, index 7 becomes 3 and appends, and index -2 becomes 0 and prepends.
  index = std::clamp(index, 0, Count());
  m_lines.insert(m_lines.begin() + index, line);
  Changed();
}

void TStrings::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  m_lines.erase(m_lines.begin() + index);
  Changed();
}

void TStrings::Clear() {
  // Clearing an empty list is no change, so OnChange is not raised.
  if (m_lines.empty()) return;
  m_lines.clear();
  Changed();
}

int TStrings::IndexOf(std::string_view line) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(m_lines[static_cast<std::size_t>(i)], line)) return i;
  return -1;
}

std::string TStrings::Text() const {
  std::string text;
  for (const std::string& line : m_lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

void TStrings::SetText(std::string_view text) {
  m_lines.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    // A lone CR, a lone LF and a CR LF pair each end one line. For example, "a\r\n\r\nb\n" gives
    // "a", "" and "b", and no trailing empty line because the loop stops when start reaches the
    // end.
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      m_lines.emplace_back(text.substr(start));
      break;
    }
    m_lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  // Raised even when the new lines equal the old ones.
  Changed();
}

std::string TStrings::Names(int index) const {
  const std::string& line = Strings(index);
  std::size_t eq = line.find('=');
  return eq == std::string::npos ? std::string() : line.substr(0, eq);
}

std::string TStrings::ValueFromIndex(int index) const {
  const std::string& line = Strings(index);
  std::size_t eq = line.find('=');
  return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

int TStrings::IndexOfName(std::string_view name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::string& line = m_lines[static_cast<std::size_t>(i)];
    std::size_t eq = line.find('=');
    if (eq != std::string::npos && SameText(std::string_view(line).substr(0, eq), name)) return i;
  }
  return -1;
}

std::string TStrings::Values(std::string_view name) const {
  int i = IndexOfName(name);
  return i < 0 ? std::string() : ValueFromIndex(i);
}

void TStrings::Assign(const TPersistent& source) {
  if (auto* other = dynamic_cast<const TStrings*>(&source)) {
    // Without this check, self-assignment would copy the vector onto itself and raise OnChange
    // needlessly.
    if (other == this) return;
    m_lines = other->m_lines;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

void TStrings::Changed() {
  // An empty std::function throws when called, so a list nobody listens to must skip the call.
  if (OnChange) OnChange();
}

}  // namespace framework
