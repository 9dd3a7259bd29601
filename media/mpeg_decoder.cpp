/*
 * Opens an MPEG audio file by descriptor and reads its native rate with a first libmpg123 handle.
 * It then reopens on a fresh handle set to interleaved stereo float at the output rate, resampling
 * when the rates differ, scans for the exact length and rewinds to frame 0. Read calls mpg123_read
 * until the requested frames are filled, counting frames from bytes, and ends quietly when the
 * file has shrunk since opening. The decoder owns both the descriptor and the handle, so any early
 * return from Open after construction releases them through the destructor.
 */
#include "media/mpeg_decoder.h"

#include <fcntl.h>
#include <mpg123.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include "media/audio_output.h"

namespace media {
namespace {

// The library is initialised once per process; a failed init is remembered, so every later Open
// returns NoDecoder.
bool InitLibrary() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] { ok = mpg123_init() == MPG123_OK; });
  return ok;
}

// Sets the handle up for our output before a file is opened on it.
bool Configure(mpg123_handle* handle, int outputRate, long nativeRate) {
  // Clearing all formats and then allowing just one fixes the output at float stereo at
  // outputRate.
  long flags = MPG123_GAPLESS | MPG123_QUIET | MPG123_FORCE_STEREO | MPG123_FORCE_FLOAT;
  if (mpg123_param(handle, MPG123_FLAGS, flags, 0) != MPG123_OK) return false;
  // Resampling is forced only when the native rate is known and differs, e.g. a 48000 Hz file with
  // 44100 output.
  if (nativeRate != 0 && nativeRate != outputRate &&
      mpg123_param(handle, MPG123_FORCE_RATE, outputRate, 0) != MPG123_OK)
    return false;
  if (mpg123_format_none(handle) != MPG123_OK) return false;
  return mpg123_format(handle, outputRate, MPG123_STEREO, MPG123_ENC_FLOAT_32) == MPG123_OK;
}

}  // namespace

MpegDecoder::OpenResult MpegDecoder::Open(const std::string& path, int outputRate,
                                          std::unique_ptr<MpegDecoder>& out) {
  out.reset();
  if (path.empty()) return OpenResult::NotFound;
  if (!InitLibrary()) return OpenResult::NoDecoder;

  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // ENOMEM becomes OutOfMemory; every other failure, such as a missing file or no permission,
  // becomes NotFound.
  if (fd < 0) return errno == ENOMEM ? OpenResult::OutOfMemory : OpenResult::NotFound;
  std::unique_ptr<MpegDecoder> decoder(new MpegDecoder);
  decoder->m_fd = fd;
  struct stat info {};
  // The decoder already owns fd here, so returning closes it.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0) return OpenResult::Invalid;
  decoder->m_fileSize = static_cast<std::uint64_t>(info.st_size);

  // First pass at the native rate to learn it; a file at another rate is
  // reopened with libmpg123's resampler forced to the output rate.
  long nativeRate = 0;
  // Pass 0 stores the file's native rate in nativeRate, and pass 1 hands that rate to Configure on
  // a new handle.
  for (int pass = 0; pass < 2; ++pass) {
    if (decoder->m_handle) {
      mpg123_close(decoder->m_handle);
      mpg123_delete(decoder->m_handle);
      decoder->m_handle = nullptr;
    }
    int error = MPG123_OK;
    decoder->m_handle = mpg123_new(nullptr, &error);
    if (!decoder->m_handle) return error == MPG123_OUT_OF_MEM ? OpenResult::OutOfMemory : OpenResult::NoDecoder;
    if (pass == 0) {
      // Any rate, so that the native one shows.
      mpg123_param(decoder->m_handle, MPG123_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    } else if (!Configure(decoder->m_handle, outputRate, nativeRate)) {
      return OpenResult::NoDecoder;
    }
    // Each pass reads from the start, because pass 0 has already consumed the file's header.
    if (::lseek(fd, 0, SEEK_SET) != 0) return OpenResult::Invalid;
    if (mpg123_open_fd(decoder->m_handle, fd) != MPG123_OK) return OpenResult::Invalid;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(decoder->m_handle, &nativeRate, &channels, &encoding) != MPG123_OK)
      return OpenResult::Invalid;
  }

  // Scanning the whole file makes mpg123_length exact instead of estimated.
  if (mpg123_scan(decoder->m_handle) != MPG123_OK) return OpenResult::Invalid;
  const off_t length = mpg123_length(decoder->m_handle);
  if (length <= 0) return OpenResult::Invalid;
  decoder->m_length = static_cast<std::uint64_t>(length);
  // Rewinds to frame 0 after the scan so the first Read starts at the beginning.
  if (!decoder->Seek(0)) return OpenResult::Invalid;
  out = std::move(decoder);
  return OpenResult::Ok;
}

MpegDecoder::~MpegDecoder() {
  if (m_handle) {
    mpg123_close(m_handle);
    mpg123_delete(m_handle);
  }
  if (m_fd >= 0) ::close(m_fd);
}

MpegDecoder::ReadResult MpegDecoder::Read(float* out, std::size_t frames, std::size_t& got) {
  // The byte count from mpg123_read becomes frames; with two channels a frame is 8 bytes, so 4096
  // bytes is 512 frames.
  constexpr std::size_t kFrameBytes = sizeof(float) * kOutputChannels;
  got = 0;
  auto* bytes = reinterpret_cast<unsigned char*>(out);
  while (got < frames) {
    size_t done = 0;
    const int result = mpg123_read(m_handle, bytes + got * kFrameBytes, (frames - got) * kFrameBytes, &done);
    got += done / kFrameBytes;
    m_position += done / kFrameBytes;
    // DONE ends the read even when only part of the request was filled; got holds the partial
    // count.
    if (result == MPG123_DONE) return ReadResult::End;
    if (result == MPG123_OK || result == MPG123_NEW_FORMAT) {
      // Without this, an OK result that produced no bytes would loop for ever.
      if (done == 0 && result == MPG123_OK) return ReadResult::End;  // no progress: treat as the end
      continue;
    }
    // A file cut short since it was opened ends where its data ends; any
    // other error is a failure.
    return FileShrank() ? ReadResult::End : ReadResult::Failed;
  }
  return ReadResult::Ok;
}

bool MpegDecoder::FileShrank() const {
  struct stat info {};
  // Compares with the size recorded at open; a failed fstat counts as not shrunk, so Read reports
  // Failed.
  return ::fstat(m_fd, &info) == 0 && static_cast<std::uint64_t>(info.st_size) < m_fileSize;
}

bool MpegDecoder::Seek(std::uint64_t frame) {
  // A frame past the end is clamped, e.g. Seek(10^9) on a 1000-frame file seeks to 1000.
  if (frame > m_length) frame = m_length;
  const off_t at = mpg123_seek(m_handle, static_cast<off_t>(frame), SEEK_SET);
  if (at < 0) return false;
  // Position is taken from the offset libmpg123 reports rather than from the requested frame.
  m_position = static_cast<std::uint64_t>(at);
  return true;
}

}  // namespace media
