/*
 * Wraps a shared SizedFace as a Font. Its metrics are copied from the face, with the weight taken
 * from the spec (FW_NORMAL when that is not positive). Its widths come from RunWidth, with tabs
 * measured as spaces.
 */
#include "platform/gdi/text/ft_font.h"

#include "platform/gdi/text/text_run.h"

namespace platform::text {

FtFont::FtFont(std::shared_ptr<SizedFace> face, const FontSpec& spec)
    : m_face(std::move(face)), m_metrics(m_face->Metrics()), m_underline(spec.underline),
      m_strikeOut(spec.strikeOut) {
  m_metrics.weight = spec.weight <= 0 ? FW_NORMAL : spec.weight;
}

int FtFont::Width(std::u16string_view text) const { return RunWidth(*m_face, text, 0); }

const FtFont* AsFtFont(const Font& font) { return dynamic_cast<const FtFont*>(&font); }

}  // namespace platform::text
