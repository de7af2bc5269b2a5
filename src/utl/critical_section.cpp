#include "utl/critical_section.h"

#include "utl/cpu_relax.h"
#include "utl/thread_error.h"

namespace {

// Critical sections are held for a few list operations at most, so a
// thread that finds one taken first retries briefly: sleeping in the kernel
// and being woken again costs far more than the wait, and several workers
// taking tasks from one queue meet there all the time.
constexpr int lock_spin_tries = 20;

}  // namespace

void UTL_critical_section_create(pthread_mutex_t* mutex)
{
  pthread_mutexattr_t attr;
  if (const int err = pthread_mutexattr_init(&attr))
    UTL_thread_os_error("\"::pthread_mutexattr_init\" OS error", err, __LINE__);
  if (const int err = pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_NORMAL))
    UTL_thread_os_error("\"::pthread_mutexattr_settype\" OS error", err, __LINE__);
  if (const int err = pthread_mutex_init(mutex, &attr))
    UTL_thread_os_error("\"::pthread_mutex_init\" OS error", err, __LINE__);
  if (const int err = pthread_mutexattr_destroy(&attr))
    UTL_thread_os_error("\"::pthread_mutexattr_destroy\" OS error", err, __LINE__);
}

void UTL_critical_section_destroy(pthread_mutex_t* mutex)
{
  if (const int err = pthread_mutex_destroy(mutex))
    UTL_thread_os_error("\"::pthread_mutex_destroy\" OS error", err, __LINE__);
}

void UTL_critical_section_lock(pthread_mutex_t* mutex)
{
  for (int i = 0, pause = 1; i < lock_spin_tries; ++i, pause = pause < 64 ? pause * 2 : pause) {
    if (pthread_mutex_trylock(mutex) == 0) return;
    for (int k = 0; k < pause; ++k) UTL_cpu_relax();
  }
  if (const int err = pthread_mutex_lock(mutex))
    UTL_thread_os_error("\"pthread_mutex_lock\" OS error", err, __LINE__);
}

void UTL_critical_section_unlock(pthread_mutex_t* mutex)
{
  if (const int err = pthread_mutex_unlock(mutex))
    UTL_thread_os_error("\"pthread_mutex_unlock\" OS error", err, __LINE__);
}
