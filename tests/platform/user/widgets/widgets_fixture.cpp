/*
 * Supports the widget tests with an owner window procedure, one shared record of what it saw, and
 * helpers that find menu popups. OwnerProc answers every WM_MEASUREITEM with 80 x 20 and keeps
 * copies of owner-draw and command messages in Seen(), which SetUp clears. SetUp also installs a
 * display idle handler that runs one scripted step per call and returns false once the queue is
 * empty.
 */
#include "tests/platform/user/widgets/widgets_fixture.h"

#include "platform/gdi/gdi.h"
#include "platform/user/widgets/popup_menu.h"

namespace widgets_test {

namespace {

LRESULT OwnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_MEASUREITEM: {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // The copy is taken before the size is written, so measured holds what was asked, not the 80
      // x 20 answer.
      Seen().measured.push_back(*mis);
      mis->itemWidth = 80;
      mis->itemHeight = 20;
      return TRUE;
    }
    case WM_DRAWITEM: {
      auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      Seen().drawn.push_back(*dis);
      FillRect(dis->hDC, &dis->rcItem, GetSysColorBrush((dis->itemState & ODS_SELECTED) ? COLOR_HIGHLIGHT : COLOR_INFOBK));
      return TRUE;
    }
    case WM_COMMAND:
    case WM_SYSCOMMAND:
      Seen().commands.emplace_back(msg, wParam);
      // System commands are recorded and still get their default handling; WM_COMMAND ends here.
      if (msg == WM_SYSCOMMAND) return DefWindowProcW(hwnd, msg, wParam, lParam);
      return 0;
    case WM_CLOSE: return 0;
    default: return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

OwnerDrawSeen& Seen() {
  static OwnerDrawSeen seen;
  return seen;
}

const char16_t* OwnerClass() {
  // Registered again after every reset of the layer (a second call fails
  // harmlessly while the class exists).
  {
    WNDCLASSEXW wc;
    wc.lpfnWndProc = OwnerProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_3DFACE + 1));
    wc.lpszClassName = u"WidgetsTestOwner";
    RegisterClassExW(&wc);
  }
  return u"WidgetsTestOwner";
}

void WidgetsFixture::SetUp() {
  HeadlessFixture::SetUp();
  Seen() = OwnerDrawSeen{};
  platform::user::RegisterStandardControls();
  Display().SetIdleHandler([this] {
    if (m_steps.empty()) return false;
    // The step is moved out and popped before it runs, so a step that opens a nested modal loop
    // does not meet itself at the front again.
    auto step = std::move(m_steps.front());
    m_steps.pop_front();
    step();
    return true;
  });
}

void WidgetsFixture::TearDown() {
  Display().SetIdleHandler(nullptr);
  HeadlessFixture::TearDown();
}

void WidgetsFixture::Script(std::initializer_list<std::function<void()>> steps) {
  m_steps.assign(steps.begin(), steps.end());
}

HWND WidgetsFixture::MakeOwner(DWORD style, RECT at) {
  return CreateWindowExW(0, OwnerClass(), u"Owner", style | WS_VISIBLE, at.left, at.top, at.right - at.left,
                         at.bottom - at.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void WidgetsFixture::RecordOnly(test_support::MessageRecorder& recorder, std::initializer_list<UINT> messages) {
  // Only ids below 0x1000 are ignored this way; anything at or above 0x1000 is still recorded.
  const std::set<UINT> keep(messages);
  for (UINT m = 0; m < 0x1000; ++m)
    if (!keep.count(m)) recorder.Ignore({m});
}

HWND MenuWindow(int level) {
  // Menu windows are top-level; the newest level is found first.
  std::vector<HWND> found;
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
    char16_t name[16] = {};
    GetClassNameW(w, name, 16);
    if (std::u16string(name) == u"#32768") found.push_back(w);
  }
  if (level < 0 || static_cast<std::size_t>(level) >= found.size()) return nullptr;
  // Enumeration runs newest first, so with a menu and its submenu open, found is {submenu, menu}
  // and level 0 returns found[1].
  return found[found.size() - 1 - static_cast<std::size_t>(level)];
}

POINT ItemCenter(HWND popup, int index) {
  const RECT r = platform::user::widgets::PopupItemScreenRect(popup, index);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace widgets_test
