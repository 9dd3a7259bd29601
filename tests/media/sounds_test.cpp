// The eight committed sounds: present, in the stated format, loudness
// matched, unclipped, and looping without a jump where the end meets the
// start.
#include <gtest/gtest.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/media/mci_fixture.h"
#include "tools/sounds/dsp.h"

namespace media_test {
namespace {

const char* const kSounds[] = {"dest.mp3",     "more.mp3",           "bourka.mp3", "ptaci.mp3",
                               "dovolena.mp3", "tropicka-hudba.mp3", "piano.mp3",  "brain-vlny.mp3"};

struct NativeFormat {
  long rate = 0;
  int channels = 0;
  int bitrate = 0;
};

NativeFormat ReadFormat(const std::string& path) {
  NativeFormat format;
  mpg123_handle* handle = mpg123_new(nullptr, nullptr);
  if (!handle) return format;
  mpg123_param(handle, MPG123_FLAGS, MPG123_QUIET, 0);
  int encoding = 0;
  mpg123_frameinfo info{};
  if (mpg123_open(handle, path.c_str()) == MPG123_OK &&
      mpg123_getformat(handle, &format.rate, &format.channels, &encoding) == MPG123_OK &&
      mpg123_info(handle, &info) == MPG123_OK)
    format.bitrate = info.bitrate;
  mpg123_close(handle);
  mpg123_delete(handle);
  return format;
}

double Rms(const std::vector<float>& samples, std::size_t channel, std::size_t firstFrame, std::size_t frames) {
  double sum = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double s = samples[(firstFrame + i) * 2 + channel];
    sum += s * s;
  }
  return std::sqrt(sum / static_cast<double>(frames));
}

// Why a loop point is heard: a step between the last and the first sample
// that stands out from the steps around it (a click), silence at either end
// (a gap), or a level that changes sharply there (a cut). Empty when the
// join is clean. Music may begin a louder note at the join, so the level is
// compared over a second on each side, not at the sample.
std::string SeamFault(const std::vector<float>& samples) {
  const std::size_t frames = samples.size() / 2;
  constexpr std::size_t kNear = 1024;
  constexpr std::size_t kEdge = 2205;    // 50 ms
  constexpr std::size_t kLevel = 44100;  // 1 s
  if (frames < 2 * kLevel) return "too short";
  for (std::size_t channel = 0; channel < 2; ++channel) {
    const std::string side = "channel " + std::to_string(channel) + ": ";
    auto at = [&](std::size_t frame) { return samples[(frame % frames) * 2 + channel]; };
    const double seam = std::abs(at(0) - at(frames - 1));
    double largestNear = 0;
    for (std::size_t i = 1; i < kNear; ++i) {
      largestNear = std::max(largestNear, static_cast<double>(std::abs(at(i) - at(i - 1))));
      largestNear = std::max(largestNear, static_cast<double>(std::abs(at(frames - i) - at(frames - i - 1))));
    }
    if (seam > 1.5 * largestNear + 1e-4)
      return side + "step " + std::to_string(seam) + " at the join, at most " + std::to_string(largestNear) + " around it";
    if (Rms(samples, channel, 0, kEdge) < 1e-3 || Rms(samples, channel, frames - kEdge, kEdge) < 1e-3)
      return side + "silent gap at the join";
    const double before = Rms(samples, channel, frames - kLevel, kLevel);
    const double after = Rms(samples, channel, 0, kLevel);
    const double change = 20 * std::log10((after + 1e-9) / (before + 1e-9));
    if (std::abs(change) > 6.0) return side + "level jumps " + std::to_string(change) + " dB";
  }
  return {};
}

// The check itself must tell a clean join from a click, a gap and a cut.
TEST(LoopSeam, TellsACleanJoinFromAClickAGapAndACut) {
  const std::size_t frames = 4 * 44100;
  auto make = [&](auto shape) {
    std::vector<float> samples(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) samples[i * 2] = samples[i * 2 + 1] = static_cast<float>(shape(i));
    return samples;
  };
  auto sine = [](double hz, std::size_t i) { return 0.5 * std::sin(2 * sounds::kPi * hz * static_cast<double>(i) / 44100.0); };
  // 100 Hz fits whole cycles in 4 s; 101.0625 Hz ends a quarter cycle off.
  const auto whole = make([&](std::size_t i) { return sine(100, i); });
  const auto click = make([&](std::size_t i) { return sine(101.0625, i); });
  const auto gap = make([&](std::size_t i) { return i + 4410 > frames ? 0.0 : sine(100, i); });
  const auto cut = make([&](std::size_t i) { return (i + 44100 > frames ? 0.25 : 1.0) * sine(100, i); });
  EXPECT_EQ(SeamFault(whole), "");
  EXPECT_NE(SeamFault(click).find("step"), std::string::npos) << SeamFault(click);
  EXPECT_NE(SeamFault(gap).find("gap"), std::string::npos) << SeamFault(gap);
  EXPECT_NE(SeamFault(cut).find("level"), std::string::npos) << SeamFault(cut);
}

class Sounds : public ::testing::TestWithParam<const char*> {};

TEST_P(Sounds, IsStereo44kAtTheStatedRateLengthAndLevelAndLoops) {
  const std::string path = SourcePath(std::string("zvuky/") + GetParam());
  ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
  const NativeFormat format = ReadFormat(path);
  EXPECT_EQ(format.rate, 44100);
  EXPECT_EQ(format.channels, 2);
  EXPECT_GE(format.bitrate, 128);
  EXPECT_LE(format.bitrate, 160);

  const std::vector<float> samples = DecodeAll(path);
  const double seconds = static_cast<double>(samples.size() / 2) / 44100;
  EXPECT_GE(seconds, 45.0);
  EXPECT_LE(seconds, 90.0);

  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  EXPECT_LT(peak, 0.97f) << "too close to clipping";
  EXPECT_GT(peak, 0.05f) << "(nearly) silent";
  EXPECT_EQ(SeamFault(samples), "");
}

INSTANTIATE_TEST_SUITE_P(EightSounds, Sounds, ::testing::ValuesIn(kSounds), [](const auto& param) {
  std::string name = param.param;
  name = name.substr(0, name.find('.'));
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

TEST(SoundSet, LoudnessMatchedWithinTwoDecibelsAndUnderTwelveMegabytes) {
  double quietest = 1000, loudest = -1000;
  std::uintmax_t bytes = 0;
  for (const char* name : kSounds) {
    const std::string path = SourcePath(std::string("zvuky/") + name);
    const std::vector<float> samples = DecodeAll(path);
    ASSERT_FALSE(samples.empty()) << name;
    const double loudness = sounds::KWeightedLoudness(samples.data(), samples.size() / 2, 44100);
    quietest = std::min(quietest, loudness);
    loudest = std::max(loudest, loudness);
    bytes += std::filesystem::file_size(path);
  }
  EXPECT_LE(loudest - quietest, 2.0) << "quietest " << quietest << ", loudest " << loudest;
  EXPECT_LT(bytes, 12u * 1024 * 1024);
}

}  // namespace
}  // namespace media_test
