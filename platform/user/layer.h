// The window layer's own entry points (not the platform's): the back end it
// shows windows with, the platform's module instance, system classes, the
// reset between tests, and what tests may look at.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/display/display.h"
#include "platform/user/user_types.h"

namespace platform::user {

// The module instance of the platform's own windows (standard controls,
// message box, menus): GWL_HINSTANCE of those windows. Distinct from
// GetModuleHandle(nullptr), the program's module.
HINSTANCE PlatformInstance();

// The display back end. The first window-layer call without one creates
// it from the environment (SONIMIRA_DISPLAY). `UseBackend` does not take
// ownership; `TakeBackend` does. Only change it with no windows.
void UseBackend(platform::display::Backend* backend);
void TakeBackend(std::unique_ptr<platform::display::Backend> backend);
platform::display::Backend* CurrentBackend();

// Destroys every window, timer, hook, class of the program, property atom
// and queued message, and forgets the back end: a fresh layer for the next
// test. System classes stay registered.
void ResetForTests();

// A system class (registered with PlatformInstance(), found from any
// module): the later controls register "button", "edit", ... here.
ATOM RegisterSystemClass(const WNDCLASSEXW& wc);

// The system menu is shown by the menu code (a later part of the layer):
// DefWindowProc calls this on a right click on the caption, a click on the
// system icon, and Alt+Space / SC_KEYMENU. Without a handler nothing opens.
using SystemMenuHandler = std::function<void(HWND window, POINT screen, bool byKeyboard)>;
void SetSystemMenuHandler(SystemMenuHandler handler);

// The non-client scroll bars and the menu bar belong to the widgets (a
// higher layer), which installs these so every window gets them from the
// default procedure. `paint` draws them into a window DC ((0,0) is the
// window's top-left) after the standard frame; `press` handles a
// WM_NCLBUTTONDOWN (or double click) on HTHSCROLL, HTVSCROLL or HTMENU at
// a screen point, modally, and says whether it did. A null entry (the
// default, and after ResetForTests) leaves the bare strips of the frame.
struct NonClientWidgets {
  void (*paint)(HWND window, HDC windowDc) = nullptr;
  bool (*press)(HWND window, int hitTest, POINT screenPoint) = nullptr;
};
void SetNonClientWidgets(NonClientWidgets widgets);

// How the message the innermost running window procedure handles arrived.
enum class MessageSource { None, Sent, Posted, SentByDefWindowProc };
MessageSource CurrentMessageSource();

// The deadline of the next timer on the platform clock, if any.
std::optional<std::uint64_t> NextTimerDue();
// Number of windows alive (the desktop not counted).
std::size_t WindowCount();
// How many times the layer waited on the back end (idle wake-up count).
std::uint64_t WaitCount();
// Runs everything that is pending without waiting: posted messages, input,
// paints and due timers, dispatching each; returns how many were handled.
int PumpPending();

}  // namespace platform::user
