// Messages, the queue, timers and hooks.
//
// Text in messages: window procedures always see UTF-16 (char16_t*) in
// WM_SETTEXT / WM_GETTEXT / WM_CREATE names; SendMessageA converts UTF-8 on
// the way in and out, SendMessageW passes through. WM_GETTEXT's wParam is
// the buffer size in the caller's units; the answer is the copied length.
#pragma once

#include "platform/user/messages.h"
#include "platform/user/user_types.h"

// Calls the window procedure at once (re-entrant); 0 for a dead window. A
// bounded nesting depth guards against endless recursion: beyond it the
// message is dropped and 0 returned.
LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
inline LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return SendMessageA(hwnd, msg, wParam, lParam);
}
// Queues the message; callable from any thread (it wakes the UI thread).
// On the UI thread a dead window fails; from another thread the check
// happens when the message is taken (messages of dead windows are dropped).
// nullptr hwnd posts a thread message.
BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
inline BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return PostMessageA(hwnd, msg, wParam, lParam);
}
BOOL PostThreadMessageW(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// Blocks until a message is available: sent > posted > input > paint >
// timer. FALSE for WM_QUIT, -1 for a bad window filter. Filters: a window
// (and its children) and a message range (0, 0: all).
BOOL GetMessageW(LPMSG msg, HWND hwnd, UINT first, UINT last);
inline BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last) { return GetMessageW(msg, hwnd, first, last); }
inline BOOL GetMessage(LPMSG msg, HWND hwnd, UINT first, UINT last) { return GetMessageW(msg, hwnd, first, last); }
// Like GetMessage without waiting; TRUE when a message was found.
BOOL PeekMessageW(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove);
inline BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove) {
  return PeekMessageW(msg, hwnd, first, last, remove);
}
inline BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove) {
  return PeekMessageW(msg, hwnd, first, last, remove);
}
// Blocks until something is queued or a timer is due.
BOOL WaitMessage();
// Posts WM_CHAR / WM_SYSCHAR for a key press that makes characters; TRUE
// when it did.
BOOL TranslateMessage(const MSG* msg);
// Calls the window procedure (or the timer procedure of a WM_TIMER).
LRESULT DispatchMessageW(const MSG* msg);
inline LRESULT DispatchMessageA(const MSG* msg) { return DispatchMessageW(msg); }
inline LRESULT DispatchMessage(const MSG* msg) { return DispatchMessageW(msg); }
// The queued-message state bits (QS_*) in the high word: what is waiting.
DWORD GetQueueStatus(UINT flags);
DWORD GetMessageTime();
DWORD GetMessagePos();
// TRUE while a message sent by another thread runs: never here.
BOOL InSendMessage();

// The window procedure chain.
LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
inline LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(proc, hwnd, msg, wParam, lParam);
}
inline LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(proc, hwnd, msg, wParam, lParam);
}
// The standard behaviour of every message (standard frame included).
LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
inline LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}
inline LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Timers on the platform clock. A window timer replaces one with the same
// (hwnd, id); without a window a new id is returned. Intervals below 10 ms
// are raised to 10. Returns 0 for a dead window.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);
// Milliseconds of the platform clock (wraps after 49.7 days).
DWORD GetTickCount();
DWORD GetCurrentThreadId();

// Hooks of the current thread: WH_CBT and WH_MSGFILTER (others are stored
// and called where the layer has a place for them). Newest hook first.
// A hook may unhook itself (or others) while it runs.
HHOOK SetWindowsHookExW(int type, HOOKPROC proc, HINSTANCE module, DWORD threadId);
inline HHOOK SetWindowsHookExA(int type, HOOKPROC proc, HINSTANCE module, DWORD threadId) {
  return SetWindowsHookExW(type, proc, module, threadId);
}
inline HHOOK SetWindowsHookEx(int type, HOOKPROC proc, HINSTANCE module, DWORD threadId) {
  return SetWindowsHookExW(type, proc, module, threadId);
}
BOOL UnhookWindowsHookEx(HHOOK hook);
// Calls the next hook of the chain that is running; 0 at the end.
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
// Runs the WH_MSGFILTER hooks for a modal loop's message (code MSGF_*);
// TRUE when a hook handled it.
BOOL CallMsgFilterW(LPMSG msg, int code);
inline BOOL CallMsgFilter(LPMSG msg, int code) { return CallMsgFilterW(msg, code); }
