/*
 * Runs the main window on the headless display with the virtual clock and a manual audio output,
 * and records every message box and every MCI command instead of letting them reach a user. SetUp
 * must run before CreateMainForm. Form() is usable only after CreateMainForm, and TearDown undoes
 * SetUp's changes. PlaySeconds, TakeCommands and ExpectIdle read the state these steps collect:
 * the form, the audio output pointer, the recorded boxes and commands.
 */
#include "tests/app/app_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <climits>

#include "app/media_player_component.h"
#include "framework/application.h"
#include "framework/edit_controls.h"
#include "framework/gauge_model.h"
#include "framework/graphic_controls.h"
#include "framework/timer.h"
#include "framework/button.h"
#include "media/media_system.h"
#include "platform/user/widgets/register.h"

namespace sonimira::test {

void AppFixture::SetUp() {
  HeadlessFixture::SetUp();
  platform::user::RegisterStandardControls();
  char buffer[PATH_MAX] = {};
  // If getcwd fails, "." is stored, so the directory TearDown returns to is never empty here.
  m_oldDirectory = getcwd(buffer, sizeof buffer) ? buffer : ".";
  // The sound files are named relative to the current directory, so every test starts at the
  // source root.
  ASSERT_EQ(chdir(SONIMIRA_SOURCE_DIR), 0);
  auto audio = std::make_unique<media::ManualAudioOutput>();
  // The raw pointer is taken before ownership moves to the media layer.
  m_audio = audio.get();
  media::UseAudioOutput(std::move(audio));
  framework::TApplication& app = framework::Application();
  app.Initialize();
  app.SetTitle("Sonimira");
  // Every box answers 1 whatever its flags. m_whileBoxOpen runs inside the call, which lets a test
  // act while the box counts as open.
  app.MessageBoxProc = [this](const std::string& text, const std::string& caption, unsigned flags) {
    m_boxes.push_back({caption, text, flags});
    if (m_whileBoxOpen) m_whileBoxOpen();
    return 1;
  };
}

void AppFixture::TearDown() {
  // The form goes first, while the recording box procedure is still installed. The audio output is
  // replaced and m_audio cleared because the previous output may be released by the media layer.
  delete m_form;
  m_form = nullptr;
  framework::Application().MessageBoxProc = nullptr;
  media::UseAudioOutput(std::make_unique<media::ManualAudioOutput>());
  m_audio = nullptr;
  // Messages left by the deletion are handled before the directory changes back and the display
  // fixture is torn down.
  PumpUntilIdle();
  if (!m_oldDirectory.empty()) {
    EXPECT_EQ(chdir(m_oldDirectory.c_str()), 0);
  }
  HeadlessFixture::TearDown();
}

void AppFixture::CreateMainForm() {
  m_form = new TFrmMain(nullptr);
  m_form->Show();
  // The wrapper records each command id and then forwards the call unchanged, so the device
  // behaves as it would unwrapped. Only commands sent after this point are recorded.
  m_form->MediaPlayer().Device().SetCommandSender(
      [this](MCIDEVICEID id, UINT command, DWORD_PTR flags, DWORD_PTR parms) {
        m_commands.push_back(command);
        return mciSendCommand(id, command, flags, parms);
      });
  PumpUntilIdle();
}

void AppFixture::ClickControl(framework::TWinControl& control) {
  HWND hwnd = control.Handle();
  RECT r{};
  GetClientRect(hwnd, &r);
  // The centre is found by integer halving; a 105 × 41 client area gives the point 52, 20.
  Click(hwnd, POINT{r.right / 2, r.bottom / 2});
}

// m_lastSound keeps only this call's sound. After each second the audio is caught up to the clock,
// and the pump handles completion notices before the next second starts.
void AppFixture::PlaySeconds(int seconds) {
  m_lastSound.clear();
  for (int s = 0; s < seconds; ++s) {
    AdvanceTime(1000);
    std::vector<float> block = m_audio->CatchUpTo(Display().Clock().NowMs());
    m_lastSound.insert(m_lastSound.end(), block.begin(), block.end());
    PumpUntilIdle();
  }
}

std::vector<UINT> AppFixture::TakeCommands() { return std::exchange(m_commands, {}); }

std::vector<framework::TWinControl*> AppFixture::SoundControls() {
  std::vector<framework::TWinControl*> controls;
  for (std::size_t i = 0; i < kSoundCatalogue.size(); ++i) controls.push_back(&Form().SoundButton(i));
  controls.push_back(&Form().cas());
  return controls;
}

void AppFixture::ExpectIdle(const std::string& when) {
  SCOPED_TRACE(when);
  // Both the framework flag and the platform window state are checked, so a mismatch between them
  // fails.
  EXPECT_EQ(Form().PeriodActive(), 0);
  EXPECT_FALSE(Form().progresstimer().Enabled());
  EXPECT_EQ(Form().progress().Progress(), 0);
  for (framework::TWinControl* control : SoundControls()) {
    EXPECT_TRUE(control->Enabled()) << control->Name();
    EXPECT_TRUE(IsWindowEnabled(control->Handle())) << control->Name();
  }
  EXPECT_TRUE(Form().stop().Enabled());
  EXPECT_TRUE(Form().Button1().Enabled());
}

// An empty block gives 0.
float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

}  // namespace sonimira::test
