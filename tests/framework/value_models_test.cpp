/*
 * Tests the window-free models behind the gauge and the spin edit, plus message formatting for
 * display. TGaugeModel keeps Progress clamped to MinValue..MaxValue and truncates PercentDone. It
 * rejects a maximum below the minimum with a range message and counts a repaint only when
 * PercentDone changes. TSpinEditModel filters typed characters and reads its text as a signed
 * decimal, or as MinValue when it is not one. It steps by Increment within its bounds without
 * wrapping.
 */
#include <gtest/gtest.h>

#include <climits>

#include "framework/exception.h"
#include "framework/gauge_model.h"
#include "framework/spin_edit_model.h"

namespace framework {
namespace {

struct GaugeCase {
  int max;
  int progress;        // written after MaxValue
  int wantProgress;
  int wantPercent;
};

class GaugeProgress : public ::testing::TestWithParam<GaugeCase> {};

// PercentDone is (Progress − Min) × 100 / (Max − Min), truncated: 5/600 is 0.83 → 0, 6/600 is 1,
// 59/60 is 98.3 → 98.
TEST_P(GaugeProgress, ClampsAndTruncates) {
  const GaugeCase& c = GetParam();
  TGaugeModel g;
  g.SetMaxValue(c.max);
  g.SetProgress(c.progress);
  EXPECT_EQ(g.Progress(), c.wantProgress);
  EXPECT_EQ(g.PercentDone(), c.wantPercent);
}

// In the last row, 1073741823 × 100 exceeds int; the result 49.99 truncates to 49, so the product
// must be computed wider.
INSTANTIATE_TEST_SUITE_P(
    Table, GaugeProgress,
    ::testing::Values(GaugeCase{600, 1, 1, 0},        // 0.16 % truncates to 0
                      GaugeCase{600, 5, 5, 0},
                      GaugeCase{600, 6, 6, 1},
                      GaugeCase{600, 599, 599, 99},   // the tick before the end
                      GaugeCase{600, 600, 600, 100},
                      GaugeCase{600, 601, 600, 100},  // clamped to MaxValue
                      GaugeCase{600, -5, 0, 0},       // clamped to MinValue
                      GaugeCase{0, 7, 0, 0},          // no span: PercentDone 0
                      GaugeCase{60, 59, 59, 98},
                      GaugeCase{3, 1, 1, 33},
                      GaugeCase{3, 2, 2, 66},
                      GaugeCase{INT_MAX, INT_MAX, INT_MAX, 100},
                      GaugeCase{INT_MAX, INT_MAX / 2, INT_MAX / 2, 49}));

TEST(Gauge, MaximumBelowMinimumFailsWithTheRangeAndChangesNothing) {
  struct Case {
    int min;
    int badMax;
    const char* message;
  };
  // The message names the range MaxValue may take, from MinValue + 1 to INT_MAX. With MinValue
  // INT_MAX the lower end 2147483648 is printed beyond int.
  for (Case c : {Case{0, -1, "Value must be between 1 and 2147483647"},
                 Case{0, -2147483588, "Value must be between 1 and 2147483647"},
                 Case{10, 9, "Value must be between 11 and 2147483647"},
                 Case{INT_MAX, 0, "Value must be between 2147483648 and 2147483647"}}) {
    TGaugeModel g;
    // MaxValue is raised first so that SetMinValue(INT_MAX) is allowed; the repaint count is taken
    // after setup so only the refused call is measured.
    g.SetMaxValue(INT_MAX);
    g.SetMinValue(c.min);
    g.SetProgress(c.min);
    int repaints = g.RepaintRequests();
    try {
      g.SetMaxValue(c.badMax);
      ADD_FAILURE() << c.badMax << " accepted";
    } catch (const EInvalidOperation& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(g.MaxValue(), INT_MAX);
    EXPECT_EQ(g.RepaintRequests(), repaints);
  }
  TGaugeModel g;
  EXPECT_NO_THROW(g.SetMaxValue(0)) << "MaxValue equal to MinValue is allowed";
  try {
    g.SetMinValue(1);
    ADD_FAILURE();
  } catch (const EInvalidOperation& e) {
    // With MaxValue 0, a minimum of 1 is refused with the range INT_MIN + 1 to MaxValue − 1.
    EXPECT_EQ(e.Message(), "Value must be between -2147483647 and -1");
  }
}

TEST(Gauge, LoweringTheMaximumLowersProgress) {
  TGaugeModel g;
  g.SetProgress(80);
  // Lowering MaxValue below Progress clamps Progress to 50, now 100 %; raising it to 200 keeps 50,
  // which is 25 %.
  g.SetMaxValue(50);
  EXPECT_EQ(g.Progress(), 50);
  EXPECT_EQ(g.PercentDone(), 100);
  g.SetMaxValue(200);
  EXPECT_EQ(g.Progress(), 50) << "raising the maximum leaves Progress alone";
  EXPECT_EQ(g.PercentDone(), 25);
}

TEST(Gauge, RepaintsOnlyWhenPercentDoneChanges) {
  TGaugeModel g;
  int hooked = 0;
  g.OnRepaint = [&] { ++hooked; };
  g.SetMaxValue(600);  // 0 % stays 0 %
  EXPECT_EQ(g.RepaintRequests(), 0);
  for (int tick = 1; tick <= 600; ++tick) g.AddProgress(1);
  EXPECT_EQ(g.Progress(), 600);
  // PercentDone first reaches each step at tick 6, 12, …, 600, so 600 single ticks give exactly
  // 100 repaints, and OnRepaint fires with each one.
  EXPECT_EQ(g.RepaintRequests(), 100) << "one per percent step over a 600-tick period";
  EXPECT_EQ(hooked, 100);
  g.AddProgress(1);  // clamped: nothing changes
  g.SetProgress(600);
  EXPECT_EQ(g.RepaintRequests(), 100);
  g.SetProgress(0);
  // Dropping from 100 % to 0 % is one change; MaxValue 0 with Progress 0 stays at 0 %.
  EXPECT_EQ(g.RepaintRequests(), 101);
  g.SetMaxValue(0);  // 0 -> 0
  EXPECT_EQ(g.RepaintRequests(), 101);
}

// The span from INT_MIN to INT_MAX, 4294967295, does not fit in int. Progress 0 lies 2147483648
// into it, which gives 50 %. Two adds of INT_MAX each clamp at INT_MAX instead of overflowing.
TEST(Gauge, ExtremeRangesDoNotOverflow) {
  TGaugeModel g;
  g.SetMaxValue(INT_MAX);
  g.SetMinValue(INT_MIN);
  g.SetProgress(INT_MAX);
  EXPECT_EQ(g.PercentDone(), 100);
  g.SetProgress(0);
  EXPECT_EQ(g.PercentDone(), 50);
  g.AddProgress(INT_MAX);
  g.AddProgress(INT_MAX);
  EXPECT_EQ(g.Progress(), INT_MAX);
}

TEST(Gauge, BarWidthFollowsPercentDone) {
  struct Case {
    int max;
    int progress;
    int inner;
    int width;
  };
  // The progress bar's inner width is 463 (465 minus the border).
  for (Case c : {Case{600, 0, 463, 0}, Case{600, 5, 463, 0}, Case{600, 6, 463, 4},
                 Case{600, 300, 463, 231}, Case{100, 29, 100, 29}, Case{600, 600, 463, 463},
                 Case{100, 100, 0, 0}, Case{100, 50, -4, 0}, Case{100, 1, 99, 0}}) {
    TGaugeModel g;
    g.SetMaxValue(c.max);
    g.SetProgress(c.progress);
    EXPECT_EQ(g.BarWidth(c.inner), c.width) << c.max << " " << c.progress << " " << c.inner;
  }
}

TEST(SpinEdit, AcceptsOnlyNumberCharactersAndControlsOtherThanEnter) {
  struct Case {
    char32_t key;
    bool accepted;
  };
  // Digits, signs, '.' and control codes such as 8 (backspace), 27 (Esc), 3 and 22 pass. Enter
  // (13) and DEL (0x7F) are refused, as are letters, space, comma, and non-ASCII digits and
  // letters.
  for (Case c : {Case{U'0', true}, Case{U'9', true}, Case{U'+', true}, Case{U'-', true},
                 Case{U'.', true}, Case{8, true}, Case{27, true}, Case{3, true}, Case{22, true},
                 Case{13, false}, Case{U'a', false}, Case{U'e', false}, Case{U' ', false},
                 Case{U',', false}, Case{0x7F, false}, Case{U'٣', false}, Case{U'ž', false}}) {
    EXPECT_EQ(TSpinEditModel::AcceptsChar(c.key), c.accepted) << static_cast<int>(c.key);
  }
  // The second argument is the decimal separator: with ',' a comma passes and '.' is refused.
  EXPECT_TRUE(TSpinEditModel::AcceptsChar(U',', U','));
  EXPECT_FALSE(TSpinEditModel::AcceptsChar(U'.', U','));
}

TEST(SpinEdit, TextReadsAsASignedDecimalOrMinValue) {
  struct Case {
    const char* text;
    int value;
  };
  // Only optional blanks, one sign and decimal digits within int range read as a number; a bare
  // sign, a fraction, hex, trailing letters and 2147483648 all read as MinValue, here 0.
  for (Case c : {Case{"10", 10}, Case{"-3", -3}, Case{"+7", 7}, Case{" 12 ", 12}, Case{"0", 0},
                 Case{"", 0}, Case{"-", 0}, Case{"+", 0}, Case{"1.5", 0}, Case{"+-1", 0},
                 Case{"--1", 0}, Case{"12a", 0}, Case{"2147483647", 2147483647},
                 Case{"-2147483648", INT_MIN}, Case{"2147483648", 0}, Case{"35791395", 35791395},
                 Case{"0x10", 0}}) {
    TSpinEditModel m;
    m.SetMinValue(0);
    m.SetMaxValue(0);
    m.SetText(c.text);
    EXPECT_EQ(m.Value(), c.value) << '"' << c.text << '"';
  }
  TSpinEditModel bounded;
  bounded.SetMinValue(5);
  bounded.SetMaxValue(9);
  bounded.SetText("x");
  EXPECT_EQ(bounded.Value(), 5) << "unparsable text reads as MinValue";
}

TEST(SpinEdit, SteppingAndBounds) {
  TSpinEditModel m;
  m.SetMinValue(0);
  m.SetMaxValue(0);
  m.SetValue(10);
  EXPECT_EQ(m.Text(), "10");
  m.StepUp();
  EXPECT_EQ(m.Text(), "11");
  m.SetValue(0);
  m.StepDown();
  // MinValue and MaxValue both 0 mean no bounds.
  EXPECT_EQ(m.Text(), "-1") << "no bounds: below zero is fine";
  m.SetText("2147483647");
  m.StepUp();
  EXPECT_EQ(m.Text(), "2147483647") << "stepping never wraps around";
  m.SetText("oops");
  m.StepUp();
  // "oops" reads as MinValue 0, so one step up gives 1.
  EXPECT_EQ(m.Text(), "1") << "steps from MinValue when the text is not a number";

  TSpinEditModel b;
  b.SetMinValue(1);
  b.SetMaxValue(3);
  b.SetIncrement(2);
  b.SetValue(3);
  // With bounds 1..3 and Increment 2, stepping up from 3 stays at 3, stepping down goes 3 → 1 → 1,
  // and SetValue(-40) is clamped to 1.
  b.StepUp();
  EXPECT_EQ(b.Value(), 3);
  b.StepDown();
  b.StepDown();
  EXPECT_EQ(b.Value(), 1);
  b.SetValue(-40);
  EXPECT_EQ(b.Text(), "1");
}

}  // namespace
}  // namespace framework

#include "framework/error_text.h"

namespace framework {
namespace {

TEST(ErrorText, FullStopOnlyAfterACharacterAboveTheFullStop) {
  struct Case {
    const char* message;
    const char* shown;
  };
  // A full stop is added only when the last character's code is above '.' (0x2E). So '?', '/',
  // letters and digits get one, while ')', '-', ',', a space, '.' itself and the empty message do
  // not.
  for (Case c : {Case{"No MCI device open", "No MCI device open."},
                 Case{"Value must be between 1 and 2147483647", "Value must be between 1 and 2147483647."},
                 Case{"Hotovo.", "Hotovo."}, Case{"Proč?", "Proč?."}, Case{"a-", "a-"}, Case{"a,", "a,"},
                 Case{"a ", "a "}, Case{"Soubor nenalezen: more.mp3)", "Soubor nenalezen: more.mp3)"},
                 Case{"Chyba: žádný zvuk", "Chyba: žádný zvuk."}, Case{"", ""}, Case{"x/", "x/."}}) {
    EXPECT_EQ(ErrorDisplayText(c.message), c.shown) << c.message;
  }
}

TEST(ErrorText, MessageLinesBreakAtCarriageReturns) {
  // Lines break at CR, CR LF or LF, a final break adds no empty line, and an empty message gives
  // no lines.
  EXPECT_EQ(MessageLines("Sonimira 1.0\r\rAutor\r"), (std::vector<std::string>{"Sonimira 1.0", "", "Autor"}));
  EXPECT_EQ(MessageLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(MessageLines("").empty());
}

}  // namespace
}  // namespace framework
