// A block of 32-bit pixels in memory: the backing store of bitmaps, of memory
// device contexts and of every top-level window. A pixel is a uint32_t
// 0xAARRGGBB, which is B, G, R, A in memory: the byte order of 32-bit
// device-independent bitmaps and of SDL_PIXELFORMAT_ARGB8888. Rows run top
// to bottom, `Width()` pixels each, no padding.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Surface {
 public:
  // Pictures larger than this are refused everywhere (decoders, bitmaps).
  static constexpr std::int64_t kMaxPixels = 64LL * 1024 * 1024;

  // Creates a zero-filled (black, alpha 0) surface, or nullptr when a side is
  // not positive or the area exceeds kMaxPixels.
  static std::shared_ptr<Surface> Create(int width, int height);

  Surface(int width, int height)
      : m_width(width), m_height(height),
        m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u) {}

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  std::uint32_t* Row(int y) { return m_pixels.data() + static_cast<std::size_t>(y) * m_width; }
  const std::uint32_t* Row(int y) const { return m_pixels.data() + static_cast<std::size_t>(y) * m_width; }
  std::uint32_t* Pixels() { return m_pixels.data(); }
  const std::uint32_t* Pixels() const { return m_pixels.data(); }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
  std::uint32_t At(int x, int y) const { return Row(y)[x]; }
  void Set(int x, int y, std::uint32_t argb) { Row(y)[x] = argb; }

 private:
  int m_width;
  int m_height;
  std::vector<std::uint32_t> m_pixels;
};

inline std::shared_ptr<Surface> Surface::Create(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  if (static_cast<std::int64_t>(width) * height > kMaxPixels) return nullptr;
  return std::make_shared<Surface>(width, height);
}

// Pixel <-> COLORREF (0x00BBGGRR) conversions.
inline constexpr std::uint32_t ArgbFromColorRef(std::uint32_t c) {
  return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
inline constexpr std::uint32_t ColorRefFromArgb(std::uint32_t p) {
  return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

}  // namespace platform
