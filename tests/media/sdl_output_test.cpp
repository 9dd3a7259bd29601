// The real output: SDL's "disk" driver writes what the mixer hands it to a
// file, so a test can check that the decoded sound — not silence — reached
// the device. The one test here that waits for a real audio thread waits on
// a condition variable for the completion notification.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

#include "tests/media/mci_fixture.h"

namespace media_test {
namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
 public:
  void Set(const char* name, const std::string& value) {
    const char* old = std::getenv(name);
    m_saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
      if (it->second)
        setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        unsetenv(it->first.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

class SdlOutput : public ::testing::Test {
 protected:
  HWND const kWindow = reinterpret_cast<HWND>(std::uintptr_t{0x2002});

  void SetUp() override {
    media::SetNotifySink([this](HWND, UINT, WPARAM wParam, LPARAM lParam) {
      std::lock_guard guard(m_lock);
      m_notes.push_back(Note{nullptr, wParam, lParam});
      m_changed.notify_all();
    });
  }
  void TearDown() override {
    media::UseAudioOutput(std::make_unique<media::ManualAudioOutput>());  // stops SDL
    media::SetNotifySink({});
  }

  bool WaitForNotes(std::size_t count) {
    std::unique_lock guard(m_lock);
    return m_changed.wait_for(guard, std::chrono::seconds(60), [&] { return m_notes.size() >= count; });
  }

  MCIDEVICEID OpenAndPlay(const std::string& path) {
    MCI_OPEN_PARMS open;
    open.lpstrElementName = path.c_str();
    EXPECT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&open)), 0u);
    MCI_PLAY_PARMS play;
    play.dwCallback = reinterpret_cast<DWORD_PTR>(kWindow);
    EXPECT_EQ(mciSendCommand(open.wDeviceID, MCI_PLAY, MCI_NOTIFY, reinterpret_cast<DWORD_PTR>(&play)), 0u);
    return open.wDeviceID;
  }

  std::mutex m_lock;
  std::condition_variable m_changed;
  std::vector<Note> m_notes;
};

TEST_F(SdlOutput, DiskDriverReceivesTheDecodedSoundAndTheEndIsNotified) {
  const std::string raw = (std::filesystem::path(::testing::TempDir()) / ("media_disk_output_" + std::to_string(getpid()) + ".raw")).string();
  std::filesystem::remove(raw);
  ScopedEnv env;
  env.Set("SDL_AUDIODRIVER", "disk");
  env.Set("SDL_DISKAUDIOFILE", raw);
  env.Set("SDL_DISKAUDIODELAY", "1");  // 1 ms per buffer: far faster than real time
  media::UseAudioOutput(nullptr);      // the SDL output, started by the open

  const std::string tone = Fixture("tone_2s.mp3");
  const MCIDEVICEID id = OpenAndPlay(tone);
  ASSERT_NE(id, 0u);
  ASSERT_TRUE(WaitForNotes(1)) << "no completion from the SDL audio thread";
  {
    std::lock_guard guard(m_lock);
    EXPECT_EQ(m_notes.front().outcome, MCI_NOTIFY_SUCCESSFUL);
    EXPECT_EQ(m_notes.front().device, static_cast<LPARAM>(id));
  }
  media::UseAudioOutput(std::make_unique<media::ManualAudioOutput>());  // closes the device and its file

  // The device format: interleaved stereo 32-bit float, as the mixer makes it.
  std::ifstream file(raw, std::ios::binary);
  std::vector<float> written(std::filesystem::file_size(raw) / sizeof(float), 0.0f);
  file.read(reinterpret_cast<char*>(written.data()), static_cast<std::streamsize>(written.size() * sizeof(float)));

  const std::vector<float> reference = DecodeAll(tone);
  ASSERT_FALSE(reference.empty());
  const auto first = std::find_if(written.begin(), written.end(), [](float s) { return s != 0.0f; });
  ASSERT_NE(first, written.end()) << "only silence reached the device";
  const std::size_t start = static_cast<std::size_t>(first - written.begin()) & ~std::size_t{1};
  ASSERT_GE(written.size() - start, reference.size()) << "the sound was cut short";
  for (std::size_t i = 0; i < reference.size(); ++i)
    ASSERT_NEAR(written[start + i], reference[i], 1e-6) << "sample " << i;
  std::filesystem::remove(raw);
}

TEST_F(SdlOutput, DummyDriverOpensAndPlays) {
  ScopedEnv env;
  env.Set("SDL_AUDIODRIVER", "dummy");
  media::UseAudioOutput(nullptr);
  const MCIDEVICEID id = OpenAndPlay(Fixture("tone_2s.mp3"));
  ASSERT_NE(id, 0u);
  MCI_STATUS_PARMS status;
  status.dwItem = MCI_STATUS_MODE;
  ASSERT_EQ(mciSendCommand(id, MCI_STATUS, MCI_STATUS_ITEM, reinterpret_cast<DWORD_PTR>(&status)), 0u);
  EXPECT_EQ(status.dwReturn, MCI_MODE_PLAY);
  MCI_GENERIC_PARMS close;
  close.dwCallback = reinterpret_cast<DWORD_PTR>(kWindow);
  EXPECT_EQ(mciSendCommand(id, MCI_CLOSE, MCI_NOTIFY | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&close)), 0u);
  std::lock_guard guard(m_lock);
  ASSERT_GE(m_notes.size(), 2u);
  EXPECT_EQ(m_notes[m_notes.size() - 2].outcome, MCI_NOTIFY_ABORTED);
  EXPECT_EQ(m_notes.back().outcome, MCI_NOTIFY_SUCCESSFUL);
}

}  // namespace
}  // namespace media_test
