// The media control interface: one command entry point and one error-text
// entry point, with the platform's command numbers, flags, parameter blocks
// and error codes. The only device type is the MPEG audio device
// ("mpegvideo"), chosen for .mp3, .mp2 and .mpa files.
//
// Positions and lengths are in milliseconds. Commands run on the caller's
// thread (the UI thread); playback runs on the audio thread, whose
// completions reach the callback window as posted MM_MCINOTIFY messages
// (see notify_sink.h).
#pragma once

#include "platform/base/win_types.h"

using MCIDEVICEID = UINT;
using MCIERROR = DWORD;

// Commands.
inline constexpr UINT MCI_OPEN = 0x0803;
inline constexpr UINT MCI_CLOSE = 0x0804;
inline constexpr UINT MCI_PLAY = 0x0806;
inline constexpr UINT MCI_SEEK = 0x0807;
inline constexpr UINT MCI_STOP = 0x0808;
inline constexpr UINT MCI_GETDEVCAPS = 0x080B;
inline constexpr UINT MCI_SET = 0x080D;
inline constexpr UINT MCI_STATUS = 0x0814;

// The completion message and its outcomes (wParam); lParam is the device id.
inline constexpr UINT MM_MCINOTIFY = 0x03B9;
inline constexpr WPARAM MCI_NOTIFY_SUCCESSFUL = 0x0001;
inline constexpr WPARAM MCI_NOTIFY_SUPERSEDED = 0x0002;
inline constexpr WPARAM MCI_NOTIFY_ABORTED = 0x0004;
inline constexpr WPARAM MCI_NOTIFY_FAILURE = 0x0008;

// Flags common to every command.
inline constexpr DWORD MCI_NOTIFY = 0x00000001;
inline constexpr DWORD MCI_WAIT = 0x00000002;
inline constexpr DWORD MCI_FROM = 0x00000004;
inline constexpr DWORD MCI_TO = 0x00000008;
inline constexpr DWORD MCI_TRACK = 0x00000010;

// MCI_OPEN flags.
inline constexpr DWORD MCI_OPEN_SHAREABLE = 0x00000100;
inline constexpr DWORD MCI_OPEN_ELEMENT = 0x00000200;
inline constexpr DWORD MCI_OPEN_ALIAS = 0x00000400;
inline constexpr DWORD MCI_OPEN_ELEMENT_ID = 0x00000800;
inline constexpr DWORD MCI_OPEN_TYPE_ID = 0x00001000;
inline constexpr DWORD MCI_OPEN_TYPE = 0x00002000;

// MCI_SEEK flags.
inline constexpr DWORD MCI_SEEK_TO_START = 0x00000100;
inline constexpr DWORD MCI_SEEK_TO_END = 0x00000200;

// MCI_STATUS flags and items.
inline constexpr DWORD MCI_STATUS_ITEM = 0x00000100;
inline constexpr DWORD MCI_STATUS_START = 0x00000200;
inline constexpr DWORD MCI_STATUS_LENGTH = 0x00000001;
inline constexpr DWORD MCI_STATUS_POSITION = 0x00000002;
inline constexpr DWORD MCI_STATUS_NUMBER_OF_TRACKS = 0x00000003;
inline constexpr DWORD MCI_STATUS_MODE = 0x00000004;
inline constexpr DWORD MCI_STATUS_MEDIA_PRESENT = 0x00000005;
inline constexpr DWORD MCI_STATUS_TIME_FORMAT = 0x00000006;
inline constexpr DWORD MCI_STATUS_READY = 0x00000007;
inline constexpr DWORD MCI_STATUS_CURRENT_TRACK = 0x00000008;

// Modes returned for MCI_STATUS_MODE.
inline constexpr DWORD MCI_STRING_OFFSET = 512;
inline constexpr DWORD MCI_MODE_NOT_READY = MCI_STRING_OFFSET + 12;
inline constexpr DWORD MCI_MODE_STOP = MCI_STRING_OFFSET + 13;
inline constexpr DWORD MCI_MODE_PLAY = MCI_STRING_OFFSET + 14;
inline constexpr DWORD MCI_MODE_RECORD = MCI_STRING_OFFSET + 15;
inline constexpr DWORD MCI_MODE_SEEK = MCI_STRING_OFFSET + 16;
inline constexpr DWORD MCI_MODE_PAUSE = MCI_STRING_OFFSET + 17;
inline constexpr DWORD MCI_MODE_OPEN = MCI_STRING_OFFSET + 18;

