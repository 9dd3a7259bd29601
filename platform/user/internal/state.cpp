/*
 * Holds the one process-wide State, built on the first S() call, which records the calling thread
 * as the UI thread. The constructor adds the desktop record as the first window. The lookup and
 * geometry helpers below all walk parent links up to that desktop.
 */
#include "platform/user/internal/state.h"

#include "platform/base/rect.h"
#include "platform/user/message_calls.h"

namespace platform::user::detail {

State::State() {
  auto record = std::make_unique<Window>();
  record->style = WS_VISIBLE | WS_CLIPCHILDREN;
  Window* raw = record.get();
  raw->handle = ToHandle<HWND>(windows.Add(std::move(record)));
  raw->created = true;
  desktop = raw;
}

State::~State() = default;

namespace {
State* g_state = nullptr;
}

State& S() {
  if (!g_state) {
    g_state = new State();  // lives for the whole process, like the platform's
    g_state->uiThread = std::this_thread::get_id();
    g_state->uiThreadNumber = GetCurrentThreadId();
  }
  return *g_state;
}

bool OnUiThread() { return std::this_thread::get_id() == S().uiThread; }

Window* FindEvenDying(HWND hwnd) {
  Window* w = S().windows.Get(FromHandle(hwnd));
  return w;
}

Window* Find(HWND hwnd) {
  Window* w = FindEvenDying(hwnd);
  // Windows past WM_NCDESTROY stay in the table until freed, but normal lookups must not see them.
  return (w && !w->destroyed) ? w : nullptr;
}

bool IsTopLevel(const Window* w) { return w && w->parent == S().desktop; }

Window* TopLevelOf(Window* w) {
  while (w && w->parent && w->parent != S().desktop) w = w->parent;
  // A window with no desktop ancestor yields nullptr.
  return (w && w->parent == S().desktop) ? w : nullptr;
}

void CollectGarbage() {
  State& s = S();
  // Records are freed only while no dispatch frame is running.
  if (s.frames.empty() && !s.graveyard.empty()) s.graveyard.clear();
}

POINT ClientOriginOnScreen(const Window* w) {
  POINT p{0, 0};
  for (const Window* cur = w; cur && cur != S().desktop; cur = cur->parent) {
    // Example: a parent at rect.left 100 with client.left 4, and a child at rect.left 5 with
    // client.left 2, give x = 5+2+100+4 = 111.
    p.x += cur->rect.left + cur->client.left;
    p.y += cur->rect.top + cur->client.top;
  }
  return p;
}

RECT WindowRectOnScreen(const Window* w) {
  if (w == S().desktop) return w->rect;
  POINT origin = w->parent ? ClientOriginOnScreen(w->parent) : POINT{};
  RECT r = w->rect;
  OffsetRect(&r, origin.x, origin.y);
  return r;
}

RECT WindowRectInTopLevel(const Window* w) {
  const Window* top = TopLevelOf(const_cast<Window*>(w));
  RECT r = WindowRectOnScreen(w);
  if (top) {
    // The top-level window itself maps to origin (0,0).
    OffsetRect(&r, -top->rect.left, -top->rect.top);
  }
  return r;
}

RECT ClientRectInTopLevel(const Window* w) {
  RECT r = WindowRectInTopLevel(w);
  return RECT{r.left + w->client.left, r.top + w->client.top, r.left + w->client.right,
              r.top + w->client.bottom};
}

bool IsReallyVisible(const Window* w) {
  for (const Window* cur = w; cur && cur != S().desktop; cur = cur->parent)
    if (!(cur->style & WS_VISIBLE)) return false;
  // A null window is never visible; the desktop's own flag is not checked.
  return w != nullptr;
}

}  // namespace platform::user::detail
