// The notification sequence of a listening period, at the media command
// level, played through the manual output so every step is deterministic.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/base/clock.h"
#include "tests/media/mci_fixture.h"

namespace media_test {
namespace {

using Notifications = MciFixture;

const std::string kTone = Fixture("tone_2s.mp3");

TEST_F(Notifications, PlayReachesItsEndAndNotifiesSuccessfulOnce) {
  const MCIDEVICEID id = Open(kTone);
  ASSERT_NE(id, 0u);
  EXPECT_EQ(Status(id, MCI_STATUS_LENGTH), 2000u);  // exact: encoder padding is not counted
  EXPECT_EQ(Status(id, MCI_STATUS_POSITION), 0u);
  ASSERT_EQ(Play(id), 0u);
  EXPECT_EQ(Status(id, MCI_STATUS_MODE), MCI_MODE_PLAY);

  PullMs(1990);
  EXPECT_TRUE(TakeNotes().empty()) << "notified before the end";
  EXPECT_EQ(Status(id, MCI_STATUS_POSITION), 1990u);
  PullMs(100);
  EXPECT_EQ(TakeNotes(), std::vector<Note>{Successful(id)});
  EXPECT_EQ(Status(id, MCI_STATUS_POSITION), Status(id, MCI_STATUS_LENGTH));
  EXPECT_EQ(Status(id, MCI_STATUS_MODE), MCI_MODE_STOP);
  PullMs(500);
  EXPECT_TRUE(TakeNotes().empty()) << "notified twice";
}

TEST_F(Notifications, OutputIsTheDecodedFileSampleForSample) {
  const std::vector<float> reference = DecodeAll(kTone);
  ASSERT_EQ(reference.size(), 88200u * 2);
  const MCIDEVICEID id = Open(kTone);
  ASSERT_EQ(Play(id), 0u);
  std::vector<float> played = Pull(88200 + 1000);
  EXPECT_TRUE(std::equal(reference.begin(), reference.end(), played.begin()));
  EXPECT_TRUE(IsSilent(played, reference.size())) << "something played after the end";
}

TEST_F(Notifications, PlayAtTheEndCompletesAtOnceAndSeekToStartPlaysAgainFromTheStart) {
  const std::vector<float> reference = DecodeAll(kTone);
  const MCIDEVICEID id = Open(kTone);
  ASSERT_EQ(Play(id), 0u);
  PullMs(2100);
  EXPECT_EQ(TakeNotes(), std::vector<Note>{Successful(id)});

  // Nothing left to play: done at once, nothing sounds.
  ASSERT_EQ(Play(id), 0u);
  EXPECT_EQ(TakeNotes(), std::vector<Note>{Successful(id)});
  EXPECT_TRUE(IsSilent(PullMs(100)));

  // The rewind a player does before playing again.
  ASSERT_EQ(SeekToStart(id), 0u);
  EXPECT_EQ(Status(id, MCI_STATUS_POSITION), 0u);
  ASSERT_EQ(Play(id), 0u);
  const std::vector<float> again = Pull(4096);
  EXPECT_TRUE(std::equal(again.begin(), again.end(), reference.begin()));
}

TEST_F(Notifications, StopAbortsThePlayAndNotifiesItsOwnSuccessThenPlayResumesThere) {
  const std::vector<float> reference = DecodeAll(kTone);
  const MCIDEVICEID id = Open(kTone);
  ASSERT_EQ(Play(id), 0u);
  const std::size_t stoppedAt = 3 * kBuffer + 100;
  Pull(stoppedAt);
  ASSERT_EQ(Command(id, MCI_STOP, MCI_WAIT | MCI_NOTIFY), 0u);
  EXPECT_EQ(TakeNotes(), (std::vector<Note>{Aborted(id), Successful(id)}));
  EXPECT_EQ(Status(id, MCI_STATUS_MODE), MCI_MODE_STOP);
  EXPECT_EQ(Status(id, MCI_STATUS_POSITION), stoppedAt * 1000 / kRate);
  EXPECT_TRUE(IsSilent(PullMs(200))) << "still playing after stop";

  ASSERT_EQ(Play(id), 0u);
  const std::vector<float> resumed = Pull(2048);
  EXPECT_TRUE(std::equal(resumed.begin(), resumed.end(), reference.begin() + stoppedAt * 2))
      << "did not resume at the stop position";
  PullMs(2000);
  EXPECT_EQ(TakeNotes(), std::vector<Note>{Successful(id)});
}

TEST_F(Notifications, StopWithoutNotifyStillAbortsThePlaysNotification) {
  const MCIDEVICEID id = Open(kTone);
  ASSERT_EQ(Play(id), 0u);
  PullMs(50);
  ASSERT_EQ(Command(id, MCI_STOP, MCI_WAIT), 0u);
  EXPECT_EQ(TakeNotes(), std::vector<Note>{Aborted(id)});
}

TEST_F(Notifications, ANotifyingCommandSupersedesTheRunningPlaysNotification) {
  const MCIDEVICEID id = Open(kTone);
  ASSERT_EQ(Play(id), 0u);
  PullMs(100);
  // A second play with notify replaces the first one's notification...
  ASSERT_EQ(Play(id), 0u);
  EXPECT_EQ(TakeNotes(), std::vector<Note>{Superseded(id)});
  // ...and so does a status query with notify, which itself completes at once.
  MCI_STATUS_PARMS status;
  status.dwCallback = reinterpret_cast<DWORD_PTR>(kWindow);
  status.dwItem = MCI_STATUS_POSITION;
  ASSERT_EQ(mciSendCommand(id, MCI_STATUS, MCI_NOTIFY | MCI_STATUS_ITEM, reinterpret_cast<DWORD_PTR>(&status)), 0u);
  EXPECT_EQ(TakeNotes(), (std::vector<Note>{Superseded(id), Successful(id)}));
  EXPECT_EQ(status.dwReturn, 100u);
  // The play goes on to its end, with nobody left to tell.
  PullMs(2000);
  EXPECT_TRUE(TakeNotes().empty());
  EXPECT_EQ(Status(id, MCI_STATUS_POSITION), 2000u);
}

TEST_F(Notifications, APlayWithoutNotifyAbortsTheRunningPlaysNotification) {
  const MCIDEVICEID id = Open(kTone);
  ASSERT_EQ(Play(id), 0u);
  ASSERT_EQ(Play(id, 0), 0u);
  EXPECT_EQ(TakeNotes(), std::vector<Note>{Aborted(id)});
}

TEST_F(Notifications, SeekAndCloseAbortARunningPlay) {
  const MCIDEVICEID first = Open(kTone);
  ASSERT_EQ(Play(first), 0u);
  PullMs(100);
  ASSERT_EQ(SeekToStart(first, MCI_WAIT | MCI_NOTIFY), 0u);
  EXPECT_EQ(TakeNotes(), (std::vector<Note>{Aborted(first), Successful(first)}));
  EXPECT_EQ(Status(first, MCI_STATUS_MODE), MCI_MODE_STOP);

  ASSERT_EQ(Play(first), 0u);
  ASSERT_EQ(Command(first, MCI_CLOSE, MCI_WAIT | MCI_NOTIFY), 0u);
  EXPECT_EQ(TakeNotes(), (std::vector<Note>{Aborted(first), Successful(first)}));
  EXPECT_TRUE(IsSilent(PullMs(100)));
  MCI_STATUS_PARMS status;
  status.dwItem = MCI_STATUS_LENGTH;
  EXPECT_EQ(mciSendCommand(first, MCI_STATUS, MCI_STATUS_ITEM, reinterpret_cast<DWORD_PTR>(&status)),
            MCIERR_INVALID_DEVICE_ID);
}

// Commands that finish at once notify successful at once when asked to.
TEST_F(Notifications, CommandsDoneAtOnceNotifySuccessfulWithTheirDeviceId) {
  const MCIDEVICEID id = Open(kTone);
  MCI_STATUS_PARMS status;
  status.dwItem = MCI_STATUS_LENGTH;
  MCI_GETDEVCAPS_PARMS caps;
  caps.dwItem = MCI_GETDEVCAPS_CAN_PLAY;
  MCI_SET_PARMS set;
  set.dwTimeFormat = MCI_FORMAT_MILLISECONDS;
  MCI_SEEK_PARMS seek;
  seek.dwTo = 500;
  MCI_GENERIC_PARMS generic;
  struct Case {
    const char* name;
    UINT command;
    DWORD flags;
    DWORD_PTR* callback;
  } cases[] = {
      {"status", MCI_STATUS, MCI_STATUS_ITEM, &status.dwCallback},
      {"getdevcaps", MCI_GETDEVCAPS, MCI_GETDEVCAPS_ITEM, &caps.dwCallback},
      {"set", MCI_SET, MCI_SET_TIME_FORMAT, &set.dwCallback},
      {"seek", MCI_SEEK, MCI_TO, &seek.dwCallback},
      {"stop while stopped", MCI_STOP, 0, &generic.dwCallback},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    *c.callback = reinterpret_cast<DWORD_PTR>(kWindow);
    ASSERT_EQ(mciSendCommand(id, c.command, c.flags | MCI_NOTIFY, reinterpret_cast<DWORD_PTR>(c.callback)), 0u);
    EXPECT_EQ(TakeNotes(), std::vector<Note>{Successful(id)});
    ASSERT_EQ(mciSendCommand(id, c.command, c.flags, reinterpret_cast<DWORD_PTR>(c.callback)), 0u);
    EXPECT_TRUE(TakeNotes().empty()) << "notified without MCI_NOTIFY";
  }
  EXPECT_EQ(Status(id, MCI_STATUS_POSITION), 500u);

  MCI_OPEN_PARMS open;
  open.dwCallback = reinterpret_cast<DWORD_PTR>(kWindow);
  open.lpstrElementName = kTone.c_str();
  ASSERT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_NOTIFY, reinterpret_cast<DWORD_PTR>(&open)), 0u);
  EXPECT_EQ(TakeNotes(), std::vector<Note>{Successful(open.wDeviceID)});
}

