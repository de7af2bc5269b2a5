#pragma once
// Tasks that want to be told, now and then, where the viewer is, and decide
// by themselves whether they still need to be told. All queued tasks form
// one ring shared by the whole process; the scenery's frame step evaluates a
// slice of it each frame, continuing where the last call stopped, so the
// cost per frame stays bounded however many tasks there are. Tiles read on
// pool workers queue tasks, so every ring change happens under one lock.
#include <string>

class REN_location_task {
 public:
  // Created out of the ring.
  REN_location_task() = default;
  REN_location_task(const REN_location_task&) = delete;
  REN_location_task& operator=(const REN_location_task&) = delete;
  // Leaves the ring first, so the ring never holds a dead task.
  virtual ~REN_location_task();

  // The viewer is at local (x, z); non-zero to stay in the ring.
  virtual int evaluate(float x, float z, int preload) = 0;
  virtual std::string task_debug_name() = 0;

  // Both do nothing when the task already is where they would put it.
  void enqueue();
  void dequeue();

  // Evaluates the next slice of the ring with the viewer at (x, z): at
  // most 100 tasks, or with all as many as were queued at the start. A task
  // answering 0 leaves the ring and may be queued again later. Main thread.
  static void evaluate(float x, float z, int all, int preload);

  int queued = 0;
  REN_location_task* prev_task = nullptr;
  REN_location_task* next_task = nullptr;

  // The ring, guarded by the ring's lock; exposed for inspection.
  static REN_location_task* head;
  static REN_location_task* curr;  // the next task to evaluate, or null
  static int loc_task_ctr;

 private:
  void unlink();
};

// Tasks evaluated per frame step.
inline constexpr int location_tasks_per_step = 100;
