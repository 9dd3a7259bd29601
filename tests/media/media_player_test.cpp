// TMediaPlayer: the flags it sends, its pending requests, auto-rewind, its
// errors — against a recording stand-in for the media layer — and the loop
// of a listening period against the real one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "media/media_player.h"
#include "tests/media/mci_fixture.h"

namespace media_test {
namespace {

struct Sent {
  MCIDEVICEID id;
  UINT command;
  DWORD flags;
  std::string detail;  // element and type of an open, item of a status
};

// Records every command and answers like a device 7 with a 2000 ms file.
class FakeDevice {
 public:
  // position answers MCI_STATUS_POSITION and is set to zero by any seek; length answers
  // MCI_STATUS_LENGTH.
  DWORD position = 0;
  DWORD length = 2000;
  // Results the fake returns for open, close and play; tests set them to error codes to drive the
  // failure paths.
  MCIERROR openResult = 0;
  MCIERROR closeResult = 0;
  MCIERROR playResult = 0;
  std::vector<Sent> sent;

  // The lambda captures this, so the fake must outlive every command the player sends.
  TMediaPlayer::CommandSender Sender() {
    return [this](MCIDEVICEID id, UINT command, DWORD_PTR flags, DWORD_PTR param) {
      return Handle(id, command, static_cast<DWORD>(flags), param);
    };
  }

  // The commands other than status and capability queries.
  std::vector<std::pair<UINT, DWORD>> Actions() const {
    // Queries are left out so tests compare, in order, only the (command, flags) pairs that act on
    // the device.
    std::vector<std::pair<UINT, DWORD>> actions;
    for (const Sent& s : sent)
      if (s.command != MCI_STATUS && s.command != MCI_GETDEVCAPS) actions.emplace_back(s.command, s.flags);
    return actions;
  }

 private:
  MCIERROR Handle(MCIDEVICEID id, UINT command, DWORD flags, DWORD_PTR param) {
    Sent record{id, command, flags, {}};
    MCIERROR result = 0;
    switch (command) {
      case MCI_OPEN: {
        auto* parms = reinterpret_cast<MCI_OPEN_PARMS*>(param);
        // An open is recorded as element|type, with a missing pointer shown as empty:
        // "zvuky\\dest.mp3|" when no type is asked for.
        record.detail = std::string(parms->lpstrElementName ? parms->lpstrElementName : "") + "|" +
                        (parms->lpstrDeviceType ? parms->lpstrDeviceType : "");
        result = openResult;
        // The id is written only on success; a failed open leaves wDeviceID untouched.
        if (result == 0) parms->wDeviceID = 7;
        break;
      }
      case MCI_STATUS: {
        auto* parms = reinterpret_cast<MCI_STATUS_PARMS*>(param);
        record.detail = std::to_string(parms->dwItem);
        // Any status item other than length and position answers 0.
        parms->dwReturn = parms->dwItem == MCI_STATUS_LENGTH ? length : parms->dwItem == MCI_STATUS_POSITION ? position : 0;
        break;
      }
      case MCI_GETDEVCAPS: {
        auto* parms = reinterpret_cast<MCI_GETDEVCAPS_PARMS*>(param);
        // Only the can-play query answers TRUE; every other capability answers FALSE.
        parms->dwReturn = parms->dwItem == MCI_GETDEVCAPS_CAN_PLAY ? TRUE : FALSE;
        break;
      }
      case MCI_CLOSE: result = closeResult; break;
      case MCI_PLAY: result = playResult; break;
      case MCI_SEEK: position = 0; break;
      default: break;
    }
    // Every command is recorded, failing ones too.
    sent.push_back(record);
    return result;
  }
};

class MediaPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    player = std::make_unique<TMediaPlayer>();
    player->SetCommandSender(device.Sender());
    player->SetFileName("zvuky\\more.mp3");
  }
  // Opens device 7 and forgets the commands of the open, including the close of an earlier case's
  // device, so each case sees only what it sends.
  void OpenClean() {
    player->Open();
    device.sent.clear();
  }

