// TSkinData as a framework component: its published properties by name,
// SkinStream through the window definition, Loaded, and the real main
// window definition's SkinData1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/definition.h"
#include "framework/exception.h"
#include "framework/prop_access.h"
#include "skin/data/skin_data.h"
#include "skin/data/skin_data_class.h"
#include "skin/data/skin_manager_interface.h"
#include "skin/data/skin_message.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using skin::TSkinData;

// A file that fails to open yields an empty vector. The main-window test turns that empty result
// into nullopt.
Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Emits two uppercase digits per byte, high nibble first, so 0xA5 becomes "A5". This is the text
// form SkinStream = {...} takes in a definition.
std::string Hex(const Bytes& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (auto b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// SONIMIRA_SOURCE_DIR comes from the build and is the root for the stored skin and resources.
const fs::path kSource = SONIMIRA_SOURCE_DIR;

class SkinComponent : public ::testing::Test {
 protected:
  // Registration lets FindClass and ReadDefinition create TSkinData. The empty factory makes
  // EnsureSkinManager supply the recording manager that Manager() casts to. Messages go into
  // m_messages, and the previous sink is kept for TearDown.
  void SetUp() override {
    skin::RegisterSkinDataClass();
    skin::SetSkinManagerFactory({});
    m_previous = skin::SetSkinMessageFunction([this](const std::string& m) { m_messages.push_back(m); });
  }
  // The factory is reset and the old message sink restored, so later tests start from the same
  // state.
  void TearDown() override {
    skin::SetSkinManagerFactory({});
    skin::SetSkinMessageFunction(m_previous);
  }
  skin::RecordingSkinManager& Manager() {
    // A reference dynamic_cast throws std::bad_cast if the manager is not the recording kind.
    return dynamic_cast<skin::RecordingSkinManager&>(skin::EnsureSkinManager());
  }
  // A root holding one TSkinData with the given property lines.
  TSkinData* ReadSkinData(const std::string& properties, const framework::TReadOptions& options = {}) {
    // The caller supplies property lines that are already indented and end in a newline.
    const std::string text = "object Root: TComponent\n  object SkinData1: TSkinData\n" + properties + "  end\nend\n";
    framework::ReadDefinition(m_root, text, options);
    // Null if reading made no SkinData1 or made it as another class; callers assert on this.
    return dynamic_cast<TSkinData*>(m_root.FindComponent("SkinData1"));
  }

  // The root has no owner; ReadSkinData reads each definition into it.
  framework::TComponent m_root{nullptr};
  skin::SkinMessageFunction m_previous;
  std::vector<std::string> m_messages;
};

TEST_F(SkinComponent, RegisteredUnderItsClassName) {
  const framework::TClassInfo* info = framework::FindClass("TSkinData");
  // Pointer equality shows the registry holds the class's one static record.
  ASSERT_EQ(info, &TSkinData::StaticClass());
  EXPECT_TRUE(info->InheritsFrom("TComponent"));
  std::vector<std::string> names;
  for (const auto* prop : info->AllProps()) names.push_back(prop->Name);
  // Published order, as the definition writes them.
  EXPECT_EQ(names, (std::vector<std::string>{"Name", "Tag", "Active", "DisableTag", "SkinControls", "Options", "Skin3rd", "SkinFile",
                                             "SkinStore", "SkinFormtype", "Version", "MenuUpdate", "MenuMerge",
                                             "OnSkinChanged"}));
}

// Each property written by name as text, then read back by name and seen
// on the object itself.
TEST_F(SkinComponent, PublishedPropertiesByName) {
  struct Case {
    const char* name;
    const char* text;     // written
    const char* readBack; // what reading by name gives afterwards
    std::function<bool(const TSkinData&)> seen;
  };
  const Case cases[] = {
      {"DisableTag", "-7", "-7", [](const TSkinData& d) { return d.DisableTag == -7; }},
      {"SkinControls", "[xcMainMenu,xcFastReport]", "[xcMainMenu, xcFastReport]",
       [](const TSkinData& d) {
         // Each set member is one bit, at the position of its enum value.
         return d.SkinControls.to_ulong() == ((1ul << skin::xcMainMenu) | (1ul << skin::xcFastReport));
       }},
      {"Options", "[xoMenuBG]", "[xoMenuBG]", [](const TSkinData& d) { return d.Options.to_ulong() == 1ul << skin::xoMenuBG; }},
      {"SkinFormtype", "sfDLL", "sfDLL", [](const TSkinData& d) { return d.SkinFormtype() == skin::TSkinFormType::sfDLL; }},
      {"MenuUpdate", "False", "False", [](const TSkinData& d) { return !d.MenuUpdate; }},
      {"MenuMerge", "True", "True", [](const TSkinData& d) { return d.MenuMerge; }},
      // Fixed or display-only: writing changes nothing.
      {"Version", "1.0", "4.13.08.38", [](const TSkinData& d) { return d.Version() == "4.13.08.38"; }},
      {"SkinStore", "(Good)", "(none)", [](const TSkinData& d) { return d.SkinStore() == "(none)"; }},
      // A missing file only stores the path.
      {"SkinFile", "/nonexistent/skin.skn", "/nonexistent/skin.skn",
       [](const TSkinData& d) { return d.SkinEmpty && d.ByteStore().empty(); }},
  };
  for (const auto& c : cases) {
    TSkinData data;
    // SetPropValue parses the text the way a definition would; below, an unknown set member or
    // enum name makes it return false.
    ASSERT_TRUE(framework::SetPropValue(data, c.name, c.text)) << c.name;
    EXPECT_EQ(framework::GetPropValue(data, c.name), c.readBack) << c.name;
    EXPECT_TRUE(c.seen(data)) << c.name;
  }
  TSkinData data;
  EXPECT_FALSE(framework::SetPropValue(data, "SkinControls", "[xcNoSuchMember]"));
  EXPECT_FALSE(framework::SetPropValue(data, "SkinFormtype", "sfNothing"));
  // The rejected write left the default unchanged.
  EXPECT_EQ(data.SkinFormtype(), skin::TSkinFormType::sfMainform);
  // Skin3rd is reached as an object property. It starts with 117 rows, and editing it changes what
  // Skin3rd() returns, so the list is live rather than a copy.
  auto* rows = dynamic_cast<framework::TStrings*>(framework::GetObjectProp(data, "Skin3rd"));
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->Count(), 117);
  rows->Clear();
  rows->Add("TMyGrid=nil");
  EXPECT_EQ(data.Skin3rd(), std::vector<std::string>{"TMyGrid=nil"});
}

TEST_F(SkinComponent, DefinitionCarriesTheSkinAndWritesItBackUnchanged) {
  const Bytes payload = ReadFile(kSource / "skin" / "stored" / "SkinStream.bin");
  ASSERT_GT(payload.size(), 4u);
  // The stored bytes are embedded as hex, the same form WriteDefinition produces.
  TSkinData* data = ReadSkinData("    Active = True\n    SkinStream = {" + Hex(payload) + "}\n");
  ASSERT_NE(data, nullptr);
  EXPECT_FALSE(data->SkinEmpty);
  EXPECT_TRUE(data->Active());
  // The bytes written back must equal the bytes read, including the leading size.
  EXPECT_EQ(data->WriteSkinStream(), payload);
  // Loaded ran FinishLoading: registered, hooked, all windows asked for.
  EXPECT_EQ(Manager().Log(), (std::vector<std::string>{"RegisterSkinData", "InstallHook", "ScheduleAction 1 250"}));
  EXPECT_EQ(Manager().MainSkinData(), data);

  // The written definition must carry the payload inline as hex.
  const std::string written = framework::WriteDefinition(m_root);
  EXPECT_NE(written.find("SkinStream = {"), std::string::npos);
  // Read again: the copy holds the same bytes and writes the same text.
  framework::TComponent again(nullptr);
  framework::ReadDefinition(again, written);
  auto* copy = dynamic_cast<TSkinData*>(again.FindComponent("SkinData1"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->WriteSkinStream(), payload);
  EXPECT_FALSE(copy->SkinEmpty);
  // Text round trip: reading and rewriting gives the identical definition.
  EXPECT_EQ(framework::WriteDefinition(again), written);
}

TEST_F(SkinComponent, StoredSizeOfZeroOrLessKeepsTheStoreAndLoadsNothing) {
  // The sizes are 4-byte little-endian: 0, -1, and 00000080, which is 0x80000000, the most
  // negative int32, followed by two stray bytes. The empty case has no size at all. Each one must
  // leave nothing loaded.
  for (const char* stream : {"00000000", "FFFFFFFF", "00000080AABB", ""}) {
    SCOPED_TRACE(stream);
    framework::TComponent root(nullptr);
    const std::string text = std::string("object Root: TComponent\n  object SkinData1: TSkinData\n") +
                              "    Active = True\n    SkinStream = {" + stream + "}\n  end\nend\n";
    framework::ReadDefinition(root, text);
    auto* data = dynamic_cast<TSkinData*>(root.FindComponent("SkinData1"));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->ByteStore().empty());
    EXPECT_TRUE(data->SkinEmpty);
    EXPECT_FALSE(data->Active());  // nothing to skin with: FinishLoading turns it off
    // An empty store is written back as a zero size alone.
    EXPECT_EQ(data->WriteSkinStream(), Bytes(4, 0));
  }
}

TEST_F(SkinComponent, BinaryFileBesideTheDefinition) {
  framework::TReadOptions options;
  int asked = 0;
  // The loader counts its calls and serves only the file named in the definition.
  options.LoadBinary = [&](const std::string& name) -> std::optional<framework::TBytes> {
    ++asked;
    if (name != "SkinData1.SkinStream.bin") return std::nullopt;
    return ReadFile(kSource / "app" / "resources" / name);
  };
  TSkinData* data = ReadSkinData("    SkinStream = file \"SkinData1.SkinStream.bin\"\n", options);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(data->SkinEmpty);
  // No Active line is given, so the component stays inactive even with a skin loaded.
  EXPECT_FALSE(data->Active());
  // Not active: registered and hooked, nothing scheduled.
  EXPECT_EQ(Manager().Log(), (std::vector<std::string>{"RegisterSkinData", "InstallHook"}));
}

TEST_F(SkinComponent, OnSkinChangedBindsByName) {
  TSkinData data;
  int fired = 0;
  // fired rises only when the sender passed in is this component.
  framework::SetMethodProp(data, "OnSkinChanged", framework::TMethod{"SkinChanged", [&](framework::TObject* sender) {
                                                                          fired += sender == &data;
                                                                        }});
  // The method name is kept and read back with the binding.
  EXPECT_EQ(framework::GetMethodProp(data, "OnSkinChanged").Name, "SkinChanged");
  data.FireSkinChanged();
  EXPECT_EQ(fired, 1);
}

TEST_F(SkinComponent, OwnedByARootAndFreedWithIt) {
  auto root = std::make_unique<framework::TComponent>(nullptr);
  // The constructor makes the root its owner. FindComponent matches the name regardless of case.
  auto* data = new TSkinData(root.get());
  data->SetName("SkinData1");
  EXPECT_EQ(root->FindComponent("skindata1"), data);
  // FinishLoading registers the component with the manager.
  data->FinishLoading();
  ASSERT_EQ(Manager().Registered().size(), 1u);
  // Freeing the root frees the component it owns, which unregisters it.
  root.reset();
  EXPECT_TRUE(Manager().Registered().empty());  // unregistered on the way out
}

// The real main window definition: the SkinData1 block with its stored
// values, its payload read from the file beside it.
TEST_F(SkinComponent, MainWindowDefinitionBuildsEverySkinObject) {
  std::ifstream in(kSource / "app" / "resources" / "FrmMain.def");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto begin = text.find("  object SkinData1: TSkinData\n");
  ASSERT_NE(begin, std::string::npos);
  // The first "\n  end\n" after the block is SkinData1's own end. Deeper nested ends have more
  // leading spaces, so a newline never sits directly before their two spaces.
  const auto end = text.find("\n  end\n", begin);
  ASSERT_NE(end, std::string::npos);
  framework::TReadOptions options;
  // Empty bytes are reported as no file, so a missing resource surfaces as a load failure.
  options.LoadBinary = [](const std::string& name) -> std::optional<framework::TBytes> {
    Bytes bytes = ReadFile(kSource / "app" / "resources" / name);
    if (bytes.empty()) return std::nullopt;
    return bytes;
  };
  // The substring stops before the block's own "  end", so that line and the root's end are added
  // back.
  framework::ReadDefinition(m_root, "object Root: TComponent\n" + text.substr(begin, end - begin) + "\n  end\nend\n",
                            options);
  auto* data = dynamic_cast<TSkinData*>(m_root.FindComponent("SkinData1"));
  ASSERT_NE(data, nullptr);
  // A clean load sends nothing to the message sink.
  EXPECT_TRUE(m_messages.empty());
  ASSERT_FALSE(data->SkinEmpty);
  EXPECT_TRUE(data->Active());
  EXPECT_EQ(data->DisableTag, 99);
  EXPECT_EQ(data->Options, skin::DefaultSkinOptions());
  EXPECT_EQ(data->SkinFormtype(), skin::TSkinFormType::sfMainform);
  // xcMainMenu is in the stored set, so loading drops xcMenuItem (already out).
  auto expectedControls = skin::DefaultSkinControls();
  EXPECT_EQ(data->SkinControls, expectedControls);
  TSkinData fresh;
  EXPECT_EQ(data->Skin3rd(), fresh.Skin3rd());
  EXPECT_EQ(data->WriteSkinStream(), ReadFile(kSource / "skin" / "stored" / "SkinStream.bin"));

  // Every skin object the stored skin defines, with its bitmap.
  const std::pair<const char*, const skin::TDataSkinObject*> slots[] = {
      {"LeftBorder", data->LeftBorder.get()},   {"RightBorder", data->RightBorder.get()},
      {"TopBorder", data->TopBorder.get()},     {"BottomBorder", data->BottomBorder.get()},
      {"Buttons", data->Buttons.get()},         {"MenuItem", data->MenuItem.get()},
      {"MenuBackground", data->MenuBackground.get()}, {"ComboButton", data->ComboButton.get()},
      {"Progress", data->Progress.get()},       {"Track", data->Track.get()},
      {"TrackVert", data->TrackVert.get()},     {"Toolbar", data->Toolbar.get()},
      {"ComboxArrow", data->ComboxArrow.get()}, {"UpDownVert", data->UpDownVert.get()},
      {"Scrollbar", data->Scrollbar.get()},     {"Tabs", data->Tabs.get()},
      {"Headerbar", data->Headerbar.get()},     {"TrackbarThumbDown", data->TrackbarThumbDown.get()},
  };
  // Each slot must exist, have a bitmap and have at least one frame.
  for (const auto& [name, slot] : slots) {
    ASSERT_NE(slot, nullptr) << name;
    EXPECT_FALSE(slot->Bitmap.Empty()) << name;
    EXPECT_GE(slot->FrameCount, 1) << name;
  }
  EXPECT_EQ(data->SysButtons.size(), 8u);
  EXPECT_NE(data->FaceBrush(), nullptr);
  EXPECT_EQ(Manager().Log(), (std::vector<std::string>{"RegisterSkinData", "InstallHook", "ScheduleAction 1 250"}));
}

}  // namespace
