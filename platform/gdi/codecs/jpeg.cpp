#include "platform/gdi/codecs/jpeg.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <bit>
#include <csetjmp>

#ifndef JCS_EXTENSIONS
#error "libjpeg-turbo's extended colour spaces are needed (JCS_EXT_BGRA)"
#endif

// libjpeg reports errors through error_exit, which must not return; ours
// longjmps back. Each setjmp sits in a function whose locals are plain C
// values; the surface and the libjpeg structs live in the caller's frame,
// which the jump never crosses.

namespace platform::codecs {

namespace {

static_assert(std::endian::native == std::endian::little,
              "JCS_EXT_BGRA bytes are read as 0xAARRGGBB words");

// A progressive stream may hold any number of scans, each a full pass over
// the coefficients; real files have a dozen. More than this is an attack.
constexpr int kMaxScans = 256;

struct ErrorManager {
  jpeg_error_mgr pub;  // first: libjpeg sees only this part
  std::jmp_buf jump;
};

[[noreturn]] void OnError(j_common_ptr cinfo) {
  auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
  std::longjmp(manager->jump, 1);
}

// Warnings (level -1) mean corrupt or truncated data: libjpeg would go on and
// pad the picture with grey. We refuse instead, so a damaged file never shows
// as a half-grey picture. Trace messages (level >= 0) are ignored.
void OnMessage(j_common_ptr cinfo, int level) {
  if (level < 0) OnError(cinfo);
}

void OnOutputMessage(j_common_ptr /*cinfo*/) {}

void OnProgress(j_common_ptr cinfo) {
  if (!cinfo->is_decompressor) return;
  auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (decompress->input_scan_number > kMaxScans) OnError(cinfo);
}

class Decompressor {
 public:
  Decompressor() {
    m_cinfo.err = jpeg_std_error(&m_error.pub);
    m_error.pub.error_exit = OnError;
    m_error.pub.emit_message = OnMessage;
    m_error.pub.output_message = OnOutputMessage;
    m_progress.progress_monitor = OnProgress;
  }
  ~Decompressor() { jpeg_destroy_decompress(&m_cinfo); }  // safe before and after create
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;

  j_decompress_ptr Info() { return &m_cinfo; }
  ErrorManager* Errors() { return &m_error; }
  jpeg_progress_mgr* Progress() { return &m_progress; }

 private:
  jpeg_decompress_struct m_cinfo{};
  ErrorManager m_error{};
  jpeg_progress_mgr m_progress{};
};

struct Header {
  JDIMENSION width = 0;
  JDIMENSION height = 0;
  int components = 0;
  bool cmyk = false;
  bool invertedCmyk = false;
};

bool ReadHeader(Decompressor* d, const std::uint8_t* data, std::size_t size, Header* header) {
  j_decompress_ptr cinfo = d->Info();
  if (setjmp(d->Errors()->jump)) return false;
  jpeg_create_decompress(cinfo);
  cinfo->progress = d->Progress();
  jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK) return false;
  switch (cinfo->jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_YCbCr:
    case JCS_RGB:
      cinfo->out_color_space = JCS_EXT_BGRA;  // alpha bytes come out 0xFF
      break;
    case JCS_CMYK:
    case JCS_YCCK:
      cinfo->out_color_space = JCS_CMYK;
      header->cmyk = true;
      // Adobe's writers store CMYK inverted (0 = full ink).
      header->invertedCmyk = cinfo->saw_Adobe_marker != 0;
      break;
    default:
      return false;
  }
  header->width = cinfo->image_width;
  header->height = cinfo->image_height;
  header->components = cinfo->num_components;
  return true;
}

std::uint32_t CmykToArgb(const JSAMPLE* p, bool inverted) {
  unsigned c = p[0], m = p[1], y = p[2], k = p[3];
  if (!inverted) {
    c = 255 - c;
    m = 255 - m;
    y = 255 - y;
    k = 255 - k;
  }
  // Now each value is the amount of light left: 255 = no ink.
  unsigned r = (c * k + 127) / 255, g = (m * k + 127) / 255, b = (y * k + 127) / 255;
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

bool ReadPixels(Decompressor* d, const Header* header, std::uint32_t* pixels) {
  j_decompress_ptr cinfo = d->Info();
  if (setjmp(d->Errors()->jump)) return false;
  jpeg_start_decompress(cinfo);
  if (cinfo->output_width != header->width || cinfo->output_height != header->height ||
      cinfo->output_components != 4) {
    return false;
  }
  JSAMPARRAY cmykRow = nullptr;
  if (header->cmyk) {
    cmykRow = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE, header->width * 4, 1);
  }
  while (cinfo->output_scanline < cinfo->output_height) {
    std::uint32_t* dst = pixels + static_cast<std::size_t>(cinfo->output_scanline) * header->width;
    if (header->cmyk) {
      if (jpeg_read_scanlines(cinfo, cmykRow, 1) != 1) return false;
      for (JDIMENSION x = 0; x < header->width; ++x) dst[x] = CmykToArgb(cmykRow[0] + 4 * x, header->invertedCmyk);
    } else {
      JSAMPROW row = reinterpret_cast<JSAMPROW>(dst);
      if (jpeg_read_scanlines(cinfo, &row, 1) != 1) return false;
    }
  }
  jpeg_finish_decompress(cinfo);
  return true;
}

}  // namespace

std::optional<DecodedImage> DecodeJpeg(std::span<const std::uint8_t> file) {
  if (file.size() < 4 || file[0] != 0xFF || file[1] != 0xD8) return std::nullopt;
  Decompressor decompressor;
  Header header;
  if (!ReadHeader(&decompressor, file.data(), file.size(), &header)) return std::nullopt;
  // Refuse before any pixel memory is taken.
  if (static_cast<std::int64_t>(header.width) * header.height > platform::Surface::kMaxPixels) return std::nullopt;
  auto surface = platform::Surface::Create(static_cast<int>(header.width), static_cast<int>(header.height));
  if (!surface) return std::nullopt;
  if (!ReadPixels(&decompressor, &header, surface->Pixels())) return std::nullopt;
  return DecodedImage{std::move(surface), header.components * 8, false};
}

}  // namespace platform::codecs
