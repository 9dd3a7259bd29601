// One surface of the headless screen: where it is, whether the desktop shows
// it, and the pixels last presented to it.
#pragma once

#include <memory>
#include <string>

#include "platform/base/surface.h"
#include "platform/base/win_types.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/display/headless/surface_shape.h"

namespace platform::display {

struct HeadlessBackend::HeadlessSurface {
  RECT rect{};
  bool popup = false;
  bool visible = false;
  bool minimized = false;
  std::string title;
  SurfaceShape shape;
  // nullptr while the rectangle is empty or too large to keep.
  std::shared_ptr<Surface> pixels;
};

}  // namespace platform::display
