// The values behind scroll bars and the calls that read and change them.
#include "platform/user/widgets/scroll_bars.h"

#include <map>

#include "platform/base/rect.h"
#include "platform/user/user.h"

namespace platform::user::widgets {

namespace {

// Holds one window's values for its three bars. disabledArrows is indexed by SB_HORZ, SB_VERT or
// SB_CTL, holding the ESB_* flags.
struct WindowBars {
  ScrollValues horz;
  ScrollValues vert;
  ScrollValues control;
  UINT disabledArrows[3] = {0, 0, 0};
};

std::map<HWND, WindowBars>& Bars() {
  static std::map<HWND, WindowBars> bars;
  return bars;
}

// Drops entries whose handles are no longer windows. It runs only when a new entry is about to be
// added.
void Purge() {
  for (auto it = Bars().begin(); it != Bars().end();) it = IsWindow(it->first) ? std::next(it) : Bars().erase(it);
}

bool IsScrollBarControl(HWND hwnd) { return IsScrollBarWindow(hwnd); }

// Any bar other than SB_HORZ maps to WS_VSCROLL.
DWORD BarStyle(int bar) { return bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL; }

bool HasBar(HWND hwnd, int bar) {
  if (bar == SB_CTL) return IsScrollBarControl(hwnd);
  return (GetWindowLongPtrW(hwnd, GWL_STYLE) & BarStyle(bar)) != 0;
}

// A control repaints its client area. A non-client bar needs the frame redrawn, and children are
// left out.
void RedrawBar(HWND hwnd, int bar) {
  if (bar == SB_CTL) {
    InvalidateRect(hwnd, nullptr, FALSE);
    return;
  }
  RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
}

}  // namespace

bool IsScrollBarWindow(HWND hwnd) {
  // The 16-character buffer truncates longer class names, which then cannot equal the 9-letter
  // name. Only ASCII capitals are folded.
  char16_t name[16] = {};
  GetClassNameW(hwnd, name, 16);
  // Class names compare without case.
  std::u16string lower(name);
  for (char16_t& c : lower)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return lower == u"scrollbar";
}

// Rejects dead windows and bars outside SB_HORZ..SB_CTL, which includes SB_BOTH. A window with an
// existing entry always gets a pointer. A new entry is made only when create is set or the window
// has the bar.
ScrollValues* FindBarValues(HWND hwnd, int bar, bool create) {
  if (!IsWindow(hwnd) || bar < SB_HORZ || bar > SB_CTL) return nullptr;
  auto it = Bars().find(hwnd);
  if (it == Bars().end()) {
    if (!create && !HasBar(hwnd, bar)) return nullptr;
    Purge();
    it = Bars().emplace(hwnd, WindowBars{}).first;
  }
  WindowBars& b = it->second;
  return bar == SB_HORZ ? &b.horz : bar == SB_VERT ? &b.vert : &b.control;
}

UINT DisabledArrows(HWND hwnd, int bar) {
  auto it = Bars().find(hwnd);
  return (it == Bars().end() || bar < 0 || bar > 2) ? 0 : it->second.disabledArrows[bar];
}

void SetDisabledArrows(HWND hwnd, int bar, UINT arrows) {
  // The create call makes the entry first, so the operator[] below does not insert an entry for a
  // dead window.
  if (ScrollValues* v = FindBarValues(hwnd, bar, true); v && bar >= 0 && bar <= 2) {
    Bars()[hwnd].disabledArrows[bar] = arrows;
  }
}

}  // namespace platform::user::widgets

using namespace platform::user::widgets;

int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw) {
  if (!info || info->cbSize != sizeof(SCROLLINFO)) return 0;
  if (bar == SB_CTL && !IsScrollBarControl(hwnd)) return 0;
  ScrollValues* v = FindBarValues(hwnd, bar, true);
  if (!v) return 0;
  // The position ApplyScrollInfo settles on is the result.
  const int pos = ApplyScrollInfo(*v, *info);
  // Only non-client bars show or hide on their own, and only when the range or page was given.
  // SIF_DISABLENOSCROLL keeps an already shown bar that has nothing to scroll.
  if (bar != SB_CTL && (info->fMask & (SIF_RANGE | SIF_PAGE))) {
    const bool nothing = v->NothingToScroll();
    const bool shown = HasBar(hwnd, bar);
    if (nothing && shown && !(info->fMask & SIF_DISABLENOSCROLL)) ShowScrollBar(hwnd, bar, FALSE);
    else if (!nothing && !shown) ShowScrollBar(hwnd, bar, TRUE);
  }
  // The redraw comes after any show or hide, which already recomputed the frame.
  if (redraw) RedrawBar(hwnd, bar);
  return pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info) {
  if (!info || info->cbSize != sizeof(SCROLLINFO)) return FALSE;
  // Without create, a window that lacks the bar and has no stored values gets FALSE.
  ScrollValues* v = FindBarValues(hwnd, bar, false);
  if (!v) return FALSE;
  ReadScrollInfo(*v, *info);
  return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  ScrollValues* v = FindBarValues(hwnd, bar, true);
  if (!v) return 0;
  // The previous position is read first, since SetScrollInfo returns the new one. The default
  // cbSize passes its check.
  const int previous = v->pos;
  SCROLLINFO info;
  info.fMask = SIF_POS;
  info.nPos = pos;
  SetScrollInfo(hwnd, bar, &info, redraw);
  return previous;
}

int GetScrollPos(HWND hwnd, int bar) {
  ScrollValues* v = FindBarValues(hwnd, bar, false);
  return v ? v->pos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw) {
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  info.nMin = min;
  info.nMax = max;
  // Checked first, because the result of SetScrollInfo cannot signal failure: 0 is also a valid
  // position.
  if (!FindBarValues(hwnd, bar, true)) return FALSE;
  SetScrollInfo(hwnd, bar, &info, redraw);
  return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, LPINT min, LPINT max) {
  ScrollValues* v = FindBarValues(hwnd, bar, false);
  // On failure, min and max are left untouched.
  if (!v || !min || !max) return FALSE;
  *min = v->min;
  *max = v->max;
  return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  if (!IsWindow(hwnd)) return FALSE;
  if (bar == SB_CTL) {
    ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
    return TRUE;
  }
  const DWORD bits = bar == SB_BOTH ? (WS_HSCROLL | WS_VSCROLL) : BarStyle(bar);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
  const DWORD wanted = show ? (style | bits) : (style & ~bits);
  // An unchanged style returns TRUE without recomputing the frame.
  if (wanted == style) return TRUE;
  SetWindowLongPtrW(hwnd, GWL_STYLE, static_cast<LONG_PTR>(wanted));
  // SWP_FRAMECHANGED makes the window recompute its non-client area, so the client area grows or
  // shrinks with the bar.
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
  // bar is unsigned, so values above SB_BOTH are the only ones rejected. SB_BOTH stores the same
  // arrow flags for both non-client bars.
  if (!IsWindow(hwnd) || bar > SB_BOTH) return FALSE;
  if (bar == SB_BOTH) {
    SetDisabledArrows(hwnd, SB_HORZ, arrows);
    SetDisabledArrows(hwnd, SB_VERT, arrows);
  } else {
    SetDisabledArrows(hwnd, static_cast<int>(bar), arrows);
  }
  RedrawBar(hwnd, bar == SB_CTL ? SB_CTL : SB_VERT);
  return TRUE;
}
