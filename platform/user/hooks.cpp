// Hooks of the user-interface thread. Each call walks a snapshot of the
// chain, so a hook that unhooks itself (or another) while it runs is safe:
// removed hooks are skipped, never called after UnhookWindowsHookEx.
#include <algorithm>

#include "platform/user/internal/state.h"
#include "platform/user/message_calls.h"

namespace platform::user::detail {

namespace {
bool KnownType(int type) {
  return type == WH_CBT || type == WH_MSGFILTER || type == WH_CALLWNDPROC || type == WH_GETMESSAGE ||
         type == WH_KEYBOARD || type == WH_MOUSE;
}

// Calls the first live hook at or after `from` of the innermost call.
LRESULT CallFrom(std::size_t from, int code, WPARAM wParam, LPARAM lParam) {
  State& s = S();
  HookCall& call = s.hookCalls.back();
  for (std::size_t i = from; i < call.chain.size(); ++i) {
    Hook* hook = s.hooks.Get(platform::FromHandle(call.chain[i]));
    if (!hook) continue;
    call.index = i;
    const HOOKPROC proc = hook->proc;
    return proc(code, wParam, lParam);
  }
  return 0;
}
}  // namespace

bool HasHooks(int type) {
  auto it = S().hookChains.find(type);
  return it != S().hookChains.end() && !it->second.empty();
}

LRESULT CallHooks(int type, int code, WPARAM wParam, LPARAM lParam) {
  State& s = S();
  if (!HasHooks(type) || s.hookCalls.size() >= 64) return 0;
  s.hookCalls.push_back(HookCall{s.hookChains[type], 0});
  struct Pop {
    ~Pop() { S().hookCalls.pop_back(); }
  } pop;
  return CallFrom(0, code, wParam, lParam);
}

}  // namespace platform::user::detail

using namespace platform::user::detail;

HHOOK SetWindowsHookExW(int type, HOOKPROC proc, HINSTANCE, DWORD threadId) {
  if (!proc || !KnownType(type)) return nullptr;
  if (threadId != 0 && threadId != GetCurrentThreadId()) return nullptr;
  State& s = S();
  auto hook = std::make_unique<Hook>();
  hook->type = type;
  hook->proc = proc;
  HHOOK handle = platform::ToHandle<HHOOK>(s.hooks.Add(std::move(hook)));
  auto& chain = s.hookChains[type];
  chain.insert(chain.begin(), handle);
  return handle;
}

BOOL UnhookWindowsHookEx(HHOOK handle) {
  State& s = S();
  Hook* hook = s.hooks.Get(platform::FromHandle(handle));
  if (!hook) return FALSE;
  auto& chain = s.hookChains[hook->type];
  chain.erase(std::remove(chain.begin(), chain.end(), handle), chain.end());
  s.hooks.Remove(platform::FromHandle(handle));
  return TRUE;
}

LRESULT CallNextHookEx(HHOOK, int code, WPARAM wParam, LPARAM lParam) {
  State& s = S();
  if (s.hookCalls.empty()) return 0;
  const std::size_t next = s.hookCalls.back().index + 1;
  return CallFrom(next, code, wParam, lParam);
}

BOOL CallMsgFilterW(LPMSG msg, int code) {
  if (!msg) return FALSE;
  return CallHooks(WH_MSGFILTER, code, 0, reinterpret_cast<LPARAM>(msg)) != 0 ? TRUE : FALSE;
}
