// Small text helpers shared by the narrow and wide calls.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/win_types.h"

namespace platform::user::detail {

// Length of a terminated UTF-16 string (nullptr: 0).
std::size_t WideLength(LPCWSTR text);
std::u16string WideOrEmpty(LPCWSTR text);
std::u16string FromNarrow(LPCSTR text);  // UTF-8 -> UTF-16, nullptr: empty
// Copies into a buffer of `size` units, terminated, truncated to fit;
// returns the units copied (without the terminator), 0 for no room.
int CopyOut(std::u16string_view text, LPWSTR buffer, int size);
// Same for UTF-8, never splitting a multi-byte sequence.
int CopyOut(std::string_view text, LPSTR buffer, int size);
// Case-insensitive comparison (ASCII letters and Latin letters by simple
// folding), as class and property names compare.
bool EqualNoCase(std::u16string_view a, std::u16string_view b);

}  // namespace platform::user::detail
