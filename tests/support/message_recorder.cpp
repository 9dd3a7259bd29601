/*
 * Records window messages into one log and checks them against expected tables. The most recently
 * constructed recorder is the one that every procedure writes to. Windows reach it through a
 * recording class, through subclassing with Attach, or through a thread CBT hook, and each entry
 * notes how the message arrived according to the window layer's current message source. Compare
 * walks the table and the log together, lets optional rows lapse, and on failure builds a
 * side-by-side report.
 */
#include "tests/support/message_recorder.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

namespace test_support {

namespace {

// The one recorder the static procedures write to; a newer recorder replaces it, and a destroyed
// one clears it only if it is still the current one.
MessageRecorder* g_current = nullptr;

// Messages sent by DefWindowProc carry both kSent and kDefWinProc; any source other than posted
// counts as sent.
unsigned HowItArrived() {
  switch (platform::user::CurrentMessageSource()) {
    case platform::user::MessageSource::Posted: return kPosted;
    case platform::user::MessageSource::SentByDefWindowProc: return kSent | kDefWinProc;
    default: return kSent;
  }
}

}  // namespace

// Messages missing from the table print as their number, so 0x0401 prints as "msg 0x0401".
std::string MessageName(UINT message) {
  static const std::map<UINT, const char*> names = {
#define NAME(m) {m, #m}
      NAME(WM_NULL), NAME(WM_CREATE), NAME(WM_DESTROY), NAME(WM_MOVE), NAME(WM_SIZE), NAME(WM_ACTIVATE),
      NAME(WM_SETFOCUS), NAME(WM_KILLFOCUS), NAME(WM_ENABLE), NAME(WM_SETREDRAW), NAME(WM_SETTEXT),
      NAME(WM_GETTEXT), NAME(WM_GETTEXTLENGTH), NAME(WM_PAINT), NAME(WM_CLOSE), NAME(WM_QUIT),
      NAME(WM_ERASEBKGND), NAME(WM_SHOWWINDOW), NAME(WM_ACTIVATEAPP), NAME(WM_CANCELMODE), NAME(WM_SETCURSOR),
      NAME(WM_MOUSEACTIVATE), NAME(WM_GETMINMAXINFO), NAME(WM_WINDOWPOSCHANGING), NAME(WM_WINDOWPOSCHANGED),
      NAME(WM_STYLECHANGING), NAME(WM_STYLECHANGED), NAME(WM_GETICON), NAME(WM_SETICON), NAME(WM_NCCREATE),
      NAME(WM_NCDESTROY), NAME(WM_NCCALCSIZE), NAME(WM_NCHITTEST), NAME(WM_NCPAINT), NAME(WM_NCACTIVATE),
      NAME(WM_NCMOUSEMOVE), NAME(WM_NCLBUTTONDOWN), NAME(WM_NCLBUTTONUP), NAME(WM_NCLBUTTONDBLCLK),
      NAME(WM_NCRBUTTONDOWN), NAME(WM_NCRBUTTONUP), NAME(WM_KEYDOWN), NAME(WM_KEYUP), NAME(WM_CHAR),
      NAME(WM_SYSKEYDOWN), NAME(WM_SYSKEYUP), NAME(WM_SYSCHAR), NAME(WM_COMMAND), NAME(WM_SYSCOMMAND),
      NAME(WM_TIMER), NAME(WM_MOUSEMOVE), NAME(WM_LBUTTONDOWN), NAME(WM_LBUTTONUP), NAME(WM_LBUTTONDBLCLK),
      NAME(WM_RBUTTONDOWN), NAME(WM_RBUTTONUP), NAME(WM_MOUSEWHEEL), NAME(WM_PARENTNOTIFY), NAME(WM_CAPTURECHANGED),
      NAME(WM_MOVING), NAME(WM_ENTERSIZEMOVE), NAME(WM_EXITSIZEMOVE), NAME(WM_MOUSELEAVE), NAME(WM_NCMOUSELEAVE),
      NAME(WM_PRINT), NAME(WM_PRINTCLIENT), NAME(WM_CTLCOLORSTATIC), NAME(WM_CTLCOLORBTN),
#undef NAME
  };
  auto it = names.find(message);
  if (it != names.end()) return it->second;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "msg 0x%04X", message);
  return buffer;
}

std::string HookCodeName(int code) {
  switch (code) {
    case HCBT_MOVESIZE: return "HCBT_MOVESIZE";
    case HCBT_MINMAX: return "HCBT_MINMAX";
    case HCBT_CREATEWND: return "HCBT_CREATEWND";
    case HCBT_DESTROYWND: return "HCBT_DESTROYWND";
    case HCBT_ACTIVATE: return "HCBT_ACTIVATE";
    case HCBT_SYSCOMMAND: return "HCBT_SYSCOMMAND";
    case HCBT_SETFOCUS: return "HCBT_SETFOCUS";
    // Unknown codes print as "HCBT_" followed by the decimal code.
    default: return "HCBT_" + std::to_string(code);
  }
}

