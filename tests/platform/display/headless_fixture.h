// A headless screen with named, solidly coloured surfaces, and the events
// drained from it as readable lines.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/headless/headless_backend.h"
#include "tests/platform/display/event_text.h"

namespace platform::display::testing {

class HeadlessTest : public ::testing::Test {
 protected:
  // A shown surface of one colour, presented whole; events of its creation
  // (focus) are left in the queue.
  SurfaceId Window(const std::string& name, RECT rect, std::uint32_t argb, bool popup = false) {
    const SurfaceId id = m_backend.Create(rect, popup);
    m_names[id] = name;
    Fill(id, argb);
    m_backend.Show(id, true);
    return id;
  }

  void Fill(SurfaceId id, std::uint32_t argb) {
    const RECT r = m_backend.SurfaceRect(id);
    Surface pixels(r.right - r.left, r.bottom - r.top);
    std::fill_n(pixels.Pixels(), static_cast<std::size_t>(pixels.Width()) * pixels.Height(), argb);
    m_backend.Present(id, pixels, RECT{0, 0, pixels.Width(), pixels.Height()});
  }

  std::vector<std::string> Drain() {
    std::vector<Event> events;
    m_backend.Poll(events);
    return EventTexts(events, m_names);
  }

  HeadlessBackend m_backend;
  SurfaceNames m_names;
};

}  // namespace platform::display::testing
