// Small fixtures for the drawing-layer tests: memory DCs over bitmaps whose
// pixels the tests read and write directly.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/gdi/gdi.h"

namespace gdi_test {

// A memory DC holding a fresh bitmap of the given nominal depth.
class Canvas {
 public:
  Canvas(int width, int height, int bitsPixel = 32, COLORREF fill = RGB(0, 0, 0)) {
    m_pixels = platform::Surface::Create(width, height);
    m_bitmap = platform::gdi::CreateBitmapFromSurface(m_pixels, bitsPixel);
    m_dc = CreateCompatibleDC(nullptr);
    m_old = SelectObject(m_dc, m_bitmap);
    Fill(fill);
  }
  ~Canvas() {
    SelectObject(m_dc, m_old);
    DeleteDC(m_dc);
    DeleteObject(m_bitmap);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return m_dc; }
  HBITMAP bitmap() const { return m_bitmap; }
  platform::Surface& pixels() { return *m_pixels; }
  int width() const { return m_pixels->Width(); }
  int height() const { return m_pixels->Height(); }

  void Fill(COLORREF c) {
    for (int y = 0; y < height(); ++y)
      for (int x = 0; x < width(); ++x) Set(x, y, c);
  }
  void Set(int x, int y, COLORREF c) { m_pixels->Set(x, y, platform::ArgbFromColorRef(c)); }
  COLORREF At(int x, int y) const { return platform::ColorRefFromArgb(m_pixels->At(x, y)); }
  // Every pixel outside `keep` still has colour `c`.
  bool UnchangedOutside(const RECT& keep, COLORREF c) const {
    for (int y = 0; y < m_pixels->Height(); ++y)
      for (int x = 0; x < m_pixels->Width(); ++x) {
        const bool inside = x >= keep.left && x < keep.right && y >= keep.top && y < keep.bottom;
        if (!inside && At(x, y) != c) return false;
      }
    return true;
  }
  int CountColor(COLORREF c) const {
    int n = 0;
    for (int y = 0; y < m_pixels->Height(); ++y)
      for (int x = 0; x < m_pixels->Width(); ++x) n += At(x, y) == c;
    return n;
  }

 private:
  std::shared_ptr<platform::Surface> m_pixels;
  HBITMAP m_bitmap = nullptr;
  HDC m_dc = nullptr;
  HGDIOBJ m_old = nullptr;
};

inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);

}  // namespace gdi_test
