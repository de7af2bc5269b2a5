#include "utl/semaphore.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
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

int try_take_wake(UTL_semaphore* sem)
{
  uint32_t seen = sem->wake.load();
  while (seen > 0)
    if (sem->wake.compare_exchange_weak(seen, seen - 1)) return 1;
  return 0;
}

uint32_t* futex_word(UTL_semaphore* sem) { return reinterpret_cast<uint32_t*>(&sem->wake); }

// Sleeps while no wake-up is there; 0 on a wake, a signal or a wake-up that
// came first, otherwise the error (ETIMEDOUT when `deadline` passed).
int futex_sleep(UTL_semaphore* sem, const timespec* deadline)
{
  const long r = deadline ? syscall(SYS_futex, futex_word(sem), FUTEX_WAIT_BITSET_PRIVATE | FUTEX_CLOCK_REALTIME, 0,
                                    deadline, nullptr, FUTEX_BITSET_MATCH_ANY)
                          : syscall(SYS_futex, futex_word(sem), FUTEX_WAIT_PRIVATE, 0, nullptr, nullptr, 0);
  if (r == 0 || errno == EAGAIN || errno == EINTR) return 0;
  return errno;
}

void post_wakes(UTL_semaphore* sem, int n)
{
  sem->wake.fetch_add(static_cast<uint32_t>(n));
  if (syscall(SYS_futex, futex_word(sem), FUTEX_WAKE_PRIVATE, n, nullptr, nullptr, 0) < 0)
    std::printf("post failed: %d\n", errno);
}

void wait_for_wake(UTL_semaphore* sem)
{
  while (!try_take_wake(sem)) {
    const int error = futex_sleep(sem, nullptr);
    if (error != 0) {
      std::printf("sem_wait: %d\n", error);
      return;
    }
  }
}

// 1 when woken before the deadline.
int timed_wait_for_wake(UTL_semaphore* sem, int timeout_ms)
{
  timeval now{};
  gettimeofday(&now, nullptr);
  const timespec deadline = UTL_semaphore_deadline(now, timeout_ms);
  while (!try_take_wake(sem)) {
    const int error = futex_sleep(sem, &deadline);
    if (error == 0) continue;
    if (error != ETIMEDOUT) std::printf("sem_timedwait: %d\n", error);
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
  sem->wake.store(0);
  *out = sem;
}

void UTL_semaphore_destroy(UTL_semaphore* sem) { delete sem; }

void UTL_semaphore_inc(UTL_semaphore* sem) { UTL_semaphore_inc_n(sem, 1); }

void UTL_semaphore_inc_n(UTL_semaphore* sem, int n)
{
  if (n <= 0) return;
  // Takers that went below zero sleep on credit; as many of them as units
  // given are woken, all with one call.
  const int32_t before = sem->count.fetch_add(n);
  const int sleepers = std::min(n, std::max(0, -before));
  if (sleepers > 0) post_wakes(sem, sleepers);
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
