/*
 * Exercises the thread and critical section wrappers on real threads. Results pass through the
 * void pointer a thread returns or exits with, and come back from the join as a number. Failures
 * of the system calls surface as alerts, which the catcher turns into exceptions.
 */
#include "utl/thread.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/alert_catcher.h"
#include "utl/critical_section.h"

namespace {

void* return_argument(void* arg) { return arg; }

void* exit_with_argument(void* arg) { UTL_thread_exit(arg); }

// The value is a plain long, so only the lock keeps concurrent increments from being lost.
struct counter {
  pthread_mutex_t lock;
  long value = 0;
};

void* add_many(void* arg)
{
  auto* c = static_cast<counter*>(arg);
  for (int i = 0; i < 20000; ++i) {
    UTL_critical_section_guard guard(&c->lock);
    ++c->value;
  }
  return nullptr;
}

}  // namespace

TEST(Thread, CreateFillsAllThreeSlotsAndJoinReturnsTheResult)
{
  // Three different start values, so equal ids afterwards prove that each slot was written.
  unsigned long id = 0, copy1 = 1, copy2 = 2;
  UTL_thread_create(return_argument, reinterpret_cast<void*>(42), &id, &copy1, &copy2);
  EXPECT_NE(id, 0u);
  EXPECT_EQ(copy1, id);
  EXPECT_EQ(copy2, id);
  EXPECT_EQ(UTL_thread_join(&id, nullptr), 42u);

  UTL_thread_create(exit_with_argument, reinterpret_cast<void*>(7), &id, &copy1, &copy2);
  EXPECT_EQ(UTL_thread_join(&id, nullptr), 7u);
}

TEST(Thread, CriticalSectionSerialisesItsHolders)
{
  counter c;
  UTL_critical_section_create(&c.lock);
  std::vector<unsigned long> ids(4), copies(8);
  for (int t = 0; t < 4; ++t) UTL_thread_create(add_many, &c, &ids[t], &copies[2 * t], &copies[2 * t + 1]);
  // The joins must precede destroying the lock and reading the value, since the threads use c by
  // address.
  for (unsigned long& id : ids) UTL_thread_join(&id, nullptr);
  UTL_critical_section_destroy(&c.lock);
  EXPECT_EQ(c.value, 4 * 20000);
}

TEST(Thread, CriticalSectionErrorsAreCrashAlerts)
{
  alert_catcher catcher;
  pthread_mutex_t m;
  UTL_critical_section_create(&m);
  UTL_critical_section_lock(&m);
  // A locked mutex cannot be destroyed: the system says EBUSY.
  EXPECT_THROW(UTL_critical_section_destroy(&m), alert_catcher::fatal);
  ASSERT_EQ(catcher.alerts().size(), 1u);
  const alert_message& a = catcher.alerts()[0];
  EXPECT_EQ(a.lines[0], "\"::pthread_mutex_destroy\" OS error");
  // The error number is printed as a floating-point value with six decimals; EBUSY is 16 on Linux.
  EXPECT_EQ(a.lines[1], "err=16.000000");
  EXPECT_EQ(a.lines[2], "");
  EXPECT_EQ(a.kind, t_crash);
  EXPECT_EQ(a.file, "UTL_thread");
  // The failed destroy left the mutex locked and usable, so it still has to be unlocked before the
  // real destroy.
  UTL_critical_section_unlock(&m);
  UTL_critical_section_destroy(&m);
}

TEST(Thread, JoinOfAnUnknownThreadReturns)
{
  unsigned long id = 0, copy1 = 0, copy2 = 0;
  UTL_thread_create(return_argument, nullptr, &id, &copy1, &copy2);
  UTL_thread_join(&id, nullptr);
  unsigned long self = UTL_get_current_thread();
  EXPECT_EQ(UTL_thread_join(&self, nullptr), 0u);  // joining oneself is refused
}
