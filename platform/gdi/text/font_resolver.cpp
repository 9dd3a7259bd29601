/*
 * Turns Windows face names into font files through fontconfig. MappedFamily picks the family to
 * ask for. ResolveFace then tries, in order, that family, the default sans, the fallback sans and
 * the generic sans-serif alias, each through FontconfigSession::Match. The outcome is cached per
 * lower-cased face and style. One static session and one cache are shared behind a single mutex,
 * so the fontconfig calls never overlap.
 */
#include "platform/gdi/text/font_resolver.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <mutex>
#include <tuple>

namespace platform::text {

namespace {

// Tried when the mapped family is not installed, before the fallback below it.
constexpr std::string_view kDefaultSans = "Liberation Sans";
constexpr std::string_view kFallbackSans = "DejaVu Sans";

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// fontconfig keeps its own configuration; ours is loaded once and released at
// exit so leak checkers stay quiet.
class FontconfigSession {
 public:
  // A null config from a failed load makes every Match return false.
  FontconfigSession() : m_config(FcInitLoadConfigAndFonts()) {}
  ~FontconfigSession() {
    if (m_config) FcConfigDestroy(m_config);
  }
  FontconfigSession(const FontconfigSession&) = delete;
  FontconfigSession& operator=(const FontconfigSession&) = delete;

  // The best match for `family`, or nothing when the match is another family.
  bool Match(std::string_view family, bool bold, bool italic, bool exactFamily, ResolvedFace& out) {
    if (!m_config) return false;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return false;
    std::string familyZ(family);
    // Copied into a std::string because a string_view need not be NUL-terminated.
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyZ.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Only scalable fonts are asked for, since sized faces reject bitmap-only ones.
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Substitution has to run before FcFontMatch so the configured aliases and defaults shape the
    // match.
    FcConfigSubstitute(m_config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(m_config, pattern, &result);
    // The match is a separate pattern; it is freed on every path below.
    FcPatternDestroy(pattern);
    if (!match) return false;

    bool ok = false;
    FcChar8* file = nullptr;
    FcChar8* matchedFamily = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch) {
      std::string got(reinterpret_cast<const char*>(matchedFamily));
      // Family names compare case-insensitively; with exactFamily false, as for the generic alias,
      // any family is accepted.
      if (!exactFamily || Lower(got) == Lower(family)) {
        out.file = reinterpret_cast<const char*>(file);
        out.family = got;
        int index = 0;
        // The getter results are not checked, so a missing index, weight or slant keeps the
        // default set just above.
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        out.index = index;
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        // A demibold or heavier file counts as bold; otherwise a bold request is synthesised from
        // it.
        out.isBold = weight >= FC_WEIGHT_DEMIBOLD;
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(match, FC_SLANT, 0, &slant);
        // Any slant other than roman, oblique included, counts as italic.
        out.isItalic = slant != FC_SLANT_ROMAN;
        ok = true;
      }
    }
    FcPatternDestroy(match);
    return ok;
  }

 private:
  FcConfig* m_config = nullptr;
};

}  // namespace

std::string MappedFamily(std::string_view face) {
  struct Alias {
    std::string_view windowsFace;
    std::string_view family;
  };
  static constexpr std::array<Alias, 9> kAliases{{
      {"arial", "Liberation Sans"},
      {"ms sans serif", "Liberation Sans"},
      {"microsoft sans serif", "Liberation Sans"},
      {"tahoma", "Liberation Sans"},
      {"segoe ui", "Liberation Sans"},
      {"ms shell dlg", "Liberation Sans"},
      {"ms shell dlg 2", "Liberation Sans"},
      {"times new roman", "Liberation Serif"},
      {"courier new", "Liberation Mono"},
  }};
  // Lookup is an exact match on the lower-cased name, e.g. "Courier New" becomes "Liberation
  // Mono".
  const std::string key = Lower(face);
  // An empty face and "system" both go to the default sans.
  if (key.empty() || key == "system") return std::string(kDefaultSans);
  for (const Alias& alias : kAliases)
    if (alias.windowsFace == key) return std::string(alias.family);
  // Unknown faces are passed on in their original case.
  return std::string(face);
}

ResolvedFace ResolveFace(std::string_view face, bool bold, bool italic) {
  static std::mutex mutex;
  static FontconfigSession session;
  static std::map<std::tuple<std::string, bool, bool>, ResolvedFace> cache;

  std::lock_guard lock(mutex);
  // Keyed by the lower-cased face, so "Arial" and "ARIAL" share one entry.
  auto key = std::make_tuple(Lower(face), bold, italic);
  if (auto it = cache.find(key); it != cache.end()) return it->second;

  ResolvedFace found;
  const std::string family = MappedFamily(face);
  // The wanted family when it is installed, else our sans faces, else
  // whatever fontconfig offers for sans-serif.
  if (!session.Match(family, bold, italic, true, found) &&
      !session.Match(kDefaultSans, bold, italic, true, found) &&
      !session.Match(kFallbackSans, bold, italic, true, found))
    session.Match("sans-serif", bold, italic, false, found);
  // An empty result, where all four matches failed, is cached too, so the search is not repeated.
  cache.emplace(std::move(key), found);
  return found;
}

}  // namespace platform::text
