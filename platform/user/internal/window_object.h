// The layer's own records behind HWNDs and class atoms. Only the layer's
// sources see these; everything outside goes through handles.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/surface.h"
#include "platform/display/display.h"
#include "platform/user/messages.h"
#include "platform/user/user_types.h"

namespace platform::user::detail {

struct WindowClass {
  std::u16string name;
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  HBRUSH background = nullptr;
  HCURSOR cursor = nullptr;
  HICON icon = nullptr;
  HICON iconSmall = nullptr;
  int classExtra = 0;
  int windowExtra = 0;
  bool unregistered = false;  // windows keep it alive until they go
};

struct Property {
  ATOM atom = 0;
  bool ownsAtom = false;  // added by SetProp from a string
  HANDLE value = nullptr;
};

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClass> cls;
  Window* parent = nullptr;  // the desktop for top-level windows
  HWND owner = nullptr;
  std::vector<Window*> children;  // z-order, topmost first

  DWORD style = 0;
  DWORD exStyle = 0;
  HINSTANCE instance = nullptr;
  LONG_PTR id = 0;
  LONG_PTR userData = 0;
  WNDPROC proc = nullptr;
  std::vector<LONG_PTR> extra;  // cbWndExtra, in LONG_PTR slots
  std::u16string text;
  std::vector<Property> properties;
  HICON iconBig = nullptr;
  HICON iconSmall = nullptr;
  HFONT font = nullptr;
  HMENU menu = nullptr;

  RECT rect{};    // window rectangle in the parent's client coordinates
  RECT client{};  // client rectangle in window coordinates
  RECT normalRect{};  // where SW_RESTORE puts it back (parent coordinates)
  bool restoreToMaximized = false;

  HRGN region = nullptr;  // window region (window coordinates), owned

  // Painting state. The update area is kept as a bounding rectangle in
  // client coordinates: painting a little more than changed is harmless.
  RECT update{};
  bool internalPaint = false;
  bool eraseNeeded = false;
  bool frameNeeded = false;
  bool redrawDisabled = false;  // WM_SETREDRAW FALSE
  bool ncActive = false;        // caption in the active colours (WM_NCACTIVATE)
  bool inPaint = false;

  // Mouse-leave tracking (TrackMouseEvent).
  bool trackLeave = false;
  bool trackNcLeave = false;

  bool created = false;     // WM_NCCREATE went through
  bool destroying = false;  // WM_DESTROY sent
  bool destroyed = false;   // WM_NCDESTROY sent; record kept until safe

  // Top-level windows only: the pixels of the whole window rectangle and
  // the back end's surface showing them.
  std::shared_ptr<platform::Surface> surface;
  platform::display::SurfaceId surfaceId = 0;
  RECT dirty{};  // window coordinates, waiting to be presented

  bool IsChild() const { return (style & WS_CHILD) != 0; }
  bool IsVisibleFlag() const { return (style & WS_VISIBLE) != 0; }
};

}  // namespace platform::user::detail
