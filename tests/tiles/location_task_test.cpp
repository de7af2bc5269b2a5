// The ring of location tasks: round robin in slices, leaving and rejoining.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tiles/ren_location_task.h"

namespace {

// Each task appends its number here as it is evaluated, so the vector shows both who ran and in
// which order. It is shared by the whole suite; make_ring empties it last, and a test making
// several evaluate calls clears it between those it wants to tell apart.
std::vector<int> evaluated;

struct numbered_task : REN_location_task {
  int number = 0;
  // What evaluate returns: nonzero stays in the ring, 0 leaves it.
  int keep = 1;
  int evaluate(float, float, int) override
  {
    evaluated.push_back(number);
    return keep;
  }
  std::string task_debug_name() override { return "numbered"; }
};

// count tasks in the ring, numbered 1, 2, ... in ring order from the head.
std::vector<std::unique_ptr<numbered_task>> make_ring(int count)
{
  std::vector<std::unique_ptr<numbered_task>> tasks;
  for (int i = 0; i < count; ++i) {
    tasks.push_back(std::make_unique<numbered_task>());
    tasks.back()->enqueue();
  }
  int n = 0;
  // Numbers follow the links from head, not the index in tasks, so expectations don't depend on
  // where enqueue inserts. The loop reads head before testing anything, so count must be at least
  // 1, and the cast needs a ring holding numbered_task objects alone.
  REN_location_task* t = REN_location_task::head;
  do {
    static_cast<numbered_task*>(t)->number = ++n;
    t = t->next_task;
  } while (t != REN_location_task::head);
  evaluated.clear();
  return tasks;
}

std::vector<int> range(int first, int last)
{
  std::vector<int> v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}

TEST(location_task, frame_steps_walk_round_the_ring_a_hundred_at_a_time)
{
  auto tasks = make_ring(250);
  std::vector<int> expected;
  // Three steps make 300 evaluations over 250 tasks: the third takes the remaining 50 and wraps to
  // 1 to 50.
  for (const auto& slice : {range(1, 100), range(101, 200), range(201, 250), range(1, 50)})
    expected.insert(expected.end(), slice.begin(), slice.end());
  for (int step = 0; step < 3; ++step) REN_location_task::evaluate(0.0f, 0.0f, 0, 0);
  EXPECT_EQ(evaluated, expected);
}

TEST(location_task, an_empty_ring_evaluates_nothing)
{
  REN_location_task::evaluate(0.0f, 0.0f, 1, 0);
  EXPECT_EQ(REN_location_task::head, nullptr);
  EXPECT_EQ(REN_location_task::loc_task_ctr, 0);
}

TEST(location_task, a_task_answering_zero_leaves_until_queued_again)
{
  auto tasks = make_ring(3);
  tasks[0]->keep = 0;
  // Kept by number because tasks[0] need not be number 1.
  const int leaving = tasks[0]->number;
  REN_location_task::evaluate(0.0f, 0.0f, 1, 0);
  EXPECT_EQ(tasks[0]->queued, 0);
  EXPECT_EQ(REN_location_task::loc_task_ctr, 2);
  evaluated.clear();
  REN_location_task::evaluate(0.0f, 0.0f, 1, 0);
  EXPECT_EQ(evaluated.size(), 2u);
  EXPECT_EQ(std::count(evaluated.begin(), evaluated.end(), leaving), 0);

  tasks[0]->keep = 1;
  tasks[0]->enqueue();
  tasks[0]->enqueue();  // once only
  EXPECT_EQ(REN_location_task::loc_task_ctr, 3);
  evaluated.clear();
  REN_location_task::evaluate(0.0f, 0.0f, 1, 0);
  EXPECT_EQ(evaluated.size(), 3u);
}

TEST(location_task, the_last_task_leaving_empties_the_ring)
{
  auto tasks = make_ring(1);
  tasks[0]->keep = 0;
  // The only task leaves early in a slice of up to 100, so the step has to end on an empty ring.
  REN_location_task::evaluate(0.0f, 0.0f, 0, 0);
  EXPECT_EQ(REN_location_task::head, nullptr);
  EXPECT_EQ(REN_location_task::curr, nullptr);
  EXPECT_EQ(REN_location_task::loc_task_ctr, 0);
  tasks[0]->dequeue();  // not queued: nothing changes
  EXPECT_EQ(REN_location_task::loc_task_ctr, 0);
}

TEST(location_task, destroying_the_cursor_or_head_moves_it_on)
{
  auto tasks = make_ring(4);
  auto destroy = [&](REN_location_task* task) {
    for (auto& t : tasks)
      if (t.get() == task) t.reset();
  };
  // A step of 100 over a ring of 4 stops with the cursor on task 1; put it
  // on task 3 by hand instead.
  REN_location_task* second = REN_location_task::head->next_task;
  // Neighbours are fetched before anything is destroyed, since leaving the ring relinks them.
  REN_location_task* third = second->next_task;
  REN_location_task* fourth = third->next_task;
  REN_location_task::curr = third;
  destroy(third);
  EXPECT_EQ(REN_location_task::curr, fourth);
  destroy(REN_location_task::head);
  EXPECT_EQ(REN_location_task::head, second);
  EXPECT_EQ(REN_location_task::loc_task_ctr, 2);
}

TEST(location_task, all_stops_when_tasks_leave_during_the_call)
{
  auto tasks = make_ring(4);
  for (auto& t : tasks) t->keep = 0;
  // Every task leaves as it runs, so the starting task is no longer there to mark a full round;
  // exactly 4 evaluations must still result.
  REN_location_task::evaluate(0.0f, 0.0f, 1, 0);
  EXPECT_EQ(evaluated.size(), 4u);
  EXPECT_EQ(REN_location_task::loc_task_ctr, 0);
}

}  // namespace
