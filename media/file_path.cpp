/*
 * Turns the program's backslash-separated file names into local paths and decides by extension or
 * type name whether the MPEG audio device handles them. LocalPath only swaps separators.
 * IsMpegAudioFile runs on that converted path, so a folder's dot is never taken for the file's.
 * Both checks lower-case their input through Lower first.
 */
#include "media/file_path.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace media {
namespace {

// Each byte goes to tolower as unsigned char, so bytes above 127 never reach it as negative
// values.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

std::string LocalPath(std::string_view element) {
  std::string path(element);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// Converting first lets '\' count as a folder separator: in "zvuky.d\more" the slash follows the
// dot, so the name has no extension and the result is false.
bool IsMpegAudioFile(std::string_view element) {
  const std::string path = LocalPath(element);
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
  // The extension keeps its dot, and "Song.MP3" yields ".mp3", which matches the table.
  const std::string extension = Lower(std::string_view(path).substr(dot));
  static constexpr std::array<std::string_view, 3> kExtensions = {".mp3", ".mp2", ".mpa"};
  return std::find(kExtensions.begin(), kExtensions.end(), extension) != kExtensions.end();
}

// "MPEGVideo" and "mpegvideo" both match; nothing else does.
bool IsMpegDeviceType(std::string_view type) { return Lower(type) == "mpegvideo"; }

}  // namespace media