TEST_F(Notifications, PlayFromToPlaysExactlyThatRange) {
  const std::vector<float> reference = DecodeAll(kTone);
  const MCIDEVICEID id = Open(kTone);
  ASSERT_EQ(Play(id, MCI_NOTIFY | MCI_FROM | MCI_TO, 500, 600), 0u);
  const std::vector<float> played = Pull(44100 / 10 + 500);
  const std::size_t from = 22050 * 2;
  const std::size_t count = 4410 * 2;
  EXPECT_TRUE(std::equal(played.begin(), played.begin() + count, reference.begin() + from));
  EXPECT_TRUE(IsSilent(played, count));
  EXPECT_EQ(TakeNotes(), std::vector<Note>{Successful(id)});
  EXPECT_EQ(Status(id, MCI_STATUS_POSITION), 600u);
}

TEST_F(Notifications, SeveralDevicesPlayAtOnceAndEachNotifiesForItself) {
  const std::vector<float> reference = DecodeAll(kTone);
  const MCIDEVICEID first = Open(kTone);
  const MCIDEVICEID second = Open(kTone);
  ASSERT_NE(first, second);
  ASSERT_EQ(Play(first), 0u);
  ASSERT_EQ(Play(second, MCI_NOTIFY | MCI_FROM, 1000), 0u);
  const std::vector<float> mixed = Pull(1024);
  for (std::size_t i = 0; i < mixed.size(); ++i)
    ASSERT_FLOAT_EQ(mixed[i], std::clamp(reference[i] + reference[i + 88200], -1.0f, 1.0f)) << i;
  PullMs(1100);
  EXPECT_EQ(TakeNotes(), std::vector<Note>{Successful(second)});
  PullMs(1000);
  EXPECT_EQ(TakeNotes(), std::vector<Note>{Successful(first)});
}

