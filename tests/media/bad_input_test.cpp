// Bad input at the media command level: each gets its own error code with
// a text, changes nothing and leaves the layer usable.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/base/utf.h"
#include "tests/media/mci_fixture.h"

namespace media_test {
namespace {

// Adds a per-process temporary folder holding bad "mp3" inputs: a directory, an empty file, a text
// file and a header start followed by 600 filler bytes. TearDown removes it before the base
// teardown runs.
class BadInput : public MciFixture {
 protected:
  void SetUp() override {
    MciFixture::SetUp();
    // One folder per test process: ctest runs the cases side by side.
    m_dir = std::filesystem::path(::testing::TempDir()) / ("media_bad_input_" + std::to_string(getpid()));
    std::filesystem::create_directories(m_dir / "folder.mp3");
    std::ofstream(m_dir / "empty.mp3").close();
    std::ofstream(m_dir / "text.mp3") << "This is a text file and not a sound at all.\n";
    // Bytes that start like an MPEG frame header and then go nowhere.
    std::ofstream(m_dir / "garbage.mp3", std::ios::binary) << std::string("\xFF\xFB\x90\x00", 4) << std::string(600, '\x55');
  }
  void TearDown() override {
    std::filesystem::remove_all(m_dir);
    MciFixture::TearDown();
  }

  // Always adds MCI_NOTIFY and presets wDeviceID to 0x7777, so a failed open must neither notify
  // nor change the id; the id is checked here on every failure.
  MCIERROR TryOpen(const char* element, DWORD flags = MCI_OPEN_ELEMENT, const char* type = nullptr) {
    MCI_OPEN_PARMS parms;
    parms.dwCallback = reinterpret_cast<DWORD_PTR>(kWindow);
    parms.lpstrElementName = element;
    parms.lpstrDeviceType = type;
    parms.wDeviceID = 0x7777;
    const MCIERROR error = mciSendCommand(0, MCI_OPEN, flags | MCI_NOTIFY, reinterpret_cast<DWORD_PTR>(&parms));
    if (error != 0) {
      EXPECT_EQ(parms.wDeviceID, 0x7777u) << "a failed open handed out a device id";
    }
    return error;
  }

  std::string In(const char* name) const { return (m_dir / name).string(); }

