/*
 * Encodes surfaces to PNG bytes in memory and decodes PNG bytes from memory, through libpng with
 * custom read and write callbacks. Each libpng call that can longjmp is made inside WriteRows,
 * ReadHeader or ReadRows, which hold the setjmp, while the callers own the struct guards, buffers
 * and surface. Decoding checks the signature, creates the structs, installs the memory reader and
 * chunk limit, reads the header and sets transforms, allocates the surface, points row pointers
 * into it, then reads the image and end chunk. WritePng encodes fully to memory before opening the
 * file.
 */
#include "platform/gdi/codecs/png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

// libpng reports errors by longjmp. Each setjmp below sits in a function
// whose locals are plain C values, and every C++ object (vectors, surfaces,
// the struct guard) lives in a caller frame that the jump never crosses.

namespace platform::codecs {

namespace {

// The jump lands at the setjmp of whichever wrapper function is running; the message is dropped.
[[noreturn]] void OnPngError(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
// Warnings are ignored, so libpng carries on decoding or encoding.
void OnPngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// ---- writing ----

void AppendToVector(png_structp png, png_bytep data, std::size_t length) {
  // The C++ exception is caught here, and png_error is called only after the handler has finished,
  // so neither the exception nor the longjmp passes through a catch block or libpng frames the
  // wrong way.
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  bool stored = true;
  try {
    out->insert(out->end(), data, data + length);
  } catch (...) {
    stored = false;
  }
  if (!stored) png_error(png, "out of memory");
}

void FlushNothing(png_structp /*png*/) {}

// Surface pixels are read as 0xAARRGGBB words and written as R, G, B and optionally A bytes; dst
// must hold width * 3 or width * 4 bytes.
void PackRow(const std::uint32_t* src, std::uint8_t* dst, int width, bool keepAlpha) {
  for (int x = 0; x < width; ++x) {
    std::uint32_t p = src[x];
    *dst++ = static_cast<std::uint8_t>(p >> 16);
    *dst++ = static_cast<std::uint8_t>(p >> 8);
    *dst++ = static_cast<std::uint8_t>(p);
    if (keepAlpha) *dst++ = static_cast<std::uint8_t>(p >> 24);
  }
}

constexpr int kCompressionLevel = 1;

bool WriteRows(png_structp png, png_infop info, const platform::Surface* pixels, bool keepAlpha,
               std::uint8_t* rowBuffer) {
  // A nonzero return means a libpng error jumped back here; nothing after this creates objects
  // that need destructors.
  if (setjmp(png_jmpbuf(png))) return false;
  // Always 8 bits per channel, non-interlaced.
  png_set_IHDR(png, info, static_cast<png_uint_32>(pixels->Width()), static_cast<png_uint_32>(pixels->Height()), 8,
               keepAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Screenshots are written often and read rarely: favour speed over size.
  png_set_compression_level(png, kCompressionLevel);
  png_write_info(png, info);
  for (int y = 0; y < pixels->Height(); ++y) {
    PackRow(pixels->Row(y), rowBuffer, pixels->Width(), keepAlpha);
    // Every row is packed into the same rowBuffer, sized by EncodePng to match keepAlpha.
    png_write_row(png, rowBuffer);
  }
  // Writes the end chunk; the output vector is a complete PNG only after this returns.
  png_write_end(png, info);
  return true;
}

// ---- reading ----

struct MemorySource {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  std::size_t position = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, std::size_t length) {
  auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
  // Comparing against the bytes left rather than position + length avoids overflow, and position
  // never passes size.
  if (length > source->size - source->position) png_error(png, "truncated");
  for (std::size_t i = 0; i < length; ++i) out[i] = source->data[source->position + i];
  source->position += length;
}

struct PngHeader {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int bitsPerPixel = 0;
  bool hasAlpha = false;
};

// Reports the file's original depth, not the decoded one, which is always 32-bit: a 2-bit palette
// reports 4, 1-, 4- and 8-bit palettes report their own depth, greyscale reports 8 at any depth,
// and colour without alpha reports 24 even at 16 bits.
int NominalDepth(int colorType, int bitDepth, bool hasAlpha) {
  if (hasAlpha) return 32;
  if (colorType == PNG_COLOR_TYPE_PALETTE) return bitDepth == 2 ? 4 : bitDepth;
  if (colorType == PNG_COLOR_TYPE_GRAY) return 8;
  return 24;
}

// Reads the header and sets up the transformations to B, G, R, A bytes.
bool ReadHeader(png_structp png, png_infop info, PngHeader* header) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  int colorType = png_get_color_type(png, info);
  int bitDepth = png_get_bit_depth(png, info);
  bool hasTrns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  // A tRNS chunk counts as alpha, so a palette or greyscale file with a transparent entry reports
  // 32 bits.
  header->hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || hasTrns;
  header->bitsPerPixel = NominalDepth(colorType, bitDepth, header->hasAlpha);

  // The transforms turn every colour type into 8-bit RGB with alpha; png_set_bgr then puts each
  // pixel in memory as B, G, R and alpha bytes.
  if (bitDepth == 16) png_set_scale_16(png);
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (hasTrns) png_set_tRNS_to_alpha(png);
  if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
  png_set_bgr(png);
  // Without alpha, a 0xFF filler byte after each pixel makes it opaque and keeps four bytes per
  // pixel.
  if (!header->hasAlpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  // Makes png_read_image run every interlace pass over the same rows.
  png_set_interlace_handling(png);
  // Applies the transforms to info, so rowbytes below describes the decoded rows.
  png_read_update_info(png, info);

  header->width = png_get_image_width(png, info);
  header->height = png_get_image_height(png, info);
  // Rows are decoded straight into surface rows of width four-byte pixels, so any other row size
  // is refused.
  if (png_get_rowbytes(png, info) != static_cast<std::size_t>(header->width) * 4) return false;
  return true;
}

bool ReadRows(png_structp png, png_infop info, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  // Reading up to the end chunk makes a stream cut short after the image data fail through
  // ReadFromMemory's png_error.
  png_read_end(png, info);
  return true;
}

class ReadStructs {
 public:
  ReadStructs() {
    m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (m_png) m_info = png_create_info_struct(m_png);
  }
  ~ReadStructs() {
    // The info struct is passed only when it was created.
    if (m_png) png_destroy_read_struct(&m_png, m_info ? &m_info : nullptr, nullptr);
  }
  ReadStructs(const ReadStructs&) = delete;
  ReadStructs& operator=(const ReadStructs&) = delete;
  // False when either libpng allocation failed; nothing else may be called then.
  bool Ok() const { return m_png && m_info; }
  png_structp Png() const { return m_png; }
  png_infop Info() const { return m_info; }

 private:
  png_structp m_png = nullptr;
  png_infop m_info = nullptr;
};

class WriteStructs {
 public:
  WriteStructs() {
    m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (m_png) m_info = png_create_info_struct(m_png);
  }
  ~WriteStructs() {
    if (m_png) png_destroy_write_struct(&m_png, m_info ? &m_info : nullptr);
  }
  WriteStructs(const WriteStructs&) = delete;
  WriteStructs& operator=(const WriteStructs&) = delete;
  bool Ok() const { return m_png && m_info; }
  png_structp Png() const { return m_png; }
  png_infop Info() const { return m_info; }

 private:
  png_structp m_png = nullptr;
  png_infop m_info = nullptr;
};

// 8 MiB cap on any single chunk allocation, set with png_set_chunk_malloc_max.
constexpr std::size_t kChunkMemoryLimit = 8u << 20;

}  // namespace

std::vector<std::uint8_t> EncodePng(const platform::Surface& pixels, bool keepAlpha) {
  // An empty vector is the failure result, so an empty surface returns one too.
  if (pixels.Width() <= 0 || pixels.Height() <= 0) return {};
  std::vector<std::uint8_t> out;
  // The row buffer is declared before the structs, so it outlives every libpng call that writes
  // from it.
  std::vector<std::uint8_t> row(static_cast<std::size_t>(pixels.Width()) * (keepAlpha ? 4 : 3));
  {
    // The inner block destroys the libpng structs before out is returned.
    WriteStructs structs;
    if (!structs.Ok()) return {};
    png_set_write_fn(structs.Png(), &out, AppendToVector, FlushNothing);
    if (!WriteRows(structs.Png(), structs.Info(), &pixels, keepAlpha, row.data())) return {};
  }
  return out;
}

bool WritePng(const platform::Surface& pixels, const std::string& path, bool keepAlpha) {
  std::vector<std::uint8_t> bytes = EncodePng(pixels, keepAlpha);
  if (bytes.empty()) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose runs even when fwrite fell short, so the file is always closed; any failure removes the
  // partial file.
  ok = std::fclose(file) == 0 && ok;
  if (!ok) std::remove(path.c_str());
  return ok;
}

std::optional<DecodedImage> DecodePng(std::span<const std::uint8_t> file) {
  // The eight signature bytes are checked before any libpng struct is created.
  if (file.size() < 8 || png_sig_cmp(file.data(), 0, 8) != 0) return std::nullopt;
  ReadStructs structs;
  if (!structs.Ok()) return std::nullopt;
  MemorySource source{file.data(), file.size(), 0};
  png_set_read_fn(structs.Png(), &source, ReadFromMemory);
  png_set_chunk_malloc_max(structs.Png(), kChunkMemoryLimit);

  PngHeader header;
  if (!ReadHeader(structs.Png(), structs.Info(), &header)) return std::nullopt;
  // Zero sizes are refused, and the 0x7FFFFFFF bounds let the casts to int below keep the values.
  if (header.width == 0 || header.height == 0 || header.width > 0x7FFFFFFF || header.height > 0x7FFFFFFF) {
    return std::nullopt;
  }
  auto surface = platform::Surface::Create(static_cast<int>(header.width), static_cast<int>(header.height));
  if (!surface) return std::nullopt;  // above kMaxPixels
  // Row pointers point into the surface, so png_read_image, interlace passes included, writes the
  // pixels in place.
  std::vector<png_bytep> rows(header.height);
  for (png_uint_32 y = 0; y < header.height; ++y) {
    rows[y] = reinterpret_cast<png_bytep>(surface->Row(static_cast<int>(y)));
  }
  if (!ReadRows(structs.Png(), structs.Info(), rows.data())) return std::nullopt;
  return DecodedImage{std::move(surface), header.bitsPerPixel, header.hasAlpha};
}

}  // namespace platform::codecs