// The loop of a listening period: the program answers a successful
// notification by rewinding and playing again. The restart may cost at most
// the rest of the buffer in which the sound ended.
TEST_F(Notifications, LoopRestartLeavesNoGapBeyondOneBuffer) {
  const std::vector<float> reference = DecodeAll(kTone);
  const MCIDEVICEID id = Open(kTone);
  int restarts = 0;
  m_onNote = [&](const Note& note) {
    if (note.outcome != MCI_NOTIFY_SUCCESSFUL || restarts == 2) return;
    ++restarts;
    SeekToStart(id);
    Play(id);
  };
  ASSERT_EQ(Play(id), 0u);
  const std::vector<float> played = Pull(88200 * 3 + 3 * kBuffer);
  EXPECT_EQ(restarts, 2);
  // The first round ends inside a buffer; the next round starts with the
  // next buffer, exactly at the file's first sample.
  const std::size_t secondStart = (88200 + kBuffer - 1) / kBuffer * kBuffer;
  EXPECT_LT(secondStart - 88200, kBuffer);
  EXPECT_TRUE(IsSilent(played, 88200 * 2, secondStart * 2));
  EXPECT_TRUE(std::equal(reference.begin(), reference.end(), played.begin() + secondStart * 2))
      << "second round does not start at the file's start";
}

