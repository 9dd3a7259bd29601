// The stored skin as committed: its archive, its bitmaps, its definition,
// and that the generator still produces exactly those files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gdi/codecs/bmp.h"
#include "skin/data/quick_ini.h"
#include "skin/data/skin_reader.h"
#include "skin/data/skin_values.h"
#include "tools/skingen/art.h"
#include "tools/skingen/definition.h"
#include "tools/skinpack/skin_check.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// All paths below resolve against the source tree named by SONIMIRA_SOURCE_DIR, so the tests read
// the committed files themselves.
const fs::path kStored = fs::path(SONIMIRA_SOURCE_DIR) / "skin" / "stored";

// Returns the whole file as raw bytes; a file that cannot be opened yields an empty vector, which
// the callers' size and equality checks then reject.
Bytes Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads a little-endian 32-bit value, the byte order of both the BMP headers and the stream's
// length prefix; the caller must make sure bytes at through at + 3 exist. Example: bytes 36 00 00
// 00 give 54.
std::int32_t Int32At(const Bytes& b, std::size_t at) {
  return static_cast<std::int32_t>(std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
                                   std::uint32_t{b[at + 3]} << 24);
}

// Each test of this fixture starts with the archive loaded and its definition text parsed; a
// failed ASSERT in SetUp stops the test before its body runs.
class StoredSkin : public ::testing::Test {
 protected:
  void SetUp() override {
    m_file = Read(kStored / "stored.skn");
    ASSERT_TRUE(m_reader.Load(m_file));
    std::string name;
    Bytes text;
    // The definition is looked up by ".ini" rather than by a fixed entry name, and the returned
    // name is not used further.
    ASSERT_TRUE(m_reader.ExtractContaining(".ini", text, name));
    m_ini.LoadFromBytes(text);
  }

  Bytes m_file;
  skin::TSkinReader m_reader;
  skin::TQuickIni m_ini;
};

TEST_F(StoredSkin, ArchiveHasVersion20000With35EntriesAnd207337Bytes) {
  EXPECT_EQ(m_reader.Version(), 20000);
  EXPECT_EQ(m_reader.Count(), 35);
  EXPECT_EQ(m_reader.DeclaredSize(), 207337);
  // The unpacked total may exceed the declared size but must not fall below it.
  EXPECT_GE(m_reader.UnpackedBytes(), 207337u);
  EXPECT_TRUE(skinpack::CheckSkinFile(m_file).empty());

  // SkinStream.bin is the archive with a 4-byte little-endian length in front: for an archive of N
  // bytes it must be N + 4 bytes long, start with N, and then repeat the archive byte for byte.
  const Bytes payload = Read(kStored / "SkinStream.bin");
  ASSERT_EQ(payload.size(), m_file.size() + 4);
  EXPECT_EQ(Int32At(payload, 0), static_cast<std::int32_t>(m_file.size()));
  EXPECT_TRUE(std::equal(m_file.begin(), m_file.end(), payload.begin() + 4));
}

// Width, height and bit depth of each bitmap entry; the byte sizes of all of them must add up to
// 203320.
TEST_F(StoredSkin, BitmapsHaveTheTableSizesDepthsAnd54ByteHeaders) {
  struct Entry {
    const char* name;
    int width, height, bpp;
  };
  const Entry table[] = {
      {"Buttons.bmp", 100, 23, 24},        {"CheckBox.bmp", 156, 13, 24},       {"RadioButton.bmp", 104, 13, 24},
      {"CloseButton.bmp", 108, 18, 24},    {"MaxButton.bmp", 108, 18, 24},      {"MinButton.bmp", 108, 18, 24},
      {"RestroreButton.bmp", 108, 18, 24}, {"FrameLeft.bmp", 8, 100, 24},       {"FrameRight.bmp", 8, 100, 24},
      {"FrameTop.bmp", 142, 58, 24},       {"FrameBottom.bmp", 142, 10, 24},    {"MinCaption.bmp", 66, 58, 24},
      {"MenuBackground.bmp", 20, 20, 32},  {"MenuItem.bmp", 100, 18, 32},       {"Spin.bmp", 120, 16, 24},
      {"Spinh.bmp", 120, 16, 24},          {"SpinArrow.bmp", 56, 6, 24},        {"SpinhArrow.bmp", 48, 7, 24},
      {"ScrollbarArrow.bmp", 391, 17, 32}, {"ScrollbarHThumb.bmp", 88, 15, 24}, {"ScrollbarVThumb.bmp", 60, 22, 24},
      {"ScrollbarHBar.bmp", 68, 17, 24},   {"ScrollbarVBar.bmp", 68, 17, 24},   {"Progress.bmp", 9, 19, 24},
      {"ProgressChunk.bmp", 10, 12, 24},   {"Tab.bmp", 90, 18, 24},             {"TabSheet.bmp", 48, 48, 24},
      {"ComboboxBtn.bmp", 60, 16, 24},     {"Header.bmp", 72, 18, 24},          {"StatusBar.bmp", 240, 21, 24},
      {"ExtraImages.bmp", 80, 17, 24},     {"Mdibutton.bmp", 156, 13, 24},      {"TrackBot.bmp", 55, 21, 24},
      {"TrackThumbH.bmp", 55, 21, 24},
  };
  std::size_t total = 0;
  for (const Entry& e : table) {
    const Bytes bytes = m_reader.Extract(e.name);
    // This check comes first so that Int32At never reads offset 10 of a missing entry.
    ASSERT_FALSE(bytes.empty()) << e.name;
    // Offset 10 holds the pixel-data offset, and 54 is the 14-byte file header plus the 40-byte
    // info header, so no palette or colour masks sit in between, for the 32-bit images as well.
    EXPECT_EQ(Int32At(bytes, 10), 54) << e.name;  // pixel data right after the two headers
    const auto image = platform::codecs::DecodeBmp(bytes);
    ASSERT_TRUE(image.has_value()) << e.name;
    EXPECT_EQ(image->pixels->Width(), e.width) << e.name;
    EXPECT_EQ(image->pixels->Height(), e.height) << e.name;
    EXPECT_EQ(image->bitsPerPixel, e.bpp) << e.name;
    total += bytes.size();
  }
  EXPECT_EQ(total, 203320u);
}

