#include "app/about_text.h"

#include <array>
#include <string_view>

namespace sonimira {

std::string AboutText() {
  // The maker's details are the project's own, plainly fictional ones; the
  // ninth line, which nothing else fixes, gives the web address.
  static constexpr std::array<std::string_view, 9> kLines{
      "Sonimira 1.0",
      "",
      "Sonimira team",
      "Sonimira s.r.o.",
      "",
      "Email: info@sonimira.example.",
      "Tel. +420 555 010 203",
      "Fax. +420 555 010 204",
      "www.sonimira.example",
  };
  std::string text;
  for (std::string_view line : kLines) {
    text += line;
    text += '\r';
  }
  return text;
}

}  // namespace sonimira
