/*
 * Exercises the message queue from one thread and then from several. Writes add items under a lock
 * and units to the semaphore in q.items, and a read takes a unit before it takes an item. The
 * tests therefore watch items->count as well as the results: it is positive for items ready, and
 * negative while readers wait. Edits run a callback on the locked list, and the last tests check
 * that count and list still agree when an edit or many threads interfere.
 */
#include "utl/message_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "support/watchdog.h"

namespace {

using text_queue = UTL_message_queue<const char*>;

// A time-out of 0 makes the read return null once the queue is empty, which ends the loop. A null
// item would end it too, so this serves only queues without one.
std::string drain(text_queue* q)
{
  std::string order;
  while (const char* item = UTL_message_queue_read(q, 0)) order += item;
  return order;
}

// Removes "b" and "d", and reverses what is left.
int drop_b_and_d(std::vector<const char*>& items, void*)
{
  const auto before = items.size();
  // erase_if keeps the order of the survivors, so a b c d e becomes a c e here and e c a after the
  // reversal.
  std::erase_if(items, [](const char* s) { return *s == 'b' || *s == 'd'; });
  std::reverse(items.begin(), items.end());
  return static_cast<int>(before - items.size());
}

}  // namespace

TEST(MessageQueue, ReadsInWriteOrder)
{
  text_queue q;
  for (const char* s : {"a", "b", "c"}) UTL_message_queue_write(&q, s);
  EXPECT_EQ(drain(&q), "abc");
}

TEST(MessageQueue, MultiWriteGoesInAsOneBlockAtEitherEnd)
{
  const char* block[] = {"x", "y"};
  for (int front : {1, 0}) {
    text_queue q;
    UTL_message_queue_write(&q, "a");
    UTL_message_queue_write(&q, "b");
    UTL_message_queue_multi_write(&q, block, 2, front);
    // A block of no items must change neither the order nor the count.
    UTL_message_queue_multi_write(&q, block, 0, front);
    EXPECT_EQ(drain(&q), front ? "xyab" : "abxy");
    EXPECT_EQ(q.items->count.load(), 0);
  }
}

TEST(MessageQueue, ReadTimeOuts)
{
  watchdog dog("queue reads");
  text_queue q;
  EXPECT_EQ(UTL_message_queue_read(&q, 0), nullptr);
  // The timed-out read must give its unit back. If the count stayed at -1, the writer's wait below
  // would end before the reader had begun to wait.
  EXPECT_EQ(UTL_message_queue_read(&q, 20), nullptr);

  std::thread writer([&] {
    ASSERT_TRUE(wait_until([&] { return q.items->count.load() < 0; }));  // the reader sleeps
    UTL_message_queue_write(&q, "late");
  });
  EXPECT_STREQ(UTL_message_queue_read(&q, -1), "late");
  writer.join();
}

TEST(MessageQueue, NullIsAnItem)
{
  text_queue q;
  UTL_message_queue_write(&q, static_cast<const char*>(nullptr));
  // A null result also stands for a time-out, so the count going from 1 to 0 is what shows that
  // the null was stored and read as an item.
  EXPECT_EQ(q.items->count.load(), 1);
  EXPECT_EQ(UTL_message_queue_read(&q, -1), nullptr);
  EXPECT_EQ(q.items->count.load(), 0);
  EXPECT_TRUE(q.list.empty());
}

TEST(MessageQueue, EditRemovesAndReorders)
{
  text_queue q;
  for (const char* s : {"a", "b", "c", "d", "e"}) UTL_message_queue_write(&q, s);
  EXPECT_EQ(UTL_message_queue_edit(&q, drop_b_and_d, nullptr), 2);
  EXPECT_EQ(drain(&q), "eca");
  // Five writes, two removals and three reads end at 0 only if the edit takes the units of the
  // removed items out of the count as well.
  EXPECT_EQ(q.items->count.load(), 0);
}

