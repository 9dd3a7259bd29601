// File names as the program writes them ("zvuky\more.mp3") turned into
// local paths, and the device type an extension selects.
#pragma once

#include <string>
#include <string_view>

namespace media {

// Backslashes become '/': "zvuky\more.mp3" → "zvuky/more.mp3", relative to
// the current directory as before.
std::string LocalPath(std::string_view element);

// True for the extensions of the MPEG audio device (.mp3, .mp2, .mpa; any
// letter case, as the platform compares them).
bool IsMpegAudioFile(std::string_view element);

// The device type name of the MPEG audio device, compared without case.
bool IsMpegDeviceType(std::string_view type);

}  // namespace media
