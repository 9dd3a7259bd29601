// One MPEG audio file decoded with libmpg123, streaming: the file stays open
// and only the frames asked for are decoded. Output is always interleaved
// stereo float at the rate given to Open, gapless (no encoder padding).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct mpg123_handle_struct;

namespace media {

class MpegDecoder {
 public:
  enum class OpenResult { Ok, NotFound, Invalid, OutOfMemory, NoDecoder };
  enum class ReadResult { Ok, End, Failed };

  // Opens and scans `path` (a local path, '/' separated) for its exact
  // length. NotFound: no such file or no access; Invalid: empty, not a
  // regular file or nothing decodable in it.
  static OpenResult Open(const std::string& path, int outputRate, std::unique_ptr<MpegDecoder>& out);

  ~MpegDecoder();
  MpegDecoder(const MpegDecoder&) = delete;
  MpegDecoder& operator=(const MpegDecoder&) = delete;

  // Exact length in output frames, as scanned at open.
  std::uint64_t LengthFrames() const { return m_length; }
  // Frame the next Read starts at.
  std::uint64_t Position() const { return m_position; }

  // Decodes up to `frames` frames into `out` (2 × frames floats); `got` is
  // how many. End: the file ended before `frames`; Failed: a decoding or
  // reading error stopped it.
  ReadResult Read(float* out, std::size_t frames, std::size_t& got);

  // Declares the current position the end: the file ended before its
  // scanned length (it was cut short after opening).
  void MarkEnd() { m_length = m_position; }

  // Moves to `frame` (clamped to the length), sample-exact. False on error.
  bool Seek(std::uint64_t frame);

 private:
  MpegDecoder() = default;
  bool FileShrank() const;

  mpg123_handle_struct* m_handle = nullptr;
  int m_fd = -1;
  std::uint64_t m_fileSize = 0;  // at open
  std::uint64_t m_length = 0;
  std::uint64_t m_position = 0;
};

}  // namespace media
