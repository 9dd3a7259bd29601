// The "edit" class: typing, selection with the mouse and Shift+keys,
// Backspace / Delete / Home / End / arrows, word wrap for multi-line
// fields, the EM_* messages, EN_CHANGE to the parent, and non-client
// scroll bars that scroll a multi-line field.
#include "platform/user/widgets/edit_control.h"

#include <algorithm>
#include <cwctype>
#include <unordered_map>

#include "platform/display/virtual_keys.h"
#include "platform/user/widgets/control_defs.h"
#include "platform/user/widgets/draw_helpers.h"
#include "platform/user/widgets/edit_model.h"
#include "platform/user/widgets/scroll_bars.h"
#include "platform/user/widgets/window_data.h"

namespace platform::user::widgets {

namespace {

// Blank pixels kept at the left and right of the text area.
constexpr int kMargin = 2;
// Set at WM_NCCREATE before the creation text, which SetText does not limit.
constexpr std::size_t kDefaultLimit = 30000;

// Per-window state held in Edits() by HWND. A lineHeight of 0 means the font is not measured yet.
// layoutDirty means the model's lines are stale and Relayout must run before they are read.
struct EditState {
  EditModel model;
  HFONT font = nullptr;
  std::unordered_map<char16_t, int> widths;  // per font; cleared on WM_SETFONT
  int lineHeight = 0;
  int scrollX = 0;          // single-line: pixels scrolled to the left
  std::size_t firstLine = 0;  // multi-line: the top visible line
  bool focus = false;
  bool selecting = false;
  bool modified = false;
  bool layoutDirty = true;
};

// Entries are made at WM_NCCREATE and dropped at WM_NCDESTROY.
WindowData<EditState>& Edits() {
  static WindowData<EditState> data;
  return data;
}

bool Multi(HWND hwnd) { return (StyleOf(hwnd) & ES_MULTILINE) != 0; }

// Measures characters once per font in a screen DC.
void EnsureMetrics(EditState& s) {
  // Measures again only after WM_SETFONT resets lineHeight to 0. The minimum of 1 keeps the
  // divisions in VisibleLines and PositionAt away from zero.
  if (s.lineHeight > 0) return;
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, ControlFont(s.font));
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  s.lineHeight = std::max<int>(tm.tmHeight, 1);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
}

// A tab is measured as a space, just as DrawRun draws it, so measured and painted widths agree.
// Each character is measured once per font and then read from the cache.
int CharWidth(EditState& s, char16_t c) {
  if (c == u'\t') c = u' ';
  auto it = s.widths.find(c);
  if (it != s.widths.end()) return it->second;
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, ControlFont(s.font));
  SIZE size{};
  GetTextExtentPoint32W(dc, &c, 1, &size);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return s.widths[c] = std::max<int>(size.cx, 0);
}

// The lambda holds the state by reference, so it is only passed into calls made while that state
// lives.
EditModel::CharWidth Measurer(EditState& s) {
  return [&s](char16_t c) { return CharWidth(s, c); };
}

// The client rectangle inset by kMargin on both sides, with one more pixel at the top for
// multi-line fields.
RECT TextArea(HWND hwnd) {
  RECT r{};
  GetClientRect(hwnd, &r);
  InflateRect(&r, -kMargin, 0);
  if (Multi(hwnd)) r.top += 1;
  return r;
}

// Counts whole lines only, with at least one. For example, a 50 px high area with 16 px lines
// gives 3.
int VisibleLines(HWND hwnd, EditState& s) {
  EnsureMetrics(s);
  const RECT r = TextArea(hwnd);
  return std::max(1, static_cast<int>((r.bottom - r.top) / s.lineHeight));
}

// Does nothing unless the text, size or font changed. The wrap width is the text area's width, for
// example 100 px. A width of 0 means no wrapping, which single-line fields always get.
void Relayout(HWND hwnd, EditState& s) {
  if (!s.layoutDirty) return;
  s.layoutDirty = false;
  const DWORD style = StyleOf(hwnd);
  const RECT r = TextArea(hwnd);
  // Multi-line fields wrap unless they scroll sideways.
  const bool wrap = (style & ES_MULTILINE) && !(style & (ES_AUTOHSCROLL | WS_HSCROLL));
  s.model.Layout(wrap ? std::max(1, static_cast<int>(r.right - r.left)) : 0, Measurer(s));
}

