/*
 * Starts, joins, cancels and identifies POSIX threads, with identifiers passed as plain unsigned
 * long, and sleeps for a number of milliseconds. A failed start goes to the fatal error path,
 * while a failed join only logs a warning.
 */
#include "utl/thread.h"

#include <cerrno>
#include <ctime>

#include "shell/shell_globals.h"
#include "utl/thread_error.h"

void UTL_thread_create(UTL_thread_func func, void* arg, unsigned long* id, unsigned long* id_copy1,
                       unsigned long* id_copy2)
{
  pthread_t thread{};
  if (const int err = pthread_create(&thread, nullptr, func, arg))
    UTL_thread_os_error("\"pthread_create\" OS error", err, __LINE__);
  *id = thread;
  *id_copy1 = *id;
  *id_copy2 = *id;
}

unsigned long UTL_thread_join(unsigned long* id, void* /*unused*/)
{
  void* result = nullptr;
  // A thread that returned null also gives 0, so 0 alone does not tell the caller that the join
  // failed.
  if (const int err = pthread_join(*id, &result)) {
    std::lock_guard<std::mutex> lock(g_log_stream_lock);
    xer << "Warning: wait on thread cleanup failed with error " << err << "\n";
    return 0;
  }
  return reinterpret_cast<unsigned long>(result);
}

void UTL_thread_exit(void* result) { pthread_exit(result); }

int UTL_thread_murder(unsigned long* id) { return pthread_cancel(*id); }

unsigned long UTL_get_current_thread() { return pthread_self(); }

void UTL_sleep(int milliseconds)
{
  if (milliseconds <= 0) return;
  // 1500 ms becomes 1 s and 500000000 ns; the remainder keeps the nanoseconds below one second, as
  // nanosleep requires.
  timespec left{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  // A signal cuts the sleep short; sleep what is left.
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}
