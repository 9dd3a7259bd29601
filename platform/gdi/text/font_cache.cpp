// OpenFont: logical font -> face file -> sized face, each level cached.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/gdi/text/face_file.h"
#include "platform/gdi/text/font_resolver.h"
#include "platform/gdi/text/ft_font.h"
#include "platform/gdi/text/sized_face.h"

namespace platform::text {

namespace {

constexpr int kDefaultHeight = -13;
// Larger sizes are clamped: glyph bitmaps are cached, and a hostile size must
// not turn into giant allocations.
constexpr int kMaxPixelSize = 500;
constexpr std::size_t kMaxCachedFonts = 256;

// Stands in when no font file can be opened at all: it measures plausibly
// and draws nothing, so callers never see a null font.
class MissingFont final : public Font {
 public:
  explicit MissingFont(int weight) {
    m_metrics = FontMetrics{16, 13, 3, 3, 0, 7, 14, weight};
  }
  const FontMetrics& Metrics() const override { return m_metrics; }
  int Width(std::u16string_view text) const override {
    return static_cast<int>(std::min<std::size_t>(text.size(), 1u << 20)) * m_metrics.aveCharWidth;
  }

 private:
  FontMetrics m_metrics;
};

using SpecKey = std::tuple<int, int, int, bool, bool, bool, std::string>;
using FaceKey = std::tuple<std::string, int, int, int, bool, bool>;

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

FontSpec Normalised(const FontSpec& in) {
  FontSpec spec = in;
  if (spec.height == 0) spec.height = kDefaultHeight;
  spec.height = std::clamp(spec.height, -kMaxPixelSize, kMaxPixelSize);
  spec.width = std::clamp(std::abs(std::clamp(spec.width, -kMaxPixelSize, kMaxPixelSize)), 0, kMaxPixelSize);
  spec.weight = spec.weight <= 0 ? FW_NORMAL : std::min(spec.weight, 1000);
  return spec;
}

class FontCache {
 public:
  std::shared_ptr<const Font> Open(const FontSpec& requested) {
    const FontSpec spec = Normalised(requested);
    std::lock_guard lock(m_mutex);
    SpecKey key{spec.height, spec.width, spec.weight, spec.italic, spec.underline, spec.strikeOut, Lower(spec.face)};
    if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
    if (m_fonts.size() >= kMaxCachedFonts) Prune();
    std::shared_ptr<const Font> font = Make(spec);
    m_fonts.emplace(std::move(key), font);
    return font;
  }

 private:
  std::shared_ptr<const Font> Make(const FontSpec& spec) {
    const bool bold = spec.weight >= FW_SEMIBOLD;
    const ResolvedFace resolved = ResolveFace(spec.face, bold, spec.italic);
    SizeRequest request{spec.height, spec.width, bold && !resolved.isBold, spec.italic && !resolved.isItalic};
    FaceKey faceKey{resolved.file, resolved.index, request.height, request.width, request.syntheticBold,
                    request.syntheticItalic};
    std::shared_ptr<SizedFace> face;
    if (auto it = m_faces.find(faceKey); it != m_faces.end()) face = it->second.lock();
    if (!face) {
      face = SizedFace::Create(LoadFaceFile(resolved.file, resolved.index), request);
      if (face) m_faces[faceKey] = face;
    }
    if (!face) return std::make_shared<MissingFont>(spec.weight);
    return std::make_shared<FtFont>(std::move(face), spec);
  }

  // Drops the fonts nobody else holds, and the sized faces that died with them.
  void Prune() {
    std::erase_if(m_fonts, [](const auto& entry) { return entry.second.use_count() == 1; });
    std::erase_if(m_faces, [](const auto& entry) { return entry.second.expired(); });
  }

  std::mutex m_mutex;
  std::map<SpecKey, std::shared_ptr<const Font>> m_fonts;
  std::map<FaceKey, std::weak_ptr<SizedFace>> m_faces;
};

}  // namespace

std::shared_ptr<const Font> OpenFont(const FontSpec& spec) {
  static FontCache cache;
  return cache.Open(spec);
}

}  // namespace platform::text
