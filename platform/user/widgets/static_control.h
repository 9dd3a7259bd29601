// The "static" class.
#pragma once

namespace platform::user::widgets {
void RegisterStaticClass();
}  // namespace platform::user::widgets
