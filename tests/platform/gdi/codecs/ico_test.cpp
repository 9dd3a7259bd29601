// Icon files: palette, 32-bit and PNG entries, the directory cross-checks,
// picking by size, and our writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/gdi/codecs/ico.h"
#include "platform/gdi/codecs/png.h"
#include "tests/platform/gdi/codecs/allocation_probe.h"
#include "tests/platform/gdi/codecs/bmp_builder.h"
#include "tests/platform/gdi/codecs/pixel_matchers.h"
#include "tests/platform/gdi/codecs/png_fixture.h"

namespace codecs_test {
namespace {

using platform::codecs::DecodeIco;
using platform::codecs::DecodedImage;
using platform::codecs::EncodeIco;
using platform::codecs::EncodePng;
using platform::codecs::IconImage;
using platform::codecs::PickIconImage;

// Mask pixels are compared with this value; 0 marks an opaque pixel.
constexpr std::uint32_t kClear = 0xFFFFFFFFu;  // AND mask: transparent

// bitCount goes into the directory as given, so the directory value can differ from the image
// data.
struct Entry {
  std::uint8_t width;  // directory bytes: 0 means 256
  std::uint8_t height;
  Bytes data;
  std::uint16_t bitCount = 0;
};

// Writes a 6-byte header (reserved 0, type 1, count) and then one 16-byte entry per image, with
// data in order after the directory. With two entries the first image starts at 6 + 32 = 38.
Bytes BuildIco(const std::vector<Entry>& entries) {
  Bytes out;
  PutU16(out, 0);
  PutU16(out, 1);
  PutU16(out, static_cast<std::uint32_t>(entries.size()));
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
  for (const Entry& e : entries) {
    // Width, height, colour count 0, reserved 0.
    out.insert(out.end(), {e.width, e.height, 0, 0});
    PutU16(out, 1);
    PutU16(out, e.bitCount);
    PutU32(out, static_cast<std::uint32_t>(e.data.size()));
    PutU32(out, offset);
    offset += static_cast<std::uint32_t>(e.data.size());
  }
  for (const Entry& e : entries) out.insert(out.end(), e.data.begin(), e.data.end());
  return out;
}

// An icon DIB: the header's height counts colour and mask rows. BuildDib
// stores the listed rows bottom-up, so listing the mask rows first puts them
// after the colour rows, as icons have them.
Bytes IconDib(BmpSpec colour, const std::vector<Bytes>& maskRows) {
  // Colour and mask share one header, so the stored height counts both; decoders halve it.
  colour.height *= 2;
  std::vector<Bytes> rows = maskRows;
  rows.insert(rows.end(), colour.rows.begin(), colour.rows.end());
  colour.rows = rows;
  return BuildDib(colour);
}

// 4 x 2, 4 bits per pixel, indices 0 1 2 3 / 3 2 1 0, with a mask.
Bytes PaletteIconDib() {
  BmpSpec spec;
  spec.width = 4;
  spec.height = 2;
  spec.bitsPerPixel = 4;
  spec.palette = {kRed, kGreen, kBlue, kWhite};
  spec.colorsUsed = 4;
  // Nibbles read high first: 0x01 0x23 gives indices 0 1 2 3 and 0x32 0x10 gives 3 2 1 0.
  spec.rows = {{0x01, 0x23}, {0x32, 0x10}};
  // 1-bit mask rows: 0x40 is 0100, clearing the second pixel of the top row, and 0x90 is 1001,
  // clearing the two ends of the bottom row.
  return IconDib(spec, {{0x40}, {0x90}});
}
const std::vector<std::uint32_t> kPaletteIconPixels = {Opaque(kRed),   Opaque(kGreen), Opaque(kBlue),  Opaque(kWhite),
                                                       Opaque(kWhite), Opaque(kBlue),  Opaque(kGreen), Opaque(kRed)};
const std::vector<std::uint32_t> kPaletteIconMask = {0, kClear, 0, 0, kClear, 0, 0, kClear};

// Pixels are stored blue, green, red, alpha, so 10 20 30 alpha reads as 0xAA302010. The second
// pixel always has alpha 0, and the top mask row clears that same pixel.
Bytes AlphaIconDib(std::uint8_t alpha) {
  BmpSpec spec;
  spec.width = 2;
  spec.height = 2;
  spec.bitsPerPixel = 32;
  spec.rows = {{0x10, 0x20, 0x30, alpha, 0x40, 0x50, 0x60, 0}, {0x70, 0x80, 0x90, alpha, 0xA0, 0xB0, 0xC0, alpha}};
  return IconDib(spec, {{0x40}, {0x00}});
}

platform::Surface PngPicture() {
  platform::Surface s(3, 3);
  // Alpha steps by 28 from 0 to 224 across the nine pixels, so the PNG entry really carries
  // transparency.
  for (int i = 0; i < 9; ++i) s.Set(i % 3, i / 3, (static_cast<std::uint32_t>(i * 28) << 24) | 0x336699u);
  return s;
}

// Entries two and three differ only in alpha, 0x80 and 0. With all alpha zero the decoder must
// fall back to the AND mask.
TEST(IcoDecode, ReadsPaletteAlphaOpaqueAndPngEntries) {
  const Bytes file = BuildIco({{4, 2, PaletteIconDib(), 4},
                               {2, 2, AlphaIconDib(0x80), 32},
                               {2, 2, AlphaIconDib(0), 32},
                               {3, 3, EncodePng(PngPicture(), true), 32}});
  const auto images = DecodeIco(file);
  ASSERT_EQ(images.size(), 4u);

  const IconImage& palette = images[0];
  EXPECT_EQ(palette.width, 4);
  EXPECT_EQ(palette.height, 2);
  EXPECT_EQ(palette.color.bitsPerPixel, 4);
  EXPECT_TRUE(PixelsAre(*palette.color.pixels, 4, 2, kPaletteIconPixels));
  ASSERT_NE(palette.mask, nullptr);
  EXPECT_TRUE(PixelsAre(*palette.mask, 4, 2, kPaletteIconMask));

  // Alpha carries the transparency: no AND mask.
  const IconImage& alpha = images[1];
  EXPECT_TRUE(alpha.color.hasAlpha);
  EXPECT_EQ(alpha.mask, nullptr);
  // Pixel alpha passes through unchanged, including the 0 on the second pixel.
  EXPECT_TRUE(PixelsAre(*alpha.color.pixels, 2, 2, {0x80302010, 0x00605040, 0x80908070, 0x80C0B0A0}));

  // All alpha zero: opaque colours, and the AND mask decides.
  const IconImage& opaque = images[2];
  EXPECT_FALSE(opaque.color.hasAlpha);
  ASSERT_NE(opaque.mask, nullptr);
  EXPECT_TRUE(PixelsAre(*opaque.color.pixels, 2, 2, {0xFF302010, 0xFF605040, 0xFF908070, 0xFFC0B0A0}));
  EXPECT_TRUE(PixelsAre(*opaque.mask, 2, 2, {0, kClear, 0, 0}));

  const IconImage& png = images[3];
  EXPECT_EQ(png.mask, nullptr);
  EXPECT_TRUE(png.color.hasAlpha);
  EXPECT_TRUE(SamePixels(*png.color.pixels, PngPicture()));
}

TEST(IcoDecode, LeavesOutEntriesThatDisagreeWithTheDirectory) {
  Bytes notDoubled = PaletteIconDib();
  // Offset 8 of the DIB is its height field.
  SetU32(notDoubled, 8, 2);  // header height 2: no room counted for the mask
  Bytes topDown = PaletteIconDib();
  SetU32(topDown, 8, static_cast<std::uint32_t>(-4));
  Bytes noMask = PaletteIconDib();
  // The two mask rows are one byte each, padded to four: 8 bytes.
  noMask.resize(noMask.size() - 8);
  // 4000 x 4000 in a valid IHDR: 64 MB of pixels if decoded before the check.
  const Bytes hugePng = WithPngSize(EncodePng(PngPicture(), true), 4000, 4000);

  struct Case {
    const char* name;
    Entry entry;
  };
  for (const Case& c : {Case{"directory width differs", {16, 2, PaletteIconDib()}},
                        Case{"directory height differs", {4, 4, PaletteIconDib()}},
                        Case{"256 in the directory, 4 in the header", {0, 2, PaletteIconDib()}},
                        Case{"height not doubled", {4, 2, notDoubled}},
                        Case{"top-down rows", {4, 2, topDown}},
                        Case{"mask rows missing", {4, 2, noMask}},
                        Case{"PNG size differs", {2, 3, EncodePng(PngPicture(), true)}},
                        Case{"PNG size far larger than the directory", {3, 3, hugePng}},
                        Case{"not an image", {4, 2, Bytes(64, 0x5A)}}}) {
    SCOPED_TRACE(c.name);
    AllocationProbe probe;
    // Each bad entry comes first with a good one after it, so skipping the bad one must not stop
    // the good one from being read.
    const auto images = DecodeIco(BuildIco({c.entry, {4, 2, PaletteIconDib()}}));
    ASSERT_EQ(images.size(), 1u);
    EXPECT_TRUE(PixelsAre(*images[0].color.pixels, 4, 2, kPaletteIconPixels));
    // The huge PNG case passes this bound only if the size check comes before any pixel
    // allocation.
    EXPECT_LT(probe.Largest(), 1u << 20);
  }
}

TEST(IcoDecode, EntriesOutsideTheFileAreLeftOut) {
  Bytes file = BuildIco({{4, 2, PaletteIconDib()}, {4, 2, PaletteIconDib()}});
  // Directory entries start at 6, with the offset 12 bytes and the size 8 bytes into each 16-byte
  // entry.
  SetU32(file, 6 + 12, 0xFFFFFFF0u);        // first entry's offset
  SetU32(file, 6 + 16 + 8, 0x7FFFFFFFu);    // second entry's size
  // Both entries point outside the file, so neither survives.
  EXPECT_TRUE(DecodeIco(file).empty());
}

TEST(IcoDecode, RejectsFilesThatAreNotIcons) {
  const Bytes good = BuildIco({{4, 2, PaletteIconDib()}});
  ASSERT_EQ(DecodeIco(good).size(), 1u);
  Bytes cursor = good;
  // Byte 2 is the type: 2 marks a cursor, not an icon.
  cursor[2] = 2;
  Bytes reserved = good;
  reserved[0] = 1;
  Bytes countPastEnd = good;
  // 65535 entries need far more directory than the file holds.
  countPastEnd[4] = 0xFF;
  countPastEnd[5] = 0xFF;
  Bytes noEntries = good;
  noEntries[4] = 0;
  for (const Bytes& file : {Bytes{}, cursor, reserved, countPastEnd, noEntries}) EXPECT_TRUE(DecodeIco(file).empty());
}

TEST(IcoDecode, EveryTruncationLosesTheCutEntriesOnly) {
  const Bytes file = BuildIco({{4, 2, PaletteIconDib()}, {3, 3, EncodePng(PngPicture(), true)}});
  const auto full = DecodeIco(file);
  ASSERT_EQ(full.size(), 2u);
  for (std::size_t n = 0; n < file.size(); ++n) {
    Bytes head(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
    const auto images = DecodeIco(head);
    // No prefix may keep every entry. The entries that are kept must be the leading ones, pixel
    // for pixel.
    ASSERT_LT(images.size(), full.size()) << "cut to " << n;
    for (std::size_t i = 0; i < images.size(); ++i) {
      EXPECT_TRUE(SamePixels(*images[i].color.pixels, *full[i].color.pixels)) << "cut to " << n;
    }
  }
}

// A blank surface with no mask, differing only in size and depth for the picking test.
IconImage Plain(int size, int bitsPerPixel) {
  IconImage image;
  image.width = size;
  image.height = size;
  image.color.pixels = std::make_shared<platform::Surface>(size, size);
  image.color.bitsPerPixel = bitsPerPixel;
  return image;
}

TEST(IcoPick, PrefersExactThenLargerThenSmallerThenDeeper) {
  const std::vector<IconImage> images = {Plain(16, 8), Plain(32, 8), Plain(32, 32), Plain(48, 8)};
  struct Case {
    int cx, cy;
    std::size_t expected;
  };
  // 24 and 20 take the next larger size, 32, and its 32-bit entry over the 8-bit one; 64 falls
  // back to the largest, 48; 8 takes the smallest larger size, 16. 0 × 0 and −1 × 32 pick the same
  // entry as 32 × 32.
  for (Case c : {Case{16, 16, 0}, Case{32, 32, 2}, Case{48, 48, 3}, Case{24, 24, 2}, Case{20, 20, 2},
                 Case{64, 64, 3}, Case{8, 8, 0}, Case{0, 0, 2}, Case{-1, 32, 2}}) {
    SCOPED_TRACE(std::to_string(c.cx) + " x " + std::to_string(c.cy));
    EXPECT_EQ(PickIconImage(images, c.cx, c.cy), &images[c.expected]);
  }
  // An empty list has nothing to point at.
  EXPECT_EQ(PickIconImage({}, 32, 32), nullptr);
}

IconImage Painted(int size, int bitsPerPixel) {
  IconImage image = Plain(size, bitsPerPixel);
  platform::Surface& s = *image.color.pixels;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // A few colours in bands, and a transparent corner.
      const bool corner = x + y < size / 4;
      const std::uint32_t rgb = (x / 4 % 3 == 0) ? kRed : (y / 4 % 2 == 0) ? kBrown : 0x2060A0;
      s.Set(x, y, corner ? 0x00000000u : (0xFF000000u | rgb));
    }
  }
  image.color.hasAlpha = true;
  return image;
}

TEST(IcoEncode, RoundTripsPaletteAndAlphaImages) {
  IconImage masked = Painted(16, 8);
  masked.mask = std::make_shared<platform::Surface>(16, 16);
  masked.mask->Set(15, 15, kClear);  // the explicit mask wins over alpha
  masked.color.hasAlpha = false;
  // Mixes explicit-mask and alpha images at 8 bits with 32-bit ones, up to the largest size a
  // directory byte can hold.
  const std::vector<IconImage> images = {masked, Painted(24, 8), Painted(32, 32), Painted(256, 32)};
  const Bytes file = EncodeIco(images);
  ASSERT_FALSE(file.empty());
  // Width byte of the fourth directory entry, at 6 + 3 × 16.
  EXPECT_EQ(file[6 + 3 * 16], 0) << "256 is written as 0 in the directory";

  const auto decoded = DecodeIco(file);
  ASSERT_EQ(decoded.size(), images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    SCOPED_TRACE(i);
    const IconImage& in = images[i];
    const IconImage& out = decoded[i];
    ASSERT_EQ(out.width, in.width);
    ASSERT_EQ(out.height, in.height);
    EXPECT_EQ(out.color.bitsPerPixel, in.color.bitsPerPixel);
    // 32-bit entries keep alpha, so they must come back exactly.
    if (in.color.bitsPerPixel == 32) {
      EXPECT_TRUE(SamePixels(*out.color.pixels, *in.color.pixels));
      continue;
    }
    // Palette entries: opaque pixels keep their colour, masked ones are black.
    ASSERT_NE(out.mask, nullptr);
    for (int y = 0; y < in.height; ++y) {
      for (int x = 0; x < in.width; ++x) {
        // An explicit mask takes priority over alpha. In masked, the transparent corner therefore
        // stays set and decodes as opaque black, 0x00000000 | 0xFF000000.
        const bool clear = in.mask ? in.mask->At(x, y) != 0 : (in.color.pixels->At(x, y) >> 24) < 128;
        ASSERT_EQ(out.mask->At(x, y), clear ? kClear : 0u) << x << ", " << y;
        const std::uint32_t want = clear ? Opaque(kBlack) : (in.color.pixels->At(x, y) | 0xFF000000u);
        ASSERT_EQ(out.color.pixels->At(x, y), want) << x << ", " << y;
      }
    }
  }
}

TEST(IcoEncode, ReducesManyColoursToANearPalette) {
  // 64 x 64 distinct colours (a red-green ramp) and a transparent corner.
  IconImage ramp = Plain(64, 8);
  ramp.color.hasAlpha = true;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool clear = x < 4 && y < 4;
      // Red steps by 4 across, green by 4 down, blue fixed at 0x80, so all 4096 pixels differ.
      ramp.color.pixels->Set(x, y, clear ? 0u : 0xFF000000u | static_cast<std::uint32_t>(x * 4) << 16 | static_cast<std::uint32_t>(y * 4) << 8 | 0x80u);
    }
  }
  const auto decoded = DecodeIco(EncodeIco({ramp}));
  ASSERT_EQ(decoded.size(), 1u);
  const platform::Surface& out = *decoded[0].color.pixels;
  int worst = 0;
  long total = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool clear = x < 4 && y < 4;
      ASSERT_EQ(decoded[0].mask->At(x, y), clear ? kClear : 0u);
      if (clear) {
        // The encoder keeps a pure black entry for masked pixels, leaving 255 entries for the
        // colours.
        ASSERT_EQ(out.At(x, y), Opaque(kBlack)) << "transparent pixels keep a pure black entry";
        continue;
      }
      for (int shift : {16, 8, 0}) {
        const int a = static_cast<int>((out.At(x, y) >> shift) & 0xFF);
        const int e = static_cast<int>((ramp.color.pixels->At(x, y) >> shift) & 0xFF);
        worst = std::max(worst, std::abs(a - e));
        total += std::abs(a - e);
      }
    }
  }
  // 4096 colours in 255 entries: groups of about 16 neighbouring colours
  // (4 steps of 4 each way), so errors stay around the group's half-width.
  EXPECT_LE(worst, 16);
  // Average error per channel; integer division rounds it down.
  EXPECT_LE(total / (64 * 64 * 3), 5);
}

TEST(IcoEncode, RefusesImagesItCannotWrite) {
  // Larger than the 256 a directory byte can express.
  IconImage tooBig = Plain(257, 32);
  IconImage sizeMismatch = Plain(16, 32);
  // The declared width no longer matches the 16 × 16 surface.
  sizeMismatch.width = 32;
  IconImage noPixels = Plain(16, 32);
  noPixels.color.pixels = nullptr;
  IconImage maskMismatch = Plain(16, 8);
  maskMismatch.mask = std::make_shared<platform::Surface>(8, 8);

  EXPECT_FALSE(EncodeIco({Plain(16, 8)}).empty()) << "a plain image must be writable";
  for (const IconImage& bad : {tooBig, sizeMismatch, noPixels, maskMismatch}) {
    // One unwritable image makes the whole file fail, even next to a good one.
    EXPECT_TRUE(EncodeIco({Plain(16, 8), bad}).empty());
  }
  // A file with no images is refused as well.
  EXPECT_TRUE(EncodeIco({}).empty());
}

}  // namespace
}  // namespace codecs_test
