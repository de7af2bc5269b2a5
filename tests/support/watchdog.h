#pragma once
// Bounds for concurrency tests. The limits are generous: only a hang (a
// lost wake-up, a deadlock) reaches them, never a slow machine.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Polls `done` until it holds; false when `limit` passed first. The polls
// come at once at first and then further apart, up to 50 ms: what a thread
// does in microseconds is seen as quickly, while a long wait on a running
// program's window or log leaves the cores to the program (polled every
// millisecond, an end-to-end test took a whole core of the two CI has).
bool wait_until(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60));

// Ends the process with a message when not destroyed within `limit`, so a
// deadlock fails the test instead of hanging the suite.
class watchdog {
 public:
  explicit watchdog(const char* what, std::chrono::seconds limit = std::chrono::seconds(60));
  ~watchdog();
  watchdog(const watchdog&) = delete;
  watchdog& operator=(const watchdog&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool disarmed_ = false;
  std::thread thread_;
};

// A door that blocked threads wait at until it is opened.
class gate {
 public:
  void open();
  void wait();

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool open_ = false;
};
