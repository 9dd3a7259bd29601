// The edit control's text model: selection, typing under a limit, deletion
// of whole characters, and the word-wrapped layout.
#include <gtest/gtest.h>

#include <string>

#include "platform/user/widgets/edit_model.h"

namespace {

using platform::user::widgets::EditModel;

// Every character 10 pixels wide: wrap widths read as character counts.
int Fixed(char16_t) { return 10; }

// Exercises EditModel directly, without windows. The tests cover selection clamping and direction,
// insertion under a length limit and in read-only mode, and how single-line models drop line
// breaks. They also check deletion that never splits a CR LF pair or a surrogate pair, and
// word-wrapped layout queried by position and by x. Layout takes a width and a per-character width
// function; Fixed makes every character 10 pixels, so a width of 80 means 8 characters.
TEST(EditModel, SetSelectionFollowsThePlatformRules) {
  EditModel m;
  m.SetText(u"hello world");
  // An end of -1 means the text's end (11), out-of-range values clamp to 11, and a reversed pair
  // keeps anchor 8 and caret 2.
  const struct {
    long start, end;
    std::size_t anchor, caret;
  } cases[] = {
      {0, 5, 0, 5}, {6, -1, 6, 11}, {8, 2, 8, 2}, {0, 999, 0, 11}, {999, 999, 11, 11},
  };
  for (const auto& c : cases) {
    m.SetSelection(c.start, c.end);
    EXPECT_EQ(m.Anchor(), c.anchor) << c.start << "," << c.end;
    EXPECT_EQ(m.Caret(), c.caret) << c.start << "," << c.end;
  }
  m.SetSelection(2, 4);
  m.SetSelection(-1, 0);
  EXPECT_FALSE(m.HasSelection());
  EXPECT_EQ(m.Caret(), 4u) << "start -1 keeps the caret";
}

TEST(EditModel, TypingReplacesTheSelectionWithinTheLimit) {
  EditModel m;
  m.SetText(u"abcdef");
  m.SetLimit(8);
  m.SetSelection(1, 3);
  EXPECT_TRUE(m.ReplaceSelection(u"XYZW"));  // 6 - 2 + 4 = 8: fits exactly
  EXPECT_EQ(m.Text(), u"aXYZWdef");
  // The caret lands after the insertion: 1 + 4 = 5.
  EXPECT_EQ(m.Caret(), 5u);
  EXPECT_FALSE(m.ReplaceSelection(u"!")) << "full";
  EXPECT_EQ(m.Text(), u"aXYZWdef");
  // A pair of surrogates is never split by the limit.
  m.SetLimit(9);
  // The emoji is two code units; 8 + 2 = 10 exceeds 9, so nothing at all is inserted.
  EXPECT_FALSE(m.ReplaceSelection(u"\U0001F600"));
  EXPECT_EQ(m.Text().size(), 8u);
  // Read-only refuses everything.
  m.SetReadOnly(true);
  m.SetSelection(0, -1);
  EXPECT_FALSE(m.ReplaceSelection(u"x"));
  EXPECT_FALSE(m.DeleteBackward());
  EXPECT_EQ(m.Text(), u"aXYZWdef");
}

TEST(EditModel, SingleLineDropsLineBreaks) {
  EditModel m(false);
  m.SetText(u"first\r\nsecond");
  EXPECT_EQ(m.Text(), u"first");
  m.MoveTo(5, false);
  m.ReplaceSelection(u" more\nlines");
  // The inserted text is cut at its own break, keeping only " more".
  EXPECT_EQ(m.Text(), u"first more");
}

TEST(EditModel, DeletionTakesWholeCharacters) {
  EditModel m(true);
  m.SetText(u"a\r\nb\U0001F600c");
  // Units are a, CR, LF, b, two surrogates, c; position 3 follows the LF, and one backward delete
  // removes both CR and LF.
  m.MoveTo(3, false);  // after CR LF
  EXPECT_TRUE(m.DeleteBackward());
  EXPECT_EQ(m.Text(), u"ab\U0001F600c");
  m.MoveTo(2, false);
  // Position 2 precedes the surrogate pair, which goes as a whole, leaving "abc".
  EXPECT_TRUE(m.DeleteForward());
  EXPECT_EQ(m.Text(), u"abc");
  m.MoveTo(0, false);
  EXPECT_FALSE(m.DeleteBackward());
  m.MoveTo(3, false);
  EXPECT_FALSE(m.DeleteForward());
  // A caret put inside a CR LF snaps before it.
  m.SetText(u"x\r\ny");
  m.MoveTo(2, false);
  EXPECT_EQ(m.Caret(), 1u);
  EXPECT_EQ(m.NextPosition(1), 3u);
  EXPECT_EQ(m.PreviousPosition(3), 1u);
}

TEST(EditModel, LayoutBreaksAndWraps) {
  EditModel m(true);
  m.SetText(u"one two three\r\n\r\nfour");
  m.Layout(80, Fixed);  // 8 characters per line
  const struct {
    std::size_t start, end;
  } lines[] = {{0, 8}, {8, 13}, {15, 15}, {17, 21}};
  ASSERT_EQ(m.Lines().size(), std::size(lines));
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    EXPECT_EQ(m.Lines()[i].start, lines[i].start) << i;
    EXPECT_EQ(m.Lines()[i].end, lines[i].end) << i;
  }
  EXPECT_EQ(m.LineOf(8), 1u) << "a wrap position belongs to the next line";
  EXPECT_EQ(m.LineOf(16), 2u);
  EXPECT_EQ(m.LineOf(21), 3u);
  EXPECT_EQ(m.XOf(10, Fixed), 20);
  // x = 24 is 2.4 characters in, nearest boundary 8 + 2 = 10; 26 rounds up to 11; a far x clamps
  // to the line end, 13.
  EXPECT_EQ(m.PositionAtX(1, 24, Fixed), 10u);
  EXPECT_EQ(m.PositionAtX(1, 26, Fixed), 11u);
  EXPECT_EQ(m.PositionAtX(1, 999, Fixed), 13u);
}

TEST(EditModel, LongWordsAreCutAndATrailingBreakMakesALine) {
  EditModel m(true);
  m.SetText(u"abcdefghij\n");
  m.Layout(40, Fixed);
  ASSERT_EQ(m.Lines().size(), 4u);
  // Width 40 fits 4 characters, so the 10-letter word splits 0-4, 4-8, 8-10, and the line after
  // the LF starts at 11.
  EXPECT_EQ(m.Lines()[0].end, 4u);
  EXPECT_EQ(m.Lines()[2].end, 10u);
  EXPECT_EQ(m.Lines()[3].start, 11u);
  // Narrower than one character: still one character per line.
  m.SetText(u"abc");
  m.Layout(3, Fixed);
  EXPECT_EQ(m.Lines().size(), 3u);
}

TEST(EditModel, MegabyteTextLaysOutLinearly) {
  EditModel m(true);
  std::u16string text;
  for (int i = 0; i < 100000; ++i) text += u"word word\r\n";
  m.SetText(std::move(text));
  m.Layout(60, Fixed);
  // 100000 copies of 11 units; "word " fills the 6-character width, so each source line makes two
  // lines, plus the empty line after the final break: 200001.
  EXPECT_EQ(m.Lines().size(), 200001u);
  EXPECT_EQ(m.LineOf(m.Text().size()), 200000u);
}

}  // namespace
