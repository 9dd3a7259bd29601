// Face names of the program's window definitions (Windows face names) to
// font files on this system, through fontconfig.
#pragma once

#include <string>
#include <string_view>

namespace platform::text {

struct ResolvedFace {
  std::string file;    // empty when fontconfig found nothing at all
  int index = 0;       // face index inside the file
  std::string family;  // family of the file found, e.g. "Liberation Sans"
  bool isBold = false;    // the file itself is bold (else bold is synthesised)
  bool isItalic = false;  // the file itself is italic or oblique
};

// The family we ask fontconfig for: the metric-compatible Liberation family
// for the common Windows faces, the face itself for anything else.
std::string MappedFamily(std::string_view face);

// Finds the file for `face` in the wanted style. A face that is not
// installed becomes Liberation Sans (then DejaVu Sans). Results are cached;
// safe to call from any thread.
ResolvedFace ResolveFace(std::string_view face, bool bold, bool italic);

}  // namespace platform::text
