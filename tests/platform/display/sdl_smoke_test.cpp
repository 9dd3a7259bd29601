// The SDL display on a real X server (Xvfb in CI), only when
// SONIMIRA_DISPLAY_SDL_TEST=1: a window is created, shown, presented,
// shaped, moved and destroyed, and the X server's own screen pixels are
// read back through a connection of the test's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#if defined(SONIMIRA_HAVE_SDL_BACKEND) && defined(SONIMIRA_TEST_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>
#include <X11/keysym.h>

#include "platform/base/clock.h"
#include "platform/display/hit_test_codes.h"
#include "platform/display/sdl/sdl_backend.h"
#include "platform/display/virtual_keys.h"

// libdbus keeps process-wide state that only dbus_shutdown() frees, and
// SDL 2.26 never calls it; that one library's allocations are not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace platform::display {
namespace {

constexpr std::uint32_t kOrange = 0xFFFF8000;

class SdlSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* flag = std::getenv("SONIMIRA_DISPLAY_SDL_TEST");
    if (!flag || std::string(flag) != "1") GTEST_SKIP() << "set SONIMIRA_DISPLAY_SDL_TEST=1 (under Xvfb)";
    m_x = XOpenDisplay(nullptr);
    ASSERT_NE(m_x, nullptr);
    m_backend = SdlBackend::Create();
    ASSERT_NE(m_backend, nullptr);
  }
  void TearDown() override {
    m_backend.reset();
    if (m_x) XCloseDisplay(m_x);
  }

  // The screen's colour at a point, as the X server has it now.
  std::uint32_t ScreenPixel(int x, int y) {
    XSync(m_x, False);
    XImage* image = XGetImage(m_x, DefaultRootWindow(m_x), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    const auto pixel = static_cast<std::uint32_t>(XGetPixel(image, 0, 0));
    XDestroyImage(image);
    return pixel & 0xFFFFFF;
  }

  // With a window manager the screen follows a shape only once the manager
  // has shaped its frame too, later; pixels are then checked by hand.
  bool WindowManagerRunning() {
    const Atom check = XInternAtom(m_x, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(m_x, DefaultRootWindow(m_x), check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                       &remaining, &data);
    if (data) XFree(data);
    return count == 1;
  }

  // The X window whose WM_CLASS is `name`, searched below `parent`.
  Window FindByClass(Window parent, const std::string& name) {
    Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(m_x, parent, &root, &up, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
      XClassHint hint{};
      if (XGetClassHint(m_x, children[i], &hint)) {
        if (hint.res_class && name == hint.res_class) found = children[i];
        XFree(hint.res_name);
        XFree(hint.res_class);
      }
      if (!found) found = FindByClass(children[i], name);
    }
    if (children) XFree(children);
    return found;
  }

  std::vector<XRectangle> BoundingShape(Window window) {
    int count = 0, ordering = 0;
    XRectangle* rects = XShapeGetRectangles(m_x, window, ShapeBounding, &count, &ordering);
    std::vector<XRectangle> result(rects, rects + (rects ? count : 0));
    if (rects) XFree(rects);
    return result;
  }

  std::string Utf8Property(Window window, const char* name) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(m_x, window, XInternAtom(m_x, name, False), 0, 1024, False,
                       XInternAtom(m_x, "UTF8_STRING", False), &type, &format, &count, &remaining, &data);
    std::string value(data ? reinterpret_cast<const char*>(data) : "", count);
    if (data) XFree(data);
    return value;
  }

  void PresentSolid(SurfaceId id, int width, int height, std::uint32_t argb) {
    Surface pixels(width, height);
    std::fill_n(pixels.Pixels(), static_cast<std::size_t>(width) * height, argb);
    m_backend->Present(id, pixels, RECT{0, 0, width, height});
  }

  // Events until one of `kind` arrives (real X input takes its time to come
  // back; the wait blocks, and gives up after three seconds).
  std::vector<Event> EventsUntil(Event::Kind kind) {
    XSync(m_x, False);
    std::vector<Event> all;
    const std::uint64_t deadline = CurrentClock().NowMs() + 3000;
    while (CurrentClock().NowMs() < deadline) {
      std::vector<Event> batch;
      m_backend->Wait(deadline, batch);
      all.insert(all.end(), batch.begin(), batch.end());
      for (const Event& e : batch)
        if (e.kind == kind) return all;
    }
    return all;
  }

  static const Event* FindKind(const std::vector<Event>& events, Event::Kind kind) {
    for (const Event& e : events)
      if (e.kind == kind) return &e;
    return nullptr;
  }

  Display* m_x = nullptr;
  std::unique_ptr<SdlBackend> m_backend;
};

