/*
 * Builds an icon file from IconImages. Each image is first validated and encoded into its own
 * buffer, as a 32-bit DIB or an 8-bit palettised DIB. Then the 6-byte header and 16-byte directory
 * entries are written, with offsets computed from those buffer sizes, followed by the buffers in
 * the same order. Both encoders write a 40-byte header with doubled height, then bottom-up colour
 * rows, then the AND mask from TransparentPixels. One invalid image makes the whole result empty.
 */
#include <unordered_map>

#include "platform/gdi/codecs/byte_reader.h"
#include "platform/gdi/codecs/ico.h"
#include "platform/gdi/codecs/palette_quantizer.h"

namespace platform::codecs {

namespace {

constexpr int kMaxIconSide = 256;
constexpr std::uint32_t kInfoHeaderSize = 40;

bool IsValid(const IconImage& image) {
  const auto& pixels = image.color.pixels;
  if (!pixels || pixels->Width() != image.width || pixels->Height() != image.height) return false;
  // Sides stop at 256 because a directory byte of 0 stands for 256, and larger sides cannot be
  // expressed.
  if (image.width < 1 || image.width > kMaxIconSide || image.height < 1 || image.height > kMaxIconSide) return false;
  if (image.mask && (image.mask->Width() != image.width || image.mask->Height() != image.height)) return false;
  return true;
}

// Which pixels the AND mask makes transparent.
std::vector<bool> TransparentPixels(const IconImage& image, bool fromAlphaZero) {
  // A given mask decides first, where nonzero means transparent. Otherwise the 32-bit encoder
  // clears only alpha exactly 0. The 8-bit encoder clears alpha below 128, and only when hasAlpha
  // is set; for example, alpha 127 is cleared and 128 is kept.
  const platform::Surface& color = *image.color.pixels;
  std::vector<bool> transparent(static_cast<std::size_t>(image.width) * image.height, false);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      bool clear;
      if (image.mask) {
        clear = image.mask->At(x, y) != 0;
      } else if (fromAlphaZero) {
        clear = (color.At(x, y) >> 24) == 0;
      } else {
        clear = image.color.hasAlpha && (color.At(x, y) >> 24) < 128;
      }
      transparent[static_cast<std::size_t>(y) * image.width + x] = clear;
    }
  }
  return transparent;
}

// imageSize counts the colour rows plus the AND mask, everything after the header and palette.
void PutInfoHeader(std::vector<std::uint8_t>& out, const IconImage& image, int bitsPerPixel, std::uint32_t imageSize) {
  PutU32(out, kInfoHeaderSize);
  PutU32(out, static_cast<std::uint32_t>(image.width));
  PutU32(out, static_cast<std::uint32_t>(image.height * 2));  // colour rows, then mask rows
  PutU16(out, 1);
  PutU16(out, static_cast<std::uint16_t>(bitsPerPixel));
  PutU32(out, 0);  // BI_RGB
  PutU32(out, imageSize);
  PutU32(out, 0);
  PutU32(out, 0);
  PutU32(out, 0);  // full palette
  PutU32(out, 0);
}