  // device is declared before player, so it is destroyed after it and still records the close sent
  // by the player's destructor.
  FakeDevice device;
  std::unique_ptr<TMediaPlayer> player;
};

TEST_F(MediaPlayer, StartsWithTheDocumentedDefaults) {
  TMediaPlayer fresh;
  EXPECT_EQ(fresh.FileName(), "");
  EXPECT_EQ(fresh.DeviceType(), dtAutoSelect);
  EXPECT_TRUE(fresh.AutoRewind());
  EXPECT_FALSE(fresh.NotifyPending());
  EXPECT_FALSE(fresh.WaitPending());
  EXPECT_FALSE(fresh.Shareable());
  EXPECT_FALSE(fresh.Opened());
  EXPECT_EQ(fresh.DeviceID(), 0u);
  EXPECT_EQ(fresh.Error(), 0u);
  EXPECT_FALSE(fresh.Visible());
  fresh.SetVisibleButtons({btPlay});
  EXPECT_TRUE(fresh.VisibleButtons().Contains(btPlay));
  EXPECT_FALSE(fresh.VisibleButtons().Contains(btStop));
}

// Open, Close and Stop share one computation of their flags.
TEST_F(MediaPlayer, SharedFlagsFollowThePendingRequests) {
  struct Case {
    const char* name;
    // -1 means the setter is never called, which differs from a pending false.
    int wait;    // -1 not set, else the pending value
    int notify;  // -1 not set, else the pending value
    DWORD expected;
  } cases[] = {
      {"nothing pending", -1, -1, MCI_WAIT},
      {"notify true", -1, 1, MCI_WAIT | MCI_NOTIFY},
      {"notify false", -1, 0, MCI_WAIT},
      {"wait false", 0, -1, 0},
      {"wait true", 1, -1, MCI_WAIT},
      {"wait false, notify true", 0, 1, MCI_NOTIFY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenClean();
    if (c.wait >= 0) player->SetWaitRequest(c.wait == 1);
    if (c.notify >= 0) player->SetNotifyRequest(c.notify == 1);
    player->Stop();
    player->Stop();  // the pending marks are used up by the first
    // The first stop carries the pending flags, e.g. wait false plus notify true gives MCI_NOTIFY
    // alone. The second stop, with nothing pending, shows the default MCI_WAIT.
    EXPECT_EQ(device.Actions(), (std::vector<std::pair<UINT, DWORD>>{{MCI_STOP, c.expected}, {MCI_STOP, MCI_WAIT}}));
    EXPECT_FALSE(player->NotifyPending());
    EXPECT_FALSE(player->WaitPending());
  }
}

TEST_F(MediaPlayer, PlayNotifiesUnlessAFalseRequestIsPendingAndWaitsOnlyWhenAsked) {
  struct Case {
    const char* name;
    int wait;
    int notify;
    DWORD expected;
  } cases[] = {
      {"nothing pending", -1, -1, MCI_NOTIFY},
      {"notify true", -1, 1, MCI_NOTIFY},
      {"notify false", -1, 0, 0},
      {"wait true", 1, -1, MCI_NOTIFY | MCI_WAIT},
      {"wait false", 0, -1, MCI_NOTIFY},
  };
  // Unlike Open, Close and Stop, play notifies by default and waits only on a true request.
  // Nothing pending gives MCI_NOTIFY, not MCI_WAIT.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenClean();
    if (c.wait >= 0) player->SetWaitRequest(c.wait == 1);
    if (c.notify >= 0) player->SetNotifyRequest(c.notify == 1);
    // 100 ms is neither the start nor the end of the 2000 ms file, so no rewind seek precedes the
    // play.
    device.position = 100;
    EXPECT_EQ(player->Play(), 0u);
    EXPECT_EQ(device.Actions(), (std::vector<std::pair<UINT, DWORD>>{{MCI_PLAY, c.expected}}));
    EXPECT_FALSE(player->NotifyPending());
    EXPECT_FALSE(player->WaitPending());
  }
}

