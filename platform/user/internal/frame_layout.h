// Where the standard frame's parts lie, in window coordinates: borders,
// caption, icon and caption buttons, from the style alone. Hit testing and
// painting both read this, so they always agree.
#pragma once

#include "platform/user/internal/state.h"

namespace platform::user::detail {

struct FrameLayout {
  RECT window{};    // (0, 0, width, height)
  RECT insets{};    // border + caption + menu thickness per side
  int border = 0;   // outer frame thickness (all sides)
  bool sizing = false;
  bool hasCaption = false;
  RECT caption{};   // the caption bar (without its bottom line)
  bool hasIcon = false;
  RECT icon{};
  bool hasClose = false, hasMax = false, hasMin = false;
  bool maxEnabled = false, minEnabled = false;
  RECT close{}, max{}, min{};
  RECT client{};    // the client area the standard frame leaves
};

FrameLayout LayoutFrame(DWORD style, DWORD exStyle, int width, int height, bool hasMenu);
FrameLayout LayoutFrame(const Window* w);
// The standard hit test at a point in window coordinates.
LRESULT StandardHitTest(const Window* w, POINT inWindow);

}  // namespace platform::user::detail
