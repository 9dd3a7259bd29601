// Reads the program's main window definition and checks what it states:
// every control's place, size, text, font, colour, tab order and handler,
// and the pictures beside it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "framework/button.h"
#include "framework/check_controls.h"
#include "framework/definition.h"
#include "framework/edit_controls.h"
#include "framework/form.h"
#include "framework/graphic_controls.h"
#include "framework/prop_access.h"
#include "framework/register_classes.h"
#include "framework/screen.h"
#include "framework/timer.h"
#include "tests/framework/main_window_classes.h"

namespace framework {
namespace {

// Every file the tests read is looked up in this folder, which comes from the SONIMIRA_RESOURCES
// macro.
const std::string kResources = SONIMIRA_RESOURCES;
using test::TFrmMain;
using test::TMediaPlayer;

// Returns the whole file as bytes held in a string; a missing or unreadable file gives an empty
// string, because the failed stream yields an empty iterator range.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The skin component lives in a layer above the framework: the definition
// is read without it, and compared without its block.
TReadOptions MainWindowOptions() {
  TReadOptions o;
  o.SourceName = "FrmMain.def";
  // Pictures are read from the resource folder by name. An empty result is reported as absent, so
  // the reader cannot tell an empty file from a missing one.
  o.LoadBinary = [](const std::string& name) -> std::optional<TBytes> {
    std::string data = ReadText(kResources + "/" + name);
    if (data.empty()) return std::nullopt;
    return TBytes(data.begin(), data.end());
  };
  o.SkipClasses = {"TSkinData"};
  return o;
}

void ReadMainWindow(TComponent& form) {
  ReadDefinition(form, ReadText(kResources + "/FrmMain.def"), MainWindowOptions());
}

// Removes the skin component's block, from its object line through the matching end line. The 7
// added to end is the length of "\n  end\n", so the block's own last newline goes too and the text
// reads as if the block had never been there. Text without the block comes back unchanged.
std::string WithoutSkinComponent(std::string text) {
  std::size_t start = text.find("  object SkinData1: TSkinData\n");
  if (start == std::string::npos) return text;
  std::size_t end = text.find("\n  end\n", start);
  return text.erase(start, end + 7 - start);
}

// Width and height from a JPEG's start-of-frame marker.
std::pair<int, int> JpegSize(const TBytes& d) {
  // Starts past the two-byte start-of-image marker. Each segment is FF, a marker byte and a
  // big-endian length that counts itself but not the marker, so the next segment is 2 + length
  // further on; for example, a segment at 2 with length 16 leads to 20.
  std::size_t i = 2;
  // The bound keeps i + 8, the last byte read from a frame header, inside the data.
  while (i + 9 < d.size()) {
    if (d[i] != 0xFF) return {0, 0};
    std::uint8_t marker = d[i + 1];
    std::size_t length = (d[i + 2] << 8) | d[i + 3];
    // Markers C0 to C2 are the baseline, extended and progressive frames. After the length come
    // one precision byte, then height and width, each big-endian; the pair is returned with width
    // first.
    if (marker >= 0xC0 && marker <= 0xC2)
      return {(d[i + 7] << 8) | d[i + 8], (d[i + 5] << 8) | d[i + 6]};
    i += 2 + length;
  }
  return {0, 0};
}

class MainWindowDefinition : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFrameworkClasses();
    RegisterClass(TMediaPlayer::StaticClass());
    ReadMainWindow(form);
  }
  template <typename T>
  T& Get(const char* name) {
    // Throws when the name is missing or names a component of another class, so a wrong type fails
    // the test as clearly as a missing one.
    auto* c = dynamic_cast<T*>(form.FindComponent(name));
    if (!c) throw std::runtime_error(std::string("no ") + name);
    return *c;
  }
  TFrmMain form;
};

