/*
 * Checks the media layer's path helpers. LocalPath turns every backslash into a forward slash.
 * IsMpegAudioFile picks the MPEG device from a name's extension, ignoring case. IsMpegDeviceType
 * matches a device type name, ignoring case.
 */
#include <gtest/gtest.h>

#include "media/file_path.h"

namespace {

TEST(FilePath, BackslashesSeparateFolders) {
  EXPECT_EQ(media::LocalPath("zvuky\\more.mp3"), "zvuky/more.mp3");
  EXPECT_EQ(media::LocalPath("a\\b\\c.mp3"), "a/b/c.mp3");
  EXPECT_EQ(media::LocalPath("already/fine.mp3"), "already/fine.mp3");
}

// Only the last path component's extension counts, and either slash separates components, so
// "dir.mp3\\file" fails. A trailing space also spoils the match.
TEST(FilePath, OnlyMpegAudioExtensionsSelectTheDevice) {
  const struct {
    const char* name;
    bool mpeg;
  } cases[] = {
      {"zvuky\\more.mp3", true}, {"LOUD.MP3", true},   {"x.Mp2", true},       {"x.mpa", true},
      {"x.wav", false},          {"x.mp3.txt", false}, {"mp3", false},        {"dir.mp3\\file", false},
      {"dir.mp3/file", false},   {".mp3", true},       {"x.mp3 ", false},     {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(media::IsMpegAudioFile(c.name), c.mpeg) << c.name;
}

TEST(FilePath, DeviceTypeNameIgnoresCase) {
  EXPECT_TRUE(media::IsMpegDeviceType("mpegvideo"));
  EXPECT_TRUE(media::IsMpegDeviceType("MPEGVideo"));
  EXPECT_FALSE(media::IsMpegDeviceType("waveaudio"));
  EXPECT_FALSE(media::IsMpegDeviceType(""));
}

}  // namespace
