// Small text rules shared by the archive and definition readers: ASCII
// lower-casing (names compare without regard to ASCII letter case),
// trimming of spaces and control characters, and line splitting.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace skin {

std::string AsciiLower(std::string_view text);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Removes leading and trailing bytes <= 0x20 (spaces and control characters).
std::string_view TrimControls(std::string_view text);

// Splits at CR, LF or CR LF; a NUL byte ends the text; a final line break adds
// no empty line. Empty lines in between are kept.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace skin
