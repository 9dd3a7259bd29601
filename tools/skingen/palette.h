// The colours of the stored skin: a light, airy blue-grey theme around the
// definition's face (237 242 249), caption text (21 60 115) and highlight
// (54 106 179).
#pragma once

#include "tools/skingen/canvas.h"

namespace skingen::palette {

inline constexpr Rgb kFace{237, 242, 249};
inline constexpr Rgb kCaptionText{21, 60, 115};
inline constexpr Rgb kCaptionTextInactive{215, 232, 245};
inline constexpr Rgb kHighlight{54, 106, 179};
inline constexpr Rgb kHighlightLight{208, 222, 242};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kButtonHilight{246, 249, 252};
inline constexpr Rgb kShadow{213, 217, 224};
inline constexpr Rgb kDarkShadow{133, 135, 140};
inline constexpr Rgb kGlyph{44, 72, 112};
inline constexpr Rgb kGlyphDisabled{168, 180, 198};
inline constexpr Rgb kControlBorder{150, 168, 196};
inline constexpr Rgb kControlBorderHot{84, 130, 196};
inline constexpr Rgb kTrack{231, 237, 246};

// Window frame, active and inactive.
struct FrameColours {
  Rgb border;
  Rgb titleTop;
  Rgb titleBottom;
  Rgb separator;
};
inline constexpr FrameColours kActiveFrame{{118, 144, 184}, {250, 252, 255}, {220, 231, 246}, {186, 201, 224}};
inline constexpr FrameColours kInactiveFrame{{110, 122, 142}, {160, 174, 196}, {137, 152, 176}, {124, 139, 163}};

inline constexpr int kTitleHeight = 29;
inline constexpr int kFrameWidth = 4;
inline constexpr int kBottomHeight = 5;

// The caption's colour at row y (0 .. kTitleHeight - 1).
inline Rgb TitleColour(const FrameColours& f, int y) {
  if (y <= 0) return f.border;
  return Mix(f.titleTop, f.titleBottom, (y - 1) / static_cast<double>(kTitleHeight - 2));
}

}  // namespace skingen::palette
