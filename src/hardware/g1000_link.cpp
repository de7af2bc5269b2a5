/*
 * Runs a worker thread that makes one pass over the external avionics after a wait of at most 9
 * ms, or sooner when tickled. The queue lock covers the wake-up count and the quit flag, and the
 * data lock covers device state during a pass. The two are never held together here, so a tickle
 * need not wait for a pass to end. Each device kind has its own countdown, which lets different
 * periods share one pass.
 */
#include "hardware/g1000_link.h"

#include <chrono>
#include <condition_variable>
#include <thread>

#include "hardware/g1000_send.h"
#include "hardware/g1000_state.h"
#include "hardware/g430_out.h"
#include "hardware/hard.h"

std::mutex g1000_g430_data_lock;

namespace {

constexpr auto pass_wait = std::chrono::milliseconds(9);
constexpr float pass_sec = 0.01f;
constexpr int first_serial_kind = 4;
constexpr int serial_kinds = 6;  // kinds 4 to 9
constexpr float fsim_period = 1.0f;
constexpr float wgps_period = 0.025f;

// The thread's message queue: pending wake-ups and the quit request.
struct link_state {
  std::mutex lock;
  std::condition_variable wake;
  int wakeups = 0;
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

// One countdown per serial kind 4 to 9, the link thread's own.
float time_until_send[serial_kinds] = {};
float time_until_g1000 = 0.0f;
constexpr float g1000_period = 0.025f;

void worker_main()
{
  link_state& s = link();
  for (;;) {
    {
      std::unique_lock<std::mutex> guard(s.lock);
      s.wake.wait_for(guard, pass_wait, [&s] { return s.quit || s.wakeups > 0; });
      if (s.quit) return;
      // Wake-ups are counted, not merged: three tickles during a pass give three more passes
      // without a wait.
      if (s.wakeups > 0) --s.wakeups;
    }
    g1000_g430_pass();
  }
}

}  // namespace

void g1000_g430_pass()
{
  std::lock_guard<std::mutex> data(g1000_g430_data_lock);
  if (hard.use_this_enum(hard_kind_g1000)) {
    time_until_g1000 -= pass_sec;
    if (time_until_g1000 < 0.0f) {
      SEND_G1000_VARS();
      // Adding the period keeps the overshoot. From 0, pass 1 reaches -0.01 and sends, leaving
      // 0.015; pass 3 reaches -0.005 and sends again.
      time_until_g1000 += g1000_period;
    }
  }
  for (int k = 0; k < serial_kinds; ++k) {
    const int kind = first_serial_kind + k;
    if (!hard.use_this_enum(kind)) continue;
    time_until_send[k] -= pass_sec;
    if (!(time_until_send[k] < 0.0f)) continue;
    const int unit = kind % 2 == 0 ? 0 : 1;
    if (kind <= 7) {
      write_g430_fsim_port(kind, unit);
      time_until_send[k] += fsim_period;
    } else {
      write_g430_wgps_port(kind, unit);
      time_until_send[k] += wgps_period;
    }
  }
}

void start_g1000_g430_thread()
{
  link_state& s = link();
  if (s.worker.joinable()) return;
  {
    std::lock_guard<std::mutex> data(g1000_g430_data_lock);
    g1000 = g1000_class{};
    g1000.terrain_test_request = 1;
    g1000.xpdr_state[1] = 3;
    for (gia_data_type& g : g1000.gia) g.bytes[115] = 5;
  }
  s.quit = false;
  s.wakeups = 0;
  s.worker = std::thread(worker_main);
}

void tickle_g1000_g430_thread()
{
  link_state& s = link();
  {
    std::lock_guard<std::mutex> guard(s.lock);
    ++s.wakeups;
  }
  s.wake.notify_one();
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
  // The caller must not hold the data lock: the worker may need it to finish its last pass, and
  // the join would then never return.
  s.worker.join();
}

bool g1000_g430_thread_running() { return link().worker.joinable(); }
