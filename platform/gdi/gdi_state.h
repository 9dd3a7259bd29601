// The drawing layer's objects behind the handles, and the tables that own
// them. Internal to platform/gdi: painters only see handles.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/handle_table.h"
#include "platform/base/surface.h"
#include "platform/gdi/gdi_defs.h"
#include "platform/gdi/region_impl.h"

namespace platform::gdi {

// Pixels of a DIB section whose memory layout is not the surface's own
// (bottom-up or 24-bit rows): the caller's bits live here and are copied to
// and from the surface around every drawing call that touches the bitmap.
struct DibShadow {
  std::vector<std::uint8_t> bits;
  int bitsPerPixel = 32;
  bool bottomUp = true;
  int stride = 0;
};

struct BitmapObject {
  std::shared_ptr<Surface> pixels;
  int bitsPixel = 32;           // nominal depth: 1 = monochrome (black/white pixels)
  bool stock = false;
  // DIB sections: the header they were made with, and the caller's bits
  // (the surface's own pixels, or `dib` when the layouts differ).
  bool isDibSection = false;
  BITMAPINFOHEADER dibHeader;
  void* dibBits = nullptr;
  std::unique_ptr<DibShadow> dib;
};

struct BrushObject {
  UINT style = BS_SOLID;
  COLORREF color = 0;           // as given (may name a system colour)
  ULONG_PTR hatch = 0;
  // 8x8 pattern (BS_PATTERN, BS_HATCHED), ARGB; for a monochrome pattern
  // black and white pixels stand for the DC's text and background colours.
  std::array<std::uint32_t, 64> pattern{};
  bool patternMono = false;
  bool stock = false;
};

struct PenObject {
  LOGPEN log;
  bool stock = false;
};

struct FontObject {
  LOGFONTW log;
  bool stock = false;
};

struct RegionObject {
  Region region;
};

struct DcState {
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  HFONT font = nullptr;
  HBITMAP bitmap = nullptr;  // restored by RestoreDC only for memory DCs
  COLORREF textColor = 0;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  UINT textAlign = TA_LEFT | TA_TOP;
  int stretchMode = BLACKONWHITE;
  int rop2 = R2_COPYPEN;
  POINT viewportOrg{};
  POINT windowOrg{};
  POINT brushOrg{};
  POINT currentPos{};
  std::optional<Region> clip;  // device coordinates; none = no clipping
};

struct DcObject {
  bool memory = true;
  // Surface DCs draw into `target`; memory DCs into their bitmap's pixels.
  std::shared_ptr<Surface> target;
  POINT origin{};
  std::optional<Region> visible;  // surface coordinates
  DcState state;
  std::vector<DcState> saved;
};

// One picture of an icon: colour pixels plus either a real alpha channel or
// an AND mask (black/white, white = transparent).
struct IconFrame {
  std::shared_ptr<Surface> color;  // may be null for a mask-only (monochrome) icon
  std::shared_ptr<Surface> mask;   // may be null when alpha carries transparency
  int colorBits = 32;
  bool hasAlpha = false;
};

struct IconObject {
  IconFrame frame;                   // the picture drawn
  std::vector<IconFrame> family;     // every size the icon came with (CopyImage picks)
  bool isIcon = true;
  DWORD hotX = 0, hotY = 0;
  int width = 0, height = 0;
};

struct ImageListObject {
  int cx = 0, cy = 0;
  UINT flags = 0;
  std::vector<IconFrame> images;  // each cx x cy
  COLORREF bkColor = CLR_NONE;
};

// Handle tables; tags keep each kind's handle values apart (GetObjectType
// reads the kind from the tag).
struct GdiTables {
  HandleTable<BitmapObject> bitmaps{kBitmapTag};
  HandleTable<DcObject> dcs{kDcTag};
  HandleTable<BrushObject> brushes{kBrushTag};
  HandleTable<PenObject> pens{kPenTag};
  HandleTable<FontObject> fonts{kFontTag};
  HandleTable<RegionObject> regions{kRegionTag};
  HandleTable<IconObject> icons{kIconTag};
  HandleTable<ImageListObject> imageLists{kImageListTag};

  static constexpr unsigned kBitmapTag = 8;
  static constexpr unsigned kDcTag = 9;
  static constexpr unsigned kBrushTag = 10;
  static constexpr unsigned kPenTag = 11;
  static constexpr unsigned kFontTag = 12;
  static constexpr unsigned kRegionTag = 13;
  static constexpr unsigned kIconTag = 14;
  static constexpr unsigned kImageListTag = 15;
};

GdiTables& Tables();
unsigned HandleTag(const void* handle);

BitmapObject* FindBitmap(HBITMAP h);
DcObject* FindDc(HDC h);
BrushObject* FindBrush(HBRUSH h);
PenObject* FindPen(HPEN h);
FontObject* FindFont(HFONT h);
RegionObject* FindRegion(HRGN h);
IconObject* FindIcon(HICON h);
ImageListObject* FindImageList(HIMAGELIST h);

HBITMAP AddBitmap(std::unique_ptr<BitmapObject> object);
HBRUSH AddBrush(std::unique_ptr<BrushObject> object);
HPEN AddPen(std::unique_ptr<PenObject> object);
HFONT AddFont(std::unique_ptr<FontObject> object);
HRGN AddRegion(Region region);

// Whether a DC's current state holds the object (deleting it is refused).
bool IsSelectedAnywhere(const void* object);

// The 1x1 monochrome bitmap every new memory DC starts with.
HBITMAP DefaultDcBitmap();

// Copies a DIB section's caller-visible bits into its surface / back.
void SyncFromDib(BitmapObject& bitmap);
void SyncToDib(BitmapObject& bitmap);

// The pixels a DC draws into (nullptr for a stale DC or a missing bitmap),
// and whether they are monochrome.
std::shared_ptr<Surface> DcPixels(const DcObject& dc, bool* mono = nullptr, BitmapObject** bitmap = nullptr);

}  // namespace platform::gdi
