// Window data and subclassing: GWL_ values, chains of procedures installed
// and removed, the recursion guard, classes and module instances.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/headless_fixture.h"
#include "tests/support/message_recorder.h"

using namespace test_support;

namespace {

// Records which procedures saw each WM_USER, in call order.
std::vector<std::string> g_calls;
// Each layer forwards to the procedure it replaced, kept in its own global.
WNDPROC g_previousA = nullptr;
WNDPROC g_previousB = nullptr;

// Answers WM_USER with ten times its wParam and leaves everything else to DefWindowProcW.
LRESULT BaseProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_USER) {
    g_calls.push_back("base");
    return static_cast<LRESULT>(wParam) * 10;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT LayerA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_USER) g_calls.push_back("A");
  // Adds one to wParam on the way down; LayerB forwards through the narrow call, so the chain
  // mixes both encodings.
  return CallWindowProcW(g_previousA, hwnd, msg, wParam + 1, lParam);
}

LRESULT LayerB(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_USER) g_calls.push_back("B");
  return CallWindowProcA(g_previousB, hwnd, msg, wParam + 1, lParam);
}

class SubclassTest : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    WNDCLASSEXW wc;
    wc.lpfnWndProc = BaseProc;
    wc.lpszClassName = u"SubclassBase";
    // Two LONG_PTR slots of extra bytes, at offsets 0 and sizeof(LONG_PTR), used by the window
    // long cases.
    wc.cbWndExtra = 2 * sizeof(LONG_PTR);
    ASSERT_TRUE(RegisterClassExW(&wc));
    m_hwnd = CreateWindowExW(0, u"SubclassBase", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(m_hwnd);
    g_calls.clear();
  }
  void TearDown() override {
    DestroyWindow(m_hwnd);
    HeadlessFixture::TearDown();
  }
  HWND m_hwnd = nullptr;
};

