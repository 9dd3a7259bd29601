// Input from the back end turned into window messages: the window under the
// pointer (or the capture), WM_NCHITTEST first, WM_SETCURSOR, click
// activation through WM_MOUSEACTIVATE, non-client variants outside the
// client area, double clicks, mouse-leave tracking, and keys to the focus.
#include <algorithm>
#include <cstdlib>

#include "platform/base/clock.h"
#include "platform/base/utf.h"
#include "platform/display/virtual_keys.h"
#include "platform/user/input_calls.h"
#include "platform/user/internal/ops.h"
#include "platform/user/message_calls.h"
#include "platform/user/system_calls.h"
#include "platform/user/window_calls.h"

using platform::display::Event;
using platform::display::MouseButton;

namespace platform::user::detail {

namespace {

// Each coordinate is truncated to 16 bits, so a negative screen coordinate survives only as its
// low word.
LPARAM PointParam(POINT p) { return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)); }

// Mouse-button bits from the tracked state, plus MK_SHIFT and MK_CONTROL from the key table.
WPARAM KeyStateBits() {
  const State& s = S();
  WPARAM bits = s.buttons;
  if (s.keysDown[VK_SHIFT]) bits |= MK_SHIFT;
  if (s.keysDown[VK_CONTROL]) bits |= MK_CONTROL;
  return bits;
}

WPARAM ButtonBit(MouseButton b) {
  switch (b) {
    case MouseButton::Left: return MK_LBUTTON;
    case MouseButton::Right: return MK_RBUTTON;
    case MouseButton::Middle: return MK_MBUTTON;
  }
  return 0;
}

// Client message for a button; the non-client one is 0xA0 below it.
UINT ButtonMessage(MouseButton b, bool down) {
  switch (b) {
    case MouseButton::Left: return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case MouseButton::Right: return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case MouseButton::Middle: return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
  }
  return 0;
}

// Relies on client and non-client mouse messages sharing one order at a fixed distance, so
// WM_LBUTTONDOWN maps to WM_NCLBUTTONDOWN.
UINT ToNonClient(UINT clientMessage) { return clientMessage - WM_MOUSEMOVE + WM_NCMOUSEMOVE; }

// Only direct children of the desktop are searched, and surface 0 never matches.
Window* WindowOfSurface(platform::display::SurfaceId id) {
  for (Window* t : S().desktop->children)
    if (t->surfaceId == id && id != 0) return t;
  return nullptr;
}

// Queues the message for NextInputMessage instead of sending it. Time and pointer position are
// taken at emit time.
void Emit(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG m;
  m.hwnd = hwnd;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  m.time = GetTickCount();
  m.pt = S().cursor;
  S().inputMessages.push_back(m);
}

// One-shot: the matching flag is cleared before posting, so another leave needs a new
// TrackMouseEvent.
void PostLeave(Window* w, bool nonClient) {
  if (!w) return;
  if (nonClient && w->trackNcLeave) {
    w->trackNcLeave = false;
    PostMessageW(w->handle, WM_NCMOUSELEAVE, 0, 0);
  } else if (!nonClient && w->trackLeave) {
    w->trackLeave = false;
    PostMessageW(w->handle, WM_MOUSELEAVE, 0, 0);
  }
}

// The pointer is now over `target` (in its client area or not): a window it
// left that asked for it gets its leave message.
void UpdateHover(Window* target, bool nonClient) {
  // A leave is posted both when the pointer changes window and when it moves between the client
  // and non-client parts of one window.
  State& s = S();
  Window* old = Find(s.hoverWindow);
  if (old && (old != target || s.hoverNonClient != nonClient)) PostLeave(old, s.hoverNonClient);
  s.hoverWindow = target ? target->handle : nullptr;
  s.hoverNonClient = nonClient;
}

// A window counts as disabled for input when its top-level window is disabled.
bool TopLevelDisabled(Window* w) {
  Window* top = TopLevelOf(w);
  return top && (top->style & WS_DISABLED);
}

