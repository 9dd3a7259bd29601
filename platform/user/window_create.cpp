// CreateWindowEx: the window record, the CBT hook and the creation messages
// in the platform's order.
#include <algorithm>

#include "platform/base/rect.h"
#include "platform/user/internal/classes.h"
#include "platform/user/internal/ops.h"
#include "platform/user/internal/text_util.h"
#include "platform/user/message_calls.h"
#include "platform/user/system_calls.h"
#include "platform/user/window_calls.h"

using namespace platform::user::detail;

namespace {

int g_cascade = 0;

// A window with both WS_CHILD and WS_POPUP is kept as a child: the popup bit is dropped, so later
// tests never see both bits at once.
DWORD FixStyle(DWORD style) {
  // Overlapped windows always have a caption and clip their siblings.
  if (!(style & (WS_CHILD | WS_POPUP))) style |= WS_CLIPSIBLINGS | WS_CAPTION;
  if (style & WS_CHILD) style &= ~WS_POPUP;
  return style;
}

DWORD FixExStyle(DWORD style, DWORD exStyle) {
  // A modal-frame ex style, a dialog frame or a thick frame each add WS_EX_WINDOWEDGE; ex style
  // bits already set are kept.
  if ((exStyle & WS_EX_DLGMODALFRAME) || (style & (WS_DLGFRAME | WS_THICKFRAME)))
    exStyle |= WS_EX_WINDOWEDGE;
  return exStyle;
}

// Only cs.x and cs.cx are tested: when cs.x is CW_USEDEFAULT both x and y are replaced, and when
// cs.cx is CW_USEDEFAULT both cx and cy are. Children get zeros, top-level windows a cascade.
void ApplyDefaultPlacement(CREATESTRUCTW& cs, bool child) {
  const SIZE screen = ScreenSize();
  if (cs.x == CW_USEDEFAULT) {
    if (child) {
      cs.x = cs.y = 0;
    } else {
      // The counter only grows and the modulo wraps it. Example: the third default window
      // (g_cascade 2) gets step 52 and sits at (92, 92); the ninth wraps back to (40, 40).
      const int step = 26 * (g_cascade++ % 8);
      cs.x = 40 + step;
      cs.y = 40 + step;
    }
  }
  if (cs.cx == CW_USEDEFAULT) {
    if (child) {
      cs.cx = cs.cy = 0;
    } else {
      // A default size reaches three quarters of the screen from the window's origin, with 100 as
      // the floor. Example: on a 1920x1080 screen a window at (40, 40) gets 1400 by 770.
      cs.cx = std::max(100, static_cast<int>(screen.cx) * 3 / 4 - cs.x);
      cs.cy = std::max(100, static_cast<int>(screen.cy) * 3 / 4 - cs.y);
    }
  }
}

// Resizable windows get WM_GETMINMAXINFO during creation, and so do overlapped windows (neither
// popup nor child).
bool WantsMinMaxOnCreate(DWORD style) {
  return (style & WS_THICKFRAME) || !(style & (WS_POPUP | WS_CHILD));
}

// Silent removal for a creation the hook or WM_NCCREATE refused.
void Discard(Window* w, bool sendNcDestroy) {
  // The handle is kept because WM_NCDESTROY runs the window's procedure, which may remove the
  // record.
  const HWND hwnd = w->handle;
  if (sendNcDestroy) {
    // The destroying flag is set first, so a DestroyWindow call made from inside WM_NCDESTROY
    // returns FALSE rather than starting a second teardown.
    w->destroying = true;
    SendMessageW(hwnd, WM_NCDESTROY, 0, 0);
  }
  // The record is looked up again after the message; if it is already gone, nothing is left to
  // release.
  Window* again = FindEvenDying(hwnd);
  if (!again) return;
  KillWindowTimers(hwnd);
  DropQueuedMessages(hwnd);
  UnlinkWindow(again);
  DestroyTopLevelSurface(again);
  again->destroyed = true;
  // The record is parked in the graveyard rather than freed at once; CollectGarbage then decides
  // when it is released.
  auto record = S().windows.Take(platform::FromHandle(hwnd));
  if (record) S().graveyard.push_back(std::move(record));
  CollectGarbage();
}

void NotifyParents(Window* w, WORD event) {
  Window* child = w;
  // The walk climbs through child windows and stops at the desktop, at a window with
  // WS_EX_NOPARENTNOTIFY, or at the first ancestor that is not a child. Every notification names
  // the new window w and its id, not the intermediate child.
  while (child->IsChild() && !(child->exStyle & WS_EX_NOPARENTNOTIFY) && child->parent) {
    Window* parent = child->parent;
    if (parent == S().desktop) break;
    SendMessageW(parent->handle, WM_PARENTNOTIFY, MAKEWPARAM(event, static_cast<WORD>(w->id)),
                 reinterpret_cast<LPARAM>(w->handle));
    // A parent's handler may destroy the new window; the walk stops then, since w would dangle.
    if (!Find(w->handle)) return;
    child = parent;
  }
}

HWND Create(DWORD exStyle, const ClassKey& key, const std::u16string& name, DWORD style, int x, int y,
            int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  State& s = S();
  // An unknown class fails here, before any record or handle exists.
  auto cls = FindClass(key, instance);
  if (!cls) return nullptr;

  style = FixStyle(style);
  Window* parentWindow = s.desktop;
  HWND owner = nullptr;
  bool messageOnly = false;
  // A message-only window never has WS_VISIBLE or WS_CHILD, stays linked under the desktop, and
  // gets no top-level surface.
  if (parent == HWND_MESSAGE) {
    messageOnly = true;
    style &= ~(WS_VISIBLE | WS_CHILD);
  } else if (style & WS_CHILD) {
    parentWindow = Find(parent);
    if (!parentWindow) return nullptr;
  } else if (parent) {
    Window* ownerWindow = Find(parent);
    if (!ownerWindow) return nullptr;
    ownerWindow = TopLevelOf(ownerWindow);
    owner = ownerWindow ? ownerWindow->handle : nullptr;
  }
  exStyle = FixExStyle(style, exStyle);

  auto record = std::make_unique<Window>();
  Window* w = record.get();
  // The handle is allocated before any hook or message runs, so each of them sees a handle that
  // names this record.
  w->handle = platform::ToHandle<HWND>(s.windows.Add(std::move(record)));
  w->cls = cls;
  w->proc = cls->proc;
  w->owner = owner;
  // WS_VISIBLE, WS_MINIMIZE and WS_MAXIMIZE are left out of the stored style, so the creation
  // messages run on a hidden, restored window. The show sequence at the end restores them.
  w->style = style & ~WS_VISIBLE & ~(WS_MINIMIZE | WS_MAXIMIZE);
  w->exStyle = exStyle;
  w->instance = NormalizeInstance(instance);
  // For a child, `menu` carries the control id; only a window that is not a child keeps it as its
  // menu.
  w->id = (style & WS_CHILD) ? static_cast<LONG_PTR>(reinterpret_cast<ULONG_PTR>(menu)) : 0;
  if (!(style & WS_CHILD)) w->menu = menu;
  // Extra bytes are rounded up to whole LONG_PTR slots. Example: a windowExtra of 12 with an
  // 8-byte LONG_PTR gives 2 slots.
  w->extra.assign((static_cast<std::size_t>(cls->windowExtra) + sizeof(LONG_PTR) - 1) / sizeof(LONG_PTR), 0);
  const HWND hwnd = w->handle;

  const std::u16string className = cls->name;
  CREATESTRUCTW cs;
  cs.lpCreateParams = param;
  cs.hInstance = w->instance;
  cs.hMenu = menu;
  // The hwndParent field holds the parent for a child and the top-level owner otherwise, which is
  // nullptr for a message-only window.
  cs.hwndParent = (style & WS_CHILD) ? parent : owner;
  cs.x = x;
  cs.y = y;
  cs.cx = width;
  cs.cy = height;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = name.c_str();
  cs.lpszClass = className.c_str();
  cs.dwExStyle = exStyle;
  ApplyDefaultPlacement(cs, (style & WS_CHILD) != 0);
  cs.cx = std::max(0, cs.cx);
  cs.cy = std::max(0, cs.cy);

  // Children are linked below their siblings; top-level windows are linked on top.
  const HWND insertAfter = (style & WS_CHILD) ? HWND_BOTTOM : HWND_TOP;
  LinkWindow(w, parentWindow, insertAfter);
  SetRect(&w->rect, cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
  SetRect(&w->client, 0, 0, cs.cx, cs.cy);
  w->normalRect = w->rect;
  if (!messageOnly && IsTopLevel(w)) CreateTopLevelSurface(w);

  CBT_CREATEWNDW cbt{&cs, insertAfter};
  // A nonzero answer from the CBT hook refuses the window. It is removed without WM_NCDESTROY
  // because its procedure has received no message yet.
  if (CallHooks(WH_CBT, HCBT_CREATEWND, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(&cbt)) != 0) {
    Discard(w, false);
    return nullptr;
  }
  // After every sent message the record is fetched again and creation returns nullptr if the
  // window is gone; a handler may destroy it at any step.
  if (!(w = Find(hwnd))) return nullptr;

  if (WantsMinMaxOnCreate(style)) {
    MINMAXINFO info;
    info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    info.ptMaxSize = {GetSystemMetrics(SM_CXMAXIMIZED), GetSystemMetrics(SM_CYMAXIMIZED)};
    SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    if (!(w = Find(hwnd))) return nullptr;
    // The maximum track size always caps the size, but the minimum applies only to thick frames.
    // Example: a 3000-wide request with a maximum track of 2000 becomes 2000.
    cs.cx = std::min(cs.cx, static_cast<int>(info.ptMaxTrackSize.x));
    cs.cy = std::min(cs.cy, static_cast<int>(info.ptMaxTrackSize.y));
    if (style & WS_THICKFRAME) {
      cs.cx = std::max(cs.cx, static_cast<int>(info.ptMinTrackSize.x));
      cs.cy = std::max(cs.cy, static_cast<int>(info.ptMinTrackSize.y));
    }
  }
  SetRect(&w->rect, cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
  SetRect(&w->client, 0, 0, cs.cx, cs.cy);
  w->normalRect = w->rect;
  if (w->surface) SyncSurfaceGeometry(w);

  // A FALSE from WM_NCCREATE discards the window with WM_NCDESTROY but without WM_DESTROY.
  if (!SendMessageW(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    if (Find(hwnd)) Discard(Find(hwnd), true);
    return nullptr;
  }
  if (!(w = Find(hwnd))) return nullptr;
  w->created = true;

  // WM_NCCALCSIZE receives the window rect in parent coordinates and returns the client rect in
  // the same coordinates, which are then made window-relative. Example: window (100,100,500,400)
  // and returned (104,130,496,396) give client (4,30,396,296).
  RECT client = w->rect;
  SendMessageW(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&client));
  if (!(w = Find(hwnd))) return nullptr;
  // An inverted rect returned by the handler collapses to an empty client rather than a negative
  // size.
  client.right = std::max(client.left, client.right);
  client.bottom = std::max(client.top, client.bottom);
  SetRect(&w->client, client.left - w->rect.left, client.top - w->rect.top, client.right - w->rect.left,
          client.bottom - w->rect.top);

  // A -1 from WM_CREATE goes through the full DestroyWindow, so the procedure also gets WM_DESTROY
  // and WM_NCDESTROY.
  if (SendMessageW(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  if (!(w = Find(hwnd))) return nullptr;

  // The WORD casts keep only the low 16 bits of each size.
  SendMessageW(hwnd, WM_SIZE, SIZE_RESTORED,
               MAKELPARAM(static_cast<WORD>(w->client.right - w->client.left),
                          static_cast<WORD>(w->client.bottom - w->client.top)));
  if (!(w = Find(hwnd))) return nullptr;
  // WM_MOVE reports the client origin, which is the window origin plus the client offset, in
  // parent coordinates.
  SendMessageW(hwnd, WM_MOVE, 0,
               MAKELPARAM(static_cast<WORD>(w->rect.left + w->client.left),
                          static_cast<WORD>(w->rect.top + w->client.top)));
  if (!(w = Find(hwnd))) return nullptr;

  if (w->IsChild()) NotifyParents(w, static_cast<WORD>(WM_CREATE));
  if (!(w = Find(hwnd))) return nullptr;

  // The window is shown only after all creation messages; when both bits are set, WS_MINIMIZE wins
  // over WS_MAXIMIZE.
  if (style & WS_VISIBLE) {
    int command = SW_SHOW;
    if (style & WS_MINIMIZE) command = SW_SHOWMINIMIZED;
    else if (style & WS_MAXIMIZE) command = SW_SHOWMAXIMIZED;
    ShowWindow(hwnd, command);
  } else if (style & (WS_MINIMIZE | WS_MAXIMIZE)) {
    w->style |= style & (WS_MINIMIZE | WS_MAXIMIZE);  // shown in that state later
  }
  // ShowWindow runs procedures that may destroy the window, so the handle is checked one last
  // time.
  return Find(hwnd) ? hwnd : nullptr;
}

}  // namespace

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  return Create(exStyle, KeyFromWide(className), WideOrEmpty(windowName), style, x, y, width, height, parent,
                menu, instance, param);
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  // The narrow entry converts the class and window names from UTF-8, then shares Create with the
  // wide entry.
  return Create(exStyle, KeyFromNarrow(className), FromNarrow(windowName), style, x, y, width, height, parent,
                menu, instance, param);
}
