// Events as short readable lines ("MouseDown A 110,120 L"), so a failing
// sequence test prints expected against actual at a glance.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/display/display.h"

namespace platform::display::testing {

using SurfaceNames = std::map<SurfaceId, std::string>;

// Kind values not listed here give "?".
inline std::string KindName(Event::Kind kind) {
  switch (kind) {
    case Event::Kind::MouseMove: return "MouseMove";
    case Event::Kind::MouseDown: return "MouseDown";
    case Event::Kind::MouseUp: return "MouseUp";
    case Event::Kind::Wheel: return "Wheel";
    case Event::Kind::KeyDown: return "KeyDown";
    case Event::Kind::KeyUp: return "KeyUp";
    case Event::Kind::Text: return "Text";
    case Event::Kind::CloseRequest: return "CloseRequest";
    case Event::Kind::Exposed: return "Exposed";
    case Event::Kind::FocusGained: return "FocusGained";
    case Event::Kind::FocusLost: return "FocusLost";
    case Event::Kind::Minimized: return "Minimized";
    case Event::Kind::Restored: return "Restored";
    case Event::Kind::Moved: return "Moved";
    case Event::Kind::PointerLeft: return "PointerLeft";
    case Event::Kind::Resized: return "Resized";
  }
  return "?";
}

// The surface is written as "-" when it is 0, as its name when the map has one, and otherwise as
// its numeric id. The fields that follow depend on the kind.
inline std::string EventText(const Event& e, const SurfaceNames& names) {
  auto name = names.find(e.surface);
  std::string s = KindName(e.kind) + " " +
                  (e.surface == 0 ? "-" : name != names.end() ? name->second : std::to_string(e.surface));
  switch (e.kind) {
    case Event::Kind::MouseMove:
    case Event::Kind::Moved:
      return s + " " + std::to_string(e.x) + "," + std::to_string(e.y);
    case Event::Kind::MouseDown:
    case Event::Kind::MouseUp:
      // The button's integer value indexes "?LRM". The tests show Left printing as L and Right as
      // R.
      return s + " " + std::to_string(e.x) + "," + std::to_string(e.y) + " " +
             "?LRM"[static_cast<int>(e.button)];
    case Event::Kind::Wheel:
      return s + " " + std::to_string(e.x) + "," + std::to_string(e.y) + " " + std::to_string(e.wheelDelta);
    case Event::Kind::KeyDown:
    case Event::Kind::KeyUp:
      // A key held down again without a release ends in " repeat", as in "KeyDown B vk=13 scan=28
      // repeat".
      return s + " vk=" + std::to_string(e.vk) + " scan=" + std::to_string(e.scanCode) +
             (e.repeat ? " repeat" : "");
    case Event::Kind::Resized:
      // Position then size, as in "Resized A 100,100 220x110".
      return s + " " + std::to_string(e.x) + "," + std::to_string(e.y) + " " + std::to_string(e.width) +
             "x" + std::to_string(e.height);
    // Kinds with no fields printed here, such as focus or close, give only the kind and surface.
    default:
      return s;
  }
}

// One line per event, in queue order, so tests can compare whole sequences.
inline std::vector<std::string> EventTexts(const std::vector<Event>& events, const SurfaceNames& names) {
  std::vector<std::string> lines;
  for (const Event& e : events) lines.push_back(EventText(e, names));
  return lines;
}

}  // namespace platform::display::testing
