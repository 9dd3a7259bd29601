// An output that plays only when pulled: tests call Pull to run the mixer
// for exactly as many frames as they want, on their own thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "media/audio_output.h"

namespace media {

class ManualAudioOutput final : public AudioOutput {
 public:
  explicit ManualAudioOutput(int rate = 44100, std::size_t bufferFrames = 1024)
      : m_rate(rate), m_bufferFrames(bufferFrames) {}

  // When false, Start fails as if the machine had no sound device.
  void SetAvailable(bool available) { m_available = available; }

  bool Start(AudioRenderer& renderer, std::string& error) override;
  void Stop() override;
  int Rate() const override { return m_rate; }
  std::size_t BufferFrames() const override { return m_bufferFrames; }
  // Records what the layer asked; pulling goes on regardless, so tests
  // decide the pace themselves.
  void SetActive(bool active) override { m_active = active; }
  bool Active() const { return m_active; }

  // Runs the renderer for `frames` frames and returns them (interleaved
  // stereo); silence when not started.
  std::vector<float> Pull(std::size_t frames);

  // Keeps the sound in step with a clock that tests move by hand (the
  // platform's virtual clock): pulls as many frames as have become due
  // since the first call, so a test that advances the clock by ten minutes
  // plays ten minutes of sound. Returns the frames pulled.
  std::vector<float> CatchUpTo(std::uint64_t nowMs);

 private:
  int m_rate = 44100;
  std::size_t m_bufferFrames = 1024;
  std::atomic<bool> m_available = true;
  std::atomic<bool> m_active = true;
  std::mutex m_lock;  // Start/Stop against Pull
  AudioRenderer* m_renderer = nullptr;
  bool m_clockStarted = false;
  std::uint64_t m_clockStartMs = 0;
  std::uint64_t m_framesDue = 0;  // pulled by CatchUpTo so far
};

}  // namespace media
