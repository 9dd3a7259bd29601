// The window layer: everything a program includes to use windows.
#pragma once

#include "platform/display/virtual_keys.h"
#include "platform/user/input_calls.h"
#include "platform/user/layer.h"
#include "platform/user/message_calls.h"
#include "platform/user/messages.h"
#include "platform/user/paint_calls.h"
#include "platform/user/system_calls.h"
#include "platform/user/user_types.h"
#include "platform/user/window_calls.h"
