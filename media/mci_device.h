// One open MPEG audio device: its decoder, position, the running play and
// that play's pending notification. Every member is called with the media
// system's lock held; Mix runs on the audio thread, the rest on the caller's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "media/mci.h"
#include "media/mpeg_decoder.h"

namespace media {

class MciDevice {
 public:
  MciDevice(MCIDEVICEID id, std::unique_ptr<MpegDecoder> decoder, int rate, bool shareable);

  MCIDEVICEID Id() const { return m_id; }
  bool Shareable() const { return m_shareable; }
  bool Playing() const { return m_playing; }
  // Counts plays started; a waiter for one play's end compares it.
  std::uint64_t PlaySerial() const { return m_playSerial; }

  std::uint64_t LengthFrames() const { return m_decoder->LengthFrames(); }
  std::uint64_t PositionFrames() const { return m_position; }
  DWORD LengthMs() const { return FramesToMs(LengthFrames()); }
  DWORD PositionMs() const { return FramesToMs(m_position); }
  DWORD FramesToMs(std::uint64_t frames) const;
  // `ms` must be at most LengthMs(); the length in ms maps to the last frame.
  std::uint64_t MsToFrames(DWORD ms) const;

  // Ends the running play's pending notification with `outcome` (queued to
  // the sink); nothing when none is pending.
  void EndPendingNotify(WPARAM outcome);
  // Stops a running play where it is; its pending notification is aborted.
  void Stop();
  // Moves the position (stopping a play first). False if the decoder failed.
  bool Seek(std::uint64_t frame);
  // Plays [from, to). An empty range completes at once (SUCCESSFUL to
  // `notifyWindow` when given). False if the decoder could not seek there.
  bool Play(std::uint64_t from, std::uint64_t to, HWND notifyWindow);

  // Adds up to `frames` frames of the running play to `out`, using
  // `scratch` (2 × frames floats). True when the play ended in this call.
  bool Mix(float* out, std::size_t frames, float* scratch);

 private:
  void Finish(WPARAM outcome);

  MCIDEVICEID m_id = 0;
  std::unique_ptr<MpegDecoder> m_decoder;
  int m_rate = 44100;
  bool m_shareable = false;

  std::uint64_t m_position = 0;
  bool m_playing = false;
  std::uint64_t m_playEnd = 0;
  std::uint64_t m_playSerial = 0;
  HWND m_notifyWindow = nullptr;  // set while a play's notification is pending
};

}  // namespace media