// MCI_GETDEVCAPS flag and items.
inline constexpr DWORD MCI_GETDEVCAPS_ITEM = 0x00000100;
inline constexpr DWORD MCI_GETDEVCAPS_CAN_RECORD = 0x00000001;
inline constexpr DWORD MCI_GETDEVCAPS_HAS_AUDIO = 0x00000002;
inline constexpr DWORD MCI_GETDEVCAPS_HAS_VIDEO = 0x00000003;
inline constexpr DWORD MCI_GETDEVCAPS_DEVICE_TYPE = 0x00000004;
inline constexpr DWORD MCI_GETDEVCAPS_USES_FILES = 0x00000005;
inline constexpr DWORD MCI_GETDEVCAPS_COMPOUND_DEVICE = 0x00000006;
inline constexpr DWORD MCI_GETDEVCAPS_CAN_EJECT = 0x00000007;
inline constexpr DWORD MCI_GETDEVCAPS_CAN_PLAY = 0x00000008;
inline constexpr DWORD MCI_GETDEVCAPS_CAN_SAVE = 0x00000009;

// Device types returned for MCI_GETDEVCAPS_DEVICE_TYPE.
inline constexpr DWORD MCI_DEVTYPE_VCR = 513;
inline constexpr DWORD MCI_DEVTYPE_VIDEODISC = 514;
inline constexpr DWORD MCI_DEVTYPE_OVERLAY = 515;
inline constexpr DWORD MCI_DEVTYPE_CD_AUDIO = 516;
inline constexpr DWORD MCI_DEVTYPE_DAT = 517;
inline constexpr DWORD MCI_DEVTYPE_SCANNER = 518;
inline constexpr DWORD MCI_DEVTYPE_ANIMATION = 519;
inline constexpr DWORD MCI_DEVTYPE_DIGITAL_VIDEO = 520;
inline constexpr DWORD MCI_DEVTYPE_OTHER = 521;
inline constexpr DWORD MCI_DEVTYPE_WAVEFORM_AUDIO = 522;
inline constexpr DWORD MCI_DEVTYPE_SEQUENCER = 523;

// MCI_SET flags and time formats.
inline constexpr DWORD MCI_SET_DOOR_OPEN = 0x00000100;
inline constexpr DWORD MCI_SET_DOOR_CLOSED = 0x00000200;
inline constexpr DWORD MCI_SET_TIME_FORMAT = 0x00000400;
inline constexpr DWORD MCI_SET_AUDIO = 0x00000800;
inline constexpr DWORD MCI_SET_VIDEO = 0x00001000;
inline constexpr DWORD MCI_SET_ON = 0x00002000;
inline constexpr DWORD MCI_SET_OFF = 0x00004000;
inline constexpr DWORD MCI_FORMAT_MILLISECONDS = 0;
inline constexpr DWORD MCI_FORMAT_HMS = 1;
inline constexpr DWORD MCI_FORMAT_MSF = 2;
inline constexpr DWORD MCI_FORMAT_FRAMES = 3;
inline constexpr DWORD MCI_FORMAT_SAMPLES = 9;
inline constexpr DWORD MCI_FORMAT_TMSF = 10;

// A device id that addresses every open device (MCI_CLOSE and MCI_STOP).
inline constexpr MCIDEVICEID MCI_ALL_DEVICE_ID = 0xFFFF;

// Error codes.
inline constexpr MCIERROR MCIERR_BASE = 256;
inline constexpr MCIERROR MCIERR_INVALID_DEVICE_ID = MCIERR_BASE + 1;
inline constexpr MCIERROR MCIERR_UNRECOGNIZED_KEYWORD = MCIERR_BASE + 3;
inline constexpr MCIERROR MCIERR_UNRECOGNIZED_COMMAND = MCIERR_BASE + 5;
inline constexpr MCIERROR MCIERR_HARDWARE = MCIERR_BASE + 6;
inline constexpr MCIERROR MCIERR_INVALID_DEVICE_NAME = MCIERR_BASE + 7;
inline constexpr MCIERROR MCIERR_OUT_OF_MEMORY = MCIERR_BASE + 8;
inline constexpr MCIERROR MCIERR_DEVICE_OPEN = MCIERR_BASE + 9;
inline constexpr MCIERROR MCIERR_CANNOT_LOAD_DRIVER = MCIERR_BASE + 10;
inline constexpr MCIERROR MCIERR_DRIVER_INTERNAL = MCIERR_BASE + 16;
inline constexpr MCIERROR MCIERR_MISSING_PARAMETER = MCIERR_BASE + 17;
inline constexpr MCIERROR MCIERR_UNSUPPORTED_FUNCTION = MCIERR_BASE + 18;
inline constexpr MCIERROR MCIERR_FILE_NOT_FOUND = MCIERR_BASE + 19;
inline constexpr MCIERROR MCIERR_DEVICE_NOT_READY = MCIERR_BASE + 20;
inline constexpr MCIERROR MCIERR_INTERNAL = MCIERR_BASE + 21;
inline constexpr MCIERROR MCIERR_EXTENSION_NOT_FOUND = MCIERR_BASE + 25;
inline constexpr MCIERROR MCIERR_OUTOFRANGE = MCIERR_BASE + 26;
inline constexpr MCIERROR MCIERR_FLAGS_NOT_COMPATIBLE = MCIERR_BASE + 28;
inline constexpr MCIERROR MCIERR_BAD_CONSTANT = MCIERR_BASE + 34;
inline constexpr MCIERROR MCIERR_MISSING_DEVICE_NAME = MCIERR_BASE + 36;
inline constexpr MCIERROR MCIERR_BAD_TIME_FORMAT = MCIERR_BASE + 37;
inline constexpr MCIERROR MCIERR_INVALID_FILE = MCIERR_BASE + 40;
inline constexpr MCIERROR MCIERR_NULL_PARAMETER_BLOCK = MCIERR_BASE + 41;
inline constexpr MCIERROR MCIERR_FILENAME_REQUIRED = MCIERR_BASE + 48;
inline constexpr MCIERROR MCIERR_DEVICE_NOT_INSTALLED = MCIERR_BASE + 50;
inline constexpr MCIERROR MCIERR_WAVE_OUTPUTSUNSUITABLE = MCIERR_BASE + 70;

