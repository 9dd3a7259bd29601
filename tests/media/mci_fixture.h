// Shared set-up of the media tests: a manual output the test pulls, a sink
// that records every notification, and short helpers for the commands.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "media/manual_audio_output.h"
#include "media/mci.h"
#include "media/media_system.h"
#include "media/mpeg_decoder.h"
#include "media/notify_sink.h"

namespace media_test {

// Both roots are macros that must be defined when the tests are built; the name is appended after
// a forward slash.
inline std::string Fixture(const std::string& name) { return std::string(MEDIA_FIXTURES_DIR) + "/" + name; }
inline std::string SourcePath(const std::string& name) { return std::string(SONIMIRA_SOURCE_DIR) + "/" + name; }

// One MM_MCINOTIFY message as the sink saw it: the callback window, the outcome from wParam and
// the device id from lParam. Defaulted equality lets a test compare whole lists of notes.
struct Note {
  HWND window = nullptr;
  WPARAM outcome = 0;
  LPARAM device = 0;
  bool operator==(const Note&) const = default;
};

// Lets gtest print a Note by its outcome name when an expectation fails; any outcome besides the
// four known ones prints as "?".
inline void PrintTo(const Note& note, std::ostream* os) {
  const char* name = note.outcome == MCI_NOTIFY_SUCCESSFUL   ? "SUCCESSFUL"
                     : note.outcome == MCI_NOTIFY_SUPERSEDED ? "SUPERSEDED"
                     : note.outcome == MCI_NOTIFY_ABORTED    ? "ABORTED"
                     : note.outcome == MCI_NOTIFY_FAILURE    ? "FAILURE"
                                                             : "?";
  *os << "{" << name << ", device " << note.device << ", window " << note.window << "}";
}

// The whole file decoded in one go: what a correct player must hand out.
inline std::vector<float> DecodeAll(const std::string& path, int rate = 44100) {
  std::unique_ptr<media::MpegDecoder> decoder;
  // A file that does not open gives an empty reference.
  if (media::MpegDecoder::Open(path, rate, decoder) != media::MpegDecoder::OpenResult::Ok) return {};
  // The buffer is sized for interleaved stereo, two floats per frame, over the scanned length. It
  // is then shrunk to the frames Read really delivered.
  std::vector<float> all(decoder->LengthFrames() * 2);
  std::size_t got = 0;
  decoder->Read(all.data(), decoder->LengthFrames(), got);
  all.resize(got * 2);
  return all;
}

// The manual output makes sound only when the test pulls it, so test time advances by pulling.
// Notifications are collected by the sink and read back with TakeNotes.
class MciFixture : public ::testing::Test {
 protected:
  static constexpr int kRate = 44100;
  static constexpr std::size_t kBuffer = 1024;
  // A made-up handle; notes carry it back, so tests can check which callback a command named.
  HWND const kWindow = reinterpret_cast<HWND>(std::uintptr_t{0x1001});

  void SetUp() override {
    auto output = std::make_unique<media::ManualAudioOutput>(kRate, kBuffer);
    // UseAudioOutput takes ownership, so this raw pointer is valid only until the output is
    // replaced or TearDown removes it.
    m_output = output.get();
    media::UseAudioOutput(std::move(output));
    // The sink may run on the pulling thread. Notes are stored under the lock, and m_onNote runs
    // after the lock is released. That lets m_onNote send commands that notify again without
    // blocking on m_notesLock.
    media::SetNotifySink([this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
      EXPECT_EQ(message, MM_MCINOTIFY);
      {
        std::lock_guard guard(m_notesLock);
        m_notes.push_back(Note{window, wParam, lParam});
      }
      if (m_onNote) m_onNote(Note{window, wParam, lParam});
    });
  }

  // The sink captures this fixture, so both globals are reset before the fixture's members go
  // away.
  void TearDown() override {
    media::UseAudioOutput(nullptr);
    media::SetNotifySink({});
  }