void PutAndMask(std::vector<std::uint8_t>& out, const IconImage& image, const std::vector<bool>& transparent) {
  const std::size_t stride = (static_cast<std::size_t>(image.width) + 31) / 32 * 4;
  for (int y = image.height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(stride, 0);
    for (int x = 0; x < image.width; ++x) {
      // Bit 0x80 is the leftmost pixel of a byte; for example, x = 9 sets 0x40 in byte 1.
      if (transparent[static_cast<std::size_t>(y) * image.width + x]) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

std::uint32_t MaskSize(const IconImage& image) {
  // Mask rows are padded to 4 bytes. For example, width 20 and height 16 give 4 * 16 = 64 bytes.
  return static_cast<std::uint32_t>((image.width + 31) / 32 * 4 * image.height);
}

std::vector<std::uint8_t> Encode32(const IconImage& image) {
  const platform::Surface& color = *image.color.pixels;
  std::vector<std::uint8_t> out;
  // 32-bit colour rows need no padding. Writing each 0xAARRGGBB pixel as a little-endian dword
  // yields B, G, R, A and keeps alpha.
  PutInfoHeader(out, image, 32, static_cast<std::uint32_t>(image.width * image.height * 4) + MaskSize(image));
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) PutU32(out, color.At(x, y));
  }
  PutAndMask(out, image, TransparentPixels(image, true));
  return out;
}

// 8-bit palettised. Transparent pixels get a black entry of their own, so
// the colour rows add nothing where the mask clears; the opaque colours share
// the other entries (exactly when they fit, else by median cut).
std::vector<std::uint8_t> Encode8(const IconImage& image) {
  const platform::Surface& color = *image.color.pixels;
  const std::vector<bool> transparent = TransparentPixels(image, false);
  auto isClear = [&](int x, int y) { return transparent[static_cast<std::size_t>(y) * image.width + x]; };
  std::unordered_map<std::uint32_t, std::uint32_t> histogram;
  bool anyClear = false;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (isClear(x, y)) {
        anyClear = true;
      } else {
        // Alpha is dropped so that colours differing only in alpha share one entry. Transparent
        // pixels stay out of the histogram.
        ++histogram[color.At(x, y) & 0xFFFFFFu];
      }
    }
  }
  constexpr std::uint8_t kClearIndex = 0;
  // When any pixel is transparent, index 0 is reserved and the quantizer gets 255 slots; otherwise
  // it gets all 256.
  const std::size_t firstOpaque = anyClear ? 1 : 0;
  const Palette palette = QuantizePalette(histogram, 256 - firstOpaque);
  auto indexAt = [&](int x, int y) -> std::uint8_t {
    if (isClear(x, y)) return kClearIndex;
    // Opaque pixels map through the quantizer's table, shifted past the reserved entry when there
    // is one.
    return static_cast<std::uint8_t>(firstOpaque + palette.indexOf.at(color.At(x, y) & 0xFFFFFFu));
  };

  // 8-bit rows are one byte per pixel, padded to 4. For example, width 5 gives 8 bytes.
  const std::size_t stride = (static_cast<std::size_t>(image.width) + 3) / 4 * 4;
  std::vector<std::uint8_t> out;
  PutInfoHeader(out, image, 8, static_cast<std::uint32_t>(stride * image.height) + MaskSize(image));
  std::vector<std::uint32_t> entries(256, 0);  // entry 0 stays black for transparent pixels
  for (std::size_t i = 0; i < palette.entries.size(); ++i) entries[firstOpaque + i] = palette.entries[i];
  for (std::uint32_t rgb : entries) PutU32(out, rgb);  // B, G, R, 0 in memory
  for (int y = image.height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(stride, 0);
    for (int x = 0; x < image.width; ++x) row[x] = indexAt(x, y);
    out.insert(out.end(), row.begin(), row.end());
  }
  PutAndMask(out, image, transparent);
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodeIco(const std::vector<IconImage>& images) {
  // The directory's image count is a 16-bit field.
  if (images.empty() || images.size() > 0xFFFF) return {};
  std::vector<std::vector<std::uint8_t>> entries;
  for (const IconImage& image : images) {
    if (!IsValid(image)) return {};
    entries.push_back(image.color.bitsPerPixel == 32 ? Encode32(image) : Encode8(image));
    if (entries.back().empty()) return {};
  }

  std::vector<std::uint8_t> out;
  PutU16(out, 0);
  PutU16(out, 1);  // icon
  PutU16(out, static_cast<std::uint16_t>(images.size()));
  // The first image follows the 6-byte header and one 16-byte entry per image. For example, 3
  // images start at byte 54.
  std::uint64_t offset = 6 + 16 * images.size();
  for (std::size_t i = 0; i < images.size(); ++i) {
    const IconImage& image = images[i];
    const bool deep = image.color.bitsPerPixel == 32;
    // A side of 256 does not fit a byte and is written as 0, matching the reader.
    out.push_back(static_cast<std::uint8_t>(image.width == 256 ? 0 : image.width));
    out.push_back(static_cast<std::uint8_t>(image.height == 256 ? 0 : image.height));
    out.push_back(0);  // colour count: 0 for 256 colours and more
    out.push_back(0);
    PutU16(out, 1);
    // The depth in the directory follows the same choice made when the entry was encoded above.
    PutU16(out, deep ? 32 : 8);
    PutU32(out, static_cast<std::uint32_t>(entries[i].size()));
    PutU32(out, static_cast<std::uint32_t>(offset));
    offset += entries[i].size();
  }
  for (const auto& entry : entries) out.insert(out.end(), entry.begin(), entry.end());
  return out;
}

}  // namespace platform::codecs