// nMax is the index of the last line and nPage the number of visible lines. SIF_DISABLENOSCROLL
// keeps the bar shown but disabled when every line fits.
void UpdateScrollBar(HWND hwnd, EditState& s) {
  if (!(StyleOf(hwnd) & WS_VSCROLL) || !Multi(hwnd)) return;
  SCROLLINFO info;
  info.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
  info.nMin = 0;
  info.nMax = static_cast<int>(std::max<std::size_t>(s.model.Lines().size(), 1) - 1);
  info.nPage = static_cast<UINT>(VisibleLines(hwnd, s));
  info.nPos = static_cast<int>(s.firstLine);
  SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
}

// Keeps the caret visible: vertical scrolling for multi-line fields,
// horizontal for single-line ones.
void ScrollToCaret(HWND hwnd, EditState& s) {
  Relayout(hwnd, s);
  const RECT r = TextArea(hwnd);
  if (Multi(hwnd)) {
    const std::size_t line = s.model.LineOf(s.model.Caret());
    const auto visible = static_cast<std::size_t>(VisibleLines(hwnd, s));
    if (line < s.firstLine) s.firstLine = line;
    else if (line >= s.firstLine + visible) s.firstLine = line - visible + 1;
  } else {
    const int x = s.model.XOf(s.model.Caret(), Measurer(s));
    const int width = r.right - r.left;
    if (x < s.scrollX) s.scrollX = std::max(0, x - width / 3);
    else if (x > s.scrollX + width - 1) s.scrollX = x - width + 1 + width / 3;
  }
  UpdateScrollBar(hwnd, s);
}

// Marks the layout dirty before ScrollToCaret so the caret is placed against the new lines.
// EN_CHANGE is only sent if the window still exists after the EN_UPDATE notification.
void Changed(HWND hwnd, EditState& s) {
  s.modified = true;
  s.layoutDirty = true;
  ScrollToCaret(hwnd, s);
  InvalidateRect(hwnd, nullptr, TRUE);
  NotifyParent(hwnd, EN_UPDATE);
  if (IsWindow(hwnd)) NotifyParent(hwnd, EN_CHANGE);
}

// Caret or selection moved with the text unchanged, so no notification is sent.
void Moved(HWND hwnd, EditState& s) {
  ScrollToCaret(hwnd, s);
  InvalidateRect(hwnd, nullptr, TRUE);
}

// The row comes from y, with rows above the area counting as 0, and is clamped to the last line.
// Lines() is never empty, so size() - 1 is valid. Single-line fields add scrollX to x.
std::size_t PositionAt(HWND hwnd, EditState& s, POINT p) {
  Relayout(hwnd, s);
  EnsureMetrics(s);
  const RECT r = TextArea(hwnd);
  std::size_t line = 0;
  if (Multi(hwnd)) {
    const int row = std::max(0, static_cast<int>((p.y - r.top) / s.lineHeight));
    line = std::min(s.firstLine + static_cast<std::size_t>(row), s.model.Lines().size() - 1);
  }
  return s.model.PositionAtX(line, p.x - r.left + (Multi(hwnd) ? 0 : s.scrollX), Measurer(s));
}

// ---- painting ---------------------------------------------------------------

void DrawRun(HDC dc, EditState& s, const std::u16string& text, std::size_t from, std::size_t to, int& x, int y,
             bool selected) {
  // Empty runs draw nothing and leave x unchanged. A selected run fills the highlight behind the
  // text and restores the previous text colour afterwards.
  if (from >= to) return;
  int width = 0;
  for (std::size_t i = from; i < to; ++i) width += CharWidth(s, text[i]);
  if (selected) {
    const RECT back{x, y, x + width, y + s.lineHeight};
    FillSys(dc, back, COLOR_HIGHLIGHT);
  }
  const COLORREF old = selected ? SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT)) : 0;
  std::u16string run = text.substr(from, to - from);
  std::replace(run.begin(), run.end(), u'\t', u' ');
  TextOutW(dc, x, y, run.c_str(), static_cast<int>(run.size()));
  if (selected) SetTextColor(dc, old);
  x += width;
}

