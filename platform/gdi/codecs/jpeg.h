// JPEG decoding through libjpeg: baseline and progressive, greyscale, colour
// and CMYK, always to opaque 32-bit pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/gdi/codecs/decoded_image.h"

namespace platform::codecs {

// Decodes a JPEG stream. Fails (nullopt) on any libjpeg error, on any libjpeg
// warning (a truncated or corrupt stream would otherwise come back as a
// half-grey picture), on more than Surface::kMaxPixels pixels (checked before
// the pixels are allocated) and on progressive streams with absurdly many
// scans. bitsPerPixel is 8 for greyscale, 24 for colour, 32 for CMYK.
std::optional<DecodedImage> DecodeJpeg(std::span<const std::uint8_t> file);

}  // namespace platform::codecs
