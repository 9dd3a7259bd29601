// A font description: face name, pixel height, colour, style and character
// set. Height is negative for a character height (the size without the
// internal leading), as stored in definitions; Size is the same in points at
// the font's PixelsPerInch.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/colors.h"
#include "framework/object.h"

namespace framework {

// Bits of TFont::Style.
inline constexpr std::uint32_t fsBold = 1u << 0;
inline constexpr std::uint32_t fsItalic = 1u << 1;
inline constexpr std::uint32_t fsUnderline = 1u << 2;
inline constexpr std::uint32_t fsStrikeOut = 1u << 3;

inline constexpr int ANSI_CHARSET = 0;
inline constexpr int DEFAULT_CHARSET = 1;
inline constexpr int SYMBOL_CHARSET = 2;
inline constexpr int EASTEUROPE_CHARSET = 238;

const TIdentTable& CharsetIdents();

class TFont : public TPersistent {
 public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassInfo() const override { return StaticClass(); }

  const std::string& Name() const { return m_name; }
  void SetName(const std::string& name);
  int Height() const { return m_height; }
  void SetHeight(int height);
  // Points: -Height * 72 / PixelsPerInch, rounded; setting it sets Height.
  int Size() const;
  void SetSize(int points);
  TColor Color() const { return m_color; }
  void SetColor(TColor color);
  std::uint32_t Style() const { return m_style; }
  void SetStyle(std::uint32_t style);
  int Charset() const { return m_charset; }
  void SetCharset(int charset);
  int PixelsPerInch() const { return m_pixelsPerInch; }
  void SetPixelsPerInch(int ppi) { m_pixelsPerInch = ppi > 0 ? ppi : 96; }

  void Assign(const TPersistent& source) override;
  bool Equals(const TFont& other) const;

  // Called after every change (the owning control repaints and stops
  // following its parent's font).
  std::function<void()> OnChange;

 private:
  void Changed();

  std::string m_name = "MS Sans Serif";
  int m_height = -11;
  TColor m_color = clWindowText;
  std::uint32_t m_style = 0;
  int m_charset = DEFAULT_CHARSET;
  int m_pixelsPerInch = 96;
};

}  // namespace framework
