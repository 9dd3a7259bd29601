// The sound output behind the media layer: something that pulls mixed
// frames from a renderer at its own pace. The SDL back end plays through the
// desktop's audio; the manual back end is pulled by a test, so a minute of
// sound "plays" in milliseconds and completions arrive deterministically.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace media {

// Output format of every back end: interleaved stereo 32-bit float.
inline constexpr int kOutputChannels = 2;

class AudioRenderer {
 public:
  virtual ~AudioRenderer() = default;
  // Fills `frames` stereo frames (2 × frames floats) of `out`. Called on the
  // output's thread only, never concurrently with itself.
  virtual void Render(float* out, std::size_t frames) = 0;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts pulling from `renderer`, which outlives the output's running
  // time. False with `error` set when there is no device to play on.
  virtual bool Start(AudioRenderer& renderer, std::string& error) = 0;
  // Stops pulling; once it returns, the renderer is not called again.
  virtual void Stop() = 0;
  // Frames per second; valid after a successful Start.
  virtual int Rate() const = 0;
  // Frames handed over per pull; the gap a restart may cost at most.
  virtual std::size_t BufferFrames() const = 0;
  // Pauses (false) or resumes (true) the pulling while started, so that an
  // idle program does not wake the audio thread; outputs that cost nothing
  // when idle may ignore it. Never called with the layer's device lock held.
  virtual void SetActive(bool /*active*/) {}
};

// The desktop's audio through SDL2 (SDL_AUDIODRIVER picks the driver, so
// "dummy" and "disk" work too).
std::unique_ptr<AudioOutput> CreateSdlAudioOutput();

}  // namespace media
