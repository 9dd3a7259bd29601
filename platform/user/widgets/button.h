// The "button" class and its standard look.
#pragma once

#include "platform/user/user_types.h"

namespace platform::user::widgets {

void RegisterButtonClass();

// What the standard look of a button depends on.
struct ButtonLook {
  DWORD type = 0;   // BS_TYPEMASK part of the style
  DWORD style = 0;  // the whole style
  LRESULT check = 0;
  bool pushed = false;
  bool focus = false;
  bool enabled = true;
  HFONT font = nullptr;
  HANDLE image = nullptr;  // BS_BITMAP / BS_ICON picture
};
// Paints the button into `dc` (client coordinates): the background from
// the parent's WM_CTLCOLORBTN / WM_CTLCOLORSTATIC, or WM_DRAWITEM to the
// parent for BS_OWNERDRAW.
void PaintButton(HWND hwnd, HDC dc, const ButtonLook& look);

}  // namespace platform::user::widgets
