// Input injected into the headless screen, turned into the events the SDL
// back end delivers for the same input on a desktop with a window manager:
// a held button keeps sending to the surface it was pressed on, a left press
// on a caption or sizing border becomes the desktop's own move or resize,
// keys go to the focused surface.
#include <algorithm>

#include "platform/base/utf.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/display/headless/headless_surface.h"
#include "platform/display/hit_test_codes.h"
#include "platform/display/key_codes.h"
#include "platform/display/rect_size.h"

namespace platform::display {
namespace {

unsigned ButtonBit(MouseButton button) { return 1u << static_cast<unsigned>(button); }

// SDL hands typed text over in pieces of at most 31 bytes of UTF-8.
constexpr std::size_t kTextChunkBytes = 31;

std::size_t Utf8Length(char32_t c) {
  if (c < 0x80) return 1;
  if (c < 0x800) return 2;
  if (c < 0x10000) return 3;
  return 4;
}

}  // namespace

void HeadlessBackend::Push(Event event) { m_queue.push_back(std::move(event)); }

Event HeadlessBackend::MakeEvent(Event::Kind kind, SurfaceId surface, int x, int y) const {
  Event e;
  e.kind = kind;
  e.surface = surface;
  e.x = x;
  e.y = y;
  return e;
}

// Notes which surface the pointer is over; leaving the last one is reported.
void HeadlessBackend::TrackPointer(int x, int y) {
  const SurfaceId under = SurfaceAt(x, y);
  if (m_pointerSurface != 0 && under == 0 && m_buttonsDown == 0)
    Push(MakeEvent(Event::Kind::PointerLeft, 0, x, y));
  if (under != 0 || m_buttonsDown == 0) m_pointerSurface = under;
}

bool HeadlessBackend::MoveMouse(int x, int y) {
  m_cursor = POINT{x, y};
  if (m_dragKind != DragKind::None) {
    ContinueNativeDrag(x, y);
    return true;
  }
  SurfaceId target = m_buttonsDown && Find(m_grabSurface) ? m_grabSurface : SurfaceAt(x, y);
  TrackPointer(x, y);
  if (target == 0) return false;
  Push(MakeEvent(Event::Kind::MouseMove, target, x, y));
  return true;
}

bool HeadlessBackend::PressMouse(MouseButton button, int x, int y) {
  if (m_cursor.x != x || m_cursor.y != y) MoveMouse(x, y);
  const bool firstButton = m_buttonsDown == 0;
  const SurfaceId target = !firstButton && Find(m_grabSurface) ? m_grabSurface : SurfaceAt(x, y);
  if (target == 0) return false;
  const bool popup = Find(target)->popup;
  // Click to focus, before the press reaches the program.
  if (firstButton && !popup) SetFocusedSurface(target);
  if (firstButton && button == MouseButton::Left && !popup && StartNativeDrag(target, x, y)) return true;
  if (!Find(target)) return false;  // the hit test destroyed it
  if (firstButton) m_grabSurface = target;
  m_buttonsDown |= ButtonBit(button);
  Event e = MakeEvent(Event::Kind::MouseDown, target, x, y);
  e.button = button;
  Push(std::move(e));
  return true;
}

bool HeadlessBackend::ReleaseMouse(MouseButton button, int x, int y) {
  if (m_cursor.x != x || m_cursor.y != y) MoveMouse(x, y);
  if (m_dragKind != DragKind::None && button == MouseButton::Left) {
    // The desktop ends its move; the program never sees this release.
    m_dragKind = DragKind::None;
    m_dragSurface = 0;
    TrackPointer(x, y);
    return true;
  }
  const SurfaceId target = (m_buttonsDown & ButtonBit(button)) && Find(m_grabSurface) ? m_grabSurface
                                                                                      : SurfaceAt(x, y);
  m_buttonsDown &= ~ButtonBit(button);
  if (m_buttonsDown == 0) m_grabSurface = 0;
  if (target == 0) {
    TrackPointer(x, y);
    return false;
  }
  Event e = MakeEvent(Event::Kind::MouseUp, target, x, y);
  e.button = button;
  Push(std::move(e));
  TrackPointer(x, y);
  return true;
}

bool HeadlessBackend::Click(int x, int y, MouseButton button) {
  MoveMouse(x, y);
  const bool pressed = PressMouse(button, x, y);
  const bool released = ReleaseMouse(button, x, y);
  return pressed || released;
}

bool HeadlessBackend::Wheel(int x, int y, int delta) {
  if (m_cursor.x != x || m_cursor.y != y) MoveMouse(x, y);
  const SurfaceId target = m_buttonsDown && Find(m_grabSurface) ? m_grabSurface : SurfaceAt(x, y);
  if (target == 0 || delta == 0) return false;
  Event e = MakeEvent(Event::Kind::Wheel, target, x, y);
  e.wheelDelta = delta;
  Push(std::move(e));
  return true;
}

bool HeadlessBackend::PressKey(unsigned vk) {
  if (m_focused == 0 || vk == 0 || vk > 0xFE) return false;
  const bool repeat = std::find(m_keysDown.begin(), m_keysDown.end(), vk) != m_keysDown.end();
  if (!repeat) m_keysDown.push_back(vk);
  Event e = MakeEvent(Event::Kind::KeyDown, m_focused, m_cursor.x, m_cursor.y);
  e.vk = vk;
  e.scanCode = ScanCodeFromVk(vk);
  e.repeat = repeat;
  Push(std::move(e));
  return true;
}

bool HeadlessBackend::ReleaseKey(unsigned vk) {
  if (m_focused == 0 || vk == 0 || vk > 0xFE) return false;
  std::erase(m_keysDown, vk);
  Event e = MakeEvent(Event::Kind::KeyUp, m_focused, m_cursor.x, m_cursor.y);
  e.vk = vk;
  e.scanCode = ScanCodeFromVk(vk);
  Push(std::move(e));
  return true;
}

bool HeadlessBackend::TypeText(std::u8string_view utf8) {
  return TypeText(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

bool HeadlessBackend::TypeText(std::string_view utf8) {
  if (m_focused == 0 || utf8.empty()) return false;
  const std::u32string text = Utf8ToUtf32(utf8);
  Event e = MakeEvent(Event::Kind::Text, m_focused, m_cursor.x, m_cursor.y);
  std::size_t bytes = 0;
  for (char32_t c : text) {
    if (bytes + Utf8Length(c) > kTextChunkBytes) {
      Push(e);
      e.text.clear();
      bytes = 0;
    }
    e.text.push_back(c);
    bytes += Utf8Length(c);
  }
  Push(std::move(e));
  return true;
}

bool HeadlessBackend::RequestClose(SurfaceId id) {
  if (!Find(id)) return false;
  Push(MakeEvent(Event::Kind::CloseRequest, id, 0, 0));
  return true;
}

void HeadlessBackend::SetFocusedSurface(SurfaceId id) {
  if (id != 0 && !Find(id)) return;
  if (id == m_focused) return;
  if (m_focused != 0 && Find(m_focused)) Push(MakeEvent(Event::Kind::FocusLost, m_focused, 0, 0));
  // Keys held when the focus leaves are released by the desktop, unreported.
  m_keysDown.clear();
  m_focused = id;
  if (id != 0) Push(MakeEvent(Event::Kind::FocusGained, id, 0, 0));
}

bool HeadlessBackend::StartNativeDrag(SurfaceId id, int x, int y) {
  if (!m_hitTest) return false;
  const int code = m_hitTest(id, POINT{x, y});
  if (!Find(id)) return false;  // the window layer may have destroyed it meanwhile
  if (code == hit::kCaption) {
    m_dragKind = DragKind::Move;
  } else if (hit::IsSizingBorder(code)) {
    m_dragKind = DragKind::Resize;
  } else {
    return false;
  }
  m_dragSurface = id;
  m_dragHit = code;
  m_dragStart = POINT{x, y};
  m_dragStartRect = Find(id)->rect;
  return true;
}

void HeadlessBackend::ContinueNativeDrag(int x, int y) {
  HeadlessSurface* surface = Find(m_dragSurface);
  if (!surface) {
    m_dragKind = DragKind::None;
    return;
  }
  const RECT& start = m_dragStartRect;
  const int dx = x - m_dragStart.x;
  const int dy = y - m_dragStart.y;
  RECT next = start;
  if (m_dragKind == DragKind::Move) {
    next = RECT{start.left + dx, start.top + dy, start.right + dx, start.bottom + dy};
  } else {
    // Each dragged edge follows the pointer; the surface keeps at least 1 x 1.
    if (hit::MovesLeftEdge(m_dragHit)) next.left = std::min(start.left + dx, start.right - 1);
    if (hit::MovesRightEdge(m_dragHit)) next.right = std::max(start.right + dx, start.left + 1);
    if (hit::MovesTopEdge(m_dragHit)) next.top = std::min(start.top + dy, start.bottom - 1);
    if (hit::MovesBottomEdge(m_dragHit)) next.bottom = std::max(start.bottom + dy, start.top + 1);
  }
  const RECT old = surface->rect;
  const bool moved = next.left != old.left || next.top != old.top;
  const bool resized = RectWidth(next) != RectWidth(old) || RectHeight(next) != RectHeight(old);
  if (!moved && !resized) return;
  Move(m_dragSurface, next);
  if (moved) Push(MakeEvent(Event::Kind::Moved, m_dragSurface, next.left, next.top));
  if (resized) {
    Event e = MakeEvent(Event::Kind::Resized, m_dragSurface, next.left, next.top);
    e.width = RectWidth(next);
    e.height = RectHeight(next);
    Push(std::move(e));
  }
}

}  // namespace platform::display