TEST_F(StoredSkin, DefinitionHoldsTheSkinValues) {
  struct Value {
    const char* section;
    const char* key;
    std::int32_t expected;
  };
  const Value integers[] = {
      {"Skins", "Version", 200},           {"Buttons", "TopHeight", 9},         {"Buttons", "RightWidth", 8},
      {"Buttons", "CheckButtonFrame", 12}, {"Buttons", "RadioButtonFrame", 8},  {"Buttons", "Trans", 1},
      {"Progress", "LeftWidth", 4},        {"Progress", "Style", 1},            {"Progress.Chunk", "TopHeight", 6},
      {"Tabs", "LeftWidth", 6},            {"Tab.Pane", "RightWidth", 3},       {"ComboButton", "Style", 1},
      {"StatusBarEdges", "BottomHeight", 9}, {"Headerbar", "Trans", 1},        {"HorzScrollThumb", "FrameCount", 4},
      {"VertScrollThumb", "LeftWidth", 5}, {"HorzScroll", "TopHeight", 1},      {"VertScroll", "LeftWidth", 1},
      {"MenuBackground", "BottomHeight", 5}, {"MenuItem", "Frame", 5},          {"MenuItem", "LeftWidth", 2},
      {"Button0", "XCoord", 25},           {"Button0", "Align", 1},             {"Button1", "Visibility1", 6},
      {"Button2", "XCoord", 73},           {"Button2", "Visibility", 8},        {"Button3", "Visibility", 1},
      {"Button4", "Action", 3},            {"Button4", "YCoord", 7},            {"Personality", "LeftTopHeight", 29},
      {"Personality", "RightBotHeight", 5}, {"Personality", "TopTopHeight", 32}, {"Personality", "TopBotHeight", 39},
      {"Personality", "BottomTrans", 0},   {"Personality", "TopFrame", 2},      {"Personality", "TextShift", 16},
      {"Personality", "TextShiftVert", 2}, {"Personality", "TextRightClip", 20}, {"MinCaption", "Rightwidth", 26},
  };
  // The -999 default makes a missing key fail visibly rather than pass where the expected value is
  // small or zero.
  for (const Value& v : integers) {
    EXPECT_EQ(m_ini.ReadInteger(v.section, v.key, -999), v.expected) << v.section << "." << v.key;
  }
  struct Colour {
    const char* key;
    int r, g, b;
  };
  const Colour colours[] = {
      {"ButtonFace", 237, 242, 249},     {"TitleTextActive", 21, 60, 115}, {"TitleTextNoActive", 215, 232, 245},
      {"ButtonHilight", 246, 249, 252},  {"ButtonShadow", 213, 217, 224},  {"ButtonDkShadow", 133, 135, 140},
      {"Buttonlight", 246, 249, 252},    {"Menubar", 237, 242, 249},       {"Menu", 255, 255, 255},
      {"MenuText", 0, 0, 0},             {"MenuBarText", 0, 0, 0},         {"Hilight", 54, 106, 179},
      {"HilightText", 255, 255, 255},
  };
  // Colours compare packed as red | green << 8 | blue << 16, so Hilight 54, 106, 179 must read as
  // 0x00B36A36; the 0x01020304 default stands out if a key is missing.
  for (const Colour& c : colours) {
    EXPECT_EQ(skin::ReadColour(m_ini, "Colours", c.key, 0x01020304),
              static_cast<std::uint32_t>(c.r | c.g << 8 | c.b << 16))
        << c.key;
  }
  // Button4 must yield "none", either by lacking the key or by storing that word.
  EXPECT_EQ(m_ini.ReadString("Button4", "ButtonImage", "none"), "none");
  EXPECT_EQ(m_ini.ReadString("Buttons", "CheckButton", ""), "Checkbox.bmp");  // entry is CheckBox.bmp
  // The definition spells the check-box image with different letter case than the archive entry,
  // and Extract must still find it under that spelling.
  EXPECT_FALSE(m_reader.Extract("Checkbox.bmp").empty());
  // Only the presence of a name and an author is checked, not their text.
  EXPECT_FALSE(m_ini.ReadString("TitlebarSkin", "SkinName", "").empty());
  EXPECT_FALSE(m_ini.ReadString("TitlebarSkin", "SkinAuthor", "").empty());
}

