/*
 * Keeps a hung test from waiting forever and lets tests hold threads back. Polling checks the
 * clock only between calls of the condition; the two classes instead set a flag under a mutex and
 * then notify. Their waiters test that flag, so a notification sent before the wait starts is not
 * lost.
 */
#include "support/watchdog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

bool wait_until(const std::function<bool()>& done, std::chrono::seconds limit)
{
  constexpr std::chrono::microseconds longest_pause(50000);
  const auto give_up = std::chrono::steady_clock::now() + limit;
  std::chrono::microseconds pause(100);
  while (!done()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, longest_pause);
  }
  return true;
}

watchdog::watchdog(const char* what, std::chrono::seconds limit)
    : thread_([this, what, limit] {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!cv_.wait_for(lock, limit, [this] { return disarmed_; })) {
          std::fprintf(stderr, "watchdog: %s did not finish in %lld s (hang)\n", what,
                       static_cast<long long>(limit.count()));
          // _Exit runs no destructors or exit handlers, which could themselves block on the stuck
          // threads.
          std::_Exit(1);
        }
      })
{
}

watchdog::~watchdog()
{
  {
    std::lock_guard<std::mutex> lock(mutex_);
    disarmed_ = true;
  }
  cv_.notify_all();
  thread_.join();
}

void gate::open()
{
  {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
  }
  cv_.notify_all();
}

void gate::wait()
{
  std::unique_lock<std::mutex> lock(mutex_);
  cv_.wait(lock, [this] { return open_; });
}