TEST_F(SdlSmoke, RealInputArrivesAsEventsInScreenCoordinates) {
  const SurfaceId id = m_backend->Create(RECT{300, 300, 500, 400}, false);
  m_backend->Show(id, true);
  m_backend->Raise(id);
  PresentSolid(id, 200, 100, kOrange);
  int asked = 0;
  m_backend->SetHitTestCallback([&](SurfaceId, POINT p) {
    ++asked;
    return p.y < 320 ? hit::kCaption : 1;
  });

  XTestFakeMotionEvent(m_x, -1, 350, 360, 0);
  XTestFakeButtonEvent(m_x, 1, True, 0);
  XTestFakeButtonEvent(m_x, 1, False, 0);
  std::vector<Event> events = EventsUntil(Event::Kind::MouseUp);
  const Event* down = FindKind(events, Event::Kind::MouseDown);
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(down->surface, id);
  EXPECT_EQ(down->x, 350);
  EXPECT_EQ(down->y, 360);
  EXPECT_EQ(down->button, MouseButton::Left);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(m_backend->CursorPos().x, 350);

  // Keys go to the window under the pointer or the focused one: ours.
  XTestFakeKeyEvent(m_x, XKeysymToKeycode(m_x, XK_a), True, 0);
  XTestFakeKeyEvent(m_x, XKeysymToKeycode(m_x, XK_a), False, 0);
  events = EventsUntil(Event::Kind::KeyUp);
  const Event* key = FindKind(events, Event::Kind::KeyDown);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->vk, static_cast<unsigned>('A'));
  EXPECT_EQ(key->scanCode, 0x1Eu);
  const Event* text = FindKind(events, Event::Kind::Text);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, U"a");

  // A window procedure that destroys its window while answering the hit
  // test: SDL is still using the window, which must survive until it is done.
  const SurfaceId marker = m_backend->Create(RECT{600, 300, 700, 400}, false);
  m_backend->Show(marker, true);
  PresentSolid(marker, 100, 100, 0xFF2040C0);
  m_backend->SetHitTestCallback([&](SurfaceId surface, POINT) {
    if (surface == id) m_backend->Destroy(surface);
    return surface == id ? hit::kCaption : 1;
  });
  XTestFakeMotionEvent(m_x, -1, 350, 305, 0);
  XTestFakeButtonEvent(m_x, 1, True, 0);
  XTestFakeButtonEvent(m_x, 1, False, 0);
  // X keeps the order: once the marker's click is back, the first was handled.
  XTestFakeMotionEvent(m_x, -1, 650, 350, 0);
  XTestFakeButtonEvent(m_x, 1, True, 0);
  XTestFakeButtonEvent(m_x, 1, False, 0);
  events = EventsUntil(Event::Kind::MouseUp);
  const Event* markerUp = FindKind(events, Event::Kind::MouseUp);
  ASSERT_NE(markerUp, nullptr);
  EXPECT_EQ(markerUp->surface, marker);
  for (const Event& e : events) {
    if (e.kind == Event::Kind::MouseDown || e.kind == Event::Kind::MouseUp) {
      EXPECT_EQ(e.surface, marker) << "the destroyed window's click was reported";
    }
  }
  EXPECT_EQ(m_backend->ScreenSize().cx, DisplayWidth(m_x, DefaultScreen(m_x)));
  if (!WindowManagerRunning()) {
    EXPECT_NE(ScreenPixel(350, 360), kOrange & 0xFFFFFF);  // gone from the screen
  }
}

