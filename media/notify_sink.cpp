#include "media/notify_sink.h"

#include <deque>
#include <mutex>

#include "media/mci.h"

namespace media {
namespace {

struct Pending {
  HWND window = nullptr;
  WPARAM outcome = 0;
  LPARAM deviceId = 0;
};

struct Queue {
  std::mutex lock;
  NotifySink sink;
  std::deque<Pending> pending;
  bool delivering = false;
};

Queue& TheQueue() {
  static Queue* queue = new Queue;  // lives to the very end: the audio thread may post late
  return *queue;
}

}  // namespace

void SetNotifySink(NotifySink sink) {
  Queue& queue = TheQueue();
  std::lock_guard guard(queue.lock);
  queue.sink = std::move(sink);
}

void QueueNotify(HWND window, WPARAM outcome, UINT deviceId) {
  // No window, nobody to tell: the platform drops such notifications too.
  if (!window) return;
  Queue& queue = TheQueue();
  std::lock_guard guard(queue.lock);
  queue.pending.push_back(Pending{window, outcome, static_cast<LPARAM>(deviceId)});
}

void DeliverNotifications() {
  Queue& queue = TheQueue();
  std::unique_lock guard(queue.lock);
  if (queue.delivering) return;
  queue.delivering = true;
  // A throwing sink must not leave the queue marked busy for ever.
  struct Release {
    Queue& queue;
    std::unique_lock<std::mutex>& guard;
    ~Release() {
      if (!guard.owns_lock()) guard.lock();
      queue.delivering = false;
    }
  } release{queue, guard};
  while (!queue.pending.empty()) {
    const Pending next = queue.pending.front();
    queue.pending.pop_front();
    NotifySink sink = queue.sink;
    guard.unlock();
    if (sink) sink(next.window, MM_MCINOTIFY, next.outcome, next.deviceId);
    guard.lock();
  }
}

}  // namespace media