// The background brush comes from the parent's WM_CTLCOLORSTATIC when the field is disabled or
// read-only, and WM_CTLCOLOREDIT otherwise, falling back to a system brush. SaveDC and RestoreDC
// undo the font, background mode, text colour and clip region set here.
void Paint(HWND hwnd, HDC dc, EditState& s) {
  Relayout(hwnd, s);
  EnsureMetrics(s);
  RECT client{};
  GetClientRect(hwnd, &client);
  const bool grayed = !IsWindowEnabled(hwnd) || s.model.ReadOnly();
  HBRUSH brush = nullptr;
  if (HWND parent = GetParent(hwnd))
    brush = reinterpret_cast<HBRUSH>(SendMessageW(parent, grayed ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                                                  reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)));
  if (!brush) brush = GetSysColorBrush(grayed ? COLOR_3DFACE : COLOR_WINDOW);
  FillRect(dc, &client, brush);
  const int saved = SaveDC(dc);
  SelectObject(dc, ControlFont(s.font));
  SetBkMode(dc, TRANSPARENT);
  if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  const RECT area = TextArea(hwnd);
  IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
  const auto& lines = s.model.Lines();
  const std::u16string& text = s.model.Text();
  const std::size_t selStart = s.model.SelStart();
  const std::size_t selEnd = s.model.SelEnd();
  const bool showSelection = s.focus || (StyleOf(hwnd) & ES_NOHIDESEL);
  const std::size_t first = Multi(hwnd) ? s.firstLine : 0;
  // One line past the visible count is drawn so a partly shown bottom line is painted.
  const std::size_t last = std::min(lines.size(), first + static_cast<std::size_t>(VisibleLines(hwnd, s)) + 1);
  // Each line is drawn as three runs: before the selection, the selection, and after it, with the
  // selection clamped to the line. For line [10,20) and selection [15,30) the runs are [10,15),
  // [15,20) and nothing. When the selection is hidden, a = b = line.end and the whole line is one
  // plain run.
  for (std::size_t i = first; i < last; ++i) {
    const EditLine& line = lines[i];
    const int y = area.top + static_cast<int>(i - first) * s.lineHeight;
    int x = area.left - (Multi(hwnd) ? 0 : s.scrollX);
    const std::size_t a = showSelection ? std::clamp(selStart, line.start, line.end) : line.end;
    const std::size_t b = showSelection ? std::clamp(selEnd, line.start, line.end) : line.end;
    DrawRun(dc, s, text, line.start, a, x, y, false);
    DrawRun(dc, s, text, a, b, x, y, true);
    DrawRun(dc, s, text, b, line.end, x, y, false);
  }
  // The caret is painted as a filled one-pixel rectangle, only while the field has focus and
  // nothing is selected.
  if (s.focus && !s.model.HasSelection()) {
    // The caret: a one-pixel bar before the caret's character.
    const std::size_t caretLine = s.model.LineOf(s.model.Caret());
    const int x = area.left + s.model.XOf(s.model.Caret(), Measurer(s)) - (Multi(hwnd) ? 0 : s.scrollX);
    const int y = area.top + static_cast<int>(caretLine - first) * s.lineHeight;
    // A caret line above the top is skipped. One below the area is cut off by the clip rectangle.
    if (caretLine >= first) {
      const RECT caret{x, y, x + 1, y + s.lineHeight};
      FillSys(dc, caret, COLOR_WINDOWTEXT);
    }
  }
  RestoreDC(dc, saved);
}

LRESULT OnPaint(HWND hwnd, EditState& s, HDC given) {
  return PaintClient(hwnd, given, [&](HDC dc) { Paint(hwnd, dc, s); });
}

// ---- input ------------------------------------------------------------------

bool Shift() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

// Left and Right without Shift collapse a selection to its start or end. With Shift they step one
// character and keep the anchor. Home and End use the layout line, so in a wrapped paragraph they
// stop at the wrap point. Backspace arrives as WM_CHAR 8 in OnChar.
LRESULT OnKeyDown(HWND hwnd, EditState& s, WPARAM vk) {
  EditModel& m = s.model;
  Relayout(hwnd, s);
  const bool extend = Shift();
  const std::size_t caret = m.Caret();
  switch (vk) {
    case VK_LEFT:
      m.MoveTo(!extend && m.HasSelection() ? m.SelStart() : m.PreviousPosition(caret), extend);
      break;
    case VK_RIGHT: m.MoveTo(!extend && m.HasSelection() ? m.SelEnd() : m.NextPosition(caret), extend); break;
    case VK_HOME: m.MoveTo(m.Lines()[m.LineOf(caret)].start, extend); break;
    case VK_END: m.MoveTo(m.Lines()[m.LineOf(caret)].end, extend); break;
    case VK_UP:
    case VK_DOWN: {
      if (!Multi(hwnd)) return 0;
      const std::size_t line = m.LineOf(caret);
      // Up on the first line and Down on the last are ignored. Otherwise the caret keeps its pixel
      // x on the new line.
      if ((vk == VK_UP && line == 0) || (vk == VK_DOWN && line + 1 >= m.Lines().size())) return 0;
      const int x = m.XOf(caret, Measurer(s));
      m.MoveTo(m.PositionAtX(vk == VK_UP ? line - 1 : line + 1, x, Measurer(s)), extend);
      break;
    }
    case VK_DELETE:
      if (m.DeleteForward()) Changed(hwnd, s);
      return 0;
    default: return 0;
  }
  Moved(hwnd, s);
  return 0;
}

