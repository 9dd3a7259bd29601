// The main window as drawn on the headless display: its client size, the
// controls at their places, and the gauge's bar.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/media_player_component.h"
#include "platform/base/utf.h"
#include "framework/button.h"
#include "framework/edit_controls.h"
#include "framework/graphic_controls.h"
#include "tests/app/app_fixture.h"

namespace sonimira::test {
namespace {

// Each test gets a freshly created and shown main form.
class Layout : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    CreateMainForm();
  }
  // A control's window rectangle in the form's client coordinates.
  RECT PlaceOf(const char* name) {
    // A missing or non-windowed name gives an all-zero rectangle, which then fails the place check
    // below.
    auto* control = dynamic_cast<framework::TWinControl*>(Form().FindComponent(name));
    if (!control) return RECT{};
    RECT r{};
    GetWindowRect(control->Handle(), &r);
    POINT topLeft{r.left, r.top};
    POINT bottomRight{r.right, r.bottom};
    // Both corners are converted separately from screen coordinates to the form's client
    // coordinates.
    ScreenToClient(Form().Handle(), &topLeft);
    ScreenToClient(Form().Handle(), &bottomRight);
    return RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  }
};

TEST_F(Layout, TheClientAreaIs532By397AndTheWindowCannotBeResized) {
  RECT client{};
  GetClientRect(Form().Handle(), &client);
  EXPECT_EQ(client.right - client.left, 532);
  EXPECT_EQ(client.bottom - client.top, 397);
  // A form that cannot be resized has no thick frame and no maximise box, but it keeps the
  // minimise box and the system menu.
  const LONG_PTR style = GetWindowLongPtrW(Form().Handle(), GWL_STYLE);
  EXPECT_EQ(style & WS_THICKFRAME, 0) << "single border";
  EXPECT_EQ(style & WS_MAXIMIZEBOX, 0) << "no maximise";
  EXPECT_NE(style & WS_MINIMIZEBOX, 0);
  EXPECT_NE(style & WS_SYSMENU, 0);

  // Centred on the screen, not at the stored 247, 140.
  RECT window{};
  GetWindowRect(Form().Handle(), &window);
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  // Centring makes left + right equal the screen width, within 1 for an odd difference. For
  // example, a 541-wide window on a 1024 screen gives 241 + 782 = 1023.
  EXPECT_LE(std::abs((window.left + window.right) - screenWidth), 1);
  EXPECT_LE(std::abs((window.top + window.bottom) - screenHeight), 1);
}

struct Place {
  const char* Name;
  RECT Rect;  // left, top, right, bottom in the client area
};

// Each rectangle is the control's full window in client coordinates; t1, for example, is 105 × 41.
TEST_F(Layout, EveryWindowedControlLiesAtItsPlace) {
  const Place places[] = {
      {"t1", {33, 188, 138, 229}},  {"t2", {153, 188, 258, 229}}, {"t3", {273, 188, 378, 229}},
      {"t4", {393, 188, 498, 229}}, {"t5", {32, 244, 137, 285}},  {"t6", {152, 244, 257, 285}},
      {"t7", {272, 244, 377, 285}}, {"t8", {392, 244, 497, 285}}, {"cas", {380, 320, 437, 354}},
      {"Memo1", {32, 64, 498, 169}}, {"stop", {32, 328, 107, 353}}, {"Button1", {112, 328, 187, 353}},
  };
  for (const Place& place : places) {
    const RECT r = PlaceOf(place.Name);
    EXPECT_TRUE(r.left == place.Rect.left && r.top == place.Rect.top && r.right == place.Rect.right &&
                r.bottom == place.Rect.bottom)
        << place.Name << " at " << r.left << "," << r.top << " to " << r.right << "," << r.bottom;
    // The position check runs first, because PlaceOf tolerates a missing control and reports it as
    // a bad place.
    auto* control = dynamic_cast<framework::TWinControl*>(Form().FindComponent(place.Name));
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(IsWindowVisible(control->Handle())) << place.Name;
  }
  // The media player has a window, but it is never made visible.
  EXPECT_FALSE(IsWindowVisible(Form().MediaPlayer().Handle())) << "the media player is never shown";
}