struct Target {
  Window* window = nullptr;
  LRESULT hit = HTNOWHERE;
};

// Capture bypasses hit testing: every point goes to the capture window as HTCLIENT. A disabled top
// level gets HTERROR without WM_NCHITTEST. The handle is looked up again after the send, since the
// hit-test handler may destroy the window, leaving t.window null.
Target Locate(POINT screen) {
  State& s = S();
  Target t;
  if (Window* capture = Find(s.capture)) {
    t.window = capture;
    t.hit = HTCLIENT;
    return t;
  }
  t.window = Find(WindowFromPoint(screen));
  if (!t.window) return t;
  if (TopLevelDisabled(t.window)) {
    t.hit = HTERROR;
    return t;
  }
  const HWND hwnd = t.window->handle;
  t.hit = SendMessageW(hwnd, WM_NCHITTEST, 0, PointParam(screen));
  t.window = Find(hwnd);
  return t;
}

void SetCursorFor(const Target& t, UINT mouseMessage) {
  // No WM_SETCURSOR while any window holds the capture.
  if (!t.window || S().capture) return;
  SendMessageW(t.window->handle, WM_SETCURSOR, reinterpret_cast<WPARAM>(t.window->handle),
               MAKELPARAM(static_cast<WORD>(t.hit), static_cast<WORD>(mouseMessage)));
}

void OnMouseMove(const Event& e) {
  State& s = S();
  s.cursor = POINT{e.x, e.y};
  Target t = Locate(s.cursor);
  if (!t.window) {
    UpdateHover(nullptr, false);
    return;
  }
  SetCursorFor(t, WM_MOUSEMOVE);
  // Looked up again because WM_SETCURSOR may destroy the window. For error, nowhere and
  // transparent hits, nothing is emitted and hover is left unchanged.
  if (!Find(t.window->handle) || t.hit == HTERROR || t.hit == HTNOWHERE || t.hit == HTTRANSPARENT) return;
  const bool client = t.hit == HTCLIENT;
  UpdateHover(t.window, !client);
  if (client) {
    POINT p = s.cursor;
    ScreenToClient(t.window->handle, &p);
    // Client messages carry client coordinates and key bits; non-client ones carry the hit code
    // and screen coordinates.
    Emit(t.window->handle, WM_MOUSEMOVE, KeyStateBits(), PointParam(p));
  } else {
    Emit(t.window->handle, WM_NCMOUSEMOVE, static_cast<WPARAM>(t.hit), PointParam(s.cursor));
  }
}

