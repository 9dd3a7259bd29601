/*
 * A test-driven AudioOutput: Start and Stop attach and detach the renderer under m_lock, and Pull
 * runs it in chunks of at most BufferFrames. CatchUpTo turns clock time into a frame count and
 * calls Pull for the difference. Start fails only after SetAvailable(false). Pull before Start, or
 * after Stop, returns zeros.
 */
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
  // Zero-filled up front, so a pull with no renderer attached returns silence of the asked length.
  std::vector<float> out(frames * kOutputChannels, 0.0f);
  std::lock_guard guard(m_lock);
  if (!m_renderer) return out;
  // Pulled in device-sized buffers, as a real device would.
  for (std::size_t done = 0; done < frames;) {
    // With 2500 frames and a 1024-frame buffer the renderer sees 1024, 1024, then 452.
    const std::size_t chunk = std::min(m_bufferFrames, frames - done);
    m_renderer->Render(out.data() + done * kOutputChannels, chunk);
    done += chunk;
  }
  return out;
}

std::vector<float> ManualAudioOutput::CatchUpTo(std::uint64_t nowMs) {
  // The first call only fixes the clock's origin; it pulls nothing.
  if (!m_clockStarted) {
    m_clockStarted = true;
    m_clockStartMs = nowMs;
  }
  if (nowMs < m_clockStartMs) return {};
  // Frames due in total, from the elapsed time, so rounding never drifts.
  const std::uint64_t due = (nowMs - m_clockStartMs) * static_cast<std::uint64_t>(m_rate) / 1000;
  // A clock that has not advanced by a whole frame, or has moved back, pulls nothing.
  if (due <= m_framesDue) return {};
  const std::size_t frames = static_cast<std::size_t>(due - m_framesDue);
  m_framesDue = due;
  return Pull(frames);
}

}  // namespace media
