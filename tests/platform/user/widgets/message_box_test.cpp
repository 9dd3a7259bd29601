// The message box: created hidden by the platform's module and then
// activated, the owner disabled while it runs, keys and clicks choosing,
// and its layout for short, empty, multi-line and very long texts.
#include <gtest/gtest.h>

#include <string>

#include "platform/display/virtual_keys.h"
#include "tests/platform/user/widgets/widgets_fixture.h"

namespace {

// Records one CBT hook notification; cls stays empty when the class was passed as an atom, and
// visibleAtCreation and instance are filled only for HCBT_CREATEWND.
struct HookCall {
  int code;
  HWND hwnd;
  std::u16string cls;
  bool visibleAtCreation = false;
  HINSTANCE instance = nullptr;
};
// Filled by CbtHook in the order the notifications arrive and cleared in SetUp, so each test reads
// only its own calls.
std::vector<HookCall> g_calls;

// Records only window creation and activation; every notification is still handed to
// CallNextHookEx so other hooks see it too.
LRESULT CbtHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND || code == HCBT_ACTIVATE) {
    HookCall call{code, reinterpret_cast<HWND>(wParam), {}};
    if (code == HCBT_CREATEWND) {
      const auto* create = reinterpret_cast<const CBT_CREATEWNDW*>(lParam);
      const CREATESTRUCTW* cs = create->lpcs;
      // IS_INTRESOURCE catches a class given as an atom rather than a string, which cannot be
      // copied as text.
      if (!IS_INTRESOURCE(cs->lpszClass)) call.cls = cs->lpszClass;
      call.visibleAtCreation = (cs->style & WS_VISIBLE) != 0;
      call.instance = cs->hInstance;
    }
    g_calls.push_back(call);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

class MessageBoxTest : public widgets_test::WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    g_calls.clear();
    // The owner spans 200..600 x 150..450, so its centre is (400, 300), which the centring checks
    // below use.
    m_owner = MakeOwner(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, RECT{200, 150, 600, 450});
    PumpUntilIdle();
  }
  void TearDown() override {
    DestroyWindow(m_owner);
    WidgetsFixture::TearDown();
  }
  // Finds a window of the dialog class "#32770" anywhere; it returns null once the box has closed,
  // which the tests use to check that it is gone.
  static HWND Box() { return FindWindowW(u"#32770", nullptr); }
  HWND m_owner = nullptr;
};

TEST_F(MessageBoxTest, FromCreationToTheChosenId) {
  // Installed on this thread just before MessageBoxA so the dialog's and its children's creation
  // are seen, and removed as soon as it returns.
  HHOOK hook = SetWindowsHookExW(WH_CBT, CbtHook, nullptr, GetCurrentThreadId());
  HWND box = nullptr, text = nullptr, ok = nullptr, cancel = nullptr;
  BOOL ownerEnabled = TRUE;
  RECT boxRect{};
  HWND focus = nullptr;
  char16_t textBuffer[64] = {};
  // Everything is read before Enter is pressed, because Enter ends the box and destroys these
  // windows.
  Script({[&] {
    box = Box();
    ownerEnabled = IsWindowEnabled(m_owner);
    GetWindowRect(box, &boxRect);
    text = GetDlgItem(box, platform::user::widgets::kMessageTextId);
    ok = GetDlgItem(box, IDOK);
    cancel = GetDlgItem(box, IDCANCEL);
    focus = GetFocus();
    GetDlgItemTextW(box, platform::user::widgets::kMessageTextId, textBuffer, 64);
    SavePng("message_box");
    Display().PressKey(VK_RETURN);
  }});
  // The text is given as narrow characters here; the check on textBuffer expects the same text
  // back from the control as UTF-16.
  const int result = MessageBoxA(m_owner, "Soubor nenalezen.", "Sonimira", MB_OKCANCEL | MB_ICONERROR);
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(result, IDOK);
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(ownerEnabled) << "the owner is disabled while the box is open";
  EXPECT_TRUE(IsWindowEnabled(m_owner)) << "and enabled again afterwards";
  EXPECT_FALSE(IsWindow(box));
  EXPECT_EQ(GetActiveWindow(), m_owner);
  EXPECT_NE(text, nullptr);
  EXPECT_EQ(std::u16string(textBuffer), u"Soubor nenalezen.");
  EXPECT_NE(ok, nullptr);
  EXPECT_NE(cancel, nullptr);
  EXPECT_EQ(focus, ok) << "the default button has the focus";
  // Centred on the owner (200..600 x 150..450).
  EXPECT_NEAR((boxRect.left + boxRect.right) / 2, 400, 1);
  EXPECT_NEAR((boxRect.top + boxRect.bottom) / 2, 300, 1);
  // The hook saw the dialog created hidden by the platform's module, its
  // children, and then its activation.
  ASSERT_GE(g_calls.size(), 5u);
  EXPECT_EQ(g_calls[0].code, HCBT_CREATEWND);
  EXPECT_EQ(g_calls[0].cls, u"#32770");
  EXPECT_FALSE(g_calls[0].visibleAtCreation);
  EXPECT_EQ(g_calls[0].instance, platform::user::PlatformInstance());
  std::vector<std::u16string> children;
  std::size_t activation = 0;
  // Starts at 1 because index 0 is the dialog itself; activation keeps the first HCBT_ACTIVATE of
  // the box, and 0 can mean "none" because index 0 is a creation.
  for (std::size_t i = 1; i < g_calls.size(); ++i) {
    if (g_calls[i].code == HCBT_CREATEWND) children.push_back(g_calls[i].cls);
    if (g_calls[i].code == HCBT_ACTIVATE && g_calls[i].hwnd == box && !activation) activation = i;
  }
  EXPECT_EQ(children, (std::vector<std::u16string>{u"static", u"button", u"button"}));
  // An index above 3 leaves room for the dialog's creation at 0 and the three child creations
  // before the activation.
  EXPECT_GT(activation, 3u) << "activated after its children exist";
}