  std::filesystem::path m_dir;
};

// Returns empty when mciGetErrorString fails, so an empty text means no text exists for the code.
std::string TextOf(MCIERROR error) {
  char text[512];
  if (!mciGetErrorString(error, text, sizeof text)) return {};
  return text;
}

TEST_F(BadInput, OpenFailuresHaveTheirOwnCodesAndTexts) {
  struct Case {
    std::string element;
    MCIERROR expected;
  };
  // Missing paths give file not found; existing paths that are no sound, a directory among them,
  // give invalid file; names without an .mp3 extension, a bare "mp3" among them, give extension
  // not found; an empty name gives filename required.
  const Case cases[] = {
      {In("missing.mp3"), MCIERR_FILE_NOT_FOUND},
      {In("no-such-folder\\x.mp3"), MCIERR_FILE_NOT_FOUND},
      {In("empty.mp3"), MCIERR_INVALID_FILE},
      {In("text.mp3"), MCIERR_INVALID_FILE},
      {In("garbage.mp3"), MCIERR_INVALID_FILE},
      {In("folder.mp3"), MCIERR_INVALID_FILE},
      {In("sound.wav"), MCIERR_EXTENSION_NOT_FOUND},
      {In("mp3"), MCIERR_EXTENSION_NOT_FOUND},
      {In("dir.mp3/noextension"), MCIERR_EXTENSION_NOT_FOUND},
      {"", MCIERR_FILENAME_REQUIRED},
  };
  std::set<std::string> texts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    EXPECT_EQ(TryOpen(c.element.c_str()), c.expected);
    const std::string text = TextOf(c.expected);
    EXPECT_FALSE(text.empty());
    texts.insert(text);
  }
  // Ten cases use four codes, so exactly four distinct texts show each code has its own.
  EXPECT_EQ(texts.size(), 4u) << "distinct failures share a text";
  EXPECT_TRUE(TakeNotes().empty()) << "a failed open notified";
  // Still usable afterwards.
  const MCIDEVICEID id = Open(Fixture("tone_2s.mp3"));
  EXPECT_EQ(Play(id), 0u);
  EXPECT_FALSE(IsSilent(PullMs(50)));
}

TEST_F(BadInput, OpenParameterErrors) {
  const std::string tone = Fixture("tone_2s.mp3");
  // Without MCI_OPEN_ELEMENT a filename is still required, even with a type; flags 0 lack a device
  // name; a wrong or null type fails by name; an alias is unsupported; an unknown high flag is
  // unrecognized; a null block is refused.
  EXPECT_EQ(TryOpen(nullptr), MCIERR_FILENAME_REQUIRED);
  EXPECT_EQ(TryOpen(tone.c_str(), MCI_OPEN_TYPE, "mpegvideo"), MCIERR_FILENAME_REQUIRED);
  EXPECT_EQ(TryOpen(tone.c_str(), 0), MCIERR_MISSING_DEVICE_NAME);
  EXPECT_EQ(TryOpen(tone.c_str(), MCI_OPEN_ELEMENT | MCI_OPEN_TYPE, "waveaudio"), MCIERR_INVALID_DEVICE_NAME);
  EXPECT_EQ(TryOpen(tone.c_str(), MCI_OPEN_ELEMENT | MCI_OPEN_TYPE, nullptr), MCIERR_INVALID_DEVICE_NAME);
  EXPECT_EQ(TryOpen(tone.c_str(), MCI_OPEN_ELEMENT | MCI_OPEN_ALIAS), MCIERR_UNSUPPORTED_FUNCTION);
  EXPECT_EQ(TryOpen(tone.c_str(), MCI_OPEN_ELEMENT | 0x80000000u), MCIERR_UNRECOGNIZED_KEYWORD);
  EXPECT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT, 0), MCIERR_NULL_PARAMETER_BLOCK);
  // The type given by name opens any file name, in any letter case.
  EXPECT_EQ(TryOpen(tone.c_str(), MCI_OPEN_ELEMENT | MCI_OPEN_TYPE, "MPEGVideo"), 0u);
  // Only the one successful open notified.
  EXPECT_EQ(TakeNotes().size(), 1u);
}

// Once closed, the id must be refused like 0, an arbitrary 0x1234 and 0x7FFFFFFF, with every
// command returning invalid device id and nothing notified.
TEST_F(BadInput, CommandsToADeviceThatIsNotOpenFail) {
  const MCIDEVICEID id = Open(Fixture("tone_2s.mp3"));
  ASSERT_EQ(Command(id, MCI_CLOSE, MCI_WAIT), 0u);
  MCI_STATUS_PARMS status;
  status.dwItem = MCI_STATUS_POSITION;
  MCI_GETDEVCAPS_PARMS caps;
  caps.dwItem = MCI_GETDEVCAPS_CAN_PLAY;
  MCI_SET_PARMS set;
  MCI_PLAY_PARMS play;
  MCI_GENERIC_PARMS generic;
  struct Case {
    UINT command;
    DWORD flags;
    void* parms;
  } cases[] = {
      {MCI_PLAY, MCI_NOTIFY, &play},          {MCI_STOP, MCI_NOTIFY, &generic},
      {MCI_CLOSE, MCI_NOTIFY, &generic},      {MCI_SEEK, MCI_SEEK_TO_START, &generic},
      {MCI_STATUS, MCI_STATUS_ITEM, &status}, {MCI_GETDEVCAPS, MCI_GETDEVCAPS_ITEM, &caps},
      {MCI_SET, MCI_SET_TIME_FORMAT, &set},
  };
  for (MCIDEVICEID bad : {MCIDEVICEID{0}, id, MCIDEVICEID{0x1234}, MCIDEVICEID{0x7FFFFFFF}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "device " << bad << " command " << std::hex << c.command);
      EXPECT_EQ(mciSendCommand(bad, c.command, c.flags, reinterpret_cast<DWORD_PTR>(c.parms)), MCIERR_INVALID_DEVICE_ID);
    }
  }
  EXPECT_TRUE(TakeNotes().empty());
  EXPECT_FALSE(TextOf(MCIERR_INVALID_DEVICE_ID).empty());
}

