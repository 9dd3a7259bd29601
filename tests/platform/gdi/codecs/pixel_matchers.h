// Small helpers shared by the codec tests: colour constants and a readable
// comparison of a surface against expected pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/surface.h"

namespace codecs_test {

// Sets the alpha byte to 0xFF, e.g. Opaque(kRed) is 0xFFFF0000.
constexpr std::uint32_t Opaque(std::uint32_t rgb) { return 0xFF000000u | rgb; }

// These colour constants carry no alpha byte; wrap them in Opaque to compare with opaque surface
// pixels.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kBrown = 0x804020;

// Eight upper-case, zero-padded hex digits; the 16-byte buffer holds them and the terminator.
inline std::string Hex(std::uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", v);
  return text;
}

// Expected pixels are listed row by row, top row first.
inline ::testing::AssertionResult PixelsAre(const platform::Surface& surface, int width, int height,
                                            const std::vector<std::uint32_t>& expected) {
  // Size is checked first, so the loop below only indexes a matching surface; expected.at throws
  // if the list is shorter than width * height.
  if (surface.Width() != width || surface.Height() != height) {
    return ::testing::AssertionFailure() << "size " << surface.Width() << "x" << surface.Height() << ", expected "
                                         << width << "x" << height;
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Row-major index: in a 2 x 2 image, pixel (0, 1) is entry 2.
      std::uint32_t want = expected.at(static_cast<std::size_t>(y) * width + x);
      // Stops at the first mismatch, so a failure names a single pixel.
      if (surface.At(x, y) != want) {
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << Hex(surface.At(x, y))
                                             << ", expected " << Hex(want);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Exact comparison including alpha, with no message; PixelsAre gives the readable report.
inline bool SamePixels(const platform::Surface& a, const platform::Surface& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.At(x, y) != b.At(x, y)) return false;
    }
  }
  return true;
}

}  // namespace codecs_test
