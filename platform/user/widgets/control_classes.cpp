// The control classes registered together.
#include "platform/user/widgets/register.h"

#include "platform/user/widgets/button.h"

namespace platform::user::widgets {

void RegisterControlClasses() { RegisterButtonClass(); }

}  // namespace platform::user::widgets
