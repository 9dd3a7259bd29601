// DefWindowProc: one switch handing each message to its handler.
#include "platform/user/internal/def_handlers.h"
#include "platform/user/internal/ops.h"
#include "platform/user/input_calls.h"
#include "platform/user/message_calls.h"

using namespace platform::user::detail;

namespace {

// Marks messages sent while the default procedure runs (for the recorder).
class DefProcScope {
 public:
  // Increments the depth only when the innermost recorded frame belongs to this same window, that
  // is, when the default procedure runs inside that window's own dispatch. Otherwise m_index stays
  // kNone, and neither constructor nor destructor touches any frame.
  explicit DefProcScope(HWND hwnd) {
    auto& frames = S().frames;
    if (!frames.empty() && frames.back().hwnd == hwnd) {
      m_index = frames.size() - 1;
      ++frames[m_index].defProcDepth;
    }
  }
  // The index is kept rather than using back(), so a frame pushed while the default procedure ran
  // is not decremented. The bounds check covers frames popped in the meantime.
  ~DefProcScope() {
    auto& frames = S().frames;
    if (m_index != kNone && m_index < frames.size()) --frames[m_index].defProcDepth;
  }
  DefProcScope(const DefProcScope&) = delete;
  DefProcScope& operator=(const DefProcScope&) = delete;

 private:
  // Sentinel meaning no frame was marked on construction.
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t m_index = kNone;
};

}  // namespace

LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  // Unknown handles and the desktop get 0 with no default handling and no frame marking.
  if (!w || w == S().desktop) return 0;
  // Lives for the whole switch, so every message sent by the handlers below is counted as sent
  // within the default procedure.
  DefProcScope scope(hwnd);
  switch (msg) {
    case WM_NCCREATE: return OnNcCreate(w, lParam);
    case WM_NCCALCSIZE: return OnNcCalcSize(w, wParam, lParam);
    case WM_NCHITTEST: return OnNcHitTest(w, lParam);
    case WM_NCPAINT: return OnNcPaint(w, wParam);
    case WM_NCACTIVATE: return OnNcActivate(w, wParam);
    case WM_NCLBUTTONDOWN: return OnNcLButtonDown(w, wParam, lParam);
    case WM_NCLBUTTONDBLCLK: return OnNcLButtonDblClk(w, wParam, lParam);
    case WM_NCRBUTTONDOWN: return OnNcRButtonDown(w, wParam, lParam);
    case WM_SYSCOMMAND: return OnSysCommand(w, wParam, lParam);
    case WM_SYSKEYDOWN: return OnSysKeyDown(w, wParam, lParam);
    case WM_SYSCHAR: return OnSysChar(w, wParam, lParam);
    case WM_CLOSE: return OnClose(w);
    case WM_SETTEXT: return OnSetText(w, lParam);
    case WM_GETTEXT: return OnGetText(w, wParam, lParam);
    case WM_GETTEXTLENGTH: return OnGetTextLength(w);
    case WM_SETICON: return OnSetIcon(w, wParam, lParam);
    case WM_GETICON: return OnGetIcon(w, wParam);
    case WM_WINDOWPOSCHANGING: return OnWindowPosChanging(w, lParam);
    case WM_WINDOWPOSCHANGED: return OnWindowPosChanged(w, lParam);
    case WM_PAINT: return OnPaint(w);
    case WM_ERASEBKGND: return OnEraseBkgnd(w, wParam);
    case WM_SETREDRAW: return OnSetRedraw(w, wParam);
    case WM_PRINT: return OnPrint(w, wParam, lParam);
    case WM_MOUSEACTIVATE: return OnMouseActivate(w, wParam, lParam);
    case WM_SETCURSOR: return OnSetCursor(w, wParam, lParam);
    case WM_ACTIVATE: return OnActivate(w, wParam);
    // The wheel is not handled here; OnToParent passes the same message on toward the parent.
    case WM_MOUSEWHEEL: return OnToParent(w, msg, wParam, lParam);
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return OnCtlColor(msg, wParam);
    case WM_CANCELMODE:
      // Only this window's own capture is released; a capture held by another window is left
      // alone.
      if (S().capture == hwnd) ReleaseCapture();
      return 0;
    // These two, and every message not listed above, return 0 with no action.
    case WM_GETMINMAXINFO:
    case WM_PRINTCLIENT:
    default:
      return 0;
  }
}
