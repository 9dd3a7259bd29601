// The "edit" class: single-line and multi-line text fields over EditModel.
#pragma once

namespace platform::user::widgets {
void RegisterEditClass();
}  // namespace platform::user::widgets
