/*
 * Parses the skin definition once into parallel line arrays and per-section key indexes, so
 * lookups never rescan the text. LoadFromBytes fills m_lines, m_parsed and m_headers together.
 * ReadString reaches a parsed value through m_firstHeader and the header's key map, and
 * ReadInteger parses on top of it with ParseSkinInteger.
 */
#include "skin/data/quick_ini.h"

#include "skin/data/text_rules.h"

namespace skin {

void TQuickIni::LoadFromStream(const std::vector<std::uint8_t>* stream) {
  if (stream) LoadFromBytes(*stream);
}

void TQuickIni::LoadFromBytes(std::span<const std::uint8_t> bytes) {
  m_lines.clear();
  m_parsed.clear();
  m_headers.clear();
  m_firstHeader.clear();
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (std::string_view raw : SplitLines(text)) {
    const std::string_view line = TrimControls(raw);
    // Blank and comment lines are not stored, so line indices count kept lines only.
    if (line.empty() || line.front() == ';') continue;
    Line parsed;
    parsed.isHeader = line.front() == '[' && line.back() == ']';
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos) {
      parsed.key = AsciiLower(TrimControls(line.substr(0, equals)));
      parsed.value = std::string(TrimControls(line.substr(equals + 1)));
    }
    if (parsed.isHeader) {
      // emplace leaves an existing entry alone, so the first of duplicate sections, and below of
      // duplicate keys, is the one found. Lines before any header are kept but no lookup reaches
      // them.
      m_firstHeader.emplace(AsciiLower(line), m_headers.size());
      m_headers.push_back(Header{std::string(line), m_lines.size(), {}});
    } else if (!m_headers.empty()) {
      m_headers.back().firstLineOfKey.emplace(parsed.key, m_lines.size());
    }
    m_lines.emplace_back(line);
    m_parsed.push_back(std::move(parsed));
  }
}

std::vector<std::string> TQuickIni::ReadSections() const {
  std::vector<std::string> sections;
  sections.reserve(m_headers.size());
  for (const Header& header : m_headers) {
    // A header starts with [ and ends with ], so it has at least two characters and this substring
    // is always in range.
    const std::string_view inner = std::string_view(header.text).substr(1, header.text.size() - 2);
    sections.emplace_back(TrimControls(inner));
  }
  return sections;
}

std::string TQuickIni::ReadString(std::string_view section, std::string_view key,
                                  std::string_view defaultValue) const {
  // The whole bracketed text is matched, so a header written [ Colours ] is found only with its
  // spaces, though ReadSections trims them.
  const auto header = m_firstHeader.find(AsciiLower("[" + std::string(section) + "]"));
  if (header == m_firstHeader.end()) return std::string(defaultValue);
  const auto& keys = m_headers[header->second].firstLineOfKey;
  const auto line = keys.find(AsciiLower(key));
  // The first line of the key ends the search, even with an empty value.
  if (line == keys.end() || m_parsed[line->second].value.empty()) return std::string(defaultValue);
  return m_parsed[line->second].value;
}

bool ParseSkinInteger(std::string_view s, std::int32_t& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::int64_t magnitude = 0;
  if (i < s.size() && s[i] == '$') {
    ++i;
    if (i == s.size()) return false;
    for (; i < s.size(); ++i) {
      const char c = s[i];
      int digit;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
      } else {
        return false;
      }
      magnitude = magnitude * 16 + digit;
      // Hexadecimal is capped at 32 bits, and a sign then negates modulo 2^32: -$1 gives
      // $FFFFFFFF, that is -1.
      if (magnitude > 0xFFFFFFFFll) return false;
    }
    // Hexadecimal spells the 32 bits: $FFFFFFFF is -1.
    auto bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = 0u - bits;
    value = static_cast<std::int32_t>(bits);
    return true;
  }
  if (i == s.size()) return false;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    magnitude = magnitude * 10 + (s[i] - '0');
    // The cap 2147483648 stops overflow and allows exactly -2147483648; the same magnitude without
    // a sign is rejected below.
    if (magnitude > 2147483648ll) return false;
  }
  if (negative) magnitude = -magnitude;
  if (magnitude > 2147483647ll) return false;
  value = static_cast<std::int32_t>(magnitude);
  return true;
}

std::int32_t TQuickIni::ReadInteger(std::string_view section, std::string_view key,
                                    std::int32_t defaultValue) const {
  std::string s = ReadString(section, key, "");
  // The prefix needs a digit after it: a bare 0x is left as it is, fails to parse and gives the
  // default.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s.replace(0, 2, "$");
  std::int32_t value = 0;
  return ParseSkinInteger(s, value) ? value : defaultValue;
}

}  // namespace skin
