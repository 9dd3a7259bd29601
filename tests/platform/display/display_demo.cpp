// A hand-driven check of a display back end on a real desktop: one shaped
// window with a drawn caption (drags through the desktop), a minimise box
// and a close box, a popup on right click, and every event printed. Used
// under Xvfb with a window manager and xdotool; not part of the test run.
//   SONIMIRA_DISPLAY=sdl DISPLAY=:57 ./platform_display_demo
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/hit_test_codes.h"
#include "platform/display/virtual_keys.h"
#include "tests/platform/display/event_text.h"

using namespace platform;
using namespace platform::display;

namespace {

// Height in pixels of the caption band. It is painted on rows 2 to 25, and HitTest treats local
// rows 0 to 25 (`kCaption + 2`) as caption.
constexpr int kCaption = 24;
// Side of the square minimise and close boxes, in pixels.
constexpr int kBox = 16;

// Holds one main window, at most one popup, and the window's screen rectangle. Moved and Resized
// events keep that rectangle current, so HitTest and OnMouseDown can turn screen points into
// window-local ones by subtracting its left and top.
struct Demo {
  std::unique_ptr<Backend> backend;
  SurfaceId window = 0;
  SurfaceId popup = 0;
  RECT rect{200, 150, 520, 350};
  bool running = true;

  // Both boxes are in window-local coordinates, 4 pixels from the top. At the starting width of
  // 320, the close box spans x 300 to 316 and the minimise box spans x 280 to 296, leaving a
  // 4-pixel gap between them.
  RECT CloseBox() const { return RECT{RectW() - 4 - kBox, 4, RectW() - 4, 4 + kBox}; }
  RECT MinimizeBox() const { return RECT{RectW() - 8 - 2 * kBox, 4, RectW() - 8 - kBox, 4 + kBox}; }
  int RectW() const { return rect.right - rect.left; }
  int RectH() const { return rect.bottom - rect.top; }

  // Clamps the rectangle to the surface on every side, so any part that is negative or past the
  // edge is skipped instead of written.
  static void FillRect(Surface& s, RECT r, std::uint32_t argb) {
    for (int y = std::max<int>(r.top, 0); y < std::min<int>(r.bottom, s.Height()); ++y)
      for (int x = std::max<int>(r.left, 0); x < std::min<int>(r.right, s.Width()); ++x) s.Set(x, y, argb);
  }

  // Redraws the whole frame into a fresh surface sized to the current rectangle, presents all of
  // it, then reapplies the shape. Handle calls it on Exposed and after Resized, because the size
  // may have changed.
  void Paint() {
    Surface s(RectW(), RectH());
    FillRect(s, RECT{0, 0, RectW(), RectH()}, 0xFF404040);                       // outer edge
    FillRect(s, RECT{2, 2, RectW() - 2, RectH() - 2}, 0xFFD4D0C8);               // face
    // Red stays at 10 while green and blue rise with x. At x = 160 of width 320, green is 36 + 50
    // = 86 and blue is 106 + 50 = 156.
    for (int y = 0; y < kCaption; ++y)                                           // caption gradient
      for (int x = 2; x < RectW() - 2; ++x)
        s.Set(x, y + 2, 0xFF000000u | (10u << 16) | ((36u + x * 100u / RectW()) << 8) | (106u + x * 100u / RectW()));
    FillRect(s, MinimizeBox(), 0xFFE0C040);
    FillRect(s, CloseBox(), 0xFFC04030);
    FillRect(s, RECT{20, 50, RectW() - 20, 60}, 0xFF3A6EA5);                     // a "progress bar"
    FillRect(s, RECT{20, 50, RectW() / 2, 60}, 0xFF40A040);
    backend->Present(window, s, RECT{0, 0, RectW(), RectH()});
    // Rounded top corners, like a skinned frame.
    std::vector<RECT> shape{{3, 0, RectW() - 3, 1}, {1, 1, RectW() - 1, 3}, {0, 3, RectW(), RectH()}};
    // Row 0 loses 3 pixels at each end and rows 1 and 2 lose 1, so the top corners fall outside
    // the shape.
    backend->SetShape(window, shape);
  }

