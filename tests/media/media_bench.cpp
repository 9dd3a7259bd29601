// Speed and memory of the media layer: opening a minute-long MP3 (with the
// length scan), mixing one buffer of a playing device (the audio thread's
// share of a core), and the work between a play command and the first
// buffer that carries sound.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "media/manual_audio_output.h"
#include "media/mci.h"
#include "media/media_system.h"

namespace {

const std::string kMinute = std::string(SONIMIRA_SOURCE_DIR) + "/zvuky/dest.mp3";  // 60 s
constexpr std::size_t kBuffer = 1024;

// Resident memory of the process, in bytes.
double ResidentBytes() {
  std::FILE* file = std::fopen("/proc/self/statm", "r");
  long pages = 0, resident = 0;
  if (file) {
    if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(file);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

media::ManualAudioOutput* InstallManualOutput() {
  auto output = std::make_unique<media::ManualAudioOutput>(44100, kBuffer);
  media::ManualAudioOutput* raw = output.get();
  media::UseAudioOutput(std::move(output));
  return raw;
}

MCIDEVICEID Open(const std::string& path) {
  MCI_OPEN_PARMS parms;
  parms.lpstrElementName = path.c_str();
  if (mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&parms)) != 0) return 0;
  return parms.wDeviceID;
}

void Close(MCIDEVICEID id) { mciSendCommand(id, MCI_CLOSE, MCI_WAIT, 0); }

void Play(MCIDEVICEID id) {
  MCI_PLAY_PARMS parms;
  mciSendCommand(id, MCI_PLAY, 0, reinterpret_cast<DWORD_PTR>(&parms));
}

void SeekToStart(MCIDEVICEID id) { mciSendCommand(id, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, 0); }

void BM_OpenMinuteLongMp3(benchmark::State& state) {
  InstallManualOutput();
  for (auto _ : state) {
    const MCIDEVICEID id = Open(kMinute);
    if (id == 0) state.SkipWithError("open failed");
    state.PauseTiming();
    Close(id);
    state.ResumeTiming();
  }
  media::UseAudioOutput(nullptr);
}
BENCHMARK(BM_OpenMinuteLongMp3)->Unit(benchmark::kMillisecond);

// One 1024-frame buffer (23.2 ms of sound) mixed from a playing device:
// time per buffer / 23.2 ms is the audio thread's share of one core.
void BM_MixOneBuffer(benchmark::State& state) {
  media::ManualAudioOutput* output = InstallManualOutput();
  const std::size_t heapBefore = mallinfo2().uordblks;
  const double residentBefore = ResidentBytes();
  const MCIDEVICEID id = Open(kMinute);
  Play(id);
  output->Pull(kBuffer);
  const std::size_t heapPlaying = mallinfo2().uordblks;
  const double residentPlaying = ResidentBytes();
  std::size_t pulled = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(output->Pull(kBuffer));
    pulled += kBuffer;
    if (pulled >= 60 * 44100 - kBuffer) {  // loop like the program does
      state.PauseTiming();
      SeekToStart(id);
      Play(id);
      pulled = 0;
      state.ResumeTiming();
    }
  }
  // CPU seconds per second of sound, in per cent of one core.
  state.counters["core_share_%"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kBuffer / 44100.0 / 100.0,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["heap_per_device_KiB"] = static_cast<double>(heapPlaying - heapBefore) / 1024.0;
  state.counters["resident_growth_KiB"] = (residentPlaying - residentBefore) / 1024.0;
  Close(id);
  media::UseAudioOutput(nullptr);
}
BENCHMARK(BM_MixOneBuffer)->Unit(benchmark::kMicrosecond);

// From the play command to the end of the first buffer that carries the
// sound (the SDL device then adds at most one buffer period of waiting).
void BM_PlayToFirstBuffer(benchmark::State& state) {
  media::ManualAudioOutput* output = InstallManualOutput();
  const MCIDEVICEID id = Open(kMinute);
  for (auto _ : state) {
    state.PauseTiming();
    // The loop's case: the previous round ended, the decoder is at the end.
    mciSendCommand(id, MCI_SEEK, MCI_SEEK_TO_END | MCI_WAIT, 0);
    state.ResumeTiming();
    SeekToStart(id);
    Play(id);
    benchmark::DoNotOptimize(output->Pull(kBuffer));
  }
  Close(id);
  media::UseAudioOutput(nullptr);
}
BENCHMARK(BM_PlayToFirstBuffer)->Unit(benchmark::kMicrosecond);

// Play from the middle of the file: the decoder has to seek first.
void BM_PlayFromMiddleToFirstBuffer(benchmark::State& state) {
  media::ManualAudioOutput* output = InstallManualOutput();
  const MCIDEVICEID id = Open(kMinute);
  for (auto _ : state) {
    MCI_PLAY_PARMS parms;
    parms.dwFrom = 31234;
    mciSendCommand(id, MCI_PLAY, MCI_FROM, reinterpret_cast<DWORD_PTR>(&parms));
    benchmark::DoNotOptimize(output->Pull(kBuffer));
  }
  Close(id);
  media::UseAudioOutput(nullptr);
}
BENCHMARK(BM_PlayFromMiddleToFirstBuffer)->Unit(benchmark::kMicrosecond);

}  // namespace
