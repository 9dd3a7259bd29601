// Built without SDL: there is no sound device, so every open reports that.
#include "media/audio_output.h"

namespace media {
namespace {

class NoAudioOutput final : public AudioOutput {
 public:
  bool Start(AudioRenderer&, std::string& error) override {
    error = "built without sound output";
    return false;
  }
  void Stop() override {}
  int Rate() const override { return 44100; }
  std::size_t BufferFrames() const override { return 1024; }
};

}  // namespace

std::unique_ptr<AudioOutput> CreateSdlAudioOutput() { return std::make_unique<NoAudioOutput>(); }

}  // namespace media
