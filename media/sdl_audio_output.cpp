// SDL2 audio output: one device, opened once, float stereo at 44.1 kHz; SDL
// converts to whatever the desktop's server wants.
#include <SDL.h>

#include "media/audio_output.h"

namespace media {
namespace {

constexpr int kRequestedRate = 44100;
// 1024 frames = 23 ms: small enough for a quick start and a short loop
// restart, large enough for a busy desktop.
constexpr Uint16 kRequestedFrames = 1024;

class SdlAudioOutput final : public AudioOutput {
 public:
  ~SdlAudioOutput() override { Stop(); }

  bool Start(AudioRenderer& renderer, std::string& error) override {
    Stop();
    // One sensible entry in the desktop's mixer; a user's own setting wins.
    SDL_SetHintWithPriority(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Sonimira", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Calm listening", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
      return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kRequestedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kOutputChannels;
    wanted.samples = kRequestedFrames;
    wanted.callback = &SdlAudioOutput::Callback;
    wanted.userdata = &renderer;
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts, so the renderer always sees our format.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (m_device == 0) {
      error = SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    m_rate = obtained.freq;
    m_bufferFrames = obtained.samples;
    SDL_PauseAudioDevice(m_device, 0);
    return true;
  }

  void Stop() override {
    if (m_device == 0) return;
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // A paused SDL device stops calling back: no wake-ups while nothing plays.
  void SetActive(bool active) override {
    if (m_device != 0) SDL_PauseAudioDevice(m_device, active ? 0 : 1);
  }

  int Rate() const override { return m_rate; }
  std::size_t BufferFrames() const override { return m_bufferFrames; }

 private:
  static void SDLCALL Callback(void* userdata, Uint8* stream, int bytes) {
    auto* renderer = static_cast<AudioRenderer*>(userdata);
    const std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(float) * kOutputChannels);
    renderer->Render(reinterpret_cast<float*>(stream), frames);
  }

  SDL_AudioDeviceID m_device = 0;
  int m_rate = kRequestedRate;
  std::size_t m_bufferFrames = kRequestedFrames;
};

}  // namespace

std::unique_ptr<AudioOutput> CreateSdlAudioOutput() { return std::make_unique<SdlAudioOutput>(); }

}  // namespace media
