#pragma once
// One job of the flight-model swarm: the full simulation of one aircraft
// for one frame.
#include "utl/pool_task.h"

class flt_class;

class fm_task : public UTL_pool_task {
 public:
  explicit fm_task(flt_class* f) : plane(f) {}
  // Runs the aircraft's frame; 0, so the pool never deletes the task (the
  // frame driver's job list owns it). The worker index does not matter.
  int do_it(int worker) override;
  const char* get_debug_name() override { return "threaded_fm"; }

  flt_class* plane = nullptr;  // not owned
};
