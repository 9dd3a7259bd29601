// The listening period on the headless display and the virtual clock:
// starting with each sound, ending on the last tick or on Stop, looping the
// sound, and the About message shown during a period.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/about_text.h"
#include "app/media_player_component.h"
#include "app/message_box_proc.h"
#include "platform/user/widgets/dialog_calls.h"
#include "platform/user/widgets/message_box.h"
#include "framework/application.h"
#include "framework/button.h"
#include "framework/edit_controls.h"
#include "framework/graphic_controls.h"
#include "framework/timer.h"
#include "platform/base/utf.h"
#include "tests/app/app_fixture.h"

namespace sonimira::test {
namespace {

// Each test gets a freshly created and shown main form.
class Period : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    CreateMainForm();
  }
  // Counts the MCI_PLAY commands since the last TakeCommands and discards the whole record.
  int Plays() {
    std::vector<UINT> commands = TakeCommands();
    return static_cast<int>(std::count(commands.begin(), commands.end(), MCI_PLAY));
  }
};

class EachSoundButton : public Period, public ::testing::WithParamInterface<std::size_t> {};

// With the default 10 minutes, the maximum is 600 ticks.
TEST_P(EachSoundButton, StartsItsOwnFileAndDisablesTheNineControls) {
  const std::size_t index = GetParam();
  ClickControl(Form().SoundButton(index));
  EXPECT_TRUE(m_boxes.empty());
  EXPECT_EQ(Form().PeriodActive(), 1);
  EXPECT_EQ(Form().MediaPlayer().FileName(), kSoundCatalogue[index].File);
  EXPECT_EQ(Form().SoundButton(index).Caption(), kSoundCatalogue[index].Caption);
  EXPECT_TRUE(Form().MediaPlayer().Opened());
  EXPECT_EQ(Form().MediaPlayer().Device().Mode(), mpPlaying);
  EXPECT_TRUE(Form().progresstimer().Enabled());
  EXPECT_EQ(Form().progress().MaxValue(), 600);
  for (framework::TWinControl* control : SoundControls()) {
    EXPECT_FALSE(control->Enabled()) << control->Name();
    EXPECT_FALSE(IsWindowEnabled(control->Handle())) << control->Name();
  }
  EXPECT_TRUE(IsWindowEnabled(Form().stop().Handle()));
  EXPECT_TRUE(IsWindowEnabled(Form().Button1().Handle()));

  // A disabled sound button does not start another period.
  ClickControl(Form().SoundButton((index + 1) % kSoundCatalogue.size()));
  EXPECT_EQ(Form().MediaPlayer().FileName(), kSoundCatalogue[index].File);

  ClickControl(Form().stop());
  ExpectIdle("after Stop");
  EXPECT_TRUE(m_boxes.empty());
}

// Each instance is named after its button, t1 to t8.
INSTANTIATE_TEST_SUITE_P(T1ToT8, EachSoundButton, ::testing::Range<std::size_t>(0, 8),
                         [](const auto& param) { return std::string(kSoundCatalogue[param.param].Button); });

struct LengthCase {
  const char* Minutes;
  int Ticks;
};

class PeriodLength : public Period, public ::testing::WithParamInterface<LengthCase> {};

// After Ticks − 1 seconds the period still runs; the next second brings the last tick and ends it.
TEST_P(PeriodLength, EndsOnTheLastTickWithEverythingEnabledAndTheGaugeEmpty) {
  const LengthCase c = GetParam();
  Form().cas().SetText(c.Minutes);
  ClickControl(Form().SoundButton(1));
  ASSERT_EQ(Form().progress().MaxValue(), c.Ticks);
  AdvanceTime(static_cast<std::uint64_t>(c.Ticks - 1) * 1000);
  EXPECT_EQ(Form().PeriodActive(), 1);
  EXPECT_EQ(Form().progress().Progress(), c.Ticks - 1);
  EXPECT_EQ(Form().MediaPlayer().Device().Mode(), mpPlaying);
  TakeCommands();
  AdvanceTime(1000);
  ExpectIdle("after the last tick");
  // The end of a period sends MCI_STOP alone, and the device stays open.
  EXPECT_EQ(TakeCommands(), std::vector<UINT>{MCI_STOP}) << "stopped, not closed";
  EXPECT_EQ(Form().MediaPlayer().Device().Mode(), mpStopped);
  // Five more seconds show whether the timer stayed off.
  AdvanceTime(5000);
  EXPECT_EQ(Form().progress().Progress(), 0) << "the timer stays off";
  EXPECT_TRUE(m_boxes.empty());
}

