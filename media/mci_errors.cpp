// mciGetErrorString: the text for each code the media layer returns.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "media/mci.h"

namespace {

// One row of the lookup table: a code and the message returned for it.
struct ErrorText {
  MCIERROR code;
  std::string_view text;
};

// The table is searched linearly from the top, so the order of rows does not matter unless a code
// appears twice, in which case the first row wins. Any code not listed gets no text.
constexpr ErrorText kTexts[] = {
    {MCIERR_INVALID_DEVICE_ID, "The device identifier is not valid: no media device with this identifier is open."},
    {MCIERR_UNRECOGNIZED_KEYWORD, "The command contains a flag the media device does not recognise."},
    {MCIERR_UNRECOGNIZED_COMMAND, "The media device does not recognise this command."},
    {MCIERR_INVALID_DEVICE_NAME, "The device type is not known to the media system. The only device type is mpegvideo."},
    {MCIERR_OUT_OF_MEMORY, "There is not enough memory to open the media file."},
    {MCIERR_CANNOT_LOAD_DRIVER, "The MPEG audio decoder could not be started."},
    {MCIERR_DRIVER_INTERNAL, "The media device failed while moving to the requested position in the file."},
    {MCIERR_MISSING_PARAMETER, "The command needs a parameter that was not given."},
    {MCIERR_UNSUPPORTED_FUNCTION, "The media device does not support this action."},
    {MCIERR_FILE_NOT_FOUND, "The sound file cannot be found. Check the folder and the file name."},
    {MCIERR_OUTOFRANGE, "The position is beyond the end of the sound file."},
    {MCIERR_FLAGS_NOT_COMPATIBLE, "The command was given flags that cannot be used together."},
    {MCIERR_BAD_CONSTANT, "The command asked for an item the media device does not know."},
    {MCIERR_MISSING_DEVICE_NAME, "No file name and no device type were given to open."},
    {MCIERR_BAD_TIME_FORMAT, "The time format is not supported. The media device counts in milliseconds."},
    {MCIERR_INVALID_FILE, "The file cannot be played: it is empty, damaged or not an MPEG audio file."},
    {MCIERR_NULL_PARAMETER_BLOCK, "The command needs a parameter block, but none was given."},
    {MCIERR_FILENAME_REQUIRED, "A file name is required to open the media device."},
    {MCIERR_EXTENSION_NOT_FOUND, "No media device plays files with this extension. Sound files must be MP3 files."},
    {MCIERR_WAVE_OUTPUTSUNSUITABLE, "No sound output device is available. Connect or enable a sound device and try again."},
};

}  // namespace

BOOL mciGetErrorStringA(MCIERROR error, LPSTR buffer, UINT length) {
  // A null buffer or zero length is refused before anything is written; the length - 1 below needs
  // length of at least 1.
  if (!buffer || length == 0) return FALSE;
  // The buffer is emptied first, so a caller that ignores a FALSE return still reads an empty
  // string and not stale text.
  buffer[0] = '\0';
  const auto* found = std::find_if(std::begin(kTexts), std::end(kTexts),
                                   [error](const ErrorText& entry) { return entry.code == error; });
  // Unknown codes return FALSE and leave the buffer holding the empty string.
  if (found == std::end(kTexts)) return FALSE;
  // The texts are ASCII, so any cut falls on a character boundary.
  const std::size_t count = std::min<std::size_t>(found->text.size(), length - 1);
  // Long texts are cut to fit with room for the terminator. For example, with length 10 and a
  // 60-character text, count is 9: nine characters are copied and the terminator goes at index 9.
  std::memcpy(buffer, found->text.data(), count);
  buffer[count] = '\0';
  return TRUE;
}

// The plain name forwards unchanged to the narrow version.
BOOL mciGetErrorString(MCIERROR error, LPSTR buffer, UINT length) {
  return mciGetErrorStringA(error, buffer, length);
}