TEST_F(MainWindowDefinition, TheWindowItself) {
  EXPECT_EQ(form.Name(), "FrmMain");
  EXPECT_EQ(form.Caption(), "Tonaliva - Lullowave");
  EXPECT_EQ(form.ClientWidth(), 532);
  EXPECT_EQ(form.ClientHeight(), 397);
  EXPECT_EQ(GetEnumProp(form, "BorderStyle"), "bsSingle");
  EXPECT_EQ(form.BorderIcons(), biSystemMenu | biMinimize);
  EXPECT_EQ(form.Position(), TPosition::poScreenCenter);
  EXPECT_EQ(form.Color(), clBtnFace);
  EXPECT_EQ(form.Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(form.Font()->Height(), -11);
  EXPECT_EQ(form.Font()->Style(), 0u);
  EXPECT_EQ(form.Font()->Color(), clWindowText);
  EXPECT_EQ(form.PixelsPerInch(), 96);
  EXPECT_EQ(form.TextHeight(), 13);
  EXPECT_EQ(form.Icon().Format(), TGraphicFormat::Icon);
}

TEST_F(MainWindowDefinition, ControlsInCreationOrderAtTheirPlaces) {
  struct Row {
    const char* name;
    const char* cls;
    int left, top, width, height;
  };
  const Row rows[] = {
      {"Image2", "TImage", 0, 0, 532, 397},        {"Label4", "TLabel", 446, 326, 52, 22},
      {"Label3", "TLabel", 278, 326, 91, 22},      {"Image1", "TImage", 24, 16, 32, 32},
      {"Image3", "TImage", 131, 356, 395, 38},     {"Image4", "TImage", 66, 13, 397, 48},
      {"progress", "TGauge", 32, 300, 465, 13},    {"MediaPlayer", "TMediaPlayer", 8, 360, 29, 30},
      {"t1", "TButton", 33, 188, 105, 41},         {"cas", "TSpinEdit", 380, 320, 57, 34},
      {"t2", "TButton", 153, 188, 105, 41},        {"t3", "TButton", 273, 188, 105, 41},
      {"t4", "TButton", 393, 188, 105, 41},        {"t6", "TButton", 152, 244, 105, 41},
      {"t7", "TButton", 272, 244, 105, 41},        {"Memo1", "TMemo", 32, 64, 466, 105},
      {"t8", "TButton", 392, 244, 105, 41},        {"t5", "TButton", 32, 244, 105, 41},
      {"stop", "TButton", 32, 328, 75, 25},        {"Button1", "TButton", 112, 328, 75, 25},
  };
  // There are 21 components but only 20 controls. The twenty rows are checked by index, in the
  // order the definition creates them, and the last component, the timer, is not a control, so
  // ControlCount leaves it out.
  ASSERT_EQ(form.ComponentCount(), 21);
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    auto* c = dynamic_cast<TControl*>(form.Components(static_cast<int>(i)));
    ASSERT_NE(c, nullptr) << i;
    EXPECT_EQ(c->Name(), r.name);
    EXPECT_EQ(c->ClassName(), r.cls) << r.name;
    EXPECT_EQ(c->Parent(), &form) << r.name;
    EXPECT_EQ(c->Left(), r.left) << r.name;
    EXPECT_EQ(c->Top(), r.top) << r.name;
    EXPECT_EQ(c->Width(), r.width) << r.name;
    EXPECT_EQ(c->Height(), r.height) << r.name;
  }
  EXPECT_EQ(form.Components(20)->Name(), "progresstimer");
  EXPECT_EQ(form.ControlCount(), 20);
}

TEST_F(MainWindowDefinition, ButtonsCarryTheirCaptionsAndHandlers) {
  struct Row {
    const char* name;
    const char* caption;
    const char* handler;
  };
  for (Row r : {Row{"t1", "Déšť", "t1Click"}, Row{"t2", "Moře", "t2Click"},
                Row{"t3", "Bouřka", "t3Click"}, Row{"t4", "Ptáci + Bouřka", "t4Click"},
                Row{"t5", "Dovolená", "t5Click"}, Row{"t6", "Tropická hudba", "t6Click"},
                Row{"t7", "Piáno", "t7Click"}, Row{"t8", "Brain vlny", "t8Click"},
                Row{"stop", "Stop", "stopClick"}, Row{"Button1", "O programu", "Button1Click"}}) {
    TButton& b = Get<TButton>(r.name);
    EXPECT_EQ(b.Caption(), r.caption);
    EXPECT_TRUE(b.Enabled() && b.Visible()) << r.name;
    EXPECT_TRUE(b.ParentFont()) << r.name;
    // Calls is cleared before each click so the check sees exactly one handler, the one bound to
    // this button.
    form.Calls.clear();
    b.Click();
    EXPECT_EQ(form.Calls, std::vector<std::string>{r.handler});
  }
  auto& timer = Get<TTimer>("progresstimer");
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000u);
  // Calls is not cleared again between the timer and the player, so the expected list also proves
  // the order in which the two events ran.
  form.Calls.clear();
  timer.Timer();
  auto& player = Get<TMediaPlayer>("MediaPlayer");
  EXPECT_FALSE(player.Visible());
  // The stored set holds only btPlay, not the nine buttons the class starts with.
  EXPECT_EQ(GetSetProp(player, "VisibleButtons"), "[btPlay]");
  player.OnNotify(&player);
  EXPECT_EQ(form.Calls, (std::vector<std::string>{"progresstimerTimer", "MediaPlayerNotify"}));
}

