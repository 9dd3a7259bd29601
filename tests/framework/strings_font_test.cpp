/*
 * Tests the string list and font value types without any windows. TStringList splits text at CR
 * LF, lone CR or lone LF, and writes CR LF after every line. Its edits fire OnChange, edits at
 * out-of-range indexes are ignored, and name=value lookups ignore case. TFont keeps Size and
 * Height in step through its pixels per inch and fires OnChange only when a setter really changes
 * a value.
 */
#include <gtest/gtest.h>

#include "framework/exception.h"
#include "framework/font.h"
#include "framework/strings.h"

namespace framework {
namespace {

TEST(Strings, TextSplitsAtEveryKindOfLineBreak) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // "x\n\r" gives "x" and "" because LF then a lone CR are two breaks, while "\r\n" counts as one;
  // a final break adds no empty line, but "\n" alone is one empty line.
  for (const Case& c : {Case{"", {}}, Case{"a", {"a"}}, Case{"a\r\nb\r\n", {"a", "b"}},
                        Case{"a\rb\nc", {"a", "b", "c"}}, Case{"a\r\n\r\nb", {"a", "", "b"}},
                        Case{"\n", {""}}, Case{"x\n\r", {"x", ""}}}) {
    TStringList list;
    list.SetText(c.text);
    EXPECT_EQ(list.Lines(), c.lines) << c.text;
  }
  TStringList list;
  list.Add("první");
  list.Add("");
  // Text writes CR LF after every line, the last and empty ones included.
  EXPECT_EQ(list.Text(), "první\r\n\r\n");
}

TEST(Strings, EditingAndLookup) {
  TStringList list;
  int changes = 0;
  list.OnChange = [&] { ++changes; };
  list.Add("TButton=button");
  list.Add("TPanel=panel");
  list.Insert(0, "top");
  list.Insert(99, "end");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"top", "TButton=button", "TPanel=panel", "end"}));
  EXPECT_EQ(list.IndexOf("TOP"), 0);
  EXPECT_EQ(list.Values("tpanel"), "panel");
  EXPECT_EQ(list.Names(1), "TButton");
  EXPECT_EQ(list.Values("top"), "");
  list.Delete(10);
  list.Put(-1, "x");
  EXPECT_EQ(list[10], "");
  // Four changes come from the two Adds and two Inserts, the one at 99 appending at the end;
  // Delete(10) and Put(-1) change nothing and fire nothing.
  EXPECT_EQ(changes, 4) << "edits out of range change nothing";
  TStringList copy;
  copy.Assign(list);
  EXPECT_TRUE(copy.Equals(list));
  TFont font;
  // Assigning a font into a string list throws EConvertError.
  EXPECT_THROW(copy.Assign(font), EConvertError);
}

TEST(Font, SizeAndHeightFollowEachOther) {
  struct Case {
    int height;
    int ppi;
    int size;
  };
  // Size follows the rounded point size for the given density, as in 13 × 72 / 96 = 9.75 → 10 and
  // 16 × 72 / 120 = 9.6 → 10; SetSize(12) gives 16 pixels, stored as a negative height.
  for (Case c : {Case{-11, 96, 8}, Case{-19, 96, 14}, Case{-13, 96, 10}, Case{-16, 120, 10}}) {
    TFont f;
    f.SetPixelsPerInch(c.ppi);
    f.SetHeight(c.height);
    EXPECT_EQ(f.Size(), c.size) << c.height;
  }
  TFont f;
  f.SetSize(12);
  EXPECT_EQ(f.Height(), -16);
}

TEST(Font, ChangesAreReportedOnlyWhenSomethingChanges) {
  TFont f;
  int changes = 0;
  f.OnChange = [&] { ++changes; };
  f.SetName("MS Sans Serif");
  f.SetName("");
  f.SetHeight(-11);
  // None of these three writes fires a change: the name and height equal the defaults, and an
  // empty name is ignored. Arial, the style and the charset then give three changes.
  EXPECT_EQ(changes, 0);
  f.SetName("Arial");
  f.SetStyle(fsBold | 0x100);
  EXPECT_EQ(f.Style(), fsBold) << "unknown style bits are dropped";
  f.SetCharset(EASTEUROPE_CHARSET);
  EXPECT_EQ(changes, 3);
  TFont g;
  g.Assign(f);
  EXPECT_TRUE(g.Equals(f));
}

}  // namespace
}  // namespace framework
