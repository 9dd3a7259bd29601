// Untrusted BMP input: every malformed, truncated, oversized or unsupported
// file is refused with nullopt, without reading out of bounds or taking
// memory for pixels that are not there.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "platform/gdi/codecs/bmp.h"
#include "tests/platform/gdi/codecs/allocation_probe.h"
#include "tests/platform/gdi/codecs/bmp_builder.h"

namespace codecs_test {
namespace {

using platform::codecs::DecodeBmp;
using platform::codecs::DecodeDib;

// Offsets inside a .bmp file (file header 14 bytes, then the info header).
constexpr std::size_t kOffBits = 10;
// File offset of the info header's own size field, which follows the 14-byte file header; later
// fields are placed for a 40-byte info header.
constexpr std::size_t kHeaderSize = 14;
constexpr std::size_t kWidth = 18;
constexpr std::size_t kHeight = 22;
constexpr std::size_t kPlanes = 26;
constexpr std::size_t kBitCount = 28;
constexpr std::size_t kCompression = 30;
// 14 + 32, the colours-used field of the info header.
constexpr std::size_t kColorsUsed = 46;
// 14 + 40: the red, green and blue masks follow a 40-byte info header in that order, 4 bytes
// apart.
constexpr std::size_t kMasks = 54;

// Little-endian, low byte first: 0x1234 is written as 34 12.
void SetU16(Bytes& b, std::size_t at, std::uint16_t v) {
  b.at(at) = static_cast<std::uint8_t>(v);
  b.at(at + 1) = static_cast<std::uint8_t>(v >> 8);
}

// Two rows of nine bytes, three 24-bit pixels each; height 3 in the table then claims a row the
// data lacks.
BmpSpec Rgb24() {
  BmpSpec spec;
  spec.rows = {{0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0}, {0xFF, 0xFF, 0xFF, 0, 0, 0, 0x20, 0x40, 0x80}};
  return spec;
}

// Each row holds three pixels at the given depth: 0xA0 at 1 bpp is 1, 0, 1 and 0x01 0x20 at 4 bpp
// is 0, 1, 2. Every index stays inside the palette, which is cut to two entries at 1 bpp.
BmpSpec Indexed(std::uint16_t bpp) {
  BmpSpec spec;
  spec.bitsPerPixel = bpp;
  spec.palette = {0x102030, 0x405060, 0x708090, 0xA0B0C0};
  if (bpp == 1) spec.palette.resize(2);
  spec.colorsUsed = static_cast<std::uint32_t>(spec.palette.size());
  spec.rows = bpp == 1 ? std::vector<Bytes>{{0xA0}, {0x60}}
            : bpp == 4 ? std::vector<Bytes>{{0x01, 0x20}, {0x32, 0x10}}
                       : std::vector<Bytes>{{0, 1, 2}, {3, 2, 1}};
  return spec;
}

// Compression 3 with 5-6-5 masks. Read little-endian, row one is 0xF800, 0x07E0 and 0x001F (pure
// red, green, blue), and row two is 0xFFFF, 0x0000 and 0x8410.
BmpSpec Bitfields16() {
  BmpSpec spec;
  spec.bitsPerPixel = 16;
  spec.compression = 3;
  spec.masks = {0xF800, 0x07E0, 0x001F};
  spec.rows = {{0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00}, {0xFF, 0xFF, 0, 0, 0x10, 0x84}};
  return spec;
}

// A 124-byte header with a fourth, alpha mask; negative height stores the rows top-down, and each
// 12-byte row is three 4-byte pixels.
BmpSpec V5Alpha32() {
  BmpSpec spec;
  spec.headerSize = 124;
  spec.height = -2;
  spec.bitsPerPixel = 32;
  spec.compression = 3;
  spec.masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
  spec.rows = {Bytes(12, 0x7F), Bytes(12, 0x80)};
  return spec;
}

// make builds the bytes anew for each run, so one case's file never leaks into another.
struct RejectCase {
  const char* name;
  std::function<Bytes()> make;
  bool fileHeaderOnly = false;  // the fault is in the 14-byte file header, which a packed DIB lacks
};

// Builds a valid file from spec and then applies change to its bytes, so each case differs from a
// good file by one fault.
Bytes Mutated(BmpSpec spec, const std::function<void(Bytes&)>& change) {
  Bytes file = BuildBmp(spec);
  change(file);
  return file;
}

std::vector<RejectCase> RejectCases() {
  // Offsets are file offsets; the DIB half of the test drops the first 14 bytes, which keeps every
  // info-header fault at the same place. "header size past the end" claims a 124-byte header but
  // cuts the file to 114 bytes.
  return {
      {"not BM", [] { return Mutated(Rgb24(), [](Bytes& b) { b[0] = 'X'; }); }, true},
      {"unknown header size", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU32(b, kHeaderSize, 41); }); }},
      {"header size past the end", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU32(b, kHeaderSize, 124); b.resize(14 + 100); }); }},
      {"width zero", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU32(b, kWidth, 0); }); }},
      {"width negative", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU32(b, kWidth, static_cast<std::uint32_t>(-3)); }); }},
      {"height zero", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU32(b, kHeight, 0); }); }},
      {"height INT_MIN", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU32(b, kHeight, 0x80000000u); }); }},
      {"100000 x 100000", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU32(b, kWidth, 100000); SetU32(b, kHeight, 100000); }); }},
      {"100000 x -100000", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU32(b, kWidth, 100000); SetU32(b, kHeight, static_cast<std::uint32_t>(-100000)); }); }},
      {"stride times height overflows 64 bits", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU32(b, kWidth, 0x7FFFFFFF); SetU32(b, kHeight, 0x7FFFFFFF); }); }},
      {"more rows than data", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU32(b, kHeight, 3); }); }},
      {"planes 2", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU16(b, kPlanes, 2); }); }},
      {"planes 0", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU16(b, kPlanes, 0); }); }},
      {"0 bits per pixel", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU16(b, kBitCount, 0); }); }},
      {"2 bits per pixel", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU16(b, kBitCount, 2); }); }},
      {"64 bits per pixel", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU16(b, kBitCount, 64); }); }},
      {"RLE8", [] { return Mutated(Indexed(8), [](Bytes& b) { SetU32(b, kCompression, 1); }); }},
      {"RLE4", [] { return Mutated(Indexed(4), [](Bytes& b) { SetU32(b, kCompression, 2); }); }},
      {"JPEG payload", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU32(b, kCompression, 4); }); }},
      {"PNG payload", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU32(b, kCompression, 5); }); }},
      {"unknown compression", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU32(b, kCompression, 77); }); }},
      {"bitfields on 24 bits", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU32(b, kCompression, 3); }); }},
      {"offset past the end", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU32(b, kOffBits, static_cast<std::uint32_t>(b.size() + 1)); }); }, true},
      {"offset 0xFFFFFFFF", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU32(b, kOffBits, 0xFFFFFFFFu); }); }, true},
      {"offset inside the file header", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU32(b, kOffBits, 4); }); }, true},
      {"offset inside the info header", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU32(b, kOffBits, 30); }); }, true},
      {"offset leaves rows short", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU32(b, kOffBits, 14 + 40 + 4); }); }, true},
      {"offset inside the palette", [] { return Mutated(Indexed(8), [](Bytes& b) { SetU32(b, kOffBits, 14 + 40 + 8); }); }, true},
      {"palette count past the end", [] { return Mutated(Indexed(8), [](Bytes& b) { SetU32(b, kColorsUsed, 200); }); }},
      {"palette count past 2^bpp", [] { return Mutated(Indexed(4), [](Bytes& b) { SetU32(b, kColorsUsed, 17); }); }},
      {"palette count 0xFFFFFFFF", [] { return Mutated(Rgb24(), [](Bytes& b) { SetU32(b, kColorsUsed, 0xFFFFFFFFu); }); }},
      {"red mask zero", [] { return Mutated(Bitfields16(), [](Bytes& b) { SetU32(b, kMasks, 0); }); }},
      {"green mask zero", [] { return Mutated(Bitfields16(), [](Bytes& b) { SetU32(b, kMasks + 4, 0); }); }},
      {"blue mask zero", [] { return Mutated(Bitfields16(), [](Bytes& b) { SetU32(b, kMasks + 8, 0); }); }},
      {"masks overlap", [] { return Mutated(Bitfields16(), [](Bytes& b) { SetU32(b, kMasks + 4, 0x0FE0); }); }},
      {"mask with a gap", [] { return Mutated(Bitfields16(), [](Bytes& b) { SetU32(b, kMasks, 0xF0F0); }); }},
      {"mask wider than the pixel", [] { return Mutated(Bitfields16(), [](Bytes& b) { SetU32(b, kMasks, 0x1F0000); }); }},
      {"core header with 16 bits", [] {
         // The 12-byte core header has 16-bit width, height and planes fields, so its bit count
         // sits at 14 + 10, not at kBitCount.
         BmpSpec spec = Rgb24();
         spec.headerSize = 12;
         return Mutated(spec, [](Bytes& b) { SetU16(b, 14 + 10, 16); });
       }},
      {"empty", [] { return Bytes{}; }},
  };
}

