/*
 * Builds the component's own bitmaps in code as opaque ARGB surfaces. A four-row colour profile
 * gives the track grooves, running across rows for the horizontal track and across columns for the
 * vertical one. The menu glyphs come from a character table of four 16 × 16 cells: each '#'
 * becomes black and every other character white, and the cells are placed side by side along one
 * strip.
 */
#include "skin/data/builtin_bitmaps.h"

#include <array>

namespace skin {

namespace {

// Opaque ARGB values in the surface's own pixel order.
constexpr std::uint32_t kShadow = 0xFF9AA6B8u;
constexpr std::uint32_t kGroove = 0xFFE1E6EEu;
constexpr std::uint32_t kLight = 0xFFFFFFFFu;

// A groove across the track: shadow, two groove rows, light.
SkinBitmap Groove(int width, int height, bool vertical) {
  auto s = std::make_shared<platform::Surface>(width, height);
  static constexpr std::array<std::uint32_t, 4> kProfile = {kShadow, kGroove, kGroove, kLight};
  for (int y = 0; y < height; ++y) {
    // The profile index is the row for a horizontal groove and the column for a vertical one, so
    // that dimension must not exceed the four profile entries; the callers pass exactly 4.
    for (int x = 0; x < width; ++x) s->Set(x, y, kProfile[static_cast<std::size_t>(vertical ? x : y)]);
  }
  // The pixels are marked 24-bit.
  return {s, 24};
}

// 16 x 16 glyphs, '#' black.
constexpr const char* kGlyphs[4][16] = {
    {"................", "................", "................", ".....########...", ".....########...",
     ".....#......#...", "...########.#...", "...########.#...", "...#......#.#...", "...#......###...",
     "...#......#.....", "...#......#.....", "...########.....", "................", "................",
     "................"},
    {"................", "................", "................", "...##########...", "...##########...",
     "...#........#...", "...#........#...", "...#........#...", "...#........#...", "...#........#...",
     "...#........#...", "...#........#...", "...##########...", "................", "................",
     "................"},
    {"................", "................", "................", "................", "................",
     "................", "................", "................", "................", "................",
     "...########.....", "...########.....", "................", "................", "................",
     "................"},
    {"................", "................", "................", "...##......##...", "....##....##....",
     ".....##..##.....", "......####......", ".......##.......", "......####......", ".....##..##.....",
     "....##....##....", "...##......##...", "................", "................", "................",
     "................"},
};

}  // namespace

SkinBitmap BuiltinTrack() { return Groove(16, 4, false); }
SkinBitmap BuiltinTrackVert() { return Groove(4, 16, true); }

SkinBitmap BuiltinTesseraMenu() {
  auto s = std::make_shared<platform::Surface>(64, 16);
  for (int g = 0; g < 4; ++g) {
    for (int y = 0; y < 16; ++y) {
      // Glyph `g` fills columns g × 16 to g × 16 + 15, and its row strings are read as
      // kGlyphs[g][y][x].
      for (int x = 0; x < 16; ++x) s->Set(g * 16 + x, y, kGlyphs[g][y][x] == '#' ? 0xFF000000u : 0xFFFFFFFFu);
    }
  }
  // The strip is tagged 1-bit although its surface holds full ARGB values.
  return {s, 1};
}

}  // namespace skin
