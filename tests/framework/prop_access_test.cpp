/*
 * Exercises reading and writing a component's published properties by name. SetPropValue writes
 * text and GetPropValue reads it back; GetOrdProp, GetEnumProp, GetStrProp, GetObjectProp and
 * GetMethodProp each read one kind of property. Every test builds a fresh TWidget, whose class
 * info declares one property of each kind. The expectations fix the conversion rules for each
 * kind: names match regardless of case, colours use an identifier table, enums and sets use their
 * member lists, and booleans have their own text. Text that does not convert, or a name that is
 * not published, reports failure and leaves the object as it was. A reader used on the wrong kind
 * returns -1, empty text or null.
 */
#include <gtest/gtest.h>

#include "framework/prop_access.h"
#include "tests/framework/test_classes.h"

namespace framework {
namespace {

using test::TWidget;

// Each row writes one property by name as text and reads it back through
// the kind-specific reader and as text.
struct TextCase {
  // Property name as registered in TWidget's class info; lookup ignores case, as the "width" row
  // shows.
  const char* prop;
  const char* written;
  const char* readBack;  // GetPropValue after the write
  std::int64_t ordinal;  // GetOrdProp after the write (-1: not ordinal)
};

class PropertyByName : public ::testing::TestWithParam<TextCase> {};

TEST_P(PropertyByName, WritesTextAndReadsItBack) {
  const TextCase& c = GetParam();
  TWidget w(nullptr);
  // ASSERT rather than EXPECT: if the write is refused, the read-back checks would only compare
  // against the default and report misleading failures.
  ASSERT_TRUE(SetPropValue(w, c.prop, c.written));
  EXPECT_EQ(GetPropValue(w, c.prop), c.readBack);
  EXPECT_EQ(GetOrdProp(w, c.prop), c.ordinal);
}

// Traced rows: "$00FFE8E8" is hex for 16771304, and the colour reader writes that back as decimal
// text. "clbtnface" matches an identifier regardless of case and reads back in the table's
// spelling. Set members take bits by position, so ebTop (1) and ebBottom (3) give 0b1010, and
// wsSunken is ordinal 2. Caption is a string, so GetOrdProp gives -1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PropertyByName,
    ::testing::Values(TextCase{"Width", "465", "465", 465},
                      TextCase{"width", "-7", "-7", -7},
                      TextCase{"Tag", "99", "99", 99},
                      TextCase{"Color", "clWhite", "clWhite", 0xFFFFFF},
                      TextCase{"Color", "$00FFE8E8", "16771304", 0xFFE8E8},
                      TextCase{"Color", "clbtnface", "clBtnFace", 0xFF00000F},
                      TextCase{"Enabled", "false", "False", 0},
                      TextCase{"Enabled", "True", "True", 1},
                      TextCase{"Style", "wsSunken", "wsSunken", 2},
                      TextCase{"Edges", "[ebTop, ebBottom]", "[ebTop, ebBottom]", 0b1010},
                      TextCase{"Edges", "[]", "[]", 0},
                      TextCase{"Caption", "Déšť", "Déšť", -1}));

// Each rejected text must leave the read-back value unchanged: a unit suffix, empty text, an
// integer beyond 64 bits, an unknown enum member, a bare ordinal for an enum, a set without
// brackets, an unknown or empty set member, and text aimed at an object or event property.
TEST(PropertyByName, TextThatDoesNotConvertChangesNothing) {
  struct Bad {
    const char* prop;
    const char* text;
  };
  for (Bad b : {Bad{"Width", "12px"}, Bad{"Width", ""}, Bad{"Width", "99999999999999999999"},
                Bad{"Style", "wsNone"}, Bad{"Style", "3"}, Bad{"Edges", "ebTop"},
                Bad{"Edges", "[ebTop, ebNowhere]"}, Bad{"Edges", "[ebTop,]"},
                Bad{"Font", "Arial"}, Bad{"OnClick", "ButtonClick"}}) {
    TWidget w(nullptr);
    std::string before = GetPropValue(w, b.prop);
    EXPECT_FALSE(SetPropValue(w, b.prop, b.text)) << b.prop << " = " << b.text;
    EXPECT_EQ(GetPropValue(w, b.prop), before) << b.prop;
  }
}

// An unpublished name reads as -1, empty text or null. The setters return nothing, so calling them
// only shows they tolerate the name, and PropKind then has no value.
TEST(PropertyByName, MissingPropertiesReadEmptyAndIgnoreWrites) {
  TWidget w(nullptr);
  EXPECT_FALSE(IsPublishedProp(w, "ParentBackground"));
  EXPECT_EQ(GetOrdProp(w, "ParentBackground"), -1);
  EXPECT_EQ(GetEnumProp(w, "ParentBackground"), "");
  EXPECT_EQ(GetStrProp(w, "ParentBackground"), "");
  EXPECT_EQ(GetObjectProp(w, "Glyph"), nullptr);
  EXPECT_FALSE(GetMethodProp(w, "OnDrawItem"));
  EXPECT_FALSE(SetPropValue(w, "ParentBackground", "False"));
  SetOrdProp(w, "Nope", 5);
  SetEnumProp(w, "Nope", "True");
  SetStrProp(w, "Nope", "x");
  EXPECT_FALSE(PropKind(w, "Nope").has_value());
}

// SetOrdProp on a string property is ignored, and 7 lies outside the three-member enumeration's
// ordinals 0..2, so both fields keep their values.
TEST(PropertyByName, KindSpecificReadersRefuseOtherKinds) {
  TWidget w(nullptr);
  w.SetCaption("hello");
  EXPECT_EQ(GetOrdProp(w, "Caption"), -1) << "a string is not ordinal";
  EXPECT_EQ(GetEnumProp(w, "Width"), "") << "an integer has no member name";
  EXPECT_EQ(GetStrProp(w, "Width"), "");
  EXPECT_EQ(GetObjectProp(w, "Caption"), nullptr);
  SetOrdProp(w, "Caption", 3);
  EXPECT_EQ(w.Caption(), "hello");
  SetOrdProp(w, "Style", 7);  // out of the enumeration's range
  EXPECT_EQ(w.Style(), test::TWidgetStyle::wsPlain);
}

// Object properties hand out the widget's own instances, so a write through the returned font
// changes w.Font(); the dynamic_cast checks the kind before use.
TEST(PropertyByName, ObjectsStringListsAndEvents) {
  TWidget w(nullptr);
  EXPECT_EQ(GetObjectProp(w, "Font"), w.Font());
  EXPECT_EQ(GetObjectProp(w, "Lines"), w.Lines());
  EXPECT_EQ(PropKind(w, "Lines"), TPropKind::Strings);
  auto* font = dynamic_cast<TFont*>(GetObjectProp(w, "Font"));
  ASSERT_NE(font, nullptr);
  ASSERT_TRUE(SetPropValue(*font, "Style", "[fsBold]"));
  EXPECT_EQ(w.Font()->Style(), fsBold);
  EXPECT_EQ(GetEnumProp(w, "Enabled"), "True");

  int calls = 0;
  // The event name is matched ignoring case; the handler counts a call only when the sender is the
  // widget, proving OnClick now holds this handler.
  SetMethodProp(w, "onclick", TMethod{"Handler", [&](TObject* s) { calls += s == &w; }});
  TMethod bound = GetMethodProp(w, "OnClick");
  EXPECT_EQ(bound.Name, "Handler");
  w.OnClick(&w);
  EXPECT_EQ(calls, 1);
}

TEST(PropertyByName, IntegerTextForms) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value;
  };
  for (Case c : {Case{"0", 0}, Case{"+12", 12}, Case{" -3 ", -3}, Case{"$FF", 255},
                 Case{"0x8000000F", 0x8000000F}, Case{"-$10", -16}, Case{"$", std::nullopt},
                 Case{"0x", std::nullopt}, Case{"1e3", std::nullopt}, Case{"--1", std::nullopt},
                 Case{"clNavy", 0x800000}, Case{"EASTEUROPE_CHARSET", std::nullopt}}) {
    // Signs, surrounding blanks and the "$" and "0x" hex prefixes are accepted. A prefix with no
    // digits, an exponent or a doubled sign gives nullopt. Identifiers come only from the table
    // passed in, so EASTEUROPE_CHARSET fails against the colour table and gives 238 against the
    // charset table.
    EXPECT_EQ(ParseIntegerText(c.text, &ColorIdents()), c.value) << c.text;
  }
  EXPECT_EQ(ParseIntegerText("EASTEUROPE_CHARSET", &CharsetIdents()), 238);
  EXPECT_EQ(IntegerToText(238, &CharsetIdents()), "EASTEUROPE_CHARSET");
  // With no identifier for 237 in the table, IntegerToText falls back to decimal text.
  EXPECT_EQ(IntegerToText(237, &CharsetIdents()), "237");
}

}  // namespace
}  // namespace framework
