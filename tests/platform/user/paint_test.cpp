// Painting: update areas and WM_PAINT, the class background, clipping by
// children, siblings and window regions, window DCs, WM_PRINT and
// WM_SETREDRAW.
#include <gtest/gtest.h>

#include "tests/platform/user/pixels.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/message_recorder.h"

using namespace test_support;
using user_test::Argb;

namespace {

// Each window class below gets one of these as its background brush, so a single screen pixel
// tells which window painted it.
constexpr COLORREF kRed = RGB(220, 20, 20);
constexpr COLORREF kBlue = RGB(20, 40, 200);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Every test starts with m_top, a visible 200 by 150 white popup at screen (200, 150), as the
// parent and backdrop; children made by Child land in its client area.
class PaintTest : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    // The three classes differ only in their background brush, so the default procedure's erase
    // fills each window with its own colour.
    Register("WhiteWindow", kWhite);
    Register("RedWindow", kRed);
    Register("BlueWindow", kBlue);
    // Nothing is pumped here, so each test calls PumpUntilIdle before it reads any pixel.
    m_top = CreateWindowExA(0, "WhiteWindow", "", WS_POPUP | WS_VISIBLE, 200, 150, 200, 150, nullptr, nullptr,
                            nullptr, nullptr);
  }
  void TearDown() override {
    DestroyWindow(m_top);
    // The brushes are deleted only after m_top is gone, because the classes still erase with them
    // while any window of theirs exists.
    for (HBRUSH b : m_brushes) DeleteObject(b);
    HeadlessFixture::TearDown();
  }
  // The brush is kept in m_brushes for TearDown to free, and DefWindowProcA as the procedure means
  // erasing uses hbrBackground.
  void Register(const char* name, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    m_brushes.push_back(brush);
    WNDCLASSEXA wc;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hbrBackground = brush;
    wc.lpszClassName = name;
    RegisterClassExA(&wc);
  }
  // Takes a rectangle in the parent's client coordinates and turns it into position and size: {20,
  // 20, 80, 60} becomes x 20, y 20, width 60, height 40. With no parent given, the window goes
  // under m_top.
  HWND Child(const char* cls, RECT r, HWND parent = nullptr, DWORD style = WS_CHILD | WS_VISIBLE) {
    return CreateWindowExA(0, cls, "", style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                           parent ? parent : m_top, nullptr, nullptr, nullptr);
  }
  // Reads the screen pixel under a client point of hwnd by converting the point with ToScreen.
  std::uint32_t Client(HWND hwnd, int x, int y) {
    const POINT p = ToScreen(hwnd, POINT{x, y});
    return ScreenPixel(p.x, p.y);
  }
  HWND m_top = nullptr;
  std::vector<HBRUSH> m_brushes;
};

TEST_F(PaintTest, TheClassBrushPaintsTheBackgroundAndChildrenPaintOverTheirParent) {
  HWND child = Child("RedWindow", {20, 20, 80, 60});
  PumpUntilIdle();
  EXPECT_EQ(Client(m_top, 5, 5), Argb(kWhite));
  EXPECT_EQ(Client(m_top, 50, 40), Argb(kRed));
  EXPECT_EQ(Client(m_top, 80, 60), Argb(kWhite));  // right and bottom edges are outside
  // Repainting only the parent leaves the child painted (it clips
  // children when it says so, and the child repaints when it does not).
  InvalidateRect(m_top, nullptr, TRUE);
  PumpUntilIdle();
  EXPECT_EQ(Client(m_top, 50, 40), Argb(kRed));
  // Adding WS_CLIPCHILDREN after creation makes the second repaint take the path where the
  // parent's erase leaves the child's area alone.
  SetWindowLongPtr(m_top, GWL_STYLE, GetWindowLongPtr(m_top, GWL_STYLE) | WS_CLIPCHILDREN);
  InvalidateRect(m_top, nullptr, TRUE);
  PumpUntilIdle();
  EXPECT_EQ(Client(m_top, 50, 40), Argb(kRed));
  // Destroying the child invalidates the part of the parent it covered, so the next pump erases it
  // white.
  DestroyWindow(child);
  PumpUntilIdle();
  EXPECT_EQ(Client(m_top, 50, 40), Argb(kWhite));  // the uncovered part was repainted
}

