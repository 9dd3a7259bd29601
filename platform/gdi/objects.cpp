// DeleteObject, SelectObject, GetObject and the stock objects; brush and pen
// creation.
#include <algorithm>
#include <array>
#include <cstring>

#include "platform/base/utf.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/gdi_state.h"

using namespace platform;
using namespace platform::gdi;

namespace {

// The UTF-16 name keeps at most LF_FACESIZE - 1 units, so the terminator always fits inside the
// array.
void CopyFace(WCHAR (&dst)[LF_FACESIZE], const char* utf8) {
  const std::u16string face = Utf8ToUtf16(utf8);
  const std::size_t n = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
  std::copy_n(face.begin(), n, dst);
  dst[n] = 0;
}

HFONT MakeStockFont(LONG height, LONG weight, const char* face) {
  auto f = std::make_unique<FontObject>();
  f->log.lfHeight = height;
  f->log.lfWeight = weight;
  f->log.lfCharSet = DEFAULT_CHARSET;
  CopyFace(f->log.lfFaceName, face);
  // The stock flag makes DeleteObject report success without removing the font.
  f->stock = true;
  return AddFont(std::move(f));
}

HBRUSH MakeStockBrush(UINT style, COLORREF color) {
  auto b = std::make_unique<BrushObject>();
  b->style = style;
  b->color = color;
  b->stock = true;
  return AddBrush(std::move(b));
}

HPEN MakeStockPen(UINT style, COLORREF color) {
  auto p = std::make_unique<PenObject>();
  p->log.lopnStyle = style;
  p->log.lopnWidth.x = 1;
  p->log.lopnColor = color;
  p->stock = true;
  return AddPen(std::move(p));
}

// Each call builds a new object, and GetStockObject caches the result. The three fixed-font
// indices share one description, as do SYSTEM_FONT and DEVICE_DEFAULT_FONT. Any other index yields
// null.
HGDIOBJ MakeStock(int index) {
  switch (index) {
    case WHITE_BRUSH: return MakeStockBrush(BS_SOLID, RGB(255, 255, 255));
    case LTGRAY_BRUSH: return MakeStockBrush(BS_SOLID, RGB(192, 192, 192));
    case GRAY_BRUSH: return MakeStockBrush(BS_SOLID, RGB(128, 128, 128));
    case DKGRAY_BRUSH: return MakeStockBrush(BS_SOLID, RGB(64, 64, 64));
    case BLACK_BRUSH: return MakeStockBrush(BS_SOLID, RGB(0, 0, 0));
    case NULL_BRUSH: return MakeStockBrush(BS_NULL, 0);
    case WHITE_PEN: return MakeStockPen(PS_SOLID, RGB(255, 255, 255));
    case BLACK_PEN: return MakeStockPen(PS_SOLID, RGB(0, 0, 0));
    case NULL_PEN: return MakeStockPen(PS_NULL, 0);
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT: return MakeStockFont(16, FW_NORMAL, "Courier New");
    case ANSI_VAR_FONT: return MakeStockFont(-11, FW_NORMAL, "MS Sans Serif");
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT: return MakeStockFont(16, FW_BOLD, "System");
    case DEFAULT_GUI_FONT: return MakeStockFont(-11, FW_NORMAL, "MS Shell Dlg");
    default: return nullptr;
  }
}

// Regions and DCs are never stock. A handle whose tag matches but whose lookup fails also counts
// as not stock.
bool IsStock(HGDIOBJ object) {
  switch (HandleTag(object)) {
    case GdiTables::kBitmapTag: { auto* o = FindBitmap(static_cast<HBITMAP>(object)); return o && o->stock; }
    case GdiTables::kBrushTag: { auto* o = FindBrush(static_cast<HBRUSH>(object)); return o && o->stock; }
    case GdiTables::kPenTag: { auto* o = FindPen(static_cast<HPEN>(object)); return o && o->stock; }
    case GdiTables::kFontTag: { auto* o = FindFont(static_cast<HFONT>(object)); return o && o->stock; }
    default: return false;
  }
}

// A null buffer is a size query and returns the full structure size. Otherwise min(size, dataSize)
// bytes are copied and that count is returned, so a short buffer gets a truncated structure and
// size 0 gives 0.
int CopyOut(const void* data, int dataSize, int size, void* buffer) {
  if (!buffer) return dataSize;
  const int n = std::min(size, dataSize);
  if (n <= 0) return 0;
  std::memcpy(buffer, data, static_cast<std::size_t>(n));
  return n;
}

int GetBitmapObject(const BitmapObject& b, int size, void* buffer) {
  BITMAP bm;
  bm.bmWidth = b.pixels->Width();
  bm.bmHeight = b.pixels->Height();
  bm.bmPlanes = 1;
  bm.bmBitsPixel = static_cast<WORD>(b.bitsPixel);
  const int rowBits = bm.bmWidth * b.bitsPixel;
  // DIB rows are padded to 4 bytes and other bitmaps to 2. Example: width 10 at 24 bpp is 240
  // bits, giving (271/32)*4 = 32 bytes for a DIB and (255/16)*2 = 30 bytes otherwise.
  bm.bmWidthBytes = b.isDibSection ? ((rowBits + 31) / 32) * 4 : ((rowBits + 15) / 16) * 2;
  bm.bmBits = b.dibBits;
  // A DIB section reports a full DIBSECTION when the buffer can hold one or when only the size is
  // queried. A smaller buffer receives just the BITMAP part.
  if (b.isDibSection && (size >= static_cast<int>(sizeof(DIBSECTION)) || !buffer)) {
    DIBSECTION ds;
    ds.dsBm = bm;
    ds.dsBmih = b.dibHeader;
    return CopyOut(&ds, sizeof ds, size, buffer);
  }
  return CopyOut(&bm, sizeof bm, size, buffer);
}

int GetBrushObject(const BrushObject& b, int size, void* buffer) {
  LOGBRUSH lb;
  lb.lbStyle = b.style;
  lb.lbColor = b.color;
  // lbHatch is reported only for hatched brushes and is 0 for patterns.
  lb.lbHatch = b.style == BS_HATCHED ? b.hatch : 0;
  return CopyOut(&lb, sizeof lb, size, buffer);
}

HBRUSH MakePatternBrush(const std::array<std::uint32_t, 64>& pattern, bool mono, UINT style, COLORREF color,
                        ULONG_PTR hatch, bool stock) {
  auto b = std::make_unique<BrushObject>();
  b->style = style;
  b->color = color;
  b->hatch = hatch;
  b->pattern = pattern;
  b->patternMono = mono;
  b->stock = stock;
  return AddBrush(std::move(b));
}

}  // namespace

