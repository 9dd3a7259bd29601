// Pixel helpers for the window layer's screen tests.
#pragma once

#include <cstdint>

#include "platform/base/surface.h"
#include "platform/base/win_types.h"
#include "platform/gdi/gdi.h"

namespace user_test {

inline std::uint32_t Argb(COLORREF c) { return platform::ArgbFromColorRef(c); }
inline std::uint32_t SysArgb(int index) { return platform::ArgbFromColorRef(GetSysColor(index)); }

}  // namespace user_test
