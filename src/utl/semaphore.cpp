#include "utl/semaphore.h"

#include <cerrno>
#include <cstdio>


namespace {

constexpr long nanos_per_second = 1000000000L;
int try_take(UTL_semaphore* sem)
{
  int32_t seen = sem->count.load();
  while (seen > 0)
    if (sem->count.compare_exchange_weak(seen, seen - 1)) return 1;
  return 0;
}

// A signal may cut a wait short; that is neither a wake-up nor a time-out.
void wait_for_wake(UTL_semaphore* sem)
{
  while (sem_wait(&sem->wake) != 0) {
    if (errno == EINTR) continue;
    std::printf("sem_wait: %d\n", errno);
    return;
  }
}

// 1 when woken before the deadline.
int timed_wait_for_wake(UTL_semaphore* sem, int timeout_ms)
{
  timeval now{};
  gettimeofday(&now, nullptr);
  const timespec deadline = UTL_semaphore_deadline(now, timeout_ms);
  while (sem_timedwait(&sem->wake, &deadline) != 0) {
    if (errno == EINTR) continue;
    if (errno != ETIMEDOUT) std::printf("sem_timedwait: %d\n", errno);
    return 0;
  }
  return 1;
}

}  // namespace

timespec UTL_semaphore_deadline(const timeval& now, int timeout_ms)
{
  timespec deadline{};
  deadline.tv_sec = now.tv_sec + timeout_ms / 1000;
  deadline.tv_nsec = now.tv_usec * 1000L + (timeout_ms % 1000) * 1000000L;
  if (deadline.tv_nsec > nanos_per_second - 1) {
    deadline.tv_nsec -= nanos_per_second;
    ++deadline.tv_sec;
  }
  return deadline;
}

void UTL_semaphore_create(UTL_semaphore** out, int initial_count)
{
  auto* sem = new UTL_semaphore;
  sem->count.store(initial_count);
  if (sem_init(&sem->wake, 0, 0) != 0) std::printf("init failed: %d\n", errno);
  *out = sem;
}

void UTL_semaphore_destroy(UTL_semaphore* sem)
{
  if (sem_destroy(&sem->wake) != 0) std::printf("destroy failed: %d\n", errno);
  delete sem;
}

void UTL_semaphore_inc(UTL_semaphore* sem)
{
  if (sem->count.fetch_add(1) + 1 <= 0)
    if (sem_post(&sem->wake) != 0) std::printf("post failed: %d\n", errno);
}

int UTL_semaphore_dec(UTL_semaphore* sem, int timeout_ms)
{
  if (timeout_ms == 0) return try_take(sem);
  // A taker that finds nothing sleeps at once rather than watching the
  // count: on a busy machine a spinning worker takes the processor from the
  // threads that still have work of the same batch to do.
  if (sem->count.fetch_sub(1) - 1 >= 0) return 1;

  // The unit was taken on credit: sleep until a giver hands it over.
  if (timeout_ms < 0) {
    wait_for_wake(sem);
    return 1;
  }
  if (timed_wait_for_wake(sem, timeout_ms)) return 1;

  // Timed out. Give the credit back, unless a giver has already counted us
  // as a sleeper (the count is no longer negative on our account) and
  // posted a wake-up for us. Any sleeper may take that wake-up, and one who
  // came later and took it leaves its own credit in the count instead: so
  // wait for it only a little at a time and look at the count again, rather
  // than for ever.
  int32_t seen = sem->count.load();
  for (;;) {
    if (seen >= 0) {
      if (timed_wait_for_wake(sem, 1)) return 1;
      seen = sem->count.load();
      continue;
    }
    if (sem->count.compare_exchange_weak(seen, seen + 1)) return 0;
  }
}
