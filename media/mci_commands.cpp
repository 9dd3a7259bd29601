// mciSendCommand: one dispatch switch, one small handler per command. Each
// handler checks its flags and parameters first, so a failing command
// changes nothing and posts nothing; notifications are queued under the
// device lock and delivered after it is released.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "media/file_path.h"
#include "media/mci.h"
#include "media/mci_system.h"
#include "media/mpeg_decoder.h"
#include "media/notify_sink.h"

namespace media {
namespace {

// One command's arguments: the device id, the flags narrowed to 32 bits, and the parameter block's
// address. OnOpen takes its copy by value and fills in id once a device exists, so its
// notification names the new device.
struct Call {
  MCIDEVICEID id = 0;
  DWORD flags = 0;
  DWORD_PTR param = 0;

  bool Notify() const { return (flags & MCI_NOTIFY) != 0; }
  bool Wait() const { return (flags & MCI_WAIT) != 0; }
  // Every parameter block starts with dwCallback.
  HWND Callback() const {
    return param ? reinterpret_cast<HWND>(reinterpret_cast<const MCI_GENERIC_PARMS*>(param)->dwCallback) : nullptr;
  }
  // An unchecked cast: handlers call it only after CheckFlags has required a block for the fields
  // they read.
  template <typename Parms>
  Parms* Block() const { return reinterpret_cast<Parms*>(param); }
};

// Flags outside `allowed` are unknown keywords; a notification needs a
// parameter block to say where it goes.
MCIERROR CheckFlags(const Call& call, DWORD allowed, bool needsBlock) {
  // A flag from another command counts as unknown: MCI_PLAY with MCI_OPEN_ELEMENT fails here.
  if (call.flags & ~allowed) return MCIERR_UNRECOGNIZED_KEYWORD;
  // A null block passes only when the command reads no fields and does not notify, e.g. MCI_STOP
  // with no flags.
  if (!call.param && (needsBlock || call.Notify())) return MCIERR_NULL_PARAMETER_BLOCK;
  return 0;
}

// A command with MCI_NOTIFY that is done at once: the running play's
// pending notification is superseded, and the command's own succeeds.
void CompleteAtOnce(const Call& call, MciDevice* device) {
  // Seek, status, getdevcaps and set pass their device, so a play pending there is told
  // superseded. Open, close and stop pass none.
  if (!call.Notify()) return;
  if (device) device->EndPendingNotify(MCI_NOTIFY_SUPERSEDED);
  // Only queued here under the device lock; each handler calls DeliverNotifications after
  // releasing it.
  QueueNotify(call.Callback(), MCI_NOTIFY_SUCCESSFUL, call.id);
}

MCIERROR OpenResultToError(MpegDecoder::OpenResult result) {
  switch (result) {
    case MpegDecoder::OpenResult::Ok: return 0;
    case MpegDecoder::OpenResult::NotFound: return MCIERR_FILE_NOT_FOUND;
    case MpegDecoder::OpenResult::Invalid: return MCIERR_INVALID_FILE;
    case MpegDecoder::OpenResult::OutOfMemory: return MCIERR_OUT_OF_MEMORY;
    case MpegDecoder::OpenResult::NoDecoder: return MCIERR_CANNOT_LOAD_DRIVER;
  }
  // Reached only for a result value outside the listed cases.
  return MCIERR_INTERNAL;
}

MCIERROR OnOpen(Call call) {
  constexpr DWORD kAllowed = MCI_NOTIFY | MCI_WAIT | MCI_OPEN_SHAREABLE | MCI_OPEN_ELEMENT | MCI_OPEN_TYPE |
                             MCI_OPEN_ALIAS | MCI_OPEN_ELEMENT_ID | MCI_OPEN_TYPE_ID;
  if (MCIERROR error = CheckFlags(call, kAllowed, true)) return error;
  // Aliases and numeric element or type ids are accepted as keywords but not handled.
  if (call.flags & (MCI_OPEN_ALIAS | MCI_OPEN_ELEMENT_ID | MCI_OPEN_TYPE_ID)) return MCIERR_UNSUPPORTED_FUNCTION;
  auto* parms = call.Block<MCI_OPEN_PARMSA>();
  const bool typed = (call.flags & MCI_OPEN_TYPE) != 0;
  // The type is checked before the file name, so a wrong type without a file gives
  // MCIERR_INVALID_DEVICE_NAME.
  if (typed && (!parms->lpstrDeviceType || !IsMpegDeviceType(parms->lpstrDeviceType)))
    return MCIERR_INVALID_DEVICE_NAME;
  // Without a file, the error depends on whether a type was named.
  if (!(call.flags & MCI_OPEN_ELEMENT)) return typed ? MCIERR_FILENAME_REQUIRED : MCIERR_MISSING_DEVICE_NAME;
  if (!parms->lpstrElementName || !*parms->lpstrElementName) return MCIERR_FILENAME_REQUIRED;
  const std::string element = parms->lpstrElementName;
  // A named type skips the extension test, so "song.bin" opens as "mpegvideo"; without a type only
  // the MPEG extensions are accepted.
  if (!typed && !IsMpegAudioFile(element)) return MCIERR_EXTENSION_NOT_FOUND;

  MciSystem& system = MciSystem::Instance();
  int rate = 0;
  // The output is secured first because the decoder is opened at the output's rate. Every check
  // and the file scan happen before any device state changes.
  if (MCIERROR error = system.EnsureOutput(rate)) return error;
  std::unique_ptr<MpegDecoder> decoder;
  // The file is opened and scanned without the device lock held.
  if (MCIERROR error = OpenResultToError(MpegDecoder::Open(LocalPath(element), rate, decoder))) return error;
  {
    std::lock_guard guard(system.Lock());
    call.id = system.AllocateId();
    if (call.id == 0) return MCIERR_OUT_OF_MEMORY;  // 65534 devices open
    system.Insert(std::make_unique<MciDevice>(call.id, std::move(decoder), rate,
                                              (call.flags & MCI_OPEN_SHAREABLE) != 0));
    // wDeviceID is written only once the device is registered; a failed open leaves it as it was.
    parms->wDeviceID = call.id;
    CompleteAtOnce(call, nullptr);
  }
  DeliverNotifications();
  return 0;
}

MCIERROR OnClose(const Call& call) {
  if (MCIERROR error = CheckFlags(call, MCI_NOTIFY | MCI_WAIT, false)) return error;
  MciSystem& system = MciSystem::Instance();
  std::vector<std::unique_ptr<MciDevice>> closing;
  {
    std::lock_guard guard(system.Lock());
    // MCI_ALL_DEVICE_ID expands to the ids open at this moment, taken under the same lock. With
    // none open the command succeeds and closes nothing.
    std::vector<MCIDEVICEID> ids = call.id == MCI_ALL_DEVICE_ID ? system.OpenIds() : std::vector<MCIDEVICEID>{call.id};
    for (MCIDEVICEID id : ids) {
      // Take removes the device from the system, so no other command can find it while it is being
      // stopped.
      std::unique_ptr<MciDevice> device = system.Take(id);
      if (!device) return MCIERR_INVALID_DEVICE_ID;
      device->Stop();
      closing.push_back(std::move(device));
    }
    CompleteAtOnce(call, nullptr);
  }
  closing.clear();  // decoders and files close outside the lock
  DeliverNotifications();
  return 0;
}

MCIERROR OnPlay(const Call& call) {
  // A block is required only with MCI_FROM or MCI_TO, the only cases that read it; a plain play
  // without MCI_NOTIFY may pass none.
  if (MCIERROR error = CheckFlags(call, MCI_NOTIFY | MCI_WAIT | MCI_FROM | MCI_TO, (call.flags & (MCI_FROM | MCI_TO)) != 0))
    return error;
  MciSystem& system = MciSystem::Instance();
  {
    std::unique_lock guard(system.Lock());
    MciDevice* device = system.Find(call.id);
    if (!device) return MCIERR_INVALID_DEVICE_ID;
    const auto* parms = call.Block<MCI_PLAY_PARMS>();
    if ((call.flags & MCI_FROM) && parms->dwFrom > device->LengthMs()) return MCIERR_OUTOFRANGE;
    if ((call.flags & MCI_TO) && parms->dwTo > device->LengthMs()) return MCIERR_OUTOFRANGE;
    // Without MCI_FROM the play starts at the current position. From position 3000 ms with MCI_TO
    // 2000, to < from and the play is refused.
    const std::uint64_t from = (call.flags & MCI_FROM) ? device->MsToFrames(parms->dwFrom) : device->PositionFrames();
    const std::uint64_t to = (call.flags & MCI_TO) ? device->MsToFrames(parms->dwTo) : device->LengthFrames();
    if (to < from) return MCIERR_OUTOFRANGE;  // no playing backwards

    // The running play is replaced: told superseded when this play will
    // notify in its stead, aborted otherwise.
    device->EndPendingNotify(call.Notify() ? MCI_NOTIFY_SUPERSEDED : MCI_NOTIFY_ABORTED);
    // The callback goes to the device only with MCI_NOTIFY; otherwise the play posts nothing when
    // it ends.
    if (!device->Play(from, to, call.Notify() ? call.Callback() : nullptr)) return MCIERR_DRIVER_INTERNAL;
    // The lock is a unique_lock because WaitForPlayEnd receives the lock itself. A play that is
    // already over is not waited for.
    if (call.Wait() && device->Playing()) system.WaitForPlayEnd(guard, call.id, device->PlaySerial());
  }
  DeliverNotifications();
  return 0;
}

MCIERROR OnStop(const Call& call) {
  if (MCIERROR error = CheckFlags(call, MCI_NOTIFY | MCI_WAIT, false)) return error;
  MciSystem& system = MciSystem::Instance();
  {
    std::lock_guard guard(system.Lock());
    std::vector<MCIDEVICEID> ids = call.id == MCI_ALL_DEVICE_ID ? system.OpenIds() : std::vector<MCIDEVICEID>{call.id};
    for (MCIDEVICEID id : ids) {
      MciDevice* device = system.Find(id);
      if (!device) return MCIERR_INVALID_DEVICE_ID;
      device->Stop();
    }
    CompleteAtOnce(call, nullptr);
  }
  DeliverNotifications();
  return 0;
}

MCIERROR OnSeek(const Call& call) {
  constexpr DWORD kTargets = MCI_SEEK_TO_START | MCI_SEEK_TO_END | MCI_TO;
  if (MCIERROR error = CheckFlags(call, MCI_NOTIFY | MCI_WAIT | kTargets, (call.flags & MCI_TO) != 0)) return error;
  // Exactly one target is allowed. MCI_SEEK_TO_START | MCI_SEEK_TO_END is 0x300, and 0x300 & 0x2FF
  // is 0x200, which is not zero, so the flags are reported incompatible.
  const DWORD target = call.flags & kTargets;
  if (target == 0) return MCIERR_MISSING_PARAMETER;
  if ((target & (target - 1)) != 0) return MCIERR_FLAGS_NOT_COMPATIBLE;
  MciSystem& system = MciSystem::Instance();
  {
    std::lock_guard guard(system.Lock());
    MciDevice* device = system.Find(call.id);
    if (!device) return MCIERR_INVALID_DEVICE_ID;
    // Zero is the target for MCI_SEEK_TO_START.
    std::uint64_t frame = 0;
    if (target == MCI_SEEK_TO_END) frame = device->LengthFrames();
    if (target == MCI_TO) {
      const DWORD to = call.Block<MCI_SEEK_PARMS>()->dwTo;
      if (to > device->LengthMs()) return MCIERR_OUTOFRANGE;
      frame = device->MsToFrames(to);
    }
    if (!device->Seek(frame)) return MCIERR_DRIVER_INTERNAL;
    CompleteAtOnce(call, device);
  }
  DeliverNotifications();
  return 0;
}

MCIERROR StatusItem(const Call& call, const MciDevice& device, MCI_STATUS_PARMS& parms) {
  const bool track = (call.flags & MCI_TRACK) != 0;
  if (track && parms.dwTrack != 1) return MCIERR_OUTOFRANGE;  // one file, one track
  switch (parms.dwItem) {
    case MCI_STATUS_LENGTH: parms.dwReturn = device.LengthMs(); return 0;
    case MCI_STATUS_POSITION:
      // With MCI_TRACK or MCI_STATUS_START the position asked for is the start of the single
      // track: 0.
      parms.dwReturn = (track || (call.flags & MCI_STATUS_START)) ? 0 : device.PositionMs();
      return 0;
    case MCI_STATUS_NUMBER_OF_TRACKS: parms.dwReturn = 1; return 0;
    case MCI_STATUS_CURRENT_TRACK: parms.dwReturn = 1; return 0;
    // Only two modes are ever reported, play or stop.
    case MCI_STATUS_MODE: parms.dwReturn = device.Playing() ? MCI_MODE_PLAY : MCI_MODE_STOP; return 0;
    case MCI_STATUS_MEDIA_PRESENT: parms.dwReturn = TRUE; return 0;
    case MCI_STATUS_READY: parms.dwReturn = TRUE; return 0;
    case MCI_STATUS_TIME_FORMAT: parms.dwReturn = MCI_FORMAT_MILLISECONDS; return 0;
    default: return MCIERR_BAD_CONSTANT;
  }
}

MCIERROR OnStatus(const Call& call) {
  if (MCIERROR error = CheckFlags(call, MCI_NOTIFY | MCI_WAIT | MCI_STATUS_ITEM | MCI_TRACK | MCI_STATUS_START, true))
    return error;
  if (!(call.flags & MCI_STATUS_ITEM)) return MCIERR_MISSING_PARAMETER;
  MciSystem& system = MciSystem::Instance();
  {
    std::lock_guard guard(system.Lock());
    MciDevice* device = system.Find(call.id);
    if (!device) return MCIERR_INVALID_DEVICE_ID;
    auto* parms = call.Block<MCI_STATUS_PARMS>();
    // The item is computed on a copy and only dwReturn is written back, so a failing item leaves
    // the caller's block untouched.
    MCI_STATUS_PARMS answer = *parms;
    if (MCIERROR error = StatusItem(call, *device, answer)) return error;
    parms->dwReturn = answer.dwReturn;
    CompleteAtOnce(call, device);
  }
  DeliverNotifications();
  return 0;
}

MCIERROR CapabilityItem(DWORD item, DWORD& value) {
  switch (item) {
    case MCI_GETDEVCAPS_CAN_PLAY:
    case MCI_GETDEVCAPS_HAS_AUDIO:
    case MCI_GETDEVCAPS_USES_FILES:
    case MCI_GETDEVCAPS_COMPOUND_DEVICE: value = TRUE; return 0;
    case MCI_GETDEVCAPS_CAN_RECORD:
    case MCI_GETDEVCAPS_CAN_EJECT:
    case MCI_GETDEVCAPS_CAN_SAVE:
    case MCI_GETDEVCAPS_HAS_VIDEO: value = FALSE; return 0;
    case MCI_GETDEVCAPS_DEVICE_TYPE: value = MCI_DEVTYPE_DIGITAL_VIDEO; return 0;
    default: return MCIERR_BAD_CONSTANT;
  }
}

MCIERROR OnGetDevCaps(const Call& call) {
  if (MCIERROR error = CheckFlags(call, MCI_NOTIFY | MCI_WAIT | MCI_GETDEVCAPS_ITEM, true)) return error;
  if (!(call.flags & MCI_GETDEVCAPS_ITEM)) return MCIERR_MISSING_PARAMETER;
  MciSystem& system = MciSystem::Instance();
  {
    std::lock_guard guard(system.Lock());
    MciDevice* device = system.Find(call.id);
    if (!device) return MCIERR_INVALID_DEVICE_ID;
    auto* parms = call.Block<MCI_GETDEVCAPS_PARMS>();
    DWORD value = 0;
    // An unknown item fails with MCIERR_BAD_CONSTANT before dwReturn is written.
    if (MCIERROR error = CapabilityItem(parms->dwItem, value)) return error;
    parms->dwReturn = value;
    CompleteAtOnce(call, device);
  }
  DeliverNotifications();
  return 0;
}

MCIERROR OnSet(const Call& call) {
  // These are recognised keywords, so they are not reported as unknown; once the device is found
  // they are refused as unsupported.
  constexpr DWORD kOthers =
      MCI_SET_AUDIO | MCI_SET_VIDEO | MCI_SET_ON | MCI_SET_OFF | MCI_SET_DOOR_OPEN | MCI_SET_DOOR_CLOSED;
  if (MCIERROR error = CheckFlags(call, MCI_NOTIFY | MCI_WAIT | MCI_SET_TIME_FORMAT | kOthers,
                                  (call.flags & MCI_SET_TIME_FORMAT) != 0))
    return error;
  MciSystem& system = MciSystem::Instance();
  {
    std::lock_guard guard(system.Lock());
    MciDevice* device = system.Find(call.id);
    if (!device) return MCIERR_INVALID_DEVICE_ID;
    if (call.flags & kOthers) return MCIERR_UNSUPPORTED_FUNCTION;
    if (!(call.flags & MCI_SET_TIME_FORMAT)) return MCIERR_MISSING_PARAMETER;
    // Milliseconds is the only format, so a successful set changes nothing.
    if (call.Block<MCI_SET_PARMS>()->dwTimeFormat != MCI_FORMAT_MILLISECONDS) return MCIERR_BAD_TIME_FORMAT;
    CompleteAtOnce(call, device);
  }
  DeliverNotifications();
  return 0;
}

}  // namespace
}  // namespace media

