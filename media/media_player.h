// TMediaPlayer: one media device as a component. Open, Play, Stop and Close
// send media commands with flags computed from the pending notify and wait
// requests; completion messages, handed in by the owner's window procedure
// through HandleNotify, become NotifyOutcome and the OnNotify event. The
// button bar is never drawn: Visible and VisibleButtons are only stored.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "media/component_stand_in.h"
#include "media/mci.h"
#include "media/mci_error.h"

enum TMPDeviceTypes {
  dtAutoSelect, dtAVIVideo, dtCDAudio, dtDAT, dtDigitalVideo, dtMMMovie,
  dtOther, dtOverlay, dtScanner, dtSequencer, dtVCR, dtVideodisc, dtWaveAudio
};
enum TMPNotifyValues { nvSuccessful, nvSuperseded, nvAborted, nvFailure };
enum TMPModes { mpNotReady, mpStopped, mpPlaying, mpRecording, mpSeeking, mpPaused, mpOpen };
enum TMPBtnType { btPlay, btPause, btStop, btNext, btPrev, btStep, btBack, btRecord, btEject };
enum TMPDevCaps { mpCanStep, mpCanEject, mpCanPlay, mpCanRecord, mpUsesWindow };

// A small set of enum values (the framework's set type).
template <typename E>
class TEnumSet {
 public:
  TEnumSet() = default;
  TEnumSet(std::initializer_list<E> values) {
    for (E value : values) Include(value);
  }
  void Include(E value) { m_bits |= Bit(value); }
  void Exclude(E value) { m_bits &= ~Bit(value); }
  bool Contains(E value) const { return (m_bits & Bit(value)) != 0; }
  bool operator==(const TEnumSet&) const = default;

 private:
  static std::uint32_t Bit(E value) { return 1u << static_cast<unsigned>(value); }
  std::uint32_t m_bits = 0;
};
using TButtonSet = TEnumSet<TMPBtnType>;
using TMPDevCapsSet = TEnumSet<TMPDevCaps>;

// The text shown for a media error: the system's text, or "Unknown error
// code" when it has none.
std::string MciErrorMessage(MCIERROR error);

class TMediaPlayer : public TComponentStandIn {
 public:
  using TNotifyEvent = std::function<void(TMediaPlayer& sender)>;
  // How commands reach the media layer; mciSendCommand unless replaced.
  using CommandSender = std::function<MCIERROR(MCIDEVICEID, UINT, DWORD_PTR, DWORD_PTR)>;

  explicit TMediaPlayer(TComponentStandIn* owner = nullptr);
  // Closes an open device (MCI_CLOSE with MCI_WAIT only).
  ~TMediaPlayer() override;

  // Opens FileName, closing an open device first. Raises EMCIDeviceError
  // with the system's text when the device cannot be opened.
  void Open();
  // Closes the device; nothing when none is open. A failure is stored in
  // Error, not raised.
  void Close();
  // Plays from the current position (rewinding first when AutoRewind and
  // the position is at the end), asynchronously, with a completion
  // notification unless a false NotifyRequest is pending. Raises "No MCI
  // device open"; returns the command's result otherwise.
  MCIERROR Play();
  // Stops; raises "No MCI device open"; returns the command's result.
  MCIERROR Stop();

  // The owner's window procedure calls this for MM_MCINOTIFY: sets
  // NotifyOutcome from wParam (other values keep it) and fires OnNotify.
  void HandleNotify(WPARAM wParam, LPARAM lParam);

  const std::string& FileName() const { return m_fileName; }
  void SetFileName(std::string fileName) { m_fileName = std::move(fileName); }
  TMPDeviceTypes DeviceType() const { return m_deviceType; }
  void SetDeviceType(TMPDeviceTypes type) { m_deviceType = type; }
  bool AutoRewind() const { return m_autoRewind; }
  void SetAutoRewind(bool value) { m_autoRewind = value; }
  bool Shareable() const { return m_shareable; }
  void SetShareable(bool value) { m_shareable = value; }

  // Stores the value and marks it pending: the next Open (through its
  // Close), Close, Play or Stop uses it and clears the mark.
  bool NotifyRequest() const { return m_notify; }
  void SetNotifyRequest(bool value);
  bool NotifyPending() const { return m_notifyPending; }
  bool WaitRequest() const { return m_wait; }
  void SetWaitRequest(bool value);
  bool WaitPending() const { return m_waitPending; }

  // Play's range; each is used by the next Play only.
  void SetStartPos(DWORD ms);
  void SetEndPos(DWORD ms);

  MCIERROR Error() const { return m_error; }
  std::string ErrorMessage() const { return MciErrorMessage(m_error); }
  TMPNotifyValues NotifyOutcome() const { return m_notifyOutcome; }
  MCIDEVICEID DeviceID() const { return m_deviceId; }
  bool Opened() const { return m_opened; }
  TMPDevCapsSet Capabilities() const { return m_capabilities; }
  // Queried from the device (0 / mpNotReady when none is open).
  DWORD Length();
  DWORD Position();
  TMPModes Mode();

  HWND CallbackWindow() const { return m_callbackWindow; }
  void SetCallbackWindow(HWND window) { m_callbackWindow = window; }

  bool Visible() const { return m_visible; }
  void SetVisible(bool value) { m_visible = value; }
  TButtonSet VisibleButtons() const { return m_visibleButtons; }
  void SetVisibleButtons(TButtonSet buttons) { m_visibleButtons = buttons; }

  TNotifyEvent OnNotify;

  void SetCommandSender(CommandSender sender);

 private:
  // MCI_WAIT unless a false WaitRequest is pending, plus MCI_NOTIFY for a
  // pending true NotifyRequest; clears both pending marks.
  DWORD SharedFlags();
  DWORD StatusItem(DWORD item);
  void QueryCapabilities();
  MCIERROR Send(MCIDEVICEID id, UINT command, DWORD flags, void* parms);

  std::string m_fileName;
  TMPDeviceTypes m_deviceType = dtAutoSelect;
  bool m_autoRewind = true;
  bool m_shareable = false;
  bool m_notify = false;
  bool m_notifyPending = false;
  bool m_wait = false;
  bool m_waitPending = false;
  DWORD m_startPos = 0;
  DWORD m_endPos = 0;
  bool m_useFrom = false;
  bool m_useTo = false;

  MCIDEVICEID m_deviceId = 0;
  bool m_opened = false;
  MCIERROR m_error = 0;
  TMPNotifyValues m_notifyOutcome = nvSuccessful;
  TMPDevCapsSet m_capabilities;
  HWND m_callbackWindow = nullptr;
  bool m_visible = false;
  TButtonSet m_visibleButtons{btPlay, btPause, btStop, btNext, btPrev, btStep, btBack, btRecord, btEject};
  CommandSender m_send;
};
