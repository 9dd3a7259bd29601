/*
 * Wraps the media command interface as a player component. Open sends MCI_OPEN for the file, keeps
 * the returned device id and then reads the length and capabilities; Play, Stop, Close and the
 * status queries send their commands for that id through a replaceable sender. The notify and wait
 * requests and the start and end positions set by the setters are one-shot: the next command that
 * reads them clears them. A failed Open, and Play or Stop with no open device, throw
 * EMCIDeviceError, while other commands store their code in m_error.
 */
#include "media/media_player.h"

#include <array>

namespace {

// Thrown by Play and Stop when no device is open.
constexpr const char* kNotOpen = "No MCI device open";
constexpr const char* kUnknownError = "Unknown error code";
constexpr std::size_t kErrorTextSize = 4096;

// dtAutoSelect, and any value the switch does not name, gives nullptr, so Open leaves out
// MCI_OPEN_TYPE and sends only the file name.
const char* DeviceTypeName(TMPDeviceTypes type) {
  switch (type) {
    case dtAutoSelect: return nullptr;
    case dtAVIVideo: return "AVIVideo";
    case dtCDAudio: return "CDAudio";
    case dtDAT: return "DAT";
    case dtDigitalVideo: return "DigitalVideo";
    case dtMMMovie: return "MMMovie";
    case dtOther: return "Other";
    case dtOverlay: return "Overlay";
    case dtScanner: return "Scanner";
    case dtSequencer: return "Sequencer";
    case dtVCR: return "VCR";
    case dtVideodisc: return "Videodisc";
    case dtWaveAudio: return "WaveAudio";
  }
  return nullptr;
}

}  // namespace

std::string MciErrorMessage(MCIERROR error) {
  std::array<char, kErrorTextSize> text{};
  // Codes with no text give a fixed fallback message instead.
  if (!mciGetErrorString(error, text.data(), static_cast<UINT>(text.size()))) return kUnknownError;
  return text.data();
}

TMediaPlayer::TMediaPlayer(TComponentStandIn* owner)
    : TComponentStandIn(owner), m_send(&mciSendCommand) {}

// Closes with a plain wait and no notify; the result is not checked.
TMediaPlayer::~TMediaPlayer() {
  if (m_deviceId == 0) return;
  MCI_GENERIC_PARMS parms;
  Send(m_deviceId, MCI_CLOSE, MCI_WAIT, &parms);
}

void TMediaPlayer::SetCommandSender(CommandSender sender) {
  // An empty sender restores the default, so m_send is never empty.
  m_send = sender ? std::move(sender) : CommandSender(&mciSendCommand);
}

MCIERROR TMediaPlayer::Send(MCIDEVICEID id, UINT command, DWORD flags, void* parms) {
  return m_send(id, command, flags, reinterpret_cast<DWORD_PTR>(parms));
}

void TMediaPlayer::SetNotifyRequest(bool value) {
  m_notify = value;
  // The pending flag limits the request to the next command; SharedFlags or Play clears it.
  m_notifyPending = true;
}

void TMediaPlayer::SetWaitRequest(bool value) {
  m_wait = value;
  m_waitPending = true;
}

void TMediaPlayer::SetStartPos(DWORD ms) {
  m_startPos = ms;
  // Used only by the next Play, which clears m_useFrom whether or not the play succeeds.
  m_useFrom = true;
}

void TMediaPlayer::SetEndPos(DWORD ms) {
  m_endPos = ms;
  m_useTo = true;
}

DWORD TMediaPlayer::SharedFlags() {
  // Waiting is the default; only an explicit SetWaitRequest(false) drops MCI_WAIT, and only for
  // this one command. Example: SetWaitRequest(false) then Stop sends no MCI_WAIT, and the command
  // after that waits again.
  DWORD flags = (m_waitPending && !m_wait) ? 0 : MCI_WAIT;
  m_waitPending = false;
  if (m_notifyPending) {
    if (m_notify) flags |= MCI_NOTIFY;
    m_notifyPending = false;
  }
  return flags;
}

void TMediaPlayer::Open() {
  // Opening again closes the current device first.
  if (m_deviceId != 0) Close();
  MCI_OPEN_PARMS parms;
  parms.dwCallback = reinterpret_cast<DWORD_PTR>(m_callbackWindow);
  parms.lpstrElementName = m_fileName.c_str();
  DWORD flags = SharedFlags() | MCI_OPEN_ELEMENT;
  if (const char* type = DeviceTypeName(m_deviceType)) {
    parms.lpstrDeviceType = type;
    flags |= MCI_OPEN_TYPE;
  }
  if (m_shareable) flags |= MCI_OPEN_SHAREABLE;
  // Id 0 because no device exists yet; the new id comes back in parms.wDeviceID.
  m_error = Send(0, MCI_OPEN, flags, &parms);
  if (m_error != 0) throw EMCIDeviceError(MciErrorMessage(m_error));
  m_deviceId = parms.wDeviceID;
  m_opened = true;
  StatusItem(MCI_STATUS_LENGTH);
  QueryCapabilities();
}

void TMediaPlayer::Close() {
  if (m_deviceId == 0) return;
  MCI_GENERIC_PARMS parms;
  parms.dwCallback = reinterpret_cast<DWORD_PTR>(m_callbackWindow);
  m_error = Send(m_deviceId, MCI_CLOSE, SharedFlags(), &parms);
  // On failure the id and open state are kept, so the device still counts as open and Close can be
  // tried again.
  if (m_error != 0) return;
  m_opened = false;
  m_deviceId = 0;
}