// Character 8 is Backspace. Enter inserts CR LF only in multi-line fields. When both ES_UPPERCASE
// and ES_LOWERCASE are set, lowercase is applied last and wins. A refused insert in a writable
// field means the limit left no room, so the parent gets EN_MAXTEXT.
LRESULT OnChar(HWND hwnd, EditState& s, WPARAM code) {
  EditModel& m = s.model;
  const auto ch = static_cast<char16_t>(code);
  const DWORD style = StyleOf(hwnd);
  bool changed = false;
  if (ch == 8) {
    changed = m.DeleteBackward();
  } else if (ch == u'\r' || ch == u'\n') {
    if (!(style & ES_MULTILINE)) return 0;
    changed = m.ReplaceSelection(u"\r\n");
  } else if (ch < 0x20 || ch == 0x7F) {
    return 0;  // other control characters (Tab, Escape, Ctrl+letters) type nothing
  } else {
    if ((style & ES_NUMBER) && !(ch >= u'0' && ch <= u'9')) {
      MessageBeep(0);
      return 0;
    }
    char16_t typed = ch;
    if (style & ES_UPPERCASE) typed = static_cast<char16_t>(std::towupper(typed));
    if (style & ES_LOWERCASE) typed = static_cast<char16_t>(std::towlower(typed));
    const std::u16string one(1, typed);
    changed = m.ReplaceSelection(one);
    if (!changed && !m.ReadOnly()) NotifyParent(hwnd, EN_MAXTEXT);
  }
  if (changed) Changed(hwnd, s);
  return 0;
}

// The state is looked up after SetFocus, and the handler returns if it is gone. Shift+click
// extends the selection from the anchor. The capture keeps mouse moves outside the window
// extending the selection.
LRESULT OnLButtonDown(HWND hwnd, LPARAM lParam) {
  SetFocus(hwnd);
  EditState* s = Edits().Find(hwnd);
  if (!s) return 0;
  const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  s->model.MoveTo(PositionAt(hwnd, *s, p), Shift());
  s->selecting = true;
  SetCapture(hwnd);
  Moved(hwnd, *s);
  return 0;
}

// Repaints only when the position under the mouse differs from the caret.
LRESULT OnMouseMove(HWND hwnd, EditState& s, LPARAM lParam) {
  if (!s.selecting) return 0;
  const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  const std::size_t at = PositionAt(hwnd, s, p);
  if (at != s.model.Caret()) {
    s.model.MoveTo(at, true);
    Moved(hwnd, s);
  }
  return 0;
}

// Releases the capture only if this window still holds it. WM_CAPTURECHANGED also clears the
// selecting flag.
LRESULT OnLButtonUp(HWND hwnd, EditState& s) {
  if (s.selecting) {
    s.selecting = false;
    if (GetCapture() == hwnd) ReleaseCapture();
  }
  return 0;
}

// The new top line is clamped to [0, lines - page]. For example, with 10 lines and a 3-line page,
// PAGEDOWN from 6 gives 9, clamped to 7. SB_BOTTOM uses the same clamp.
LRESULT OnVScroll(HWND hwnd, EditState& s, WPARAM wParam) {
  if (!Multi(hwnd)) return 0;
  Relayout(hwnd, s);
  const auto lines = static_cast<long>(s.model.Lines().size());
  const long page = VisibleLines(hwnd, s);
  long top = static_cast<long>(s.firstLine);
  switch (LOWORD(wParam)) {
    case SB_LINEUP: --top; break;
    case SB_LINEDOWN: ++top; break;
    case SB_PAGEUP: top -= page; break;
    case SB_PAGEDOWN: top += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO info;
      info.fMask = SIF_TRACKPOS;
      GetScrollInfo(hwnd, SB_VERT, &info);
      top = info.nTrackPos;
      break;
    }
    case SB_TOP: top = 0; break;
    case SB_BOTTOM: top = lines; break;
    default: return 0;
  }
  top = std::clamp(top, 0L, std::max(0L, lines - page));
  if (static_cast<std::size_t>(top) != s.firstLine) {
    s.firstLine = static_cast<std::size_t>(top);
    UpdateScrollBar(hwnd, s);
    InvalidateRect(hwnd, nullptr, TRUE);
  }
  return 0;
}