MessageRecorder::MessageRecorder() {
  m_ignored = {};
  g_current = this;
}

MessageRecorder::~MessageRecorder() {
  Detach();
  if (m_hook) UnhookWindowsHookEx(m_hook);
  if (g_current == this) g_current = nullptr;
}

MessageRecorder* MessageRecorder::Current() { return g_current; }

// Classes are cached per style under the name RecordingWindow plus the style number. A cached name
// is reused only while the window layer still knows the class; otherwise the class is registered
// again. The names live in the static map, so the returned pointer does not point into a local
// string.
const char* MessageRecorder::RecordingClass(UINT style) {
  static std::map<UINT, std::string> registered;
  auto it = registered.find(style);
  if (it != registered.end()) {
    // ResetForTests forgets the program's classes: register again if so.
    WNDCLASSEXA probe;
    if (GetClassInfoExA(GetModuleHandle(nullptr), it->second.c_str(), &probe)) return it->second.c_str();
  }
  std::string name = "RecordingWindow" + std::to_string(style);
  WNDCLASSEXA wc;
  wc.style = style;
  wc.lpfnWndProc = ClassProc;
  wc.hInstance = GetModuleHandle(nullptr);
  // COLOR_BTNFACE + 1 is the usual way to pass a system colour as a class brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
  registered[style] = name;
  wc.lpszClassName = registered[style].c_str();
  RegisterClassExA(&wc);
  return registered[style].c_str();
}

LRESULT MessageRecorder::ClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // A subclassed recording window is recorded by its subclass already.
  if (g_current && !g_current->FindSubclass(hwnd)) g_current->Record(hwnd, message, wParam, lParam, 0);
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT MessageRecorder::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  MessageRecorder* self = g_current;
  // Windows without a subclass entry, for example after Detach or once another recorder is
  // current, fall through to DefWindowProc.
  const Subclass* sub = self ? self->FindSubclass(hwnd) : nullptr;
  if (!sub) return DefWindowProcW(hwnd, message, wParam, lParam);
  // The previous procedure is copied out first, so the forwarding call does not rely on a pointer
  // into m_subclasses.
  const WNDPROC previous = sub->previous;
  self->Record(hwnd, message, wParam, lParam, sub->parent ? unsigned{kParent} : 0u);
  return CallWindowProcW(previous, hwnd, message, wParam, lParam);
}

