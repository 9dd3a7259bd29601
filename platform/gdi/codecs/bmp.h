// Windows bitmap files and packed device-independent bitmaps. Skin bitmaps
// come from untrusted archives, so every malformed or unsupported file fails
// cleanly with nullopt: no crash, no read past the data, no allocation above
// Surface::kMaxPixels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/surface.h"
#include "platform/gdi/codecs/decoded_image.h"

namespace platform::codecs {

// Decodes a whole .bmp file (14-byte file header, then a packed DIB; the
// header's pixel-data offset is used after checking it lies inside the file
// and after the headers). Reads 1, 4, 8, 16, 24 and 32 bits per pixel,
// BI_RGB and BI_BITFIELDS (16 and 32 bits; BI_RGB 16 bits is 5-5-5),
// bottom-up and top-down rows, header sizes 12, 40, 52, 56, 108 and 124.
// 32-bit pixels keep their alpha only when some pixel has non-zero alpha;
// otherwise the picture is opaque and hasAlpha is false.
// Fails on RLE, JPEG or PNG payloads, planes != 1, width <= 0, height 0,
// more than kMaxPixels pixels, and any data that does not fit the file.
std::optional<DecodedImage> DecodeBmp(std::span<const std::uint8_t> file);

// Decodes a packed DIB: header, colour masks, palette, then the rows right
// after them (as in icon files and clipboard data). Same rules as DecodeBmp.
std::optional<DecodedImage> DecodeDib(std::span<const std::uint8_t> dib);

// Writes a .bmp file: 14-byte file header, 40-byte BITMAPINFOHEADER, no
// palette, bottom-up rows padded to 4 bytes. bitsPerPixel is 24 (alpha
// dropped) or 32 (B, G, R, A as stored). Returns an empty vector for any
// other depth.
std::vector<std::uint8_t> EncodeBmp(const platform::Surface& pixels, int bitsPerPixel);

}  // namespace platform::codecs
