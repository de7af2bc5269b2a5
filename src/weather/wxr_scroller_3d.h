#pragma once
// A scrolling window of NX x NY x NZ cells: cells that stay inside when the
// window moves keep their contents, cells that leave are dropped, cells that
// come in get a build task that makes their bucket on the worker pool and
// hands it back through the main thread's run loop. Main thread only, but
// for the tasks' pool step; the tasks' killed flag is the one shared word.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "shell/alerts.h"
#include "shell/thread_wrapper.h"
#include "utl/pool_task.h"
#include "utl/runloop.h"
#include "utl/threadpool.h"

template <class B, class D, int NX, int NY, int NZ>
class UTL_scroller_3d;

// Builds the bucket of one cell: first on a pool worker, then on the main
// thread, where it gives the bucket to its cell or throws it away.
template <class B, class D, int NX, int NY, int NZ>
class UTL_bucket_task : public UTL_pool_task, public UTL_runloop_task {
 public:
  using scroller_t = UTL_scroller_3d<B, D, NX, NY, NZ>;
  using source_t = typename B::source_type;
  UTL_bucket_task(const D& d, scroller_t* s, std::shared_ptr<const source_t> src)
      : descrip(d), scroller(s), source(std::move(src))
  {
    scroller->track(this);
  }
  ~UTL_bucket_task() override
  {
    delete bucket;
    if (scroller) scroller->untrack(this);
  }

  int do_it(int worker) override
  {
    int expected = 0;
    // A compare that changes nothing reads the flag with full ordering.
    killed.compare_exchange_strong(expected, 0);
    if (expected == 1) return 1;
    bucket = source ? new B(descrip, worker, *source) : new B(descrip, worker);
    // The bucket no longer reads the source: let it go on this thread.
    source.reset();
    UTL_runloop_queue(this);
    return 0;
  }
  const char* get_debug_name() override { return "bucket-filling"; }
  const char* get_runloop_name() override { return "bucket-filling"; }

  void do_runloop_work() override
  {
    if (killed.load() == 0) {
      const int x = descrip.lon_idx - scroller->origin_x, y = descrip.alt_idx - scroller->origin_y,
                z = descrip.lat_idx - scroller->origin_z;
      if (x >= 0 && x < NX && y >= 0 && y < NY && z >= 0 && z < NZ) {
        auto& cell = scroller->cells[x][y][z];
        bucket->finish_on_main_thread();
        cell.bucket = bucket;
        cell.task = nullptr;
        bucket = nullptr;
      }
    }
    delete this;
  }

  // Main thread: the grid no longer wants this task's bucket.
  void kill_me()
  {
    int expected = 0;
    if (!killed.compare_exchange_strong(expected, 1))
      __MACIBM_alert(0, "already killed, how", "", "", "", t_crash, __FILE__, __LINE__);
  }

  std::atomic<std::int32_t> killed{0};
  D descrip;
  // The grid, which outlives every task it made.
  scroller_t* scroller;
  B* bucket = nullptr;
  // What the build reads, kept alive while the task waits or builds.
  std::shared_ptr<const source_t> source;
};

template <class B, class D, int NX, int NY, int NZ>
class UTL_scroller_3d {
 public:
  using task_t = UTL_bucket_task<B, D, NX, NY, NZ>;
  struct cell_rec {
    task_t* task = nullptr;  // pending build, owned by the pool or the run loop
    B* bucket = nullptr;     // built bucket, owned here
  };

  // Describes the absolute cell (x, y, z) for a new build after a move by
  // (dx, dy, dz); force asks for a full rebuild. Nonzero builds the cell.
  virtual int queue_bucket(int x, int y, int z, int dx, int dy, int dz, int force, D& d) = 0;

  // Moves the window's first cell to (x, y, z), keeping what stays inside.
  void scroll_to(int x, int y, int z)
  {
    cell_rec moved[NX][NY][NZ] = {};
    for (int i = 0; i < NX; ++i)
      for (int j = 0; j < NY; ++j)
        for (int k = 0; k < NZ; ++k) {
          const long long oi = static_cast<long long>(x) + i - origin_x, oj = static_cast<long long>(y) + j - origin_y,
                          ok = static_cast<long long>(z) + k - origin_z;
          if (oi < 0 || oi >= NX || oj < 0 || oj >= NY || ok < 0 || ok >= NZ) continue;
          moved[i][j][k] = cells[oi][oj][ok];
          cells[oi][oj][ok] = cell_rec{};
        }
    drop_all();
    for (int i = 0; i < NX; ++i)
      for (int j = 0; j < NY; ++j)
        for (int k = 0; k < NZ; ++k) cells[i][j][k] = moved[i][j][k];
    const int dx = x - origin_x, dy = y - origin_y, dz = z - origin_z;
    origin_x = x;
    origin_y = y;
    origin_z = z;
    spawn_new_buckets(dx, dy, dz, 0);
  }

  // Drops every cell and rebuilds the window at (x, y, z).
  void reset_all(int x, int y, int z)
  {
    drop_all();
    origin_x = x;
    origin_y = y;
    origin_z = z;
    spawn_new_buckets(0, 0, 0, 1);
  }

  // Gives every empty cell a build task, all queued in one block ahead of
  // the pool's other waiting work.
  void spawn_new_buckets(int dx, int dy, int dz, int force)
  {
    // Buckets are built only on the pool and handed back through the run
    // loop; without them (tools, tests of other parts) cells stay empty.
    if (!g_threadpool || !UTL_runloop_ready()) return;
    std::vector<UTL_pool_task*> list;
    const std::shared_ptr<const typename B::source_type> source = B::current_source();
    for (int i = 0; i < NX; ++i)
      for (int j = 0; j < NY; ++j)
        for (int k = 0; k < NZ; ++k) {
          cell_rec& c = cells[i][j][k];
          if (c.task || c.bucket) continue;
          D d{};
          if (!queue_bucket(origin_x + i, origin_y + j, origin_z + k, dx, dy, dz, force, d)) continue;
          c.task = new task_t(d, this, source);
          list.push_back(c.task);
        }
    if (!list.empty()) g_threadpool->queue_tasks(list.data(), list.data() + list.size(), 1);
  }

  cell_rec cells[NX][NY][NZ] = {};
  std::int32_t origin_x = 0, origin_y = 0, origin_z = 0;

  // Every task this grid made that is not deleted yet: the pool drops the
  // tasks still waiting when it stops, and the run loop those still to be
  // handed back, so the grid deletes what is left when it goes.
  void track(task_t* t)
  {
    std::lock_guard<std::mutex> lock(tasks_lock);
    live_tasks.insert(t);
  }
  void untrack(task_t* t)
  {
    std::lock_guard<std::mutex> lock(tasks_lock);
    live_tasks.erase(t);
  }

  // Kills every pending task and deletes every bucket. The grids of the
  // weather live for the whole process and never call this.
  void drop_all()
  {
    for (auto& plane : cells)
      for (auto& row : plane)
        for (cell_rec& c : row) {
          if (c.task) c.task->kill_me();
          delete c.bucket;
          c = cell_rec{};
        }
  }

 protected:
  // At exit, with no worker or run loop left to finish them.
  ~UTL_scroller_3d()
  {
    std::unordered_set<task_t*> left;
    {
      std::lock_guard<std::mutex> lock(tasks_lock);
      left.swap(live_tasks);
    }
    for (task_t* t : left) {
      t->scroller = nullptr;
      delete t;
    }
  }

 private:
  std::mutex tasks_lock;
  std::unordered_set<task_t*> live_tasks;
};
