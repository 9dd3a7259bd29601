// The arrows of the spin edit: their window, stepping by Increment within
// the bounds, repeating while held (400 ms, then every 100 ms, on the
// virtual clock), and the value read from the window's text.
#include <gtest/gtest.h>

#include "framework/edit_controls.h"
#include "framework/form.h"
#include "framework/spin_button.h"
#include "framework/window_glue.h"
#include "tests/framework/framework_fixture.h"

namespace framework {
namespace {

// Gives each test a fresh single-border form holding one spin edit at 20,20, 66 by 22, with value
// 10. The form is shown and pumped idle so its windows exist before the test uses them.
class SpinButtonTest : public framework_test::FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    m_form = std::make_unique<TForm>(nullptr);
    m_form->SetBorderStyle(TFormBorderStyle::bsSingle);
    m_form->SetClientWidth(200);
    m_form->SetClientHeight(80);
    m_spin = new TSpinEdit(m_form.get());
    m_spin->SetParent(m_form.get());
    m_spin->SetBounds(20, 20, 66, 22);
    m_spin->SetValue(10);
    m_form->Show();
    PumpUntilIdle();
  }
  void TearDown() override {
    // The form goes first, while the base fixture is still set up.
    m_form.reset();
    FrameworkFixture::TearDown();
  }
  HWND Arrows() { return m_spin->Button()->Handle(); }
  // Points 3 pixels inside the top and bottom edges of the arrows window, at x 7, converted to
  // screen coordinates, so presses land on the upper or lower half.
  POINT UpHalf() { return ToScreen(Arrows(), POINT{7, 3}); }
  POINT DownHalf() { return ToScreen(Arrows(), POINT{7, m_spin->Button()->Height() - 3}); }

  std::unique_ptr<TForm> m_form;
  TSpinEdit* m_spin = nullptr;
};

TEST_F(SpinButtonTest, ArrowsAreAChildWindowAgainstTheRightEdge) {
  ASSERT_NE(m_spin->Button(), nullptr);
  HWND arrows = Arrows();
  ASSERT_NE(arrows, nullptr);
  EXPECT_EQ(ClassOf(arrows), "TSpinButton");
  EXPECT_EQ(GetParent(arrows), m_spin->Handle());
  EXPECT_EQ(FindControl(arrows), static_cast<TControl*>(m_spin->Button()));
  RECT client{}, arrowsRect{};
  GetClientRect(m_spin->Handle(), &client);
  GetWindowRect(arrows, &arrowsRect);
  POINT origin{0, 0};
  ClientToScreen(m_spin->Handle(), &origin);
  // Offsets are taken from the edit's client origin on screen: a right edge equal to the client
  // width, top 0 and full client height mean the arrows fill the right end of the client area;
  // without WS_TABSTOP, Tab skips them.
  EXPECT_EQ(arrowsRect.right - origin.x, client.right);
  EXPECT_EQ(arrowsRect.top - origin.y, 0);
  EXPECT_EQ(arrowsRect.bottom - arrowsRect.top, client.bottom);
  EXPECT_FALSE(GetWindowLongW(arrows, GWL_STYLE) & WS_TABSTOP);

  // Resizing the edit keeps the arrows at its edge.
  m_spin->SetBounds(20, 20, 100, 22);
  // origin is reused because SetBounds keeps the edit at 20,20, so its client origin on screen
  // does not move.
  GetClientRect(m_spin->Handle(), &client);
  GetWindowRect(arrows, &arrowsRect);
  EXPECT_EQ(arrowsRect.right - origin.x, client.right);
}

// The press steps once, the first repeat comes at 400 ms and then one every 100 ms, so by 750 ms
// repeats at 400, 500, 600 and 700 have fired. Up by one from 10 gives 11, 11, 12, 13, 15. With
// MinValue and MaxValue both 0 there are no bounds, which lets the second row go below zero.
struct HoldCase {
  const char* name;
  bool up;
  int increment, minValue, maxValue, start;
  // Values after the press, at 399 ms, 400 ms, 500 ms, 750 ms.
  int expected[5];
};

