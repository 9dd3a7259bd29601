/*
 * Does window work SDL does not do itself by going to the X window underneath. Each call first
 * resolves the SDL window to its X display and window through SDL's window-manager info. It
 * returns false if that fails or the window is not on X11. Otherwise it makes its X request and
 * flushes it to the server. Nothing is kept between calls.
 */
#include "platform/display/sdl/x11_window.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <climits>

namespace platform::display::x11 {
namespace {

struct XWindow {
  Display* display = nullptr;
  Window window = 0;
};

// Returns a null display for a null window, a failed query or a subsystem other than X11; callers
// test only the display. info.version must be filled in before SDL_GetWindowWMInfo is called.
XWindow Find(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return XWindow{info.info.x11.display, info.info.x11.window};
}

bool HasShape(Display* display) {
  int eventBase = 0, errorBase = 0;
  return XShapeQueryExtension(display, &eventBase, &errorBase) != 0;
}

// XRectangle holds shorts, so values out of range are clamped instead of wrapping: an x of 40000
// becomes 32767, and a negative width becomes 0.
short ClampShort(int v) { return static_cast<short>(std::clamp(v, SHRT_MIN, SHRT_MAX)); }
unsigned short ClampUShort(int v) { return static_cast<unsigned short>(std::clamp(v, 0, USHRT_MAX)); }

}  // namespace

bool SetShape(SDL_Window* window, const std::vector<SDL_Rect>& rects) {
  const XWindow x = Find(window);
  if (!x.display || !HasShape(x.display)) return false;
  if (rects.empty()) {
    // A None mask with ShapeSet removes the bounding shape.
    XShapeCombineMask(x.display, x.window, ShapeBounding, 0, 0, None, ShapeSet);
  } else {
    std::vector<XRectangle> pieces;
    pieces.reserve(rects.size());
    // Rectangles with zero or negative size are dropped. If every one is dropped, ShapeSet
    // receives zero rectangles, which leaves an empty shape.
    for (const SDL_Rect& r : rects)
      if (r.w > 0 && r.h > 0)
        pieces.push_back(XRectangle{ClampShort(r.x), ClampShort(r.y), ClampUShort(r.w), ClampUShort(r.h)});
    XShapeCombineRectangles(x.display, x.window, ShapeBounding, 0, 0, pieces.data(),
                            static_cast<int>(pieces.size()), ShapeSet, Unsorted);
  }
  XFlush(x.display);
  return true;
}

bool SetTitle(SDL_Window* window, const std::string& utf8) {
  const XWindow x = Find(window);
  if (!x.display) return false;
  const Atom utf8String = XInternAtom(x.display, "UTF8_STRING", False);
  const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
  // With format 8 the length counts bytes. The cap keeps the conversion to int in range.
  const int length = static_cast<int>(std::min<std::size_t>(utf8.size(), INT_MAX / 2));
  // PropModeReplace means each call overwrites the previous title in both properties.
  for (const char* property : {"_NET_WM_NAME", "_NET_WM_ICON_NAME"})
    XChangeProperty(x.display, x.window, XInternAtom(x.display, property, False), utf8String, 8, PropModeReplace,
                    bytes, length);
  XFlush(x.display);
  return true;
}

bool SetClassName(SDL_Window* window, const std::string& name) {
  const XWindow x = Find(window);
  if (!x.display || name.empty()) return false;
  XClassHint* hint = XAllocClassHint();
  if (!hint) return false;
  // XClassHint takes non-const char*, so the name is copied into two strings that outlive
  // XSetClassHint. XFree releases only the hint struct, and the strings stay owned here.
  std::string instance = name, windowClass = name;
  hint->res_name = instance.data();
  hint->res_class = windowClass.data();
  XSetClassHint(x.display, x.window, hint);
  XFree(hint);
  XFlush(x.display);
  return true;
}

}  // namespace platform::display::x11
