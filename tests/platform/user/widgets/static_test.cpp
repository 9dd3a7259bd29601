// The "static" class: text alignment, wrapping, the parent's colour, and
// its transparency to the mouse.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "tests/platform/user/widgets/widgets_fixture.h"

namespace {

class StaticTest : public widgets_test::WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    m_parent = MakeOwner(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, RECT{100, 100, 500, 400});
    PumpUntilIdle();
  }
  void TearDown() override {
    DestroyWindow(m_parent);
    WidgetsFixture::TearDown();
  }
  // Creates a visible static child of m_parent in its client coordinates, then pumps so that it
  // has painted before any screenshot.
  HWND Make(DWORD style, const char16_t* text, RECT r) {
    HWND s = CreateWindowExW(0, u"static", text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                             r.bottom - r.top, m_parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    PumpUntilIdle();
    return s;
  }
  // The ink's horizontal extent and the number of rows holding ink.
  struct Ink {
    // left starts huge and right at -1 so that the first ink pixel sets both; with no ink they
    // keep these values.
    int left = 1 << 30, right = -1, rows = 0;
  };
  // Counts as ink any pixel of the control's client area that differs from COLOR_3DFACE on a fresh
  // screenshot, so the text must be drawn on that background.
  Ink InkOf(HWND s) {
    RECT r{};
    GetClientRect(s, &r);
    const platform::Surface shot = Screenshot();
    const std::uint32_t face = platform::ArgbFromColorRef(GetSysColor(COLOR_3DFACE));
    Ink ink;
    for (int y = 0; y < r.bottom; ++y) {
      bool any = false;
      for (int x = 0; x < r.right; ++x) {
        const POINT p = ToScreen(s, POINT{x, y});
        if (shot.At(p.x, p.y) != face) {
          ink.left = std::min(ink.left, x);
          ink.right = std::max(ink.right, x);
          any = true;
        }
      }
      ink.rows += any ? 1 : 0;
    }
    return ink;
  }
  HWND m_parent = nullptr;
};

TEST_F(StaticTest, AlignmentAndWrapping) {
  HWND left = Make(SS_LEFT, u"Minuty", RECT{10, 10, 210, 30});
  HWND center = Make(SS_CENTER, u"Minuty", RECT{10, 40, 210, 60});
  HWND right = Make(SS_RIGHT, u"Minuty", RECT{10, 70, 210, 90});
  const Ink l = InkOf(left), c = InkOf(center), r = InkOf(right);
  EXPECT_LT(l.left, 3);
  // The controls are 200 pixels wide, so centred text has its middle near 100.
  EXPECT_NEAR((c.left + c.right) / 2, 100, 3);
  EXPECT_GT(r.right, 196);
  EXPECT_EQ(l.right - l.left, r.right - r.left) << "the same text, only moved";
  // Word wrap: a narrow static breaks the words onto lines.
  HWND wrapped = Make(SS_LEFT, u"jedna dva tři čtyři pět", RECT{220, 10, 270, 110});
  HWND single = Make(SS_LEFTNOWORDWRAP, u"jedna dva tři čtyři pět", RECT{300, 10, 350, 90});
  // The 50-pixel static wraps the words over several rows, while SS_LEFTNOWORDWRAP keeps them on
  // one clipped row.
  EXPECT_GT(InkOf(wrapped).rows, 2 * InkOf(single).rows);
}

TEST_F(StaticTest, TransparentToTheMouseUnlessNotify) {
  HWND quiet = Make(SS_LEFT, u"a", RECT{10, 10, 110, 30});
  HWND notify = Make(SS_LEFT | SS_NOTIFY, u"b", RECT{10, 40, 110, 60});
  const POINT p = ToScreen(quiet, POINT{5, 5});
  // Without SS_NOTIFY the static answers HTTRANSPARENT, so the mouse goes to the window below it;
  // with SS_NOTIFY it answers HTCLIENT.
  EXPECT_EQ(SendMessageW(quiet, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), HTTRANSPARENT);
  const POINT q = ToScreen(notify, POINT{5, 5});
  EXPECT_EQ(SendMessageW(notify, WM_NCHITTEST, 0, MAKELPARAM(q.x, q.y)), HTCLIENT);
  EXPECT_EQ(SendMessageW(quiet, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

}  // namespace
