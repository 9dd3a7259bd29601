// The engine's Font: a sized face plus the attributes that belong to the
// logical font only (weight as requested, underline, strike-out).
#pragma once

#include <memory>

#include "platform/gdi/text/sized_face.h"
#include "platform/gdi/text/text_engine.h"

namespace platform::text {

class FtFont final : public Font {
 public:
  FtFont(std::shared_ptr<SizedFace> face, const FontSpec& spec);

  const FontMetrics& Metrics() const override { return m_metrics; }
  int Width(std::u16string_view text) const override;

  SizedFace& Face() const { return *m_face; }
  bool Underlined() const { return m_underline; }
  bool StruckOut() const { return m_strikeOut; }

 private:
  std::shared_ptr<SizedFace> m_face;
  FontMetrics m_metrics;
  bool m_underline = false;
  bool m_strikeOut = false;
};

// The engine's own font behind a Font reference; nullptr for fonts made
// elsewhere (test doubles), which the drawing calls then ignore.
const FtFont* AsFtFont(const Font& font);

}  // namespace platform::text
