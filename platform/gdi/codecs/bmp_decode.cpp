/*
 * Checks the 14-byte 'BM' file header and hands the packed DIB after it to ParseDib and then
 * DecodeDibPixels. DecodeDib runs the same two steps on a bare DIB whose rows follow its tables
 * directly.
 */
#include "platform/gdi/codecs/bmp.h"

#include "platform/gdi/codecs/byte_reader.h"
#include "platform/gdi/codecs/dib_reader.h"

namespace platform::codecs {

namespace {
constexpr std::uint64_t kFileHeaderSize = 14;
}

std::optional<DecodedImage> DecodeBmp(std::span<const std::uint8_t> file) {
  ByteReader in(file);
  if (!in.Has(0, kFileHeaderSize) || file[0] != 'B' || file[1] != 'M') return std::nullopt;
  std::uint64_t offBits = *in.U32(10);
  // Offsets below 14 are rejected so that offBits - 14 cannot wrap. The result is relative to the
  // DIB, and ParseDib refuses it if it points into the header, masks or palette.
  if (offBits < kFileHeaderSize) return std::nullopt;
  auto dib = file.subspan(kFileHeaderSize);
  auto layout = ParseDib(dib, DibKind::kPlain, offBits - kFileHeaderSize);
  if (!layout) return std::nullopt;
  return DecodeDibPixels(dib, *layout);
}

std::optional<DecodedImage> DecodeDib(std::span<const std::uint8_t> dib) {
  auto layout = ParseDib(dib, DibKind::kPlain, std::nullopt);
  if (!layout) return std::nullopt;
  return DecodeDibPixels(dib, *layout);
}

}  // namespace platform::codecs
