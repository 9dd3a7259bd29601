// Per-window state of a control class, kept beside the window layer: made
// at WM_NCCREATE, dropped at WM_NCDESTROY. A handle that no longer names a
// window never finds stale state (handles carry generations).
#pragma once

#include <map>

#include "platform/user/user.h"

namespace platform::user::widgets {

template <typename T>
class WindowData {
 public:
  T* Find(HWND hwnd) {
    auto it = m_data.find(hwnd);
    return it == m_data.end() ? nullptr : &it->second;
  }
  T& Make(HWND hwnd) {
    Purge();
    return m_data[hwnd] = T{};
  }
  void Drop(HWND hwnd) { m_data.erase(hwnd); }

 private:
  // Windows destroyed while their procedure was replaced never reach our
  // WM_NCDESTROY: forget them when new ones come.
  void Purge() {
    for (auto it = m_data.begin(); it != m_data.end();) it = IsWindow(it->first) ? std::next(it) : m_data.erase(it);
  }
  std::map<HWND, T> m_data;
};

// WM_COMMAND from a control to its parent.
inline void NotifyParent(HWND control, WORD code) {
  HWND parent = GetParent(control);
  if (!parent) return;
  SendMessageW(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(control)), code),
               reinterpret_cast<LPARAM>(control));
}

inline DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)); }

// The text of a window through WM_GETTEXT (what a subclass answers).
std::u16string WindowText(HWND hwnd);

}  // namespace platform::user::widgets
