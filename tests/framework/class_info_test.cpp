/*
 * Checks the run-time class information: exact, case-sensitive class names and ancestry tests,
 * case-insensitive property lookup that walks up to ancestors, the order AllProps returns, and the
 * global class registry. TWidget and TPanelRoot come from the shared test classes.
 */
#include <gtest/gtest.h>

#include "framework/class_info.h"
#include "framework/font.h"
#include "framework/strings.h"
#include "tests/framework/test_classes.h"

namespace framework {
namespace {

TEST(ClassInfo, ClassNameAndAncestry) {
  test::TWidget widget(nullptr);
  EXPECT_EQ(widget.ClassName(), "TWidget");
  for (const char* ancestor : {"TWidget", "TComponent", "TPersistent", "TObject"})
    EXPECT_TRUE(widget.InheritsFrom(ancestor)) << ancestor;
  EXPECT_FALSE(widget.InheritsFrom("TFont"));
  // InheritsFrom by name is case-sensitive, unlike FindProp and FindClass below, which ignore
  // case.
  EXPECT_FALSE(widget.InheritsFrom("twidget")) << "class names compare exactly";
  EXPECT_TRUE(widget.InheritsFrom(TComponent::StaticClass()));
  EXPECT_FALSE(TFont().InheritsFrom(TComponent::StaticClass()));
  EXPECT_EQ(TStringList().ClassName(), "TStringList");
}

TEST(ClassInfo, PropertiesAreFoundThroughAncestorsIgnoringCase) {
  const TClassInfo& info = test::TWidget::StaticClass();
  ASSERT_NE(info.FindProp("tag"), nullptr) << "inherited from TComponent";
  EXPECT_EQ(info.FindProp("CAPTION"), info.FindProp("Caption"));
  EXPECT_EQ(info.FindProp("NoSuchThing"), nullptr);

  std::vector<std::string> names;
  for (const TPropInfo* p : info.AllProps()) names.push_back(p->Name);
  ASSERT_GE(names.size(), 3u);
  // AllProps lists ancestors' properties before the class's own, so TComponent's Name and Tag lead
  // and TWidget's OnClick ends the list.
  EXPECT_EQ(names[0], "Name") << "the root class's properties come first";
  EXPECT_EQ(names[1], "Tag");
  EXPECT_EQ(names.back(), "OnClick");
}

TEST(ClassInfo, RedeclaredPropertyKeepsItsPlaceAndWins) {
  static TClassInfo base("TRedeclareBase", nullptr);
  static TClassInfo derived("TRedeclareDerived", &base);
  TPropInfo a;
  a.Name = "A";
  a.DefaultOrd = 1;
  TPropInfo b;
  b.Name = "B";
  TPropInfo a2;
  a2.Name = "a";
  a2.DefaultOrd = 2;
  base.AddProp(a);
  base.AddProp(b);
  // The derived "a" matches the base "A" ignoring case, so it replaces A in A's slot instead of
  // being appended: two entries, the first carrying DefaultOrd 2.
  derived.AddProp(a2);
  auto all = derived.AllProps();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->DefaultOrd, 2);
  EXPECT_EQ(all[1]->Name, "B");
  EXPECT_EQ(derived.FindProp("A")->DefaultOrd, 2);
}

TEST(ClassInfo, RegistryFindsClassesIgnoringCaseAndRefusesASecondOfTheSameName) {
  ASSERT_TRUE(RegisterClass(test::TWidget::StaticClass()));
  // Registering the very same TClassInfo again returns true; only a different object with an
  // already registered name is refused, as the impostor is below.
  EXPECT_TRUE(RegisterClass(test::TWidget::StaticClass())) << "registering again is harmless";
  EXPECT_EQ(FindClass("twidget"), &test::TWidget::StaticClass());
  static TClassInfo impostor("TWidget", nullptr);
  EXPECT_FALSE(RegisterClass(impostor));
  EXPECT_EQ(FindClass("TWidget"), &test::TWidget::StaticClass());
  EXPECT_EQ(FindClass("TNothing"), nullptr);
}

}  // namespace
}  // namespace framework