TEST_F(SubclassTest, LayersChainNewestFirstAndComeOffInReverse) {
  g_previousA = reinterpret_cast<WNDPROC>(SetWindowLongPtr(m_hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(LayerA)));
  EXPECT_EQ(g_previousA, BaseProc);
  // The narrow setter also returns the procedure it replaced, here LayerA.
  g_previousB = reinterpret_cast<WNDPROC>(SetWindowLongA(m_hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(LayerB)));
  EXPECT_EQ(g_previousB, LayerA);

  // B receives 1 and passes 2, A passes 3, and base returns 30.
  EXPECT_EQ(SendMessage(m_hwnd, WM_USER, 1, 0), 30);  // each layer adds one, base multiplies by ten
  EXPECT_EQ(g_calls, (std::vector<std::string>{"B", "A", "base"}));

  // Restoring B's predecessor takes B out; then A's.
  EXPECT_EQ(SetWindowLongPtr(m_hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(g_previousB)),
            reinterpret_cast<LONG_PTR>(LayerB));
  g_calls.clear();
  // With B gone, 1 goes through A as 2 and base returns 20.
  EXPECT_EQ(SendMessage(m_hwnd, WM_USER, 1, 0), 20);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A", "base"}));
  SetWindowLongPtr(m_hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(g_previousA));
  EXPECT_EQ(GetWindowLongPtr(m_hwnd, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(BaseProc));
  // A window never ends up without a procedure.
  EXPECT_EQ(SetWindowLongPtr(m_hwnd, GWL_WNDPROC, 0), 0);
  EXPECT_EQ(GetWindowLongPtr(m_hwnd, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(BaseProc));
}

TEST_F(SubclassTest, TheRecorderSeesSubclassedMessagesAndRestoresOnDetach) {
  {
    // The recorder lives in this block, so its destructor detaches it before the check below.
    MessageRecorder rec;
    rec.Attach(m_hwnd);
    SendMessage(m_hwnd, WM_USER, 4, 5);
    PostMessage(m_hwnd, WM_USER + 1, 6, 7);
    PumpUntilIdle();
    EXPECT_TRUE(rec.Compare({{WM_USER, kSent | kWParam | kLParam, 4, 5},
                             {WM_USER + 1, kPosted | kWParam | kLParam, 6, 7}}));
  }
  EXPECT_EQ(GetWindowLongPtr(m_hwnd, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(BaseProc));
}

// One window long case; name becomes the test's suffix.
struct LongCase {
  const char* name;
  int index;
  LONG_PTR value;
};

// Each case runs on SubclassTest's fresh window, which has the two extra slots.
class WindowLongTest : public SubclassTest, public ::testing::WithParamInterface<LongCase> {};

TEST_P(WindowLongTest, SetReturnsThePreviousValueAndGetReadsItBack) {
  const LongCase c = GetParam();
  const LONG_PTR before = GetWindowLongPtr(m_hwnd, c.index);
  // The setter returns the value read just before, whatever the index held.
  EXPECT_EQ(SetWindowLongPtr(m_hwnd, c.index, c.value), before);
  EXPECT_EQ(GetWindowLongPtr(m_hwnd, c.index), c.value);
}

// Indices 0 and sizeof(LONG_PTR) are the class's two extra slots; the rest are the named GWL_
// values.
INSTANTIATE_TEST_SUITE_P(
    Indices, WindowLongTest,
    ::testing::Values(LongCase{"UserData", GWL_USERDATA, 0x1234}, LongCase{"Id", GWL_ID, 99},
                      LongCase{"Style", GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_BORDER)},
                      LongCase{"ExStyle", GWL_EXSTYLE, static_cast<LONG_PTR>(WS_EX_TOOLWINDOW)},
                      LongCase{"Instance", GWL_HINSTANCE, 0x5000},
                      LongCase{"ExtraFirst", 0, -5}, LongCase{"ExtraSecond", sizeof(LONG_PTR), 77}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(SubclassTest, ExtraBytesOutsideTheClassesReserveAreRefused) {
  // Offset 2 * sizeof(LONG_PTR) begins just past the reserve, so the write is refused with 0 and
  // stores nothing.
  EXPECT_EQ(SetWindowLongPtr(m_hwnd, 2 * sizeof(LONG_PTR), 1), 0);
  EXPECT_EQ(GetWindowLongPtr(m_hwnd, 2 * sizeof(LONG_PTR)), 0);
  EXPECT_EQ(GetWindowLongPtr(m_hwnd, 3), 0);  // misaligned
}

TEST_F(SubclassTest, StyleChangesAreAnnounced) {
  MessageRecorder rec;
  rec.Attach(m_hwnd);
  // A GWL_STYLE change is bracketed by WM_STYLECHANGING and WM_STYLECHANGED, both with GWL_STYLE
  // in wParam.
  SetWindowLongPtr(m_hwnd, GWL_STYLE, WS_POPUP | WS_SYSMENU);
  EXPECT_TRUE(rec.Compare({{WM_STYLECHANGING, kSent | kWParam, static_cast<WPARAM>(GWL_STYLE)},
                           {WM_STYLECHANGED, kSent | kWParam, static_cast<WPARAM>(GWL_STYLE)}}));
}

// Each level sends WM_USER to itself and adds one to the answer, so the final result counts the
// levels that ran before the guard stopped the descent.
LRESULT EndlessProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_USER) return SendMessageW(hwnd, WM_USER, wParam + 1, lParam) + 1;
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

TEST_F(SubclassTest, EndlessRecursionIsCutOffByTheDepthGuard) {
  SetWindowLongPtr(m_hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(EndlessProc));
  const LRESULT depth = SendMessage(m_hwnd, WM_USER, 0, 0);
  EXPECT_GT(depth, 50);
  EXPECT_LT(depth, 1000);
  // BaseProc goes back in so TearDown's DestroyWindow does not run through the endless procedure.
  SetWindowLongPtr(m_hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(BaseProc));
}

TEST_F(SubclassTest, ClassesAndModulesTellWindowsApart) {
  char name[64];
  // The count excludes the terminator: "SubclassBase" has 12 characters.
  EXPECT_EQ(GetClassNameA(m_hwnd, name, sizeof name), 12);
  EXPECT_STREQ(name, "SubclassBase");
  // A 5-character buffer holds 4 characters and the terminator.
  EXPECT_EQ(GetClassNameA(m_hwnd, name, 5), 4);  // truncated, terminated
  EXPECT_STREQ(name, "Subc");
  // The class was registered through RegisterClassExW, so its windows are Unicode.
  EXPECT_TRUE(IsWindowUnicode(m_hwnd));
  // Registering the same name again (any letter case) fails.
  WNDCLASSEXA again;
  again.lpfnWndProc = BaseProc;
  again.lpszClassName = "subclassBASE";
  // Class names compare without case, so this counts as the same name.
  EXPECT_EQ(RegisterClassExA(&again), 0);
  // While a window of the class exists it cannot go.
  EXPECT_FALSE(UnregisterClassA("SubclassBase", nullptr));

  // The program's windows and the platform's own carry different instances.
  EXPECT_EQ(reinterpret_cast<HINSTANCE>(GetWindowLongPtr(m_hwnd, GWL_HINSTANCE)), GetModuleHandle(nullptr));
  WNDCLASSEXW system;
  system.lpfnWndProc = BaseProc;
  system.lpszClassName = u"#32770";
  // Registers "#32770" as a platform class; the window below is created with the platform's
  // instance.
  platform::user::RegisterSystemClass(system);
  HWND dialog = CreateWindowExW(0, u"#32770", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                platform::user::PlatformInstance(), nullptr);
  ASSERT_TRUE(dialog);
  EXPECT_NE(GetWindowLongPtr(dialog, GWL_HINSTANCE), GetWindowLongPtr(m_hwnd, GWL_HINSTANCE));
  EXPECT_EQ(reinterpret_cast<HINSTANCE>(GetWindowLongPtr(dialog, GWL_HINSTANCE)), platform::user::PlatformInstance());
  DestroyWindow(dialog);
}

TEST_F(SubclassTest, TextGoesThroughTheTextMessagesInBothEncodings) {
  // Narrow calls count the bytes of the literal's narrow encoding, while wide calls count UTF-16
  // units, 17 here.
  SetWindowTextA(m_hwnd, "Přehrávač – zvuky");
  char narrow[64];
  EXPECT_EQ(GetWindowTextLengthA(m_hwnd), static_cast<int>(std::string("Přehrávač – zvuky").size()));
  EXPECT_EQ(GetWindowTextA(m_hwnd, narrow, sizeof narrow), static_cast<int>(std::string("Přehrávač – zvuky").size()));
  EXPECT_STREQ(narrow, "Přehrávač – zvuky");
  char16_t wide[64];
  EXPECT_EQ(GetWindowTextLengthW(m_hwnd), 17);
  EXPECT_EQ(GetWindowTextW(m_hwnd, wide, 64), 17);
  EXPECT_EQ(std::u16string(wide), u"Přehrávač – zvuky");
  // Truncation never splits a character: "Př" needs 3 bytes, 3 bytes of
  // room hold "P" and the terminator only... plus nothing half-written.
  EXPECT_EQ(GetWindowTextA(m_hwnd, narrow, 3), 1);
  EXPECT_STREQ(narrow, "P");
  // Three units of room hold "Př" and the terminator.
  EXPECT_EQ(GetWindowTextW(m_hwnd, wide, 3), 2);
  EXPECT_EQ(std::u16string(wide), u"Př");
  // A zero-length buffer takes nothing and returns 0.
  EXPECT_EQ(GetWindowTextA(m_hwnd, narrow, 0), 0);
}

}  // namespace
