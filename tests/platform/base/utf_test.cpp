/*
 * Tests the UTF-8 and UTF-16 converters: round trips, surrogate pairs, and replacement of
 * malformed input with U+FFFD.
 */
#include "platform/base/utf.h"

#include <gtest/gtest.h>

namespace {

using platform::Utf16ToUtf8;
using platform::Utf8ToUtf16;

TEST(Utf, CzechRoundTrip) {
  const std::string czech = "Déšť, Bouřka, Piáno — Rychlá, účinná relaxace";
  const std::u16string wide = Utf8ToUtf16(czech);
  // é is a single UTF-16 unit, so it sits at index 1, straight after D.
  EXPECT_EQ(wide[1], u'é');
  EXPECT_EQ(Utf16ToUtf8(wide), czech);
}

TEST(Utf, AstralCharactersUseSurrogatePairs) {
  const std::u16string wide = Utf8ToUtf16("\xF0\x9F\x8E\xB5");  // U+1F3B5
  ASSERT_EQ(wide.size(), 2u);
  // 0x1F3B5 - 0x10000 = 0xF3B5; its top ten bits, 0x3C, give 0xD800 + 0x3C = 0xD83C, and its low
  // ten bits, 0x3B5, give 0xDC00 + 0x3B5 = 0xDFB5.
  EXPECT_EQ(wide[0], 0xD83C);
  EXPECT_EQ(wide[1], 0xDFB5);
  EXPECT_EQ(Utf16ToUtf8(wide), "\xF0\x9F\x8E\xB5");
}

TEST(Utf, MalformedInputBecomesReplacementCharacters) {
  struct Case { std::string bytes; std::u16string expected; };
  const Case cases[] = {
      {"\xC3", u"\uFFFD"},                 // truncated sequence
      {"\xC0\xAF", u"\uFFFD"},             // overlong "/"
      {"\xED\xA0\x80", u"\uFFFD"},         // encoded surrogate
      {"a\xFF" "b", u"a\uFFFDb"},          // invalid lead byte
  };
  // Each bad sequence collapses to one U+FFFD, and the valid bytes around it are kept.
  for (const Case& c : cases) EXPECT_EQ(Utf8ToUtf16(c.bytes), c.expected);
  EXPECT_EQ(Utf16ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");  // lone surrogate
}

}  // namespace
