// Window classes: registration, lookup by name or atom, class data.
#include <algorithm>

#include "platform/base/utf.h"
#include "platform/user/internal/classes.h"
#include "platform/user/internal/state.h"
#include "platform/user/internal/text_util.h"
#include "platform/user/layer.h"
#include "platform/user/window_calls.h"

namespace platform::user::detail {

namespace {
// The next atom to hand out; it only grows, so atoms of unregistered classes are never reused.
ATOM g_nextClassAtom = 0xC000;

// A key with an atom compares atoms only; otherwise names are compared without regard to case.
bool NameMatches(const WindowClass& c, const ClassKey& key) {
  if (key.atom) return c.atom == key.atom;
  return EqualNoCase(c.name, key.name);
}
}  // namespace

// A fixed handle value used as the program's instance.
HINSTANCE ProgramInstance() { return reinterpret_cast<HINSTANCE>(static_cast<ULONG_PTR>(0x00400000)); }

// A null instance means the program.
HINSTANCE NormalizeInstance(HINSTANCE instance) { return instance ? instance : ProgramInstance(); }

ClassKey KeyFromWide(LPCWSTR name) {
  ClassKey key;
  // A null name gives an empty key, which FindClass rejects.
  if (!name) return key;
  // A small integer passed as the name is an atom, not a string.
  if (IS_INTRESOURCE(name))
    key.atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
  else
    key.name = WideOrEmpty(name);
  return key;
}

ClassKey KeyFromNarrow(LPCSTR name) {
  ClassKey key;
  if (!name) return key;
  if (IS_INTRESOURCE(name))
    key.atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
  else
    key.name = FromNarrow(name);
  return key;
}

// Searches in two passes, so a class of the given instance shadows a global or platform class of
// the same name.
std::shared_ptr<WindowClass> FindClass(const ClassKey& key, HINSTANCE instance) {
  // An empty key matches nothing.
  if (!key.atom && key.name.empty()) return nullptr;
  const HINSTANCE wanted = NormalizeInstance(instance);
  for (const auto& c : S().classes)
    if (!c->unregistered && c->instance == wanted && NameMatches(*c, key)) return c;
  // Global and system classes are found from every module.
  for (const auto& c : S().classes)
    if (!c->unregistered && (c->instance == platform::user::PlatformInstance() || (c->style & CS_GLOBALCLASS)) &&
        NameMatches(*c, key))
      return c;
  return nullptr;
}

ATOM Register(WindowClass&& wc) {
  // A class needs a procedure and a name of 1 to 255 characters.
  if (!wc.proc || wc.name.empty() || wc.name.size() > 255) return 0;
  // Extra byte counts may not be negative, and window extra is capped at 40000.
  if (wc.classExtra < 0 || wc.windowExtra < 0 || wc.windowExtra > 40000) return 0;
  ClassKey key;
  key.name = wc.name;
  // The same name twice in one instance is refused, but the same name in another instance is
  // allowed.
  for (const auto& c : S().classes)
    if (!c->unregistered && c->instance == wc.instance && NameMatches(*c, key)) return 0;
  // Atoms run from 0xC000 up to 0xFFFF, so at most 16383 registrations succeed over the process's
  // life.
  if (g_nextClassAtom == 0xFFFF) return 0;
  wc.atom = g_nextClassAtom++;
  S().classes.push_back(std::make_shared<WindowClass>(std::move(wc)));
  return S().classes.back()->atom;
}

// Fails when the class is not found or when any window that is not destroyed still uses it.
bool Unregister(const ClassKey& key, HINSTANCE instance) {
  State& s = S();
  const HINSTANCE wanted = NormalizeInstance(instance);
  for (auto it = s.classes.begin(); it != s.classes.end(); ++it) {
    WindowClass& c = **it;
    if (c.unregistered || c.instance != wanted || !NameMatches(c, key)) continue;
    bool inUse = false;
    s.windows.ForEach([&](std::uintptr_t, const Window& w) {
      if (w.cls.get() == &c && !w.destroyed) inUse = true;
    });
    if (inUse) return false;
    // The flag is set before the erase, so anything still holding the shared pointer sees the
    // class as gone.
    c.unregistered = true;
    s.classes.erase(it);
    return true;
  }
  return false;
}

// Drops every class not owned by the platform instance, so system classes survive.
void ForgetProgramClasses() {
  auto& classes = S().classes;
  classes.erase(std::remove_if(classes.begin(), classes.end(),
                               [](const std::shared_ptr<WindowClass>& c) {
                                 return c->instance != platform::user::PlatformInstance();
                               }),
                classes.end());
}

}  // namespace platform::user::detail

using namespace platform::user::detail;

namespace platform::user {

// A fixed handle value that marks platform-owned classes.
HINSTANCE PlatformInstance() { return reinterpret_cast<HINSTANCE>(static_cast<ULONG_PTR>(0x77D40000)); }

ATOM RegisterSystemClass(const WNDCLASSEXW& wc) {
  WindowClass c;
  // An integer class name becomes an empty name, which Register then refuses with 0.
  c.name = WideOrEmpty(IS_INTRESOURCE(wc.lpszClassName) ? nullptr : wc.lpszClassName);
  // System classes are always global, so FindClass's second pass finds them from any instance.
  c.style = wc.style | CS_GLOBALCLASS;
  c.proc = wc.lpfnWndProc;
  c.instance = PlatformInstance();
  c.background = wc.hbrBackground;
  c.cursor = wc.hCursor;
  c.icon = wc.hIcon;
  c.iconSmall = wc.hIconSm;
  c.classExtra = wc.cbClsExtra;
  c.windowExtra = wc.cbWndExtra;
  return Register(std::move(c));
}

}  // namespace platform::user