HGDIOBJ GetStockObject(int index) {
  // Slots are filled on first request, and only indices 0..19 exist.
  static std::array<HGDIOBJ, 20> stock{};
  if (index < 0 || index >= static_cast<int>(stock.size())) return nullptr;
  HGDIOBJ& slot = stock[static_cast<std::size_t>(index)];
  // A slot whose handle no longer resolves is rebuilt, so the cache recovers if its table entry
  // disappears.
  if (!slot || GetObjectType(slot) == 0) slot = MakeStock(index);
  return slot;
}

DWORD GetObjectType(HGDIOBJ object) {
  // The handle's tag picks the table and the lookup confirms the entry is live, so a stale handle
  // gives 0.
  switch (HandleTag(object)) {
    case GdiTables::kBitmapTag: return FindBitmap(static_cast<HBITMAP>(object)) ? OBJ_BITMAP : 0;
    case GdiTables::kBrushTag: return FindBrush(static_cast<HBRUSH>(object)) ? OBJ_BRUSH : 0;
    case GdiTables::kPenTag: return FindPen(static_cast<HPEN>(object)) ? OBJ_PEN : 0;
    case GdiTables::kFontTag: return FindFont(static_cast<HFONT>(object)) ? OBJ_FONT : 0;
    case GdiTables::kRegionTag: return FindRegion(static_cast<HRGN>(object)) ? OBJ_REGION : 0;
    case GdiTables::kDcTag: {
      const DcObject* dc = FindDc(static_cast<HDC>(object));
      if (!dc) return 0;
      return dc->memory ? OBJ_MEMDC : OBJ_DC;
    }
    default: return 0;
  }
}

BOOL DeleteObject(HGDIOBJ object) {
  const DWORD type = GetObjectType(object);
  // Unknown handles fail, and DCs are never deleted through this call.
  if (type == 0 || type == OBJ_DC || type == OBJ_MEMDC) return FALSE;
  // Stock objects report success but stay in their tables, so cached stock handles remain valid.
  if (IsStock(object)) return TRUE;
  // Objects selected into any DC are refused. Regions are exempt because SelectObject passes them
  // to SelectClipRgn and never stores the handle in the DC state.
  if (type != OBJ_REGION && IsSelectedAnywhere(object)) return FALSE;
  const auto value = reinterpret_cast<std::uintptr_t>(object);
  GdiTables& t = Tables();
  switch (type) {
    case OBJ_BITMAP: return t.bitmaps.Remove(value);
    case OBJ_BRUSH: return t.brushes.Remove(value);
    case OBJ_PEN: return t.pens.Remove(value);
    case OBJ_FONT: return t.fonts.Remove(value);
    case OBJ_REGION: return t.regions.Remove(value);
    default: return FALSE;
  }
}

