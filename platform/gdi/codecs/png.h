// PNG through libpng: writing screenshots and artwork, and reading the PNG
// entries of icon files.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/surface.h"
#include "platform/gdi/codecs/decoded_image.h"

namespace platform::codecs {

// Encodes the surface as an 8-bit-per-channel PNG: RGB, or RGBA when
// keepAlpha. Returns an empty vector on failure.
std::vector<std::uint8_t> EncodePng(const platform::Surface& pixels, bool keepAlpha = false);

// EncodePng to a file; false when encoding or writing fails (a partly
// written file is removed).
bool WritePng(const platform::Surface& pixels, const std::string& path, bool keepAlpha = false);

// Decodes any PNG colour type and bit depth to 32-bit pixels (16-bit
// channels are scaled to 8, palettes and transparency chunks expanded,
// interlacing undone). hasAlpha is true when the file has an alpha channel or
// a transparency chunk. bitsPerPixel: 32 with alpha, 24 for RGB, 8 for
// greyscale, the index depth for palettes. Fails on any libpng error,
// truncation (the stream must reach its end chunk) or more than
// Surface::kMaxPixels pixels.
std::optional<DecodedImage> DecodePng(std::span<const std::uint8_t> file);

}  // namespace platform::codecs
