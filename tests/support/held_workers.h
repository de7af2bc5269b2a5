#pragma once
// Every worker of a pool kept busy in a task of its own until the gate
// opens: a pool whose workers do not come when they are woken.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "support/test_tasks.h"
#include "support/watchdog.h"
#include "utl/threadpool.h"

struct held_workers {
  explicit held_workers(UTL_threadpool& pool)
  {
    for (int i = 0; i < pool.get_num_threads(); ++i) {
      tasks.push_back(std::make_unique<fn_task>([this](int) {
        ++started;
        g.wait();
        return 0;
      }));
      pool.queue_task(tasks.back().get(), 0);
    }
    EXPECT_TRUE(wait_until([&] { return started.load() == pool.get_num_threads(); }));
  }
  held_workers(const held_workers&) = delete;
  held_workers& operator=(const held_workers&) = delete;

  gate g;
  std::atomic<int> started{0};
  std::vector<std::unique_ptr<fn_task>> tasks;
};
