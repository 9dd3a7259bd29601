// The layer's process-wide state: like the platform's window manager, one
// per process, owned by the user-interface thread. Reset between tests by
// platform::user::ResetForTests().
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/handle_table.h"
#include "platform/display/display.h"
#include "platform/user/internal/window_object.h"

namespace platform::user::detail {

// Who delivered the message a window procedure is running for.
enum class Source { Sent, Posted, SentByDefProc };

struct DispatchFrame {
  HWND hwnd = nullptr;
  UINT message = 0;
  Source source = Source::Sent;
  int defProcDepth = 0;  // DefWindowProc calls running for this message
};

struct Atom {
  std::u16string name;
  int references = 0;
};

struct Timer {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  UINT interval = 0;
  std::uint64_t due = 0;
  TIMERPROC proc = nullptr;
  std::uint64_t order = 0;  // ties go to the older timer
};

struct Hook {
  int type = 0;
  HOOKPROC proc = nullptr;
};

struct HookCall {
  std::vector<HHOOK> chain;  // snapshot, newest first
  std::size_t index = 0;     // hook running now
};

struct State {
  State();
  ~State();

  HandleTable<Window> windows{0x1};
  Window* desktop = nullptr;
  std::vector<std::unique_ptr<Window>> graveyard;  // freed when no message runs

  std::vector<std::shared_ptr<WindowClass>> classes;  // registration order
  std::map<ATOM, Atom> atoms;                         // global atoms
  ATOM nextAtom = 0xC000;

  std::vector<DispatchFrame> frames;

  // Posted messages: any thread may post.
  std::mutex postMutex;
  std::deque<MSG> posted;
  bool quitPosted = false;
  int quitCode = 0;

  std::deque<platform::display::Event> input;  // raw, from the back end
  std::deque<MSG> inputMessages;               // turned into messages
  DWORD messageTime = 0;                       // GetMessageTime
  POINT messagePos{};
  std::u16string lastKeyText;  // the characters of the last key press

  std::vector<Timer> timers;
  std::uint64_t nextTimerOrder = 0;
  UINT_PTR nextThreadTimerId = 0x7FFF;

  HandleTable<Hook> hooks{0x2};
  std::map<int, std::vector<HHOOK>> hookChains;  // newest first
  std::vector<HookCall> hookCalls;

  // Input state.
  HWND active = nullptr;
  HWND focus = nullptr;
  HWND capture = nullptr;
  bool appActive = false;
  POINT cursor{};
  WPARAM buttons = 0;  // MK_ bits held
  bool keysDown[256]{};
  struct LastClick {
    HWND hwnd = nullptr;
    UINT message = 0;
    std::uint64_t time = 0;
    POINT pt{};
  } lastClick;
  HWND hoverWindow = nullptr;  // for WM_MOUSELEAVE
  bool hoverNonClient = false;

  // Non-client button held (caption buttons); HTNOWHERE when none.
  HWND ncTrackWindow = nullptr;
  LRESULT ncTrackHit = 0;
  bool ncTrackPressed = false;
  // Modal move loop (SC_MOVE) state.
  bool moving = false;

  platform::display::Backend* backend = nullptr;
  std::unique_ptr<platform::display::Backend> ownedBackend;
  // What another thread's PostMessage wakes (the back end, when there is one).
  std::atomic<platform::display::Backend*> wakeTarget{nullptr};
  std::condition_variable fallbackWake;  // without a back end
  bool fallbackWoken = false;            // guarded by postMutex
  bool fromBackend = false;  // applying a change the back end reported
  std::thread::id uiThread;
  DWORD uiThreadNumber = 0;  // GetCurrentThreadId of the UI thread
  std::uint64_t waitCount = 0;  // Backend::Wait calls returning
};

State& S();
bool OnUiThread();

// Handle helpers.
Window* Find(HWND hwnd);           // live (not destroyed) window or nullptr
Window* FindEvenDying(HWND hwnd);  // also during WM_NCDESTROY
Window* TopLevelOf(Window* w);     // the child of the desktop above w
bool IsTopLevel(const Window* w);
// Frees graveyard records when no message is being delivered.
void CollectGarbage();

// Geometry helpers.
POINT ClientOriginOnScreen(const Window* w);  // screen position of client (0,0)
RECT WindowRectOnScreen(const Window* w);
RECT WindowRectInTopLevel(const Window* w);   // in the top-level's window coords
RECT ClientRectInTopLevel(const Window* w);
bool IsReallyVisible(const Window* w);  // it and all its parents visible

// Dispatch.
LRESULT Deliver(Window* w, UINT msg, WPARAM wParam, LPARAM lParam, Source source);
LRESULT Send(Window* w, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT SendBySystem(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Hooks.
LRESULT CallHooks(int type, int code, WPARAM wParam, LPARAM lParam);
bool HasHooks(int type);

}  // namespace platform::user::detail
