/*
 * Builds JPEG test inputs by driving libjpeg's compressor into a memory buffer. CompressJpeg makes
 * baseline or progressive colour, greyscale or inverted-CMYK files at a chosen quality, and
 * CompressGrayWithScans makes a greyscale progressive file from a hand-built scan script cut to a
 * given length. Both feed the picture one row at a time through PackRow, which turns each
 * 0xAARRGGBB pixel into the samples for the chosen kind and drops alpha. Both copy libjpeg's
 * output buffer into a vector and free it. Quadrants makes flat four-colour pictures to compress.
 */
#include "tests/platform/gdi/codecs/jpeg_fixture.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include <algorithm>

namespace codecs_test {

namespace {

// The caller's row vector is cleared and refilled for each line, so one allocation serves the
// whole picture; it yields 1, 3 or 4 samples per pixel to match input_components.
void PackRow(const platform::Surface& picture, int y, JpegKind kind, std::vector<JSAMPLE>& row) {
  row.clear();
  for (int x = 0; x < picture.Width(); ++x) {
    const std::uint32_t p = picture.At(x, y);
    const unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    switch (kind) {
      case JpegKind::kGray:
        // Greyscale keeps only the red channel, so a grey fixture should be drawn with equal
        // channels or judged against red.
        row.push_back(static_cast<JSAMPLE>(r));
        break;
      case JpegKind::kColor:
        row.insert(row.end(), {static_cast<JSAMPLE>(r), static_cast<JSAMPLE>(g), static_cast<JSAMPLE>(b)});
        break;
      case JpegKind::kCmyk: {
        // Inverted CMYK: K' is the brightest channel, C' M' Y' the colour
        // relative to it; the reader computes R = C' x K' / 255.
        const unsigned k = std::max({r, g, b});
        // Worked example: (200, 100, 0) gives K' = 200 and C' M' Y' = 255, 128, 0, since (100 ×
        // 255 + 100) / 200 = 128; the reader's 128 × 200 / 255 rounds back to 100. The k == 0
        // branch keeps pure black from dividing by zero and writes all-zero samples.
        auto rel = [k](unsigned v) { return static_cast<JSAMPLE>(k == 0 ? 0 : (v * 255 + k / 2) / k); };
        row.insert(row.end(), {rel(r), rel(g), rel(b), static_cast<JSAMPLE>(k)});
        break;
      }
    }
  }
}

}  // namespace

// Fixtures are well-formed, so libjpeg's default error handler (which exits)
// only fires on a broken test.
std::vector<std::uint8_t> CompressJpeg(const platform::Surface& picture, const JpegOptions& options) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr errors{};
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // jpeg_mem_dest allocates and grows the output buffer itself; buffer and size are only valid
  // after jpeg_finish_compress.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(picture.Width());
  cinfo.image_height = static_cast<JDIMENSION>(picture.Height());
  switch (options.kind) {
    case JpegKind::kGray:
      cinfo.input_components = 1;
      cinfo.in_color_space = JCS_GRAYSCALE;
      break;
    case JpegKind::kColor:
      cinfo.input_components = 3;
      cinfo.in_color_space = JCS_RGB;
      break;
    case JpegKind::kCmyk:
      cinfo.input_components = 4;
      cinfo.in_color_space = JCS_CMYK;
      break;
  }
  // jpeg_set_defaults picks its settings from in_color_space, so the colour space must be set
  // first.
  jpeg_set_defaults(&cinfo);
  // TRUE forces baseline-compatible quantisation tables, keeping every entry within 8 bits.
  jpeg_set_quality(&cinfo, options.quality, TRUE);
  // The progressive script has to be installed after the defaults, which would otherwise replace
  // it.
  if (options.progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JSAMPLE> row;
  for (int y = 0; y < picture.Height(); ++y) {
    PackRow(picture, y, options.kind, row);
    JSAMPROW rows[1] = {row.data()};
    // One scanline per call; libjpeg copies the samples, so the row buffer can be refilled
    // straight away.
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::vector<std::uint8_t> out(buffer, buffer + size);
  // The buffer came from libjpeg's allocation, so it is released with free rather than delete.
  std::free(buffer);
  return out;
}

std::vector<std::uint8_t> CompressGrayWithScans(const platform::Surface& picture, int scans) {
  // Successive approximation starts at bit 10 (the most libjpeg allows for
  // 8-bit samples); each prefix of this list is a valid script.
  constexpr int kTopBit = 10;
  // Full script length is 1 + 10 + 63 + 10 × 63 = 704 scans: the DC first scan and its ten
  // refinements, then each of the 63 AC coefficients alone, then their ten refinement rounds.
  std::vector<jpeg_scan_info> script;
  auto add = [&script](int ss, int se, int ah, int al) {
    jpeg_scan_info scan{};
    scan.comps_in_scan = 1;
    scan.component_index[0] = 0;
    scan.Ss = ss;
    scan.Se = se;
    scan.Ah = ah;
    scan.Al = al;
    script.push_back(scan);
  };
  // The DC first scan must come before any AC scan, which is why it heads the list and why every
  // prefix stays valid.
  add(0, 0, 0, kTopBit);
  // Each refinement lowers the point transform by one bit, with Ah equal to the previous Al, e.g.
  // Ah 10 → Al 9, then 9 → 8, down to 0.
  for (int bit = kTopBit - 1; bit >= 0; --bit) add(0, 0, bit + 1, bit);
  for (int k = 1; k < 64; ++k) add(k, k, 0, kTopBit);
  for (int bit = kTopBit - 1; bit >= 0; --bit) {
    for (int k = 1; k < 64; ++k) add(k, k, bit + 1, bit);
  }
  // Keeps the first `scans` entries; a count above 704 keeps the whole script.
  script.resize(static_cast<std::size_t>(std::min<int>(scans, static_cast<int>(script.size()))));

  jpeg_compress_struct cinfo{};
  jpeg_error_mgr errors{};
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(picture.Width());
  cinfo.image_height = static_cast<JDIMENSION>(picture.Height());
  cinfo.input_components = 1;
  cinfo.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&cinfo);
  // Set after jpeg_set_defaults, which clears scan_info; the vector must outlive
  // jpeg_finish_compress because libjpeg keeps the pointer.
  cinfo.scan_info = script.data();
  cinfo.num_scans = static_cast<int>(script.size());
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JSAMPLE> row;
  for (int y = 0; y < picture.Height(); ++y) {
    PackRow(picture, y, JpegKind::kGray, row);
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::vector<std::uint8_t> out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

platform::Surface Quadrants(int width, int height, const std::uint32_t (&colors)[4]) {
  platform::Surface s(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Bottom rows add 2 and right columns add 1, giving indices 0 to 3 in the colour order. With
      // an odd width such as 5, x ≥ 2 counts as right, so the right half gets the extra column.
      const int quadrant = (y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0);
      s.Set(x, y, 0xFF000000u | colors[quadrant]);
    }
  }
  return s;
}

}  // namespace codecs_test
