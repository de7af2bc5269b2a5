#pragma once
// Counting semaphore with an optional time-out. The count lives in user
// space; the system is called only when a taker really has to sleep or
// sleepers have to be woken, so the common cases cost one atomic operation
// and no system call.
//
// Time-outs of every wait in the program: -1 waits as long as it takes,
// 0 only tries, a positive value waits at most that many milliseconds.
#include <sys/time.h>

#include <atomic>
#include <cstdint>
#include <ctime>

struct UTL_semaphore {
  // Zero or positive: units free to take. Negative: its magnitude is the
  // number of takers that took a unit on credit and sleep (or are about to)
  // on `wake`.
  std::atomic<int32_t> count;
  // Counts only the wake-ups handed from givers to sleeping takers; sleepers
  // wait on it as a futex, so one system call can wake several of them.
  std::atomic<uint32_t> wake;
};
static_assert(sizeof(std::atomic<uint32_t>) == 4 && std::atomic<uint32_t>::is_always_lock_free,
              "the wake-up count is a futex word");

void UTL_semaphore_create(UTL_semaphore** out, int initial_count);
// No thread may be waiting on it.
void UTL_semaphore_destroy(UTL_semaphore* sem);
void UTL_semaphore_inc(UTL_semaphore* sem);
// Gives n units at once; the sleepers they are for wake in one system call.
void UTL_semaphore_inc_n(UTL_semaphore* sem, int n);
// Returns 1 when a unit was taken, 0 when none was within the time-out.
int UTL_semaphore_dec(UTL_semaphore* sem, int timeout_ms);

// The absolute real-time deadline of a timed wait that starts at `now`.
timespec UTL_semaphore_deadline(const timeval& now, int timeout_ms);