TEST(BmpReject, MalformedFilesFail) {
  for (const RejectCase& c : RejectCases()) {
    // Names the failing case in any report from this loop.
    SCOPED_TRACE(c.name);
    Bytes file = c.make();
    EXPECT_FALSE(DecodeBmp(file).has_value());
    // Faults marked fileHeaderOnly vanish once the file header is dropped. The size check keeps
    // subspan(14) in range, since "empty" has no 14 bytes to skip.
    if (!c.fileHeaderOnly && file.size() > 14) {
      EXPECT_FALSE(DecodeDib(std::span(file).subspan(14)).has_value());
    }
  }
}

// Without this, a base the decoder already refused would make each mutated case pass trivially.
TEST(BmpReject, ValidBasesOfTheRejectTableDecode) {
  // The table above only shows something if its unmutated files are good.
  for (const BmpSpec& spec : {Rgb24(), Indexed(1), Indexed(4), Indexed(8), Bitfields16(), V5Alpha32()}) {
    // BuildDib gives the same picture as a packed DIB, with no file header.
    EXPECT_TRUE(DecodeBmp(BuildBmp(spec)).has_value());
    EXPECT_TRUE(DecodeDib(BuildDib(spec)).has_value());
  }
}

TEST(BmpReject, EveryTruncationFails) {
  for (const BmpSpec& spec : {Rgb24(), Indexed(1), Indexed(4), Indexed(8), Bitfields16(), V5Alpha32()}) {
    const Bytes file = BuildBmp(spec);
    const Bytes dib = BuildDib(spec);
    // Every prefix from 0 bytes up to one byte short of the full file; the full file itself is
    // covered by the test above.
    for (std::size_t n = 0; n < file.size(); ++n) {
      // A fresh copy of exactly n bytes, so the sanitizer catches any read past it.
      Bytes head(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
      EXPECT_FALSE(DecodeBmp(head).has_value()) << "BMP cut to " << n << " of " << file.size() << " bytes";
    }
    // The same sweep over the packed DIB, where a prefix shorter than the info header must fail
    // too.
    for (std::size_t n = 0; n < dib.size(); ++n) {
      Bytes head(dib.begin(), dib.begin() + static_cast<std::ptrdiff_t>(n));
      EXPECT_FALSE(DecodeDib(head).has_value()) << "DIB cut to " << n << " of " << dib.size() << " bytes";
    }
  }
}

TEST(BmpReject, LargeHeadersWithoutDataTakeNoPixelMemory) {
  // 8192 x 8192 is exactly the pixel cap, so only the data check can refuse
  // it; it must do so before allocating 256 MB of pixels.
  struct Size {
    std::uint32_t width, height;
  };
  {
    // The probe does see pixel memory: a real 64 x 64 picture takes 16 KB.
    BmpSpec spec = Rgb24();
    spec.width = 64;
    spec.height = 64;
    spec.rows.assign(64, Bytes(64 * 3, 0x55));
    AllocationProbe probe;
    ASSERT_TRUE(DecodeBmp(BuildBmp(spec)).has_value());
    // Decoded pixels take four bytes each, whatever the file depth: 64 × 64 × 4 = 16384.
    EXPECT_GE(probe.Largest(), 64u * 64 * 4);
  }
  // One size exactly at the cap, one past it in both directions, and one very wide single row.
  for (Size size : {Size{8192, 8192}, Size{100000, 100000}, Size{0x7FFFFFFF, 1}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    // The base file has only two short rows of data, so each of these headers promises far more
    // pixels than follow.
    Bytes file = BuildBmp(Rgb24());
    SetU32(file, kWidth, size.width);
    SetU32(file, kHeight, size.height);
    AllocationProbe probe;
    EXPECT_FALSE(DecodeBmp(file).has_value());
    // 1 MiB is far below the 8192 × 8192 × 4 = 268435456 bytes a cap-sized picture would take.
    EXPECT_LT(probe.Largest(), 1u << 20);
  }
}

}  // namespace
}  // namespace codecs_test