TEST_F(MediaPlayer, APendingNotifyGoesToTheImplicitCloseOfTheNextOpen) {
  OpenClean();
  player->SetNotifyRequest(true);
  player->SetFileName("zvuky\\dest.mp3");
  player->Open();
  // The pending notify is spent on closing the old device. The new open gets MCI_WAIT only, and no
  // type, since the type is auto-select.
  EXPECT_EQ(device.Actions(),
            (std::vector<std::pair<UINT, DWORD>>{{MCI_CLOSE, MCI_WAIT | MCI_NOTIFY}, {MCI_OPEN, MCI_WAIT | MCI_OPEN_ELEMENT}}));
  EXPECT_EQ(device.sent[1].detail, "zvuky\\dest.mp3|");
}

TEST_F(MediaPlayer, OpenAsksForTypeAndSharingOnlyWhenSet) {
  player->SetShareable(true);
  player->SetDeviceType(dtWaveAudio);
  player->Open();
  ASSERT_FALSE(device.sent.empty());
  // Type and sharing flags are added only because both were set; the type goes out as its name,
  // "WaveAudio".
  EXPECT_EQ(device.sent[0].flags, MCI_WAIT | MCI_OPEN_ELEMENT | MCI_OPEN_TYPE | MCI_OPEN_SHAREABLE);
  EXPECT_EQ(device.sent[0].detail, "zvuky\\more.mp3|WaveAudio");
  EXPECT_TRUE(player->Opened());
  EXPECT_EQ(player->DeviceID(), 7u);
  EXPECT_TRUE(player->Capabilities().Contains(mpCanPlay));
  EXPECT_FALSE(player->Capabilities().Contains(mpCanRecord));
}