TEST_F(PaintTest, SiblingsAboveClipTheOnesBelow) {
  HWND below = Child("BlueWindow", {10, 10, 110, 90});
  HWND above = Child("RedWindow", {60, 50, 160, 130});
  // Moving above to HWND_TOP makes it the first child, which is what GetTopWindow returns.
  SetWindowPos(above, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  PumpUntilIdle();
  EXPECT_EQ(GetTopWindow(m_top), above);
  // Repaint only the lower one: the overlap stays the upper one's.
  RedrawWindow(below, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  // (80, 70) lies in both rectangles, below {10, 10, 110, 90} and above {60, 50, 160, 130}, while
  // (30, 30) lies only in below.
  EXPECT_EQ(Client(m_top, 80, 70), Argb(kRed));
  EXPECT_EQ(Client(m_top, 30, 30), Argb(kBlue));
  // Drawing through the lower one's DC cannot reach the overlap either.
  HDC dc = GetDC(below);
  RECT all{0, 0, 100, 80};
  // The fill covers below's whole 100 by 80 client area, yet its DC is clipped by the sibling
  // above, so only the uncovered part changes.
  FillRect(dc, &all, GetSysColorBrush(COLOR_WINDOWTEXT));
  ReleaseDC(below, dc);
  PumpUntilIdle();
  EXPECT_EQ(Client(m_top, 80, 70), Argb(kRed));
  EXPECT_EQ(Client(m_top, 30, 30), Argb(GetSysColor(COLOR_WINDOWTEXT)));
  DestroyWindow(above);
  DestroyWindow(below);
}

TEST_F(PaintTest, AWindowRegionClipsPaintingAndHitTesting) {
  HWND child = Child("RedWindow", {20, 20, 120, 120});
  // The ellipse is in the child's window coordinates; with the child at (20, 20) its centre is
  // parent point (70, 70), and parent (22, 22) is window (2, 2), outside the curve.
  HRGN round = CreateEllipticRgn(0, 0, 100, 100);
  ASSERT_TRUE(SetWindowRgn(child, round, TRUE));
  PumpUntilIdle();
  EXPECT_EQ(Client(m_top, 70, 70), Argb(kRed));    // centre
  EXPECT_EQ(Client(m_top, 22, 22), Argb(kWhite));  // corner, outside the ellipse
  EXPECT_EQ(WindowFromPoint(ToScreen(m_top, POINT{70, 70})), child);
  EXPECT_EQ(WindowFromPoint(ToScreen(m_top, POINT{22, 22})), m_top);
  // GetWindowRgn copies into an existing region, so an empty one is made first; a nonzero return
  // means a region type rather than an error.
  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  EXPECT_NE(GetWindowRgn(child, copy), 0);
  EXPECT_TRUE(PtInRegion(copy, 50, 50));
  EXPECT_FALSE(PtInRegion(copy, 1, 1));
  DeleteObject(copy);
  // Removing the region gives the corner back to the child.
  SetWindowRgn(child, nullptr, TRUE);
  PumpUntilIdle();
  EXPECT_EQ(Client(m_top, 22, 22), Argb(kRed));
  DestroyWindow(child);
}

TEST_F(PaintTest, ATopLevelRegionShapesTheRealWindow) {
  // The region keeps only the left 100 of the 200 pixels, so parent client x 150 shows the desktop
  // behind the window.
  SetWindowRgn(m_top, CreateRectRgn(0, 0, 100, 150), TRUE);
  PumpUntilIdle();
  EXPECT_EQ(Client(m_top, 50, 50), Argb(kWhite));
  EXPECT_EQ(Client(m_top, 150, 50), platform::display::HeadlessBackend::kDesktopColor);
}

TEST_F(PaintTest, ValidatedAreasAreNotPaintedAndRedrawCanBeSwitchedOff) {
  // Attaching subclasses m_top; the pump flushes the painting left from creation and Clear drops
  // it from the record.
  MessageRecorder rec;
  rec.Attach(m_top);
  PumpUntilIdle();
  rec.Clear();
  InvalidateRect(m_top, nullptr, TRUE);
  // Validating the whole window right after invalidating it empties the update region, so no
  // WM_PAINT is generated.
  ValidateRect(m_top, nullptr);
  PumpUntilIdle();
  EXPECT_FALSE(rec.Contains(WM_PAINT));

  // With redraw off, invalidation leaves no WM_PAINT to deliver, even after a full pump.
  SendMessage(m_top, WM_SETREDRAW, FALSE, 0);
  InvalidateRect(m_top, nullptr, TRUE);
  PumpUntilIdle();
  EXPECT_FALSE(rec.Contains(WM_PAINT));
  SendMessage(m_top, WM_SETREDRAW, TRUE, 0);
  // RDW_FRAME and RDW_ERASE also ask for WM_NCPAINT and WM_ERASEBKGND, which the checks below
  // expect along with WM_PAINT.
  RedrawWindow(m_top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  PumpUntilIdle();
  EXPECT_TRUE(rec.Contains(WM_PAINT));
  EXPECT_TRUE(rec.Contains(WM_NCPAINT));
  EXPECT_TRUE(rec.Contains(WM_ERASEBKGND));

  rec.Clear();
  // RDW_UPDATENOW sends WM_PAINT during the call instead of queueing it, so it is recorded as sent
  // with no pump.
  RedrawWindow(m_top, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_TRUE(rec.Compare({{WM_PAINT, kSent}}, "RDW_UPDATENOW paints at once"));
}

TEST_F(PaintTest, PrintDrawsFrameClientAndChildrenIntoAnyDC) {
  // A framed window at (500, 100), 200 by 150, so the caption and border come into the print.
  HWND framed = CreateWindowExA(0, "WhiteWindow", "Print", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 100, 200, 150,
                                nullptr, nullptr, nullptr, nullptr);
  HWND child = Child("RedWindow", {10, 10, 50, 50}, framed);
  PumpUntilIdle();
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 150);
  // The old bitmap is kept to be selected back in, so the new one is no longer in a DC when it is
  // deleted.
  HGDIOBJ old = SelectObject(memory, bitmap);
  SendMessage(framed, WM_PRINT, reinterpret_cast<WPARAM>(memory),
              PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
  // (4, 6) in window coordinates lies in the caption; the test takes the client origin to be (4,
  // 23), so (104, 123) is client (100, 100), white, and (34, 53) is client (30, 30), inside the
  // child {10, 10, 50, 50}.
  EXPECT_EQ(GetPixel(memory, 4, 6), GetSysColor(COLOR_ACTIVECAPTION));
  EXPECT_EQ(GetPixel(memory, 4 + 100, 23 + 100), kWhite);
  EXPECT_EQ(GetPixel(memory, 4 + 30, 23 + 30), kRed);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  DestroyWindow(child);
  DestroyWindow(framed);
}

TEST_F(PaintTest, WindowDCReachesTheFrameAndClientDCDoesNot) {
  HWND framed = CreateWindowExA(0, "WhiteWindow", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 100, 200, 150, nullptr,
                                nullptr, nullptr, nullptr);
  PumpUntilIdle();
  HBRUSH blue = CreateSolidBrush(kBlue);
  // The rectangle reaches past the window on every side, so only the DC's clipping decides what
  // turns blue.
  RECT everything{-50, -50, 400, 400};
  HDC client = GetDC(framed);
  FillRect(client, &everything, blue);
  ReleaseDC(framed, client);
  PumpUntilIdle();
  // The client DC reaches client (5, 5) at screen (509, 128) but not the caption at (504, 106),
  // which keeps its colour.
  EXPECT_EQ(ScreenPixel(500 + 4 + 5, 100 + 23 + 5), Argb(kBlue));
  EXPECT_EQ(ScreenPixel(500 + 4, 100 + 6), Argb(GetSysColor(COLOR_ACTIVECAPTION)));
  // A DCX_WINDOW DC has its origin at the window's top-left and covers the frame, so its clip box
  // ends at the window width, 200.
  HDC window = GetDCEx(framed, nullptr, DCX_WINDOW | DCX_USESTYLE);
  EXPECT_TRUE(FillRect(window, &everything, blue));
  RECT box{};
  GetClipBox(window, &box);
  EXPECT_EQ(box.right, 200) << box.left << "," << box.top << "," << box.right << "," << box.bottom;
  ReleaseDC(framed, window);
  PumpUntilIdle();
  EXPECT_EQ(ScreenPixel(500 + 4, 100 + 6), Argb(kBlue));
  // Two pixels right of the window the desktop colour remains, so the window DC does not spill
  // past the window.
  EXPECT_EQ(ScreenPixel(500 + 200 + 2, 100 + 6), platform::display::HeadlessBackend::kDesktopColor);
  DeleteObject(blue);
  DestroyWindow(framed);
}

}  // namespace