// A play is running while each malformed command is refused; afterwards it must still be playing
// and end normally.
TEST_F(BadInput, CommandParameterErrorsChangeNothing) {
  const MCIDEVICEID id = Open(Fixture("tone_2s.mp3"));
  ASSERT_EQ(Play(id), 0u);
  PullMs(100);
  MCI_PLAY_PARMS play;
  // The tone is two seconds long, so 2001 lies past its end.
  play.dwFrom = 2001;
  play.dwTo = 50;  // before the current position
  MCI_SEEK_PARMS seek;
  seek.dwTo = 5000;
  MCI_STATUS_PARMS status;
  // 999 is no known status item, and below no known capability either.
  status.dwItem = 999;
  MCI_STATUS_PARMS track;
  track.dwItem = MCI_STATUS_LENGTH;
  // Asks for track 2 of a file that has only one track.
  track.dwTrack = 2;
  MCI_GETDEVCAPS_PARMS caps;
  caps.dwItem = 999;
  MCI_SET_PARMS set;
  set.dwTimeFormat = MCI_FORMAT_TMSF;
  struct Case {
    const char* name;
    UINT command;
    DWORD flags;
    void* parms;
    MCIERROR expected;
  } cases[] = {
      {"play from beyond the end", MCI_PLAY, MCI_NOTIFY | MCI_FROM, &play, MCIERR_OUTOFRANGE},
      {"play backwards", MCI_PLAY, MCI_NOTIFY | MCI_TO, &play, MCIERR_OUTOFRANGE},
      {"play with unknown flag", MCI_PLAY, MCI_NOTIFY | 0x4000, &play, MCIERR_UNRECOGNIZED_KEYWORD},
      {"play with range but no block", MCI_PLAY, MCI_FROM, nullptr, MCIERR_NULL_PARAMETER_BLOCK},
      {"seek beyond the end", MCI_SEEK, MCI_TO, &seek, MCIERR_OUTOFRANGE},
      {"seek to two places", MCI_SEEK, MCI_SEEK_TO_START | MCI_SEEK_TO_END, &seek, MCIERR_FLAGS_NOT_COMPATIBLE},
      {"seek nowhere", MCI_SEEK, MCI_NOTIFY, &seek, MCIERR_MISSING_PARAMETER},
      {"status without item", MCI_STATUS, MCI_NOTIFY, &status, MCIERR_MISSING_PARAMETER},
      {"status of unknown item", MCI_STATUS, MCI_STATUS_ITEM, &status, MCIERR_BAD_CONSTANT},
      {"status of track 2", MCI_STATUS, MCI_STATUS_ITEM | MCI_TRACK, &track, MCIERR_OUTOFRANGE},
      {"status without block", MCI_STATUS, MCI_STATUS_ITEM, nullptr, MCIERR_NULL_PARAMETER_BLOCK},
      {"unknown capability", MCI_GETDEVCAPS, MCI_GETDEVCAPS_ITEM, &caps, MCIERR_BAD_CONSTANT},
      {"other time format", MCI_SET, MCI_SET_TIME_FORMAT, &set, MCIERR_BAD_TIME_FORMAT},
      {"set the door", MCI_SET, MCI_SET_DOOR_OPEN, &set, MCIERR_UNSUPPORTED_FUNCTION},
      {"set nothing", MCI_SET, MCI_WAIT, &set, MCIERR_MISSING_PARAMETER},
      {"stop with notify but no block", MCI_STOP, MCI_NOTIFY, nullptr, MCIERR_NULL_PARAMETER_BLOCK},
      {"unknown command", 0x0850, 0, &set, MCIERR_UNRECOGNIZED_COMMAND},
      {"flags beyond 32 bits", MCI_STOP, 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DWORD_PTR flags = c.flags;
    MCIERROR expected = c.expected;
    // An expected 0 marks the last case. Its flags become bit 40 plus MCI_WAIT, which the 32-bit
    // DWORD in the table cannot hold, and it must be refused as an unrecognized keyword.
    if (expected == 0) {
      flags = DWORD_PTR{1} << 40 | MCI_WAIT;
      expected = MCIERR_UNRECOGNIZED_KEYWORD;
    }
    EXPECT_EQ(mciSendCommand(id, c.command, flags, reinterpret_cast<DWORD_PTR>(c.parms)), expected);
    EXPECT_FALSE(TextOf(expected).empty());
  }
  // The play ran on untouched and still notifies at its end.
  EXPECT_TRUE(TakeNotes().empty());
  EXPECT_EQ(Status(id, MCI_STATUS_MODE), MCI_MODE_PLAY);
  PullMs(2000);
  // After two more seconds, the original play's single successful notification arrives.
  EXPECT_EQ(TakeNotes(), std::vector<Note>{Successful(id)});
}

TEST_F(BadInput, ClosingTwiceFailsTheSecondTime) {
  const MCIDEVICEID id = Open(Fixture("tone_2s.mp3"));
  EXPECT_EQ(Command(id, MCI_CLOSE, MCI_WAIT | MCI_NOTIFY), 0u);
  EXPECT_EQ(Command(id, MCI_CLOSE, MCI_WAIT | MCI_NOTIFY), MCIERR_INVALID_DEVICE_ID);
  // Only the first close notified.
  EXPECT_EQ(TakeNotes(), std::vector<Note>{Successful(id)});
  // A later device never gets the closed one's id back right away.
  EXPECT_NE(Open(Fixture("tone_2s.mp3")), id);
}

// MCI_ALL_DEVICE_ID closes both devices. Only the playing one reports an aborted notification, and
// both ids are invalid afterwards.
TEST_F(BadInput, CloseAllClosesEveryDevice) {
  const MCIDEVICEID first = Open(Fixture("tone_2s.mp3"));
  const MCIDEVICEID second = Open(Fixture("tone_2s.mp3"));
  ASSERT_EQ(Play(first), 0u);
  EXPECT_EQ(Command(MCI_ALL_DEVICE_ID, MCI_CLOSE, MCI_WAIT), 0u);
  EXPECT_EQ(TakeNotes(), std::vector<Note>{Aborted(first)});
  EXPECT_EQ(Command(first, MCI_STOP, MCI_WAIT), MCIERR_INVALID_DEVICE_ID);
  EXPECT_EQ(Command(second, MCI_STOP, MCI_WAIT), MCIERR_INVALID_DEVICE_ID);
}

TEST_F(BadInput, NoSoundDeviceFailsTheOpenWithItsOwnCodeUntilOneAppears) {
  auto output = std::make_unique<media::ManualAudioOutput>();
  // A raw pointer is kept so availability can be flipped after ownership moves to UseAudioOutput.
  media::ManualAudioOutput* manual = output.get();
  manual->SetAvailable(false);
  media::UseAudioOutput(std::move(output));
  EXPECT_EQ(TryOpen(Fixture("tone_2s.mp3").c_str()), MCIERR_WAVE_OUTPUTSUNSUITABLE);
  EXPECT_NE(TextOf(MCIERR_WAVE_OUTPUTSUNSUITABLE).find("No sound output device"), std::string::npos);
  // Once output becomes available, the next open succeeds with the same output still installed.
  manual->SetAvailable(true);
  EXPECT_EQ(TryOpen(Fixture("tone_2s.mp3").c_str()), 0u);
}

TEST_F(BadInput, NoSoundDriverAtAllFailsTheOpenThroughSdl) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  // The old value is copied because setenv may overwrite the string getenv returned.
  const std::string saved = previous ? previous : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  media::UseAudioOutput(nullptr);  // the default SDL output
  EXPECT_EQ(TryOpen(Fixture("tone_2s.mp3").c_str()), MCIERR_WAVE_OUTPUTSUNSUITABLE);
  if (previous)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

// Damaged files: random bytes, some behind a frame header or an ID3 tag,
// and a real file with bytes overwritten. Each either fails to open as an
// invalid file or plays to a notified end; none crashes or hangs.
TEST_F(BadInput, DamagedFilesFailToOpenOrPlayToTheirEnd) {
  // A fixed seed makes every run build the same 24 files. next returns the top byte of the state.
  std::ifstream source(Fixture("tone_2s.mp3"), std::ios::binary);
  const std::string tone((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
  std::uint64_t seed = 12345;
  auto next = [&] {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<char>(seed >> 56);
  };
  int refused = 0, played = 0;
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE(round);
    std::string bytes;
    // Rounds cycle through four kinds: a frame header start, an ID3 tag start, the real tone, and
    // pure random bytes.
    switch (round % 4) {
      case 0: bytes = std::string("\xFF\xFB\x90\x64", 4); break;
      case 1: bytes = std::string("ID3\x04\x00\x00\x00\x00\x02\x00", 10); break;
      case 2: bytes = tone; break;
      default: break;
    }
    if (round % 4 == 2) {
      // Each of the 40 hits overwrites the byte at a random value times 120, modulo the size, so
      // hits spread over up to 256 places in the file.
      for (int hit = 0; hit < 40; ++hit) bytes[static_cast<std::size_t>(static_cast<unsigned char>(next())) * 120 % bytes.size()] = next();
    } else {
      // The headers are padded with random bytes to 200 + 700 per round: round 0 gives 200 bytes,
      // round 23 gives 16300.
      const std::size_t size = 200 + static_cast<std::size_t>(round) * 700;
      while (bytes.size() < size) bytes.push_back(next());
    }
    const std::string path = In("damaged.mp3");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    MCI_OPEN_PARMS open;
    open.lpstrElementName = path.c_str();
    // The open uses MCI_WAIT without MCI_NOTIFY, so the only notification counted is the one from
    // Play.
    const MCIERROR error = mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&open));
    if (error != 0) {
      EXPECT_EQ(error, MCIERR_INVALID_FILE);
      ++refused;
      continue;
    }
    ++played;
    ASSERT_EQ(Play(open.wDeviceID), 0u);
    const DWORD length = Status(open.wDeviceID, MCI_STATUS_LENGTH);
    // Pulls 100 ms beyond the reported length, so the play must have ended with exactly one
    // notification that is not aborted.
    PullMs(length + 100);
    const std::vector<Note> notes = TakeNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].outcome, MCI_NOTIFY_ABORTED);
    EXPECT_EQ(Command(open.wDeviceID, MCI_CLOSE, MCI_WAIT), 0u);
  }
  // Both ways out were taken.
  EXPECT_GT(refused, 0);
  EXPECT_GT(played, 0);
}

