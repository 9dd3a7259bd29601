// Copy speed: BitBlt against memcpy of the same bytes, and a shrinking
// StretchBlt of a large picture.
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/gdi/gdi.h"

namespace {

// Fills each pixel with alpha 0xFF and low bits from the index times a constant, wrapped mod 2^32,
// so neighbouring pixels differ. The bitmap stays selected for the object's lifetime.
struct MemDc {
  explicit MemDc(int w, int h) {
    pixels = platform::Surface::Create(w, h);
    for (int i = 0; i < w * h; ++i) pixels->Pixels()[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u);
    bitmap = platform::gdi::CreateBitmapFromSurface(pixels, 32);
    dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bitmap);
  }
  // The DC is deleted first, which releases the still-selected bitmap so that DeleteObject on it
  // can succeed.
  ~MemDc() {
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  std::shared_ptr<platform::Surface> pixels;
  HBITMAP bitmap = nullptr;
  HDC dc = nullptr;
};

// A same-size copy between two memory DCs. ClobberMemory keeps the copy from being treated as dead
// work, and the byte rate counts 4 bytes per pixel.
void BM_BitBltSrcCopy540x431(benchmark::State& state) {
  MemDc src(540, 431), dst(540, 431);
  for (auto _ : state) {
    BitBlt(dst.dc, 0, 0, 540, 431, src.dc, 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 540 * 431 * 4);
}
BENCHMARK(BM_BitBltSrcCopy540x431);

// Baseline: a straight copy of the same 540*431*4 bytes between the two surfaces' pixel arrays,
// bypassing the DCs.
void BM_MemcpySame540x431(benchmark::State& state) {
  MemDc src(540, 431), dst(540, 431);
  for (auto _ : state) {
    std::memcpy(dst.pixels->Pixels(), src.pixels->Pixels(), 540u * 431u * 4u);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 540 * 431 * 4);
}
BENCHMARK(BM_MemcpySame540x431);

// Shrinks about 0.52x on each axis with COLORONCOLOR. No byte count is set, so only time per
// iteration in milliseconds is reported.
void BM_StretchBlt1024x768To532x397(benchmark::State& state) {
  MemDc src(1024, 768), dst(532, 397);
  SetStretchBltMode(dst.dc, COLORONCOLOR);
  for (auto _ : state) {
    StretchBlt(dst.dc, 0, 0, 532, 397, src.dc, 0, 0, 1024, 768, SRCCOPY);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StretchBlt1024x768To532x397)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A gradient painted band by band, one brush per band, as skin painters do.
void BM_GradientBands540(benchmark::State& state) {
  // Each iteration creates, uses and deletes 540 brushes for one-pixel columns, so handle creation
  // and deletion dominate alongside the fill.
  MemDc dst(540, 30);
  for (auto _ : state) {
    for (int x = 0; x < 540; ++x) {
      HBRUSH b = CreateSolidBrush(RGB(x / 3, 100, 200));
      RECT band{x, 0, x + 1, 30};
      FillRect(dst.dc, &band, b);
      DeleteObject(b);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GradientBands540)->Unit(benchmark::kMicrosecond);

}  // namespace
