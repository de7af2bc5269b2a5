/*
 * Checks asynchronous calls with and without pool threads: with none, the function runs inside the
 * starting call; otherwise the caller polls until it ends. Each test starts the thread layer
 * itself, and the fixture shuts it down and restores the globals.
 */
#include "shell/thread_async.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "ogl/gl_ext.h"
#include "shell/thread_wrapper.h"
#include "support/watchdog.h"
#include "utl/cmdline.h"
#include "utl/threadpool.h"

namespace {

class AsyncCall : public ::testing::Test {
 protected:
  void TearDown() override
  {
    THREAD_shutdown();
    cmdline.clear();
    glExt.threaded_avail = 1;
  }
  void start_layer(const char* workers_option)
  {
    const char* argv[] = {"zarvex", workers_option};
    cmdline.clear();
    cmdline.init_unix(2, argv);
    THREAD_init();
    THREAD_make_workers();
  }
};

// Adds the pointer's numeric value to itself, so 21 comes back as 42.
void* double_it(void* arg) { return static_cast<char*>(arg) + reinterpret_cast<uintptr_t>(arg); }

void* wait_at_gate(void* g)
{
  static_cast<gate*>(g)->wait();
  return g;
}

}  // namespace

TEST_F(AsyncCall, WithoutWorkersTheCallRunsBeforeReturning)
{
  // Must come before start_layer: the pool then gets no threads, although the option asks for 4.
  glExt.threaded_avail = 0;
  start_layer("--num_workers=4");
  ASSERT_EQ(g_threadpool->get_num_threads(), 0);
  THREAD_call* call = THREAD_run_async(double_it, reinterpret_cast<void*>(21));
  EXPECT_EQ(call->result, reinterpret_cast<void*>(42));
  EXPECT_EQ(THREAD_is_done(call, 0), 1);
  EXPECT_EQ(THREAD_cleanup(call), reinterpret_cast<void*>(42));
}

TEST_F(AsyncCall, OnWorkersTheCallerPollsUntilDone)
{
  watchdog dog("async call");
  start_layer("--num_workers=2");
  // The closed gate holds the worker, so the first poll must find the call unfinished.
  gate g;
  THREAD_call* call = THREAD_run_async(wait_at_gate, &g);
  EXPECT_STREQ(call->get_debug_name(), "THREAD_call async call");
  EXPECT_EQ(THREAD_is_done(call, 0), 0);
  g.open();
  EXPECT_EQ(THREAD_is_done(call, -1), 1);
  EXPECT_EQ(THREAD_cleanup(call), &g);
}
