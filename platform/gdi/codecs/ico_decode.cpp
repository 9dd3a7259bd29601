/*
 * Reads an icon directory and slices each entry's bytes out of the file. Each entry is decoded as
 * PNG when it starts with the PNG signature, else as a DIB followed by an AND mask. Only entries
 * whose decoded size matches the directory's width and height are kept. Entries are independent:
 * one that fails is skipped, and the rest still decode. PickIconImage then ranks the decoded
 * images by a tuple key.
 */
#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "platform/gdi/codecs/byte_reader.h"
#include "platform/gdi/codecs/dib_reader.h"
#include "platform/gdi/codecs/ico.h"
#include "platform/gdi/codecs/png.h"

namespace platform::codecs {

namespace {

constexpr std::uint64_t kDirectoryHeaderSize = 6;
constexpr std::uint64_t kDirectoryEntrySize = 16;
constexpr std::uint16_t kIconType = 1;
constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr int kStandardIconSize = 32;

bool IsPng(std::span<const std::uint8_t> data) {
  return data.size() >= 8 && std::equal(std::begin(kPngSignature), std::end(kPngSignature), data.begin());
}

// PNG keeps its size big-endian in the IHDR chunk that must come first.
// Checking it against the directory before decoding means a lying entry
// cannot make us allocate a large picture.
bool PngSizeIs(std::span<const std::uint8_t> data, int width, int height) {
  // After the 8-byte signature come the IHDR length and type (4 bytes each), so width and height
  // sit at bytes 16..23.
  if (data.size() < 24) return false;
  auto be32 = [&data](std::size_t at) {
    return (std::uint32_t{data[at]} << 24) | (std::uint32_t{data[at + 1]} << 16) | (std::uint32_t{data[at + 2]} << 8) |
           data[at + 3];
  };
  return be32(16) == static_cast<std::uint32_t>(width) && be32(20) == static_cast<std::uint32_t>(height);
}

std::optional<IconImage> DecodePngEntry(std::span<const std::uint8_t> data, int width, int height) {
  if (!PngSizeIs(data, width, height)) return std::nullopt;
  auto color = DecodePng(data);
  // The size is checked again after decoding, in case the decoder reads dimensions other than
  // those in the IHDR bytes checked above.
  if (!color || color->pixels->Width() != width || color->pixels->Height() != height) return std::nullopt;
  return IconImage{std::move(*color), nullptr, width, height};
}

// The AND mask: one bit per pixel, 1 = transparent, bottom-up rows padded to
// 4 bytes, right after the colour rows.
std::shared_ptr<platform::Surface> ReadAndMask(std::span<const std::uint8_t> data, std::uint64_t offset,
                                               int width, int height) {
  auto mask = platform::Surface::Create(width, height);
  if (!mask) return nullptr;
  // Each mask row is one bit per pixel, rounded up to 4 bytes. For example, width 20 gives (20 +
  // 31) / 32 * 4 = 4 bytes.
  const std::uint64_t stride = (static_cast<std::uint64_t>(width) + 31) / 32 * 4;
  for (int row = 0; row < height; ++row) {
    const std::uint8_t* src = data.data() + offset + stride * static_cast<std::uint64_t>(row);
    std::uint32_t* dst = mask->Row(height - 1 - row);
    // Bit 7 of byte x / 8 is pixel x; for example, x = 9 reads bit 6 of byte 1.
    for (int x = 0; x < width; ++x) dst[x] = (src[x / 8] >> (7 - x % 8)) & 1 ? 0xFFFFFFFFu : 0u;
  }
  return mask;
}

std::optional<IconImage> DecodeDibEntry(std::span<const std::uint8_t> data, int width, int height) {
  auto layout = ParseDib(data, DibKind::kIconEntry, std::nullopt);
  if (!layout || layout->width != width || layout->height != height) return std::nullopt;
  // The mask begins right after the colour rows. height here is the colour height, half of the
  // header's.
  const std::uint64_t maskOffset = layout->bitsOffset + layout->stride * static_cast<std::uint64_t>(height);
  const std::uint64_t maskStride = (static_cast<std::uint64_t>(width) + 31) / 32 * 4;
  // ParseDib only proved that the colour rows fit, and ReadAndMask reads without checks. Hence
  // this check on the mask bytes.
  if (!ByteReader(data).Has(maskOffset, maskStride * static_cast<std::uint64_t>(height))) return std::nullopt;
  auto color = DecodeDibPixels(data, *layout);
  if (!color) return std::nullopt;
  std::shared_ptr<platform::Surface> mask;
  // A 32-bit image with real alpha gets no mask. A 32-bit image whose alpha is all zero was made
  // opaque, so its AND mask is read and provides the transparency.
  if (!(color->bitsPerPixel == 32 && color->hasAlpha)) {
    mask = ReadAndMask(data, maskOffset, width, height);
    if (!mask) return std::nullopt;
  }
  return IconImage{std::move(*color), std::move(mask), width, height};
}

}  // namespace

std::vector<IconImage> DecodeIco(std::span<const std::uint8_t> file) {
  ByteReader in(file);
  // The reserved word must be 0 and the type 1. Any other type is not treated as an icon file.
  if (!in.Has(0, kDirectoryHeaderSize) || *in.U16(0) != 0 || *in.U16(2) != kIconType) return {};
  const std::uint16_t count = *in.U16(4);
  // count is at most 65535, so the directory is at most about 1 MB. It must fit whole before any
  // entry is read.
  if (!in.Has(kDirectoryHeaderSize, count * kDirectoryEntrySize)) return {};

  std::vector<IconImage> images;
  for (std::uint16_t i = 0; i < count; ++i) {
    const std::uint64_t entry = kDirectoryHeaderSize + i * kDirectoryEntrySize;
    const int width = *in.U8(entry) == 0 ? 256 : *in.U8(entry);
    const int height = *in.U8(entry + 1) == 0 ? 256 : *in.U8(entry + 1);
    // The entry's size is at byte 8 and its offset at byte 12. Bytes returns nullopt when the
    // range leaves the file, and that entry is skipped.
    auto data = in.Bytes(*in.U32(entry + 12), *in.U32(entry + 8));
    if (!data) continue;
    auto image = IsPng(*data) ? DecodePngEntry(*data, width, height) : DecodeDibEntry(*data, width, height);
    if (image) images.push_back(std::move(*image));
  }
  return images;
}

const IconImage* PickIconImage(const std::vector<IconImage>& images, int cx, int cy) {
  if (cx <= 0) cx = kStandardIconSize;
  if (cy <= 0) cy = kStandardIconSize;
  // Smaller keys are better: not smaller than asked first, then nearest in
  // size, then deepest.
  auto key = [cx, cy](const IconImage& image) {
    const bool coversRequest = image.width >= cx && image.height >= cy;
    const int distance = std::abs(image.width - cx) + std::abs(image.height - cy);
    return std::make_tuple(coversRequest ? 0 : 1, distance, -image.color.bitsPerPixel);
  };
  const IconImage* best = nullptr;
  // For example, a request for 32 × 32 against images of 16, 48 and 64 pixels gives keys (1, 32,
  // ·), (0, 32, ·) and (0, 64, ·). The 48-pixel image wins, and equal keys keep the earlier image.
  for (const IconImage& image : images) {
    if (!best || key(image) < key(*best)) best = &image;
  }
  return best;
}

}  // namespace platform::codecs
