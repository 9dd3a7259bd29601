// Synchronous delivery: SendMessage, CallWindowProc and the dispatch frames
// that tell a window procedure how its message arrived.
#include <vector>

#include "platform/base/utf.h"
#include "platform/user/internal/state.h"
#include "platform/user/internal/text_util.h"
#include "platform/user/layer.h"
#include "platform/user/message_calls.h"

namespace platform::user::detail {

namespace {
// Deep enough for any real chain of subclassing and nested modal loops,
// shallow enough that the stack never runs out.
constexpr std::size_t kMaxDispatchDepth = 200;

// Pushes one dispatch frame for the life of a delivery and pops it on scope exit, also when
// unwinding. After the pop it runs CollectGarbage. Copying is deleted so that each push has
// exactly one pop.
class FrameGuard {
 public:
  FrameGuard(HWND hwnd, UINT msg, Source source) { S().frames.push_back({hwnd, msg, source, 0}); }
  ~FrameGuard() {
    S().frames.pop_back();
    CollectGarbage();
  }
  FrameGuard(const FrameGuard&) = delete;
  FrameGuard& operator=(const FrameGuard&) = delete;
};
}  // namespace

LRESULT Deliver(Window* w, UINT msg, WPARAM wParam, LPARAM lParam, Source source) {
  if (!w || !w->proc) return 0;
  // Past 200 nested deliveries a message is dropped and gives 0 instead of calling the procedure.
  if (S().frames.size() >= kMaxDispatchDepth) return 0;
  // The procedure and handle are read before the call, so the call still uses them even if the
  // procedure changes the window or destroys it.
  const WNDPROC proc = w->proc;
  const HWND hwnd = w->handle;
  FrameGuard guard(hwnd, msg, source);
  return proc(hwnd, msg, wParam, lParam);
}

LRESULT Send(Window* w, UINT msg, WPARAM wParam, LPARAM lParam) {
  const State& s = S();
  // The innermost frame's defProcDepth is above 0 while the default procedure runs inside it, and
  // what it sends then is tagged SentByDefProc.
  const Source source = (!s.frames.empty() && s.frames.back().defProcDepth > 0) ? Source::SentByDefProc
                                                                              : Source::Sent;
  return Deliver(w, msg, wParam, lParam, source);
}

LRESULT SendBySystem(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Goes through the public entry, so an unknown handle or the desktop gives 0.
  return SendMessageW(hwnd, msg, wParam, lParam);
}

}  // namespace platform::user::detail

using namespace platform::user::detail;

LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // A window in its WM_NCDESTROY is still found and takes messages.
  Window* w = Find(hwnd);
  // The desktop is never handed messages this way.
  if (!w || w == S().desktop) return 0;
  return Send(w, msg, wParam, lParam);
}

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_SETTEXT: {
      // wide lives until SendMessageW returns, so the pointer passed on stays valid for the call.
      const std::u16string wide = FromNarrow(reinterpret_cast<LPCSTR>(lParam));
      return SendMessageW(hwnd, msg, wParam, lParam ? reinterpret_cast<LPARAM>(wide.c_str()) : 0);
    }
    case WM_GETTEXT: {
      if (wParam == 0 || lParam == 0) return 0;
      // Every UTF-8 byte holds at most one UTF-16 unit: `wParam` units fit.
      std::vector<char16_t> wide(wParam + 1, 0);
      // The extra unit holds the terminator: wParam 10 allocates and passes 11 units.
      SendMessageW(hwnd, msg, wParam + 1, reinterpret_cast<LPARAM>(wide.data()));
      const std::string utf8 = platform::Utf16ToUtf8(wide.data());
      return CopyOut(utf8, reinterpret_cast<LPSTR>(lParam), static_cast<int>(wParam));
    }
    case WM_GETTEXTLENGTH: {
      const LRESULT units = SendMessageW(hwnd, msg, wParam, lParam);
      // A length of 0 or less is passed through untouched.
      if (units <= 0) return units;
      std::vector<char16_t> wide(static_cast<std::size_t>(units) + 1, 0);
      SendMessageW(hwnd, WM_GETTEXT, wide.size(), reinterpret_cast<LPARAM>(wide.data()));
      // The answer is in UTF-8 bytes, not UTF-16 units: a text of one unit "é" reports 2.
      return static_cast<LRESULT>(platform::Utf16ToUtf8(wide.data()).size());
    }
    default:
      return SendMessageW(hwnd, msg, wParam, lParam);
  }
}

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!proc) return 0;
  // Calls the procedure directly with no frame pushed, so CurrentMessageSource keeps the caller's
  // frame and the depth limit is not counted.
  return proc(hwnd, msg, wParam, lParam);
}

BOOL InSendMessage() { return FALSE; }

namespace platform::user {

MessageSource CurrentMessageSource() {
  const State& s = S();
  // Reports the innermost frame, that is, the message now being handled; None outside any
  // delivery.
  if (s.frames.empty()) return MessageSource::None;
  switch (s.frames.back().source) {
    case Source::Sent: return MessageSource::Sent;
    case Source::Posted: return MessageSource::Posted;
    case Source::SentByDefProc: return MessageSource::SentByDefWindowProc;
  }
  return MessageSource::None;
}

}  // namespace platform::user
