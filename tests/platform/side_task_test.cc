// The task run beside the main thread: it runs while the caller goes on, the
// wait for it returns once it has ended, it runs at the wait where it cannot
// run beside, and a stop it meets comes back to the main thread.
#include "platform/side_task.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::atomic<bool> go{false};
std::atomic<bool> ran{false};
std::atomic<bool> ran_beside{false};

void WaitForGoThenRun() {
  while (!go.load()) std::this_thread::sleep_for(std::chrono::microseconds(50));
  ran_beside = OnSideTask();
  ran = true;
}

void StopAsASecondPassWould() {
  HandOverStop("Unable to write MEALMAST!\n", 4, {"MEALMAST: the held lines could not be kept"});
}

TEST(SideTask, RunsBesideTheCallerAndIsWaitedFor) {
  go = false;
  ran = ran_beside = false;
  StartSideTask(WaitForGoThenRun);
  // The task waits for the caller, which goes on meanwhile.
  EXPECT_FALSE(ran.load());
  go = true;
  HandedStop stop = FinishSideTask();
  EXPECT_TRUE(ran.load());
  EXPECT_TRUE(ran_beside.load());
  EXPECT_FALSE(stop.made);
  EXPECT_FALSE(OnSideTask());
}

TEST(SideTask, RunsAtTheWaitWhereItCannotRunBeside) {
  RunSideTasksInline(true);
  go = true;
  ran = ran_beside = false;
  StartSideTask(WaitForGoThenRun);
  EXPECT_FALSE(ran.load());
  FinishSideTask();
  EXPECT_TRUE(ran.load());
  EXPECT_FALSE(ran_beside.load());
  RunSideTasksInline(false);
}

TEST(SideTask, WaitWithoutATaskReturnsAtOnce) {
  EXPECT_FALSE(FinishSideTask().made);
  std::string message = "Unable to write TEMPBOOK!\n";
  std::vector<std::string> reasons;
  AwaitSideTaskForStop(message, reasons);
  EXPECT_EQ(message, "Unable to write TEMPBOOK!\n");
  EXPECT_TRUE(reasons.empty());
}

// Each of these leaves a thread waiting for the end of the test program, as
// a stopped task waits for the end of the run.
TEST(SideTask, StopMetByTheTaskIsHandedToTheWait) {
  StartSideTask(StopAsASecondPassWould);
  HandedStop stop = FinishSideTask();
  EXPECT_TRUE(stop.made);
  EXPECT_EQ(stop.message, "Unable to write MEALMAST!\n");
  EXPECT_EQ(stop.exit_code, 4);
  EXPECT_EQ(stop.reasons, std::vector<std::string>{"MEALMAST: the held lines could not be kept"});
  EXPECT_FALSE(FinishSideTask().made);
}

TEST(SideTask, StopOfTheMainThreadTakesInTheTasksOwn) {
  StartSideTask(StopAsASecondPassWould);
  std::string message = "Unable to write TEMPBOOK!\nUnable to write MEALMAST!\n";
  std::vector<std::string> reasons = {"TEMPBOOK: no space left on device"};
  AwaitSideTaskForStop(message, reasons);
  // A line the message holds already is not repeated.
  EXPECT_EQ(message, "Unable to write TEMPBOOK!\nUnable to write MEALMAST!\n");
  EXPECT_EQ(reasons, (std::vector<std::string>{"TEMPBOOK: no space left on device",
                                               "MEALMAST: the held lines could not be kept"}));
  EXPECT_FALSE(FinishSideTask().made);
}

TEST(SideTask, AbandonedTaskLeavesNoStop) {
  StartSideTask(StopAsASecondPassWould);
  AbandonSideTask();
  EXPECT_FALSE(FinishSideTask().made);
}

}  // namespace
