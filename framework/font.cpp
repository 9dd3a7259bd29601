/*
 * Implements TFont's setters, its published-property registration and copying between fonts. Each
 * setter normalises its argument, returns early when nothing changes, and otherwise stores it and
 * calls Changed, which runs OnChange. Assign copies all five stored fields at once and notifies a
 * single time. Size is not kept: it is worked out from Height and PixelsPerInch, which is why it
 * is registered NotStored and definitions carry Height instead.
 */
#include "framework/font.h"

#include <cmath>

namespace framework {

const TIdentTable& CharsetIdents() {
  static const TIdentTable table = {
      {0, "ANSI_CHARSET"},         {1, "DEFAULT_CHARSET"},     {2, "SYMBOL_CHARSET"},
      {77, "MAC_CHARSET"},         {128, "SHIFTJIS_CHARSET"},  {129, "HANGEUL_CHARSET"},
      {130, "JOHAB_CHARSET"},      {134, "GB2312_CHARSET"},    {136, "CHINESEBIG5_CHARSET"},
      {161, "GREEK_CHARSET"},      {162, "TURKISH_CHARSET"},   {163, "VIETNAMESE_CHARSET"},
      {177, "HEBREW_CHARSET"},     {178, "ARABIC_CHARSET"},    {186, "BALTIC_CHARSET"},
      {204, "RUSSIAN_CHARSET"},    {222, "THAI_CHARSET"},      {238, "EASTEUROPE_CHARSET"},
      {255, "OEM_CHARSET"},
  };
  return table;
}

const TClassInfo& TFont::StaticClass() {
  static TClassInfo info("TFont", &TPersistent::StaticClass());
  // The builder runs inside a function-local static's initialiser, so the properties are
  // registered on the first call to StaticClass only, and every later call returns the same info.
  static const bool built = [] {
    TClassBuilder<TFont>(info)
        .Integer("Charset", &TFont::Charset, &TFont::SetCharset, DEFAULT_CHARSET, &CharsetIdents())
        .Integer("Color", &TFont::Color, &TFont::SetColor, clWindowText, &ColorIdents())
        .Integer("Height", &TFont::Height, &TFont::SetHeight, -11)
        .String("Name", &TFont::Name, &TFont::SetName, "MS Sans Serif")
        .Integer("Size", &TFont::Size, &TFont::SetSize)
        .NotStored()
        .Set("Style", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}, &TFont::Style,
             &TFont::SetStyle, 0);
    return true;
  }();
  (void)built;
  return info;
}

void TFont::SetName(const std::string& name) {
  // An empty name is ignored, so the face name stays non-empty.
  if (name.empty() || name == m_name) return;
  m_name = name;
  Changed();
}

void TFont::SetHeight(int height) {
  if (height == m_height) return;
  m_height = height;
  Changed();
}

int TFont::Size() const {
  // Example at 96 ppi: Height -11 gives -11 * 72 / 96 = -8.25, which rounds to -8, and negating
  // gives 8 points. The divisor is never zero, because SetPixelsPerInch replaces any value that is
  // not positive with 96.
  return -static_cast<int>(std::lround(static_cast<double>(m_height) * 72.0 / m_pixelsPerInch));
}

void TFont::SetSize(int points) {
  // Example at 96 ppi: 8 points gives 8 * 96 / 72 = 10.67, which rounds to 11, so Height becomes
  // -11.
  SetHeight(-static_cast<int>(std::lround(static_cast<double>(points) * m_pixelsPerInch / 72.0)));
}

void TFont::SetColor(TColor color) {
  if (color == m_color) return;
  m_color = color;
  Changed();
}

void TFont::SetStyle(std::uint32_t style) {
  // Bits other than the four style flags are dropped; 0x13 becomes 0x03.
  style &= fsBold | fsItalic | fsUnderline | fsStrikeOut;
  if (style == m_style) return;
  m_style = style;
  Changed();
}

void TFont::SetCharset(int charset) {
  // Only the low byte is kept: 258 becomes 2.
  charset &= 0xFF;
  if (charset == m_charset) return;
  m_charset = charset;
  Changed();
}

void TFont::Assign(const TPersistent& source) {
  if (auto* other = dynamic_cast<const TFont*>(&source)) {
    // Equals catches fonts that already match, so no needless OnChange fires. The fields are then
    // written directly rather than through the setters, which gives one notification;
    // PixelsPerInch and OnChange are not copied.
    if (other == this || Equals(*other)) return;
    m_name = other->m_name;
    m_height = other->m_height;
    m_color = other->m_color;
    m_style = other->m_style;
    m_charset = other->m_charset;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

bool TFont::Equals(const TFont& other) const {
  return m_name == other.m_name && m_height == other.m_height && m_color == other.m_color &&
         m_style == other.m_style && m_charset == other.m_charset;
}

void TFont::Changed() {
  if (OnChange) OnChange();
}

}  // namespace framework