// "10" is the field's starting value; "1" gives the smallest positive period.
INSTANTIATE_TEST_SUITE_P(Minutes, PeriodLength,
                         ::testing::Values(LengthCase{"10", 600}, LengthCase{"1", 60},
                                           // 71582789 × 60 wraps in 32 bits to 44.
                                           LengthCase{"71582789", 44}));

// Five seconds give five ticks, so Stop interrupts a period in the middle.
TEST_F(Period, StopEndsAPeriodAtOnce) {
  ClickControl(Form().SoundButton(2));
  AdvanceTime(5000);
  ASSERT_EQ(Form().progress().Progress(), 5);
  ClickControl(Form().stop());
  ExpectIdle("after Stop");
  EXPECT_EQ(Form().MediaPlayer().Device().Mode(), mpStopped);
  EXPECT_TRUE(Form().MediaPlayer().Opened()) << "the device stays open with its file";
  AdvanceTime(3000);
  EXPECT_EQ(Form().progress().Progress(), 0);

  // Stop again while idle, after a period: the stopped device stops again.
  ClickControl(Form().stop());
  ExpectIdle("after a second Stop");
  EXPECT_TRUE(m_boxes.empty());
}

// Before any period no device is open, so Stop can only report the error.
TEST_F(Period, StopBeforeAnyPeriodShowsNoDeviceOpenAndChangesNothingElse) {
  const int maxBefore = Form().progress().MaxValue();
  ClickControl(Form().stop());
  ASSERT_EQ(m_boxes.size(), 1u);
  EXPECT_EQ(m_boxes[0].Caption, "Sonimira");
  EXPECT_EQ(m_boxes[0].Text, "No MCI device open.");
  EXPECT_EQ(m_boxes[0].Flags, framework::kMbIconError);
  ExpectIdle("after the failed Stop");
  EXPECT_EQ(Form().progress().MaxValue(), maxBefore);
  EXPECT_FALSE(Form().MediaPlayer().Opened());
  // The minutes field keeps its starting value of 10.
  EXPECT_EQ(Form().cas().Value(), 10);

  // The program goes on: a period starts normally.
  ClickControl(Form().SoundButton(0));
  EXPECT_EQ(Form().PeriodActive(), 1);
  EXPECT_EQ(m_boxes.size(), 1u);
}

// "0" minutes gives a maximum of 0, so the period has no last tick. The sound must last over a
// second so that seconds is at least 1.
TEST_F(Period, TheSoundRestartsOnEachCompletionDuringAPeriodAndNotAfter) {
  Form().cas().SetText("0");  // runs until Stop
  ClickControl(Form().SoundButton(6));
  const DWORD lengthMs = Form().MediaPlayer().Device().Length();
  ASSERT_GT(lengthMs, 1000u);
  ASSERT_EQ(Plays(), 1);
  const int seconds = static_cast<int>(lengthMs / 1000);

  // Two whole lengths of sound: two completions, two restarts.
  PlaySeconds(2 * seconds + 3);
  EXPECT_EQ(Plays(), 2);
  EXPECT_EQ(Form().PeriodActive(), 1);
  EXPECT_GT(Peak(m_lastSound), 0.01f) << "the sound plays";

  ClickControl(Form().stop());
  TakeCommands();
  // A span longer than one length of sound would show any restart.
  PlaySeconds(seconds + 2);
  EXPECT_EQ(Plays(), 0) << "nothing restarts after the period";
  EXPECT_EQ(Peak(m_lastSound), 0.0f) << "silence after Stop";
  ExpectIdle("after Stop");
}

TEST_F(Period, ZeroMinutesOrNoNumberRunsUntilStop) {
  // Texts with no number give a maximum of 0, just as "0" does.
  for (const char* text : {"0", "", "+", "-"}) {
    SCOPED_TRACE(std::string("minutes text '") + text + "'");
    Form().cas().SetText(text);
    ClickControl(Form().SoundButton(3));
    EXPECT_EQ(Form().progress().MaxValue(), 0);
    // Two hours show that no tick advances the gauge when the maximum is 0.
    AdvanceTime(2 * 60 * 60 * 1000);  // two hours
    EXPECT_EQ(Form().PeriodActive(), 1);
    EXPECT_EQ(Form().progress().Progress(), 0);
    EXPECT_EQ(Form().progress().PercentDone(), 0);
    ClickControl(Form().stop());
    ExpectIdle("after Stop");
  }
  EXPECT_TRUE(m_boxes.empty());
}

