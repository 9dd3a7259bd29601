/*
 * Exercises the INI reader and the skin value helpers built on it. Each test feeds text through
 * Parse into a TQuickIni, then checks the lines kept, the sections listed and the values read back
 * against a default. The rules pinned down are: section and key lookup ignores case but not inner
 * spaces; the first section or key of a name wins; integers may be decimal, $ hex or 0x hex within
 * 32 bits; colours are packed triples; bitmap names are reduced to a file name. A stress test at
 * the end checks the same rules across tens of thousands of sections and keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/data/quick_ini.h"
#include "skin/data/skin_values.h"

namespace {

// The span points into the caller's string without copying. Callers pass temporaries and use the
// ini afterwards, so the tests rely on LoadFromBytes keeping its own copy of the lines.
skin::TQuickIni Parse(const std::string& text) {
  skin::TQuickIni ini;
  ini.LoadFromBytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  return ini;
}

TEST(QuickIni, KeepsTrimmedLinesWithoutCommentsOrBlanks) {
  // Trace: the spaces around [Buttons] and the trailing tab are trimmed. The blank line and both
  // comment lines are dropped; the second comment ends at a bare CR, so Bitmap starts a line of
  // its own. The line made only of bytes below space also vanishes, which leaves three lines.
  const auto ini = Parse("  [Buttons]  \r\n\r\n   ; indented comment\n;comment\rBitmap = a.bmp\t\r\n\x01\x02\r\n[b]");
  EXPECT_EQ(ini.Lines(), (std::vector<std::string>{"[Buttons]", "Bitmap = a.bmp", "[b]"}));
  // Section names come back without their brackets.
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Buttons", "b"}));
}

TEST(QuickIni, SectionsAreFoundIgnoringCaseButNotWithInnerSpaces) {
  const auto ini = Parse("[buttons]\nA=1\n[ Progress ]\nB=2\n[Dup]\nC=first\n[dup]\nC=second\nD=4\n");
  EXPECT_EQ(ini.ReadString("Buttons", "a", "-"), "1");
  // The header was written as [ Progress ], and lookup compares the untrimmed text between the
  // brackets, so the plain name misses. ReadSections below still lists it trimmed.
  EXPECT_EQ(ini.ReadString("Progress", "B", "-"), "-");
  EXPECT_EQ(ini.ReadString(" Progress ", "B", "-"), "2");
  // The first section of a name counts; its keys end at the next header.
  EXPECT_EQ(ini.ReadString("DUP", "C", "-"), "first");
  // D sits under the second header, [dup], which lookup never reaches because the first [Dup]
  // already matched.
  EXPECT_EQ(ini.ReadString("Dup", "D", "-"), "-");
  // Duplicate headers are all listed, in file order.
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"buttons", "Progress", "Dup", "dup"}));
}

TEST(QuickIni, FirstOccurrenceOfAKeyWinsEvenWhenEmpty) {
  const auto ini = Parse("[S]\nKey=\nKey=late\nOther = a = b \nnoequals\n  =orphan\nTwice=1\ntwice=2\n");
  // The empty Key= still shadows Key=late, and an empty value reads as the default.
  EXPECT_EQ(ini.ReadString("S", "key", "default"), "default");
  // The value is split at the first '=' and trimmed at both ends, so the inner "= b" stays.
  EXPECT_EQ(ini.ReadString("S", "other", ""), "a = b");
  EXPECT_EQ(ini.ReadString("S", "TWICE", ""), "1");
  EXPECT_EQ(ini.ReadString("S", "", "dflt"), "dflt");  // "noequals" has the empty key, no value
  EXPECT_EQ(ini.ReadString("Missing", "Key", "x"), "x");
}

TEST(QuickIni, ReadIntegerAcceptsDecimalDollarAndZeroX) {
  struct Case {
    const char* value;
    std::int32_t expected;
  };
  // -99 marks a value rejected in favour of the default. A sign may precede $ but not 0x, so -$10
  // gives -16 while -0x10 fails. $FFFFFFFF fits 32 bits and reads as -1, but $100000000 and
  // 2147483648 overflow. Outer spaces are trimmed, as "  42  " shows.
  const Case cases[] = {
      {"0x1F", 31},        {"0X1f", 31},          {"$1F", 31},           {"0x", -99},
      {"-12", -12},        {"+7", 7},             {"12a", -99},          {"", -99},
      {"$", -99},          {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
      {"2147483648", -99}, {"$FFFFFFFF", -1},     {"$100000000", -99},   {"-$10", -16},
      {"-0x10", -99},      {"1 2", -99},          {"  42  ", 42},        {"0x0x1", -99},
  };
  for (const Case& c : cases) {
    // Each case is read from its own one-key section.
    const auto ini = Parse(std::string("[S]\nK=") + c.value + "\n");
    EXPECT_EQ(ini.ReadInteger("S", "K", -99), c.expected) << '"' << c.value << '"';
  }
}

TEST(QuickIni, BinaryJunkAndHugeLinesParseWithoutHarm) {
  std::string text = "[S]\nK=5\n";
  // A 1 MiB key with a 1000-byte value sits after K, so K must still be found.
  text += std::string(1 << 20, 'x') + "=" + std::string(1000, 'y') + "\n";
  // 37 is odd and so shares no factor with 256, so i*37 reaches every byte value exactly twice
  // across 512 steps. These include NUL, CR, LF and '['.
  for (int i = 0; i < 512; ++i) text += static_cast<char>(i * 37);
  const auto ini = Parse(text);
  EXPECT_EQ(ini.ReadInteger("S", "K", 0), 5);
  skin::TQuickIni unchanged = Parse("[A]\nx=1");
  // A null stream leaves the earlier content as it was.
  unchanged.LoadFromStream(nullptr);
  EXPECT_EQ(unchanged.ReadString("A", "x", ""), "1");
}

TEST(SkinValues, ColourValues) {
  struct Case {
    const char* value;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {"237 242 249", 237u | 242u << 8 | 249u << 16},
      {"255", 0},                                       // no number ended: nothing set
      {"1 2", 1},                                       // blue only follows red and green
      {"10,20;30", 10u | 20u << 8 | 30u << 16},
      {"1 2 3 4 5", 1u | 2u << 8 | 3u << 16},
      {"256 257 511", 0u | 1u << 8 | 255u << 16},       // modulo 256
      {"  9  8  7  ", 9u | 8u << 8 | 7u << 16},
      {"99999999999999999999 1 1", 255u | 1u << 8 | 1u << 16},  // 10^20 - 1 is 255 modulo 256
  };
  // Red takes the low byte, then green, then blue. For example, 237 242 249 packs to 0xF9F2ED,
  // which ReadColour is checked against below.
  for (const Case& c : cases) EXPECT_EQ(skin::ParseColourValue(c.value), c.expected) << c.value;

  const auto ini = Parse("[Colours]\nButtonFace=237 242 249\nEmpty=\n");
  // Section and key names match regardless of case.
  EXPECT_EQ(skin::ReadColour(ini, "colours", "buttonface", 7), 0xF9F2EDu);
  // An empty value falls back to the default, like a missing key.
  EXPECT_EQ(skin::ReadColour(ini, "Colours", "Empty", 7), 7u);
  EXPECT_EQ(skin::ReadColour(ini, "Colours", "Missing", 7), 7u);
}

TEST(SkinValues, BitmapReferences) {
  struct Case {
    const char* value;
    const char* expected;  // nullptr: the bitmap is emptied
  };
  // A folder prefix is cut at the last '\' or ':'. The rest must end in a lowercase ".bmp" and
  // keep a name before it, so "folder\" and ".BMP" are both rejected.
  const Case cases[] = {
      {"Buttons.bmp", "Buttons.bmp"},
      {"skins\\blue\\Buttons.bmp", "Buttons.bmp"},
      {"skins\\blue\\Buttons.BMP", nullptr},
      {"C:Frame.bmp", "Frame.bmp"},
      {"a.bmp.png", nullptr},
      {"folder\\", nullptr},
      {"", nullptr},
      {"noext", nullptr},
      {"dir/x.bmp", "dir/x.bmp"},  // only "\" and ":" separate folders
  };
  for (const Case& c : cases) {
    const auto name = skin::BitmapEntryName(c.value);
    if (c.expected) {
      ASSERT_TRUE(name.has_value()) << c.value;
      EXPECT_EQ(*name, c.expected);
    } else {
      EXPECT_FALSE(name.has_value()) << c.value;
    }
  }
}

}  // namespace

namespace {

TEST(QuickIni, ManySectionsAndKeysKeepTheFirstOccurrenceRules) {
  std::string text;
  // 20000 sections, each holding K=i followed by a later K=late that must lose.
  for (int i = 0; i < 20000; ++i) text += "[S" + std::to_string(i) + "]\nK=" + std::to_string(i) + "\nK=late\n";
  // [s5] repeats S5 regardless of case, so its value must lose to K=5.
  text += "[s5]\nK=duplicate section\n[Big]\n";
  for (int i = 0; i < 20000; ++i) text += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
  const auto ini = Parse(text);
  EXPECT_EQ(ini.ReadString("s19999", "k", ""), "19999");
  EXPECT_EQ(ini.ReadString("S5", "K", ""), "5");
  EXPECT_EQ(ini.ReadString("big", "KEY19999", ""), "19999");
  // [Big] holds only the Key<n> entries, not K.
  EXPECT_EQ(ini.ReadString("big", "K", "none"), "none");
  // 20000 numbered sections plus [s5] and [Big] give 20002, because duplicates are counted.
  EXPECT_EQ(ini.ReadSections().size(), 20002u);
}

}  // namespace