// File names are UTF-8 in the narrow call and UTF-16 in the wide one; a
// Czech name opens either way.
TEST_F(BadInput, CzechFileNamesOpenThroughTheNarrowAndTheWideCall) {
  const std::filesystem::path czech = m_dir / "Déšť a moře.mp3";
  // The copy gives a real file whose name has Czech letters, used by both calls below.
  std::filesystem::copy_file(Fixture("tone_2s.mp3"), czech);
  EXPECT_EQ(TryOpen(czech.string().c_str()), 0u);
  const std::u16string wideName = platform::Utf8ToUtf16(czech.string());
  MCI_OPEN_PARMSW wide;
  wide.lpstrElementName = wideName.c_str();
  ASSERT_EQ(mciSendCommandW(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&wide)), 0u);
  EXPECT_NE(wide.wDeviceID, 0u);
  const std::u16string missing = platform::Utf8ToUtf16((m_dir / "Bouřka.mp3").string());
  wide.lpstrElementName = missing.c_str();
  EXPECT_EQ(mciSendCommandW(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&wide)),
            MCIERR_FILE_NOT_FOUND);

  // A 16-unit buffer receives the first 15 characters plus a terminator, compared with the first
  // 15 of the narrow text; unknown code 4321 returns FALSE with an empty buffer.
  WCHAR text[16];
  EXPECT_EQ(mciGetErrorStringW(MCIERR_FILE_NOT_FOUND, text, 16), TRUE);
  EXPECT_EQ(std::u16string(text), platform::Utf8ToUtf16(TextOf(MCIERR_FILE_NOT_FOUND).substr(0, 15)));
  EXPECT_EQ(mciGetErrorStringW(4321, text, 16), FALSE);
  EXPECT_EQ(text[0], 0);
}

