// Value syntaxes of the skin definition beyond plain integers: colours
// ("237 242 249", red first) and bitmap references ("Buttons.bmp").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "skin/data/quick_ini.h"

namespace skin {

// A colour value: digits are collected, a non-digit ends a number, the first
// three numbers are red, green, blue (each modulo 256); trailing digits
// count as blue only when exactly red and green were set. Unset components
// are 0. Returns red + green * 256 + blue * 65536.
std::uint32_t ParseColourValue(std::string_view value);

// ReadString then ParseColourValue; an empty value gives `defaultColour`.
std::uint32_t ReadColour(const TQuickIni& ini, std::string_view section, std::string_view key,
                         std::uint32_t defaultColour);

// The archive entry a bitmap value names: the text after the last "\" or
// ":", when it ends in exactly ".bmp" (lower case). nullopt means the
// bitmap is to be emptied.
std::optional<std::string> BitmapEntryName(std::string_view value);

}  // namespace skin
