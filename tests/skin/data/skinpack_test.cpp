/*
 * Runs the skinpack tool's Pack, List, Unpack and Verify commands, and its CheckSkinFile checker,
 * against files in a per-test temporary directory. Packing a folder and reading it back through
 * TSkinReader ties the tool's output to the runtime reader. CheckSkinFile is fed archives built in
 * memory so that each ini or layout flaw maps to a known problem text. Unpack is given hostile
 * entry names to show that it writes only inside its output directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gdi/codecs/bmp.h"
#include "skin/data/skin_reader.h"
#include "tools/skinpack/archive_writer.h"
#include "tools/skinpack/commands.h"
#include "tools/skinpack/lzh_encoder.h"
#include "tools/skinpack/skin_check.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes SmallBmp(int width, int height, int bpp) {
  platform::Surface surface(width, height);
  for (int y = 0; y < height; ++y) {
    // The pixel value x * 40 + y in the low bits varies with both x and y, so every pixel carries
    // distinct data.
    for (int x = 0; x < width; ++x) surface.Set(x, y, 0xFF000000u | static_cast<std::uint32_t>(x * 40 + y));
  }
  return platform::codecs::EncodeBmp(surface, bpp);
}

void Write(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SkinpackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The directory is named after the running test and removed first, so leftovers from an
    // earlier run cannot affect the result.
    m_dir = fs::path(::testing::TempDir()) /
            ("skinpack_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "in");
  }
  void TearDown() override { fs::remove_all(m_dir); }

  fs::path m_dir;
  std::ostringstream m_out;
  std::ostringstream m_err;
};

TEST_F(SkinpackTest, PackListUnpackVerifyRoundTrip) {
  const Bytes buttons = SmallBmp(10, 4, 24);
  const Bytes menu = SmallBmp(3, 3, 32);
  const std::string ini = "[Buttons]\r\nBitmap=Buttons.bmp\r\nTopHeight=2\r\n[MenuItem]\r\nImage=MENU.bmp\r\n";
  Write(m_dir / "in" / "Buttons.bmp", buttons);
  Write(m_dir / "in" / "menu.bmp", menu);
  Write(m_dir / "in" / "Skin.ini", B(ini));
  const fs::path file = m_dir / "skin.skn";

  // Pack returns 0 on success; if it fails, m_err is printed.
  ASSERT_EQ(skinpack::Pack((m_dir / "in").string(), file.string(), m_out, m_err), 0) << m_err.str();

  skin::TSkinReader reader;
  ASSERT_TRUE(reader.Load(Read(file)));
  // Entry names come back lower-cased, whatever case the input files used.
  EXPECT_EQ(reader.Names(), (std::vector<std::string>{"buttons.bmp", "menu.bmp", "skin.ini"}));
  EXPECT_EQ(reader.Extract("buttons.bmp"), buttons);

  ASSERT_EQ(skinpack::List(file.string(), m_out, m_err), 0);
  const std::string listing = m_out.str();
  // List prints the version and entry count, each bitmap's size and depth, and the ini section
  // names.
  EXPECT_NE(listing.find("version 20000, 3 entries"), std::string::npos) << listing;
  EXPECT_NE(listing.find("10 x 4, 24 bpp"), std::string::npos) << listing;
  EXPECT_NE(listing.find("3 x 3, 32 bpp"), std::string::npos) << listing;
  EXPECT_NE(listing.find("[Buttons] [MenuItem]"), std::string::npos) << listing;

  ASSERT_EQ(skinpack::Unpack(file.string(), (m_dir / "out").string(), m_out, m_err), 0);
  // Unpack writes each entry byte for byte under its lower-cased name.
  EXPECT_EQ(Read(m_dir / "out" / "buttons.bmp"), buttons);
  EXPECT_EQ(Read(m_dir / "out" / "skin.ini"), B(ini));

  EXPECT_EQ(skinpack::Verify(file.string(), m_out, m_err), 0) << m_err.str();
}

TEST_F(SkinpackTest, VerifyReportsWhatTheReaderWouldDefault) {
  const std::string ini =
      "[Buttons]\nBitmap=Missing.bmp\nTopHeight=nine\nTopHeight=9\n"
      "[ Progress ]\nBitmap=Buttons.bmp\n"
      "[Tabs]\nImage=skins\\Buttons.BMP\nTile=\n"
      "[Colours]\nButtonFace=255\n"
      "just text\n"
      "[Buttons]\nLeftWidth=1\n";
  const Bytes file = skinpack::LzhCompress(skinpack::BuildArchive(
      {{"Buttons.bmp", SmallBmp(4, 4, 24)}, {"broken.bmp", B("BMnot really")}, {"skin.ini", B(ini)}}));
  const auto problems = skinpack::CheckSkinFile(file);
  const std::vector<std::string> expectedFragments = {
      "buttons] bitmap names Missing.bmp, which is missing",
      "topheight is not an integer",
      "key topheight repeats",
      "[ Progress ] has spaces inside its brackets",
      "does not name a .bmp file",
      "tile is empty",
      "buttonface has 1 of the 3 numbers",
      "\"just text\" is neither",
      "section [Buttons] repeats",
      "\"broken.bmp\" does not decode",
  };
  for (const auto& fragment : expectedFragments) {
    const bool found = std::any_of(problems.begin(), problems.end(),
                                   [&](const std::string& p) { return p.find(fragment) != std::string::npos; });
    EXPECT_TRUE(found) << fragment;
  }
  // Exactly one problem per fragment means no flaw is reported twice and nothing else is flagged.
  EXPECT_EQ(problems.size(), expectedFragments.size());
}

TEST_F(SkinpackTest, VerifyFailsOnBrokenLayouts) {
  const Bytes sound = skinpack::LzhCompress(skinpack::BuildArchive({{"a.ini", B("[A]\nx=1\n")}}));
  ASSERT_TRUE(skinpack::CheckSkinFile(sound).empty());
  // The first six compressed bytes decode to an archive that is cut short.
  Bytes truncated(sound.begin(), sound.begin() + 6);  // decodes to junk past byte 2
  Bytes wrongVersion = skinpack::LzhCompress([] {
    Bytes a = skinpack::BuildArchive({{"a.ini", B("x")}});
    // Changing the low version byte moves the version away from 20000.
    a[0] = 0x10;
    return a;
  }());
  // An archive with a bitmap but no ini file counts as broken.
  Bytes noDefinition = skinpack::LzhCompress(skinpack::BuildArchive({{"a.bmp", SmallBmp(1, 1, 24)}}));
  for (const Bytes& broken : {truncated, wrongVersion, noDefinition, Bytes{1, 2}, Bytes{}}) {
    EXPECT_FALSE(skinpack::CheckSkinFile(broken).empty());
  }
  const fs::path path = m_dir / "broken.skn";
  Write(path, wrongVersion);
  EXPECT_NE(skinpack::Verify(path.string(), m_out, m_err), 0);
  EXPECT_NE(skinpack::List(path.string(), m_out, m_err), 0);
  // The reader's message has a CR between its two sentences, which appears as a space in the error
  // stream.
  EXPECT_NE(m_err.str().find("This is Older Skin File Please update to new version !"), std::string::npos);
}

TEST_F(SkinpackTest, UnpackNeverWritesOutsideItsDirectory) {
  const Bytes file = skinpack::LzhCompress(
      skinpack::BuildArchive({{"..", B("x")}, {"..\\evil.ini", B("x")}, {"../evil.ini", B("x")}, {"ok.ini", B("y")}}));
  const fs::path path = m_dir / "evil.skn";
  Write(path, file);
  // Unpack returns nonzero when it refuses names, but it still writes the entries it accepts.
  EXPECT_NE(skinpack::Unpack(path.string(), (m_dir / "out").string(), m_out, m_err), 0);
  EXPECT_EQ(Read(m_dir / "out" / "ok.ini"), B("y"));
  EXPECT_FALSE(fs::exists(m_dir / "evil.ini"));
  // The output directory holds only ok.ini, and nothing reached its parent.
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir / "out"), fs::directory_iterator()), 1);
}

}  // namespace
