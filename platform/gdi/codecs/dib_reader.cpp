/*
 * Turns an untrusted packed DIB into a 32-bit surface in two passes. ParseDib reads the header and
 * checks depth, size, compression, masks, palette and row data against the byte span, recording
 * the result in a DibLayout. DecodeDibPixels then walks the rows with no further bounds checks,
 * relying on ParseDib having proved that stride × height bytes fit from bitsOffset. Each row goes
 * through one converter, chosen by depth and by whether channel masks apply. Converters that see
 * alpha return an OR of it, so an alpha channel that is zero everywhere is finally replaced by
 * opaque.
 */
#include "platform/gdi/codecs/dib_reader.h"

#include <bit>
#include <climits>

#include "platform/base/surface.h"

namespace platform::codecs {

namespace {

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;

constexpr std::uint32_t kOpaque = 0xFF000000u;

// Any header size outside this list is rejected before any other field is read.
bool IsKnownHeaderSize(std::uint32_t size) {
  return size == kCoreHeaderSize || size == kInfoHeaderSize || size == 52 || size == 56 ||
         size == 108 || size == 124;
}

// A channel mask must be one run of bits inside the pixel.
std::optional<ChannelMask> MakeChannel(std::uint32_t mask, int bitsPerPixel) {
  ChannelMask channel;
  // A zero mask is an absent channel: max stays 0, so Extract returns 0 for it.
  if (mask == 0) return channel;
  // This rejects bits above the pixel depth, such as 0x10000 at 16 bits. The guard on bpp < 32
  // avoids a shift by 32, which C++ leaves undefined.
  if (bitsPerPixel < 32 && (mask >> bitsPerPixel) != 0) return std::nullopt;
  int shift = std::countr_zero(mask);
  int width = std::popcount(mask);
  // This is computed in 64 bits so that a full 0xFFFFFFFF mask (width 32) needs no 32-bit shift by
  // 32. For example, 0x07E0 gives shift 5, width 6 and run 63, and 0x07E0 >> 5 is 63, so it
  // passes. 0x0505 gives width 4 and run 15, but 0x505 is not 15, so it fails.
  std::uint64_t run = (std::uint64_t{1} << width) - 1;
  if ((static_cast<std::uint64_t>(mask) >> shift) != run) return std::nullopt;
  channel.mask = mask;
  channel.shift = shift;
  channel.max = run;
  return channel;
}

struct RawHeader {
  std::uint32_t headerSize = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::uint32_t planes = 0;
  std::uint32_t bitsPerPixel = 0;
  std::uint32_t compression = kBiRgb;
  std::uint32_t colorsUsed = 0;
};

std::optional<RawHeader> ReadRawHeader(const ByteReader& in) {
  RawHeader h;
  auto size = in.U32(0);
  // Has(0, size) covers the whole header. Every later read lies inside the smallest header of its
  // kind (12 or 40 bytes), so dereferencing the optionals below is always valid.
  if (!size || !IsKnownHeaderSize(*size) || !in.Has(0, *size)) return std::nullopt;
  h.headerSize = *size;
  // A core header stores width and height as unsigned 16-bit values and has no compression or
  // colour count. Its bitmaps are therefore never top-down and keep the BI_RGB default.
  if (h.headerSize == kCoreHeaderSize) {
    h.width = *in.U16(4);
    h.height = *in.U16(6);
    h.planes = *in.U16(8);
    h.bitsPerPixel = *in.U16(10);
    return h;
  }
  h.width = *in.I32(4);
  h.height = *in.I32(8);
  h.planes = *in.U16(12);
  h.bitsPerPixel = *in.U16(14);
  h.compression = *in.U32(16);
  h.colorsUsed = *in.U32(32);
  return h;
}

bool IsSupportedDepth(const RawHeader& h) {
  switch (h.bitsPerPixel) {
    case 1: case 4: case 8: case 24:
      return true;
    case 16: case 32:
      // 16 and 32 bits need the compression field, which the core header lacks.
      return h.headerSize != kCoreHeaderSize;
    default:
      return false;
  }
}

// Reads the colour masks of a BI_BITFIELDS bitmap: after a 40-byte header,
// or inside the larger headers. Returns the offset where the tables after
// them continue.
std::optional<std::uint64_t> ReadMasks(const ByteReader& in, const RawHeader& h, DibLayout& layout) {
  std::uint64_t end = h.headerSize;
  std::uint32_t red = 0, green = 0, blue = 0, alpha = 0;
  // After a 40-byte header, the masks follow it as 3 separate dwords (4 for alpha bitfields),
  // which moves the palette start. The larger headers hold them at bytes 40..55 inside the header,
  // which was already bounds-checked, so end stays at headerSize. A 52-byte header has no alpha
  // mask.
  if (h.headerSize == kInfoHeaderSize) {
    std::uint64_t count = h.compression == kBiAlphaBitfields ? 4 : 3;
    if (!in.Has(end, count * 4)) return std::nullopt;
    red = *in.U32(40);
    green = *in.U32(44);
    blue = *in.U32(48);
    if (count == 4) alpha = *in.U32(52);
    end += count * 4;
  } else {
    red = *in.U32(40);
    green = *in.U32(44);
    blue = *in.U32(48);
    if (h.headerSize >= 56) alpha = *in.U32(52);
  }
  int bpp = static_cast<int>(h.bitsPerPixel);
  auto r = MakeChannel(red, bpp), g = MakeChannel(green, bpp), b = MakeChannel(blue, bpp),
       a = MakeChannel(alpha, bpp);
  if (!r || !g || !b || !a) return std::nullopt;
  // A colour channel without bits, or channels sharing bits, is no pixel format.
  if (red == 0 || green == 0 || blue == 0) return std::nullopt;
  // Alpha must also be disjoint from every colour channel, or one bit would feed two channels.
  if ((red & green) || (red & blue) || (green & blue) || (alpha & (red | green | blue))) return std::nullopt;
  layout.red = *r;
  layout.green = *g;
  layout.blue = *b;
  layout.alpha = *a;
  return end;
}

// The BI_RGB 16-bit layout is 5-5-5 with the top bit unused. Alpha keeps max 0, so every pixel
// extracts alpha 0 and ends up opaque.
void UseDefault555(DibLayout& layout) {
  layout.red = *MakeChannel(0x7C00, 16);
  layout.green = *MakeChannel(0x03E0, 16);
  layout.blue = *MakeChannel(0x001F, 16);
}

}  // namespace

std::optional<DibLayout> ParseDib(std::span<const std::uint8_t> dib, DibKind kind,
                                  std::optional<std::uint64_t> bitsOffset) {
  ByteReader in(dib);
  auto raw = ReadRawHeader(in);
  if (!raw) return std::nullopt;
  const RawHeader& h = *raw;
  if (h.planes != 1 || !IsSupportedDepth(h)) return std::nullopt;
  // INT_MIN is excluded because its magnitude, 2^31, cannot be held by layout.height.
  if (h.width <= 0 || h.height == 0 || h.height == INT_MIN) return std::nullopt;

  DibLayout layout;
  layout.bitsPerPixel = static_cast<int>(h.bitsPerPixel);
  layout.topDown = h.height < 0;
  std::int64_t rows = h.height < 0 ? -h.height : h.height;
  // An icon entry's header height counts colour rows plus mask rows. For example, 64 becomes 32
  // colour rows, while an odd count or a top-down entry fails.
  if (kind == DibKind::kIconEntry) {
    if (layout.topDown || rows % 2 != 0) return std::nullopt;
    rows /= 2;
  }
  // Both factors are below 2^32, so the int64 product cannot overflow before the comparison.
  if (h.width * rows > platform::Surface::kMaxPixels) return std::nullopt;
  layout.width = static_cast<int>(h.width);
  layout.height = static_cast<int>(rows);

  std::uint64_t tablesEnd = h.headerSize;
  switch (h.compression) {
    case kBiRgb:
      if (h.bitsPerPixel == 16) UseDefault555(layout);
      break;
    case kBiBitfields:
    case kBiAlphaBitfields: {
      // Masks only make sense for 16- and 32-bit pixels. Other depths with bitfields compression
      // are rejected here.
      if (h.bitsPerPixel != 16 && h.bitsPerPixel != 32) return std::nullopt;
      auto end = ReadMasks(in, h, layout);
      if (!end) return std::nullopt;
      tablesEnd = *end;
      layout.bitfields = true;
      break;
    }
    default:
      return std::nullopt;  // RLE, JPEG and PNG payloads are not read
  }

  // The palette: RGBQUADs (RGBTRIPLEs after a core header), as many as
  // biClrUsed says or the full 2^bpp. Deeper bitmaps may carry an optional
  // palette that only moves the rows.
  std::uint64_t entrySize = h.headerSize == kCoreHeaderSize ? 3 : 4;
  // For indexed depths, colorsUsed 0 means the full table. For example, 8 bits with colorsUsed 0
  // reads 256 entries, and colorsUsed 300 fails. Deeper bitmaps use colorsUsed as given, possibly
  // 0.
  std::uint64_t entries = h.colorsUsed;
  if (h.bitsPerPixel <= 8) {
    std::uint64_t full = std::uint64_t{1} << h.bitsPerPixel;
    if (entries == 0) entries = full;
    if (entries > full) return std::nullopt;
  }
  // entries is at most 2^32 - 1 and entrySize at most 4, so the byte count fits in 64 bits.
  if (!in.Has(tablesEnd, entries * entrySize)) return std::nullopt;
  if (h.bitsPerPixel <= 8) {
    // All 256 slots are filled because an 8-bit index can reach any of them. Indexes past
    // colorsUsed read opaque black rather than stale data.
    for (std::uint64_t i = 0; i < 256; ++i) {
      if (i < entries) {
        std::uint64_t at = tablesEnd + i * entrySize;
        // Each entry is stored as B, G, R (and a reserved byte for RGBQUADs). It is repacked as
        // 0xFFRRGGBB.
        layout.palette[i] = kOpaque | (std::uint32_t{*in.U8(at + 2)} << 16) |
                            (std::uint32_t{*in.U8(at + 1)} << 8) | *in.U8(at);
      } else {
        layout.palette[i] = kOpaque;
      }
    }
  }
  tablesEnd += entries * entrySize;

  // An explicit offset, from a file header, may leave a gap after the tables but may never overlap
  // them.
  if (bitsOffset) {
    if (*bitsOffset < tablesEnd) return std::nullopt;
    layout.bitsOffset = *bitsOffset;
  } else {
    layout.bitsOffset = tablesEnd;
  }
  // For example, width 5 at 4 bits is 20 bits, so (20 + 31) / 32 * 4 = 4 bytes per row.
  layout.stride = (static_cast<std::uint64_t>(layout.width) * h.bitsPerPixel + 31) / 32 * 4;
  // This is the check that keeps every unchecked row pointer in DecodeDibPixels inside dib.
  if (!in.Has(layout.bitsOffset, layout.stride * static_cast<std::uint64_t>(layout.height))) return std::nullopt;
  return layout;
}

namespace {

void ConvertIndexedRow(const std::uint8_t* src, std::uint32_t* dst, const DibLayout& layout) {
  const int bpp = layout.bitsPerPixel;
  // Pixels are packed most significant bits first. At 4 bits, x = 3 reads byte 1 with shift 8 - 4
  // * 2 = 0, the low nibble; at 1 bit, x = 0 uses shift 7.
  const int perByte = 8 / bpp;
  const unsigned indexMask = (1u << bpp) - 1;
  for (int x = 0; x < layout.width; ++x) {
    int shift = 8 - bpp * (x % perByte + 1);
    unsigned index = (src[x / perByte] >> shift) & indexMask;
    dst[x] = layout.palette[index];
  }
}

void Convert24Row(const std::uint8_t* src, std::uint32_t* dst, int width) {
  for (int x = 0; x < width; ++x, src += 3) {
    // Each pixel is 3 bytes, B, G, R, with no padding inside the row. These rows carry no alpha,
    // so every pixel is made opaque.
    dst[x] = kOpaque | (std::uint32_t{src[2]} << 16) | (std::uint32_t{src[1]} << 8) | src[0];
  }
}

// Returns the OR of all alpha bytes seen, so the caller knows whether alpha
// carries data.
std::uint32_t Convert32RgbRow(const std::uint8_t* src, std::uint32_t* dst, int width) {
  std::uint32_t alphaSeen = 0;
  for (int x = 0; x < width; ++x, src += 4) {
    // The little-endian bytes B, G, R, A form 0xAARRGGBB unchanged, so alpha is kept as read.
    dst[x] = (std::uint32_t{src[3]} << 24) | (std::uint32_t{src[2]} << 16) |
             (std::uint32_t{src[1]} << 8) | src[0];
    alphaSeen |= src[3];
  }
  return alphaSeen;
}

std::uint32_t ConvertMaskedRow(const std::uint8_t* src, std::uint32_t* dst, const DibLayout& layout) {
  std::uint32_t alphaSeen = 0;
  const bool sixteen = layout.bitsPerPixel == 16;
  for (int x = 0; x < layout.width; ++x) {
    std::uint32_t v;
    if (sixteen) {
      // A 16-bit pixel is two little-endian bytes. Extract scales each channel to 0..255; for
      // example, a 5-bit value of 16 becomes (16 * 255 + 15) / 31 = 132.
      v = static_cast<std::uint32_t>(src[0] | (src[1] << 8));
      src += 2;
    } else {
      v = std::uint32_t{src[0]} | (std::uint32_t{src[1]} << 8) | (std::uint32_t{src[2]} << 16) |
          (std::uint32_t{src[3]} << 24);
      src += 4;
    }
    std::uint32_t a = layout.alpha.Extract(v);
    alphaSeen |= a;
    dst[x] = (a << 24) | (layout.red.Extract(v) << 16) | (layout.green.Extract(v) << 8) |
             layout.blue.Extract(v);
  }
  return alphaSeen;
}

}  // namespace

std::optional<DecodedImage> DecodeDibPixels(std::span<const std::uint8_t> dib, const DibLayout& layout) {
  auto surface = platform::Surface::Create(layout.width, layout.height);
  // Creation can fail, for example on allocation, and then the whole decode yields nullopt.
  if (!surface) return std::nullopt;
  std::uint32_t alphaSeen = 0;
  for (int row = 0; row < layout.height; ++row) {
    // Stored row r starts at bitsOffset + r * stride. Bottom-up files store the bottom row first,
    // so that row goes to surface row height - 1 - r.
    const std::uint8_t* src = dib.data() + layout.bitsOffset + layout.stride * static_cast<std::uint64_t>(row);
    std::uint32_t* dst = surface->Row(layout.topDown ? row : layout.height - 1 - row);
    // The depth tests run in this order: palette depths, 24 bits, masked pixels (which includes
    // 16-bit BI_RGB with its default 5-5-5 masks), and finally plain 32-bit BI_RGB.
    if (layout.bitsPerPixel <= 8) {
      ConvertIndexedRow(src, dst, layout);
    } else if (layout.bitsPerPixel == 24) {
      Convert24Row(src, dst, layout.width);
    } else if (layout.bitfields || layout.bitsPerPixel == 16) {
      alphaSeen |= ConvertMaskedRow(src, dst, layout);
    } else {
      alphaSeen |= Convert32RgbRow(src, dst, layout.width);
    }
  }
  // Alpha that is zero everywhere is an unused byte, not transparency.
  // (Palette and 24-bit rows are written opaque already.)
  const bool rowsCarryAlpha = layout.bitsPerPixel == 32 || layout.bitsPerPixel == 16;
  const bool hasAlpha = alphaSeen != 0;
  // For example, a 32-bit BI_RGB file whose alpha bytes are all 0 leaves alphaSeen at 0. Every
  // pixel is then ORed with 0xFF000000 and hasAlpha is false.
  if (rowsCarryAlpha && !hasAlpha) {
    std::uint32_t* p = surface->Pixels();
    std::uint64_t count = static_cast<std::uint64_t>(layout.width) * static_cast<std::uint64_t>(layout.height);
    for (std::uint64_t i = 0; i < count; ++i) p[i] |= kOpaque;
  }
  // bitsPerPixel reports the file's depth, not the 32 bits of the surface.
  return DecodedImage{std::move(surface), layout.bitsPerPixel, hasAlpha};
}

}  // namespace platform::codecs
