// Where the media layer's completion messages go. The program installs the
// window layer's PostMessage; tests install a recorder. Notifications are
// delivered one at a time, in the order the media layer decided them, and
// never while the media layer holds a lock — so a sink may itself send
// media commands.
#pragma once

#include <functional>

#include "platform/base/win_types.h"

namespace media {

using NotifySink = std::function<void(HWND callbackWindow, UINT message, WPARAM wParam, LPARAM lParam)>;

// Replaces the sink (an empty function drops notifications). Safe from any
// thread; a delivery already running finishes with the old sink.
void SetNotifySink(NotifySink sink);

// Queues MM_MCINOTIFY for `window` with `outcome` and the device id. Cheap
// and lock-ordered: may be called while holding the media layer's lock.
void QueueNotify(HWND window, WPARAM outcome, UINT deviceId);

// Hands queued notifications to the sink. Call after releasing every lock.
// If another thread is already delivering, it picks up ours and this
// returns at once.
void DeliverNotifications();

}  // namespace media
