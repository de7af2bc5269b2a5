#include "hardware/g1000_link.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// The worker sleeps on its message queue until told to quit; no device is
// attached yet, so quit is the only message.
struct link_state {
  std::mutex lock;
  std::condition_variable wake;
  bool quit = false;
  std::thread worker;
};

// Never destroyed: an exit that skips the stop must not find a joinable
// thread in a static destructor.
link_state& link()
{
  static link_state* s = new link_state;
  return *s;
}

void worker_main()
{
  link_state& s = link();
  std::unique_lock<std::mutex> guard(s.lock);
  s.wake.wait(guard, [&s] { return s.quit; });
}

}  // namespace

void start_g1000_g430_thread()
{
  link_state& s = link();
  if (s.worker.joinable()) return;
  s.quit = false;
  s.worker = std::thread(worker_main);
}

void stop_g1000_g430_thread()
{
  link_state& s = link();
  if (!s.worker.joinable()) return;
  {
    std::lock_guard<std::mutex> guard(s.lock);
    s.quit = true;
  }
  s.wake.notify_one();
  s.worker.join();
}

bool g1000_g430_thread_running() { return link().worker.joinable(); }
