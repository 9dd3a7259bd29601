#include "media/mci_device.h"

#include <algorithm>

#include "media/audio_output.h"
#include "media/notify_sink.h"

namespace media {

MciDevice::MciDevice(MCIDEVICEID id, std::unique_ptr<MpegDecoder> decoder, int rate, bool shareable)
    : m_id(id), m_decoder(std::move(decoder)), m_rate(rate > 0 ? rate : 44100), m_shareable(shareable) {}

DWORD MciDevice::FramesToMs(std::uint64_t frames) const {
  const std::uint64_t ms = frames * 1000 / static_cast<std::uint64_t>(m_rate);
  return static_cast<DWORD>(std::min<std::uint64_t>(ms, 0xFFFFFFFFu));
}

std::uint64_t MciDevice::MsToFrames(DWORD ms) const {
  // The reported length is rounded down, so it has to mean "the end" exactly.
  if (ms >= LengthMs()) return LengthFrames();
  return static_cast<std::uint64_t>(ms) * static_cast<std::uint64_t>(m_rate) / 1000;
}

void MciDevice::EndPendingNotify(WPARAM outcome) {
  if (!m_notifyWindow) return;
  QueueNotify(m_notifyWindow, outcome, m_id);
  m_notifyWindow = nullptr;
}

void MciDevice::Stop() {
  if (!m_playing) return;
  m_playing = false;
  EndPendingNotify(MCI_NOTIFY_ABORTED);
}

bool MciDevice::Seek(std::uint64_t frame) {
  Stop();
  frame = std::min(frame, LengthFrames());
  m_position = frame;
  // Decoding starts at the new place only when a play needs it; a seek to
  // the start of a decoder already rewound costs nothing.
  return m_decoder->Position() == frame || m_decoder->Seek(frame);
}

bool MciDevice::Play(std::uint64_t from, std::uint64_t to, HWND notifyWindow) {
  ++m_playSerial;
  from = std::min(from, LengthFrames());
  to = std::min(to, LengthFrames());
  if (m_decoder->Position() != from && !m_decoder->Seek(from)) {
    m_playing = false;  // the decoder is nowhere known: nothing may play on
    return false;
  }
  m_position = from;
  m_notifyWindow = notifyWindow;
  if (from >= to) {
    // Nothing to play: done at once.
    m_playing = false;
    EndPendingNotify(MCI_NOTIFY_SUCCESSFUL);
    return true;
  }
  m_playEnd = to;
  m_playing = true;
  return true;
}

bool MciDevice::Mix(float* out, std::size_t frames, float* scratch) {
  if (!m_playing) return false;
  const std::uint64_t left = m_playEnd - m_position;
  const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(frames, left));
  std::size_t got = 0;
  const MpegDecoder::ReadResult result = m_decoder->Read(scratch, wanted, got);
  for (std::size_t i = 0; i < got * kOutputChannels; ++i) out[i] += scratch[i];
  m_position += got;
  if (result == MpegDecoder::ReadResult::Failed) {
    Finish(MCI_NOTIFY_FAILURE);
    return true;
  }
  if (result == MpegDecoder::ReadResult::End && got < wanted) {
    // The file holds less than its scan promised (cut short since): its end
    // is here, so a later play rewinds instead of replaying nothing forever.
    m_decoder->MarkEnd();
    m_playEnd = m_position;
  }
  if (m_position < m_playEnd) return false;
  Finish(MCI_NOTIFY_SUCCESSFUL);
  return true;
}

void MciDevice::Finish(WPARAM outcome) {
  m_playing = false;
  EndPendingNotify(outcome);
  // Ready for the loop: the usual next command is a seek to the start and a
  // play, which then begins decoding without a seek of its own.
  if (outcome == MCI_NOTIFY_SUCCESSFUL && m_position >= LengthFrames()) m_decoder->Seek(0);
}

}  // namespace media
