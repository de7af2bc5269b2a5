#pragma once
// Carries work from any thread back to the main thread, which alone owns
// the OpenGL context, the windows and the simulation state. The run loop
// never deletes a task: each task's run-loop work decides what becomes of
// it.

class UTL_runloop_task {
 public:
  virtual ~UTL_runloop_task() = default;
  // The main-thread part of the job.
  virtual void do_runloop_work() = 0;
  virtual const char* get_runloop_name() = 0;
};

// Main thread, once.
void UTL_runloop_init();
// Whether the run loop is started (between init and shut-down).
bool UTL_runloop_ready();
// Any thread, once the run loop is started; the task must stay alive until
// the main thread has run it.
void UTL_runloop_queue(UTL_runloop_task* task);
// Main thread: runs at most `n` tasks, oldest first; returns how many ran.
int UTL_runloop_run(int n);
// Main thread: runs tasks until the queue is found empty, including tasks
// queued meanwhile; returns how many ran.
int UTL_runloop_drain();
// Main thread, once, at shut-down. Tasks still queued are neither run nor
// deleted.
void UTL_runloop_shutdown();
