// The eight sounds: which button plays which file. File paths are relative
// to the current directory, with the backslash the catalogue was written
// with (the media layer accepts it).
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace sonimira {

struct SoundEntry {
  std::string_view Button;   // the button's component name
  std::string_view Caption;  // its text, as the window definition gives it
  std::string_view File;
};

inline constexpr std::array<SoundEntry, 8> kSoundCatalogue{{
    {"t1", "Déšť", "zvuky\\dest.mp3"},
    {"t2", "Moře", "zvuky\\more.mp3"},
    {"t3", "Bouřka", "zvuky\\bourka.mp3"},
    {"t4", "Ptáci + Bouřka", "zvuky\\ptaci.mp3"},
    {"t5", "Dovolená", "zvuky\\dovolena.mp3"},
    {"t6", "Tropická hudba", "zvuky\\tropicka-hudba.mp3"},
    {"t7", "Piáno", "zvuky\\piano.mp3"},
    {"t8", "Brain vlny", "zvuky\\brain-vlny.mp3"},
}};

// The entry of button `name` ("t1" ... "t8"), or nothing.
constexpr std::optional<SoundEntry> FindSound(std::string_view button) {
  for (const SoundEntry& entry : kSoundCatalogue)
    if (entry.Button == button) return entry;
  return std::nullopt;
}

}  // namespace sonimira
