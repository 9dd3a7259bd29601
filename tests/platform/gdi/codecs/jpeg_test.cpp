// JPEG through libjpeg: colour, greyscale and CMYK, baseline and
// progressive, and clean failure on damaged or oversized streams.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gdi/codecs/jpeg.h"
#include "tests/platform/gdi/codecs/allocation_probe.h"
#include "tests/platform/gdi/codecs/jpeg_fixture.h"
#include "tests/platform/gdi/codecs/pixel_matchers.h"

namespace codecs_test {
namespace {

using platform::codecs::DecodeJpeg;

constexpr std::uint32_t kColors[4] = {0xE02010, 0x20C040, 0x3050D0, 0xF0F0F0};
constexpr std::uint32_t kGreys[4] = {0x000000, 0x555555, 0xAAAAAA, 0xFFFFFF};

// JPEG is lossy: channels within a tolerance, alpha exactly opaque.
::testing::AssertionResult Near(std::uint32_t actual, std::uint32_t expectedRgb, int tolerance) {
  if ((actual >> 24) != 0xFF) return ::testing::AssertionFailure() << Hex(actual) << " is not opaque";
  for (int shift : {16, 8, 0}) {
    const int a = static_cast<int>((actual >> shift) & 0xFF), e = static_cast<int>((expectedRgb >> shift) & 0xFF);
    if (std::abs(a - e) > tolerance) {
      return ::testing::AssertionFailure() << Hex(actual) << " is not near " << Hex(expectedRgb);
    }
  }
  return ::testing::AssertionSuccess();
}

// The centre of each quadrant, away from the blurred edges.
void ExpectQuadrants(const platform::Surface& s, const std::uint32_t (&colors)[4], int tolerance) {
  const int w = s.Width(), h = s.Height();
  EXPECT_TRUE(Near(s.At(w / 4, h / 4), colors[0], tolerance));
  EXPECT_TRUE(Near(s.At(3 * w / 4, h / 4), colors[1], tolerance));
  EXPECT_TRUE(Near(s.At(w / 4, 3 * h / 4), colors[2], tolerance));
  EXPECT_TRUE(Near(s.At(3 * w / 4, 3 * h / 4), colors[3], tolerance));
}

TEST(Jpeg, DecodesColourGreyAndCmykBaselineAndProgressive) {
  struct Case {
    const char* name;
    JpegKind kind;
    bool progressive;
    int bitsPerPixel;
  };
  for (const Case& c : {Case{"colour baseline", JpegKind::kColor, false, 24},
                        Case{"colour progressive", JpegKind::kColor, true, 24},
                        Case{"grey baseline", JpegKind::kGray, false, 8},
                        Case{"grey progressive", JpegKind::kGray, true, 8},
                        Case{"CMYK baseline", JpegKind::kCmyk, false, 32},
                        Case{"CMYK progressive", JpegKind::kCmyk, true, 32}}) {
    SCOPED_TRACE(c.name);
    const auto& colors = c.kind == JpegKind::kGray ? kGreys : kColors;
    // An odd size: partial blocks at the right and bottom edges.
    const auto file = CompressJpeg(Quadrants(37, 21, colors), {c.kind, c.progressive, 95});
    auto image = DecodeJpeg(file);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->pixels->Width(), 37);
    EXPECT_EQ(image->pixels->Height(), 21);
    EXPECT_EQ(image->bitsPerPixel, c.bitsPerPixel);
    EXPECT_FALSE(image->hasAlpha);
    ExpectQuadrants(*image->pixels, colors, 8);
  }
}

std::vector<std::uint8_t> SmallJpeg(bool progressive) {
  return CompressJpeg(Quadrants(16, 16, kColors), {JpegKind::kColor, progressive, 80});
}

TEST(Jpeg, EveryTruncationFails) {
  for (bool progressive : {false, true}) {
    const auto file = SmallJpeg(progressive);
    ASSERT_TRUE(DecodeJpeg(file).has_value());
    for (std::size_t n = 0; n < file.size(); ++n) {
      std::vector<std::uint8_t> head(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
      EXPECT_FALSE(DecodeJpeg(head).has_value())
          << (progressive ? "progressive" : "baseline") << " cut to " << n << " of " << file.size();
    }
  }
}

// Offset of the frame header's height field (after FFC0 or FFC2, the
// length and the sample precision).
std::size_t FrameSizeOffset(const std::vector<std::uint8_t>& file) {
  for (std::size_t i = 2; i + 1 < file.size(); ++i) {
    if (file[i] == 0xFF && (file[i + 1] == 0xC0 || file[i + 1] == 0xC2)) return i + 5;
  }
  return 0;
}

std::vector<std::uint8_t> WithFrameSize(std::vector<std::uint8_t> file, std::uint16_t width, std::uint16_t height) {
  const std::size_t at = FrameSizeOffset(file);
  file.at(at) = static_cast<std::uint8_t>(height >> 8);
  file.at(at + 1) = static_cast<std::uint8_t>(height);
  file.at(at + 2) = static_cast<std::uint8_t>(width >> 8);
  file.at(at + 3) = static_cast<std::uint8_t>(width);
  return file;
}

TEST(Jpeg, RefusesDamagedAndOversizedStreams) {
  const auto good = SmallJpeg(false);
  ASSERT_NE(FrameSizeOffset(good), 0u);
  ASSERT_TRUE(DecodeJpeg(WithFrameSize(good, 16, 16)).has_value()) << "the size patch itself must keep the file valid";

  std::vector<std::uint8_t> garbage(300);
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 37 + 11);
  std::vector<std::uint8_t> soiThenGarbage = garbage;
  soiThenGarbage[0] = 0xFF;
  soiThenGarbage[1] = 0xD8;

  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  for (const Case& c : {Case{"empty", {}}, Case{"garbage", garbage}, Case{"start marker then garbage", soiThenGarbage},
                        Case{"width 0", WithFrameSize(good, 0, 16)}, Case{"height 0", WithFrameSize(good, 16, 0)},
                        Case{"65000 x 65000", WithFrameSize(good, 65000, 65000)},
                        Case{"more rows than data", WithFrameSize(good, 16, 64)}}) {
    SCOPED_TRACE(c.name);
    AllocationProbe probe;
    EXPECT_FALSE(DecodeJpeg(c.bytes).has_value());
    // 65000 x 65000 is over the pixel cap: refused before any pixel memory.
    EXPECT_LT(probe.Largest(), 1u << 20);
  }
}

TEST(Jpeg, RefusesProgressiveStreamsWithAbsurdlyManyScans) {
  // Each scan is a pass over the whole picture: thousands of tiny scans make
  // a small file very slow to decode. Real encoders write about ten.
  const platform::Surface picture = Quadrants(16, 16, kGreys);
  auto many = DecodeJpeg(CompressGrayWithScans(picture, 200));
  ASSERT_TRUE(many.has_value()) << "200 scans are allowed";
  // 200 scans leave the low bits of most coefficients unsent: a coarse picture.
  ExpectQuadrants(*many->pixels, kGreys, 32);
  EXPECT_FALSE(DecodeJpeg(CompressGrayWithScans(picture, 300)).has_value());
}

TEST(Jpeg, DamagedBytesGiveAFailureOrAPictureOfTheStatedSize) {
  // Flipping any single byte must never crash or read out of bounds; libjpeg
  // cannot notice every damaged coefficient, so a picture may still come back.
  const auto good = SmallJpeg(true);
  for (std::size_t i = 0; i < good.size(); ++i) {
    std::vector<std::uint8_t> damaged = good;
    damaged[i] ^= 0xFF;
    auto image = DecodeJpeg(damaged);
    if (image) {
      EXPECT_GT(image->pixels->Width(), 0) << "byte " << i;
      EXPECT_GT(image->pixels->Height(), 0) << "byte " << i;
    }
  }
}

}  // namespace
}  // namespace codecs_test
