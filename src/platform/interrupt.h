// Signals that end a run from outside: Ctrl-C (SIGINT), SIGTERM and SIGHUP.
// The run removes its own files (TEMPBOOK, the folder's lock file), says on
// standard error which split files it leaves incomplete, and ends by the
// same signal, which the shell shows as exit status 128 + its number.
#ifndef RECXLATE_PLATFORM_INTERRUPT_H_
#define RECXLATE_PLATFORM_INTERRUPT_H_

#include <csignal>

// Installs the handler for the three signals; one that the run was started
// with ignored (nohup, a background job) stays ignored.
void CatchInterrupts();

// While one lives, the three signals wait: a file of the run's own is made
// and noted for removal in one step that no signal falls between.
class InterruptsHeld {
 public:
  InterruptsHeld();
  ~InterruptsHeld();
  InterruptsHeld(const InterruptsHeld&) = delete;
  InterruptsHeld& operator=(const InterruptsHeld&) = delete;

 private:
  sigset_t before_;
};

#endif  // RECXLATE_PLATFORM_INTERRUPT_H_