  // The backend calls this through the callback with a screen point. The boxes lie inside the
  // caption band, so they are tested first. Otherwise a press on them would start a caption drag,
  // and OnMouseDown would never see it. The bottom-right 8 by 8 corner sizes the window.
  int HitTest(POINT p) const {
    const POINT local{p.x - rect.left, p.y - rect.top};
    auto in = [&](RECT r) { return local.x >= r.left && local.x < r.right && local.y >= r.top && local.y < r.bottom; };
    if (in(CloseBox()) || in(MinimizeBox())) return 1;
    if (local.x >= RectW() - 8 && local.y >= RectH() - 8) return hit::kBottomRight;
    return local.y < kCaption + 2 ? hit::kCaption : 1;
  }

  // While the popup is open, any press only closes it and is consumed. A right click opens a 120
  // by 60 popup at the pointer; event coordinates are screen coordinates.
  void OnMouseDown(const Event& e) {
    const POINT local{e.x - rect.left, e.y - rect.top};
    auto in = [&](RECT r) { return local.x >= r.left && local.x < r.right && local.y >= r.top && local.y < r.bottom; };
    if (popup) {
      backend->Destroy(popup);
      popup = 0;
      return;
    }
    if (e.button == MouseButton::Left && in(CloseBox())) running = false;
    if (e.button == MouseButton::Left && in(MinimizeBox())) backend->Minimize(window);
    if (e.button == MouseButton::Right) {
      // The `true` argument creates the surface as a popup, the same flag the test fixture passes
      // for popups.
      popup = backend->Create(RECT{e.x, e.y, e.x + 120, e.y + 60}, true);
      Surface s(120, 60);
      FillRect(s, RECT{0, 0, 120, 60}, 0xFF202020);
      FillRect(s, RECT{1, 1, 119, 59}, 0xFFFFFFFF);
      FillRect(s, RECT{4, 4, 116, 22}, 0xFF0A246A);
      backend->Show(popup, true);
      backend->Present(popup, s, RECT{0, 0, 120, 60});
    }
  }

  // Every event is printed before it is handled. Once the popup is gone its id is 0, and surface 0
  // prints as "-" whatever the map holds.
  void Handle(const Event& e) {
    std::printf("%s\n", testing::EventText(e, {{window, "main"}, {popup, "popup"}}).c_str());
    switch (e.kind) {
      case Event::Kind::CloseRequest: running = false; break;
      case Event::Kind::MouseDown: OnMouseDown(e); break;
      case Event::Kind::KeyDown:
        if (e.vk == VK_ESCAPE) running = false;
        break;
      // Only the position changes, so the width and height are computed from the old rectangle
      // before it is replaced.
      case Event::Kind::Moved: rect = RECT{e.x, e.y, e.x + RectW(), e.y + RectH()}; break;
      case Event::Kind::Resized:
        rect = RECT{e.x, e.y, e.x + e.width, e.y + e.height};
        Paint();
        break;
      case Event::Kind::Exposed: Paint(); break;
      default: break;
    }
  }
};

}  // namespace

// Returns 1 when no backend can be made from the environment. Otherwise it loops until the close
// box, Escape or a close request clears `running`.
int main() {
  Demo demo;
  demo.backend = CreateBackendFromEnvironment();
  if (!demo.backend) return 1;
  demo.backend->SetApplicationName("sonimira-demo");
  // The lambda captures `demo` by reference, and `demo` lives until `main` returns.
  demo.backend->SetHitTestCallback([&demo](SurfaceId, POINT p) { return demo.HitTest(p); });
  demo.window = demo.backend->Create(demo.rect, false);
  demo.backend->SetTitle(demo.window, "Relaxační zvuky – ukázka");
  demo.backend->Show(demo.window, true);
  demo.backend->Raise(demo.window);
  demo.Paint();
  std::printf("ready dpi=%d screen=%ldx%ld\n", demo.backend->Dpi(), static_cast<long>(demo.backend->ScreenSize().cx),
              static_cast<long>(demo.backend->ScreenSize().cy));
  std::fflush(stdout);
  std::vector<Event> events;
  while (demo.running) {
    events.clear();
    // Blocks with no deadline until at least one event arrives; `events` is cleared first so each
    // pass handles only new events.
    demo.backend->Wait(std::nullopt, events);
    for (const Event& e : events) demo.Handle(e);
    std::fflush(stdout);
  }
  return 0;
}
