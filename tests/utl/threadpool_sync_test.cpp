/*
 * Checks a sync, a task queued once per worker that gathers all of them and runs a callback on the
 * last arrival. The probe collects counts from the subclass and the callback, and outlives the
 * syncs that write to it. In queue_me the third argument asks for deletion afterwards and the
 * fourth picks the front of the queue.
 */
#include "utl/threadpool_sync.h"

#include <gtest/gtest.h>

#include <atomic>

#include "support/watchdog.h"
#include "utl/threadpool.h"

namespace {

struct sync_probe {
  std::atomic<int> entered{0};  // workers that reached the sync
  std::atomic<int> calls{0};
  std::atomic<int> entered_at_call{0};
  std::atomic<int> deleted{0};
};

class counted_sync : public UTL_threadpool_sync {
 public:
  counted_sync(UTL_threadpool* pool, sync_probe* probe) : UTL_threadpool_sync(pool, "sync"), probe_(probe) {}
  ~counted_sync() override { ++probe_->deleted; }
  int do_it(int worker) override
  {
    // Counted before the base call, which may run the callback. Otherwise the last worker would be
    // missing, and three workers would show as 2.
    ++probe_->entered;
    return UTL_threadpool_sync::do_it(worker);
  }

 private:
  sync_probe* probe_;
};

void on_last(void* arg)
{
  auto* probe = static_cast<sync_probe*>(arg);
  probe->entered_at_call = probe->entered.load();
  ++probe->calls;
}

}  // namespace

TEST(Sync, CallbackRunsOnceOnTheLastArrivalAndThePoolDeletesOnce)
{
  watchdog dog("sync");
  sync_probe probe;
  UTL_threadpool pool(3);
  // The pool deletes the sync once the gathering ends, so it must not be touched after queue_me.
  auto* sync = new counted_sync(&pool, &probe);
  sync->queue_me(on_last, &probe, 1, 1);
  ASSERT_TRUE(wait_until([&] { return pool.empty() == 1; }));
  EXPECT_EQ(probe.calls.load(), 1);
  EXPECT_EQ(probe.entered_at_call.load(), 3);
  EXPECT_EQ(probe.deleted.load(), 1);
}

TEST(Sync, WithoutWorkersNothingIsQueued)
{
  sync_probe probe;
  UTL_threadpool pool(0);
  {
    counted_sync sync(&pool, &probe);
    sync.queue_me(on_last, &probe, 0, 1);
    EXPECT_EQ(pool.empty(), 1);
  }
  EXPECT_EQ(probe.calls.load(), 0);
}

TEST(Sync, StressRepeatedGatherings)
{
  watchdog dog("sync stress");
  constexpr int rounds = 1000;
  UTL_threadpool pool(8);
  sync_probe probe;
  for (int round = 0; round < rounds; ++round) {
    auto* sync = new counted_sync(&pool, &probe);
    // If 5 of 8 workers sat in one sync and a newer one cut in, the other 3 would enter that, and
    // neither would ever reach 8.
    sync->queue_me(on_last, &probe, 1, 0);  // a block at the front would split a gathering
  }
  ASSERT_TRUE(wait_until([&] { return pool.empty() == 1; }));
  EXPECT_EQ(probe.calls.load(), rounds);
  EXPECT_EQ(probe.deleted.load(), rounds);
}

TEST(Sync, KeptSyncCanGatherAgain)
{
  watchdog dog("sync reuse");
  sync_probe probe;
  UTL_threadpool pool(4);
  counted_sync sync(&pool, &probe);
  for (int round = 1; round <= 50; ++round) {
    sync.queue_me(on_last, &probe, 0, 1);
    // The previous gathering must be over before the same object is queued again.
    ASSERT_TRUE(wait_until([&] { return pool.empty() == 1; }));
    EXPECT_EQ(probe.calls.load(), round);
  }
  EXPECT_EQ(probe.deleted.load(), 0);
}