// ---- messages -----------------------------------------------------------------

LRESULT OnGetText(EditState& s, WPARAM size, LPARAM buffer) {
  // wParam is the buffer size in characters, including the terminator. The return value is the
  // count without the terminator. For example, "hello" with size 4 gives "hel" and returns 3.
  auto* out = reinterpret_cast<char16_t*>(buffer);
  if (!out || size == 0) return 0;
  const std::u16string& text = s.model.Text();
  const std::size_t n = std::min<std::size_t>(text.size(), size - 1);
  std::copy_n(text.data(), n, out);
  out[n] = 0;
  return static_cast<LRESULT>(n);
}

// Resets scrolling and the modified flag. EN_CHANGE is sent only for single-line fields.
LRESULT OnSetText(HWND hwnd, EditState& s, LPARAM text) {
  const auto* chars = reinterpret_cast<const char16_t*>(text);
  s.model.SetText(chars ? std::u16string(chars) : std::u16string());
  s.layoutDirty = true;
  s.firstLine = 0;
  s.scrollX = 0;
  s.modified = false;
  ScrollToCaret(hwnd, s);
  InvalidateRect(hwnd, nullptr, TRUE);
  if (!Multi(hwnd)) NotifyParent(hwnd, EN_CHANGE);
  return TRUE;
}

// Writes the full positions through the optional pointers. The return value packs both into 16-bit
// halves, each capped at 0xFFFF.
LRESULT OnGetSel(EditState& s, WPARAM start, LPARAM end) {
  const auto a = static_cast<DWORD>(s.model.SelStart());
  const auto b = static_cast<DWORD>(s.model.SelEnd());
  if (auto* p = reinterpret_cast<DWORD*>(start)) *p = a;
  if (auto* p = reinterpret_cast<DWORD*>(end)) *p = b;
  return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(std::min<DWORD>(a, 0xFFFF)), static_cast<WORD>(std::min<DWORD>(b, 0xFFFF))));
}

// wParam is read as a signed int, and a negative value means the caret's position or line.
// EM_LINEINDEX returns -1 for a line past the end. EM_LINELENGTH measures the line that holds the
// given character.
LRESULT OnLineMessage(HWND hwnd, EditState& s, UINT msg, WPARAM wParam) {
  Relayout(hwnd, s);
  const auto& lines = s.model.Lines();
  const auto index = static_cast<long>(static_cast<int>(wParam));
  switch (msg) {
    case EM_GETLINECOUNT: return static_cast<LRESULT>(lines.size());
    case EM_LINEINDEX: {
      const std::size_t line = index < 0 ? s.model.LineOf(s.model.Caret()) : static_cast<std::size_t>(index);
      return line < lines.size() ? static_cast<LRESULT>(lines[line].start) : -1;
    }
    case EM_LINEFROMCHAR: {
      const std::size_t at = index < 0 ? s.model.Caret() : static_cast<std::size_t>(index);
      return static_cast<LRESULT>(s.model.LineOf(at));
    }
    case EM_LINELENGTH: {
      const std::size_t at = index < 0 ? s.model.Caret() : static_cast<std::size_t>(index);
      const EditLine& line = lines[s.model.LineOf(at)];
      return static_cast<LRESULT>(line.end - line.start);
    }
    case EM_GETFIRSTVISIBLELINE: return static_cast<LRESULT>(Multi(hwnd) ? s.firstLine : 0);
    default: return 0;
  }
}