TEST_F(MediaPlayer, AutoRewindSeeksToTheStartOnlyAtTheEnd) {
  struct Case {
    const char* name;
    bool autoRewind;
    DWORD position;
    bool useFrom;
    bool seeks;
  } cases[] = {
      {"at the end", true, 2000, false, true},
      {"in the middle", true, 1000, false, false},
      {"at the start", true, 0, false, false},
      {"at the end, no auto-rewind", false, 2000, false, false},
      {"at the end, a start position given", true, 2000, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenClean();
    player->SetAutoRewind(c.autoRewind);
    // A position equal to the fake's length of 2000 is the end of the file.
    device.position = c.position;
    // A start position makes the play send MCI_FROM, and it rules out the rewind even at the end.
    if (c.useFrom) player->SetStartPos(500);
    player->Play();
    std::vector<std::pair<UINT, DWORD>> expected;
    if (c.seeks) expected.emplace_back(MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT);
    expected.emplace_back(MCI_PLAY, MCI_NOTIFY | (c.useFrom ? MCI_FROM : 0));
    EXPECT_EQ(device.Actions(), expected);
  }
  // A start position serves one play only.
  device.sent.clear();
  device.position = 100;
  // At 100 ms no rewind can happen, so this checks only that MCI_FROM is gone.
  player->Play();
  EXPECT_EQ(device.Actions(), (std::vector<std::pair<UINT, DWORD>>{{MCI_PLAY, MCI_NOTIFY}}));
}

TEST_F(MediaPlayer, OpenFailureRaisesTheSystemsTextAndLeavesNothingOpen) {
  OpenClean();
  // OpenClean left device 7 open, and the failing open must close it before trying.
  device.openResult = MCIERR_FILE_NOT_FOUND;
  try {
    player->Open();
    FAIL() << "no error raised";
  } catch (const EMCIDeviceError& error) {
    // The exception text is the media layer's own message for the code.
    EXPECT_EQ(error.what(), MciErrorMessage(MCIERR_FILE_NOT_FOUND));
    EXPECT_NE(std::string(error.what()), "Unknown error code");
  }
  EXPECT_FALSE(player->Opened());
  EXPECT_EQ(player->DeviceID(), 0u);  // the earlier device was closed first
  EXPECT_EQ(player->Error(), MCIERR_FILE_NOT_FOUND);
  EXPECT_EQ(device.Actions().front().first, static_cast<UINT>(MCI_CLOSE));

  device.openResult = 0xBEEF;  // a code without text
  try {
    player->Open();
    FAIL() << "no error raised";
  } catch (const EMCIDeviceError& error) {
    EXPECT_STREQ(error.what(), "Unknown error code");
  }
}

TEST_F(MediaPlayer, PlayAndStopWithoutADeviceRaiseNoMciDeviceOpen) {
  // Both members go through one check; with no device open they raise before sending anything.
  for (auto action : {&TMediaPlayer::Play, &TMediaPlayer::Stop}) {
    try {
      (player.get()->*action)();
      FAIL() << "no error raised";
    } catch (const EMCIDeviceError& error) {
      EXPECT_STREQ(error.what(), "No MCI device open");
    }
  }
  EXPECT_TRUE(device.sent.empty());
  player->Close();  // nothing open: nothing sent, nothing raised
  EXPECT_TRUE(device.sent.empty());
}

TEST_F(MediaPlayer, PlayAndCloseFailuresAreReturnedAndStoredNotRaised) {
  OpenClean();
  device.playResult = MCIERR_DRIVER_INTERNAL;
  EXPECT_EQ(player->Play(), MCIERR_DRIVER_INTERNAL);
  EXPECT_EQ(player->Error(), MCIERR_DRIVER_INTERNAL);
  device.closeResult = MCIERR_INVALID_DEVICE_ID;
  player->Close();
  EXPECT_TRUE(player->Opened()) << "a failed close must keep the device";
  EXPECT_EQ(player->Error(), MCIERR_INVALID_DEVICE_ID);
  device.closeResult = 0;
  player->Close();
  EXPECT_FALSE(player->Opened());
  EXPECT_EQ(player->DeviceID(), 0u);
}

TEST_F(MediaPlayer, DestructionClosesTheDeviceWithWaitOnly) {
  // The first request is used up by the open in OpenClean. The second is still pending at
  // destruction, yet the close goes to device 7 with MCI_WAIT alone.
  player->SetNotifyRequest(true);
  OpenClean();
  player->SetNotifyRequest(true);
  player.reset();
  ASSERT_EQ(device.sent.size(), 1u);
  EXPECT_EQ(device.sent[0].command, static_cast<UINT>(MCI_CLOSE));
  EXPECT_EQ(device.sent[0].flags, MCI_WAIT);
  EXPECT_EQ(device.sent[0].id, 7u);
}

TEST_F(MediaPlayer, NotificationsMapToOutcomesAndAlwaysFireOnNotify) {
  int fired = 0;
  player->OnNotify = [&](TMediaPlayer& sender) {
    EXPECT_EQ(&sender, player.get());
    ++fired;
  };
  const struct {
    WPARAM wParam;
    TMPNotifyValues outcome;
  } cases[] = {
      {MCI_NOTIFY_ABORTED, nvAborted},       {MCI_NOTIFY_SUCCESSFUL, nvSuccessful},
      {MCI_NOTIFY_SUPERSEDED, nvSuperseded}, {MCI_NOTIFY_FAILURE, nvFailure},
      {0x40, nvFailure},  // unknown: the outcome stays
  };
  int expectedFired = 0;
  for (const auto& c : cases) {
    // 99 is not the player's device 7, yet every case fires OnNotify, so lParam does not filter
    // notifications.
    player->HandleNotify(c.wParam, 99);
    EXPECT_EQ(player->NotifyOutcome(), c.outcome) << c.wParam;
    EXPECT_EQ(fired, ++expectedFired);
  }
}

// The listening period of the program, on the real media layer: open, play,
// ask for the next notification; each successful end plays again; the
// period's stop gives an aborted play and a successful stop, and nothing
// restarts after it.
class PlayerOnRealDevice : public MciFixture {};

TEST_F(PlayerOnRealDevice, ListeningPeriodLoopsUntilStopped) {
  TMediaPlayer player;
  player.SetCallbackWindow(kWindow);
  bool periodActive = false;
  std::vector<TMPNotifyValues> outcomes;
  int restarts = 0;
  player.OnNotify = [&](TMediaPlayer& sender) {
    outcomes.push_back(sender.NotifyOutcome());
    // Only a successful end during the period restarts. Play notifies by default, and the request
    // set after it stays pending for the next Stop, Close or Open.
    if (sender.NotifyOutcome() != nvSuccessful || !periodActive) return;
    sender.Play();
    sender.SetNotifyRequest(true);
    ++restarts;
  };
  // Hands each recorded note to the player, as a window procedure would pass on MM_MCINOTIFY.
  m_onNote = [&](const Note& note) {
    EXPECT_EQ(note.window, kWindow);
    player.HandleNotify(note.outcome, note.device);
  };

  periodActive = true;
  player.SetFileName(Fixture("tone_2s.mp3"));
  player.Open();
  EXPECT_EQ(player.Length(), 2000u);
  player.Play();
  player.SetNotifyRequest(true);
  // 6.5 s of pulled sound covers three 2 s ends, each answered by a restart, leaving the fourth
  // round about 500 ms in.
  PullMs(2000 * 3 + 500);
  EXPECT_EQ(restarts, 3);
  EXPECT_EQ(player.Mode(), mpPlaying);
  // Each round restarted at the start, with the next buffer: at most one
  // buffer of silence per restart.
  const DWORD position = player.Position();
  EXPECT_LE(position, 500u);
  // Each restart may lose up to one buffer, 1024 * 1000 / 44100 = 23 ms. The bound is computed as
  // 3 * 1024 * 1000 / 44100 = 69 ms, so the position may drop to 500 - 69 = 431 ms.
  EXPECT_GE(position, 500u - 3 * kBuffer * 1000 / kRate);

  periodActive = false;
  player.Stop();
  player.SetNotifyRequest(true);
  // Three successful ends; then the stop aborts the running play and, carrying the pending notify,
  // reports its own success.
  EXPECT_EQ(outcomes, (std::vector<TMPNotifyValues>{nvSuccessful, nvSuccessful, nvSuccessful, nvAborted, nvSuccessful}));
  // With periodActive false, the stop's success does not restart, so 3 s of pulling stays silent.
  EXPECT_TRUE(IsSilent(PullMs(3000)));
  EXPECT_EQ(restarts, 3);

  // A new period on another file: the open closes the old device first
  // (with the pending notify), and playing starts at the beginning.
  const MCIDEVICEID old = player.DeviceID();
  player.SetFileName(Fixture("mono_22k_1s.mp3"));
  player.Open();
  EXPECT_NE(player.DeviceID(), old);
  // The old id no longer names a device once the open has closed it.
  EXPECT_EQ(Command(old, MCI_STOP, MCI_WAIT), MCIERR_INVALID_DEVICE_ID);
  EXPECT_EQ(player.Position(), 0u);
  EXPECT_EQ(outcomes.back(), nvSuccessful);  // the close's own notification
  EXPECT_EQ(outcomes.size(), 6u);
}

TEST_F(PlayerOnRealDevice, OpenOfAMissingFileRaisesTheMediaLayersText) {
  TMediaPlayer player;
  player.SetFileName("zvuky\\no-such-sound.mp3");
  try {
    player.Open();
    FAIL() << "no error raised";
  } catch (const EMCIDeviceError& error) {
    // The text is the media layer's message for MCIERR_FILE_NOT_FOUND, passed through the
    // exception.
    EXPECT_STREQ(error.what(), "The sound file cannot be found. Check the folder and the file name.");
  }
  EXPECT_EQ(player.Error(), MCIERR_FILE_NOT_FOUND);
  // A failed open leaves no device, so Stop raises.
  EXPECT_THROW(player.Stop(), EMCIDeviceError);
}

}  // namespace
}  // namespace media_test
