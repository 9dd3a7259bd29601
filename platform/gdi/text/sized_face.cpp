/*
 * Builds a FreeType memory face at one pixel size over a shared FaceFile and derives Windows-style
 * metrics for it. These cover cell height, ascent and descent from the OS/2 win metrics, leading,
 * average and maximum widths, and the underline and strike-out strokes. Create opens the face and
 * returns it only if Initialise succeeds. GlyphFor then renders glyphs on demand into a cache
 * indexed by glyph index, fronted by a direct code point table for the Latin range. Synthetic bold
 * widens the reported widths and emboldens each glyph; synthetic italic is a shear transform set
 * on the face.
 */
#include "platform/gdi/text/sized_face.h"

#include FT_ADVANCES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace platform::text {

namespace {

// The code points looked up through a direct table: Latin, Latin-1 and
// Latin Extended-A/B, which covers Czech.
constexpr char32_t kLatinEnd = 0x250;
// Outlines only, with light hinting, so rendering yields the gray coverage Render accepts.
constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;

// 26.6 fixed point to whole pixels, rounding halves up: 96 (1.5 px) gives 2.
int Round26(FT_Pos v) { return static_cast<int>((v + 32) >> 6); }

}  // namespace

std::shared_ptr<SizedFace> SizedFace::Create(std::shared_ptr<const FaceFile> file, const SizeRequest& request) {
  // The file is stored before FT_New_Memory_Face because the memory face reads its bytes for as
  // long as it lives.
  if (!file || !file->library || !file->library->Handle()) return nullptr;
  std::shared_ptr<SizedFace> face(new SizedFace());
  face->m_file = std::move(file);
  if (FT_New_Memory_Face(face->m_file->library->Handle(), face->m_file->bytes.data(),
                         static_cast<FT_Long>(face->m_file->bytes.size()), face->m_file->index,
                         &face->m_face) != 0) {
    face->m_face = nullptr;
    return nullptr;
  }
  // The sizing below divides by quantities taken from units_per_EM, so a zero value or a
  // non-scalable face is refused.
  if (!FT_IS_SCALABLE(face->m_face) || face->m_face->units_per_EM == 0 || !face->Initialise(request))
    return nullptr;
  return face;
}

SizedFace::~SizedFace() {
  if (m_face) FT_Done_Face(m_face);
}

