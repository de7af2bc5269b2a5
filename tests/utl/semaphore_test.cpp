/*
 * Tests the counting semaphore through its result codes and its visible count. A take lowers the
 * count first and waits if no unit was there, so a negative count gives the number of waiters. A
 * take that times out has to put its unit back. The later tests start waiting threads, hold until
 * the count shows them all, and then give units singly or in batches to check that none is lost,
 * taken twice or left behind as a stray wake-up.
 */
#include "utl/semaphore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "support/watchdog.h"

namespace {

struct semaphore_holder {
  explicit semaphore_holder(int count) { UTL_semaphore_create(&sem, count); }
  ~semaphore_holder() { UTL_semaphore_destroy(sem); }
  UTL_semaphore* sem = nullptr;
};

}  // namespace

TEST(Semaphore, TryOnlyTakesNeverWaitAndNeverGoNegative)
{
  semaphore_holder two(2);
  EXPECT_EQ(UTL_semaphore_dec(two.sem, 0), 1);
  EXPECT_EQ(UTL_semaphore_dec(two.sem, 0), 1);
  // With time-out 0 the failed take must leave the count at 0, not at -1.
  EXPECT_EQ(UTL_semaphore_dec(two.sem, 0), 0);
  EXPECT_EQ(two.sem->count.load(), 0);
}

TEST(Semaphore, TimedTakeOnEmptyGivesItsCreditBack)
{
  semaphore_holder empty(0);
  // Waits 50 ms for nothing. If the count were left at -1, the give that follows would only bring
  // it back to 0.
  EXPECT_EQ(UTL_semaphore_dec(empty.sem, 50), 0);
  EXPECT_EQ(empty.sem->count.load(), 0);
  UTL_semaphore_inc(empty.sem);
  EXPECT_EQ(UTL_semaphore_dec(empty.sem, 50), 1);
  EXPECT_EQ(empty.sem->count.load(), 0);
}

TEST(Semaphore, DeadlineCarriesIntoTheSeconds)
{
  struct row {
    long sec, usec;
    int timeout;
    long want_sec, want_nsec;
  };
  // First row: 1999 ms is 1 s and 999000 us, and 999999 + 999000 = 1998999 us, which carries
  // another second. That gives 100 + 1 + 1 = 102 s and 998999 us, or 998999000 ns. A tv_nsec of
  // 1000000000 or more would be invalid in a timespec.
  const row rows[] = {
      {100, 999999, 1999, 102, 998999000},
      {100, 0, 0, 100, 0},
      {100, 500000, 600, 101, 100000000},
      {100, 1, 250, 100, 250001000},
  };
  for (const row& r : rows) {
    const timespec d = UTL_semaphore_deadline(timeval{r.sec, r.usec}, r.timeout);
    EXPECT_EQ(d.tv_sec, r.want_sec) << r.usec << " + " << r.timeout;
    EXPECT_EQ(d.tv_nsec, r.want_nsec) << r.usec << " + " << r.timeout;
  }
}

TEST(Semaphore, EveryUnlimitedWaiterWakesOncePerGive)
{
  watchdog dog("five waiters");
  semaphore_holder s(0);
  std::atomic<int> woken{0};
  std::vector<std::thread> waiters;
  for (int i = 0; i < 5; ++i)
    waiters.emplace_back([&] {
      EXPECT_EQ(UTL_semaphore_dec(s.sem, -1), 1);
      ++woken;
    });
  // Each thread lowers the count by one before it waits, so -5 means that all five have come in.
  // Giving units earlier would let some of them pass without waiting.
  ASSERT_TRUE(wait_until([&] { return s.sem->count.load() == -5; }));
  for (int i = 0; i < 5; ++i) UTL_semaphore_inc(s.sem);
  for (std::thread& t : waiters) t.join();
  EXPECT_EQ(woken.load(), 5);
  EXPECT_EQ(s.sem->count.load(), 0);
}

// A batch of units wakes as many sleepers as it has units, no more, and
// leaves no wake-up behind for a later sleeper to find without a unit.
TEST(Semaphore, ABatchWakesOneSleeperPerUnit)
{
  watchdog dog("batch of gives");
  semaphore_holder s(0);
  std::atomic<int> woken{0};
  std::vector<std::thread> waiters;
  for (int i = 0; i < 5; ++i)
    waiters.emplace_back([&] {
      EXPECT_EQ(UTL_semaphore_dec(s.sem, -1), 1);
      ++woken;
    });
  ASSERT_TRUE(wait_until([&] { return s.sem->count.load() == -5; }));
  UTL_semaphore_inc_n(s.sem, 3);
  ASSERT_TRUE(wait_until([&] { return woken.load() == 3; }));
  // Three units for five waiters: -5 + 3 = -2, so two are still waiting.
  EXPECT_EQ(s.sem->count.load(), -2);
  // Four units meet two waiters, so two units remain and only two wake-ups are due. The wake
  // counter must end at 0, or a later take could return without a unit.
  UTL_semaphore_inc_n(s.sem, 4);
  for (std::thread& t : waiters) t.join();
  EXPECT_EQ(woken.load(), 5);
  EXPECT_EQ(s.sem->count.load(), 2);
  EXPECT_EQ(s.sem->wake.load(), 0u);
  EXPECT_EQ(UTL_semaphore_dec(s.sem, 50), 1);
  EXPECT_EQ(UTL_semaphore_dec(s.sem, 50), 1);
  // The two spare units are gone, so this take has to time out; a leftover wake-up would make it
  // succeed.
  EXPECT_EQ(UTL_semaphore_dec(s.sem, 50), 0);
}

// Takers with very short time-outs race givers, so many time-outs land just
// as a unit is given: no unit may be lost or taken twice.
TEST(Semaphore, TimeOutsRacingGiversConserveUnits)
{
  watchdog dog("semaphore time-out race");
  constexpr int givers = 4;
  constexpr int units_per_giver = 5000;
  constexpr int total = givers * units_per_giver;
  semaphore_holder s(0);
  std::atomic<int> taken{0};
  std::atomic<bool> giving_done{false};

  std::vector<std::thread> threads;
  for (int i = 0; i < 6; ++i)
    threads.emplace_back([&, i] {
      // Threads 0 and 3 only try, and the other four wait 1 ms, so that both ways of failing race
      // the givers.
      const int timeout = i % 3 == 0 ? 0 : 1;
      while (!giving_done.load() || s.sem->count.load() > 0)
        if (UTL_semaphore_dec(s.sem, timeout)) ++taken;
    });
  std::vector<std::thread> giver_threads;
  // Half the givers give one unit at a time, half in batches.
  constexpr int batch = 5;
  for (int g = 0; g < givers; ++g)
    giver_threads.emplace_back([&, g] {
      // The batch size divides 5000 exactly, so a batch giver hands out 1000 batches of 5, as many
      // units as a single giver.
      if (g % 2 == 0)
        for (int u = 0; u < units_per_giver; ++u) UTL_semaphore_inc(s.sem);
      else
        for (int u = 0; u < units_per_giver; u += batch) UTL_semaphore_inc_n(s.sem, batch);
    });
  for (std::thread& t : giver_threads) t.join();
  // Set after the givers are joined, so a taker that sees it knows that no more units will come.
  giving_done = true;
  for (std::thread& t : threads) t.join();

  // Adding what is left makes the sum hold even if the takers stop before the semaphore is empty:
  // 4 * 5000 = 20000 units, each either taken or still counted.
  EXPECT_EQ(taken.load() + s.sem->count.load(), total);
  EXPECT_GE(s.sem->count.load(), 0);
}
