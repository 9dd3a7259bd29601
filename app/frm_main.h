// The main window and the listening period: eight sound buttons start a
// period that loops the chosen sound while the one-second timer fills the
// progress gauge; the last tick or Stop ends it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "app/sound_catalogue.h"
#include "framework/definition.h"
#include "framework/form.h"

namespace framework {
class TButton;
class TGauge;
class TSpinEdit;
class TTimer;
}  // namespace framework

namespace sonimira {

class TMediaPlayer;

class TFrmMain : public framework::TForm {
 public:
  static const framework::TClassInfo& StaticClass();
  const framework::TClassInfo& ClassInfo() const override { return StaticClass(); }

  // Created from the window definition compiled into the program. Raises
  // EReadError naming the line when the definition is malformed, or a
  // control the program drives when it is missing.
  explicit TFrmMain(framework::TComponent* owner);
  // Created from another definition text (tests); binary files are looked
  // up through options.LoadBinary.
  TFrmMain(framework::TComponent* owner, std::string_view definition,
           const framework::TReadOptions& options);

  // The event handlers the definition binds by name.
  void SoundClick(std::size_t index);  // t1Click ... t8Click: index 0 ... 7
  void stopClick();
  void progresstimerTimer();
  void MediaPlayerNotify();
  void Button1Click();

  // 1 while a period runs, 0 otherwise.
  std::uint8_t PeriodActive() const { return m_periodActive; }

  void DisableSoundControls() { SetSoundControlsEnabled(false); }
  void EnableSoundControls() { SetSoundControlsEnabled(true); }

  // The controls the period drives.
  framework::TButton& SoundButton(std::size_t index) const { return *m_sound[index]; }
  framework::TSpinEdit& cas() const { return *m_cas; }
  framework::TGauge& progress() const { return *m_progress; }
  framework::TTimer& progresstimer() const { return *m_progresstimer; }
  TMediaPlayer& MediaPlayer() const { return *m_mediaPlayer; }
  framework::TButton& stop() const { return *m_stop; }
  framework::TButton& Button1() const { return *m_button1; }

 private:
  void Load(std::string_view definition, const framework::TReadOptions& options);
  void FindControls();
  void SetSoundControlsEnabled(bool enabled);
  // End of period. When `onlyAnOpenDevice`, a device that is not open is
  // not sent Stop (the end of a start that failed).
  void EndPeriod(bool onlyAnOpenDevice);

  std::array<framework::TButton*, kSoundCatalogue.size()> m_sound{};
  framework::TSpinEdit* m_cas = nullptr;
  framework::TGauge* m_progress = nullptr;
  framework::TTimer* m_progresstimer = nullptr;
  TMediaPlayer* m_mediaPlayer = nullptr;
  framework::TButton* m_stop = nullptr;
  framework::TButton* m_button1 = nullptr;
  std::uint8_t m_periodActive = 0;
};

// The classes the main window definition names: the framework's controls,
// the media player, TFrmMain and (when the skin data layer is built in)
// TSkinData. Safe to call more than once.
void RegisterProgramClasses();

// Reading options that find the pictures among the embedded files.
framework::TReadOptions EmbeddedReadOptions();

}  // namespace sonimira
