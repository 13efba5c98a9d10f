#include "platform/side_task.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <signal.h>

namespace {

// The task's state, under its lock. Made once and never taken down: the
// process may end while the task's thread waits on it.
struct SideTask {
  std::mutex lock;
  std::condition_variable changed;
  void (*task)() = nullptr;  // given and not yet waited for
  bool on_thread = false;    // runs on its own thread (else FinishSideTask runs it)
  bool ended = false;
  bool stopped = false;  // handed over a stop, below
  std::string message;
  int exit_code = 0;
  std::vector<std::string> reasons;
};

SideTask& Side() {
  static SideTask* const side = new SideTask;
  return *side;
}

thread_local bool on_side_task = false;
bool inline_only = false;

void RunOnThread(void (*task)()) {
  on_side_task = true;
  task();
  SideTask& side = Side();
  std::lock_guard<std::mutex> hold(side.lock);
  side.ended = true;
  side.changed.notify_all();
}

// Waits until the task on its thread has ended or stopped; the caller holds
// the lock.
void AwaitEnd(SideTask& side, std::unique_lock<std::mutex>& hold) {
  side.changed.wait(hold, [&side] { return side.ended || side.stopped; });
}

void Reset(SideTask& side) {
  side.task = nullptr;
  side.on_thread = side.ended = side.stopped = false;
}

}  // namespace

void StartSideTask(void (*task)()) {
  SideTask& side = Side();
  {
    std::lock_guard<std::mutex> hold(side.lock);
    Reset(side);
    side.task = task;
  }
  if (inline_only) return;
  // Signals are the main thread's to take.
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &before);
  bool started = true;
  try {
    std::thread(RunOnThread, task).detach();
  } catch (const std::system_error&) {
    started = false;
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  std::lock_guard<std::mutex> hold(side.lock);
  side.on_thread = started;
}

HandedStop FinishSideTask() {
  SideTask& side = Side();
  std::unique_lock<std::mutex> hold(side.lock);
  void (*task)() = side.task;
  HandedStop stop;
  if (task == nullptr) return stop;
  if (!side.on_thread) {
    Reset(side);
    hold.unlock();
    task();
    return stop;
  }
  AwaitEnd(side, hold);
  if (side.stopped) {
    stop.made = true;
    stop.message = std::move(side.message);
    stop.exit_code = side.exit_code;
    stop.reasons = std::move(side.reasons);
  }
  Reset(side);
  return stop;
}

void AbandonSideTask() {
  SideTask& side = Side();
  std::unique_lock<std::mutex> hold(side.lock);
  if (side.task == nullptr) return;
  if (side.on_thread) AwaitEnd(side, hold);
  side.message.clear();
  side.reasons.clear();
  // A task stopped on its thread waits there for the end of the process.
  Reset(side);
}

bool OnSideTask() { return on_side_task; }

void HandOverStop(std::string message, int exit_code, std::vector<std::string> reasons) {
  SideTask& side = Side();
  std::unique_lock<std::mutex> hold(side.lock);
  side.message = std::move(message);
  side.exit_code = exit_code;
  side.reasons = std::move(reasons);
  side.stopped = true;
  side.changed.notify_all();
  for (;;) side.changed.wait(hold);
}

void AwaitSideTaskForStop(std::string& message, std::vector<std::string>& reasons) {
  SideTask& side = Side();
  std::unique_lock<std::mutex> hold(side.lock);
  if (side.task == nullptr || !side.on_thread) return;
  AwaitEnd(side, hold);
  if (side.stopped) {
    // Each of its message's lines once.
    size_t from = 0;
    while (from < side.message.size()) {
      size_t end = side.message.find('\n', from);
      end = end == std::string::npos ? side.message.size() : end + 1;
      std::string line = side.message.substr(from, end - from);
      if (message.find(line) == std::string::npos) message += line;
      from = end;
    }
    for (std::string& reason : side.reasons) reasons.push_back(std::move(reason));
  }
  Reset(side);
}

void RunSideTasksInline(bool inline_only_from_now) { inline_only = inline_only_from_now; }