LRESULT MessageRecorder::CbtProc(int code, WPARAM wParam, LPARAM lParam) {
  // Negative codes are only passed on, as the hook convention requires. The entry bypasses the
  // Ignore set and stores the HCBT_ code as its message, the window taken from wParam, and only
  // kHook as its flags.
  if (g_current && code >= 0) {
    Recorded r;
    r.hwnd = reinterpret_cast<HWND>(wParam);
    r.message = static_cast<UINT>(code);
    r.flags = kHook;
    r.wParam = wParam;
    r.lParam = lParam;
    g_current->m_log.push_back(r);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

const MessageRecorder::Subclass* MessageRecorder::FindSubclass(HWND hwnd) const {
  for (const Subclass& s : m_subclasses)
    if (s.hwnd == hwnd) return &s;
  return nullptr;
}

void MessageRecorder::Attach(HWND hwnd) {
  // Attaching the same window twice would save SubclassProc as its own previous procedure, so
  // repeats are skipped, as are destroyed windows.
  if (FindSubclass(hwnd) || !IsWindow(hwnd)) return;
  Subclass s;
  s.hwnd = hwnd;
  s.previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
  m_subclasses.push_back(s);
}

// The parent flag is set even when the window was attached before, so from then on its messages
// carry kParent.
void MessageRecorder::AttachParent(HWND parent) {
  Attach(parent);
  for (Subclass& s : m_subclasses)
    if (s.hwnd == parent) s.parent = true;
}

void MessageRecorder::Detach() {
  // The old procedure goes back only if SubclassProc is still installed, so a procedure set on top
  // later is not cut away; the list is cleared either way.
  for (const Subclass& s : m_subclasses)
    if (IsWindow(s.hwnd) && GetWindowLongPtrW(s.hwnd, GWL_WNDPROC) == reinterpret_cast<LONG_PTR>(SubclassProc))
      SetWindowLongPtrW(s.hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(s.previous));
  m_subclasses.clear();
}

void MessageRecorder::RecordCbtHook() {
  if (!m_hook) m_hook = SetWindowsHookExW(WH_CBT, CbtProc, nullptr, GetCurrentThreadId());
}

void MessageRecorder::Ignore(std::initializer_list<UINT> messages) { m_ignored.insert(messages); }

void MessageRecorder::Record(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, unsigned extraFlags) {
  // Ignored messages are dropped before any flags are looked up, so they never reach the log.
  if (m_ignored.count(message)) return;
  Recorded r;
  r.hwnd = hwnd;
  r.message = message;
  r.flags = HowItArrived() | extraFlags;
  r.wParam = wParam;
  r.lParam = lParam;
  m_log.push_back(r);
}

std::vector<Recorded> MessageRecorder::Only(UINT message) const {
  std::vector<Recorded> out;
  // CBT hook entries are left out because their message field holds a hook code that could equal a
  // message number.
  for (const Recorded& r : m_log)
    if (r.message == message && !(r.flags & kHook)) out.push_back(r);
  return out;
}

bool MessageRecorder::Contains(UINT message) const { return !Only(message).empty(); }

namespace {

std::string FlagText(unsigned flags) {
  std::string s;
  // Names are joined in a fixed order with "|", so kSent | kDefWinProc gives "sent|defwinproc".
  auto add = [&](unsigned bit, const char* name) {
    if (!(flags & bit)) return;
    if (!s.empty()) s += "|";
    s += name;
  };
  add(kSent, "sent");
  add(kPosted, "posted");
  add(kParent, "parent");
  add(kDefWinProc, "defwinproc");
  add(kHook, "hook");
  add(kOptional, "optional");
  return s;
}

std::string DescribeExpected(const Expected& e) {
  std::ostringstream out;
  out << ((e.flags & kHook) ? HookCodeName(static_cast<int>(e.message)) : MessageName(e.message)) << " ["
      << FlagText(e.flags) << "]";
  if (e.flags & kWParam) out << " w=0x" << std::hex << e.wParam;
  if (e.flags & kLParam) out << " l=0x" << std::hex << e.lParam;
  return out.str();
}

bool Matches(const Expected& e, const Recorded& r) {
  if (e.message != r.message) return false;
  // Only the arrival bits must agree exactly; kOptional, kWParam and kLParam only steer the match,
  // and a parameter counts only when its flag is set.
  const unsigned how = kSent | kPosted | kParent | kDefWinProc | kHook;
  if ((e.flags & how) != (r.flags & how)) return false;
  if ((e.flags & kWParam) && e.wParam != r.wParam) return false;
  if ((e.flags & kLParam) && e.lParam != r.lParam) return false;
  return true;
}

}  // namespace

std::string MessageRecorder::Describe(const Recorded& r) const {
  std::ostringstream out;
  out << ((r.flags & kHook) ? HookCodeName(static_cast<int>(r.message)) : MessageName(r.message)) << " ["
      << FlagText(r.flags) << "] w=0x" << std::hex << r.wParam << " l=0x" << r.lParam;
  return out.str();
}

::testing::AssertionResult MessageRecorder::Compare(const std::vector<Expected>& expected, const char* context) const {
  // Both sequences are walked together: a match advances both, an unmatched optional row advances
  // only the table, and anything else marks a mismatch and advances both. Example: table A,
  // optional B, C against log A, C succeeds; table A, C against log A, X, C fails twice, because C
  // is compared first with X and then with the end.
  std::size_t e = 0, a = 0;
  std::vector<std::pair<std::string, std::string>> rows;
  bool ok = true;
  while (e < expected.size() || a < m_log.size()) {
    // A match is tried before an optional row is skipped, so an optional message that did arrive
    // is consumed.
    if (e < expected.size() && a < m_log.size() && Matches(expected[e], m_log[a])) {
      rows.emplace_back(DescribeExpected(expected[e]), Describe(m_log[a]));
      ++e;
      ++a;
    } else if (e < expected.size() && (expected[e].flags & kOptional)) {
      rows.emplace_back(DescribeExpected(expected[e]), "(optional, absent)");
      ++e;
    } else {
      ok = false;
      rows.emplace_back(e < expected.size() ? DescribeExpected(expected[e]) : "(end)",
                        (a < m_log.size() ? Describe(m_log[a]) : "(end)") + "   <-- mismatch");
      if (e < expected.size()) ++e;
      if (a < m_log.size()) ++a;
    }
  }
  if (ok) return ::testing::AssertionSuccess();
  std::ostringstream out;
  out << "message sequence differs" << (context && *context ? std::string(" (") + context + ")" : "") << "\n";
  char line[256];
  // Each report line is cut to 255 characters, and the expected column is padded to 48.
  std::snprintf(line, sizeof line, "  %-48s | %s\n", "expected", "actual");
  out << line;
  for (const auto& [left, right] : rows) {
    std::snprintf(line, sizeof line, "  %-48s | %s\n", left.c_str(), right.c_str());
    out << line;
  }
  return ::testing::AssertionFailure() << out.str();
}

}  // namespace test_support
