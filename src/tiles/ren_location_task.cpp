#include "tiles/ren_location_task.h"

#include <mutex>

REN_location_task* REN_location_task::head = nullptr;
REN_location_task* REN_location_task::curr = nullptr;
int REN_location_task::loc_task_ctr = 0;

namespace {

// Held while a task is evaluated as well: a texture may drop its evaluator
// on a loader thread, and must not free it half-way through an evaluation.
// Built on first use and never destroyed, so tasks that live in statics can
// still leave the ring at exit.
std::recursive_mutex& ring_lock()
{
  static auto* lock = new std::recursive_mutex;
  return *lock;
}

}  // namespace

REN_location_task::~REN_location_task() { dequeue(); }

void REN_location_task::enqueue()
{
  std::lock_guard<std::recursive_mutex> guard(ring_lock());
  if (queued) return;
  ++loc_task_ctr;
  queued = 1;
  if (!head) {
    head = prev_task = next_task = this;
    return;
  }
  // Right after the head: the cursor, wherever it is, reaches it within
  // one turn of the ring.
  prev_task = head;
  next_task = head->next_task;
  head->next_task->prev_task = this;
  head->next_task = this;
}

void REN_location_task::dequeue()
{
  std::lock_guard<std::recursive_mutex> guard(ring_lock());
  if (queued) unlink();
}

void REN_location_task::unlink()
{
  --loc_task_ctr;
  queued = 0;
  if (next_task == this) {
    head = curr = nullptr;
  } else {
    prev_task->next_task = next_task;
    next_task->prev_task = prev_task;
    if (head == this) head = next_task;
    if (curr == this) curr = next_task;
  }
  prev_task = next_task = nullptr;
}

void REN_location_task::evaluate(float x, float z, int all, int preload)
{
  std::lock_guard<std::recursive_mutex> guard(ring_lock());
  if (!head) return;
  if (!curr) curr = head;
  for (int budget = all ? loc_task_ctr : location_tasks_per_step; budget > 0 && curr; --budget) {
    REN_location_task* t = curr;
    const int keep = t->evaluate(x, z, preload);
    // A task that left the ring by itself has moved the cursor already.
    if (!t->queued) continue;
    if (keep)
      curr = t->next_task;
    else
      t->unlink();
  }
}
