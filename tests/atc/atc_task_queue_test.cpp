// A controller's task queue: run order by priority, the radio's silence,
// re-runs after the delay a task returns, and deletion after the walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atc/atc_globals.h"
#include "atc/atc_request_tasks.h"
#include "atc/atc_task_queue.h"
#include "atc/atc_verbal_task.h"
#include "atc_fake_controllers.h"
#include "atc_test_aircraft.h"

namespace {

// Names of the tasks in the order they ran. It outlives a single test, so the fixture empties it
// before each one.
std::vector<std::string> ran;

// A task that notes each run and returns a delay chosen by the test. The default of -1 means it is
// finished after one run. The optional flag is set by the destructor, so a test can tell when the
// queue really deleted it.
class probe_task : public ATCAircraftVerbalTask {
 public:
  probe_task(ATCController* c, ATCAircraft* a, std::string n, int prio, float again = -1.0f, bool* gone = nullptr)
      : ATCAircraftVerbalTask(c, a, 0.0f, std::move(n)), priority(prio), result(again), deleted(gone)
  {
  }
  ~probe_task() override
  {
    if (deleted != nullptr) *deleted = true;
  }
  float RunTask() override
  {
    ran.push_back(name);
    return result;
  }
  int GetTaskPriority() const override { return priority; }

  int priority;
  float result;
  bool* deleted;
};

// The queue asks a callback whether the radio has been silent for the given number of seconds. The
// fixture notes each length asked for and answers with a fixed yes or no.
class TaskQueue : public ::testing::Test {
 protected:
  void SetUp() override { ran.clear(); }
  void run(float now, bool silent = true)
  {
    queue.RunTasks(now, [&](float secs) {
      silences.push_back(secs);
      return silent;
    });
  }