TEST_F(Period, TheAboutMessageShowsNineLinesAndThePeriodGoesOnWhileItIsOpen) {
  ClickControl(Form().SoundButton(4));
  AdvanceTime(3000);
  int progressSeen = -1;
  TakeCommands();
  // This runs inside the recording box procedure. The 3 seconds before the box and the 4 seconds
  // while it is open give 7 ticks.
  m_whileBoxOpen = [&] {
    PlaySeconds(4);  // the modal loop runs the program on
    progressSeen = Form().progress().Progress();
  };
  ClickControl(Form().Button1());
  ASSERT_EQ(m_boxes.size(), 1u);
  EXPECT_EQ(m_boxes[0].Caption, "Sonimira");
  EXPECT_EQ(m_boxes[0].Flags, framework::kMbOk) << "no icon, one OK button";
  EXPECT_EQ(m_boxes[0].Text, AboutText());
  EXPECT_EQ(progressSeen, 7) << "the timer counts while the box is open";
  EXPECT_GT(Peak(m_lastSound), 0.01f) << "the sound plays while the box is open";
  EXPECT_EQ(TakeCommands(), std::vector<UINT>{}) << "About sends the device nothing";
  EXPECT_EQ(Form().PeriodActive(), 1);
  EXPECT_EQ(Form().MediaPlayer().Device().Mode(), mpPlaying);
}

// The real modal box of the platform, driven from the headless display's
// idle handler: while it is open the clock runs on (the box's own loop
// dispatches the timer and the sound's notifications), then Enter closes it.
TEST_F(Period, ThePlatformAboutBoxIsModalWhileThePeriodGoesOn) {
  // The real platform box replaces the recorder, so its own message loop runs the program.
  framework::Application().MessageBoxProc = ShowPlatformMessageBox;
  ClickControl(Form().SoundButton(1));
  ASSERT_EQ(Form().PeriodActive(), 1);
  std::string boxText;
  std::string boxCaption;
  int secondsWhileOpen = 0;
  // Before the box exists, the handler returns false. The first time it sees the box, it reads the
  // text and the caption. On the next four calls it advances the clock by a second each time and
  // catches the audio up. After that it presses and releases Enter.
  Display().SetIdleHandler([&] {
    HWND box = FindWindowW(platform::user::widgets::kDialogClass, nullptr);
    if (!box) return false;
    if (boxText.empty()) {
      char16_t text[512] = {};
      GetDlgItemTextW(box, platform::user::widgets::kMessageTextId, text, 512);
      boxText = platform::Utf16ToUtf8(text);
      char16_t caption[64] = {};
      GetWindowTextW(box, caption, 64);
      boxCaption = platform::Utf16ToUtf8(caption);
      // A screenshot is saved only when SONIMIRA_SAVE_SHOTS is set.
      if (std::getenv("SONIMIRA_SAVE_SHOTS")) SavePng("about_box");
    }
    if (secondsWhileOpen < 4) {
      ++secondsWhileOpen;
      Display().Clock().Advance(1000);
      m_audio->CatchUpTo(Display().Clock().NowMs());
      return true;
    }
    return Display().PressKey(0x0D) && Display().ReleaseKey(0x0D);
  });
  ClickControl(Form().Button1());
  // The handler is removed once the box is closed, so it cannot act on later pumping.
  Display().SetIdleHandler(nullptr);
  EXPECT_EQ(boxCaption, "Sonimira");
  std::string lines = AboutText();  // the box shows its lines broken at each CR
  std::replace(lines.begin(), lines.end(), '\r', '\n');
  EXPECT_EQ(boxText, lines);
  EXPECT_EQ(secondsWhileOpen, 4);
  // The period started with the click, so the four seconds advanced while the box was open give 4
  // ticks.
  EXPECT_EQ(Form().progress().Progress(), 4) << "the timer counted while the box was open";
  EXPECT_EQ(FindWindowW(platform::user::widgets::kDialogClass, nullptr), nullptr) << "Enter closed the box";
  EXPECT_EQ(Form().PeriodActive(), 1);
  EXPECT_EQ(Form().MediaPlayer().Device().Mode(), mpPlaying);
}

TEST(AboutText, NineLinesEachEndedByACarriageReturn) {
  const std::string text = AboutText();
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\r');
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Each CR ends one line, and the search goes on just past it.
  for (std::size_t cr; (cr = text.find('\r', start)) != std::string::npos; start = cr + 1)
    lines.push_back(text.substr(start, cr - start));
  // start reaches the end only when the text ends with a CR.
  EXPECT_EQ(start, text.size()) << "nothing after the last carriage return";
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "Sonimira 1.0");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5].rfind("Email: ", 0), 0u);
  EXPECT_EQ(lines[5].back(), '.');
  EXPECT_EQ(lines[6].rfind("Tel. +", 0), 0u);
  EXPECT_EQ(lines[7].rfind("Fax. +", 0), 0u);
  // CR alone separates the lines; no LF may appear anywhere.
  EXPECT_EQ(text.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace sonimira::test