// Parameter blocks. dwCallback is the window (an HWND's value) that receives
// MM_MCINOTIFY when the command carries MCI_NOTIFY.
struct MCI_GENERIC_PARMS {
  DWORD_PTR dwCallback = 0;
};

struct MCI_OPEN_PARMSA {
  DWORD_PTR dwCallback = 0;
  MCIDEVICEID wDeviceID = 0;  // out: the new device's id
  LPCSTR lpstrDeviceType = nullptr;
  LPCSTR lpstrElementName = nullptr;  // UTF-8 file name; '\' separates folders
  LPCSTR lpstrAlias = nullptr;
};
using MCI_OPEN_PARMS = MCI_OPEN_PARMSA;

struct MCI_OPEN_PARMSW {
  DWORD_PTR dwCallback = 0;
  MCIDEVICEID wDeviceID = 0;
  LPCWSTR lpstrDeviceType = nullptr;
  LPCWSTR lpstrElementName = nullptr;  // UTF-16
  LPCWSTR lpstrAlias = nullptr;
};

struct MCI_PLAY_PARMS {
  DWORD_PTR dwCallback = 0;
  DWORD dwFrom = 0;
  DWORD dwTo = 0;
};

struct MCI_SEEK_PARMS {
  DWORD_PTR dwCallback = 0;
  DWORD dwTo = 0;
};

struct MCI_STATUS_PARMS {
  DWORD_PTR dwCallback = 0;
  DWORD_PTR dwReturn = 0;
  DWORD dwItem = 0;
  DWORD dwTrack = 0;
};

struct MCI_GETDEVCAPS_PARMS {
  DWORD_PTR dwCallback = 0;
  DWORD dwReturn = 0;
  DWORD dwItem = 0;
};

struct MCI_SET_PARMS {
  DWORD_PTR dwCallback = 0;
  DWORD dwTimeFormat = 0;
  DWORD dwAudio = 0;
};

// Sends `command` with `flags` to the device `id` (ignored for MCI_OPEN);
// `param` is the address of the command's parameter block. Returns 0 on
// success or an MCIERR_* code; a failed command changes nothing and posts
// no notification.
//   MCI_OPEN  MCI_OPEN_ELEMENT [MCI_OPEN_TYPE "mpegvideo"] [MCI_OPEN_SHAREABLE]:
//             opens the file, scans its exact length; the device starts
//             stopped at position 0.
//   MCI_PLAY  [MCI_FROM] [MCI_TO]: plays from the current position (or
//             from) to the end (or to); returns at once unless MCI_WAIT.
//   MCI_STOP, MCI_SEEK (MCI_SEEK_TO_START | MCI_SEEK_TO_END | MCI_TO),
//   MCI_CLOSE, MCI_STATUS, MCI_GETDEVCAPS, MCI_SET (MCI_SET_TIME_FORMAT,
//   milliseconds only).
// Notification rules: a play that reaches its end posts SUCCESSFUL; a new
// command with MCI_NOTIFY while a play's notification is pending posts
// SUPERSEDED for it; stop, seek, close or a new play without MCI_NOTIFY
// post ABORTED for it; any other command with MCI_NOTIFY that succeeds
// posts SUCCESSFUL once it is done.
MCIERROR mciSendCommand(MCIDEVICEID id, UINT command, DWORD_PTR flags, DWORD_PTR param);
MCIERROR mciSendCommandA(MCIDEVICEID id, UINT command, DWORD_PTR flags, DWORD_PTR param);
// The same with MCI_OPEN_PARMSW (UTF-16 names) for MCI_OPEN.
MCIERROR mciSendCommandW(MCIDEVICEID id, UINT command, DWORD_PTR flags, DWORD_PTR param);

// Copies the English text for `error` into `buffer` (at most `length` bytes
// with the terminating zero, truncated on a character boundary). Returns
// FALSE, with an empty buffer, for a code without text.
BOOL mciGetErrorString(MCIERROR error, LPSTR buffer, UINT length);
BOOL mciGetErrorStringA(MCIERROR error, LPSTR buffer, UINT length);
// The same in UTF-16; `length` counts WCHARs.
BOOL mciGetErrorStringW(MCIERROR error, LPWSTR buffer, UINT length);
