// Which surface a screen point belongs to, and which pixels the screen
// shows there: both follow z-order (popups above normal surfaces), shapes,
// visibility and minimised state.
#include <gtest/gtest.h>

#include "platform/display/virtual_keys.h"
#include "tests/platform/display/headless_fixture.h"

namespace platform::display::testing {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF,
                        kYellow = 0xFFFFFF00, kWhite = 0xFFFFFFFF;

class ScreenLayout : public HeadlessTest {
 protected:
  void SetUp() override {
    // The popup comes first and must still stay above the later surfaces.
    popup = Window("P", RECT{50, 50, 250, 200}, kBlue, true);
    a = Window("A", RECT{100, 100, 400, 300}, kRed);
    b = Window("B", RECT{200, 150, 500, 350}, kGreen);
    m_backend.SetShape(b, {RECT{0, 0, 150, 200}, RECT{140, 0, 150, 10}});
    hidden = m_backend.Create(RECT{0, 0, 1280, 1024}, false);
    Fill(hidden, kYellow);
    minimized = Window("M", RECT{600, 600, 700, 700}, kWhite);
    m_backend.Minimize(minimized);
    Drain();
  }

  SurfaceId IdNamed(const std::string& name) {
    for (auto& [id, n] : m_names)
      if (n == name) return id;
    return 0;
  }

  SurfaceId popup = 0, a = 0, b = 0, hidden = 0, minimized = 0;
};

struct PointCase {
  POINT point;
  const char* owner;  // "" for the desktop
  std::uint32_t colour;
};

TEST_F(ScreenLayout, PointsBelongToTheTopmostShapedVisibleSurface) {
  const PointCase cases[] = {
      {{60, 60}, "P", kBlue},                  // popup alone
      {{120, 120}, "P", kBlue},                // popup above a later normal surface
      {{300, 120}, "A", kRed},                 // above B's top edge
      {{300, 200}, "B", kGreen},               // B inside its shape, over A
      {{380, 200}, "A", kRed},                 // B's shape cut away: A shows through
      {{345, 155}, "B", kGreen},               // the second shape rectangle
      {{450, 320}, "", HeadlessBackend::kDesktopColor},  // outside B's shape, beyond A
      {{349, 299}, "B", kGreen},               // last column of B's shape, over A
      {{350, 299}, "A", kRed},                 // first column past it
      {{400, 120}, "", HeadlessBackend::kDesktopColor},  // right edge is exclusive
      {{650, 650}, "", HeadlessBackend::kDesktopColor},  // minimised surface
      {{5, 5}, "", HeadlessBackend::kDesktopColor},      // hidden full-screen surface
  };
  const Surface screen = m_backend.Screenshot();
  for (const PointCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "point " << c.point.x << "," << c.point.y);
    const SurfaceId owner = m_backend.SurfaceAt(c.point.x, c.point.y);
    EXPECT_EQ(owner, IdNamed(c.owner));
    EXPECT_EQ(screen.At(c.point.x, c.point.y), c.colour);
    // A click there is reported to the same surface, or not at all.
    m_backend.Click(c.point.x, c.point.y);
    std::vector<std::string> downs;
    for (const std::string& line : Drain())
      if (line.rfind("MouseDown", 0) == 0) downs.push_back(line);
    if (*c.owner) {
      ASSERT_EQ(downs.size(), 1u);
      EXPECT_EQ(downs[0], std::string("MouseDown ") + c.owner + " " + std::to_string(c.point.x) + "," +
                              std::to_string(c.point.y) + " L");
    } else {
      EXPECT_TRUE(downs.empty());
    }
  }
}

TEST_F(ScreenLayout, RaiseReordersNormalSurfacesButNeverAbovePopups) {
  m_backend.Raise(a);
  EXPECT_EQ(m_backend.SurfaceAt(300, 200), a);
  EXPECT_EQ(m_backend.Screenshot().At(300, 200), kRed);
  EXPECT_EQ(m_backend.SurfaceAt(120, 120), popup);
  const std::vector<SurfaceId> order = m_backend.ZOrder();
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.back(), popup);
}

TEST_F(ScreenLayout, ShowingAgainMapsOnTopOfItsLayer) {
  const SurfaceId menu = Window("Q", RECT{0, 0, 100, 100}, kYellow, true);
  EXPECT_EQ(m_backend.SurfaceAt(60, 60), menu);
  m_backend.Show(popup, false);
  m_backend.Show(popup, true);
  EXPECT_EQ(m_backend.SurfaceAt(60, 60), popup);
  m_backend.Show(a, false);
  m_backend.Show(a, true);
  EXPECT_EQ(m_backend.SurfaceAt(300, 200), a);
  EXPECT_EQ(m_backend.FocusedSurface(), a);
}

TEST_F(ScreenLayout, ShapeResetAndEmptyShape) {
  m_backend.SetShape(b, {});  // whole rectangle again
  EXPECT_EQ(m_backend.SurfaceAt(450, 320), b);
  m_backend.SetShape(b, {RECT{10, 10, 10, 50}});  // only empty rectangles: nothing left
  EXPECT_EQ(m_backend.SurfaceAt(300, 200), a);
  EXPECT_EQ(m_backend.Screenshot().At(300, 200), kRed);
}

TEST_F(ScreenLayout, RestoredSurfaceShowsAgainOnTop) {
  m_backend.Restore(minimized);
  EXPECT_EQ(m_backend.SurfaceAt(650, 650), minimized);
  EXPECT_EQ(m_backend.Screenshot().At(650, 650), kWhite);
  EXPECT_EQ(Drain(), (std::vector<std::string>{"Restored M", "FocusLost B", "FocusGained M"}));
  m_backend.Restore(minimized);  // already restored: no second report
  EXPECT_TRUE(Drain().empty());
}