TEST_F(Notifications, WaitingPlayReturnsWhenThePlayEnds) {
  const MCIDEVICEID id = Open(Fixture("mono_22k_1s.mp3"));
  std::atomic<bool> returned = false;
  // The device's side runs as a real device would, buffer after buffer,
  // until the waiting command has come back (it cannot know when the
  // command starts, so it does not stop after a fixed count).
  std::thread device([&] {
    while (!returned) Pull(kBuffer);
  });
  EXPECT_EQ(Play(id, MCI_WAIT | MCI_NOTIFY), 0u);
  returned = true;
  device.join();
  EXPECT_EQ(Status(id, MCI_STATUS_POSITION), Status(id, MCI_STATUS_LENGTH));
  EXPECT_EQ(TakeNotes(), std::vector<Note>{Successful(id)});
}

TEST_F(Notifications, AFileAtAnotherRateAndMonoPlaysResampledToStereo) {
  const MCIDEVICEID id = Open(Fixture("mono_22k_1s.mp3"));
  const DWORD length = Status(id, MCI_STATUS_LENGTH);
  EXPECT_NEAR(length, 1000.0, 5.0);
  ASSERT_EQ(Play(id), 0u);
  const std::vector<float> played = PullMs(500);
  float peak = 0;
  for (std::size_t i = 0; i < played.size(); i += 2) {
    ASSERT_EQ(played[i], played[i + 1]) << "mono must reach both channels";
    peak = std::max(peak, std::abs(played[i]));
  }
  EXPECT_GT(peak, 0.3f);
  PullMs(600);
  EXPECT_EQ(TakeNotes(), std::vector<Note>{Successful(id)});
}

TEST_F(Notifications, ATruncatedFilePlaysWhatDecodesThenNotifiesSuccessfulAndRewinds) {
  const MCIDEVICEID id = Open(Fixture("truncated.mp3"));
  const DWORD length = Status(id, MCI_STATUS_LENGTH);
  EXPECT_GT(length, 1000u);
  EXPECT_LT(length, 2000u);
  ASSERT_EQ(Play(id), 0u);
  EXPECT_FALSE(IsSilent(PullMs(200)));
  PullMs(2000);
  EXPECT_EQ(TakeNotes(), std::vector<Note>{Successful(id)});
  EXPECT_EQ(Status(id, MCI_STATUS_POSITION), Status(id, MCI_STATUS_LENGTH));
}