  fake_controllers link;
  test_aircraft acf;
  ATCTaskQueue queue;
  std::vector<float> silences;
};

TEST_F(TaskQueue, HigherPrioritiesRunFirstAndEqualOnesKeepTheirOrder)
{
  ATCController* ground = link.ctl(atc_link_role_ground);
  // The nag tasks go in before and between the requests, so the expected order can come only from
  // priority, with ties kept as inserted.
  queue.Insert(new probe_task(ground, &acf, "A", atc_task_priority::readback_nag_user));
  queue.Insert(new probe_task(ground, &acf, "B", atc_task_priority::request));
  queue.Insert(new probe_task(ground, &acf, "C", atc_task_priority::readback_nag_user));
  queue.Insert(new probe_task(ground, &acf, "D", atc_task_priority::request));
  run(10.0f);
  EXPECT_EQ(ran, (std::vector<std::string>{"B", "D", "A", "C"}));
  EXPECT_TRUE(queue.IsEmpty());  // each returned a negative delay
  // A speaking task of a ground controller waits 2 to 4 s of silence.
  ASSERT_EQ(silences.size(), 4u);
  for (float s : silences) {
    EXPECT_GE(s, 2.0f);
    EXPECT_LT(s, 4.0f);
  }
}

TEST_F(TaskQueue, ATaskRunsAgainAfterItsDelayAndOnlyOnceAFrame)
{
  ATCController* tower = link.ctl(atc_link_role_tower);
  auto* t = new probe_task(tower, &acf, "T", 15, 0.0f);
  queue.Insert(t);
  queue.Insert(t);  // no duplicate check: the same task twice
  run(5.0f);
  EXPECT_EQ(ran.size(), 1u);
  // The next run is the current time plus the returned delay, here 5 + 0.
  EXPECT_EQ(t->nextRunTime, 5.0f);
  run(5.02f);  // due again the next frame
  EXPECT_EQ(ran.size(), 2u);
  t->result = 3.0f;
  // This run returns 3 s and sets the next one for 8.04, so the frame at 6.0 passes without it.
  run(5.04f);
  run(6.0f);
  EXPECT_EQ(ran.size(), 3u);
  run(8.04f);
  EXPECT_EQ(ran.size(), 4u);
}

TEST_F(TaskQueue, ABusyFrequencyHoldsSpeakingTasksButNotApproachWorkForOthers)
{
  probe_task* twr = new probe_task(link.ctl(atc_link_role_tower), &acf, "tower", 15, 1.0f);
  queue.Insert(twr);
  test_aircraft other;
  // The same controller gets one task for another aircraft and one for the user. Only the first
  // may run without asking for silence.
  queue.Insert(new probe_task(link.ctl(4), &other, "approach", 15, 1.0f));
  gP0Aircraft = &acf;
  queue.Insert(new probe_task(link.ctl(4), &acf, "approach user", 15, 1.0f));
  run(20.0f, false);
  gP0Aircraft = nullptr;
  EXPECT_EQ(ran, (std::vector<std::string>{"approach"}));
  // A held task keeps its run time, so it stays due and can run as soon as the frequency is free.
  EXPECT_EQ(twr->nextRunTime, 0.0f);
}

TEST_F(TaskQueue, DeletionWaitsForTheWalkAndIgnoresStrangers)
{
  bool a_gone = false, b_gone = false, stranger_gone = false;
  test_aircraft other;
  ATCController* del = link.ctl(atc_link_role_delivery);
  auto* a = new probe_task(del, &acf, "A", 10, 1.0f, &a_gone);
  queue.Insert(a);
  queue.Insert(new probe_task(del, &other, "B", 10, 1.0f, &b_gone));
  // This task lives on the stack and is never inserted. The queue must not take it for deletion,
  // since deleting it would free memory that was not allocated.
  probe_task stranger(del, &acf, "S", 10, 1.0f, &stranger_gone);
  queue.QueueTaskForDelete(&stranger);
  EXPECT_FALSE(queue.HasItemsForDeletion());
  queue.QueueTaskForDelete(a);
  // Marking a task twice must still delete it only once.
  queue.QueueTaskForDelete(a);
  EXPECT_TRUE(queue.IsMarkedForDeletion(a));
  run(1.0f);
  EXPECT_EQ(ran, (std::vector<std::string>{"B"}));  // a marked task never runs
  EXPECT_TRUE(a_gone);
  // Marks tasks by their aircraft. No walk follows here, so the deletion has to be asked for
  // explicitly.
  queue.QueueAircraftTasksForDelete(&other);
  queue.DeleteQueuedItems();
  EXPECT_TRUE(b_gone);
  EXPECT_TRUE(queue.IsEmpty());
  EXPECT_FALSE(stranger_gone);
}

TEST_F(TaskQueue, RequestsAreAnsweredOnceInTheOrderTheyCame)
{
  test_aircraft other;
  ATCController* del = link.ctl(atc_link_role_delivery);
  ATCController* gnd = link.ctl(atc_link_role_ground);
  // The controllers alternate and the user's aircraft is not set, so all three requests rank
  // equally and run as inserted.
  queue.Insert(new ATCTaskRequestTaxiDep(gnd, &other, 1.0f));
  queue.Insert(new ATCTaskRequestIFRClearance(del, &acf, 1.0f));
  queue.Insert(new ATCTaskHandleCheckin(gnd, &acf, 1.0f));
  run(1.0f);
  using H = fake_controllers::handling;
  EXPECT_EQ(link.handled, (std::vector<H>{{atc_link_role_ground, atc_req_taxi_dep, &other},
                                          {atc_link_role_delivery, atc_req_ifr_clearance, &acf},
                                          {atc_link_role_ground, atc_req_checkin, &acf}}));
  EXPECT_EQ(silences.size(), 3u);  // each after its own silence
  EXPECT_TRUE(queue.IsEmpty());
  // The user's requests wait behind everybody else's.
  gP0Aircraft = &acf;
  // These two are only compared and never enter the queue, so they can live on the stack.
  ATCTaskRequestVisAppClearance mine(del, &acf, 0.0f);
  ATCTaskRequestVisAppClearance theirs(del, &other, 0.0f);
  EXPECT_LT(mine.GetTaskPriority(), theirs.GetTaskPriority());
  gP0Aircraft = nullptr;
}

TEST_F(TaskQueue, ARunwayChangeReplansByTheControllersRole)
{
  struct Case {
    int role, reroutes, approaches;
  } cases[] = {{atc_link_role_delivery, 0, 0}, {atc_link_role_ground, 1, 0}, {atc_link_role_tower, 1, 0},
               {atc_link_role_approach, 0, 1}, {atc_link_role_centre, 0, 1}};
  // Ground and tower ask for a new taxi route, approach and centre for a new approach, and
  // delivery for neither.
  for (const Case& c : cases) {
    link.reroutes = link.approaches = 0;
    acf.route.StartEdit();
    // The route must hold something beforehand, or the check that it was empty when the approach
    // was asked for would prove nothing.
    acf.route.InsertBack({{-122.3, 47.4}, {-122.3, 47.5}});
    acf.route.FinishEdit(acf);
    queue.Insert(new ATCTaskHandleRunwayChange(link.ctl(c.role), &acf, 0.0f));
    run(1.0f);
    EXPECT_EQ(link.reroutes, c.reroutes) << c.role;
    EXPECT_EQ(link.approaches, c.approaches) << c.role;
    if (c.approaches != 0) {
      EXPECT_TRUE(link.approach_route_empty);
    }
    EXPECT_TRUE(queue.IsEmpty());
    // All cases share one aircraft, and ground or tower may leave its route filled, so it is
    // emptied before the next case.
    acf.route.StartEdit();
    acf.route.Clear();
    acf.route.FinishEdit(acf);
  }
}

}  // namespace