class HeadlessPixels : public HeadlessTest {};

TEST_F(HeadlessPixels, PresentCopiesOnlyTheChangedRectangleAndKeepsItsOwnCopy) {
  const SurfaceId id = Window("W", RECT{10, 20, 110, 70}, kRed);
  Surface drawing(100, 50);
  std::fill_n(drawing.Pixels(), 100 * 50, kGreen);
  m_backend.Present(id, drawing, RECT{10, 5, 30, 15});
  // The window layer keeps drawing after presenting: the screen must not follow.
  std::fill_n(drawing.Pixels(), 100 * 50, kBlue);

  const Surface screen = m_backend.Screenshot();
  EXPECT_EQ(screen.At(10 + 10, 20 + 5), kGreen);   // first changed pixel
  EXPECT_EQ(screen.At(10 + 29, 20 + 14), kGreen);  // last changed pixel
  EXPECT_EQ(screen.At(10 + 30, 20 + 14), kRed);    // right of the rectangle
  EXPECT_EQ(screen.At(10 + 10, 20 + 15), kRed);    // below it
  EXPECT_EQ(screen.At(10 + 9, 20 + 5), kRed);
  ASSERT_NE(m_backend.SurfacePixels(id), nullptr);
  EXPECT_EQ(m_backend.SurfacePixels(id)->At(10, 5), kGreen);
}

TEST_F(HeadlessPixels, BadRectanglesAreClippedNeverOverrun) {
  const SurfaceId id = Window("W", RECT{-50, -50, 50, 50}, kRed);  // partly off screen
  Surface small(10, 10);
  std::fill_n(small.Pixels(), 100, kGreen);
  // Rectangles beyond both surfaces, inverted, and a source smaller than the surface.
  m_backend.Present(id, small, RECT{-100, -100, 1000, 1000});
  m_backend.Present(id, small, RECT{50, 50, 20, 20});
  const Surface screen = m_backend.Screenshot();
  EXPECT_EQ(m_backend.SurfacePixels(id)->At(9, 9), kGreen);
  EXPECT_EQ(m_backend.SurfacePixels(id)->At(10, 10), kRed);
  EXPECT_EQ(screen.At(0, 0), kRed);  // surface (50, 50)
  EXPECT_EQ(screen.At(50, 50), HeadlessBackend::kDesktopColor);

  // Empty, inverted and absurdly large surfaces exist but hold no pixels.
  for (RECT r : {RECT{0, 0, 0, 0}, RECT{100, 100, 10, 10}, RECT{0, 0, 100000, 100000},
                 RECT{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}}) {
    const SurfaceId odd = m_backend.Create(r, false);
    ASSERT_NE(odd, 0u);
    m_backend.Show(odd, true);
    m_backend.Present(odd, small, RECT{0, 0, 10, 10});
    EXPECT_EQ(m_backend.SurfacePixels(odd), nullptr);
    EXPECT_EQ(m_backend.Screenshot().At(0, 0), kRed);
    m_backend.Destroy(odd);
  }
}

TEST_F(HeadlessPixels, ResizeKeepsTheOverlappingPixels) {
  const SurfaceId id = Window("W", RECT{0, 0, 40, 40}, kRed);
  m_backend.Move(id, RECT{100, 100, 160, 120});
  const Surface* pixels = m_backend.SurfacePixels(id);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pixels->Width(), 60);
  EXPECT_EQ(pixels->Height(), 20);
  EXPECT_EQ(pixels->At(39, 19), kRed);
  EXPECT_EQ(pixels->At(40, 0), 0u);
  EXPECT_EQ(m_backend.Screenshot().At(100, 100), kRed);
  EXPECT_EQ(m_backend.Screenshot().At(5, 5), HeadlessBackend::kDesktopColor);
}

TEST_F(HeadlessPixels, DestroyedAndUnknownIdsAreIgnored) {
  const SurfaceId id = Window("W", RECT{0, 0, 40, 40}, kRed);
  m_backend.RequestClose(id);
  m_backend.Destroy(id);
  EXPECT_TRUE(Drain().empty());  // queued events of the surface died with it
  const SurfaceId reused = Window("N", RECT{0, 0, 10, 10}, kGreen);
  EXPECT_NE(reused, id);
  for (SurfaceId stale : {id, SurfaceId{0}, SurfaceId{12345}}) {
    m_backend.Show(stale, true);
    m_backend.Move(stale, RECT{0, 0, 500, 500});
    m_backend.SetShape(stale, {RECT{0, 0, 1, 1}});
    m_backend.SetTitle(stale, "x");
    m_backend.Raise(stale);
    m_backend.Minimize(stale);
    m_backend.Restore(stale);
    m_backend.Destroy(stale);
    EXPECT_FALSE(m_backend.RequestClose(stale));
    EXPECT_EQ(m_backend.SurfacePixels(stale), nullptr);
    EXPECT_EQ(m_backend.Title(stale), "");
  }
  EXPECT_EQ(m_backend.Screenshot().At(5, 5), kGreen);
  EXPECT_EQ(m_backend.SurfaceRect(reused).right, 10);
}

TEST_F(HeadlessPixels, TitleAndApplicationNameAreKept) {
  const SurfaceId id = Window("W", RECT{0, 0, 40, 40}, kRed);
  m_backend.SetTitle(id, "Relaxační zvuky");
  m_backend.SetApplicationName("sonimira");
  EXPECT_EQ(m_backend.Title(id), "Relaxační zvuky");
  EXPECT_EQ(m_backend.ApplicationName(), "sonimira");
}

}  // namespace
}  // namespace platform::display::testing
