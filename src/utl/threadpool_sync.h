#pragma once
// Gathers every worker of a pool at one point, runs a callback on the last
// one to arrive while the others wait, then releases them all. Queue it
// again only after every copy has left it.
#include <atomic>
#include <cstdint>

#include "utl/pool_task.h"
#include "utl/semaphore.h"

class UTL_threadpool;

class UTL_threadpool_sync : public UTL_pool_task {
 public:
  using callback_t = void (*)(void*);

  // `name` must outlive the sync (a literal).
  UTL_threadpool_sync(UTL_threadpool* pool, const char* name);
  ~UTL_threadpool_sync() override;
  UTL_threadpool_sync(const UTL_threadpool_sync&) = delete;
  UTL_threadpool_sync& operator=(const UTL_threadpool_sync&) = delete;

  // One copy per worker. With `delete_when_done` the pool deletes the sync
  // once, after the last worker left it.
  void queue_me(callback_t callback, void* argument, int delete_when_done, int front);

  int do_it(int worker) override;
  const char* get_debug_name() override { return name; }

 private:
  UTL_semaphore* release = nullptr;
  UTL_threadpool* pool;
  callback_t callback = nullptr;
  void* argument = nullptr;
  std::atomic<int32_t> arrived{0};  // workers inside the sync
  int expected = 0;
  int delete_when_done = 0;
  const char* name;
};
