/*
 * Serves a fixed table of 31 classic-scheme colours, indexed by position. GetSysColor reads the
 * table directly. GetSysColorBrush lazily creates one solid stock brush per index and caches its
 * handle in a static array. ResolveColor maps system COLORREFs through the same table and strips
 * the top byte from plain colours.
 */
#include "platform/gdi/sys_colors.h"

#include <array>

#include "platform/gdi/gdi_state.h"

namespace {

// The table entries are in COLOR_* order, because an index is used directly as the array position.
constexpr int kSysColorCount = 31;

// The classic (pre-themes) desktop scheme.
constexpr std::array<COLORREF, kSysColorCount> kClassicScheme = {
    RGB(212, 208, 200),  // COLOR_SCROLLBAR
    RGB(58, 110, 165),   // COLOR_BACKGROUND
    RGB(10, 36, 106),    // COLOR_ACTIVECAPTION
    RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
    RGB(212, 208, 200),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(212, 208, 200),  // COLOR_ACTIVEBORDER
    RGB(212, 208, 200),  // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),  // COLOR_APPWORKSPACE
    RGB(10, 36, 106),    // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(212, 208, 200),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(212, 208, 200),  // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(64, 64, 64),     // COLOR_3DDKSHADOW
    RGB(212, 208, 200),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    RGB(181, 181, 181),  // 25: unused slot
    RGB(0, 0, 128),      // COLOR_HOTLIGHT
    RGB(166, 202, 240),  // COLOR_GRADIENTACTIVECAPTION
    RGB(192, 192, 192),  // COLOR_GRADIENTINACTIVECAPTION
    RGB(10, 36, 106),    // COLOR_MENUHILIGHT
    RGB(212, 208, 200),  // COLOR_MENUBAR
};

}  // namespace

DWORD GetSysColor(int index) {
  // An unknown index yields 0, the same value as black.
  if (index < 0 || index >= kSysColorCount) return 0;
  return kClassicScheme[static_cast<std::size_t>(index)];
}

HBRUSH GetSysColorBrush(int index) {
  if (index < 0 || index >= kSysColorCount) return nullptr;
  static std::array<HBRUSH, kSysColorCount> brushes{};
  HBRUSH& slot = brushes[static_cast<std::size_t>(index)];
  // The cached handle is rebuilt if FindBrush no longer knows it, so a stale slot is replaced
  // rather than returned.
  if (!slot || !platform::gdi::FindBrush(slot)) {
    auto b = std::make_unique<platform::gdi::BrushObject>();
    b->style = BS_SOLID;
    b->color = kClassicScheme[static_cast<std::size_t>(index)];
    b->stock = true;
    slot = platform::gdi::AddBrush(std::move(b));
  }
  return slot;
}

namespace platform::gdi {

COLORREF ResolveColor(COLORREF c) {
  // The low byte is the index. Example: index 5 gives COLOR_WINDOW, which is white. An index of 31
  // or above resolves through GetSysColor to 0.
  if (IsSystemColorRef(c)) return GetSysColor(static_cast<int>(c & 0xFF));
  return c & 0x00FFFFFFu;
}

}  // namespace platform::gdi
