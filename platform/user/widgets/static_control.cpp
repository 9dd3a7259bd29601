// The "static" class: text (left, centre, right, word-wrapped or not),
// icons, and plain rectangles; the parent colours it by WM_CTLCOLORSTATIC.
#include "platform/user/widgets/static_control.h"

#include "platform/user/widgets/control_defs.h"
#include "platform/user/widgets/draw_helpers.h"
#include "platform/user/widgets/window_data.h"

namespace platform::user::widgets {

namespace {

// Per-window state: the WM_SETFONT font and one handle shared by icon and image messages. Both are
// only stored, never destroyed here.
struct StaticState {
  HFONT font = nullptr;
  HANDLE image = nullptr;
};

// One table serves every static window and is created on first use.
WindowData<StaticState>& Statics() {
  static WindowData<StaticState> data;
  return data;
}

// SS_TYPEMASK picks the alignment. Centre, right and the default left wrap at words, while
// SS_SIMPLE and SS_LEFTNOWORDWRAP keep one line. Tabs always expand, and SS_NOPREFIX stops & from
// marking an underline.
UINT TextFormat(DWORD style) {
  UINT f = DT_EXPANDTABS;
  if (style & SS_NOPREFIX) f |= DT_NOPREFIX;
  switch (style & SS_TYPEMASK) {
    case SS_CENTER: return f | DT_CENTER | DT_WORDBREAK;
    case SS_RIGHT: return f | DT_RIGHT | DT_WORDBREAK;
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP: return f | DT_LEFT | DT_SINGLELINE;
    default: return f | DT_LEFT | DT_WORDBREAK;
  }
}

void Paint(HWND hwnd, HDC dc, const StaticState& s) {
  RECT r{};
  GetClientRect(hwnd, &r);
  const DWORD style = StyleOf(hwnd);
  const DWORD type = style & SS_TYPEMASK;
  // Rectangle and etched types paint fixed colours and return before the parent is asked for a
  // brush.
  switch (type) {
    case SS_BLACKRECT: FillSys(dc, r, COLOR_WINDOWFRAME); return;
    case SS_GRAYRECT: FillSys(dc, r, COLOR_3DSHADOW); return;
    case SS_WHITERECT: FillSys(dc, r, COLOR_WINDOW); return;
    case SS_ETCHEDHORZ: {
      RECT line = r;
      // Only the top edge of the client rect is drawn, as an etched line.
      DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
      return;
    }
    default: break;
  }
  HBRUSH brush = nullptr;
  // The parent may answer with a brush and set colours on dc; a null answer falls back to the face
  // brush and window-text colour.
  if (HWND parent = GetParent(hwnd))
    brush = reinterpret_cast<HBRUSH>(
        SendMessageW(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)));
  if (!brush) {
    brush = GetSysColorBrush(COLOR_3DFACE);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  }
  FillRect(dc, &r, brush);
  if (type == SS_ICON) {
    // The icon is drawn at the client's top-left over the already filled background; with no
    // handle only the fill shows.
    if (s.image) DrawIconEx(dc, 0, 0, reinterpret_cast<HICON>(s.image), 0, 0, 0, nullptr, DI_NORMAL);
    return;
  }
  const std::u16string text = WindowText(hwnd);
  if (text.empty()) return;
  // SaveDC and RestoreDC undo the font and background mode chosen for the text.
  const int saved = SaveDC(dc);
  SelectObject(dc, ControlFont(s.font));
  SetBkMode(dc, TRANSPARENT);
  // Disabled text turns gray, overriding any colour the parent set.
  if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, TextFormat(style));
  RestoreDC(dc, saved);
}

LRESULT OnPaint(HWND hwnd, const StaticState& s, HDC given) {
  return PaintClient(hwnd, given, [&](HDC dc) { Paint(hwnd, dc, s); });
}

// The old handle is returned, not destroyed, so the caller keeps managing it.
LRESULT SetImage(HWND hwnd, StaticState& s, HANDLE image) {
  HANDLE previous = s.image;
  s.image = image;
  InvalidateRect(hwnd, nullptr, TRUE);
  return reinterpret_cast<LRESULT>(previous);
}

LRESULT StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // State is made on WM_NCCREATE so later messages find it; messages before that, or after
  // WM_NCDESTROY drops it, go straight to the default procedure.
  if (msg == WM_NCCREATE) Statics().Make(hwnd);
  StaticState* s = Statics().Find(hwnd);
  if (!s) return DefWindowProcW(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_NCDESTROY:
      // Dropped before the default procedure so later messages find no state.
      Statics().Drop(hwnd);
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    // The hit test decides whether clicks reach the control or pass through to what lies beneath
    // it.
    case WM_NCHITTEST:
      // Static controls are transparent to the mouse unless SS_NOTIFY.
      return (StyleOf(hwnd) & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return OnPaint(hwnd, *s, reinterpret_cast<HDC>(wParam));
    case WM_PRINTCLIENT: return OnPaint(hwnd, *s, reinterpret_cast<HDC>(wParam));
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_SETTEXT: {
      // The default procedure stores the text first, and then the control repaints with it.
      const LRESULT r = DefWindowProcW(hwnd, msg, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return r;
    }
    case WM_SETFONT:
      s->font = reinterpret_cast<HFONT>(wParam);
      // A nonzero lParam asks for a redraw.
      if (lParam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    // STM_SETICON takes the handle in wParam, while STM_SETIMAGE takes it in lParam and ignores
    // the image type.
    case STM_SETICON: return SetImage(hwnd, *s, reinterpret_cast<HANDLE>(wParam));
    case STM_GETICON: return reinterpret_cast<LRESULT>(s->image);
    case STM_SETIMAGE: return SetImage(hwnd, *s, reinterpret_cast<HANDLE>(lParam));
    case STM_GETIMAGE: return reinterpret_cast<LRESULT>(s->image);
    default: return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

void RegisterStaticClass() {
  WNDCLASSEXW wc;
  wc.lpfnWndProc = StaticProc;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.lpszClassName = u"static";
  RegisterSystemClass(wc);
}

}  // namespace platform::user::widgets
