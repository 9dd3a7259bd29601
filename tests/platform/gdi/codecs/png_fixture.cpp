/*
 * Builds PNG byte streams in memory with libpng's writer, and rewrites the size of an existing
 * stream. WritePngFixture routes libpng's output through Append into a local vector. It sets the
 * header, the optional palette and tRNS, then writes info, rows and end in that order before
 * destroying the write struct. WithPngSize patches the IHDR width and height at fixed offsets and
 * recomputes that chunk's CRC with PngCrc, so the stream stays checksum-valid and only the size is
 * wrong.
 */
#include "tests/platform/gdi/codecs/png_fixture.h"

#include <png.h>

namespace codecs_test {

namespace {

// libpng write callback: the io pointer is the vector passed to png_set_write_fn, so each chunk
// libpng emits is appended in order.
void Append(png_structp png, png_bytep data, std::size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Output goes to memory, so there is nothing to flush.
void Flush(png_structp) {}

}  // namespace

// A fixture that libpng refuses is a broken test: libpng's default handler
// aborts, which fails the test loudly.
std::vector<std::uint8_t> WritePngFixture(const PngSpec& spec) {
  std::vector<std::uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, Append, Flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(spec.width), static_cast<png_uint_32>(spec.height), spec.bitDepth,
               spec.colorType, spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  // Only whole R, G, B triples become entries: 9 bytes give 3 colours, and a tenth byte is
  // ignored.
  for (std::size_t i = 0; i + 2 < spec.palette.size(); i += 3) {
    palette.push_back(png_color{spec.palette[i], spec.palette[i + 1], spec.palette[i + 2]});
  }
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  // Palette images take tRNS as one alpha per palette index; other colour types take a single key
  // colour built from the 16-bit big-endian samples.
  if (!spec.transparency.empty()) {
    if (spec.colorType == PNG_COLOR_TYPE_PALETTE) {
      png_set_tRNS(png, info, spec.transparency.data(), static_cast<int>(spec.transparency.size()), nullptr);
    } else {
      png_color_16 key{};
      // Two bytes {0x00, 0x80} make a grey key of 0x0080, which marks 8-bit grey samples of 0x80
      // as transparent.
      key.gray = static_cast<png_uint_16>(spec.transparency[0] << 8 | spec.transparency[1]);
      if (spec.transparency.size() >= 6) {
        key.red = static_cast<png_uint_16>(spec.transparency[0] << 8 | spec.transparency[1]);
        key.green = static_cast<png_uint_16>(spec.transparency[2] << 8 | spec.transparency[3]);
        key.blue = static_cast<png_uint_16>(spec.transparency[4] << 8 | spec.transparency[5]);
      }
      png_set_tRNS(png, info, nullptr, 0, &key);
    }
  }
  // Info must be written before the image rows, and the end chunk after them; libpng expects this
  // order.
  png_write_info(png, info);
  std::vector<png_bytep> rows;
  // libpng takes non-const row pointers but only reads them when writing; spec.rows must hold one
  // packed row per image row.
  for (const auto& row : spec.rows) rows.push_back(const_cast<png_bytep>(row.data()));
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

namespace {

std::uint32_t PngCrc(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // Bit-by-bit reflected CRC-32: when the low bit is set, 0u - 1 gives an all-ones mask that
    // applies the polynomial, and zero leaves the shift alone.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return crc ^ 0xFFFFFFFFu;
}

}  // namespace

std::vector<std::uint8_t> WithPngSize(std::vector<std::uint8_t> png, std::uint32_t width, std::uint32_t height) {
  auto put = [&png](std::size_t at, std::uint32_t v) {
    // PNG stores integers big-endian, so the most significant byte goes first.
    for (int i = 0; i < 4; ++i) png.at(at + i) = static_cast<std::uint8_t>(v >> (24 - 8 * i));
  };
  // After the 8-byte signature, the 4-byte IHDR length and the 4-byte type, the width starts at
  // byte 16 and the height at byte 20.
  put(16, width);
  put(20, height);
  // 13 data bytes from offset 16 end at 28, so IHDR's CRC sits at 29 and covers bytes 12 to 28.
  put(29, PngCrc(png.data() + 12, 17));  // over the chunk type and its 13 data bytes
  return png;
}

}  // namespace codecs_test
