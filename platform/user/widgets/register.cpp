// Registers the platform's own window classes and connects the system menu
// to the window layer's default handling.
#include "platform/user/widgets/register.h"

#include "platform/user/user.h"
#include "platform/user/widgets/menu_loop.h"
#include "platform/user/widgets/popup_menu.h"

namespace platform::user {

void RegisterStandardControls() {
  widgets::RegisterPopupMenuClass();
  widgets::RegisterControlClasses();
  SetSystemMenuHandler(
      [](HWND window, POINT screen, bool byKeyboard) { widgets::ShowSystemMenu(window, screen, byKeyboard); });
}

}  // namespace platform::user
