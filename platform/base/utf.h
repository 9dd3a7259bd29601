// UTF-8 <-> UTF-16 conversion for the narrow and wide calls. Malformed input
// becomes U+FFFD instead of failing: text from files is never trusted.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
std::u32string Utf8ToUtf32(std::string_view utf8);
std::u16string Utf32ToUtf16(std::u32string_view utf32);

}  // namespace platform