TEST_F(StoredSkin, FramesFollowThePaintersLayout) {
  // value() throws if an entry fails to decode, which fails the test at that point.
  auto image = [&](const char* name) { return platform::codecs::DecodeBmp(m_reader.Extract(name)).value().pixels; };
  // The top byte is ignored so that 24-bit and 32-bit pixels compare alike; magenta marks the
  // transparent pixels these checks look for.
  auto isMagenta = [](std::uint32_t p) { return (p & 0x00FFFFFFu) == 0x00FF00FFu; };
  // Rounded top corners (radius 7): cut out of the side edges' first rows.
  EXPECT_TRUE(isMagenta(image("FrameLeft.bmp")->At(0, 0)));
  // Rows 0 and 2 of column 0 lie inside the corner cut, and row 5 lies below it.
  EXPECT_TRUE(isMagenta(image("FrameLeft.bmp")->At(0, 2)));
  EXPECT_FALSE(isMagenta(image("FrameLeft.bmp")->At(0, 5)));
  // The 8-pixel-wide edge holds both looks side by side, so column 4 starts the second one.
  EXPECT_TRUE(isMagenta(image("FrameLeft.bmp")->At(4, 0)));  // inactive frame too
  EXPECT_TRUE(isMagenta(image("FrameRight.bmp")->At(3, 0)));
  EXPECT_TRUE(isMagenta(image("FrameRight.bmp")->At(7, 2)));
  EXPECT_FALSE(isMagenta(image("FrameTop.bmp")->At(47, 9)));  // the FrameColor pixel
  EXPECT_FALSE(isMagenta(image("FrameLeft.bmp")->At(0, 50)));
  // BottomTrans is 0: no transparent pixel in the bottom edge.
  const auto bottom = image("FrameBottom.bmp");
  // Every pixel is visited, which matches the BottomTrans value of 0 checked in
  // DefinitionHoldsTheSkinValues.
  for (int y = 0; y < bottom->Height(); ++y) {
    for (int x = 0; x < bottom->Width(); ++x) EXPECT_FALSE(isMagenta(bottom->At(x, y))) << x << "," << y;
  }
  // Caption buttons: transparent around the glyph in the normal look,
  // a plate in the hot look (frame 3).
  const auto close = image("CloseButton.bmp");
  // Caption button images are 18 pixels per look, six looks in 108; (1, 9) lies in the first cell
  // and x = 2 * 18 + 1 = 37 in the third.
  EXPECT_TRUE(isMagenta(close->At(1, 9)));
  EXPECT_FALSE(isMagenta(close->At(2 * 18 + 1, 9)));
  // Push buttons: rounded, so corners are transparent and centres are not.
  const auto buttons = image("Buttons.bmp");
  // Buttons.bmp is 100 pixels wide with five 20-pixel looks; for look 2 the corner is (40, 0) and
  // the centre is (50, 11).
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_TRUE(isMagenta(buttons->At(frame * 20, 0))) << frame;
    EXPECT_FALSE(isMagenta(buttons->At(frame * 20 + 10, 11))) << frame;
  }
  // Active and inactive frames differ.
  EXPECT_NE(image("FrameTop.bmp")->At(70, 10), image("FrameTop.bmp")->At(70, 39));
}

// A plain test without the fixture: it redraws every bitmap with the generator, encodes it at its
// own depth, and requires byte-for-byte equality with the file under stored/files, then does the
// same for the definition text.
TEST(StoredSkinGenerator, ReproducesTheCommittedFiles) {
  for (const auto& art : skingen::DrawAllArt()) {
    EXPECT_EQ(platform::codecs::EncodeBmp(*art.pixels, art.bitsPerPixel), Read(kStored / "files" / art.name))
        << art.name;
  }
  const std::string text = skingen::SkinDefinitionText();
  EXPECT_EQ(Bytes(text.begin(), text.end()), Read(kStored / "files" / skingen::kDefinitionName));
}

}  // namespace
