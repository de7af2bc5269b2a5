#pragma once
// The scenery's ring of location tasks: objects that want to be told, now
// and then, where the viewer is. The tile processing evaluates a fixed
// number per frame, cycling through the ring, so the cost per frame stays
// bounded however many tasks there are. Any thread may join or leave.
#include <string>

class REN_location_task {
 public:
  REN_location_task() = default;
  REN_location_task(const REN_location_task&) = delete;
  REN_location_task& operator=(const REN_location_task&) = delete;
  // Leaves the ring first, so the ring never holds a dead task.
  virtual ~REN_location_task();

  // Non-zero to stay in the ring.
  virtual int evaluate(float x, float z, int preload) = 0;
  virtual std::string task_debug_name() = 0;

  void enqueue();
  void dequeue();
  bool in_ring() const { return in_ring_; }

 private:
  friend struct location_ring;
  REN_location_task* prev_ = nullptr;
  REN_location_task* next_ = nullptr;
  bool in_ring_ = false;
};

// Evaluates up to count tasks from where the last call stopped (all of
// them with count < 0) with the viewer at (x, z). Tasks are evaluated under
// the ring's lock, so none can be destroyed half-way through an evaluation.
void REN_location_tasks_run(float x, float z, int count, int preload);
