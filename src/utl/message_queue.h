#pragma once
// The thread-safe first-in, first-out queue of the program: a list of
// pointers behind a critical section, with a semaphore counting the items
// so that readers wait for work without holding the lock. The queue never
// owns what its pointers point to; a null item is a legal item.
#include <pthread.h>

#include <cstddef>
#include <list>
#include <vector>

#include "utl/critical_section.h"
#include "utl/semaphore.h"

template <class T>
struct UTL_message_queue {
  UTL_message_queue()
  {
    UTL_critical_section_create(&lock);
    UTL_semaphore_create(&items, 0);
  }
  // No thread may be inside an operation of the queue. Nodes still listed
  // are freed; their items are not touched.
  ~UTL_message_queue()
  {
    UTL_critical_section_destroy(&lock);
    UTL_semaphore_destroy(items);
  }
  UTL_message_queue(const UTL_message_queue&) = delete;
  UTL_message_queue& operator=(const UTL_message_queue&) = delete;

  pthread_mutex_t lock;    // held only for list changes, never while waiting
  UTL_semaphore* items;    // one unit per listed item when no call is under way
  std::list<T> list;       // oldest first
  // Nodes of items already read, kept for the next writes: a queue that
  // carries the same number of items every frame allocates only at first.
  std::list<T> spare;
};

// May remove items and reorder them, never add; returns how many it
// removed. Runs under the queue's lock, so it must not call the queue.
template <class T>
using UTL_message_queue_edit_func = int (*)(std::vector<T>& items, void* context);

// Writes n items, item(i) for i = 0 to n - 1, as one block at the back (or
// the front) of the queue.
template <class T, class Item>
void UTL_message_queue_block_write(UTL_message_queue<T>* q, Item item, int n, int front)
{
  if (n <= 0) return;
  // Spare nodes are taken, and missing ones made, outside the lock; the
  // lock covers only the splices.
  std::list<T> block;
  {
    UTL_critical_section_guard guard(&q->lock);
    auto end = q->spare.begin();
    for (int i = 0; i < n && end != q->spare.end(); ++i) ++end;
    block.splice(block.begin(), q->spare, q->spare.begin(), end);
  }
  auto node = block.begin();
  for (int i = 0; i < n; ++i) {
    if (node != block.end())
      *node++ = item(i);
    else
      block.push_back(item(i));
  }
  {
    UTL_critical_section_guard guard(&q->lock);
    q->list.splice(front ? q->list.begin() : q->list.end(), block);
  }
  UTL_semaphore_inc_n(q->items, n);
}

template <class T>
void UTL_message_queue_multi_write(UTL_message_queue<T>* q, const T* first, int n, int front)
{
  UTL_message_queue_block_write(q, [first](int i) { return first[i]; }, n, front);
}

// n copies of one item as one block.
template <class T>
void UTL_message_queue_copies_write(UTL_message_queue<T>* q, T item, int n, int front)
{
  UTL_message_queue_block_write(q, [item](int) { return item; }, n, front);
}

template <class T>
void UTL_message_queue_write(UTL_message_queue<T>* q, T item)
{
  UTL_message_queue_multi_write(q, &item, 1, 0);
}

// The oldest item, or a null one when none was taken within the time-out.
template <class T>
T UTL_message_queue_read(UTL_message_queue<T>* q, int timeout_ms)
{
  for (;;) {
    if (!UTL_semaphore_dec(q->items, timeout_ms)) return T{};
    std::list<T> taken;
    {
      UTL_critical_section_guard guard(&q->lock);
      if (!q->list.empty()) taken.splice(taken.begin(), q->list, q->list.begin());
    }
    if (!taken.empty()) {
      T item = taken.front();
      UTL_critical_section_guard guard(&q->lock);
      q->spare.splice(q->spare.end(), taken);
      return item;
    }
    // An edit removed the item our unit stood for.
    if (timeout_ms != -1) return T{};
  }
}

// Under the queue's lock, after `removed` items left the list.
template <class T>
void UTL_message_queue_take_back_units(UTL_message_queue<T>* q, int removed)
{
  // Readers that already took the units of removed items find the list
  // short instead; they are the ones whose try here fails.
  for (int i = 0; i < removed; ++i)
    if (!UTL_semaphore_dec(q->items, 0)) break;
}

template <class T>
int UTL_message_queue_edit(UTL_message_queue<T>* q, UTL_message_queue_edit_func<T> edit, void* context)
{
  UTL_critical_section_guard guard(&q->lock);
  std::vector<T> items(q->list.begin(), q->list.end());
  const int removed = edit(items, context);
  q->list.assign(items.begin(), items.end());
  UTL_message_queue_take_back_units(q, removed);
  return removed;
}

// Removes up to `at_most` items equal to `item`, oldest first, keeping the
// order of the rest; returns how many it removed. Unlike an edit it moves
// nodes only, so it allocates nothing and may run every frame.
template <class T>
int UTL_message_queue_remove(UTL_message_queue<T>* q, const T& item, int at_most)
{
  UTL_critical_section_guard guard(&q->lock);
  int removed = 0;
  for (auto it = q->list.begin(); it != q->list.end() && removed < at_most;) {
    const auto here = it++;
    if (*here != item) continue;
    q->spare.splice(q->spare.end(), q->list, here);
    ++removed;
  }
  UTL_message_queue_take_back_units(q, removed);
  return removed;
}