// Click activation of an inactive top-level window; false when the click
// is eaten.
bool ClickActivate(Window* w, LRESULT hit, UINT message) {
  // A click inside the already active top level skips WM_MOUSEACTIVATE and passes through.
  State& s = S();
  Window* top = TopLevelOf(w);
  if (!top || s.active == top->handle) return true;
  const HWND hwnd = w->handle;
  const LRESULT answer = SendMessageW(hwnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top->handle),
                                      MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
  // Activates only on an activating answer, and only if the top level still exists and can be
  // activated.
  if ((answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) && Find(top->handle) && CanActivate(top))
    Activate(top, WA_CLICKACTIVE, true);
  if (!Find(hwnd)) return false;
  // The click is dropped when the clicked window died during activation or the answer asks to eat
  // it.
  return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

bool IsDoubleClick(Window* w, UINT message, POINT screen) {
  State& s = S();
  const auto& last = s.lastClick;
  const std::uint64_t now = platform::CurrentClock().NowMs();
  const int dx = GetSystemMetrics(SM_CXDOUBLECLK) / 2;
  const int dy = GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  // Matches the same window and message, within 500 ms, within half the double-click metric on
  // each axis. With SM_CXDOUBLECLK 4, clicks at most 2 pixels apart horizontally qualify.
  const bool match = last.hwnd == w->handle && last.message == message && now - last.time <= GetDoubleClickTime() &&
                     std::abs(last.pt.x - screen.x) <= dx && std::abs(last.pt.y - screen.y) <= dy;
  if (match) {
    // The record is cleared on a match, so a third quick click starts a new pair instead of making
    // another double click.
    s.lastClick = {};
    return true;
  }
  // Recorded even when the window does not want double clicks, because the caller tests
  // wantsDouble only after this call.
  s.lastClick = {w->handle, message, now, screen};
  return false;
}

void OnMouseButton(const Event& e, bool down) {
  State& s = S();
  s.cursor = POINT{e.x, e.y};
  // The button state changes before Locate, so the key bits of this very message already show the
  // press or release.
  if (down) s.buttons |= ButtonBit(e.button);
  else s.buttons &= ~ButtonBit(e.button);
  UINT message = ButtonMessage(e.button, down);
  Target t = Locate(s.cursor);
  if (!t.window) return;
  // HTERROR only sets the cursor and beeps on press; the disabled window gets no button message.
  if (t.hit == HTERROR) {
    // A click on a window disabled by its modal dialog.
    SetCursorFor(t, message);
    if (down) MessageBeep(0);
    return;
  }
  if (t.hit == HTNOWHERE || t.hit == HTTRANSPARENT) return;
  const HWND hwnd = t.window->handle;
  const bool client = t.hit == HTCLIENT;
  // Activation happens on press only; an eaten click emits nothing.
  if (down && !ClickActivate(t.window, t.hit, message)) return;
  if (!(t.window = Find(hwnd))) return;
  SetCursorFor(t, message);
  if (!(t.window = Find(hwnd))) return;
  if (down) {
    // Non-client clicks can always become double clicks; client clicks need CS_DBLCLKS on the
    // class.
    const bool wantsDouble = !client || (t.window->cls && (t.window->cls->style & CS_DBLCLKS));
    const UINT kind = client ? message : ToNonClient(message);
    // DOWN and DBLCLK lie the same distance apart for all three buttons, so WM_RBUTTONDOWN becomes
    // WM_RBUTTONDBLCLK. Non-client messages convert afterwards through ToNonClient.
    if (IsDoubleClick(t.window, kind, s.cursor) && wantsDouble) message += WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
  }
  if (client) {
    POINT p = s.cursor;
    ScreenToClient(hwnd, &p);
    Emit(hwnd, message, KeyStateBits() | (down ? 0 : 0), PointParam(p));
  } else {
    Emit(hwnd, ToNonClient(message), static_cast<WPARAM>(t.hit), PointParam(s.cursor));
  }
}

// The wheel goes to the focus, or else the active window, not to the window under the pointer. Key
// bits go in the low word and the signed delta in the high word.
void OnWheel(const Event& e) {
  State& s = S();
  s.cursor = POINT{e.x, e.y};
  Window* target = Find(s.focus);
  if (!target) target = Find(s.active);
  if (!target || TopLevelDisabled(target)) return;
  Emit(target->handle, WM_MOUSEWHEEL,
       MAKEWPARAM(static_cast<WORD>(KeyStateBits()), static_cast<WORD>(static_cast<SHORT>(e.wheelDelta))),
       PointParam(s.cursor));
}

// With no focus, the active window receives keys and systemKey is set; a disabled top level gets
// none.
Window* KeyTarget(bool& systemKey) {
  State& s = S();
  Window* target = Find(s.focus);
  if (!target) {
    target = Find(s.active);
    systemKey = true;  // keys with no focus are system keys
  }
  if (target && TopLevelDisabled(target)) return nullptr;
  return target;
}

// Repeat count 1 goes in bits 0-15, the low scan-code byte in bits 16-23, Alt in bit 29, previous
// state in bit 30 for a repeat or release, and the transition in bit 31 on release. The int32 cast
// sign-extends on 64-bit LPARAM.
LPARAM KeyParam(const Event& e, bool up, bool alt) {
  LPARAM lp = 1 | (static_cast<LPARAM>(e.scanCode & 0xFF) << 16);
  if (alt) lp |= 1L << 29;
  if (up || e.repeat) lp |= 1L << 30;
  if (up) lp |= static_cast<LPARAM>(1u << 31);
  return static_cast<LPARAM>(static_cast<std::int32_t>(lp));
}

void OnKey(const Event& e, bool down) {
  State& s = S();
  // Masked to 0-255 so it can index keysDown.
  const unsigned vk = e.vk & 0xFF;
  if (down) s.keysDown[vk] = true;
  s.lastKeyText.clear();
  // The characters typed by this key come right after it.
  if (down && !s.input.empty() && s.input.front().kind == Event::Kind::Text) {
    s.lastKeyText = platform::Utf32ToUtf16(s.input.front().text);
    s.input.pop_front();
  }
  bool systemKey = false;
  Window* target = KeyTarget(systemKey);
  // Alt is sampled before a release clears its own key, so releasing Alt itself still reports Alt
  // held.
  const bool alt = s.keysDown[VK_MENU];
  if (!down) s.keysDown[vk] = false;
  if (!target) return;
  // Alt makes a system key unless Control is also held; F10 always does.
  if (alt && !s.keysDown[VK_CONTROL]) systemKey = true;
  if (vk == VK_F10) systemKey = true;
  const UINT message = systemKey ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
  Emit(target->handle, message, vk, KeyParam(e, !down, alt));
}

// Text not paired with a key arrives as one WM_CHAR per UTF-16 unit with lParam 1. A character
// beyond the basic plane gives two messages.
void OnText(const Event& e) {
  bool systemKey = false;
  Window* target = KeyTarget(systemKey);
  if (!target) return;
  for (char16_t unit : platform::Utf32ToUtf16(e.text)) Emit(target->handle, WM_CHAR, unit, 1);
}

// Looks ahead in the raw input for a focus gain on one of our own surfaces.
bool FocusComesBackSoon() {
  for (const Event& later : S().input)
    if (later.kind == Event::Kind::FocusGained && WindowOfSurface(later.surface)) return true;
  return false;
}

// The desktop focused one of our windows. A click does that too: then the
// click activates it, through WM_MOUSEACTIVATE. A window disabled by its
// modal dialog hands the activation to that dialog.
void OnFocusGained(Window* w) {
  State& s = S();
  // Only the last focus change of a burst counts: earlier ones are echoes
  // of raises that activation has already overtaken.
  for (const Event& later : s.input)
    if (later.kind == Event::Kind::FocusGained && WindowOfSurface(later.surface)) return;
  // Skipping mouse moves, if the next event is a press on this same surface, activation is left to
  // that click's WM_MOUSEACTIVATE.
  for (const Event& later : s.input) {
    if (later.kind == Event::Kind::MouseMove) continue;
    if (later.kind == Event::Kind::MouseDown && later.surface == w->surfaceId) return;
    break;
  }
  // A disabled window hands activation to the first activatable top-level window it owns, or to
  // none.
  if (w->style & WS_DISABLED) {
    for (Window* t : s.desktop->children)
      if (t->owner == w->handle && CanActivate(t)) {
        Activate(t, WA_ACTIVE, true);
        return;
      }
    return;
  }
  if (s.active != w->handle && CanActivate(w)) Activate(w, WA_ACTIVE, false);
}

void OnSurfaceEvent(const Event& e) {
  State& s = S();
  // Events for unknown surfaces are ignored, except that a pointer leaving clears hover.
  Window* w = WindowOfSurface(e.surface);
  if (!w) {
    if (e.kind == Event::Kind::PointerLeft) UpdateHover(nullptr, false);
    return;
  }
  const HWND hwnd = w->handle;
  // Sets fromBackend for the lifetime of each guard, so calls made in those cases run with the
  // flag on; the destructor clears it on every exit path.
  struct FromBackend {
    FromBackend() { S().fromBackend = true; }
    ~FromBackend() { S().fromBackend = false; }
  };
  switch (e.kind) {
    case Event::Kind::CloseRequest:
      // A close request is posted as SC_CLOSE, so it passes through the window's WM_SYSCOMMAND
      // handling like a caption close.
      PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
    case Event::Kind::Exposed:
      // The whole window rectangle is marked dirty, in window coordinates.
      MarkDirty(w, RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top});
      break;
    case Event::Kind::FocusGained:
      OnFocusGained(w);
      break;
    case Event::Kind::FocusLost:
      // Focus moving to another of our surfaces is an activation change,
      // not the program losing the foreground.
      if (s.active == hwnd && !FocusComesBackSoon()) DeactivateApp();
      break;
    case Event::Kind::Minimized:
      // Each state check skips the call when the window already matches what the back end reports.
      if (!(w->style & WS_MINIMIZE)) {
        FromBackend guard;
        ShowWindow(hwnd, SW_MINIMIZE);
      }
      break;
    case Event::Kind::Restored:
      if (w->style & WS_MINIMIZE) {
        FromBackend guard;
        ShowWindow(hwnd, SW_RESTORE);
      }
      break;
    case Event::Kind::Moved:
      if (e.x != w->rect.left || e.y != w->rect.top) {
        FromBackend guard;
        SetWindowPos(hwnd, nullptr, e.x, e.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      break;
    case Event::Kind::Resized: {
      FromBackend guard;
      // Resizes always apply the reported position and size, with no comparison first.
      SetWindowPos(hwnd, nullptr, e.x, e.y, e.width, e.height, SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    }
    case Event::Kind::PointerLeft:
      UpdateHover(nullptr, false);
      break;
    default:
      break;
  }
}

void Convert(const Event& e) {
  switch (e.kind) {
    case Event::Kind::MouseMove: OnMouseMove(e); break;
    case Event::Kind::MouseDown: OnMouseButton(e, true); break;
    case Event::Kind::MouseUp: OnMouseButton(e, false); break;
    case Event::Kind::Wheel: OnWheel(e); break;
    case Event::Kind::KeyDown: OnKey(e, true); break;
    case Event::Kind::KeyUp: OnKey(e, false); break;
    case Event::Kind::Text: OnText(e); break;
    default: OnSurfaceEvent(e); break;
  }
}

}  // namespace

// First scans the already converted messages. If none matches, it converts one more raw event and
// scans again. It returns false only when nothing matches and the raw input is empty. Messages for
// dead windows are skipped and then purged, and a peek without remove leaves the match queued.
bool NextInputMessage(MSG& out, HWND filter, UINT first, UINT last, bool remove) {
  State& s = S();
  for (;;) {
    for (auto it = s.inputMessages.begin(); it != s.inputMessages.end(); ++it) {
      if (!Find(it->hwnd)) continue;
      if (MatchesFilter(it->hwnd, it->message, filter, first, last)) {
        out = *it;
        if (remove) s.inputMessages.erase(it);
        return true;
      }
    }
    std::erase_if(s.inputMessages, [](const MSG& m) { return !Find(m.hwnd); });
    // Input is turned into messages one event at a time, in order, so that
    // hit tests see the windows as the earlier messages left them.
    if (s.input.empty()) return false;
    const Event e = std::move(s.input.front());
    s.input.pop_front();
    Convert(e);
  }
}

}  // namespace platform::user::detail

using namespace platform::user::detail;

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  State& s = S();
  // Takes the text that OnKey saved for the latest converted key down and consumes it, so a second
  // call for the same message gives only the fallback characters.
  std::u16string chars = s.lastKeyText;
  s.lastKeyText.clear();
  if (chars.empty()) {
    // Keys that make characters without a text event.
    switch (msg->wParam) {
      case VK_RETURN: chars = u"\r"; break;
      case VK_BACK: chars = u"\b"; break;
      case VK_TAB: chars = u"\t"; break;
      case VK_ESCAPE: chars = u"\x1b"; break;
      case VK_SPACE:
        if (msg->message == WM_SYSKEYDOWN) chars = u" ";
        break;
      default:
        // Alt with a letter gives lowercase: adding 32 turns 'F' into 'f'. Digits pass unchanged.
        if (msg->message == WM_SYSKEYDOWN && ((msg->wParam >= 'A' && msg->wParam <= 'Z') ||
                                               (msg->wParam >= '0' && msg->wParam <= '9')))
          chars = std::u16string(1, static_cast<char16_t>(msg->wParam + ((msg->wParam >= 'A') ? 32 : 0)));
        break;
    }
  }
  if (chars.empty()) return FALSE;
  const UINT charMessage = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  // Characters are posted, not sent, one per UTF-16 unit, each with the key message's lParam.
  for (char16_t unit : chars) PostMessageW(msg->hwnd, charMessage, unit, msg->lParam);
  return TRUE;
}

