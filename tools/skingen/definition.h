// The definition text of the stored skin ("Skin.ini").
#pragma once

namespace skingen {

inline constexpr char kDefinitionName[] = "Skin.ini";
const char* SkinDefinitionText();

}  // namespace skingen