  MCIDEVICEID Open(const std::string& path, DWORD extra = 0) {
    MCI_OPEN_PARMS parms;
    parms.dwCallback = reinterpret_cast<DWORD_PTR>(kWindow);
    parms.lpstrElementName = path.c_str();
    const MCIERROR error = mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT | extra, reinterpret_cast<DWORD_PTR>(&parms));
    EXPECT_EQ(error, 0u) << path;
    return parms.wDeviceID;
  }

  MCIERROR Command(MCIDEVICEID id, UINT command, DWORD flags) {
    MCI_GENERIC_PARMS parms;
    parms.dwCallback = reinterpret_cast<DWORD_PTR>(kWindow);
    return mciSendCommand(id, command, flags, reinterpret_cast<DWORD_PTR>(&parms));
  }

  MCIERROR Play(MCIDEVICEID id, DWORD flags = MCI_NOTIFY, DWORD from = 0, DWORD to = 0) {
    MCI_PLAY_PARMS parms;
    parms.dwCallback = reinterpret_cast<DWORD_PTR>(kWindow);
    parms.dwFrom = from;
    parms.dwTo = to;
    return mciSendCommand(id, MCI_PLAY, flags, reinterpret_cast<DWORD_PTR>(&parms));
  }

  MCIERROR SeekToStart(MCIDEVICEID id, DWORD flags = MCI_WAIT) {
    MCI_SEEK_PARMS parms;
    parms.dwCallback = reinterpret_cast<DWORD_PTR>(kWindow);
    return mciSendCommand(id, MCI_SEEK, MCI_SEEK_TO_START | flags, reinterpret_cast<DWORD_PTR>(&parms));
  }

  DWORD Status(MCIDEVICEID id, DWORD item) {
    MCI_STATUS_PARMS parms;
    parms.dwItem = item;
    EXPECT_EQ(mciSendCommand(id, MCI_STATUS, MCI_WAIT | MCI_STATUS_ITEM, reinterpret_cast<DWORD_PTR>(&parms)), 0u);
    return static_cast<DWORD>(parms.dwReturn);
  }

  std::vector<float> Pull(std::size_t frames) { return m_output->Pull(frames); }
  // Milliseconds to frames, rounded down: 2000 ms gives 88200 frames at 44100 Hz, and 1990 ms
  // gives 87759.
  std::vector<float> PullMs(DWORD ms) { return Pull(static_cast<std::size_t>(ms) * kRate / 1000); }

  // Swapping empties the list, so each call returns only the notes recorded since the previous
  // call.
  std::vector<Note> TakeNotes() {
    std::lock_guard guard(m_notesLock);
    std::vector<Note> notes;
    notes.swap(m_notes);
    return notes;
  }

  // The note a notifying command on device id is expected to produce, addressed to kWindow.
  Note Successful(MCIDEVICEID id) const { return Note{kWindow, MCI_NOTIFY_SUCCESSFUL, static_cast<LPARAM>(id)}; }
  Note Aborted(MCIDEVICEID id) const { return Note{kWindow, MCI_NOTIFY_ABORTED, static_cast<LPARAM>(id)}; }
  Note Superseded(MCIDEVICEID id) const { return Note{kWindow, MCI_NOTIFY_SUPERSEDED, static_cast<LPARAM>(id)}; }

  media::ManualAudioOutput* m_output = nullptr;
  std::mutex m_notesLock;
  std::vector<Note> m_notes;
  std::function<void(const Note&)> m_onNote;  // runs inside the sink, after recording
};

// True when every sample in [begin, end) is exactly zero. end is clamped to the size, and an empty
// range gives true.
inline bool IsSilent(const std::vector<float>& samples, std::size_t begin = 0, std::size_t end = SIZE_MAX) {
  end = std::min(end, samples.size());
  for (std::size_t i = begin; i < end; ++i)
    if (samples[i] != 0.0f) return false;
  return true;
}

}  // namespace media_test
