// The program's main window on the headless display: a virtual clock, the
// media layer's manual audio output (sound plays only as far as the clock
// has moved), message boxes recorded instead of shown, and the current
// directory at the repository root, which holds zvuky/.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/frm_main.h"
#include "media/manual_audio_output.h"
#include "tests/support/headless_fixture.h"

namespace sonimira::test {

struct ShownBox {
  std::string Caption;
  std::string Text;
  unsigned Flags = 0;
};

class AppFixture : public test_support::HeadlessFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates FrmMain from the compiled-in definition and shows it.
  void CreateMainForm();
  TFrmMain& Form() { return *m_form; }

  // Clicks the middle of a windowed control.
  void ClickControl(framework::TWinControl& control);
  // Advances the clock second by second, playing the sound that falls due
  // on the way (so its ends and restarts happen), and handles everything.
  void PlaySeconds(int seconds);
  // Every MCI command the form's device sent since the last call.
  std::vector<UINT> TakeCommands();

  // The nine controls a period disables: t1 ... t8 and cas.
  std::vector<framework::TWinControl*> SoundControls();
  // Expects Idle: no period, timer off, gauge empty, controls enabled.
  void ExpectIdle(const std::string& when);

  media::ManualAudioOutput* m_audio = nullptr;  // owned by the media layer
  std::vector<ShownBox> m_boxes;
  // Runs while a box is "open", as a modal loop would run the program.
  std::function<void()> m_whileBoxOpen;
  std::vector<UINT> m_commands;
  std::vector<float> m_lastSound;  // what the last PlaySeconds produced

 private:
  TFrmMain* m_form = nullptr;
  std::string m_oldDirectory;
};

// Largest absolute sample of a block of sound.
float Peak(const std::vector<float>& samples);

}  // namespace sonimira::test