HGDIOBJ SelectObject(HDC dcHandle, HGDIOBJ object) {
  DcObject* dc = FindDc(dcHandle);
  if (!dc) return nullptr;
  DcState& s = dc->state;
  // For brushes, pens, fonts and bitmaps the return value is the previously selected handle.
  switch (GetObjectType(object)) {
    case OBJ_BRUSH: return std::exchange(s.brush, static_cast<HBRUSH>(object));
    case OBJ_PEN: return std::exchange(s.pen, static_cast<HPEN>(object));
    case OBJ_FONT: return std::exchange(s.font, static_cast<HFONT>(object));
    case OBJ_REGION: {
      const int result = SelectClipRgn(dcHandle, static_cast<HRGN>(object));
      // For a region the result is SelectClipRgn's return value cast to a handle, not a previous
      // object.
      return reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(result));
    }
    case OBJ_BITMAP: {
      // Bitmaps can be selected only into memory DCs.
      if (!dc->memory) return nullptr;
      const auto bitmap = static_cast<HBITMAP>(object);
      // Reselecting the current bitmap returns early. The in-use check below would otherwise find
      // it selected in this very DC and refuse.
      if (bitmap == s.bitmap) return bitmap;
      // A bitmap lives in one DC at a time (the stock 1x1 one excepted).
      if (!FindBitmap(bitmap)->stock && IsSelectedAnywhere(bitmap)) return nullptr;
      return std::exchange(s.bitmap, bitmap);
    }
    default: return nullptr;
  }
}

HGDIOBJ GetCurrentObject(HDC dcHandle, UINT type) {
  const DcObject* dc = FindDc(dcHandle);
  if (!dc) return nullptr;
  switch (type) {
    case OBJ_PEN: return dc->state.pen;
    case OBJ_BRUSH: return dc->state.brush;
    case OBJ_FONT: return dc->state.font;
    // A non-memory DC has no bitmap to report.
    case OBJ_BITMAP: return dc->memory ? dc->state.bitmap : nullptr;
    default: return nullptr;
  }
}

int GetObjectW(HGDIOBJ object, int size, void* buffer) {
  // A negative size returns 0 before anything is copied.
  if (size < 0) return 0;
  switch (GetObjectType(object)) {
    // The Find* results are dereferenced unchecked because GetObjectType has just confirmed that
    // each handle resolves.
    case OBJ_BITMAP: return GetBitmapObject(*FindBitmap(static_cast<HBITMAP>(object)), size, buffer);
    case OBJ_BRUSH: return GetBrushObject(*FindBrush(static_cast<HBRUSH>(object)), size, buffer);
    case OBJ_PEN: {
      const LOGPEN lp = FindPen(static_cast<HPEN>(object))->log;
      return CopyOut(&lp, sizeof lp, size, buffer);
    }
    case OBJ_FONT: {
      const LOGFONTW lf = FindFont(static_cast<HFONT>(object))->log;
      return CopyOut(&lf, sizeof lf, size, buffer);
    }
    default: return 0;
  }
}

