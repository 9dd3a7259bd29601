/*
 * Tests TSkinData, which turns a length-prefixed, compressed skin archive into bitmaps, frame
 * counts, colours and caption buttons, and reports to a skin manager when it becomes active.
 * Helpers build bitmaps and payloads in memory with the skinpack writer and compressor, so each
 * test controls the exact ini text and image sizes it feeds to ReadSkinStream. A fixture installs
 * an empty manager factory and a message sink before each test and restores them afterwards, so
 * one test never sees another test's manager logs or user messages. The tests then check parsed
 * fields, fallback defaults, state kept after failed loads, and the order of calls made to the
 * manager.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/gdi/codecs/bmp.h"
#include "platform/gdi/gdi.h"
#include "skin/data/bitmap_helpers.h"
#include "skin/data/skin_data.h"
#include "skin/data/skin_manager_interface.h"
#include "skin/data/skin_message.h"
#include "tools/skinpack/archive_writer.h"
#include "tools/skinpack/lzh_encoder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using skin::TSkinData;

// Reads the whole file as bytes. A file that cannot be opened yields an empty vector, because the
// stream iterator then starts at its end.
Bytes Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Encodes a width x height 24-bit BMP filled with argb, except pixel (0, 0), which gets a
// different colour so tests can tell the corner from the fill.
Bytes Bmp(int width, int height, std::uint32_t argb = 0xFF336699u) {
  platform::Surface s(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) s.Set(x, y, x == 0 && y == 0 ? 0xFFFF00FFu : argb);
  }
  return platform::codecs::EncodeBmp(s, 24);
}

// A SkinStream payload holding `ini` and the given bitmaps.
Bytes Payload(const std::string& ini, std::vector<skinpack::ArchiveEntry> bitmaps = {}) {
  // The definition is appended last, after the bitmaps, under the fixed name skin.ini.
  bitmaps.push_back({"skin.ini", Bytes(ini.begin(), ini.end())});
  const Bytes packed = skinpack::LzhCompress(skinpack::BuildArchive(bitmaps));
  // The layout is a 4-byte little-endian size of the compressed archive followed by the compressed
  // bytes; for example, a packed size of 300 gives the prefix 2C 01 00 00.
  Bytes payload(4);
  const auto size = static_cast<std::uint32_t>(packed.size());
  for (int i = 0; i < 4; ++i) payload[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (8 * i));
  payload.insert(payload.end(), packed.begin(), packed.end());
  return payload;
}

// Every test gets a fresh recording manager and a quiet message box.
class SkinDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The factory is reset here and again in TearDown, so the manager that Manager() returns is
    // created during the test and its log starts empty.
    skin::SetSkinManagerFactory({});
    // The previous message function is saved so TearDown can put it back; in the meantime,
    // messages go to m_messages instead of a message box.
    m_previous = skin::SetSkinMessageFunction([this](const std::string& m) { m_messages.push_back(m); });
  }
  void TearDown() override {
    skin::SetSkinManagerFactory({});
    skin::SetSkinMessageFunction(m_previous);
  }
  skin::RecordingSkinManager& Manager() {
    // A dynamic_cast on a reference throws std::bad_cast if the current factory's manager is not a
    // RecordingSkinManager.
    return dynamic_cast<skin::RecordingSkinManager&>(skin::EnsureSkinManager());
  }

  skin::SkinMessageFunction m_previous;
  std::vector<std::string> m_messages;
};

TEST_F(SkinDataTest, ValuesAtCreation) {
  TSkinData data;
  EXPECT_FALSE(data.Active());
  EXPECT_EQ(data.DisableTag, 99);
  EXPECT_EQ(data.SkinControls.count(), 20u);
  EXPECT_FALSE(data.SkinControls.test(skin::xcMenuItem));
  EXPECT_FALSE(data.SkinControls.test(skin::xcFastReport));
  EXPECT_EQ(data.Options.to_ulong(), (1ul << skin::xoPreview) | (1ul << skin::xoToolbarBK));
  EXPECT_EQ(data.SkinFormtype(), skin::TSkinFormType::sfMainform);
  EXPECT_EQ(data.Version(), "4.13.08.38");
  EXPECT_EQ(data.SkinStore(), "(none)");
  EXPECT_TRUE(data.MenuUpdate);
  EXPECT_FALSE(data.MenuMerge);
  EXPECT_TRUE(data.SkinEmpty);
  EXPECT_EQ(data.FramePaintEnabled, 1);
  ASSERT_TRUE(data.Buttons && data.Title && data.LeftBorder && data.RightBorder && data.TopBorder && data.BottomBorder);
  EXPECT_FALSE(data.Progress || data.Track || data.Toolbar || data.ComboxArrow);
  ASSERT_NE(data.MenuGlyphs(), nullptr);
  EXPECT_EQ(ImageList_GetImageCount(data.MenuGlyphs()), 4);
  int cx = 0, cy = 0;
  ASSERT_TRUE(ImageList_GetIconSize(data.MenuGlyphs(), &cx, &cy));
  EXPECT_EQ(cx, 16);
  EXPECT_EQ(cy, 16);
  EXPECT_EQ(data.FaceBrush(), nullptr);  // made by the first build

  const auto& rows = data.Skin3rd();
  ASSERT_EQ(rows.size(), 117u);
  // A multiset keeps duplicate names so the count of each class can be checked. Of the 117 rows,
  // three class names appear twice, which leaves 114 distinct names.
  std::multiset<std::string> classes;
  for (const auto& row : rows) {
    const auto equals = row.find('=');
    ASSERT_NE(equals, std::string::npos) << row;
    classes.insert(row.substr(0, equals));
  }
  for (const char* twice : {"TDBCheckboxEh", "TLMDFontSizeCombobox", "TWWDBCombobox"}) {
    EXPECT_EQ(classes.count(twice), 2u) << twice;
  }
  EXPECT_EQ(std::set<std::string>(classes.begin(), classes.end()).size(), 114u);
  EXPECT_NE(std::find(rows.begin(), rows.end(), "TTBXDockablePanel=Panel"), rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(), "TRzGroup=panel"), rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(), "TRzCheckGroup=CheckGroup"), rows.end());
}

class StoredSkinData : public SkinDataTest {
 protected:
  void SetUp() override {
    SkinDataTest::SetUp();
    // The same stored payload is parsed once per test, so each test starts from a freshly built
    // skin.
    m_payload = Read(fs::path(SONIMIRA_SOURCE_DIR) / "skin" / "stored" / "SkinStream.bin");
    m_data.ReadSkinStream(m_payload);
  }
  Bytes m_payload;
  TSkinData m_data;
};

TEST_F(StoredSkinData, BuildsEveryObjectOfTheStoredSkin) {
  ASSERT_FALSE(m_data.SkinEmpty);
  EXPECT_EQ(m_data.SkinName, "Sonimira Air");
  EXPECT_EQ(m_data.WriteSkinStream(), m_payload);  // written back exactly as read

  // 5 caption buttons in file order, then the 3 MDI buttons.
  ASSERT_EQ(m_data.SysButtons.size(), 8u);
  const char* names[] = {"BUTTON0", "BUTTON1", "BUTTON2", "BUTTON3", "BUTTON4"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(m_data.SysButtons[static_cast<std::size_t>(i)]->Name, names[i]);
  // The first four buttons use 108-pixel-wide strips. The fifth (Action 3) has no bitmap but still
  // gets 6 frames.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(m_data.SysButtons[static_cast<std::size_t>(i)]->FrameCount, 6);  // 108 / 18 = 6.0 > 3.8
    EXPECT_EQ(m_data.SysButtons[static_cast<std::size_t>(i)]->Bitmap.Width(), 108);
  }
  const auto& icon = *m_data.SysButtons[4];
  EXPECT_EQ(icon.Action, 3);
  EXPECT_EQ(icon.FrameCount, 6);
  EXPECT_TRUE(icon.Bitmap.Empty());
  EXPECT_EQ(m_data.SysButtons[1]->Visibility1, 6);
  EXPECT_EQ(m_data.SysButtons[0]->XCoord, 25);
  for (int i = 0; i < 3; ++i) {
    const auto& mdi = *m_data.SysButtons[5 + static_cast<std::size_t>(i)];
    EXPECT_EQ(mdi.Action, 7 + i);
    EXPECT_EQ(mdi.Align, 100);
    EXPECT_EQ(mdi.Visibility, 100);
    EXPECT_EQ(mdi.Visibility1, 100);
    EXPECT_EQ(mdi.FrameCount, 4);
    EXPECT_EQ(mdi.Bitmap.Width(), 52);  // 4 x (156 / 12)
    EXPECT_EQ(mdi.Bitmap.Height(), 13);
    // XCoord 17 * (3 - i) gives 51, 34 and 17 for the three MDI buttons, whose actions are 7, 8
    // and 9.
    EXPECT_EQ(mdi.XCoord, 17 * (3 - i));
  }

  // Frame edges: 4, 29, 4 and 5 pixels.
  EXPECT_EQ(m_data.LeftBorder->Bitmap.Width() / m_data.LeftBorder->FrameCount, 4);
  EXPECT_EQ(m_data.TopBorder->Bitmap.Height() / m_data.TopBorder->FrameCount, 29);
  EXPECT_EQ(m_data.BottomBorder->Bitmap.Height() / m_data.BottomBorder->FrameCount, 5);
  EXPECT_EQ(m_data.TopBorder->LeftWidth, 32);
  EXPECT_EQ(m_data.TopBorder->RightWidth, 39);
  EXPECT_EQ(m_data.LeftBorder->TopHeight, 29);
  EXPECT_EQ(m_data.BottomBorder->Trans, 0);
  // FrameColor is taken from pixel (47, 9) of the top edge bitmap, converted from ARGB to a
  // COLORREF.
  EXPECT_EQ(m_data.FrameColor, platform::ColorRefFromArgb(m_data.TopBorder->Bitmap.pixels->At(47, 9)));

  EXPECT_EQ(m_data.Buttons->FrameCount, 5);
  EXPECT_EQ(m_data.Buttons->CheckFrames, 12);
  EXPECT_EQ(m_data.Buttons->RadioFrames, 8);
  EXPECT_EQ(m_data.Buttons->CheckBitmap.Width(), 156);  // "Checkbox.bmp" found as CheckBox.bmp
  EXPECT_EQ(m_data.Title->LeftWidth, 16);
  EXPECT_EQ(m_data.Title->TopHeight, 2);
  EXPECT_EQ(m_data.Title->RightWidth, 20);
  EXPECT_EQ(m_data.Title->FontHeight, 14);
  // This skin sets no active text colour, so the field keeps its kColourNotSet marker.
  EXPECT_EQ(m_data.Title->ActiveTextColor, skin::kColourNotSet);

  ASSERT_TRUE(m_data.Progress && m_data.ProgressChunk && m_data.Tabs && m_data.TabPane && m_data.ComboButton);
  EXPECT_EQ(m_data.Progress->FrameCount, 1);  // Style 1
  EXPECT_EQ(m_data.Progress->Tile, 1);
  EXPECT_EQ(m_data.Tabs->FrameCount, 5);
  EXPECT_EQ(m_data.TabPane->RightWidth, 3);
  EXPECT_EQ(m_data.Headerbar->FrameCount, 5);
  EXPECT_EQ(m_data.Scrollbar->FrameCount, 23);
  EXPECT_EQ(m_data.HorzScrollThumb->FrameCount, 4);
  EXPECT_EQ(m_data.UpDownVert->FrameCount, 8);
  EXPECT_EQ(m_data.UpDownVert->Glyph.Width(), 56);
  EXPECT_EQ(m_data.TrackbarThumbDown->FrameCount, 5);
  EXPECT_FALSE(m_data.MenuBar || m_data.GroupBox || m_data.SunkEdge || m_data.TrackbarThumbVert);

  // No Track in the skin: the built-in grooves.
  ASSERT_TRUE(m_data.Track && m_data.TrackVert);
  // The built-in horizontal groove is 16 x 4 with 3-pixel ends; the vertical one is 4 pixels wide.
  EXPECT_EQ(m_data.Track->Bitmap.Width(), 16);
  EXPECT_EQ(m_data.Track->Bitmap.Height(), 4);
  EXPECT_EQ(m_data.TrackVert->Bitmap.Width(), 4);
  EXPECT_EQ(m_data.Track->LeftWidth, 3);
  EXPECT_EQ(m_data.Track->BottomHeight, 3);
  EXPECT_EQ(m_data.Track->FrameCount, 1);

  // ComboButton: a mirrored glyph; the arrow without magenta.
  EXPECT_EQ(m_data.ComboButton->Glyph.pixels->At(0, 5), m_data.ComboButton->Bitmap.pixels->At(59, 5));
  ASSERT_TRUE(m_data.ComboxArrow);
  EXPECT_EQ(m_data.ComboxArrow->FrameCount, 4);
  ASSERT_TRUE(m_data.Toolbar);
  EXPECT_EQ(m_data.Toolbar->Bitmap.Width(), 10);
  EXPECT_EQ(m_data.Toolbar->Bitmap.Height(), 40);
  EXPECT_EQ(m_data.Toolbar->FrameCount, 1);
  // Top row: Blend(ButtonFace, white, 150).
  EXPECT_EQ(platform::ColorRefFromArgb(m_data.Toolbar->Bitmap.pixels->At(0, 0)),
            skin::Blend(m_data.Colours.ButtonFace, 0xFFFFFF, 150));

  EXPECT_EQ(m_data.Colours.ButtonFace, 0xF9F2EDu);
  EXPECT_EQ(m_data.Colours.Hilight, 0xB36A36u);
  EXPECT_EQ(m_data.Colours.WindowText, skin::SystemColour(8));  // not in the skin
  EXPECT_EQ(m_data.FaceBrushColour, m_data.Colours.ButtonFace);
  LOGBRUSH face{};
  // GetObject returns the number of bytes it filled, so getting a full LOGBRUSH back shows that
  // FaceBrush is a live GDI brush.
  ASSERT_EQ(GetObject(m_data.FaceBrush(), sizeof face, &face), static_cast<int>(sizeof face));
  EXPECT_EQ(face.lbStyle, BS_SOLID);
  // The brush colour keeps only the 24 RGB bits of ButtonFace.
  EXPECT_EQ(face.lbColor, m_data.Colours.ButtonFace & 0xFFFFFFu);
  EXPECT_EQ(m_data.CustomColors[9], 0xFFFFFFu);
}

TEST_F(StoredSkinData, FailedLoadKeepsPreviousObjectsAndActiveTurnsOff) {
  // This raw pointer to the current button pixels must still match after the failed load, which
  // shows that nothing was rebuilt or freed.
  const auto* buttons = m_data.Buttons->Bitmap.pixels.get();
  // An archive of version 10000.
  Bytes archive = skinpack::BuildArchive({{"a.ini", Bytes{'x'}}});
  // The version is stored little-endian: 0x10 then 0x27 is 0x2710.
  archive[0] = 0x10;
  archive[1] = 0x27;
  const Bytes packed = skinpack::LzhCompress(archive);
  // Only the two low size bytes are filled in, which holds while the compressed archive is under
  // 65536 bytes.
  Bytes payload = {static_cast<std::uint8_t>(packed.size()), static_cast<std::uint8_t>(packed.size() >> 8), 0, 0};
  payload.insert(payload.end(), packed.begin(), packed.end());
  m_data.ReadSkinStream(payload);
  EXPECT_EQ(m_messages, (std::vector<std::string>{"This is Older Skin File\rPlease update to new version !"}));
  EXPECT_TRUE(m_data.SkinEmpty);
  EXPECT_EQ(m_data.Buttons->Bitmap.pixels.get(), buttons);
  EXPECT_EQ(m_data.SysButtons.size(), 8u);

  // While reading is on, SetActive(true) calls nothing. FinishLoading then applies the value, and
  // because the skin is empty, Active ends false.
  m_data.SetReading(true);
  m_data.SetActive(true);
  m_data.FinishLoading();
  EXPECT_FALSE(m_data.Active());
  // Unlike after a good load, no ScheduleAction follows InstallHook.
  EXPECT_EQ(Manager().Log(), (std::vector<std::string>{"RegisterSkinData", "InstallHook"}));
}

TEST_F(SkinDataTest, StoredSizeZeroKeepsTheStoreAndWritesFourZeroBytes) {
  TSkinData data;
  // A stored size of 0 loads nothing and leaves the store empty, so writing it back gives only the
  // zero prefix.
  data.ReadSkinStream(Bytes{0, 0, 0, 0});
  EXPECT_EQ(data.WriteSkinStream(), (Bytes{0, 0, 0, 0}));
  const Bytes payload = Payload("[TitlebarSkin]\nSkinName=x\n");
  data.ReadSkinStream(payload);
  data.ReadSkinStream(Bytes{0xFF, 0xFF, 0xFF, 0xFF});  // -1: nothing happens
  EXPECT_EQ(data.WriteSkinStream(), payload);
  EXPECT_EQ(data.SkinName, "x");
  // These 20 bytes are the 4-byte prefix plus the first 16 bytes of the compressed archive.
  Bytes truncated(payload.begin(), payload.begin() + 20);
  data.ReadSkinStream(truncated);  // keeps the 16 bytes that are there
  EXPECT_EQ(data.ByteStore().size(), 16u);
}

TEST_F(SkinDataTest, CaptionButtonSectionsAndTheirFrameCounts) {
  const std::string ini =
      "[Button.Close]\n"
      "[Button.Skipped]\nAction=-1\n"
      "[Button.Kept]\nAction=-1\nVisibility=0\n"
      "[Buttons]\n[BUTTON]\n[button.radio]\n[Button.CheckBox]\n"
      "[ButtonWide]\nButtonImage=wide.bmp\n"
      "[ButtonNarrow]\nButtonImage=narrow.bmp\nAction=1\n"
      "[ButtonNegative]\nButtonImage=narrow.bmp\nAction=-2\n"
      "[ButtonIcon]\nButtonImage=narrow.bmp\nAction=11\n"
      "[ButtonKeyed]\nButtonImage=narrow.bmp\nframe=2\nAction=3\n";
  // Of the 13 sections, 7 become caption buttons, followed by 3 MDI buttons. [Button.Skipped]
  // (Action -1 alone), [Buttons], [BUTTON], [button.radio] and [Button.CheckBox] yield no button.
  TSkinData data;
  // wide.bmp has a width-to-height ratio of 3.9 and gets 6 frames. narrow.bmp is exactly 3.8,
  // which gives 3 frames with Action 1 but 6 with Action -2. A lower-case frame key overrides
  // both.
  data.ReadSkinStream(Payload(ini, {{"wide.bmp", Bmp(39, 10)}, {"narrow.bmp", Bmp(38, 10)}}));
  ASSERT_EQ(data.SysButtons.size(), 7u + 3u);
  struct Expect {
    const char* name;
    int action, frames, visibility1;
    bool image;
  };
  // Names come back upper-cased. Button.Kept keeps Action -1 only because it also gives
  // Visibility, and its Visibility1 becomes -1.
  const Expect expected[] = {
      {"BUTTON.CLOSE", 0, 6, 0, false},  {"BUTTON.KEPT", -1, 6, -1, false}, {"BUTTONWIDE", 0, 6, 0, true},
      {"BUTTONNARROW", 1, 3, 0, true},   {"BUTTONNEGATIVE", -2, 6, 0, true}, {"BUTTONICON", 11, 3, 0, false},
      {"BUTTONKEYED", 3, 2, 0, true},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto& b = *data.SysButtons[i];
    EXPECT_EQ(b.Name, expected[i].name);
    EXPECT_EQ(b.Action, expected[i].action) << b.Name;
    EXPECT_EQ(b.FrameCount, expected[i].frames) << b.Name;
    EXPECT_EQ(b.Visibility1, expected[i].visibility1) << b.Name;
    EXPECT_EQ(!b.Bitmap.Empty(), expected[i].image) << b.Name;
  }
  EXPECT_EQ(data.SysButtons[7]->Action, 7);
  EXPECT_TRUE(data.SysButtons[7]->Bitmap.Empty());  // no MDICONTROLS
}

TEST_F(SkinDataTest, ElementKeysAndTheirDefaults) {
  const std::string ini =
      "[Colours]\nButtonText=1 2 3\nButtonFace=10 20 30\n"
      "[MenuItem]\nImage=x.bmp\nTile=5\nNormalColour=0x1F\nPressedColour2=4 5 6\n"
      "[Progress]\nBitmap=x.bmp\nTile=5\nNormalColour=7\n"
      "[Tab.Pane]\nImage=x.bmp\nLeftWidth=9\nTopHeight=2\nRightWidth=-1\nBottomHeight=5\n"
      "[GroupBox]\nImage=missing.bmp\nBackgroundLeftShift=3\nFrame=9\n"
      "[Headerbar]\nImage=x.bmp\nFrame=7\n"
      "[HorzScrollThumb]\nImage=x.bmp\n"
      "[Track]\nImage=x.bmp\nFrame=2\n"
      "[SunkEdge]\nImage=\n"
      "[Buttons]\nRadioButton=r.bmp\nCheckButton=c.bmp\nNormalColour2=9 9 9\n"
      "[Personality]\nmenuBar=x.bmp\nTileMenu=4\nActiveTextR=1\nActiveTextG=2\nActiveTextB=3\nInActiveTextR=1\n"
      "TopFrame=0\nTop=x.bmp\n"
      "[Fonts]\nFontHeight=$10\n"
      "[Colour1]\ncolor=1 1 1\n[colourx]\n[COLOURS]\n[Colour2]\ncolor=2 2 2\n"
      "[Customcolors]\nColor3=3 3 3\n";
  TSkinData data;
  data.ReadSkinStream(
      Payload(ini, {{"x.bmp", Bmp(60, 30)}, {"r.bmp", Bmp(52, 13)}, {"c.bmp", Bmp(48, 16)}}));
  ASSERT_FALSE(data.SkinEmpty);
  ASSERT_TRUE(data.MenuItem && data.Progress && data.TabPane && data.GroupBox && data.Headerbar && data.MenuBar);
  EXPECT_EQ(data.MenuItem->Tile, 0);  // above 1 becomes 0
  EXPECT_EQ(data.Progress->Tile, 1);  // ... but 1 for Progress
  // NormalColour=0x1F is parsed as hexadecimal, giving 31; colour keys that are absent read as -1.
  EXPECT_EQ(data.MenuItem->NormalColour, 31);
  EXPECT_EQ(data.MenuItem->MouseOverColour, -1);
  EXPECT_EQ(data.MenuItem->NormalColour2, 0x030201u);  // the skin's ButtonText
  EXPECT_EQ(data.MenuItem->PressedColour2, 0x060504u);
  EXPECT_EQ(data.Progress->NormalColour, -1);  // Progress reads no colours
  EXPECT_EQ(data.Progress->FrameCount, 2);     // Style 0
  // LeftWidth 9 and BottomHeight 5 come back as 4 on the 60 x 30 bitmap, while RightWidth -1 is
  // kept.
  EXPECT_EQ(data.TabPane->LeftWidth, 4);
  EXPECT_EQ(data.TabPane->RightWidth, -1);
  EXPECT_EQ(data.TabPane->BottomHeight, 4);
  EXPECT_TRUE(data.GroupBox->Bitmap.Empty());  // named, but not in the archive
  EXPECT_EQ(data.GroupBox->BackgroundLeftShift, 3);
  EXPECT_EQ(data.GroupBox->FrameCount, 1);
  EXPECT_EQ(data.Headerbar->FrameCount, 7);
  // Without a Frame key, the horizontal thumb defaults to 3 frames.
  EXPECT_EQ(data.HorzScrollThumb->FrameCount, 3);
  EXPECT_EQ(data.Track->FrameCount, 2);  // the skin's own Track keeps its key
  EXPECT_EQ(data.Track->Bitmap.Width(), 60);
  EXPECT_FALSE(data.SunkEdge);
  EXPECT_EQ(data.Buttons->RadioFrames, 4);  // 52 / 13, at least 4
  EXPECT_EQ(data.Buttons->CheckFrames, 4);  // 48 / 16 = 3, raised to 4
  EXPECT_TRUE(data.Buttons->HasNormalColour2);
  EXPECT_FALSE(data.Buttons->HasPressedColour2);
  // The menuBar key in [Personality] builds MenuBar, and TileMenu=4 still ends up as Tile 1.
  EXPECT_EQ(data.MenuBar->Tile, 1);
  EXPECT_EQ(data.MenuBar->LeftWidth, 1);
  EXPECT_EQ(data.MenuBar->FrameCount, 2);
  // ActiveTextR, G and B (1, 2, 3) combine into the COLORREF 0x030201, with red in the low byte.
  // InActiveText with only R given stays unset.
  EXPECT_EQ(data.Title->ActiveTextColor, 0x030201u);
  EXPECT_EQ(data.Title->InActiveTextColor, skin::kColourNotSet);
  // FontHeight=$10 is read as hexadecimal, giving 16.
  EXPECT_EQ(data.Title->FontHeight, 16);
  // The colour sections yield three entries; the middle one has no color key and falls back to
  // SystemColour(8).
  EXPECT_EQ(data.SectionColors, (std::vector<COLORREF>{0x010101u, skin::SystemColour(8), 0x020202u}));
  EXPECT_EQ(data.CustomColors[3], 0x030303u);
  EXPECT_EQ(data.CustomColors[0], 0xFFFFFFu);
  // ButtonFace 10 20 30 packs as 0x1E140A.
  EXPECT_EQ(data.Colours.Menubar, 0x1E140Au);  // defaults to the skin's ButtonFace
  // A top edge with frame count 0 still gives a FrameColor, from its first rows.
  EXPECT_EQ(data.TopBorder->FrameCount, 0);
  EXPECT_EQ(data.FrameColor, platform::ColorRefFromArgb(0xFF336699u));
}

TEST_F(SkinDataTest, ObjectsNamingOneBitmapShareItsPixels) {
  std::string ini = "[Scrollbar]\nImage=x.bmp\n[MenuItem]\nImage=X.bmp\n";
  // All 3000 buttons name the same bitmap; the 3 MDI buttons bring SysButtons to 3003.
  for (int i = 0; i < 3000; ++i) ini += "[Button" + std::to_string(i) + "]\nButtonImage=x.bmp\nAction=1\n";
  TSkinData data;
  data.ReadSkinStream(Payload(ini, {{"x.bmp", Bmp(200, 100)}}));
  ASSERT_EQ(data.SysButtons.size(), 3003u);
  const auto* pixels = data.Scrollbar->Bitmap.pixels.get();
  ASSERT_NE(pixels, nullptr);
  // X.bmp and x.bmp resolve to one decoded bitmap, so the pixel pointers compare equal.
  EXPECT_EQ(data.MenuItem->Bitmap.pixels.get(), pixels);
  EXPECT_EQ(data.SysButtons[2999]->Bitmap.pixels.get(), pixels);
  EXPECT_EQ(data.SysButtons[2999]->FrameCount, 3);  // 200 / 100 = 2.0
}

TEST_F(SkinDataTest, BrokenBitmapEntriesLeaveEmptyBitmaps) {
  // This is half of a valid BMP: the header is present but the pixel data is cut short.
  Bytes truncated = Bmp(30, 10);
  truncated.resize(truncated.size() / 2);
  const std::string ini =
      "[Scrollbar]\nImage=junk.bmp\n[MenuItem]\nImage=half.bmp\n[Buttons]\nBitmap=empty.bmp\n"
      "[Personality]\nTop=half.bmp\n";
  TSkinData data;
  // The 5-byte stub starting with BM, the truncated file and the empty entry each decode to
  // nothing, yet the skin still loads.
  data.ReadSkinStream(Payload(ini, {{"junk.bmp", Bytes{'B', 'M', 1, 2, 3}}, {"half.bmp", truncated}, {"empty.bmp", {}}}));
  ASSERT_FALSE(data.SkinEmpty);
  ASSERT_TRUE(data.Scrollbar && data.MenuItem);
  EXPECT_TRUE(data.Scrollbar->Bitmap.Empty());
  EXPECT_TRUE(data.MenuItem->Bitmap.Empty());
  EXPECT_TRUE(data.Buttons->Bitmap.Empty());
  EXPECT_TRUE(data.TopBorder->Bitmap.Empty());
  EXPECT_EQ(data.FrameColor, skin::SystemColour(15));  // ButtonFace when the top edge is empty
}

TEST_F(SkinDataTest, EmptyDefinitionStillBuildsWithDefaults) {
  TSkinData data;
  data.ReadSkinStream(Payload(""));
  EXPECT_FALSE(data.SkinEmpty);
  // With no definition, only the 3 MDI buttons exist.
  EXPECT_EQ(data.SysButtons.size(), 3u);
  EXPECT_EQ(data.LeftBorder->FrameCount, 1);
  EXPECT_EQ(data.LeftBorder->Trans, 1);
  EXPECT_EQ(data.LeftBorder->Tile, 1);
  EXPECT_EQ(data.FrameColor, skin::SystemColour(15));
  EXPECT_TRUE(data.Track && data.Toolbar && data.ComboxArrow);
  EXPECT_TRUE(data.ComboxArrow->Bitmap.Empty());
}

TEST_F(SkinDataTest, FinishLoadingAdjustsControlSetsAndAsksTheManager) {
  struct Case {
    bool mainMenu;
    bool scrollBarInfo;
  };
  // Each case resets the manager factory, so the log holds only that case's calls.
  for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
    skin::SetSkinManagerFactory({});
    TSkinData data;
    data.SkinControls.set(skin::xcMenuItem);
    data.SkinControls.set(skin::xcMainMenu, c.mainMenu);
    data.SetHasScrollBarInfo(c.scrollBarInfo);
    data.SetReading(true);
    data.ReadSkinStream(Payload("[Buttons]\n"));
    data.SetActive(true);
    data.FinishLoading();
    EXPECT_TRUE(data.Active());
    // When the main menu is set in SkinControls, skinning moves from menu items to the system
    // menu; the scroll bar flag follows SetHasScrollBarInfo.
    EXPECT_EQ(data.SkinControls.test(skin::xcSystemMenu), c.mainMenu);
    EXPECT_EQ(data.SkinControls.test(skin::xcMenuItem), !c.mainMenu);
    EXPECT_EQ(data.SkinControls.test(skin::xcScrollbar), c.scrollBarInfo);
    EXPECT_EQ(Manager().Log(), (std::vector<std::string>{"RegisterSkinData", "InstallHook", "ScheduleAction 1 250"}));
    EXPECT_EQ(Manager().MainSkinData(), &data);
  }
}

TEST_F(SkinDataTest, ActiveAsksTheManagerByFormType) {
  using skin::TSkinFormType;
  struct Case {
    TSkinFormType type;
    bool empty;
    bool value;
    std::vector<std::string> log;
  };
  // Each row gives the form type, whether the skin stays empty, the value set and the manager
  // calls expected. Dialog and DLL forms never call the manager, and an empty main form asks
  // nothing.
  const std::vector<Case> cases = {
      {TSkinFormType::sfMainform, false, true, {"SetActionSkinData", "ScheduleAction 1 250", "SetStartedCount 1"}},
      {TSkinFormType::sfMainform, true, true, {}},
      {TSkinFormType::sfMainform, false, false, {"SetActionSkinData", "ScheduleAction 2 250"}},
      {TSkinFormType::sfOnlyThisForm, false, true, {"SetActionSkinData", "ScheduleAction 1 250"}},
      {TSkinFormType::sfOnlyThisForm, true, true, {"SetActionSkinData"}},
      {TSkinFormType::sfOnlyThisForm, true, false, {"SetActionSkinData", "ScheduleAction 2 250"}},
      {TSkinFormType::sfDialog, false, true, {}},
      {TSkinFormType::sfDLL, false, false, {}},
  };
  for (const Case& c : cases) {
    skin::SetSkinManagerFactory({});
    TSkinData data;
    data.SetSkinFormtype(c.type);
    if (!c.empty) data.ReadSkinStream(Payload("[Buttons]\n"));
    if (!c.value) {  // start from true without asking anything
      data.SetReading(true);
      data.SetActive(true);
      data.SetReading(false);
    }
    data.SetActive(c.value);
    data.SetActive(c.value);  // the same value again does nothing
    EXPECT_EQ(Manager().Log(), c.log) << static_cast<int>(c.type) << c.empty << c.value;
  }
}

TEST_F(SkinDataTest, OtherFormTypesStartTheManagerAtFinishLoading) {
  TSkinData data;
  data.SetSkinFormtype(skin::TSkinFormType::sfOnlyThisForm);
  data.ReadSkinStream(Payload("[Buttons]\n"));
  data.SetReading(true);
  data.SetActive(true);
  data.FinishLoading();
  // For a form other than the main form, FinishLoading switches skinning on and names the owner
  // form instead of installing the hook.
  EXPECT_EQ(Manager().Log(),
            (std::vector<std::string>{"RegisterSkinData", "SkinningOn", "SetStartedCount 1", "SkinOwnerForm"}));
}

TEST_F(SkinDataTest, WindowVeto) {
  struct Case {
    const char* name;
    bool fastReport;
    bool expected;
  };
  // Matching is case-sensitive, so sysmonthcal32 is skinned. TfrDesigner is vetoed only while
  // xcFastReport is set.
  const Case cases[] = {{"SysMonthCal32", false, false}, {"TfrDesigner", true, false}, {"TfrDesigner", false, true},
                        {"TFrmMain", true, true},        {"sysmonthcal32", false, true}};
  for (const Case& c : cases) {
    TSkinData data;
    data.SkinControls.set(skin::xcFastReport, c.fastReport);
    bool doSkin = true;
    data.DecideWindowSkin(nullptr, c.name, doSkin);
    EXPECT_EQ(doSkin, c.expected) << c.name;
  }
  TSkinData vetoing;
  // An OnFormSkin handler has the last word: here it turns doSkin from false to true.
  vetoing.OnFormSkin = [](TSkinData*, const std::string& name, bool& doSkin) { doSkin = name == "SysMonthCal32"; };
  bool doSkin = false;
  vetoing.DecideWindowSkin(nullptr, "SysMonthCal32", doSkin);
  EXPECT_TRUE(doSkin);
  int fired = 0;
  // fired counts only the calls whose sender is this object.
  vetoing.OnSkinChanged = [&](TSkinData* sender) { fired += sender == &vetoing; };
  vetoing.FireSkinChanged();
  EXPECT_EQ(fired, 1);
}

TEST_F(SkinDataTest, SkinFileAtRunTime) {
  const fs::path dir = fs::path(::testing::TempDir()) / "skin_file_test";
  fs::create_directories(dir);
  const Bytes payload = Payload("[TitlebarSkin]\nSkinName=from file\n");
  {
    std::ofstream out(dir / "a.skn", std::ios::binary);
    // The file holds the compressed archive without the 4-byte size prefix that ReadSkinStream
    // takes.
    out.write(reinterpret_cast<const char*>(payload.data() + 4), static_cast<std::streamsize>(payload.size() - 4));
  }
  TSkinData data;
  // A missing file leaves the store empty and creates no skin manager.
  data.SetSkinFile((dir / "missing.skn").string());
  EXPECT_EQ(data.SkinFile(), (dir / "missing.skn").string());
  EXPECT_TRUE(data.ByteStore().empty());
  EXPECT_EQ(skin::CurrentSkinManager(), nullptr);

  data.SetSkinFile((dir / "a.skn").string());
  EXPECT_FALSE(data.SkinEmpty);
  EXPECT_EQ(data.SkinName, "from file");
  EXPECT_EQ(Manager().Log(), (std::vector<std::string>{"RegisterSkinData", "InstallHook", "SkinObjectsChanged",
                                                       "SetActionSkinData"}));

  TSkinData designed;
  // In design mode, ReadSkinStream keeps the bytes, reported as "(Good)", but builds no skin.
  // SetSkinFile then clears the store.
  designed.SetDesigning(true);
  designed.ReadSkinStream(payload);
  EXPECT_TRUE(designed.SkinEmpty);  // nothing is loaded in a designer
  EXPECT_EQ(designed.SkinStore(), "(Good)");
  designed.SetSkinFile("anything");
  EXPECT_TRUE(designed.ByteStore().empty());
  EXPECT_EQ(designed.SkinStore(), "(none)");
  fs::remove_all(dir);
}

}  // namespace
