/*
 * Tests TSkinReader, which opens a skin archive (compressed or already unpacked), checks its
 * version, splits its name list and hands out entries by name. Archives come either from the
 * skinpack writer or from RawArchive, which lays out the bytes by hand so that broken sizes,
 * versions and name lists can be fed in. A message sink records user messages for each test and is
 * restored afterwards. Problems() collects the faults that the tests expect damaged input to
 * produce.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/data/skin_message.h"
#include "skin/data/skin_reader.h"
#include "tools/skinpack/archive_writer.h"
#include "tools/skinpack/lzh_encoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }
std::string S(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Writes value little-endian, low byte first, at offset at; the vector must already reach at + 4.
void PutInt32(Bytes& out, std::size_t at, std::int32_t value) {
  for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
}

// Hand-made archive: header, raw name list text, the given sizes, data.
Bytes RawArchive(const std::string& names, const std::vector<std::int32_t>& sizes, const std::string& data,
                 std::int32_t version = 20000) {
  // The header is 16 zero bytes, with the version at offset 0 and the name-list length at offset
  // 4. Names start at offset 16, followed by one int32 per size and then the data.
  Bytes out(16, 0);
  PutInt32(out, 0, version);
  PutInt32(out, 4, static_cast<std::int32_t>(names.size()));
  out.insert(out.end(), names.begin(), names.end());
  for (const std::int32_t size : sizes) {
    out.resize(out.size() + 4);
    PutInt32(out, out.size() - 4, size);
  }
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

class SkinReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_previous = skin::SetSkinMessageFunction([this](const std::string& text) { m_messages.push_back(text); });
  }
  void TearDown() override { skin::SetSkinMessageFunction(m_previous); }

  skin::SkinMessageFunction m_previous;
  std::vector<std::string> m_messages;
  skin::TSkinReader m_reader;
};

TEST_F(SkinReaderTest, LoadsPackedArchiveAndExtractsByNameInAnyCase) {
  const Bytes archive = skinpack::BuildArchive({{"Buttons.bmp", B("button bytes")},
                                                {"Skin.INI", B("[Buttons]")},
                                                {"Other.ini", B("second ini")},
                                                {"Empty.bmp", {}}});
  ASSERT_TRUE(m_reader.Load(skinpack::LzhCompress(archive)));
  EXPECT_TRUE(m_messages.empty());
  // Names are lower-cased and kept in archive order.
  EXPECT_EQ(m_reader.Names(), (std::vector<std::string>{"buttons.bmp", "skin.ini", "other.ini", "empty.bmp"}));
  EXPECT_EQ(m_reader.UnpackedBytes(), archive.size());
  EXPECT_TRUE(m_reader.Problems().empty());

  EXPECT_EQ(S(m_reader.Extract("BUTTONS.BMP")), "button bytes");
  EXPECT_EQ(S(m_reader.Extract("other.ini")), "second ini");
  EXPECT_TRUE(m_reader.Extract("empty.bmp").empty());
  EXPECT_TRUE(m_reader.Extract("missing.bmp").empty());
  EXPECT_TRUE(m_reader.Extract("buttons").empty());  // exact names only

  Bytes target = B("old");
  std::string found = "unchanged";
  // ExtractContaining matches a substring of the name; on success it sets both target and found.
  ASSERT_TRUE(m_reader.ExtractContaining(".ini", target, found));
  EXPECT_EQ(found, "skin.ini");  // the first in archive order
  EXPECT_EQ(S(target), "[Buttons]");
  // A miss clears target but leaves found as it was.
  EXPECT_FALSE(m_reader.ExtractContaining(".txt", target, found));
  EXPECT_TRUE(target.empty());
  EXPECT_EQ(found, "skin.ini");
}

TEST_F(SkinReaderTest, AnotherVersionTellsTheUserAndFails) {
  // Only version 20000 loads; 10000, 20001 and 0 each give one message and leave no names.
  for (const std::int32_t version : {10000, 20001, 0}) {
    m_messages.clear();
    EXPECT_FALSE(m_reader.LoadUnpacked(RawArchive("a.bmp\r\n", {1}, "x", version))) << version;
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "This is Older Skin File\rPlease update to new version !");
    EXPECT_TRUE(m_reader.Names().empty());
  }
}

TEST_F(SkinReaderTest, SplitsTheNameListAtEveryLineBreak) {
  struct Case {
    std::string names;
    std::vector<std::string> expected;
  };
  // CR, LF and CRLF each end one name, and a break at the very end adds no empty entry.
  const std::vector<Case> cases = {
      {"A.bmp\r\nB.bmp\r\n", {"a.bmp", "b.bmp"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\r\n\r\nb", {"a", "", "b"}},    // an empty line in between is an entry
      {"a\n\r", {"a", ""}},              // LF then a lone CR: two breaks
      {std::string("a\r\nb\0c\r\n", 8), {"a", "b"}},  // NUL ends the text
      {"", {}},
  };
  for (const Case& c : cases) {
    // One size of 0 per expected name keeps the size table in step with the name count.
    const std::vector<std::int32_t> sizes(c.expected.size(), 0);
    ASSERT_TRUE(m_reader.LoadUnpacked(RawArchive(c.names, sizes, ""))) << c.names;
    EXPECT_EQ(m_reader.Names(), c.expected) << c.names;
  }
}

TEST_F(SkinReaderTest, DataStartsAfterTheSizeTableAndEntriesFollowEachOther) {
  // Offsets add up: a starts at 0 (2 bytes), b at 2 (0 bytes) and c at 2 (3 bytes).
  ASSERT_TRUE(m_reader.LoadUnpacked(RawArchive("a\r\nb\r\nc\r\n", {2, 0, 3}, "aaccc")));
  EXPECT_EQ(S(m_reader.Extract("a")), "aa");
  EXPECT_EQ(S(m_reader.Extract("b")), "");
  EXPECT_EQ(S(m_reader.Extract("c")), "ccc");
}

TEST_F(SkinReaderTest, DamagedArchivesAreReadWithinTheirBytes) {
  struct Case {
    const char* name;
    Bytes archive;
    bool loads;
    std::vector<std::pair<std::string, std::string>> entries;  // name, expected bytes
  };
  Bytes longNameList = RawArchive("a\r\nb\r\n", {1, 1}, "xy");
  // A name-list length of 2^30 makes the names run to the end of the buffer.
  PutInt32(longNameList, 4, 1 << 30);  // the names swallow everything
  Bytes negativeNameList = RawArchive("", {}, "");
  PutInt32(negativeNameList, 4, -7);
  Bytes shortHeader = RawArchive("", {}, "");
  shortHeader.resize(6);

  // Sizes are cut off at the end of the data, so with "aabb", a gets 2 bytes and b only the 2 that
  // are left. A negative size reads as empty and does not move the offset. In every case,
  // Problems() records something.
  const std::vector<Case> cases = {
      {"sizes_past_data", RawArchive("a\r\nb\r\n", {2, 100}, "aabb"), true, {{"a", "aa"}, {"b", "bb"}}},
      {"huge_size", RawArchive("a\r\nb\r\n", {0x7FFFFFFF, 1}, "ab"), true, {{"a", "ab"}, {"b", ""}}},
      {"negative_size", RawArchive("a\r\nb\r\n", {-5, 2}, "bb"), true, {{"a", ""}, {"b", "bb"}}},
      {"missing_sizes", [] { Bytes b = RawArchive("a\r\nb\r\n", {}, ""); b.push_back(3); return b; }(), true,
       {{"a", ""}, {"b", ""}}},
      {"name_list_beyond_data", longNameList, true, {{"a", ""}}},
      {"negative_name_list", negativeNameList, true, {}},
      {"short_header", shortHeader, true, {}},  // missing header bytes read as 0
      {"one_byte", Bytes{0x20}, false, {}},     // version 32
      {"empty", Bytes{}, false, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m_reader.LoadUnpacked(c.archive), c.loads) << c.name;
    for (const auto& [entry, bytes] : c.entries) EXPECT_EQ(S(m_reader.Extract(entry)), bytes) << c.name << " " << entry;
    EXPECT_FALSE(m_reader.Problems().empty()) << c.name;
  }
}

TEST_F(SkinReaderTest, SizeTableHoldsAtMost1001Entries) {
  auto archiveOf = [](int count) {
    std::string names;
    std::string data;
    for (int i = 0; i < count; ++i) {
      names += "e" + std::to_string(i) + "\r\n";
      data += static_cast<char>('a' + i % 26);
    }
    return RawArchive(names, std::vector<std::int32_t>(static_cast<std::size_t>(count), 1), data);
  };
  // With 1001 entries the archive loads, and e1000 holds 'a' + 1000 % 26, which is 'a' + 12.
  ASSERT_TRUE(m_reader.LoadUnpacked(archiveOf(1001)));
  EXPECT_EQ(S(m_reader.Extract("e1000")), std::string(1, static_cast<char>('a' + 1000 % 26)));
  // One more entry makes the load fail without a message and leaves the reader empty.
  EXPECT_FALSE(m_reader.LoadUnpacked(archiveOf(1002)));
  EXPECT_EQ(m_reader.Count(), 0);
  EXPECT_TRUE(m_reader.Extract("e0").empty());
  EXPECT_TRUE(m_messages.empty());
}

TEST_F(SkinReaderTest, RefusesAnUnpackedSizeAboveTheLimitWithoutDecoding) {
  Bytes compressed = {0, 0, 0, 0x05, 1, 2, 3};  // 80 MB claimed by 3 bytes
  EXPECT_FALSE(m_reader.Load(compressed));
  EXPECT_TRUE(m_messages.empty());
  EXPECT_FALSE(m_reader.Problems().empty());
}

}  // namespace
