#include "media/mci_system.h"

#include <algorithm>
#include <string>

#include "media/media_system.h"
#include "media/notify_sink.h"

namespace media {
namespace {
// Mixing happens in slices of this many frames, so the scratch buffer has a
// fixed size whatever the output asks for.
constexpr std::size_t kSliceFrames = 1024;
}  // namespace

MciSystem& MciSystem::Instance() {
  static MciSystem system;
  return system;
}

MciSystem::~MciSystem() {
  // At exit the sink's receiver may be gone already: devices still open
  // now close silently.
  SetNotifySink({});
  UseOutput(nullptr);
}

MCIERROR MciSystem::EnsureOutput(int& rate) {
  std::lock_guard guard(m_outputLock);
  if (!m_output) m_output = CreateSdlAudioOutput();
  if (!m_outputRunning) {
    std::string error;
    {
      std::lock_guard devices(m_lock);
      if (m_scratch.empty()) m_scratch.assign(kSliceFrames * kOutputChannels, 0.0f);
    }
    if (!m_output->Start(*this, error)) return MCIERR_WAVE_OUTPUTSUNSUITABLE;
    m_outputRunning = true;
  }
  rate = m_output->Rate();
  return 0;
}

void MciSystem::UseOutput(std::unique_ptr<AudioOutput> output) {
  {
    std::lock_guard guard(m_outputLock);
    CloseAll();
    if (m_output && m_outputRunning) m_output->Stop();
    m_outputRunning = false;
    {
      std::lock_guard devices(m_lock);
      ++m_outputEpoch;
    }
    m_playEnded.notify_all();
    m_output = std::move(output);
  }
  // The aborted plays are told only now, with no lock held: a sink may
  // send media commands of its own.
  DeliverNotifications();
}

void MciSystem::CloseAll() {
  std::vector<std::unique_ptr<MciDevice>> closing;
  {
    std::lock_guard guard(m_lock);
    for (auto& [id, device] : m_devices) {
      device->Stop();
      closing.push_back(std::move(device));
    }
    m_devices.clear();
  }
  m_playEnded.notify_all();
  closing.clear();  // decoders close outside the device lock
}

MciDevice* MciSystem::Find(MCIDEVICEID id) {
  auto it = m_devices.find(id);
  return it == m_devices.end() ? nullptr : it->second.get();
}

MCIDEVICEID MciSystem::AllocateId() {
  // Ids move on instead of reusing the lowest, so a stale id of a closed
  // device fails instead of reaching a newer one.
  for (unsigned tries = 0; tries < 0xFFFE; ++tries) {
    m_lastId = m_lastId >= 0xFFFE ? 1 : m_lastId + 1;
    if (!m_devices.count(m_lastId)) return m_lastId;
  }
  return 0;
}

void MciSystem::Insert(std::unique_ptr<MciDevice> device) {
  const MCIDEVICEID id = device->Id();
  m_devices[id] = std::move(device);
}

std::unique_ptr<MciDevice> MciSystem::Take(MCIDEVICEID id) {
  auto it = m_devices.find(id);
  if (it == m_devices.end()) return nullptr;
  std::unique_ptr<MciDevice> device = std::move(it->second);
  m_devices.erase(it);
  m_playEnded.notify_all();
  return device;
}

std::vector<MCIDEVICEID> MciSystem::OpenIds() const {
  std::vector<MCIDEVICEID> ids;
  for (const auto& entry : m_devices) ids.push_back(entry.first);
  return ids;
}

void MciSystem::WaitForPlayEnd(std::unique_lock<std::mutex>& held, MCIDEVICEID id, std::uint64_t serial) {
  const std::uint64_t epoch = m_outputEpoch;
  m_playEnded.wait(held, [&] {
    MciDevice* device = Find(id);
    return m_outputEpoch != epoch || !device || device->PlaySerial() != serial || !device->Playing();
  });
}

void MciSystem::Render(float* out, std::size_t frames) {
  std::fill(out, out + frames * kOutputChannels, 0.0f);
  bool ended = false;
  {
    std::lock_guard guard(m_lock);
    for (std::size_t done = 0; done < frames && !m_scratch.empty();) {
      const std::size_t slice = std::min(kSliceFrames, frames - done);
      for (auto& entry : m_devices)
        ended |= entry.second->Mix(out + done * kOutputChannels, slice, m_scratch.data());
      done += slice;
    }
  }
  if (ended) m_playEnded.notify_all();
  for (std::size_t i = 0; i < frames * kOutputChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  DeliverNotifications();
}

void MciSystem::SetOutputActive(bool active) {
  // Lock order: the output lock, then the output's own (SDL's device lock);
  // the audio thread takes SDL's lock, then m_lock — never m_outputLock.
  std::lock_guard guard(m_outputLock);
  if (m_output && m_outputRunning) m_output->SetActive(active);
}

void MciSystem::PauseOutputWhenSilent() {
  bool playing = false;
  {
    std::lock_guard guard(m_lock);
    for (const auto& entry : m_devices) playing |= entry.second->Playing();
  }
  if (!playing) SetOutputActive(false);
}

void UseAudioOutput(std::unique_ptr<AudioOutput> output) { MciSystem::Instance().UseOutput(std::move(output)); }

}  // namespace media
