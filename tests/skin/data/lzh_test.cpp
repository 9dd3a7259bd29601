#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "skin/data/lzh.h"
#include "tools/skinpack/lzh_encoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes FromText(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes RandomBytes(std::size_t size, unsigned seed, int alphabet = 256) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> pick(0, alphabet - 1);
  Bytes out(size);
  for (auto& b : out) b = static_cast<std::uint8_t>(pick(rng));
  return out;
}

// Text with many repeats at every distance up to the whole ring buffer, so
// long and far matches, tree rebuilds and ties all occur.
Bytes StructuredBytes(std::size_t size) {
  Bytes out;
  std::mt19937 rng(7);
  const std::vector<std::string> words = {"[Buttons]\r\n", "Bitmap=Buttons.bmp\r\n", "TopHeight=9\r\n",
                                          "0123456789", "magenta", "\xFF\x00\xFF", "    "};
  while (out.size() < size) {
    const auto& w = words[rng() % words.size()];
    out.insert(out.end(), w.begin(), w.end());
    if (rng() % 5 == 0 && out.size() > 10) {
      // Copy an older slice from somewhere in the last 5000 bytes.
      const std::size_t back = 1 + rng() % std::min<std::size_t>(out.size() - 1, 5000);
      const std::size_t length = 1 + rng() % 80;
      for (std::size_t i = 0; i < length; ++i) out.push_back(out[out.size() - back]);
    }
  }
  out.resize(size);
  return out;
}

Bytes Decode(const Bytes& compressed) {
  auto result = skin::DecompressArchive(compressed);
  EXPECT_TRUE(result.has_value());
  return result.value_or(Bytes{});
}

struct RoundTripCase {
  const char* name;
  Bytes data;
};

class LzhRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(LzhRoundTrip, DecodesWhatThePackerEncoded) {
  const Bytes& data = GetParam().data;
  const Bytes packed = skinpack::LzhCompress(data);
  ASSERT_GE(packed.size(), 4u);
  EXPECT_EQ(skin::ReadUnpackedSize(packed), static_cast<std::int32_t>(data.size()));
  const Bytes unpacked = Decode(packed);
  // A final match may run past the end; the bytes up to the size must match.
  ASSERT_GE(unpacked.size(), data.size());
  ASSERT_LE(unpacked.size(), data.size() + 59);
  EXPECT_TRUE(std::equal(data.begin(), data.end(), unpacked.begin()));
}

INSTANTIATE_TEST_SUITE_P(
    Streams, LzhRoundTrip,
    ::testing::Values(RoundTripCase{"single_byte", FromText("x")},
                      RoundTripCase{"all_byte_values", [] {
                                      Bytes b(256);
                                      for (int i = 0; i < 256; ++i) b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
                                      return b;
                                    }()},
                      // Leading spaces match the ring's initial spaces.
                      RoundTripCase{"leading_spaces", FromText(std::string(300, ' ') + "end")},
                      // Distance-1 copies overlap their own output.
                      RoundTripCase{"overlapping_run", FromText(std::string(5000, 'a'))},
                      RoundTripCase{"period_three", FromText([] {
                                      std::string s;
                                      for (int i = 0; i < 700; ++i) s += "abc";
                                      return s;
                                    }())},
                      RoundTripCase{"random_small_alphabet", RandomBytes(70000, 1, 4)},
                      RoundTripCase{"random_bytes", RandomBytes(100000, 2)},
                      RoundTripCase{"structured", StructuredBytes(210000)}),
    [](const ::testing::TestParamInfo<RoundTripCase>& p) { return std::string(p.param.name); });

TEST(LzhEncoder, CompressesRepetitiveDataAndLeavesNoiseNearItsSize) {
  const Bytes structured = StructuredBytes(200000);
  EXPECT_LT(skinpack::LzhCompress(structured).size(), structured.size() / 4);
  // Noise cannot shrink, but adaptive literal codes cost at most ~9 bits.
  const Bytes noise = RandomBytes(50000, 3);
  EXPECT_LT(skinpack::LzhCompress(noise).size(), noise.size() * 9 / 8 + 64);
}

TEST(LzhEncoder, FindsTheLongestMatchNotTheFirst) {
  // "abcdX" then "abcdefgh": a greedy first-match search would copy only
  // "abcd"; the longest match copies all eight bytes, once both are in the
  // window. The second copy must therefore cost far fewer bits.
  std::string prefix = "abcdXYZ....abcdefgh";
  std::string once = prefix + "___";
  std::string twice = once + "abcdefgh";
  const auto a = skinpack::LzhCompress(FromText(once)).size();
  const auto b = skinpack::LzhCompress(FromText(twice)).size();
  EXPECT_LE(b - a, 3u);  // one length code and a 9..14-bit position
  const Bytes out = Decode(skinpack::LzhCompress(FromText(twice)));
  EXPECT_EQ(std::string(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(twice.size())), twice);
}

