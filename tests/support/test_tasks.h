#pragma once
// Pool tasks for tests: any function as a task, and a task whose deletion
// is observable.
#include <atomic>
#include <functional>
#include <utility>

#include "utl/pool_task.h"

class fn_task : public UTL_pool_task {
 public:
  explicit fn_task(std::function<int(int)> body, std::atomic<int>* deleted = nullptr)
      : body_(std::move(body)), deleted_(deleted)
  {
  }
  ~fn_task() override
  {
    if (deleted_) ++*deleted_;
  }
  int do_it(int worker) override { return body_(worker); }
  const char* get_debug_name() override { return "fn_task"; }

 private:
  std::function<int(int)> body_;
  std::atomic<int>* deleted_;
};
