// The panel background rebuild: on the main thread, or handed to a worker
// that the frame never waits for.
#include "world/async_panel_update.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "shell/shell_globals.h"
#include "ui/wins.h"
#include "utl/threadpool.h"

namespace {

// A window that has no background picture: the rebuild only records the
// lighting it was given, which it does first, and needs no OpenGL.
constexpr int window_without_picture = 5;

// A rebuild that holds its worker until the test opens the gate.
class gated_update : public async_panel_update {
 public:
  int do_it(int worker) override
  {
    ++started;
    while (!open.load()) std::this_thread::yield();
    return async_panel_update::do_it(worker);
  }
  std::atomic<int> started{0};
  std::atomic<bool> open{false};
};

template <class Pred>
bool eventually(Pred pred)
{
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!pred())
    if (std::chrono::steady_clock::now() > deadline) return false;
    else std::this_thread::yield();
  return true;
}

class async_panel : public ::testing::Test {
 protected:
  void SetUp() override { wins.cur_win = window_without_picture; }
  void TearDown() override
  {
    wins = wins_class{};
    back_tex_lite = back_tex_built_lite = back_tex_lighting{};
  }
  static void light(float level) { back_tex_lite.ambience[0] = static_cast<int>(256.0f * level); }
  static float built() { return static_cast<float>(back_tex_built_lite.ambience[0]) / 256.0f; }
};

TEST_F(async_panel, RebuildsInTheFrameUnlessALightingChangeCanGoToAWorker)
{
  struct route_case {
    const char* name;
    int changed, cpus, threaded_gl;
    bool with_pool;
    panel_rebuild want;
  } cases[] = {
      {"no lighting change", 0, 4, 1, true, panel_rebuild::synchronous},
      {"one processor", 1, 1, 1, true, panel_rebuild::synchronous},
      {"no threaded OpenGL", 1, 4, 0, true, panel_rebuild::synchronous},
      {"no pool", 1, 4, 1, false, panel_rebuild::synchronous},
      {"all there", 1, 2, 1, true, panel_rebuild::queued},
  };
  for (const route_case& c : cases) {
    UTL_threadpool pool(0);  // nothing runs, so a queued task stays visible
    async_panel_update task;
    light(0.25f);
    back_tex_built_lite = back_tex_lighting{};
    UTL_threadpool* const p = c.with_pool ? &pool : nullptr;
    const panel_rebuild got = async_panel_rebuild(task, p, c.changed, c.cpus, c.threaded_gl);
    EXPECT_EQ(got, c.want) << c.name;
    const bool queued = c.want == panel_rebuild::queued;
    EXPECT_EQ(built(), queued ? 1.0f : 0.25f) << c.name << ": a synchronous rebuild happens at once";
    EXPECT_EQ(task.busy.load(), queued ? 1 : 0) << c.name;
    EXPECT_EQ(pool.pending.load(), queued ? 1 : 0) << c.name;
    const std::set<UTL_pool_task*> mine{&task};
    pool.remove_tasks(&mine);
  }
}

TEST_F(async_panel, FrameNeverWaitsDropsChangesWhileBusyAndReusesTheTask)
{
  UTL_threadpool pool(1);
  gated_update task;

  light(0.125f);
  ASSERT_EQ(async_panel_rebuild(task, &pool, 1, 2, 1), panel_rebuild::queued);
  ASSERT_TRUE(eventually([&] { return task.started.load() == 1; }));
  // The rebuild is running on the worker, and the frame has gone on.
  EXPECT_EQ(task.busy.load(), 1);

  // The main thread relights meanwhile; that change is dropped, and the
  // running rebuild keeps the colours it was queued with.
  light(0.625f);
  EXPECT_EQ(async_panel_rebuild(task, &pool, 1, 2, 1), panel_rebuild::dropped);
  EXPECT_EQ(pool.pending.load(), 1);
  task.open = true;
  ASSERT_TRUE(eventually([&] { return task.busy.load() == 0 && pool.empty(); }));
  EXPECT_EQ(built(), 0.125f);
  EXPECT_EQ(task.started.load(), 1);

  // The same object goes again on the next change: the pool did not free it.
  ASSERT_EQ(async_panel_rebuild(task, &pool, 1, 2, 1), panel_rebuild::queued);
  ASSERT_TRUE(eventually([&] { return task.busy.load() == 0 && pool.empty(); }));
  EXPECT_EQ(task.started.load(), 2);
  EXPECT_EQ(built(), 0.625f);
}

}  // namespace
