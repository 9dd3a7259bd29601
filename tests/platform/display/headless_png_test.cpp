// Screenshots saved as PNG decode back to the pixels the screen shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/platform/display/headless_fixture.h"

#ifdef SONIMIRA_HAVE_PNG_CODEC
#include "platform/gdi/codecs/png.h"
#endif

namespace platform::display::testing {
namespace {

// Each test writes into its own temporary directory named after the test, and TearDown removes it.
// Without the PNG codec, SetUp skips the test.
class HeadlessPng : public HeadlessTest {
 protected:
  void SetUp() override {
#ifndef SONIMIRA_HAVE_PNG_CODEC
    GTEST_SKIP() << "built without the PNG codec";
#endif
    m_dir = std::filesystem::path(::testing::TempDir()) /
            ("display_png_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  // Reads the whole file as bytes and decodes it. Returns null when decoding fails, or always when
  // the build has no codec.
  std::shared_ptr<Surface> Load(const std::filesystem::path& path) {
#ifdef SONIMIRA_HAVE_PNG_CODEC
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto image = codecs::DecodePng(bytes);
    return image ? image->pixels : nullptr;
#else
    (void)path;
    return nullptr;
#endif
  }
  std::filesystem::path m_dir;
};

// The 50 by 30 surface at 10,10 is shaped to its left 25 columns. Screen x 40 is local column 30,
// outside the shape, so the desktop shows there.
TEST_F(HeadlessPng, ScreenAndSurfaceFilesDecodeToWhatIsShown) {
  const SurfaceId id = Window("W", RECT{10, 10, 60, 40}, 0xFFC0FFEE);
  m_backend.SetShape(id, {RECT{0, 0, 25, 30}});
  ASSERT_TRUE(m_backend.SaveScreenPng((m_dir / "screen.png").string()));
  ASSERT_TRUE(m_backend.SaveSurfacePng(id, (m_dir / "surface.png").string()));

  const auto screen = Load(m_dir / "screen.png");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->Width(), 1280);
  EXPECT_EQ(screen->Height(), 1024);
  EXPECT_EQ(screen->At(10, 10), 0xFFC0FFEEu);
  EXPECT_EQ(screen->At(40, 10), HeadlessBackend::kDesktopColor);  // shaped away

  const auto surface = Load(m_dir / "surface.png");
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->Width(), 50);
  // Only the colour bits are compared, so the alpha stored in the file does not matter.
  EXPECT_EQ(surface->At(40, 10) & 0xFFFFFF, 0xC0FFEEu);  // the surface's own pixels are unshaped
}

// An unknown id fails and leaves no file behind. A path whose directory does not exist fails too.
TEST_F(HeadlessPng, FailuresAreReported) {
  EXPECT_FALSE(m_backend.SaveSurfacePng(777, (m_dir / "none.png").string()));
  EXPECT_FALSE(std::filesystem::exists(m_dir / "none.png"));
  EXPECT_FALSE(m_backend.SaveScreenPng((m_dir / "missing" / "dir" / "x.png").string()));
}

}  // namespace
}  // namespace platform::display::testing