namespace media {
namespace {

MCIERROR Dispatch(UINT command, const Call& call) {
  switch (command) {
    case MCI_OPEN: return OnOpen(call);
    case MCI_CLOSE: return OnClose(call);
    case MCI_PLAY: return OnPlay(call);
    case MCI_STOP: return OnStop(call);
    case MCI_SEEK: return OnSeek(call);
    case MCI_STATUS: return OnStatus(call);
    case MCI_GETDEVCAPS: return OnGetDevCaps(call);
    case MCI_SET: return OnSet(call);
    default: return MCIERR_UNRECOGNIZED_COMMAND;
  }
}

}  // namespace
}  // namespace media

MCIERROR mciSendCommandA(MCIDEVICEID id, UINT command, DWORD_PTR flags, DWORD_PTR param) {
  using namespace media;
  // Flags above 32 bits are refused before the narrowing below, so no high bit is silently
  // dropped.
  if (flags > 0xFFFFFFFFu) return MCIERR_UNRECOGNIZED_KEYWORD;
  const Call call{id, static_cast<DWORD>(flags), param};
  MciSystem& system = MciSystem::Instance();
  // A play that waits for its end needs the output running before it starts.
  if (command == MCI_PLAY) system.SetOutputActive(true);
  const MCIERROR result = Dispatch(command, call);
  // Runs after every command, successful or not. It runs outside Dispatch, so the device lock the
  // handlers take is no longer held.
  system.PauseOutputWhenSilent();
  return result;
}

// The plain name is the UTF-8 form: it forwards unchanged to mciSendCommandA.
MCIERROR mciSendCommand(MCIDEVICEID id, UINT command, DWORD_PTR flags, DWORD_PTR param) {
  return mciSendCommandA(id, command, flags, param);
}
