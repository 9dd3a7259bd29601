// The two modal loops of the standard frame: holding a caption button, and
// moving a window with the mouse (SC_MOVE). Both run a nested message loop
// that dispatches everything else, as the platform's do.
#include "platform/base/rect.h"
#include "platform/display/virtual_keys.h"
#include "platform/user/input_calls.h"
#include "platform/user/internal/def_handlers.h"
#include "platform/user/internal/frame_layout.h"
#include "platform/user/internal/ops.h"
#include "platform/user/message_calls.h"
#include "platform/user/paint_calls.h"
#include "platform/user/window_calls.h"

namespace platform::user::detail {

namespace {

// Through WM_NCPAINT, so a window that paints its own frame keeps it.
void RepaintFrame(HWND hwnd) {
  if (!Find(hwnd)) return;
  SendMessageW(hwnd, WM_NCPAINT, 1, 0);
  PresentDirty();
}

bool IsMouseMessage(UINT m) { return m >= WM_MOUSEFIRST && m <= WM_MOUSELAST; }

// Ends a loop whose message loop saw WM_QUIT: the quit goes back for the
// outer loop.
bool NextMessage(MSG& msg) {
  if (!GetMessageW(&msg, nullptr, 0, 0)) {
    PostQuitMessage(static_cast<int>(msg.wParam));
    return false;
  }
  return true;
}

}  // namespace

bool TrackCaptionButton(Window* w, LRESULT hit) {
  State& s = S();
  const HWND hwnd = w->handle;
  SetCapture(hwnd);
  s.ncTrackWindow = hwnd;
  s.ncTrackHit = hit;
  s.ncTrackPressed = true;
  RepaintFrame(hwnd);
  bool released = false;
  MSG msg;
  while (Find(hwnd) && GetCapture() == hwnd && NextMessage(msg)) {
    if (msg.hwnd == hwnd && IsMouseMessage(msg.message)) {
      POINT p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
      ClientToScreen(hwnd, &p);
      // The window's own answer: a skin places its buttons itself.
      const bool inside = SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y))) == hit;
      if (!Find(hwnd)) break;
      if (msg.message == WM_LBUTTONUP) {
        released = inside;
        break;
      }
      if (msg.message == WM_MOUSEMOVE && inside != s.ncTrackPressed) {
        s.ncTrackPressed = inside;
        RepaintFrame(hwnd);
      }
      continue;
    }
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) break;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  s.ncTrackWindow = nullptr;
  s.ncTrackHit = HTNOWHERE;
  s.ncTrackPressed = false;
  if (GetCapture() == hwnd) ReleaseCapture();
  RepaintFrame(hwnd);
  return released && Find(hwnd) != nullptr;
}

void MoveLoop(Window* w, POINT start) {
  State& s = S();
  const HWND hwnd = w->handle;
  const bool byMouse = (s.buttons & MK_LBUTTON) != 0;
  if (!byMouse) start = s.cursor;
  if (CallHooks(WH_CBT, HCBT_MOVESIZE, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(&w->rect)) != 0)
    return;
  if (!(w = Find(hwnd))) return;
  const RECT origin = w->rect;
  SendMessageW(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  SetCapture(hwnd);
  s.moving = true;
  MSG msg;
  while (Find(hwnd) && GetCapture() == hwnd && NextMessage(msg)) {
    if (msg.hwnd == hwnd && IsMouseMessage(msg.message)) {
      POINT p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
      ClientToScreen(hwnd, &p);
      if (msg.message == WM_MOUSEMOVE) {
        RECT r = origin;
        OffsetRect(&r, p.x - start.x, p.y - start.y);
        SendMessageW(hwnd, WM_MOVING, 0, reinterpret_cast<LPARAM>(&r));
        if (Find(hwnd)) SetWindowPos(hwnd, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        PresentDirty();
      } else if (msg.message == WM_LBUTTONUP || (!byMouse && msg.message == WM_LBUTTONDOWN)) {
        break;
      }
      continue;
    }
    if (msg.message == WM_KEYDOWN && (msg.wParam == VK_ESCAPE || msg.wParam == VK_RETURN)) {
      if (msg.wParam == VK_ESCAPE && Find(hwnd))
        SetWindowPos(hwnd, nullptr, origin.left, origin.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  s.moving = false;
  if (GetCapture() == hwnd) ReleaseCapture();
  if (Find(hwnd)) SendMessageW(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

}  // namespace platform::user::detail
