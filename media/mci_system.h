// The media layer's shared state: the open devices, the one audio output
// they all play through, and the mixer the output pulls from.
//
// Locking: `Lock()` guards the devices; the audio thread takes it for each
// mixed buffer, command handlers for their work. The output lock serialises
// starting and stopping the output and is never taken by the audio thread.
// Notifications are queued under the lock and delivered after it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "media/audio_output.h"
#include "media/mci.h"
#include "media/mci_device.h"

namespace media {

class MciSystem final : public AudioRenderer {
 public:
  static MciSystem& Instance();
  ~MciSystem() override;

  // Starts the output if it is not running. 0 or MCIERR_WAVE_OUTPUTSUNSUITABLE.
  MCIERROR EnsureOutput(int& rate);
  void UseOutput(std::unique_ptr<AudioOutput> output);

  std::mutex& Lock() { return m_lock; }
  // With the lock held:
  MciDevice* Find(MCIDEVICEID id);
  // A free id (1..0xFFFE, not recently used), or 0 when all are taken.
  MCIDEVICEID AllocateId();
  void Insert(std::unique_ptr<MciDevice> device);
  std::unique_ptr<MciDevice> Take(MCIDEVICEID id);
  std::vector<MCIDEVICEID> OpenIds() const;
  // Blocks (releasing `held`) until the play numbered `serial` of device
  // `id` ends, the device closes, or the output stops.
  void WaitForPlayEnd(std::unique_lock<std::mutex>& held, MCIDEVICEID id, std::uint64_t serial);

  // Resumes the output (a play is coming) or pauses it when no device is
  // playing. UI thread, with no lock of the layer held.
  void SetOutputActive(bool active);
  void PauseOutputWhenSilent();

  // AudioRenderer: mixes every playing device (audio thread).
  void Render(float* out, std::size_t frames) override;

 private:
  MciSystem() = default;
  void CloseAll();

  std::mutex m_outputLock;
  std::unique_ptr<AudioOutput> m_output;
  bool m_outputRunning = false;

  std::mutex m_lock;
  std::condition_variable m_playEnded;
  std::map<MCIDEVICEID, std::unique_ptr<MciDevice>> m_devices;
  MCIDEVICEID m_lastId = 0;
  std::uint64_t m_outputEpoch = 0;  // bumped when the output stops
  std::vector<float> m_scratch;
};

}  // namespace media
