// The control classes registered together.
#include "platform/user/widgets/register.h"

#include "platform/user/widgets/button.h"
#include "platform/user/widgets/edit_control.h"
#include "platform/user/widgets/message_box.h"
#include "platform/user/widgets/scroll_bars.h"
#include "platform/user/widgets/static_control.h"

namespace platform::user::widgets {

// Registers the button, static, edit, dialog and scroll bar classes in one call. Windows of any of
// them can be created by class name only after this has run.
void RegisterControlClasses() {
  RegisterButtonClass();
  RegisterStaticClass();
  RegisterEditClass();
  RegisterDialogClass();
  RegisterScrollBarClass();
}

}  // namespace platform::user::widgets
