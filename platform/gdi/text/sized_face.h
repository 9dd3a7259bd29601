// One face file at one size and style: its metrics as GetTextMetrics gives
// them, its line decorations, and its rendered glyphs, cached by glyph index
// so that drawing the same text again renders and allocates nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/text/face_file.h"
#include "platform/gdi/text/text_engine.h"

namespace platform::text {

struct SizeRequest {
  int height = 0;  // lfHeight, already clamped (never 0)
  int width = 0;   // lfWidth, 0 = natural
  bool syntheticBold = false;
  bool syntheticItalic = false;
};

struct Glyph {
  int advance = 0;  // pen advance, whole pixels
  int left = 0;     // bitmap left edge relative to the pen
  int top = 0;      // bitmap top row above the baseline
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;  // width * height, 0..255
};

// A horizontal stroke, relative to the cell top.
struct Stroke {
  int top = 0;
  int thickness = 1;
};

class SizedFace {
 public:
  // nullptr when FreeType cannot open the face.
  static std::shared_ptr<SizedFace> Create(std::shared_ptr<const FaceFile> file, const SizeRequest& request);
  ~SizedFace();
  SizedFace(const SizedFace&) = delete;
  SizedFace& operator=(const SizedFace&) = delete;

  // weight is left at 400; the font fills in the requested weight.
  const FontMetrics& Metrics() const { return m_metrics; }
  Stroke Underline() const { return m_underline; }
  Stroke StrikeOut() const { return m_strikeOut; }

  // The glyph for a code point; control characters are empty and have no
  // advance, missing characters show the face's missing-glyph box.
  const Glyph& GlyphFor(char32_t codePoint);

 private:
  SizedFace() = default;
  bool Initialise(const SizeRequest& request);
  void ComputeMetrics(int emPixels26, int cellHeight);
  int NaturalAverageWidth26() const;
  void Render(unsigned glyphIndex, Glyph& glyph);

  std::shared_ptr<const FaceFile> m_file;
  FT_Face m_face = nullptr;
  bool m_bold = false;
  FontMetrics m_metrics;
  Stroke m_underline;
  Stroke m_strikeOut;
  Glyph m_empty;
  std::vector<std::unique_ptr<Glyph>> m_glyphs;  // by glyph index
  std::vector<const Glyph*> m_latin;             // by code point, below kLatinEnd
};

}  // namespace platform::text
