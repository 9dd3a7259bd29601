// Injected input becomes the events the SDL back end would deliver: pointer
// grab while a button is held, the desktop's own move and resize from the
// hit test, focus, keys and typed text.
#include <gtest/gtest.h>

#include "platform/base/utf.h"
#include "platform/display/hit_test_codes.h"
#include "platform/display/key_codes.h"
#include "platform/display/virtual_keys.h"
#include "tests/platform/display/headless_fixture.h"

namespace platform::display::testing {
namespace {

using Lines = std::vector<std::string>;

// A and B are 200 by 100 on the same row, with bare desktop between x 300 and 400. B is created
// last and so holds focus. SetUp drains the creation events, so every test starts with an empty
// queue.
class HeadlessInput : public HeadlessTest {
 protected:
  void SetUp() override {
    a = Window("A", RECT{100, 100, 300, 200}, 0xFFFF0000);
    b = Window("B", RECT{400, 100, 600, 200}, 0xFF00FF00);
    Drain();
  }
  SurfaceId a = 0, b = 0;
};

TEST_F(HeadlessInput, ClickGoesToTheSurfaceUnderThePointerAndFocusesIt) {
  // A click first moves the pointer, which gives a MouseMove, then takes focus from B before the
  // press and release.
  EXPECT_TRUE(m_backend.Click(150, 120));
  EXPECT_EQ(Drain(), (Lines{"MouseMove A 150,120", "FocusLost B", "FocusGained A", "MouseDown A 150,120 L",
                            "MouseUp A 150,120 L"}));
  EXPECT_EQ(m_backend.CursorPos().x, 150);
  EXPECT_EQ(m_backend.CursorPos().y, 120);
  // With no surface under the point, Click returns false and only the pointer's leaving is
  // reported, with surface "-".
  EXPECT_FALSE(m_backend.Click(350, 150));  // the bare desktop between them
  EXPECT_EQ(Drain(), (Lines{"PointerLeft -"}));
}

// Holding the button grabs the pointer: every move until the release goes to A, even over B or the
// desktop. After the release the pointer is over the desktop, which is reported as PointerLeft.
TEST_F(HeadlessInput, HeldButtonKeepsSendingToThePressedSurface) {
  m_backend.PressMouse(MouseButton::Right, 150, 120);
  m_backend.MoveMouse(500, 150);  // over B, still A's
  m_backend.MoveMouse(700, 700);  // over the desktop, still A's
  m_backend.ReleaseMouse(MouseButton::Right, 700, 700);
  m_backend.MoveMouse(450, 150);
  EXPECT_EQ(Drain(), (Lines{"MouseMove A 150,120", "FocusLost B", "FocusGained A", "MouseDown A 150,120 R",
                            "MouseMove A 500,150", "MouseMove A 700,700", "MouseUp A 700,700 R",
                            "PointerLeft -", "MouseMove B 450,150"}));
}

TEST_F(HeadlessInput, WheelReportsDeltaAtThePoint) {
  EXPECT_TRUE(m_backend.Wheel(500, 150, -240));
  // Wheel over B needs no focus change since B already holds it. Over the desktop it returns false
  // and reports only PointerLeft.
  EXPECT_FALSE(m_backend.Wheel(50, 50, 120));
  EXPECT_EQ(Drain(), (Lines{"MouseMove B 500,150", "Wheel B 500,150 -240", "PointerLeft -"}));
}

// The callback takes a screen point. The bottom-right 5-pixel corner sizes, the left 5 columns are
// an edge, and the top 10 rows are caption. `asked` records each surface the callback was called
// for.
class NativeDrag : public HeadlessInput {
 protected:
  void SetUp() override {
    HeadlessInput::SetUp();
    // A 10-pixel caption along the top; bottom-right corner sizes.
    m_backend.SetHitTestCallback([this](SurfaceId id, POINT p) {
      const RECT r = m_backend.SurfaceRect(id);
      asked.push_back(id);
      if (p.x >= r.right - 5 && p.y >= r.bottom - 5) return hit::kBottomRight;
      if (p.x < r.left + 5) return hit::kLeft;
      return p.y < r.top + 10 ? hit::kCaption : 1;
    });
  }
  std::vector<SurfaceId> asked;
};

// The press at 150,105 is in A's caption. The move of +10,+20 gives Moved 110,120, and the release
// adds +10,+10 to give 120,130. The callback is asked only once, at the press, and no MouseDown or
// MouseUp reaches the queue.
TEST_F(NativeDrag, CaptionPressMovesTheSurfaceAndNeverReachesTheProgram) {
  m_backend.PressMouse(MouseButton::Left, 150, 105);
  m_backend.MoveMouse(160, 125);
  m_backend.MoveMouse(160, 125);  // no change, no report
  m_backend.ReleaseMouse(MouseButton::Left, 170, 135);
  EXPECT_EQ(asked, std::vector<SurfaceId>{a});
  EXPECT_EQ(Drain(), (Lines{"MouseMove A 150,105", "FocusLost B", "FocusGained A", "Moved A 110,120",
                            "Moved A 120,130"}));
  const RECT r = m_backend.SurfaceRect(a);
  EXPECT_EQ(r.left, 120);
  // The bottom is 130 + 100 = 230, and the screen pixel at 125,225 now lies inside the moved A.
  EXPECT_EQ(r.bottom, 230);
  EXPECT_EQ(m_backend.Screenshot().At(125, 225), 0xFFFF0000u);
  // The drag is over: the next press in the client area is the program's.
  m_backend.Click(200, 200);
  EXPECT_EQ(Drain(), (Lines{"MouseMove A 200,200", "MouseDown A 200,200 L", "MouseUp A 200,200 L"}));
}

// The press at 298,198 is in A's bottom-right corner. The move of +20,+10 gives 220x110, and the
// move to -500,-500 is clamped to 1x1. At 401, B's left edge, the release at 391 moves the left
// side by -10: B becomes 390 to 600, 210 wide.
TEST_F(NativeDrag, BorderPressResizesWithAtLeastOnePixelLeft) {
  m_backend.PressMouse(MouseButton::Left, 298, 198);
  m_backend.MoveMouse(318, 208);
  m_backend.MoveMouse(-500, -500);  // past the opposite corner
  m_backend.ReleaseMouse(MouseButton::Left, -500, -500);
  m_backend.PressMouse(MouseButton::Left, 401, 150);  // B's left edge: moves and sizes
  m_backend.ReleaseMouse(MouseButton::Left, 391, 150);
  EXPECT_EQ(Drain(), (Lines{"MouseMove A 298,198", "FocusLost B", "FocusGained A", "Resized A 100,100 220x110",
                            "Resized A 100,100 1x1", "PointerLeft -", "MouseMove B 401,150", "FocusLost A",
                            "FocusGained B", "Moved B 390,100", "Resized B 390,100 210x100"}));
  ASSERT_NE(m_backend.SurfacePixels(b), nullptr);
  EXPECT_EQ(m_backend.SurfacePixels(b)->Width(), 210);
  EXPECT_EQ(m_backend.SurfaceRect(a).right, 101);
}

// The popup click at 150,305 would count as caption for the callback, but popups are not asked.
// The right click is not asked either. Both presses reach the program as plain clicks.
TEST_F(NativeDrag, OtherButtonsAndPopupsNeverAskTheHitTest) {
  const SurfaceId menu = Window("P", RECT{100, 300, 200, 400}, 0xFF0000FF, true);
  Drain();
  m_backend.Click(150, 305);  // popup "caption" area
  m_backend.Click(150, 105, MouseButton::Right);
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(Drain(), (Lines{"MouseMove P 150,305", "MouseDown P 150,305 L", "MouseUp P 150,305 L",
                            "MouseMove A 150,105", "FocusLost B", "FocusGained A", "MouseDown A 150,105 R",
                            "MouseUp A 150,105 R"}));
  EXPECT_EQ(m_backend.FocusedSurface(), a);  // clicking the popup took no focus
  (void)menu;
}

// The callback destroys A during the press, so PressMouse returns false. Every queued event naming
// A is dropped, and focus goes back to B.
TEST_F(HeadlessInput, HitTestThatDestroysTheSurfaceIsSafe) {
  m_backend.SetHitTestCallback([this](SurfaceId id, POINT) {
    m_backend.Destroy(id);
    return hit::kCaption;
  });
  EXPECT_FALSE(m_backend.PressMouse(MouseButton::Left, 150, 105));
  m_backend.MoveMouse(160, 120);
  m_backend.ReleaseMouse(MouseButton::Left, 160, 120);
  EXPECT_FALSE(m_backend.Exists(a));
  // Nothing that names the destroyed surface is left to deliver.
  EXPECT_EQ(Drain(), (Lines{"FocusLost B", "FocusGained B", "PointerLeft -"}));
}

// Keys go to whichever surface has focus: VK 13 gives scan 28 and 'Q' (81) gives scan 16. With no
// focused surface, both PressKey and TypeText return false and queue nothing.
TEST_F(HeadlessInput, KeysGoToTheFocusedSurfaceWithScanCodesAndRepeats) {
  m_backend.PressKey(VK_RETURN);
  m_backend.PressKey(VK_RETURN);
  m_backend.ReleaseKey(VK_RETURN);
  m_backend.SetFocusedSurface(a);
  m_backend.PressKey('Q');
  EXPECT_EQ(Drain(), (Lines{"KeyDown B vk=13 scan=28", "KeyDown B vk=13 scan=28 repeat", "KeyUp B vk=13 scan=28",
                            "FocusLost B", "FocusGained A", "KeyDown A vk=81 scan=16"}));
  m_backend.SetFocusedSurface(0);
  Drain();
  EXPECT_FALSE(m_backend.PressKey(VK_SPACE));
  EXPECT_FALSE(m_backend.TypeText(u8"x"));
  EXPECT_TRUE(Drain().empty());
}

// Typed UTF-8 arrives as UTF-32 text events on the focused surface.
TEST_F(HeadlessInput, TypedTextArrivesAsUtf32InSdlSizedPieces) {
  EXPECT_TRUE(m_backend.TypeText(u8"Déšť"));
  std::vector<Event> events;
  m_backend.Poll(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].surface, b);
  EXPECT_EQ(events[0].text, U"Déšť");

