// Process-wide set-up of the media layer: which output devices play on.
#pragma once

#include <memory>

#include "media/audio_output.h"

namespace media {

// Closes every open device (a running play's pending notification is
// aborted), stops the current output and makes `output` the one that the
// next MCI_OPEN starts. nullptr returns to the default, the SDL output.
// Call from the thread that sends media commands.
void UseAudioOutput(std::unique_ptr<AudioOutput> output);

}  // namespace media
