/*
 * Builds the main window from a definition text, binds its event handlers by name and drives the
 * listening period. StaticClass publishes the handlers the definition names; Load registers the
 * classes, reads the definition and then caches pointers to the controls, so every later handler
 * can dereference them. A sound click disables the sound controls, starts the timer, sizes the
 * gauge in seconds and opens and plays the file. Each completed play is started again from
 * MediaPlayerNotify. The last timer tick or Stop goes through EndPeriod, which undoes all of this.
 */
#include "app/frm_main.h"

#include <climits>
#include <string>

#include "app/about_text.h"
#include "app/embedded_resources.h"
#include "app/media_player_component.h"
#include "framework/application.h"
#include "framework/button.h"
#include "framework/edit_controls.h"
#include "framework/exception.h"
#include "framework/graphic_controls.h"
#include "framework/register_classes.h"
#include "framework/timer.h"
#ifdef SONIMIRA_HAS_SKIN_DATA
#include "skin/data/skin_data_class.h"
#endif

namespace sonimira {

using framework::TButton;
using framework::TComponent;
using framework::TGauge;
using framework::TObject;
using framework::TSpinEdit;
using framework::TTimer;

namespace {

constexpr std::string_view kDefinitionName = "FrmMain.def";

// The 32-bit signed product minutes × 60, wrapping as the machine does.
int SecondsOf(int minutes) {
  // The multiply is done unsigned so that overflow wraps instead of being undefined; 5 minutes
  // gives 300, the gauge's maximum for a five-minute period.
  return static_cast<int>(static_cast<std::uint32_t>(minutes) * 60u);
}

std::string_view EmbeddedDefinition() {
  auto data = FindEmbeddedFile(kDefinitionName);
  // Without the embedded file the reader gets an empty text, so FindControls then reports the
  // first missing button.
  if (!data) return {};
  return {reinterpret_cast<const char*>(data->data()), data->size()};
}

}  // namespace

const framework::TClassInfo& TFrmMain::StaticClass() {
  static framework::TClassInfo info("TFrmMain", &framework::TForm::StaticClass());
  // Runs the bindings once, on the first call, so the method list is not filled twice.
  static const bool built = [] {
    auto bind = [](const char* name, void (*run)(TFrmMain&)) {
      // Each handler ignores the sender and casts self, which the reader passes as the form that
      // owns the binding.
      info.AddMethod(name, [run](TObject& self, TObject*) { run(static_cast<TFrmMain&>(self)); });
    };
    // Button t1 maps to catalogue index 0, so these indices must follow kSoundCatalogue's order.
    bind("t1Click", [](TFrmMain& f) { f.SoundClick(0); });
    bind("t2Click", [](TFrmMain& f) { f.SoundClick(1); });
    bind("t3Click", [](TFrmMain& f) { f.SoundClick(2); });
    bind("t4Click", [](TFrmMain& f) { f.SoundClick(3); });
    bind("t5Click", [](TFrmMain& f) { f.SoundClick(4); });
    bind("t6Click", [](TFrmMain& f) { f.SoundClick(5); });
    bind("t7Click", [](TFrmMain& f) { f.SoundClick(6); });
    bind("t8Click", [](TFrmMain& f) { f.SoundClick(7); });
    bind("stopClick", [](TFrmMain& f) { f.stopClick(); });
    bind("progresstimerTimer", [](TFrmMain& f) { f.progresstimerTimer(); });
    bind("MediaPlayerNotify", [](TFrmMain& f) { f.MediaPlayerNotify(); });
    bind("Button1Click", [](TFrmMain& f) { f.Button1Click(); });
    return true;
  }();
  (void)built;
  return info;
}

void RegisterProgramClasses() {
  framework::RegisterFrameworkClasses();
  framework::RegisterClass(TMediaPlayer::StaticClass());
  framework::RegisterClass(TFrmMain::StaticClass());
#ifdef SONIMIRA_HAS_SKIN_DATA
  skin::RegisterSkinDataClass();
#endif
}

framework::TReadOptions EmbeddedReadOptions() {
  framework::TReadOptions options;
  options.SourceName = std::string(kDefinitionName);
  // Pictures named by the definition are copied out of the embedded bytes; an unknown name yields
  // nothing and is left for the reader to handle.
  options.LoadBinary = [](const std::string& name) -> std::optional<framework::TBytes> {
    auto data = FindEmbeddedFile(name);
    if (!data) return std::nullopt;
    return framework::TBytes(data->begin(), data->end());
  };
  return options;
}

TFrmMain::TFrmMain(TComponent* owner) : TFrmMain(owner, EmbeddedDefinition(), EmbeddedReadOptions()) {}

TFrmMain::TFrmMain(TComponent* owner, std::string_view definition, const framework::TReadOptions& options)
    : framework::TForm(owner) {
  Load(definition, options);
}

void TFrmMain::Load(std::string_view definition, const framework::TReadOptions& options) {
  // Registration comes before reading so that the reader can create the media player and the
  // form's own class by name.
  RegisterProgramClasses();
  framework::ReadDefinition(*this, definition, options);
  FindControls();
}

void TFrmMain::FindControls() {
  auto find = [this]<typename T>(std::string_view name, T*& slot) {
    // A component of the right name but a different class is treated as missing.
    slot = dynamic_cast<T*>(FindComponent(name));
    if (!slot)
      throw framework::EReadError("FrmMain: the window definition has no " + std::string(name) + " of class " +
                                  T::StaticClass().Name());
  };
  // Buttons are found by their catalogue names, so m_sound[i] is the button that plays entry i.
  for (std::size_t i = 0; i < kSoundCatalogue.size(); ++i) find(kSoundCatalogue[i].Button, m_sound[i]);
  find("cas", m_cas);
  find("progress", m_progress);
  find("progresstimer", m_progresstimer);
  find("MediaPlayer", m_mediaPlayer);
  find("stop", m_stop);
  find("Button1", m_button1);
}

void TFrmMain::SetSoundControlsEnabled(bool enabled) {
  for (TButton* button : m_sound) button->SetEnabled(enabled);
  m_cas->SetEnabled(enabled);
}

void TFrmMain::SoundClick(std::size_t index) {
  // An index outside the catalogue is ignored and starts no period.
  if (index >= kSoundCatalogue.size()) return;
  DisableSoundControls();
  // Set before Open and Play, so the notification of a completed play already sees a running
  // period.
  m_periodActive = 1;
  try {
    m_progresstimer->SetEnabled(true);
    // The gauge counts one step per timer tick, so its maximum is the period's length in seconds.
    m_progress->SetMaxValue(SecondsOf(m_cas->Value()));
    m_mediaPlayer->SetFileName(std::string(kSoundCatalogue[index].File));
    m_mediaPlayer->Open();
  } catch (...) {
    // A start that failed ends its period at once, so the program is idle
    // and usable again before the error is shown.
    EndPeriod(true);
    throw;
  }
  m_mediaPlayer->Play();  // a play error is not reported: the period runs silently
  // Requests one completion notification; MediaPlayerNotify asks again after each replay, which
  // makes the sound loop.
  m_mediaPlayer->SetNotifyRequest(true);
}

void TFrmMain::stopClick() { EndPeriod(false); }

void TFrmMain::progresstimerTimer() {
  m_progress->AddProgress(1);
  // The period ends on the tick that fills the gauge; with 300 seconds, that is the 300th tick.
  if (m_progress->PercentDone() < 100) return;
  EndPeriod(false);
}

void TFrmMain::MediaPlayerNotify() {
  // Notifications other than a successful completion, such as those a Stop causes, do not restart
  // the sound.
  if (m_mediaPlayer->NotifyOutcome() != nvSuccessful) return;
  // A completion that arrives after the period has ended is ignored.
  if (m_periodActive != 1) return;
  m_mediaPlayer->Play();  // at the end: the device rewinds first
  m_mediaPlayer->SetNotifyRequest(true);
}

void TFrmMain::Button1Click() {
  framework::TApplication& app = framework::Application();
  app.MessageBox(AboutText(), app.Title(), framework::kMbOk);
}

void TFrmMain::EndPeriod(bool onlyAnOpenDevice) {
  // The timer goes off first, so no further tick can end the period a second time.
  m_progresstimer->SetEnabled(false);
  m_progress->SetProgress(0);
  // Cleared before Stop, so any notification that the stop causes finds no running period.
  m_periodActive = 0;
  try {
    // Stop is sent even without an open device when Stop is clicked while idle, and its error
    // propagates to the caller.
    if (!onlyAnOpenDevice || m_mediaPlayer->Opened()) m_mediaPlayer->Stop();
  } catch (...) {
    // Stop without an open device is reported, but the period still ends.
    m_mediaPlayer->SetNotifyRequest(true);
    EnableSoundControls();
    throw;
  }
  m_mediaPlayer->SetNotifyRequest(true);
  EnableSoundControls();
}

}  // namespace sonimira
