#include "media/manual_audio_output.h"

#include <algorithm>

namespace media {

bool ManualAudioOutput::Start(AudioRenderer& renderer, std::string& error) {
  if (!m_available) {
    error = "no sound device";
    return false;
  }
  std::lock_guard guard(m_lock);
  m_renderer = &renderer;
  return true;
}

void ManualAudioOutput::Stop() {
  std::lock_guard guard(m_lock);
  m_renderer = nullptr;
}

std::vector<float> ManualAudioOutput::Pull(std::size_t frames) {
  std::vector<float> out(frames * kOutputChannels, 0.0f);
  std::lock_guard guard(m_lock);
  if (!m_renderer) return out;
  // Pulled in device-sized buffers, as a real device would.
  for (std::size_t done = 0; done < frames;) {
    const std::size_t chunk = std::min(m_bufferFrames, frames - done);
    m_renderer->Render(out.data() + done * kOutputChannels, chunk);
    done += chunk;
  }
  return out;
}

}  // namespace media