BOOL GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  *point = S().cursor;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  S().cursor = POINT{x, y};
  return TRUE;
}

namespace {
// The current cursor handle; SetCursor only records it and returns the previous one.
HCURSOR g_cursor = nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR old = g_cursor;
  g_cursor = cursor;
  return old;
}

HCURSOR GetCursor() { return g_cursor; }

HCURSOR LoadCursorW(HINSTANCE, LPCWSTR name) {
  // Standard cursors only; the handle names the shape.
  const auto id = reinterpret_cast<ULONG_PTR>(name);
  // Only ids 32512-32700 are accepted, and the handle is the id itself, so IDC_ARROW gives handle
  // 32512.
  if (id < 32512 || id > 32700) return nullptr;
  return reinterpret_cast<HCURSOR>(id);
}

SHORT GetKeyState(int vk) {
  const State& s = S();
  // Mouse buttons come from the button bits; other keys come from keysDown. Codes outside 0-255
  // read as up.
  if (vk == VK_LBUTTON) return (s.buttons & MK_LBUTTON) ? static_cast<SHORT>(0x8000) : 0;
  if (vk == VK_RBUTTON) return (s.buttons & MK_RBUTTON) ? static_cast<SHORT>(0x8000) : 0;
  if (vk == VK_MBUTTON) return (s.buttons & MK_MBUTTON) ? static_cast<SHORT>(0x8000) : 0;
  if (vk < 0 || vk > 255) return 0;
  return s.keysDown[vk] ? static_cast<SHORT>(0x8000) : 0;
}