// Hand-derived from the initial tree: all-zero bits walk the left-most path,
// eight levels down to symbol 116 ('t'); all-one bits walk the right-most
// path, nine levels down to symbol 115 ('s').
TEST(LzhDecoder, FirstSymbolsFollowTheInitialTree) {
  skin::TLZH lzh;
  EXPECT_EQ(lzh.Decode(Bytes{0x00}, 1), FromText("t"));
  EXPECT_EQ(lzh.Decode(Bytes{0xFF, 0xFF}, 1), FromText("s"));
}

TEST(LzhDecoder, MissingInputReadsAsZeroBytes) {
  const Bytes data = StructuredBytes(30000);
  const Bytes packed = skinpack::LzhCompress(data);
  for (const std::size_t keep : {std::size_t{4}, std::size_t{5}, packed.size() / 3, packed.size() - 1}) {
    Bytes truncated(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(keep));
    Bytes padded = truncated;
    padded.resize(packed.size() + 8192, 0);
    const Bytes fromTruncated = Decode(truncated);
    EXPECT_GE(fromTruncated.size(), data.size()) << keep;
    EXPECT_EQ(fromTruncated, Decode(padded)) << keep;
  }
}

TEST(LzhDecoder, MatchRunsUpToFiftyNineBytesPastTheSize) {
  // 'a' then one 60-byte match of distance 1: asking for 2 bytes yields 61.
  const Bytes packed = skinpack::LzhCompress(FromText(std::string(61, 'a')));
  const Bytes code(packed.begin() + 4, packed.end());
  const Bytes out = skin::TLZH().Decode(code, 2);
  EXPECT_EQ(out, FromText(std::string(61, 'a')));
}

TEST(LzhDecoder, MatchIntoUntouchedRingYieldsSpaces) {
  // Start with a long space run: the packer copies it from the initial ring.
  const Bytes data = FromText(std::string(120, ' ') + "x");
  const Bytes packed = skinpack::LzhCompress(data);
  EXPECT_LT(packed.size(), 4u + 12u);  // no 120 literals were needed
  const Bytes out = Decode(packed);
  EXPECT_TRUE(std::equal(data.begin(), data.end(), out.begin()));
}

TEST(LzhDecoder, NonPositiveOrHugeSizesProduceNothing) {
  skin::TLZH lzh;
  EXPECT_TRUE(lzh.Decode(Bytes{1, 2, 3}, 0).empty());
  EXPECT_TRUE(lzh.Decode(Bytes{1, 2, 3}, -5).empty());
  EXPECT_TRUE(Decode(Bytes{}).empty());              // no size at all reads as 0
  EXPECT_TRUE(Decode(Bytes{0xFF, 0xFF, 0xFF, 0xFF}).empty());  // -1
  // Above the limit the load fails instead of decoding.
  EXPECT_FALSE(skin::DecompressArchive(Bytes{0x01, 0x00, 0x00, 0x04}).has_value());  // 64 MB + 1
  EXPECT_FALSE(skin::DecompressArchive(Bytes{0xFF, 0xFF, 0xFF, 0x7F}).has_value());
  EXPECT_FALSE(skin::DecompressArchive(Bytes{100, 0, 0, 0}, 99).has_value());
  EXPECT_TRUE(skin::DecompressArchive(Bytes{99, 0, 0, 0}, 99).has_value());
}

TEST(LzhDecoder, TablesStayUnderNineKilobytes) { EXPECT_LT(sizeof(skin::LzhTables), 9u * 1024u); }

class FailingAllocator final : public skin::LzhTableAllocator {
 public:
  FailingAllocator(bool failAllocate, bool failRelease) : m_failAllocate(failAllocate), m_failRelease(failRelease) {}
  skin::LzhTables* Allocate() override {
    if (m_failAllocate) return nullptr;
    ++m_live;
    return new skin::LzhTables();
  }
  bool Release(skin::LzhTables* tables) override {
    delete tables;
    --m_live;
    return !m_failRelease;
  }
  int Live() const { return m_live; }

 private:
  bool m_failAllocate;
  bool m_failRelease;
  int m_live = 0;
};

TEST(LzhDecoder, ReportsTableAllocationAndReleaseFailures) {
  struct Case {
    bool failAllocate, failRelease;
    const char* message;
  };
  for (const Case& c : {Case{true, false, skin::kLzhNoMemoryMessage}, Case{false, true, skin::kLzhFreeErrorMessage}}) {
    FailingAllocator allocator(c.failAllocate, c.failRelease);
    skin::TLZH lzh(allocator);
    try {
      lzh.Decode(Bytes{0}, 10);
      ADD_FAILURE() << "no exception for " << c.message;
    } catch (const skin::ElzhException& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(allocator.Live(), 0);
  }
  // Nothing is allocated when there is nothing to produce.
  FailingAllocator never(true, true);
  EXPECT_NO_THROW(skin::TLZH(never).Decode(Bytes{0}, 0));
}

}  // namespace