namespace {

struct edit_race {
  text_queue* q;
  std::unique_ptr<std::thread> reader;
  // Atomic because the reader's thread stores it while the test's thread looks at it. It stays
  // null until the read has returned.
  std::atomic<const char*> got{nullptr};
};

// Runs under the queue's lock: starts a reader, lets it take the unit of
// the only item (it then blocks on the lock), and removes that item.
int remove_under_a_waiting_reader(std::vector<const char*>& items, void* context)
{
  auto* race = static_cast<edit_race*>(context);
  race->reader = std::make_unique<std::thread>([race] { race->got = UTL_message_queue_read(race->q, -1); });
  // The one write left the count at 1, and the reader's take brings it to 0. Only then is the item
  // removed, so the reader holds a unit for an item that no longer exists.
  EXPECT_TRUE(wait_until([&] { return race->q->items->count.load() == 0; }));
  items.clear();
  return 1;
}

}  // namespace

TEST(MessageQueue, ReaderWhoseItemWasEditedAwayWaitsForTheNext)
{
  watchdog dog("edit under a reader");
  text_queue q;
  edit_race race{&q, nullptr};
  UTL_message_queue_write(&q, "gone");
  EXPECT_EQ(UTL_message_queue_edit(&q, remove_under_a_waiting_reader, &race), 1);
  // The edit takes off the unit of the removed item, so the count goes from 0 to -1, which stands
  // for one waiting reader.
  ASSERT_TRUE(wait_until([&] { return q.items->count.load() == -1; }));  // waiting again
  EXPECT_EQ(race.got.load(), nullptr);
  UTL_message_queue_write(&q, "next");
  race.reader->join();
  EXPECT_STREQ(race.got.load(), "next");
}

// Several writers and readers: every item is read exactly once, and items of
// one writer arrive in the order it wrote them.
TEST(MessageQueue, ManyWritersAndReadersLoseAndRepeatNothing)
{
  watchdog dog("queue stress");
  constexpr int writers = 4;
  constexpr int per_writer = 20000;
  UTL_message_queue<long*> q;
  std::vector<long> values(writers * per_writer);
  // Each value equals its own index, so a reader can tell the writer from it: 40005 / 20000 is 2,
  // the item numbered 5 of writer 2.
  for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<long>(i);

  std::vector<std::thread> threads;
  std::vector<std::vector<long>> read_by(3);
  // With no time limit a null can only be an item, so each reader runs until it takes one of the
  // nulls written at the end.
  for (int r = 0; r < 3; ++r)
    threads.emplace_back([&, r] {
      while (long* v = UTL_message_queue_read(&q, -1)) read_by[r].push_back(*v);
    });
  std::vector<std::thread> writer_threads;
  for (int w = 0; w < writers; ++w)
    writer_threads.emplace_back([&, w] {
      for (int i = 0; i < per_writer; ++i) {
        long* v = &values[w * per_writer + i];
        // Every third item goes through the block write, at the back, so that both ways of writing
        // compete with each other.
        if (i % 3 == 0)
          UTL_message_queue_multi_write(&q, &v, 1, 0);
        else
          UTL_message_queue_write(&q, v);
      }
    });
  for (std::thread& t : writer_threads) t.join();
  // The writers have been joined, so the nulls lie behind all values. One per reader is needed,
  // since a reader stops at its first.
  for (int r = 0; r < 3; ++r) UTL_message_queue_write(&q, static_cast<long*>(nullptr));
  for (std::thread& t : threads) t.join();

  std::vector<int> count(values.size(), 0);
  for (const auto& list : read_by) {
    // Starting at -1 lets value 0, the first of writer 0, pass the strict comparison.
    std::vector<long> last(writers, -1);
    for (long v : list) {
      ++count[v];
      EXPECT_GT(v, last[v / per_writer]);  // one writer's items stay in order
      last[v / per_writer] = v;
    }
  }
  EXPECT_EQ(std::count(count.begin(), count.end(), 1), static_cast<long>(values.size()));
}
