// The skin elements: one skin object per element of the skin, with its
// bitmap of FrameCount equal frames, nine-slice margins, fill mode,
// transparency switch and text colours per state.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/win_types.h"
#include "skin/data/skin_bitmap.h"

namespace skin {

inline constexpr COLORREF kColourNotSet = 0x1FFFFFFF;

class TDataSkinObject {
 public:
  explicit TDataSkinObject(std::string name = {}) : Name(std::move(name)) {}
  virtual ~TDataSkinObject() = default;

  std::int32_t LeftWidth = 0;
  std::int32_t TopHeight = 0;
  std::int32_t RightWidth = 0;
  std::int32_t BottomHeight = 0;
  SkinBitmap Bitmap;
  std::int32_t Trans = 0;
  std::int32_t Tile = 0;  // 0 or 1; what tiles is each painter's rule
  std::string Name;
  std::int32_t FrameCount = 0;
  std::int32_t Style = 0;
  std::int32_t NormalColour = -1;  // -1: none
  std::int32_t MouseOverColour = -1;
  std::int32_t PressedColour = -1;
  COLORREF NormalColour2 = 0;
  COLORREF MouseOverColour2 = 0;
  COLORREF PressedColour2 = 0;
};

class TDataSkinBorder : public TDataSkinObject {
 public:
  using TDataSkinObject::TDataSkinObject;
  SkinBitmap Glyph;
};

class TDataSkinButton : public TDataSkinObject {
 public:
  using TDataSkinObject::TDataSkinObject;
  SkinBitmap CheckBitmap;
  SkinBitmap RadioBitmap;
  std::int32_t RadioFrames = 0;
  std::int32_t CheckFrames = 0;
  bool HasNormalColour2 = false;
  bool HasMouseOverColour2 = false;
  bool HasPressedColour2 = false;
};

// Margins hold LeftWidth = TextShift, TopHeight = TextShiftVert,
// RightWidth = TextRightClip.
class TDataSkinTitle : public TDataSkinObject {
 public:
  using TDataSkinObject::TDataSkinObject;
  std::int32_t TextAlignment = 0;
  std::int32_t TextBackground = 0;
  std::int32_t FontHeight = 14;
  std::int32_t TextBackLeft = 0;
  std::int32_t TextBackRight = 0;
  COLORREF ActiveTextColor = kColourNotSet;
  COLORREF InActiveTextColor = kColourNotSet;
};

class TDataSkinSysButton : public TDataSkinObject {
 public:
  using TDataSkinObject::TDataSkinObject;
  std::int32_t Action = 0;
  std::int32_t Align = 0;
  std::int32_t XCoord = 0;
  std::int32_t YCoord = 0;
  std::int32_t CombineOp = -1;
  std::int32_t Visibility = 0;
  std::int32_t Visibility1 = 0;
};

class TDataSkinBoxLabel : public TDataSkinObject {
 public:
  using TDataSkinObject::TDataSkinObject;
  std::int32_t BackgroundLeftShift = 0;
  std::int32_t BackgroundRightShift = 0;
  std::int32_t BackgroundAlignment = 0;
};

}  // namespace skin