bool SizedFace::Initialise(const SizeRequest& request) {
  m_bold = request.syntheticBold;
  // The OS/2 win metrics are used when present and non-zero; otherwise the face's ascender and
  // descender are used, and as a last resort a 90/10 split of the em.
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_OS2));
  const int upem = m_face->units_per_EM;
  int winAscent = m_face->ascender;
  int winDescent = -m_face->descender;
  if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    winAscent = os2->usWinAscent;
    winDescent = os2->usWinDescent;
  }
  if (winAscent + winDescent <= 0) {
    winAscent = upem * 9 / 10;
    winDescent = upem - winAscent;
  }

  // Negative: the em is the size asked for. Positive: the cell (win ascent +
  // win descent) is, so the em is scaled down by the font's cell/em ratio.
  FT_Pos em26 = 0;
  // Stays 0 for a negative request, which selects the em-based metrics branch further on.
  int cellHeight = 0;
  if (request.height < 0) {
    em26 = static_cast<FT_Pos>(-request.height) * 64;
  } else {
    cellHeight = request.height;
    // For 16 pixels, 1000 units per em and win metrics 900 + 300, the em becomes 16 * 64 * 1000 /
    // 1200 = 853 (about 13.3 px), with at least one pixel.
    em26 = static_cast<FT_Pos>(static_cast<std::int64_t>(request.height) * 64 * upem / (winAscent + winDescent));
    em26 = std::max<FT_Pos>(em26, 64);
  }
  if (FT_Set_Char_Size(m_face, em26, em26, 72, 72) != 0) return false;

  if (request.width > 0) {
    // Scales the horizontal em so the average width matches the request. A 13 px em, a 6 px
    // natural average and width 7 give 832 * 7 * 64 / 384 = 970, kept between 1 px and 8 ems.
    const int natural26 = std::max(NaturalAverageWidth26(), 1);
    FT_Pos width26 = static_cast<FT_Pos>(static_cast<std::int64_t>(em26) * request.width * 64 / natural26);
    width26 = std::clamp<FT_Pos>(width26, 64, em26 * 8);
    if (FT_Set_Char_Size(m_face, width26, em26, 72, 72) != 0) return false;
  }

  if (request.syntheticItalic) {
    FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};  // about 12 degrees
    FT_Set_Transform(m_face, &shear, nullptr);
  }

  // Ascent and descent from the win metrics, as the platform reports them.
  const FT_Fixed yScale = m_face->size->metrics.y_scale;
  // With a positive request the cell is exactly that height and the ascent is rounded to nearest:
  // 900 / 1200 of 16 gives 12, leaving a descent of 4.
  if (cellHeight > 0) {
    m_metrics.height = cellHeight;
    m_metrics.ascent = static_cast<int>((static_cast<std::int64_t>(winAscent) * cellHeight * 2 +
                                         (winAscent + winDescent)) /
                                        (2 * (winAscent + winDescent)));
    m_metrics.descent = cellHeight - m_metrics.ascent;
  } else {
    m_metrics.ascent = Round26(FT_MulFix(winAscent, yScale));
    m_metrics.descent = Round26(FT_MulFix(winDescent, yScale));
    m_metrics.height = m_metrics.ascent + m_metrics.descent;
  }
  const int emPixels = Round26(em26);
  // The part of the cell above the em, never negative.
  m_metrics.internalLeading = std::max(0, m_metrics.height - emPixels);
  if (os2 && os2->version != 0xFFFF) {
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_HHEA));
    if (hhea) {
      // The hhea line gap less whatever the win metrics already add over the hhea ascent and
      // descent, scaled to pixels and kept non-negative.
      const int gap = hhea->Line_Gap - ((winAscent + winDescent) - (hhea->Ascender - hhea->Descender));
      m_metrics.externalLeading = std::max(0, Round26(FT_MulFix(gap, yScale)));
    }
  }
  // At least one pixel, so tab and width arithmetic never uses a zero average.
  m_metrics.aveCharWidth = std::max(1, Round26(NaturalAverageWidth26()));
  m_metrics.maxCharWidth = std::max(m_metrics.aveCharWidth, Round26(m_face->size->metrics.max_advance));
  if (m_bold) {
    // Synthetic bold adds about an em/24, at least one pixel; a 13 px em adds 1.
    const int extra = std::max(1, Round26(FT_MulFix(upem, yScale) / 24));
    m_metrics.aveCharWidth += extra;
    m_metrics.maxCharWidth += extra;
  }

  // Underline: FreeType gives the centre of the stroke below the baseline.
  const int ulThickness = std::max(1, Round26(FT_MulFix(m_face->underline_thickness, yScale)));
  // Both underline values are measured from the top of the cell; the centre is kept at least one
  // pixel below the baseline.
  int ulCentre = Round26(FT_MulFix(-m_face->underline_position, yScale));
  if (ulCentre < 1) ulCentre = 1;
  m_underline.thickness = ulThickness;
  m_underline.top = m_metrics.ascent + ulCentre - ulThickness / 2;
  const int lowest = std::max(0, m_metrics.height - ulThickness);
  // Keeps the whole stroke inside the cell and, where the cell allows, below the baseline.
  m_underline.top = std::clamp(m_underline.top, std::min(m_metrics.ascent + 1, lowest), lowest);

  // Strike-out: the top of the stroke above the baseline.
  int strikePos = Round26(em26) * 26 / 100;
  // Defaults to 26% of the em above the baseline with the underline's thickness; OS/2 values
  // replace both when a strike-out size is given.
  int strikeSize = ulThickness;
  if (os2 && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
    strikePos = Round26(FT_MulFix(os2->yStrikeoutPosition, yScale));
    strikeSize = std::max(1, Round26(FT_MulFix(os2->yStrikeoutSize, yScale)));
  }
  m_strikeOut.thickness = strikeSize;
  // The top is clamped so the stroke stays inside the cell.
  m_strikeOut.top = std::clamp(m_metrics.ascent - strikePos, 0, std::max(0, m_metrics.height - strikeSize));

  // One slot per glyph index, at least one so index 0 is always valid; the Latin table starts
  // empty.
  m_glyphs.resize(static_cast<std::size_t>(std::max<FT_Long>(m_face->num_glyphs, 1)));
  m_latin.assign(kLatinEnd, nullptr);
  return true;
}

