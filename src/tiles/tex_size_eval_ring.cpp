/*
 * Keeps location tasks in a circular list and evaluates a few per call, resuming at a shared
 * cursor. One mutex guards the links, the cursor and in_ring_, and is held during evaluate, so
 * evaluate must not call enqueue or dequeue.
 */
#include "tiles/tex_size_eval_ring.h"

#include <mutex>

struct location_ring {
  std::mutex lock;
  REN_location_task* head = nullptr;  // any member; the ring is circular
  REN_location_task* cursor = nullptr;

  void link(REN_location_task* t)
  {
    if (!head) {
      t->prev_ = t->next_ = t;
      head = cursor = t;
    } else {
      // A new task goes in just before head; head->prev_ is overwritten last because the lines
      // before it still need the old tail.
      t->next_ = head;
      t->prev_ = head->prev_;
      head->prev_->next_ = t;
      head->prev_ = t;
    }
    t->in_ring_ = true;
  }

  void unlink(REN_location_task* t)
  {
    if (t->next_ == t) {
      head = cursor = nullptr;
    } else {
      t->prev_->next_ = t->next_;
      t->next_->prev_ = t->prev_;
      if (head == t) head = t->next_;
      if (cursor == t) cursor = t->next_;
    }
    t->prev_ = t->next_ = nullptr;
    t->in_ring_ = false;
  }

  void run(float x, float z, int count, int preload)
  {
    std::lock_guard<std::mutex> guard(lock);
    if (!cursor) return;
    int members = 0;
    for (REN_location_task* t = head; members == 0 || t != head; t = t->next_) ++members;
    const int n = count < 0 || count > members ? members : count;
    for (int i = 0; i < n && cursor; ++i) {
      REN_location_task* t = cursor;
      // Advanced first, so unlinking t leaves the cursor on a live task, or null if t was the
      // last.
      cursor = t->next_;
      if (!t->evaluate(x, z, preload)) unlink(t);
    }
  }
};

namespace {
location_ring& ring()
{
  static location_ring* r = new location_ring;  // outlives every task
  return *r;
}
}  // namespace

// A derived class must dequeue in its own destructor, since its evaluate is already gone here;
// this call then does nothing.
REN_location_task::~REN_location_task() { dequeue(); }

void REN_location_task::enqueue()
{
  std::lock_guard<std::mutex> guard(ring().lock);
  if (!in_ring_) ring().link(this);
}

void REN_location_task::dequeue()
{
  std::lock_guard<std::mutex> guard(ring().lock);
  if (in_ring_) ring().unlink(this);
}

void REN_location_tasks_run(float x, float z, int count, int preload) { ring().run(x, z, count, preload); }