// The same table as GetKeyState; there is no separate asynchronous state.
SHORT GetAsyncKeyState(int vk) { return GetKeyState(vk); }

UINT GetDoubleClickTime() { return 500; }

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track) {
  // A cbSize other than the structure's size fails before any flag is looked at.
  if (!track || track->cbSize != sizeof(TRACKMOUSEEVENT)) return FALSE;
  State& s = S();
  // The query reports the hovered window only if it tracks a leave of either kind. TME_NONCLIENT
  // is set when non-client tracking is on.
  if (track->dwFlags & TME_QUERY) {
    Window* hover = Find(s.hoverWindow);
    track->dwFlags = 0;
    track->hwndTrack = nullptr;
    if (hover && (hover->trackLeave || hover->trackNcLeave)) {
      track->hwndTrack = hover->handle;
      track->dwFlags = (hover->trackLeave ? TME_LEAVE : 0) | (hover->trackNcLeave ? TME_LEAVE | TME_NONCLIENT : 0);
    }
    return TRUE;
  }
  Window* w = Find(track->hwndTrack);
  if (!w) return FALSE;
  // Without TME_LEAVE the call succeeds and changes nothing.
  if (!(track->dwFlags & TME_LEAVE)) return TRUE;
  const bool nonClient = (track->dwFlags & TME_NONCLIENT) != 0;
  bool& flag = nonClient ? w->trackNcLeave : w->trackLeave;
  if (track->dwFlags & TME_CANCEL) {
    flag = false;
    return TRUE;
  }
  flag = true;
  // Already outside: the leave message comes at once.
  if (s.hoverWindow != w->handle || s.hoverNonClient != nonClient) PostLeave(w, nonClient);
  return TRUE;
}

// Succeeds without making a sound.
BOOL MessageBeep(UINT) { return TRUE; }