TEST_F(SpinButtonTest, PressStepsOnceThenRepeatsWhileHeld) {
  const HoldCase cases[] = {
      {"up by one", true, 1, 0, 0, 10, {11, 11, 12, 13, 15}},
      {"down by five", false, 5, 0, 0, 10, {5, 5, 0, -5, -15}},
      {"up stops at MaxValue", true, 2, 0, 14, 10, {12, 12, 14, 14, 14}},
      {"down stops at MinValue", false, 3, 5, 20, 10, {7, 7, 5, 5, 5}},
  };
  for (const HoldCase& c : cases) {
    SCOPED_TRACE(c.name);
    m_spin->SetIncrement(c.increment);
    m_spin->SetMinValue(c.minValue);
    m_spin->SetMaxValue(c.maxValue);
    m_spin->SetValue(c.start);
    const POINT at = c.up ? UpHalf() : DownHalf();
    Press(at);
    EXPECT_EQ(m_spin->Value(), c.expected[0]);
    // Pressed reports which half is held down until the release.
    EXPECT_EQ(m_spin->Button()->Pressed(), c.up ? TSpinButton::THalf::Up : TSpinButton::THalf::Down);
    // The virtual clock makes timing exact: 399 ms and then 1 ms straddle the 400 ms first delay.
    AdvanceTime(399);
    EXPECT_EQ(m_spin->Value(), c.expected[1]);
    AdvanceTime(1);
    EXPECT_EQ(m_spin->Value(), c.expected[2]);
    AdvanceTime(100);
    EXPECT_EQ(m_spin->Value(), c.expected[3]);
    AdvanceTime(250);
    EXPECT_EQ(m_spin->Value(), c.expected[4]);
    Release(at);
    EXPECT_EQ(m_spin->Button()->Pressed(), TSpinButton::THalf::None);
    // A further second after release shows the repeat stopped, and the window text must hold the
    // final value.
    AdvanceTime(1000);
    EXPECT_EQ(m_spin->Value(), c.expected[4]) << "no repeats after the release";
    EXPECT_EQ(m_spin->Text(), std::to_string(c.expected[4]));
  }
}

// Moving over the other half while still holding stops the steps without ending the hold; back
// over the pressed half, a repeat comes within 100 ms.
TEST_F(SpinButtonTest, LeavingThePressedHalfPausesTheRepeat) {
  m_spin->SetValue(10);
  Press(UpHalf());
  EXPECT_EQ(m_spin->Value(), 11);
  MoveMouse(DownHalf());
  AdvanceTime(600);
  EXPECT_EQ(m_spin->Value(), 11) << "the lower half is not the pressed one";
  MoveMouse(UpHalf());
  AdvanceTime(100);
  EXPECT_EQ(m_spin->Value(), 12);
  Release(UpHalf());
}

TEST_F(SpinButtonTest, DisabledEditIgnoresItsArrows) {
  m_spin->SetEnabled(false);
  // Pumping lets the disabled state reach the windows before the press; after re-enabling, one
  // click steps exactly once.
  PumpUntilIdle();
  Press(UpHalf());
  AdvanceTime(1000);
  Release(UpHalf());
  EXPECT_EQ(m_spin->Value(), 10);
  m_spin->SetEnabled(true);
  Click(UpHalf());
  EXPECT_EQ(m_spin->Value(), 11);
}

// Value and Text come from the window each time. After SetMinValue(3), the text "abc" reads as 3,
// and stepping down from 3 stays at the minimum and writes "3" into the window.
TEST_F(SpinButtonTest, ValueAndTextAreReadFromTheWindowAtAnyMoment) {
  SetWindowTextA(m_spin->Handle(), "42");
  EXPECT_EQ(m_spin->Text(), "42");
  EXPECT_EQ(m_spin->Value(), 42);
  Click(UpHalf());
  EXPECT_EQ(m_spin->Value(), 43) << "the arrows step from the text in the window";
  SetWindowTextA(m_spin->Handle(), "abc");
  m_spin->SetMinValue(3);
  m_spin->SetMaxValue(9);
  EXPECT_EQ(m_spin->Value(), 3) << "unparsable text reads as MinValue";
  Click(DownHalf());
  EXPECT_EQ(m_spin->Value(), 3);
  char text[16] = {};
  GetWindowTextA(m_spin->Handle(), text, sizeof text);
  EXPECT_STREQ(text, "3");
}

TEST_F(SpinButtonTest, DrawnAsTwoScrollArrowsAndPushedWhileHeld) {
  auto darkPixels = [this](RECT r) {
    int dark = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        if ((ScreenPixel(x, y) & 0xFFFFFF) < 0x404040) ++dark;
    return dark;
  };
  RECT w{};
  GetWindowRect(Arrows(), &w);
  const int mid = (w.top + w.bottom) / 2;
  const RECT upRect{w.left + 2, w.top + 2, w.right - 2, mid - 1};
  const RECT downRect{w.left + 2, mid + 1, w.right - 2, w.bottom - 2};
  EXPECT_GT(darkPixels(upRect), 2) << "an up arrow";
  EXPECT_GT(darkPixels(downRect), 2) << "a down arrow";
  // The top-left corner pixel is compared before, during and after the press to see the pushed
  // edge appear and go away.
  const std::uint32_t before = ScreenPixel(w.left, w.top);
  Press(UpHalf());
  SavePng("spin_pressed");
  EXPECT_NE(ScreenPixel(w.left, w.top), before) << "the pressed half's edge changes";
  Release(UpHalf());
  EXPECT_EQ(ScreenPixel(w.left, w.top), before);
}

}  // namespace
}  // namespace framework
