// Registers the platform's own window classes and connects the system menu,
// the menu bar and the non-client scroll bars to the window layer's default
// handling.
#include "platform/user/widgets/register.h"

#include "platform/user/user.h"
#include "platform/user/widgets/menu_bar.h"
#include "platform/user/widgets/menu_loop.h"
#include "platform/user/widgets/popup_menu.h"
#include "platform/user/widgets/scroll_bars.h"

namespace platform::user {

void RegisterStandardControls() {
  widgets::RegisterPopupMenuClass();
  widgets::RegisterControlClasses();
  SetSystemMenuHandler(
      [](HWND window, POINT screen, bool byKeyboard) { widgets::ShowSystemMenu(window, screen, byKeyboard); });
  NonClientWidgets nonClient;
  nonClient.paint = [](HWND window, HDC dc) {
    widgets::PaintMenuBar(window, dc);
    widgets::PaintNonClientScrollBars(window, dc);
  };
  nonClient.press = [](HWND window, int hit, POINT screen) {
    if (hit == HTMENU) return widgets::PressMenuBar(window, screen);
    if (hit != HTHSCROLL && hit != HTVSCROLL) return false;
    widgets::TrackNonClientScrollBar(window, static_cast<WPARAM>(hit), screen);
    return true;
  };
  SetNonClientWidgets(nonClient);
}

}  // namespace platform::user
