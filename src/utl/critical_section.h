#pragma once
// Critical sections: plain, non-recursive mutexes in storage the caller
// owns. Locking one the thread already holds deadlocks, so nothing may.
// Every operating-system error here is fatal.
#include <pthread.h>

void UTL_critical_section_create(pthread_mutex_t* mutex);
// It must be unlocked.
void UTL_critical_section_destroy(pthread_mutex_t* mutex);
void UTL_critical_section_lock(pthread_mutex_t* mutex);
// The calling thread must hold it.
void UTL_critical_section_unlock(pthread_mutex_t* mutex);

// Holds a critical section for the life of the object.
class UTL_critical_section_guard {
 public:
  explicit UTL_critical_section_guard(pthread_mutex_t* mutex) : mutex_(mutex) { UTL_critical_section_lock(mutex_); }
  ~UTL_critical_section_guard() { UTL_critical_section_unlock(mutex_); }
  UTL_critical_section_guard(const UTL_critical_section_guard&) = delete;
  UTL_critical_section_guard& operator=(const UTL_critical_section_guard&) = delete;

 private:
  pthread_mutex_t* mutex_;
};