// Every code the layer returns must have a non-empty text, and no two codes may share one.
TEST(ErrorText, EveryReturnedCodeHasItsOwnTextAndUnknownCodesHaveNone) {
  const MCIERROR codes[] = {
      MCIERR_INVALID_DEVICE_ID, MCIERR_UNRECOGNIZED_KEYWORD, MCIERR_UNRECOGNIZED_COMMAND, MCIERR_INVALID_DEVICE_NAME,
      MCIERR_OUT_OF_MEMORY, MCIERR_CANNOT_LOAD_DRIVER, MCIERR_DRIVER_INTERNAL, MCIERR_MISSING_PARAMETER,
      MCIERR_UNSUPPORTED_FUNCTION, MCIERR_FILE_NOT_FOUND, MCIERR_OUTOFRANGE, MCIERR_FLAGS_NOT_COMPATIBLE,
      MCIERR_BAD_CONSTANT, MCIERR_MISSING_DEVICE_NAME, MCIERR_BAD_TIME_FORMAT, MCIERR_INVALID_FILE,
      MCIERR_NULL_PARAMETER_BLOCK, MCIERR_FILENAME_REQUIRED, MCIERR_EXTENSION_NOT_FOUND,
      MCIERR_WAVE_OUTPUTSUNSUITABLE};
  std::set<std::string> texts;
  for (MCIERROR code : codes) texts.insert(TextOf(code));
  EXPECT_EQ(texts.size(), std::size(codes));
  EXPECT_EQ(texts.count(""), 0u);

  // An unknown code returns FALSE and clears the buffer; code 0, a null buffer or a zero length
  // also return FALSE.
  char buffer[8] = "xxxxxxx";
  EXPECT_EQ(mciGetErrorString(12345, buffer, sizeof buffer), FALSE);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(mciGetErrorString(0, buffer, sizeof buffer), FALSE);
  EXPECT_EQ(mciGetErrorString(MCIERR_FILE_NOT_FOUND, nullptr, 10), FALSE);
  EXPECT_EQ(mciGetErrorString(MCIERR_FILE_NOT_FOUND, buffer, 0), FALSE);
  // A short buffer gets the start of the text, terminated.
  char canary[16];
  std::memset(canary, '#', sizeof canary);
  EXPECT_EQ(mciGetErrorString(MCIERR_FILE_NOT_FOUND, canary, 6), TRUE);
  EXPECT_STREQ(canary, TextOf(MCIERR_FILE_NOT_FOUND).substr(0, 5).c_str());
  EXPECT_EQ(canary[6], '#');
}

}  // namespace
}  // namespace media_test