// Creates the state at WM_NCCREATE and builds the model from the creation style. The limit is set
// before the creation text, which may still exceed it. Messages for a window without state go to
// DefWindowProcW.
LRESULT EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    EditState& made = Edits().Make(hwnd);
    const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    const DWORD style = cs ? static_cast<DWORD>(cs->style) : 0;
    made.model = EditModel((style & ES_MULTILINE) != 0);
    made.model.SetLimit(kDefaultLimit);
    made.model.SetReadOnly((style & ES_READONLY) != 0);
    if (cs && cs->lpszName) made.model.SetText(cs->lpszName);
  }
  EditState* s = Edits().Find(hwnd);
  if (!s) return DefWindowProcW(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_NCDESTROY:
      Edits().Drop(hwnd);
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_CREATE: UpdateScrollBar(hwnd, *s); return 0;
    case WM_SIZE:
      s->layoutDirty = true;
      ScrollToCaret(hwnd, *s);
      return 0;
    // Asks for characters and arrows. A multi-line ES_WANTRETURN field also asks for all keys, so
    // Enter reaches it instead of the dialog.
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      if (Multi(hwnd) && (StyleOf(hwnd) & ES_WANTRETURN)) code |= DLGC_WANTALLKEYS;
      return code;
    }
    // Reports the background as erased because Paint fills the whole client area itself.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return OnPaint(hwnd, *s, reinterpret_cast<HDC>(wParam));
    case WM_PRINTCLIENT: return OnPaint(hwnd, *s, reinterpret_cast<HDC>(wParam));
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_GETTEXT: return OnGetText(*s, wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(s->model.Text().size());
    case WM_SETTEXT: return OnSetText(hwnd, *s, lParam);
    // Clearing the width cache and lineHeight makes the next use measure the new font. A nonzero
    // lParam requests a redraw now.
    case WM_SETFONT:
      s->font = reinterpret_cast<HFONT>(wParam);
      s->widths.clear();
      s->lineHeight = 0;
      s->layoutDirty = true;
      if (lParam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    case WM_SETFOCUS:
      s->focus = true;
      InvalidateRect(hwnd, nullptr, TRUE);
      NotifyParent(hwnd, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s->focus = false;
      InvalidateRect(hwnd, nullptr, TRUE);
      NotifyParent(hwnd, EN_KILLFOCUS);
      return 0;
    case WM_KEYDOWN: return OnKeyDown(hwnd, *s, wParam);
    case WM_CHAR: return OnChar(hwnd, *s, wParam);
    case WM_LBUTTONDOWN: return OnLButtonDown(hwnd, lParam);
    case WM_MOUSEMOVE: return OnMouseMove(hwnd, *s, lParam);
    case WM_LBUTTONUP: return OnLButtonUp(hwnd, *s);
    case WM_CAPTURECHANGED: s->selecting = false; return 0;
    case WM_VSCROLL: return OnVScroll(hwnd, *s, wParam);
    case EM_GETSEL: return OnGetSel(*s, wParam, lParam);
    // The parameters are read as int so that -1 reaches SetSelection as a negative value.
    case EM_SETSEL:
      s->model.SetSelection(static_cast<int>(wParam), static_cast<int>(lParam));
      Moved(hwnd, *s);
      return 0;
    case EM_REPLACESEL: {
      const auto* text = reinterpret_cast<const char16_t*>(lParam);
      const bool readOnly = s->model.ReadOnly();
      s->model.SetReadOnly(false);  // the program may replace text in a read-only field
      const bool changed = s->model.ReplaceSelection(text ? std::u16string_view(text) : std::u16string_view());
      s->model.SetReadOnly(readOnly);
      if (changed) Changed(hwnd, *s);
      return 0;
    }
    // 0 means the largest limit. Text already longer than the new limit is kept.
    case EM_LIMITTEXT: s->model.SetLimit(wParam); return 0;
    case EM_GETLIMITTEXT: return static_cast<LRESULT>(s->model.Limit());
    // Sets both the model's flag and the ES_READONLY style bit, so that Paint and the model agree.
    case EM_SETREADONLY: {
      s->model.SetReadOnly(wParam != 0);
      const DWORD style = StyleOf(hwnd);
      SetWindowLongPtrW(hwnd, GWL_STYLE, static_cast<LONG_PTR>(wParam ? (style | ES_READONLY) : (style & ~ES_READONLY)));
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case EM_GETMODIFY: return s->modified ? TRUE : FALSE;
    case EM_SETMODIFY: s->modified = wParam != 0; return 0;
    case EM_SCROLLCARET: ScrollToCaret(hwnd, *s); InvalidateRect(hwnd, nullptr, TRUE); return TRUE;
    case EM_GETLINECOUNT:
    case EM_LINEINDEX:
    case EM_LINEFROMCHAR:
    case EM_LINELENGTH:
    case EM_GETFIRSTVISIBLELINE: return OnLineMessage(hwnd, *s, msg, wParam);
    default: return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

// Registers the window procedure above as the "edit" class, with double clicks enabled.
void RegisterEditClass() {
  WNDCLASSEXW wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = EditProc;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.lpszClassName = u"edit";
  RegisterSystemClass(wc);
}

}  // namespace platform::user::widgets