MCIERROR TMediaPlayer::Play() {
  if (!m_opened) throw EMCIDeviceError(kNotOpen);
  // Rewinds only without an explicit range and when the position equals the length. For example,
  // at 5000 of 5000 ms it seeks to the start with a wait before playing.
  if (m_autoRewind && !m_useFrom && !m_useTo && Position() == Length()) {
    MCI_SEEK_PARMS seek;
    seek.dwCallback = reinterpret_cast<DWORD_PTR>(m_callbackWindow);
    Send(m_deviceId, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, &seek);
  }
  // Unlike SharedFlags, Play notifies by default and waits only when asked.
  DWORD flags = 0;
  if (m_notifyPending) {
    if (m_notify) flags |= MCI_NOTIFY;
    m_notifyPending = false;
  } else {
    flags |= MCI_NOTIFY;
  }
  if (m_waitPending && m_wait) flags |= MCI_WAIT;
  m_waitPending = false;
  MCI_PLAY_PARMS parms;
  parms.dwCallback = reinterpret_cast<DWORD_PTR>(m_callbackWindow);
  if (m_useFrom) {
    flags |= MCI_FROM;
    parms.dwFrom = m_startPos;
  }
  if (m_useTo) {
    flags |= MCI_TO;
    parms.dwTo = m_endPos;
  }
  m_useFrom = m_useTo = false;
  m_error = Send(m_deviceId, MCI_PLAY, flags, &parms);
  return m_error;
}

MCIERROR TMediaPlayer::Stop() {
  if (!m_opened) throw EMCIDeviceError(kNotOpen);
  MCI_GENERIC_PARMS parms;
  parms.dwCallback = reinterpret_cast<DWORD_PTR>(m_callbackWindow);
  m_error = Send(m_deviceId, MCI_STOP, SharedFlags(), &parms);
  return m_error;
}

void TMediaPlayer::HandleNotify(WPARAM wParam, LPARAM) {
  // An unrecognised value keeps the previous outcome, but OnNotify still fires.
  switch (wParam) {
    case MCI_NOTIFY_SUCCESSFUL: m_notifyOutcome = nvSuccessful; break;
    case MCI_NOTIFY_SUPERSEDED: m_notifyOutcome = nvSuperseded; break;
    case MCI_NOTIFY_ABORTED: m_notifyOutcome = nvAborted; break;
    case MCI_NOTIFY_FAILURE: m_notifyOutcome = nvFailure; break;
    default: break;
  }
  if (OnNotify) OnNotify(*this);
}

DWORD TMediaPlayer::StatusItem(DWORD item) {
  MCI_STATUS_PARMS parms;
  parms.dwItem = item;
  // A failed status request reads as 0.
  if (Send(m_deviceId, MCI_STATUS, MCI_WAIT | MCI_STATUS_ITEM, &parms) != 0) return 0;
  return static_cast<DWORD>(parms.dwReturn);
}

DWORD TMediaPlayer::Length() { return m_deviceId ? StatusItem(MCI_STATUS_LENGTH) : 0; }
DWORD TMediaPlayer::Position() { return m_deviceId ? StatusItem(MCI_STATUS_POSITION) : 0; }

TMPModes TMediaPlayer::Mode() {
  if (!m_deviceId) return mpNotReady;
  const DWORD mode = StatusItem(MCI_STATUS_MODE);
  // MCI mode values map onto TMPModes by their offset from MCI_MODE_NOT_READY; anything outside
  // that range counts as not ready.
  if (mode < MCI_MODE_NOT_READY || mode > MCI_MODE_OPEN) return mpNotReady;
  return static_cast<TMPModes>(mode - MCI_MODE_NOT_READY);
}

void TMediaPlayer::QueryCapabilities() {
  auto capability = [this](DWORD item) {
    MCI_GETDEVCAPS_PARMS parms;
    parms.dwItem = item;
    // A failed query counts as the capability being absent.
    if (Send(m_deviceId, MCI_GETDEVCAPS, MCI_WAIT | MCI_GETDEVCAPS_ITEM, &parms) != 0) return DWORD{0};
    return parms.dwReturn;
  };
  // Cleared each time, so capabilities from an earlier device do not carry over.
  m_capabilities = {};
  if (capability(MCI_GETDEVCAPS_CAN_PLAY)) m_capabilities.Include(mpCanPlay);
  if (capability(MCI_GETDEVCAPS_CAN_RECORD)) m_capabilities.Include(mpCanRecord);
  if (capability(MCI_GETDEVCAPS_CAN_EJECT)) m_capabilities.Include(mpCanEject);
  if (capability(MCI_GETDEVCAPS_HAS_VIDEO)) m_capabilities.Include(mpUsesWindow);
  // Stepping is frame by frame: devices that show pictures.
  switch (capability(MCI_GETDEVCAPS_DEVICE_TYPE)) {
    case MCI_DEVTYPE_ANIMATION:
    case MCI_DEVTYPE_OVERLAY:
    case MCI_DEVTYPE_VCR:
      m_capabilities.Include(mpCanStep);
      break;
    case MCI_DEVTYPE_DIGITAL_VIDEO:
      // Digital video can step only when it also reports video.
      if (m_capabilities.Contains(mpUsesWindow)) m_capabilities.Include(mpCanStep);
      break;
    default: break;
  }
}
