// The platform's message box: a modal "#32770" dialog of the platform's own
// module with a "static" text, an icon and "button" children.
#pragma once

#include "platform/user/user_types.h"
#include "platform/user/widgets/control_defs.h"

// Shows `text` (CR, LF or CR LF break lines) under `caption` ("Error" when
// null) with the buttons and icon `flags` ask for, centred on `owner` (the
// screen without one), and waits. The owner is disabled while the box is
// open. The box is created hidden, then shown and activated, so creation
// and activation hooks see it as a real dialog. Enter chooses the focused
// or default button, Escape (and the Close command) Cancel where the box
// has one (OK for an OK-only box), Space the focused button, Tab / arrows
// move between the buttons. Returns the id of the chosen button (IDOK, ...),
// or 0 when the box could not be shown or its owner was destroyed.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT flags);
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT flags);
inline int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags) {
  return MessageBoxA(owner, text, caption, flags);
}

namespace platform::user::widgets {
inline const char16_t kDialogClass[] = u"#32770";
// The message box's text control id.
inline constexpr int kMessageTextId = 0xFFFF;
void RegisterDialogClass();
// Draws the standard 32 x 32 picture of an MB_ICON* kind at (x, y).
void DrawMessageIcon(HDC dc, int x, int y, UINT iconKind);
}  // namespace platform::user::widgets