int GetObjectA(HGDIOBJ object, int size, void* buffer) {
  // Only fonts differ between the A and W forms; every other type goes to GetObjectW unchanged.
  if (GetObjectType(object) != OBJ_FONT) return GetObjectW(object, size, buffer);
  if (size < 0) return 0;
  const LOGFONTW& w = FindFont(static_cast<HFONT>(object))->log;
  LOGFONTA a;
  a.lfHeight = w.lfHeight;
  a.lfWidth = w.lfWidth;
  a.lfEscapement = w.lfEscapement;
  a.lfOrientation = w.lfOrientation;
  a.lfWeight = w.lfWeight;
  a.lfItalic = w.lfItalic;
  a.lfUnderline = w.lfUnderline;
  a.lfStrikeOut = w.lfStrikeOut;
  a.lfCharSet = w.lfCharSet;
  a.lfOutPrecision = w.lfOutPrecision;
  a.lfClipPrecision = w.lfClipPrecision;
  a.lfQuality = w.lfQuality;
  a.lfPitchAndFamily = w.lfPitchAndFamily;
  std::u16string_view face(w.lfFaceName);
  // The ANSI face name is UTF-8 converted from the stored UTF-16 name.
  std::string utf8 = Utf16ToUtf8(face);
  // Never cut a UTF-8 sequence in half.
  std::size_t n = std::min<std::size_t>(utf8.size(), LF_FACESIZE - 1);
  while (n > 0 && n < utf8.size() && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
  // Example: with a limit of 31 and a three-byte character at bytes 30..32, utf8[31] is a
  // continuation byte. n backs off to 30 and the character is dropped whole.
  std::memcpy(a.lfFaceName, utf8.data(), n);
  a.lfFaceName[n] = 0;
  return CopyOut(&a, sizeof a, size, buffer);
}

HBRUSH CreateSolidBrush(COLORREF color) {
  auto b = std::make_unique<BrushObject>();
  b->style = BS_SOLID;
  b->color = color;
  return AddBrush(std::move(b));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
  std::array<std::uint32_t, 64> pattern{};
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // In the 8x8 cell, h is the bottom row, v the right column, f the main diagonal and b the
      // anti-diagonal. HS_DIAGCROSS sets both diagonals, e.g. (3,3) and (3,4).
      const bool h = y == 7, v = x == 7, f = x == y, b = x + y == 7;
      bool on = false;
      switch (hatch) {
        case HS_HORIZONTAL: on = h; break;
        case HS_VERTICAL: on = v; break;
        case HS_FDIAGONAL: on = f; break;
        case HS_BDIAGONAL: on = b; break;
        case HS_CROSS: on = h || v; break;
        case HS_DIAGCROSS: on = f || b; break;
      }
      // Line pixels are stored black and gaps white. PatternSource::FromBrush later turns black
      // into the brush colour and everything else into the DC background colour.
      pattern[static_cast<std::size_t>(y * 8 + x)] = on ? 0xFF000000u : 0xFFFFFFFFu;
    }
  }
  // The hatch index is kept so that GetObject can report it in lbHatch.
  return MakePatternBrush(pattern, true, BS_HATCHED, color, static_cast<ULONG_PTR>(hatch), false);
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  const BitmapObject* b = FindBitmap(bitmap);
  if (!b || !b->pixels) return nullptr;
  std::array<std::uint32_t, 64> pattern{};
  const Surface& s = *b->pixels;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      pattern[static_cast<std::size_t>(y * 8 + x)] = s.At(x % s.Width(), y % s.Height());
  // Only 1-bpp sources become monochrome patterns, which take the DC text and background colours
  // when drawn.
  return MakePatternBrush(pattern, b->bitsPixel == 1, BS_PATTERN, 0, 0, false);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* log) {
  if (!log) return nullptr;
  switch (log->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(log->lbColor);
    case BS_NULL: {
      auto b = std::make_unique<BrushObject>();
      b->style = BS_NULL;
      return AddBrush(std::move(b));
    }
    case BS_HATCHED: return CreateHatchBrush(static_cast<int>(log->lbHatch), log->lbColor);
    // For BS_PATTERN, lbHatch carries the bitmap handle.
    case BS_PATTERN: return CreatePatternBrush(reinterpret_cast<HBITMAP>(log->lbHatch));
    default: return nullptr;
  }
}

HPEN CreatePen(int style, int width, COLORREF color) {
  // Only the style part under PS_STYLE_MASK is range-checked; the full value, with any flags, is
  // stored.
  const int kind = style & PS_STYLE_MASK;
  if (kind < PS_SOLID || kind > PS_INSIDEFRAME) return nullptr;
  auto p = std::make_unique<PenObject>();
  p->log.lopnStyle = static_cast<UINT>(style);
  // A negative width is stored as 0.
  p->log.lopnWidth.x = std::max(width, 0);
  p->log.lopnColor = color;
  return AddPen(std::move(p));
}

HPEN CreatePenIndirect(const LOGPEN* log) {
  if (!log) return nullptr;
  // Only lopnWidth.x is used; lopnWidth.y is ignored.
  return CreatePen(static_cast<int>(log->lopnStyle), log->lopnWidth.x, log->lopnColor);
}

namespace platform::gdi {

HBRUSH GetHalftoneBrush() {
  static HBRUSH brush = nullptr;
  // The brush is cached in a static and rebuilt if its handle no longer resolves.
  if (!brush || !FindBrush(brush)) {
    std::array<std::uint32_t, 64> pattern{};
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        pattern[static_cast<std::size_t>(y * 8 + x)] = ((x + y) & 1) ? 0xFFFFFFFFu : 0xFF000000u;
    // It is created as stock, so DeleteObject reports success and leaves it in place.
    brush = MakePatternBrush(pattern, true, BS_PATTERN, 0, 0, true);
  }
  return brush;
}

}  // namespace platform::gdi