TEST_F(MessageBoxTest, KeysAndClicksChoose) {
  using Step = std::function<void(platform::display::HeadlessBackend&, HWND box)>;
  // Makes a step that presses and then releases one key.
  const auto key = [](unsigned vk) -> Step {
    return [vk](platform::display::HeadlessBackend& d, HWND) {
      d.PressKey(vk);
      d.ReleaseKey(vk);
    };
  };
  // One message box run: the style flags, the steps run in order while it is open, and the ID it
  // must return.
  struct Case {
    const char* what;
    UINT flags;
    std::vector<Step> steps;
    int result;
  } cases[] = {
      {"Escape cancels", MB_OKCANCEL, {key(VK_ESCAPE)}, IDCANCEL},
      {"Escape in an OK box", MB_OK, {key(VK_ESCAPE)}, IDOK},
      {"Escape does nothing in Yes/No", MB_YESNO, {key(VK_ESCAPE), key(VK_RETURN)}, IDYES},
      {"second button default", MB_YESNO | MB_DEFBUTTON2, {key(VK_RETURN)}, IDNO},
      {"Tab then Space", MB_OKCANCEL, {key(VK_TAB), key(VK_SPACE)}, IDCANCEL},
      {"Right arrow then Enter", MB_YESNOCANCEL, {key(VK_RIGHT), key(VK_RETURN)}, IDNO},
      {"mnemonic", MB_YESNO, {[](platform::display::HeadlessBackend& d, HWND) { d.TypeText("n"); }}, IDNO},
      {"click on Retry", MB_RETRYCANCEL,
       {[](platform::display::HeadlessBackend& d, HWND box) {
         RECT r{};
         GetWindowRect(GetDlgItem(box, IDRETRY), &r);
         d.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
       }},
       IDRETRY},
  };
  for (const Case& c : cases) {
    m_steps.clear();
    // Each step looks the box up with Box() when it runs, not now, because the box exists only
    // inside MessageBoxW.
    for (const Step& s : c.steps) m_steps.push_back([this, s] { s(Display(), Box()); });
    EXPECT_EQ(MessageBoxW(m_owner, u"Text", u"Caption", c.flags), c.result) << c.what;
    // Checks through the fixture that the script was used up, so a box that ended early or
    // outlived its steps fails.
    EXPECT_TRUE(ScriptDone()) << c.what;
    EXPECT_EQ(Box(), nullptr) << c.what;
  }
}

TEST_F(MessageBoxTest, LayoutFollowsTheText) {
  struct Case {
    const char* what;
    std::u16string text;
  } cases[] = {
      {"empty", u""},
      {"one line", u"Hotovo."},
      {"carriage returns break lines", u"This is Older Skin File\rPlease update to new version !"},
      {"very long", std::u16string(20000, u'x') + u" " + std::u16string(20000, u'y')},
  };
  // Set by the "one line" case, which comes before the \r case; if the cases were reordered it
  // would still be 0 and the two-line check would pass on anything.
  int oneLineHeight = 0;
  for (const Case& c : cases) {
    RECT box{}, text{}, ok{};
    Script({[&] {
      HWND b = Box();
      GetWindowRect(b, &box);
      GetWindowRect(GetDlgItem(b, platform::user::widgets::kMessageTextId), &text);
      GetWindowRect(GetDlgItem(b, IDOK), &ok);
      Display().PressKey(VK_RETURN);
    }});
    EXPECT_EQ(MessageBoxW(m_owner, c.text.c_str(), u"Sonimira", MB_OK | MB_ICONINFORMATION), IDOK) << c.what;
    // On the screen, the button below the text, inside the box.
    EXPECT_GE(box.left, 0) << c.what;
    EXPECT_GE(box.top, 0) << c.what;
    EXPECT_LE(box.right, GetSystemMetrics(SM_CXSCREEN)) << c.what;
    EXPECT_LE(box.bottom, GetSystemMetrics(SM_CYSCREEN)) << c.what;
    EXPECT_GE(ok.top, text.bottom) << c.what;
    EXPECT_LE(ok.bottom, box.bottom) << c.what;
    // Whatever the text, the OK button is at least 75 pixels wide.
    EXPECT_GE(ok.right - ok.left, 75) << c.what;
    const int height = text.bottom - text.top;
    if (c.text == u"Hotovo.") oneLineHeight = height;
    if (c.text.find(u'\r') != std::u16string::npos) {
      // Two lines are at least twice one line, less 1 for rounding: a 13-pixel line needs at least
      // 25.
      EXPECT_GE(height, 2 * oneLineHeight - 1) << c.what;
    }
  }
}

TEST_F(MessageBoxTest, OwnerDestroyedEndsTheBox) {
  // The owner is destroyed while the box is running; MessageBoxW then returns 0 and no windows are
  // left.
  Script({[&] { DestroyWindow(m_owner); }});
  EXPECT_EQ(MessageBoxW(m_owner, u"Text", u"Caption", MB_OK), 0);
  EXPECT_EQ(platform::user::WindowCount(), 0u);
  // Nulled so that TearDown does not destroy a handle that is already dead.
  m_owner = nullptr;
  // Without an owner the box is centred on the screen and still works.
  RECT box{};
  Script({[&] {
    GetWindowRect(Box(), &box);
    Display().PressKey(VK_RETURN);
  }});
  EXPECT_EQ(MessageBoxW(nullptr, u"Text", nullptr, MB_OK), IDOK);
  EXPECT_NEAR((box.left + box.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
}

}  // namespace
