/*
 * Owns the process-wide tables behind every drawing-object handle and converts handles to objects
 * and back. Find* looks a handle up in the table of its kind, Add* hands a new object to that
 * table and returns its handle, and HandleTag reads the kind back from a handle's bits. DIB
 * sections whose memory layout differs from the surface keep a shadow buffer, which SyncFromDib
 * and SyncToDib copy from and to. DcPixels picks the surface a DC draws into, and
 * IsSelectedAnywhere scans every DC's current state.
 */
#include "platform/gdi/gdi_state.h"

#include <cstring>

namespace platform::gdi {

// A function-local static, so the tables are built on first use and shared by every caller.
GdiTables& Tables() {
  static GdiTables tables;
  return tables;
}

// Only odd values that fit in 32 bits carry a tag, taken from bits 28 to 31; e.g. 0xA0000001 gives
// 10 (kBrushTag). Even or wider values, including nullptr, give 0.
unsigned HandleTag(const void* handle) {
  const auto v = reinterpret_cast<std::uintptr_t>(handle);
  if ((v & 1u) == 0 || (v >> 32) != 0) return 0;
  return static_cast<unsigned>((v >> 28) & 0xF);
}

// Each Find* converts the handle with FromHandle and asks only the table of that kind.
BitmapObject* FindBitmap(HBITMAP h) { return Tables().bitmaps.Get(FromHandle(h)); }
DcObject* FindDc(HDC h) { return Tables().dcs.Get(FromHandle(h)); }
BrushObject* FindBrush(HBRUSH h) { return Tables().brushes.Get(FromHandle(h)); }
PenObject* FindPen(HPEN h) { return Tables().pens.Get(FromHandle(h)); }
FontObject* FindFont(HFONT h) { return Tables().fonts.Get(FromHandle(h)); }
RegionObject* FindRegion(HRGN h) { return Tables().regions.Get(FromHandle(h)); }
IconObject* FindIcon(HICON h) { return Tables().icons.Get(FromHandle(h)); }
ImageListObject* FindImageList(HIMAGELIST h) { return Tables().imageLists.Get(FromHandle(h)); }

// The table takes ownership of the object, and the returned handle is the table's key passed
// through ToHandle.
HBITMAP AddBitmap(std::unique_ptr<BitmapObject> o) { return ToHandle<HBITMAP>(Tables().bitmaps.Add(std::move(o))); }
HBRUSH AddBrush(std::unique_ptr<BrushObject> o) { return ToHandle<HBRUSH>(Tables().brushes.Add(std::move(o))); }
HPEN AddPen(std::unique_ptr<PenObject> o) { return ToHandle<HPEN>(Tables().pens.Add(std::move(o))); }
HFONT AddFont(std::unique_ptr<FontObject> o) { return ToHandle<HFONT>(Tables().fonts.Add(std::move(o))); }

// Regions are passed by value and moved into a fresh RegionObject.
HRGN AddRegion(Region region) {
  auto o = std::make_unique<RegionObject>();
  o->region = std::move(region);
  return ToHandle<HRGN>(Tables().regions.Add(std::move(o)));
}

// The handle is cached in a static and rebuilt whenever the cached bitmap is no longer in the
// table. Its single pixel is opaque black, and bitsPixel 1 makes it monochrome.
HBITMAP DefaultDcBitmap() {
  static HBITMAP stock = nullptr;
  if (!stock || !FindBitmap(stock)) {
    auto b = std::make_unique<BitmapObject>();
    b->pixels = Surface::Create(1, 1);
    b->pixels->Set(0, 0, 0xFF000000u);
    b->bitsPixel = 1;
    b->stock = true;
    stock = AddBitmap(std::move(b));
  }
  return stock;
}

// Does nothing unless the bitmap has both a shadow and a surface. Surface row y reads memory row
// Height-1-y when bottomUp, so with height 4, row 0 reads memory row 3. 32-bit rows are copied as
// they are; otherwise each 3-byte pixel is read as B, G, R and made opaque.
void SyncFromDib(BitmapObject& bitmap) {
  if (!bitmap.dib || !bitmap.pixels) return;
  DibShadow& d = *bitmap.dib;
  Surface& s = *bitmap.pixels;
  for (int y = 0; y < s.Height(); ++y) {
    const int memRow = d.bottomUp ? s.Height() - 1 - y : y;
    const std::uint8_t* src = d.bits.data() + static_cast<std::size_t>(memRow) * static_cast<std::size_t>(d.stride);
    std::uint32_t* dst = s.Row(y);
    if (d.bitsPerPixel == 32) {
      std::memcpy(dst, src, static_cast<std::size_t>(s.Width()) * 4);
    } else {
      for (int x = 0; x < s.Width(); ++x, src += 3)
        dst[x] = 0xFF000000u | (std::uint32_t{src[2]} << 16) | (std::uint32_t{src[1]} << 8) | src[0];
    }
  }
}

// The reverse of SyncFromDib with the same row mapping. 24-bit rows get the low three bytes of
// each pixel in B, G, R order, so alpha is dropped; 32-bit rows keep it.
void SyncToDib(BitmapObject& bitmap) {
  if (!bitmap.dib || !bitmap.pixels) return;
  DibShadow& d = *bitmap.dib;
  const Surface& s = *bitmap.pixels;
  for (int y = 0; y < s.Height(); ++y) {
    const int memRow = d.bottomUp ? s.Height() - 1 - y : y;
    std::uint8_t* dst = d.bits.data() + static_cast<std::size_t>(memRow) * static_cast<std::size_t>(d.stride);
    const std::uint32_t* src = s.Row(y);
    if (d.bitsPerPixel == 32) {
      std::memcpy(dst, src, static_cast<std::size_t>(s.Width()) * 4);
    } else {
      for (int x = 0; x < s.Width(); ++x, dst += 3) {
        dst[0] = static_cast<std::uint8_t>(src[x]);
        dst[1] = static_cast<std::uint8_t>(src[x] >> 8);
        dst[2] = static_cast<std::uint8_t>(src[x] >> 16);
      }
    }
  }
}

// The out-parameters are reset first, so callers see false or nullptr on every failure path.
// Surface DCs return their target and never report monochrome. Memory DCs use their selected
// bitmap, and a bitmap no longer in the table gives nullptr.
std::shared_ptr<Surface> DcPixels(const DcObject& dc, bool* mono, BitmapObject** bitmapOut) {
  if (mono) *mono = false;
  if (bitmapOut) *bitmapOut = nullptr;
  if (!dc.memory) return dc.target;
  BitmapObject* b = FindBitmap(dc.state.bitmap);
  if (!b) return nullptr;
  if (mono) *mono = b->bitsPixel == 1;
  if (bitmapOut) *bitmapOut = b;
  return b->pixels;
}

}  // namespace platform::gdi

namespace platform::gdi {

// Compares the pointer against the pen, brush and font of every DC, and against the bitmap only
// for memory DCs. States pushed onto `saved` are not examined.
bool IsSelectedAnywhere(const void* object) {
  bool found = false;
  Tables().dcs.ForEach([&](std::uintptr_t, const DcObject& dc) {
    const DcState& s = dc.state;
    if (s.pen == object || s.brush == object || s.font == object || (dc.memory && s.bitmap == object))
      found = true;
  });
  return found;
}

}  // namespace platform::gdi