TEST_F(Layout, TheButtonsShowTheirCaptionsAndTheMinutesFieldItsValue) {
  for (const SoundEntry& sound : kSoundCatalogue) {
    auto* button = dynamic_cast<framework::TButton*>(Form().FindComponent(sound.Button));
    ASSERT_NE(button, nullptr);
    // The caption is read as UTF-16 into a buffer of 64 units and compared after conversion to
    // UTF-8.
    char16_t text[64] = {};
    GetWindowTextW(button->Handle(), text, 64);
    EXPECT_EQ(platform::Utf16ToUtf8(text), sound.Caption);
  }
  char value[16] = {};
  // The minutes field starts at 10.
  GetWindowTextA(Form().cas().Handle(), value, sizeof value);
  EXPECT_STREQ(value, "10");
}

// The gauge at 32, 300, 465 x 13 inside a one-pixel border: a bar of
// RGB(230, 230, 230) from the left, inner width x PercentDone / 100 wide,
// over white.
struct BarCase {
  int Ticks;     // of a one-minute period (MaxValue 60)
  int BarWidth;  // 463 x PercentDone / 100, truncated
};

class GaugeBar : public Layout, public ::testing::WithParamInterface<BarCase> {};

TEST_P(GaugeBar, GrowsWithTheTicksOfAKnownMaximum) {
  const BarCase c = GetParam();
  Form().cas().SetText("1");
  ClickControl(Form().SoundButton(0));
  // The timer ticks once per virtual second, so Ticks seconds give Ticks steps of progress.
  AdvanceTime(static_cast<std::uint64_t>(c.Ticks) * 1000);
  ASSERT_EQ(Form().progress().Progress(), c.Ticks);
  // Colours are opaque ARGB values; 0xE6 is the 230 of the bar colour.
  constexpr std::uint32_t kBar = 0xFFE6E6E6;
  constexpr std::uint32_t kBackground = 0xFFFFFFFF;
  // The inner area starts one pixel in from the gauge's origin at 32, 300 because of the border.
  const POINT inner = ToScreen(Form().Handle(), POINT{33, 301});
  // The inner height is 13 − 2 = 11, so row 5 is its middle.
  const int middle = inner.y + 5;
  // A bar of width 0 has no pixels of its own to check.
  if (c.BarWidth > 0) {
    EXPECT_EQ(ScreenPixel(inner.x, middle), kBar) << "left end of the bar";
    EXPECT_EQ(ScreenPixel(inner.x + c.BarWidth - 1, middle), kBar) << "right end of the bar";
  }
  EXPECT_EQ(ScreenPixel(inner.x + c.BarWidth, middle), kBackground) << "just past the bar";
  // Column 462 is the last of the 463 inner columns.
  EXPECT_EQ(ScreenPixel(inner.x + 462, middle), kBackground) << "the right end of the gauge";
  // The border pixel must be neither the bar colour nor the background colour.
  EXPECT_NE(ScreenPixel(inner.x - 1, middle), kBar) << "the border";
  EXPECT_NE(ScreenPixel(inner.x - 1, middle), kBackground) << "the border";

  ClickControl(Form().stop());
  // Stop sets the progress back to 0, so the repainted gauge has no bar.
  EXPECT_EQ(ScreenPixel(inner.x, middle), kBackground) << "empty again after the period";
}

// PercentDone is truncated before the width is computed. For 1 tick, 100 / 60 gives 1% and 463 × 1
// / 100 gives 4. For 6 ticks the result is 10% and 46. For 30 ticks it is 50% and 231. For 59
// ticks it is 98% and 453.
INSTANTIATE_TEST_SUITE_P(Ticks, GaugeBar,
                         ::testing::Values(BarCase{0, 0}, BarCase{1, 4}, BarCase{6, 46}, BarCase{30, 231},
                                           BarCase{59, 453}));

}  // namespace
}  // namespace sonimira::test
