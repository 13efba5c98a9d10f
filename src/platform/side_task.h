// One task run on a thread of its own beside the run, such as the second
// pass of a conversion reading its work file as the first pass writes it.
// The task takes no signal (the main thread's handlers clean up the run)
// and writes nothing on the console: a stop it meets is handed to the main
// thread, which makes it when it waits for the task, so the console shows
// the messages in the order a run of one pass after the other shows them.
#ifndef RECXLATE_PLATFORM_SIDE_TASK_H_
#define RECXLATE_PLATFORM_SIDE_TASK_H_

#include <string>
#include <vector>

// Starts `task` beside the caller; one task at a time. Where no thread can
// be started, the task is run by FinishSideTask instead.
void StartSideTask(void (*task)());

// A stop the task met, kept for the main thread to make (FatalWithReasons).
struct HandedStop {
  bool made = false;
  std::string message;
  int exit_code = 0;
  std::vector<std::string> reasons;
};

// Waits until the task has ended, after running it here if it never
// started; returns the stop it met, if any. Nothing when no task was started.
HandedStop FinishSideTask();

// Waits until the task has ended or met a stop, and forgets it and its
// stop: for a run that takes back what the task did.
void AbandonSideTask();

// True on the thread of the task.
bool OnSideTask();

// For a stop met by the task: keeps it for the main thread and waits there
// for the process to end.
[[noreturn]] void HandOverStop(std::string message, int exit_code,
                               std::vector<std::string> reasons);

// For a stop made on the main thread while the task runs: waits until the
// task has ended or handed over a stop of its own, which then adds its
// message and reasons to this one's. The task must have all it needs to
// end: a file it reads as it is written has been let go (EndFollowing).
void AwaitSideTaskForStop(std::string& message, std::vector<std::string>& reasons);

// For the tests: with `inline_only` set, a task is run by FinishSideTask, as
// where no thread can be started.
void RunSideTasksInline(bool inline_only);

#endif  // RECXLATE_PLATFORM_SIDE_TASK_H_
