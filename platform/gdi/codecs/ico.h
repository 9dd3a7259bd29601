// Icon files (.ico): a directory of images, each a packed DIB with an AND
// mask below its colour rows, or a PNG stream.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/surface.h"
#include "platform/gdi/codecs/decoded_image.h"

namespace platform::codecs {

struct IconImage {
  DecodedImage color;
  // AND mask: 0xFFFFFFFF where transparent, 0 where opaque. Null for 32-bit
  // images whose alpha carries the transparency, and for PNG entries.
  std::shared_ptr<platform::Surface> mask;
  int width = 0;
  int height = 0;
};

// Decodes every usable image of an icon file, in directory order. An entry
// whose data lies outside the file, is malformed, or whose size disagrees
// with its directory entry (0 means 256; the DIB height counts colour rows
// and mask rows, so it is twice the icon's height) is left out. Returns an
// empty vector when the file is not an icon or no entry is usable.
std::vector<IconImage> DecodeIco(std::span<const std::uint8_t> file);

// The image to show at cx × cy: an exact size if there is one, else the
// smallest image larger than asked (scaling down looks better), else the
// largest smaller one; among images of the same size, the deepest. A
// non-positive cx or cy means the standard icon size, 32. Null when
// `images` is empty. The pointer points into `images`.
const IconImage* PickIconImage(const std::vector<IconImage>& images, int cx, int cy);

// Writes an icon file for our artwork tools. An image whose color
// bitsPerPixel is 32 is written as a 32-bit DIB with alpha (and an AND mask
// made from alpha 0); any other image is written as an 8-bit palettised DIB
// with an AND mask (from `mask` when given, else from alpha below 128 when
// hasAlpha, else fully opaque). Transparent pixels get a black palette entry
// of their own; the opaque colours keep exact entries when they fit and are
// reduced by median cut when there are more. Sides must be 1..256 and match
// `width` and `height`, and a mask must match them too. Returns an empty
// vector when any image breaks these rules.
std::vector<std::uint8_t> EncodeIco(const std::vector<IconImage>& images);

}  // namespace platform::codecs
