// TQuickIni: the skin definition, an ini-style text. Lines are trimmed;
// empty lines and lines starting with ";" are dropped; a kept line of the
// form "[...]" is a section header. Lookups ignore ASCII letter case, the
// first matching section and the first matching key win, and a key found
// with an empty value yields the default.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace skin {

class TQuickIni {
 public:
  // Replaces the contents by the parsed `text` (8-bit; a NUL byte ends it).
  void LoadFromBytes(std::span<const std::uint8_t> text);
  // As LoadFromBytes; a missing stream leaves the object unchanged.
  void LoadFromStream(const std::vector<std::uint8_t>* stream);

  // Section names in file order, duplicates kept, brackets removed, trimmed.
  std::vector<std::string> ReadSections() const;

  std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;

  // "0x"/"0X" prefixes read as "$"; then an optional sign and decimal
  // digits or "$" and hexadecimal digits (up to 32 bits, two's complement).
  // Anything else, an empty value included, gives the default.
  std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue) const;

  const std::vector<std::string>& Lines() const { return m_lines; }

 private:
  struct Line {
    std::string key;    // before the first "=", trimmed, lower-cased
    std::string value;  // after the first "=", trimmed
    bool isHeader = false;
  };
  struct Header {
    std::string text;
    std::size_t lineIndex = 0;
    // First line of each key up to the next header: lookups stay fast even
    // for a hostile definition with thousands of sections or keys.
    std::unordered_map<std::string, std::size_t> firstLineOfKey;
  };

  std::vector<std::string> m_lines;
  std::vector<Line> m_parsed;  // beside m_lines, one per line
  std::vector<Header> m_headers;
  std::unordered_map<std::string, std::size_t> m_firstHeader;  // lower-cased text -> index in m_headers
};

// Integer conversion used by ReadInteger, exposed for the other readers.
bool ParseSkinInteger(std::string_view text, std::int32_t& value);

}  // namespace skin