  // 30 one-byte characters and a two-byte one: SDL's 31-byte pieces never
  // split a character.
  m_backend.TypeText(std::string(30, 'x') + "\xC5\x99");
  m_backend.TypeText(std::string_view("\xC5\x99\xC5\x99\xFF", 5));  // broken UTF-8 at the end
  events.clear();
  m_backend.Poll(events);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].text, std::u32string(30, U'x'));
  EXPECT_EQ(events[1].text, U"ř");
  // The stray 0xFF byte at the end comes out as U+FFFD.
  EXPECT_EQ(events[2].text, U"řř\uFFFD");
}

// C takes focus when created; hiding it returns focus to B. Minimising B drops its focus, and
// restoring B brings it back.
TEST_F(HeadlessInput, FocusFollowsShowHideMinimiseAndDestroy) {
  const SurfaceId c = Window("C", RECT{700, 100, 800, 200}, 0xFF0000FF);
  m_backend.Show(c, false);
  m_backend.Minimize(b);
  m_backend.Destroy(a);
  m_backend.Restore(b);
  // A's queued FocusGained died with A; nothing was left to focus until B came back.
  EXPECT_EQ(Drain(), (Lines{"FocusLost B", "FocusGained C", "FocusLost C", "FocusGained B", "Minimized B",
                            "FocusLost B", "Restored B", "FocusGained B"}));
  EXPECT_TRUE(m_backend.IsMinimized(b) == false && m_backend.IsVisible(b));
}

