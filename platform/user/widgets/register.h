// Registration of the standard classes ("#32768", "#32770", "button",
// "static", "edit", "scrollbar") with the platform's module, and the system
// menu's, menu bar's and scroll bars' connection to the window layer. Call
// once at start-up and again after ResetForTests (which forgets those
// connections).
#pragma once

namespace platform::user {
void RegisterStandardControls();
}  // namespace platform::user

namespace platform::user::widgets {
// Each control file registers its class here (button, static, edit,
// scroll bar, dialog).
void RegisterControlClasses();
}  // namespace platform::user::widgets
