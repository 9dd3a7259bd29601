// The text engine: fonts (FreeType faces found through fontconfig) and the
// drawing of text into surfaces. gdi wraps it in HFONT, TextOut and DrawText;
// nothing here knows about handles or device contexts.
//
// All entries run on the user-interface thread (the glyph caches are not
// locked); OpenFont alone may be called from any thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/surface.h"
#include "platform/base/win_types.h"
#include "platform/gdi/text/text_flags.h"

namespace platform::text {

// What CreateFontIndirect receives (the LOGFONT fields that matter here).
struct FontSpec {
  int height = 0;       // lfHeight: < 0 em height in pixels, > 0 cell height
                        // (ascent + descent), 0 the default size (em 13 px)
  int width = 0;        // lfWidth: average character width, 0 = natural
  int weight = 400;     // FW_*; 0 (FW_DONTCARE) means FW_NORMAL
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int charSet = 1;      // accepted; every face we load is Unicode
  std::string face;     // lfFaceName, UTF-8
};

// What GetTextMetrics reports, in pixels.
struct FontMetrics {
  int height = 0;           // ascent + descent: the cell (line) height
  int ascent = 0;           // cell top to baseline
  int descent = 0;          // baseline to cell bottom
  int internalLeading = 0;  // height - em height (room for accents)
  int externalLeading = 0;  // extra space the font suggests between lines
  int aveCharWidth = 0;
  int maxCharWidth = 0;
  int weight = 400;
};

class Font {
 public:
  virtual ~Font() = default;
  // Fixed for the font's life.
  virtual const FontMetrics& Metrics() const = 0;
  // Advance width of `text` (UTF-16, one line, no tab expansion) in pixels:
  // the distance the pen moves when the text is drawn with DrawString.
  virtual int Width(std::u16string_view text) const = 0;
};

// Never nullptr: an unknown face falls back to a sans face, a bad size is
// clamped. Equal specs share one font object; fonts of the same face file,
// size and style share their glyph cache.
std::shared_ptr<const Font> OpenFont(const FontSpec& spec);

// Where and how text is drawn.
struct TextTarget {
  platform::Surface* surface = nullptr;     // nullptr: nothing is drawn
  POINT origin{};                           // surface point of logical (0,0)
  const std::vector<RECT>* clip = nullptr;  // surface coordinates, disjoint
                                            // rectangles; nullptr = whole surface
  COLORREF textColor = 0;                   // plain RGB
  COLORREF bkColor = 0xFFFFFF;              // plain RGB
  bool opaque = false;                      // fill the text cells with bkColor
};

// TextOut: draws `text` on one line with its cell's top-left at logical
// (x, y). Glyphs are blended in textColor over the existing pixels; opaque
// fills the cell (Width x height) with bkColor first. Never writes outside
// the clip rectangles or the surface.
void DrawString(const TextTarget& target, const Font& font, int x, int y, std::u16string_view text);

// DrawText: lays `text` out in *rect by `format` (DT_* flags) and draws it;
// target == nullptr only measures. Returns the height of the text (the
// offset from rect->top to the bottom of the text with DT_VCENTER or
// DT_BOTTOM on a single line), 0 when rect is nullptr or the text is empty.
// With DT_CALCRECT nothing is drawn: rect->right becomes left + the widest
// line (lines wrap at the original width with DT_WORDBREAK) and rect->bottom
// top + the text height. A line's width here is its advance, or a pixel or
// two more when the last glyph's ink reaches past it, so text drawn in the
// measured rectangle, or aligned right or centred, is never cut off.
// The ellipsis flags shorten lines wider than the rectangle, also when
// measuring; DT_MODIFYSTRING is ignored (the text is read-only).
int DrawFormattedText(const TextTarget* target, const Font& font, std::u16string_view text, RECT* rect,
                      UINT format);

}  // namespace platform::text
