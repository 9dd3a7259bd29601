/*
 * Tests reading and writing component definitions, a text format of nested "object Name: Class ...
 * end" blocks with "Property = value" lines. The fixture registers the classes a definition may
 * create and supplies TReadOptions whose SourceName prefixes each error and whose LoadBinary
 * serves files from an in-memory map, which the writing side fills through
 * TWriteOptions::SaveBinary. Reading the full sample checks every value kind, writing it back must
 * reproduce the text exactly, and a table of malformed inputs checks that each error names its
 * line and reason and leaves the root without components.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/definition.h"
#include "framework/exception.h"
#include "framework/prop_access.h"
#include "tests/framework/test_classes.h"

namespace framework {
namespace {

using test::TPanelRoot;
using test::TWidget;

class Definition : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClass(TWidget::StaticClass());
    // Known by name but without a factory, so a definition naming TComponent fails with "cannot be
    // created from a definition".
    RegisterClass(TComponent::StaticClass());  // known, but has no factory
  }

  TReadOptions Options() {
    TReadOptions o;
    o.SourceName = "Panel.def";
    // A missing name gives nullopt, which the reader reports as "cannot read the binary file".
    o.LoadBinary = [this](const std::string& name) -> std::optional<TBytes> {
      auto it = files.find(name);
      if (it == files.end()) return std::nullopt;
      return it->second;
    };
    return o;
  }
  TWidget* Widget(TComponent& root, const char* name) {
    // nullptr when no component has the name or the component is not a TWidget.
    return dynamic_cast<TWidget*>(root.FindComponent(name));
  }

  // Binary files by name: SaveBinary writes here and LoadBinary reads from here, so a written
  // definition can be read back within the same test.
  std::map<std::string, TBytes> files;
};

// WriteDefinition must return this text exactly, so its layout, with two-space indents, property
// order, escapes and one string-list entry per line, is the writer's own form. The raw string
// leaves the escapes for the reader to decode.
constexpr const char* kFull = R"(object Panel: TPanelRoot
  Caption = "Relaxace: \"ticho\"\r\n\ttab\x01"
  object First: TWidget
    Tag = 5555
    Width = 105
    Color = clWhite
    Enabled = False
    Style = wsSunken
    Edges = [ebLeft, ebBottom]
    Caption = "Déšť – Příliš žluťoučký kůň"
    Font.Charset = EASTEUROPE_CHARSET
    Font.Color = clWhite
    Font.Height = -19
    Font.Name = "Arial"
    Font.Style = [fsBold, fsStrikeOut]
    Lines = (
      "Pohodlně se posaďte "
      ""
      "o specifické frekvenci."
    )
    OnClick = ButtonClick
    Payload = {00010203FF}
  end
  object Second: TWidget
    Width = -3
    Color = 15329768
    OnClick = OtherClick
  end
end
)";

TEST_F(Definition, ReadsEveryKindOfValue) {
  TPanelRoot root;
  ReadDefinition(root, kFull, Options());
  EXPECT_EQ(root.Name(), "Panel");
  EXPECT_EQ(root.Caption(), "Relaxace: \"ticho\"\r\n\ttab\x01");
  ASSERT_EQ(root.ComponentCount(), 2);
  TWidget* first = Widget(root, "First");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Tag(), 5555);
  EXPECT_EQ(first->Width(), 105);
  EXPECT_EQ(first->Color(), clWhite);
  EXPECT_FALSE(first->Enabled());
  EXPECT_EQ(first->Style(), test::TWidgetStyle::wsSunken);
  // The set [ebLeft, ebBottom] is stored as the bit mask 0b1001.
  EXPECT_EQ(first->Edges(), 0b1001u);
  EXPECT_EQ(first->Caption(), "Déšť – Příliš žluťoučký kůň");
  EXPECT_EQ(first->Font()->Charset(), 238);
  EXPECT_EQ(first->Font()->Height(), -19);
  EXPECT_EQ(first->Font()->Name(), "Arial");
  EXPECT_EQ(first->Font()->Style(), fsBold | fsStrikeOut);
  EXPECT_EQ(first->Lines()->Lines(),
            (std::vector<std::string>{"Pohodlně se posaďte ", "", "o specifické frekvenci."}));
  EXPECT_EQ(first->Payload, (TBytes{0, 1, 2, 3, 0xFF}));
  TWidget* second = Widget(root, "Second");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Width(), -3);
  // 15329768 is the same value as 0xE9E9E8.
  EXPECT_EQ(second->Color(), 0xE9E9E8u);

  // Handler names in the definition were resolved against TPanelRoot, whose handlers record
  // handler and sender names in root.Clicks.
  first->OnClick(first);
  second->OnClick(second);
  EXPECT_EQ(root.Clicks, (std::vector<std::string>{"ButtonClick:First", "OtherClick:Second"}));
  EXPECT_FALSE(first->ComponentState() & csLoading) << "Loaded() ran";
}

TEST_F(Definition, WritingWhatWasReadGivesTheSameText) {
  TPanelRoot root;
  ReadDefinition(root, kFull, Options());
  // Equality with kFull, trailing newline included, checks the writer against the reader.
  EXPECT_EQ(WriteDefinition(root), kFull);
}

TEST_F(Definition, BinaryDataGoesThroughFilesBesideTheDefinition) {
  TPanelRoot root;
  new TWidget(&root);
  root.SetName("Panel");
  auto* w = static_cast<TWidget*>(root.Components(0));
  w->SetName("Skin");
  // With SaveBinary set, the writer stores this payload in a file named after component and
  // property, Skin.Payload.jpg, and refers to it by name.
  w->Payload = {0xFF, 0xD8, 0xFF, 0xE0, 1, 2};
  TBytes big(100);
  // i * 7 wraps when cast to a byte, e.g. i = 40 gives 280, stored as 24.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);

  TWriteOptions save;
  save.SaveBinary = [this](const std::string& name, const TBytes& data) { files[name] = data; };
  std::string text = WriteDefinition(root, save);
  EXPECT_NE(text.find("Payload = file \"Skin.Payload.jpg\""), std::string::npos) << text;
  ASSERT_EQ(files.count("Skin.Payload.jpg"), 1u);

  TPanelRoot again;
  ReadDefinition(again, text, Options());
  EXPECT_EQ(Widget(again, "Skin")->Payload, w->Payload);
  // Read back and written again, the payload goes to the same file name and the text comes out
  // unchanged.
  EXPECT_EQ(WriteDefinition(again, save), text);

  // Inline: long data wraps into lines and still reads back exactly.
  w->Payload = big;
  // Without SaveBinary the 100 bytes are written inline as hexadecimal.
  std::string inlineText = WriteDefinition(root);
  TPanelRoot third;
  ReadDefinition(third, inlineText, Options());
  EXPECT_EQ(Widget(third, "Skin")->Payload, big);
}

TEST_F(Definition, BinaryFileNamesMayNotLeaveTheFolder) {
  // Parent references, absolute paths, a backslash path, an empty name and ".." must each be
  // refused.
  for (const char* name : {"../secret", "/etc/passwd", "sub\\\\x.bin", "", ".."}) {
    TPanelRoot root;
    std::string text = std::string("object P: TPanelRoot\n object W: TWidget\n  Payload = file \"") +
                       name + "\"\n end\nend\n";
    try {
      ReadDefinition(root, text, Options());
      ADD_FAILURE() << name << " was accepted";
    } catch (const EReadError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Panel.def:3: ", 0), 0u) << e.what();
    }
    EXPECT_EQ(root.ComponentCount(), 0) << "a failed read leaves no components behind";
  }
}

struct BadCase {
  const char* text;
  const char* error;
};

// Reuses the Definition fixture, so for every BadCase TWidget is registered and missing binary
// files fail.
class MalformedDefinition : public Definition, public ::testing::WithParamInterface<BadCase> {};

TEST_P(MalformedDefinition, FailsWithTheLineAndTheReason) {
  TPanelRoot root;
  try {
    ReadDefinition(root, GetParam().text, Options());
    ADD_FAILURE() << "accepted:\n" << GetParam().text;
  } catch (const EReadError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().error);
  }
  // Holds for every case, including those that fail after a child object was begun.
  EXPECT_EQ(root.ComponentCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, MalformedDefinition,
    ::testing::Values(
        BadCase{"", "Panel.def:1: expected 'object'"},
        BadCase{"thing P: TPanelRoot\nend\n", "Panel.def:1: expected 'object'"},
        BadCase{"object : TPanelRoot\nend\n", "Panel.def:1: expected a component name after 'object'"},
        BadCase{"object P TPanelRoot\nend\n", "Panel.def:1: expected ':' after the component name"},
        BadCase{"object P:\n\n", "Panel.def:3: expected a class name after ':'"},
        BadCase{"object P: TForm\nend\n", "Panel.def:1: the definition is for a TForm, not for a TPanelRoot"},
        BadCase{"object P: TPanelRoot\n  object W: TNothing\n  end\nend\n", "Panel.def:2: unknown class 'TNothing'"},
        BadCase{"object P: TPanelRoot\n  object W: TComponent\n  end\nend\n",
                "Panel.def:2: class 'TComponent' cannot be created from a definition"},
        BadCase{"object P: TPanelRoot\n  object W: TWidget\n  end\n  object w: TWidget\n  end\nend\n",
                "Panel.def:4: A component named w already exists"},
        BadCase{"object P: TPanelRoot\n  Caption \"x\"\nend\n", "Panel.def:2: expected '=' after property name"},
        BadCase{"object P: TPanelRoot\n  Caption =\nend\n", "Panel.def:2: expected a value after '='"},
        BadCase{"object P: TPanelRoot\n  Colour = 1\nend\n", "Panel.def:2: TPanelRoot has no property 'Colour'"},
        BadCase{"object P: TPanelRoot\n object W: TWidget\n  Fnt.Name = \"A\"\n end\nend\n",
                "Panel.def:3: TWidget has no object property 'Fnt'"},
        BadCase{"object P: TPanelRoot\n object W: TWidget\n  Font = \"Arial\"\n end\nend\n",
                "Panel.def:3: 'Font' is an object: set its properties as Font.Name"},
        BadCase{"object P: TPanelRoot\n  Caption = \"open\nend\n", "Panel.def:2: unterminated string"},
        BadCase{"object P: TPanelRoot\n  Caption = \"a\\qb\"\nend\n", "Panel.def:2: unknown escape '\\q' in string"},
        BadCase{"object P: TPanelRoot\n  Caption = \"\\x4\"\nend\n",
                "Panel.def:2: \\x in a string needs two hexadecimal digits"},
        BadCase{"object P: TPanelRoot\n  Caption = 12\nend\n", "Panel.def:2: property 'Caption' needs a quoted string"},
        BadCase{"object P: TPanelRoot\n object W: TWidget\n  Width = \"12\"\n end\nend\n",
                "Panel.def:3: property 'Width' needs a number"},
        BadCase{"object P: TPanelRoot\n object W: TWidget\n  Width = 12px\n end\nend\n",
                "Panel.def:3: malformed number '12p'"},
        BadCase{"object P: TPanelRoot\n object W: TWidget\n  Width = 2147483648\n end\nend\n",
                "Panel.def:3: number '2147483648' is out of range for 'Width'"},
        BadCase{"object P: TPanelRoot\n object W: TWidget\n  Color = clMauve\n end\nend\n",
                "Panel.def:3: unknown value 'clMauve' for 'Color'"},
        BadCase{"object P: TPanelRoot\n object W: TWidget\n  Style = wsFlat\n end\nend\n",
                "Panel.def:3: 'wsFlat' is not a value of 'Style'"},
        BadCase{"object P: TPanelRoot\n object W: TWidget\n  Edges = [ebLeft ebTop]\n end\nend\n",
                "Panel.def:3: expected ',' or ']' in a set"},
        BadCase{"object P: TPanelRoot\n object W: TWidget\n  Edges = [ebLeft, ebMiddle]\n end\nend\n",
                "Panel.def:3: 'ebMiddle' is not a member of 'Edges'"},
        BadCase{"object P: TPanelRoot\n object W: TWidget\n  Lines = (\n   \"a\"\n   b\n  )\n end\nend\n",
                "Panel.def:5: expected a quoted line or ')' in a string list"},
        BadCase{"object P: TPanelRoot\n object W: TWidget\n  Lines = (\n   \"a\"\n", "Panel.def:3: string list without closing ')'"},
        BadCase{"object P: TPanelRoot\n object W: TWidget\n  OnClick = t9Click\n end\nend\n",
                "Panel.def:3: TPanelRoot has no handler 't9Click'"},
        BadCase{"object P: TPanelRoot\n object W: TWidget\n  Payload = {0A0}\n end\nend\n",
                "Panel.def:3: binary data has an odd number of hexadecimal digits"},
        BadCase{"object P: TPanelRoot\n object W: TWidget\n  Payload = {0A\n 0G}\n end\nend\n",
                "Panel.def:4: bad hexadecimal digit 'G' in binary data"},
        BadCase{"object P: TPanelRoot\n object W: TWidget\n  Payload = {0A0B\n", "Panel.def:4: binary data without closing '}'"},
        BadCase{"object P: TPanelRoot\n object W: TWidget\n  Payload = file \"missing.bin\"\n end\nend\n",
                "Panel.def:3: cannot read the binary file 'missing.bin'"},
        BadCase{"object P: TPanelRoot\n object W: TWidget\n  Payload = 5\n end\nend\n",
                "Panel.def:3: property 'Payload' needs binary data: {hex} or file \"name\""},
        BadCase{"object P: TPanelRoot\n  object W: TWidget\n", "Panel.def:3: unexpected end of the definition: 'W' has no 'end'"},
        BadCase{"object P: TPanelRoot\n  = 5\nend\n", "Panel.def:2: expected a property name, 'object' or 'end'"},
        BadCase{"object P: TPanelRoot\nend\nend\n", "Panel.def:3: text after the final 'end'"},
        BadCase{"object P: TPanelRoot\n  Caption = \"a\" ; \nend\n", "Panel.def:2: unexpected character ';'"},
        BadCase{"object P: TPanelRoot\n  Caption = ´\nend\n", "Panel.def:2: unexpected character (byte 194)"}));

// No object has its 'end', so the read fails either way; the test requires that failure to come as
// EReadError at 100000 levels of nesting, not as a crash, and to leave no components.
TEST_F(Definition, DeepNestingFailsInsteadOfExhaustingTheStack) {
  std::string text = "object P: TPanelRoot\n";
  for (int i = 0; i < 100000; ++i) text += "object W" + std::to_string(i) + ": TWidget\n";
  TPanelRoot root;
  EXPECT_THROW(ReadDefinition(root, text, Options()), EReadError);
  EXPECT_EQ(root.ComponentCount(), 0);
}

// "//" starts a comment anywhere outside a string, so the caption keeps "a//b" and comments after
// the root line and after the final end are accepted.
TEST_F(Definition, CommentsAndBlankLinesAreIgnored) {
  TPanelRoot root;
  ReadDefinition(root, "// header\n\nobject P: TPanelRoot // the root\n  Caption = \"a//b\"\nend\n// tail\n",
                 Options());
  EXPECT_EQ(root.Caption(), "a//b");
}

}  // namespace
}  // namespace framework

namespace framework {
namespace {

TEST(DefinitionSkip, ObjectsOfSkippedClassesAreLeftOutButStillChecked) {
  RegisterClass(test::TWidget::StaticClass());
  TReadOptions options;
  options.SourceName = "Panel.def";
  // Objects of these classes are parsed but not created.
  options.SkipClasses = {"TSkinData"};
  // The skipped block holds an unregistered class, TWhatever, and a file reference while options
  // has no LoadBinary; neither fails the read.
  const char* text =
      "object P: TPanelRoot\n"
      "  object Skin: TSkinData\n"
      "    Active = True\n"
      "    SkinStream = file \"Skin.bin\"\n"
      "    object Inner: TWhatever\n"
      "    end\n"
      "  end\n"
      "  object W: TWidget\n"
      "  end\n"
      "end\n";
  test::TPanelRoot root;
  ReadDefinition(root, text, options);
  ASSERT_EQ(root.ComponentCount(), 1);
  EXPECT_EQ(root.Components(0)->Name(), "W");

  test::TPanelRoot broken;
  try {
    // A syntax error inside a skipped object still fails, with its line number.
    ReadDefinition(broken, "object P: TPanelRoot\n  object Skin: TSkinData\n    Active True\n  end\nend\n", options);
    ADD_FAILURE();
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Panel.def:3: expected '=' after property name");
  }
}

}  // namespace
}  // namespace framework