TEST_F(MainWindowDefinition, KeyboardOrder) {
  std::vector<std::string> order;
  // Only the thirteen windowed controls are listed; labels, images and the gauge are absent. Their
  // order here matches their creation order.
  for (TWinControl* c : form.TabList()) order.push_back(c->Name());
  EXPECT_EQ(order, (std::vector<std::string>{"MediaPlayer", "t1", "cas", "t2", "t3", "t4", "t6", "t7",
                                             "Memo1", "t8", "t5", "stop", "Button1"}));
}

TEST_F(MainWindowDefinition, FontsColoursAndValues) {
  for (const char* name : {"Label3", "Label4"}) {
    TLabel& l = Get<TLabel>(name);
    EXPECT_EQ(l.Font()->Name(), "Arial") << name;
    EXPECT_EQ(l.Font()->Height(), -19) << name;
    EXPECT_EQ(l.Font()->Style(), fsBold) << name;
    EXPECT_EQ(l.Font()->Color(), clWhite) << name;
    EXPECT_EQ(l.Font()->Charset(), EASTEUROPE_CHARSET) << name;
    EXPECT_TRUE(l.Transparent()) << name;
  }
  EXPECT_EQ(Get<TLabel>("Label3").Caption(), "Relaxovat");
  EXPECT_EQ(Get<TLabel>("Label4").Caption(), "minut");

  TSpinEdit& cas = Get<TSpinEdit>("cas");
  EXPECT_EQ(cas.Value(), 10);
  EXPECT_EQ(cas.MinValue(), 0);
  EXPECT_EQ(cas.MaxValue(), 0);
  EXPECT_EQ(cas.Increment(), 1);
  EXPECT_EQ(cas.Color(), RGB(232, 241, 255));
  EXPECT_EQ(cas.Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(cas.Font()->Height(), -19);
  EXPECT_EQ(cas.Font()->Color(), RGB(0, 132, 103));

  TGauge& g = Get<TGauge>("progress");
  EXPECT_EQ(g.ForeColor(), RGB(230, 230, 230));
  EXPECT_EQ(g.BackColor(), clWhite);
  EXPECT_FALSE(g.ShowText());
  EXPECT_EQ(g.Kind(), TGaugeKind::gkHorizontalBar);
  EXPECT_EQ(g.BorderStyle(), TGaugeBorderStyle::bsSingle);
  EXPECT_EQ(g.MinValue(), 0);
  EXPECT_EQ(g.MaxValue(), 100);
  EXPECT_EQ(g.Progress(), 0);

  TMemo& memo = Get<TMemo>("Memo1");
  EXPECT_TRUE(memo.ReadOnly());
  EXPECT_FALSE(memo.Ctl3D());
  EXPECT_EQ(memo.BorderStyle(), TBorderStyle::bsSingle);
  EXPECT_EQ(memo.BevelKind(), TBevelKind::bkNone);
  EXPECT_EQ(memo.ScrollBars(), TScrollStyle::ssNone);
  EXPECT_EQ(memo.Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(memo.Font()->Height(), -11);
  EXPECT_EQ(memo.Font()->Color(), clBlack);
  ASSERT_EQ(memo.Lines()->Count(), 7);
  EXPECT_EQ(memo.Lines()->Strings(0),
            "Pohodlně se posaďte, nebo nejlépe si lehněte máte-li možnost, nasazení sluchátek je silně ");
  EXPECT_EQ(memo.Lines()->Strings(3), "");
  EXPECT_EQ(memo.Lines()->Strings(6),
            "o specifické frekvenci, která působí příznivě i podle testu na EEG zařízení.");
  for (int line : {0, 1, 4, 5}) EXPECT_EQ(memo.Lines()->Strings(line).back(), ' ') << line;
  for (int line : {2, 6}) EXPECT_NE(memo.Lines()->Strings(line).back(), ' ') << line;

  EXPECT_TRUE(Get<TImage>("Image2").Stretch());
  for (const char* name : {"Image1", "Image3", "Image4"}) EXPECT_TRUE(Get<TImage>(name).AutoSize()) << name;
}

TEST_F(MainWindowDefinition, PicturesHaveTheStatedSizes) {
  struct Row {
    const char* name;
    int width, height;
  };
  // Picture data keeps its own size: Image2's 1024 by 768 picture is shown stretched in a 532 by
  // 397 control, while the other two match their controls.
  for (Row r : {Row{"Image2", 1024, 768}, Row{"Image3", 395, 38}, Row{"Image4", 397, 48}}) {
    TGraphicData& p = Get<TImage>(r.name).Picture();
    ASSERT_EQ(p.Format(), TGraphicFormat::Jpeg) << r.name;
    EXPECT_EQ(JpegSize(p.Data()), std::make_pair(r.width, r.height)) << r.name;
  }
  // The icon: four 256-colour images of 16, 24, 32 and 48 pixels.
  for (const TBytes* icon : {&form.Icon().Data(), &Get<TImage>("Image1").Picture().Data()}) {
    const TBytes& d = *icon;
    // An icon file starts with a 6-byte header whose bytes 4 and 5 hold the image count. One
    // 16-byte entry per image follows: width, height, the bit count at 6 and the image's offset at
    // 12, all little-endian.
    ASSERT_GE(d.size(), 6u + 4 * 16);
    EXPECT_EQ(d[4] | (d[5] << 8), 4);
    const int sizes[] = {16, 24, 32, 48};
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t* e = d.data() + 6 + 16 * i;
      EXPECT_EQ(e[0], sizes[i]);
      EXPECT_EQ(e[1], e[0]);
      EXPECT_EQ(e[6] | (e[7] << 8), 8) << "bits per pixel of image " << i;
      std::uint32_t offset = e[12] | (e[13] << 8) | (e[14] << 16) | (static_cast<std::uint32_t>(e[15]) << 24);
      ASSERT_LT(offset + 40u, d.size());
      // Byte 14 of the bitmap header found at that offset is its bit count, which must match the
      // entry's.
      EXPECT_EQ(d[offset + 14], 8) << "the bitmap header agrees";
    }
  }
}

TEST_F(MainWindowDefinition, WritingItBackGivesTheSameFiles) {
  std::map<std::string, TBytes> saved;
  TWriteOptions options;
  options.SaveBinary = [&](const std::string& name, const TBytes& data) { saved[name] = data; };
  // The written text must equal the file minus the skipped skin block. The pictures are handed to
  // SaveBinary instead of being written into the text, and all five must come back byte for byte.
  EXPECT_EQ(WriteDefinition(form, options), WithoutSkinComponent(ReadText(kResources + "/FrmMain.def")));
  ASSERT_EQ(saved.size(), 5u);
  for (const auto& [name, data] : saved) {
    std::string original = ReadText(kResources + "/" + name);
    EXPECT_EQ(std::string(data.begin(), data.end()), original) << name;
  }
}

TEST(MainWindowScaling, AScreenOfAnotherDensityScalesTheWindowAndItsControls) {
  RegisterFrameworkClasses();
  RegisterClass(TMediaPlayer::StaticClass());
  // The density is 120 only while reading, and is set back to 96 before the checks. Values grow by
  // 120/96 with the fraction dropped: 532 gives 665, 397 gives 496 from 496.25, and t1's 105 gives
  // 131. The font heights -19 and -11 become -23 and -13, from -23.75 and -13.75.
  Screen().SetPixelsPerInch(120);
  TFrmMain form;
  ReadMainWindow(form);
  Screen().SetPixelsPerInch(96);
  EXPECT_EQ(form.ClientWidth(), 665);
  EXPECT_EQ(form.ClientHeight(), 496);
  auto* t1 = dynamic_cast<TControl*>(form.FindComponent("t1"));
  ASSERT_NE(t1, nullptr);
  EXPECT_EQ(t1->Left(), 41);
  EXPECT_EQ(t1->Top(), 235);
  EXPECT_EQ(t1->Width(), 131);
  auto* label = dynamic_cast<TControl*>(form.FindComponent("Label3"));
  EXPECT_EQ(label->Font()->Height(), -23);
  EXPECT_EQ(form.Font()->Height(), -13);
  EXPECT_EQ(form.PixelsPerInch(), 120);
}

TEST(MainWindowScaling, OpenFormsAreListedOnTheScreen) {
  // The count is taken relative to the forms already open. Each form is listed in construction
  // order and removed when destroyed, and an index out of range gives nullptr.
  int before = Screen().FormCount();
  {
    TFrmMain a;
    TForm b(nullptr);
    ASSERT_EQ(Screen().FormCount(), before + 2);
    EXPECT_EQ(Screen().Forms(before), &a);
    EXPECT_EQ(Screen().Forms(before + 1), &b);
  }
  EXPECT_EQ(Screen().FormCount(), before);
  EXPECT_EQ(Screen().Forms(-1), nullptr);
}

}  // namespace
}  // namespace framework