// For a live surface, RequestClose returns true and queues a CloseRequest naming it.
TEST_F(HeadlessInput, CloseRequestNamesTheSurface) {
  EXPECT_TRUE(m_backend.RequestClose(a));
  EXPECT_EQ(Drain(), (Lines{"CloseRequest A"}));
}

struct ScanCase {
  unsigned vk;
  unsigned scan;
};

// Letters and digits, function keys, arrows, Delete, right Shift and the extra key all map to
// their scan codes. A mouse-button code, 0 and an out-of-range value all give 0.
TEST(KeyCodes, ScanCodesFollowThePcKeyboard) {
  const ScanCase cases[] = {
      {VK_ESCAPE, 0x01}, {'1', 0x02},      {'0', 0x0B},      {'Q', 0x10},       {'P', 0x19},
      {'A', 0x1E},       {'L', 0x26},      {'Z', 0x2C},      {'M', 0x32},       {VK_RETURN, 0x1C},
      {VK_SPACE, 0x39},  {VK_F1, 0x3B},    {VK_F10, 0x44},   {VK_F11, 0x57},    {VK_F12, 0x58},
      {VK_LEFT, 0x4B},   {VK_DELETE, 0x53}, {VK_RSHIFT, 0x36}, {VK_OEM_102, 0x56}, {VK_LBUTTON, 0},
      {0, 0},            {0x1234, 0},
  };
  for (const ScanCase& c : cases) EXPECT_EQ(ScanCodeFromVk(c.vk), c.scan) << "vk " << c.vk;
}

}  // namespace
}  // namespace platform::display::testing