TEST_F(SdlSmoke, CreateShowPresentShapeMoveDestroy) {
  m_backend->SetApplicationName("sonimira-smoke");
  const SurfaceId id = m_backend->Create(RECT{100, 100, 400, 300}, false);
  ASSERT_NE(id, 0u);
  m_backend->SetTitle(id, "Zkouška");
  m_backend->Show(id, true);
  m_backend->Raise(id);
  PresentSolid(id, 300, 200, kOrange);
  std::vector<Event> events;
  m_backend->Poll(events);
  EXPECT_EQ(ScreenPixel(110, 110), kOrange & 0xFFFFFF);
  EXPECT_EQ(ScreenPixel(390, 290), kOrange & 0xFFFFFF);

  m_backend->SetShape(id, {RECT{0, 0, 150, 200}});
  XSync(m_x, False);
  const Window window = FindByClass(DefaultRootWindow(m_x), "sonimira-smoke");
  ASSERT_NE(window, 0u) << "WM_CLASS not set";
  std::vector<XRectangle> shape = BoundingShape(window);
  ASSERT_EQ(shape.size(), 1u);
  EXPECT_EQ(shape[0].width, 150);
  EXPECT_EQ(shape[0].height, 200);
  const bool managed = WindowManagerRunning();
  if (!managed) {
    EXPECT_EQ(ScreenPixel(110, 110), kOrange & 0xFFFFFF);
    EXPECT_NE(ScreenPixel(390, 290), kOrange & 0xFFFFFF);  // shaped away
  }
  m_backend->SetShape(id, {});  // whole again
  XSync(m_x, False);
  shape = BoundingShape(window);
  ASSERT_EQ(shape.size(), 1u);
  EXPECT_EQ(shape[0].width, 300);

  m_backend->Move(id, RECT{200, 150, 500, 350});
  PresentSolid(id, 300, 200, kOrange);
  m_backend->Poll(events);
  EXPECT_EQ(ScreenPixel(210, 160), kOrange & 0xFFFFFF);
  if (!managed) {
    EXPECT_NE(ScreenPixel(110, 110), kOrange & 0xFFFFFF);
  }

  // A popup stays undecorated and shows where it is put.
  const SurfaceId menu = m_backend->Create(RECT{600, 100, 700, 200}, true);
  m_backend->Show(menu, true);
  PresentSolid(menu, 100, 100, 0xFF2040C0);
  EXPECT_EQ(ScreenPixel(601, 101), 0x2040C0u);

  // The desktop's title is UTF-8, Czech included, whatever the locale.
  EXPECT_EQ(Utf8Property(window, "_NET_WM_NAME"), "Zkouška");

  // A wake-up from another thread ends a wait that has no deadline.
  std::thread audio([this] { m_backend->Wake(); });
  events.clear();
  m_backend->Wait(std::nullopt, events);
  audio.join();

  m_backend->Destroy(menu);
  m_backend->Destroy(id);
  m_backend->Destroy(id);  // twice: ignored
  events.clear();
  m_backend->Poll(events);
  for (const Event& e : events) EXPECT_EQ(e.surface, 0u) << "event for a destroyed window";
  if (!managed) {
    EXPECT_NE(ScreenPixel(210, 160), kOrange & 0xFFFFFF);
  }
  const SIZE screen = m_backend->ScreenSize();
  EXPECT_GT(screen.cx, 0);
  EXPECT_GE(m_backend->Dpi(), 48);
}

}  // namespace
}  // namespace platform::display
#endif