// The average width by the old OS/2 rule: lower-case letters and the space,
// weighted by their frequency in English. Unhinted, in 26.6 pixels.
int SizedFace::NaturalAverageWidth26() const {
  // The weights total 1000, so dividing the sum by 1000 gives the weighted mean advance in font
  // units.
  static constexpr std::array<int, 27> kWeights{64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                                56, 17, 4,  49, 56, 71,  31, 10, 18, 3,  18, 2, 166};
  std::int64_t sum = 0;
  for (int i = 0; i < 27; ++i) {
    const char32_t c = i < 26 ? static_cast<char32_t>(U'a' + i) : U' ';
    const FT_UInt index = FT_Get_Char_Index(m_face, c);
    FT_Fixed advance = 0;
    if (index == 0 || FT_Get_Advance(m_face, index, FT_LOAD_NO_SCALE, &advance) != 0) {
      sum = -1;
      break;
    }
    sum += static_cast<std::int64_t>(advance) * kWeights[static_cast<std::size_t>(i)];
  }
  // If any letter or the space is missing, half the widest advance is used, or the OS/2 average
  // width when the face has one.
  FT_Long units = sum >= 0 ? static_cast<FT_Long>(sum / 1000) : m_face->max_advance_width / 2;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_OS2));
  if (sum < 0 && os2 && os2->version != 0xFFFF && os2->xAvgCharWidth > 0) units = os2->xAvgCharWidth;
  // Scaled by the horizontal scale, which reflects any width set with the second FT_Set_Char_Size
  // call.
  return static_cast<int>(FT_MulFix(units, m_face->size->metrics.x_scale));
}

const Glyph& SizedFace::GlyphFor(char32_t codePoint) {
  // Control characters and DEL get the shared empty glyph and never reach FreeType.
  if (codePoint < 0x20 || codePoint == 0x7F) return m_empty;
  if (codePoint < kLatinEnd && m_latin[codePoint]) return *m_latin[codePoint];
  FT_UInt index = FT_Get_Char_Index(m_face, codePoint);
  // Indices outside the glyph table fall back to index 0.
  if (index >= m_glyphs.size()) index = 0;
  std::unique_ptr<Glyph>& slot = m_glyphs[index];
  if (!slot) {
    slot = std::make_unique<Glyph>();
    Render(index, *slot);
  }
  // Later Latin lookups skip FT_Get_Char_Index and go straight to the same cached glyph.
  if (codePoint < kLatinEnd) m_latin[codePoint] = slot.get();
  return *slot;
}

void SizedFace::Render(unsigned glyphIndex, Glyph& glyph) {
  // On any failure the glyph keeps its default values, and the empty slot stays cached.
  if (FT_Load_Glyph(m_face, glyphIndex, kLoadFlags) != 0) return;
  FT_GlyphSlot slot = m_face->glyph;
  if (m_bold) FT_GlyphSlot_Embolden(slot);
  // The advance is kept even when no bitmap follows, so spaces still move the pen.
  glyph.advance = Round26(slot->advance.x);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
  const FT_Bitmap& bitmap = slot->bitmap;
  // Only 8-bit gray bitmaps are copied; a blank glyph keeps zero width and Blend skips it.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) return;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height));
  for (int row = 0; row < glyph.height; ++row) {
    const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    // With a negative pitch the rows are taken from the far end of the buffer, so coverage is
    // always stored top row first.
    if (bitmap.pitch < 0) src = bitmap.buffer + static_cast<std::ptrdiff_t>(glyph.height - 1 - row) * -bitmap.pitch;
    std::memcpy(glyph.coverage.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(glyph.width), src,
                static_cast<std::size_t>(glyph.width));
  }
}

}  // namespace platform::text
