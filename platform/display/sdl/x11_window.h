// What SDL does not do for our windows, done on the X window underneath:
// the window shape (SHAPE extension; SDL's own shaped windows are created
// off screen and fixed at creation) and the WM_CLASS after SDL has started.
// Kept apart so the X11 headers (None, Bool, BOOL, ...) meet nothing else.
#pragma once

#include <SDL2/SDL_rect.h>

#include <string>
#include <vector>

struct SDL_Window;

namespace platform::display::x11 {

// Shapes the window to the union of `rects` (window coordinates); an empty
// list makes it whole again. A list of only empty rectangles leaves nothing
// visible. False when the window is not an X11 window or X has no SHAPE.
bool SetShape(SDL_Window* window, const std::vector<SDL_Rect>& rects);

// Sets the title the desktop shows (_NET_WM_NAME, _NET_WM_ICON_NAME) as
// UTF-8 whatever the process locale: SDL's own title goes through the locale
// and comes out empty or garbled for Czech text in the "C" locale.
bool SetTitle(SDL_Window* window, const std::string& utf8);

// Sets WM_CLASS (instance and class both `name`), which the desktop matches
// against a launcher's StartupWMClass.
bool SetClassName(SDL_Window* window, const std::string& name);

}  // namespace platform::display::x11