// A file cut short after it was opened: its scanned length promises more
// than there is. The play must still end, and end at the real length, or a
// looping player would replay nothing forever.
TEST_F(Notifications, AFileCutShortWhileOpenEndsAtItsRealEnd) {
  const std::string copy = ::testing::TempDir() + "/cut_while_open_" + std::to_string(getpid()) + ".mp3";
  {
    std::ifstream in(kTone, std::ios::binary);
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
  }
  const MCIDEVICEID id = Open(copy);
  ASSERT_EQ(std::filesystem::file_size(copy), 33017u);
  std::filesystem::resize_file(copy, 16000);
  ASSERT_EQ(Play(id), 0u);
  PullMs(2500);
  const std::vector<Note> notes = TakeNotes();
  EXPECT_EQ(notes, std::vector<Note>{Successful(id)});
  EXPECT_EQ(Status(id, MCI_STATUS_POSITION), Status(id, MCI_STATUS_LENGTH));
  EXPECT_LT(Status(id, MCI_STATUS_LENGTH), 2000u);
  Command(id, MCI_CLOSE, MCI_WAIT);
  std::filesystem::remove(copy);
}

// Replacing the output aborts running plays; their notifications reach the
// sink with no media lock held, so the sink may open a new device at once
// (a lock held here would deadlock the open).
TEST_F(Notifications, ASinkMayOpenADeviceWhileTheOutputIsReplaced) {
  const MCIDEVICEID id = Open(kTone);
  ASSERT_EQ(Play(id), 0u);
  MCIDEVICEID reopened = 0;
  m_onNote = [&](const Note& note) {
    if (note.outcome == MCI_NOTIFY_ABORTED) reopened = Open(kTone);
  };
  auto output = std::make_unique<media::ManualAudioOutput>(kRate, kBuffer);
  media::ManualAudioOutput* replacement = output.get();
  media::UseAudioOutput(std::move(output));
  m_output = replacement;
  EXPECT_EQ(TakeNotes(), std::vector<Note>{Aborted(id)});
  ASSERT_NE(reopened, 0u);
  EXPECT_EQ(Status(reopened, MCI_STATUS_LENGTH), 2000u);
}

// Program-level tests move the platform's virtual clock; the manual output
// plays exactly the sound that the clock's time covers, without drift.
TEST_F(Notifications, CatchingUpWithAVirtualClockPlaysTheTimeThatPassed) {
  platform::VirtualClock clock(5000);
  const MCIDEVICEID id = Open(kTone);
  EXPECT_TRUE(m_output->CatchUpTo(clock.NowMs()).empty());
  ASSERT_EQ(Play(id), 0u);
  std::size_t frames = 0;
  for (int step = 0; step < 1999; ++step) {  // 1999 steps of 1 ms
    clock.Advance(1);
    frames += m_output->CatchUpTo(clock.NowMs()).size() / 2;
  }
  EXPECT_EQ(frames, 1999u * 44100 / 1000);
  EXPECT_EQ(Status(id, MCI_STATUS_POSITION), frames * 1000 / 44100);  // rounded down
  EXPECT_TRUE(TakeNotes().empty());
  clock.Advance(1);
  m_output->CatchUpTo(clock.NowMs());
  EXPECT_EQ(TakeNotes(), std::vector<Note>{Successful(id)});
}

}  // namespace
}  // namespace media_test

namespace media_test {
namespace {

// An idle program must not keep the audio thread waking: the output runs
// only while a device plays.
TEST_F(Notifications, OutputRunsOnlyWhileADevicePlays) {
  const MCIDEVICEID id = Open(Fixture("tone_2s.mp3"));
  EXPECT_FALSE(m_output->Active()) << "opened, nothing playing";
  ASSERT_EQ(Play(id), 0u);
  EXPECT_TRUE(m_output->Active()) << "playing";
  ASSERT_EQ(Command(id, MCI_STOP, MCI_WAIT), 0u);
  EXPECT_FALSE(m_output->Active()) << "stopped";
  ASSERT_EQ(Play(id), 0u);
  EXPECT_TRUE(m_output->Active()) << "playing again";
  ASSERT_EQ(Command(id, MCI_CLOSE, MCI_WAIT), 0u);
  EXPECT_FALSE(m_output->Active()) << "closed";
}

}  // namespace
}  // namespace media_test