// Only the null name is answered, with the program instance; any named module gives null.
HINSTANCE GetModuleHandleA(LPCSTR name) { return name ? nullptr : ProgramInstance(); }
HINSTANCE GetModuleHandleW(LPCWSTR name) { return name ? nullptr : ProgramInstance(); }

template <typename WC, typename ToWide>
static ATOM RegisterFrom(const WC* wc, ToWide toWide) {
  // The size field must match the structure, and the name must be a string rather than an atom.
  if (!wc || wc->cbSize != sizeof(WC) || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName)) return 0;
  WindowClass c;
  c.name = toWide(wc->lpszClassName);
  c.style = wc->style;
  c.proc = wc->lpfnWndProc;
  c.instance = NormalizeInstance(wc->hInstance);
  c.background = wc->hbrBackground;
  c.cursor = wc->hCursor;
  c.icon = wc->hIcon;
  c.iconSmall = wc->hIconSm;
  c.classExtra = wc->cbClsExtra;
  c.windowExtra = wc->cbWndExtra;
  return Register(std::move(c));
}

ATOM RegisterClassExA(const WNDCLASSEXA* wc) { return RegisterFrom(wc, FromNarrow); }
ATOM RegisterClassExW(const WNDCLASSEXW* wc) { return RegisterFrom(wc, WideOrEmpty); }

BOOL UnregisterClassA(LPCSTR name, HINSTANCE instance) { return Unregister(KeyFromNarrow(name), instance); }
BOOL UnregisterClassW(LPCWSTR name, HINSTANCE instance) { return Unregister(KeyFromWide(name), instance); }

template <typename WC>
static void FillInfo(const WindowClass& c, WC* out) {
  out->style = c.style;
  out->lpfnWndProc = c.proc;
  out->cbClsExtra = c.classExtra;
  out->cbWndExtra = c.windowExtra;
  out->hInstance = c.instance;
  out->hIcon = c.icon;
  out->hCursor = c.cursor;
  out->hbrBackground = c.background;
  // Classes keep no menu name, so it is always reported as null.
  out->lpszMenuName = nullptr;
  out->hIconSm = c.iconSmall;
}

BOOL GetClassInfoExA(HINSTANCE instance, LPCSTR name, WNDCLASSEXA* out) {
  auto c = FindClass(KeyFromNarrow(name), instance);
  if (!c || !out) return FALSE;
  FillInfo(*c, out);
  // The caller's own name pointer is handed back; the nonzero atom serves as success.
  out->lpszClassName = name;
  return c->atom;
}

BOOL GetClassInfoExW(HINSTANCE instance, LPCWSTR name, WNDCLASSEXW* out) {
  auto c = FindClass(KeyFromWide(name), instance);
  if (!c || !out) return FALSE;
  FillInfo(*c, out);
  out->lpszClassName = name;
  return c->atom;
}

int GetClassNameW(HWND hwnd, LPWSTR buffer, int size) {
  Window* w = Find(hwnd);
  if (!w || !w->cls) return 0;
  return CopyOut(w->cls->name, buffer, size);
}

int GetClassNameA(HWND hwnd, LPSTR buffer, int size) {
  Window* w = Find(hwnd);
  if (!w || !w->cls) return 0;
  return CopyOut(platform::Utf16ToUtf8(w->cls->name), buffer, size);
}

// An unknown index returns 0, the same as a field that holds zero.
ULONG_PTR GetClassLongPtrW(HWND hwnd, int index) {
  Window* w = Find(hwnd);
  if (!w || !w->cls) return 0;
  const WindowClass& c = *w->cls;
  switch (index) {
    case GCL_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(c.background);
    case GCL_HCURSOR: return reinterpret_cast<ULONG_PTR>(c.cursor);
    case GCL_HICON: return reinterpret_cast<ULONG_PTR>(c.icon);
    case GCL_HICONSM: return reinterpret_cast<ULONG_PTR>(c.iconSmall);
    case GCL_STYLE: return c.style;
    case GCL_WNDPROC: return reinterpret_cast<ULONG_PTR>(c.proc);
    default: return 0;
  }
}

ULONG_PTR SetClassLongPtrW(HWND hwnd, int index, LONG_PTR value) {
  Window* w = Find(hwnd);
  if (!w || !w->cls) return 0;
  WindowClass& c = *w->cls;
  // The old value is read before the change, so it can be returned.
  const ULONG_PTR old = GetClassLongPtrW(hwnd, index);
  // The class is shared, so every window of it sees the new value.
  switch (index) {
    case GCL_HBRBACKGROUND: c.background = reinterpret_cast<HBRUSH>(value); break;
    case GCL_HCURSOR: c.cursor = reinterpret_cast<HCURSOR>(value); break;
    case GCL_HICON: c.icon = reinterpret_cast<HICON>(value); break;
    case GCL_HICONSM: c.iconSmall = reinterpret_cast<HICON>(value); break;
    case GCL_STYLE: c.style = static_cast<UINT>(value); break;
    case GCL_WNDPROC: c.proc = reinterpret_cast<WNDPROC>(value); break;
    // An unknown index changes nothing and returns 0.
    default: return 0;
  }
  return old;
}
