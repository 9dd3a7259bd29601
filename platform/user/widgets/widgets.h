// Menus, the message box, scroll bars and the standard controls: include
// this to use them. `platform::user::RegisterStandardControls()` must run
// once per layer (after each ResetForTests too) before their windows exist.
#pragma once

#include "platform/user/user.h"
#include "platform/user/widgets/menu_calls.h"
#include "platform/user/widgets/menu_defs.h"
#include "platform/user/widgets/scroll_defs.h"
#include "platform/user/widgets/system_menu.h"
#include "platform/user/widgets/menu_loop.h"
#include "platform/user/widgets/register.h"
#include "platform/user/widgets/control_defs.h"
#include "platform/user/widgets/scroll_bars.h"
#include "platform/user/widgets/dialog_calls.h"
#include "platform/user/widgets/message_box.h"
#include "platform/user/widgets/menu_bar.h"
