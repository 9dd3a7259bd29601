/*
 * Keeps a picture's file bytes and tells their format from the leading bytes; also answers the
 * screen's form list lookups and holds the one TScreen, made on the first call to Screen().
 */
#include "framework/graphic_data.h"

#include "framework/screen.h"

#include <algorithm>

namespace framework {

void TGraphicData::SetData(std::span<const std::uint8_t> data) {
  m_data.assign(data.begin(), data.end());
  // The decoded picture belongs to the old bytes, so it is dropped before OnChange runs.
  Decoded.reset();
  if (OnChange) OnChange();
}

TGraphicFormat TGraphicData::Format() const {
  const TBytes& d = m_data;
  if (d.empty()) return TGraphicFormat::None;
  // Each test checks the length first, so data shorter than a signature is never read past its end
  // and falls through to Unknown.
  if (d.size() >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF) return TGraphicFormat::Jpeg;
  if (d.size() >= 4 && d[0] == 0 && d[1] == 0 && d[2] == 1 && d[3] == 0) return TGraphicFormat::Icon;
  if (d.size() >= 2 && d[0] == 'B' && d[1] == 'M') return TGraphicFormat::Bitmap;
  return TGraphicFormat::Unknown;
}

TCustomForm* TScreen::Forms(int index) const {
  if (index < 0 || index >= FormCount()) return nullptr;
  return m_forms[static_cast<std::size_t>(index)];
}

void TScreen::RemoveForm(TCustomForm* form) {
  m_forms.erase(std::remove(m_forms.begin(), m_forms.end(), form), m_forms.end());
}

TScreen& Screen() {
  static TScreen screen;
  return screen;
}

}  // namespace framework
