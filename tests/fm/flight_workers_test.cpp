// Three default airliners in flight, flown by the frame driver: the result
// is the same whether their simulations run on the main thread alone or
// spread over pools of one and three workers, even workers that never come.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "driver_fixture.h"
#include "fm/flit_per_frame.h"
#include "placement/reset_flt.h"
#include "shell/shared_constants.h"
#include "support/held_workers.h"
#include "support/repo_install.h"
#include "utl/threadpool.h"

namespace {

class AirlinersOnWorkers : public driver_fixture {
 protected:
  void SetUp() override
  {
    driver_fixture::SetUp();
    app_path = repo_install().string() + "/";
  }
  void TearDown() override
  {
    app_path = app_path_was;
    driver_fixture::TearDown();
  }

  // Loads the airliner into slots 1 to 3, sets them loose in level flight
  // and flies them for a few seconds; the state they end in.
  std::vector<double> fly()
  {
    // The loads start their flights from the placement record: the same one
    // for every run, heading north.
    reset_flt = reset_flt_class();
    for (int p = 1; p < 4; ++p) {
      veh_class& v = veh[static_cast<std::size_t>(p)];
      v.acf_path_rel = acf_path_def;
      v.load_veh(3, 0);
      flt_class& f = flt[static_cast<std::size_t>(p)];
      EXPECT_EQ(f.update_type, 3);
      // Side by side above the frame's origin, whatever the load placed.
      f.local_x = 80.0 * p;
      f.local_z = 0.0;
      for (flt_engn_class& e : f.engn) e.thro = 0.0f;
      f.local_y = 2000.0 + 100.0 * p;
      f.local_vz = -140.0f - 5.0f * static_cast<float>(p);
      f.gear_handle_down = 0;
      f.parkbrake = 0.0f;
    }
    flt[0].update_type = flt_kind_network;  // no user aircraft to simulate here
    what.recording_flag = 1;
    stg.fms_per_frame = 2;
    for (int i = 0; i < 120; ++i) {
      next_frame();
      flit_per_frame();
    }
    std::vector<double> state;
    for (int p = 1; p < 4; ++p) {
      const flt_class& f = flt[static_cast<std::size_t>(p)];
      EXPECT_EQ(f.reset_request, 0);
      for (double v : {f.local_x, f.local_y, f.local_z, double(f.local_vx), double(f.local_vy), double(f.local_vz),
                       double(f.q[0]), double(f.q[1]), double(f.q[2]), double(f.q[3]), double(f.Prad),
                       double(f.Qrad), double(f.Rrad), double(f.faxil_aero), double(f.fnrml_aero)})
        state.push_back(v);
    }
    return state;
  }

  std::string app_path_was = app_path;
};

// Held workers never come when the frame wakes them (a loaded machine at
// its worst): the main thread flies every aircraft itself, frame after
// frame, without waiting for them.
TEST_F(AirlinersOnWorkers, SameFlightOnAnyNumberOfWorkers)
{
  watchdog dog("airliners on workers");
  struct run {
    int workers;  // -1: no pool
    bool held;
  };
  std::vector<std::vector<double>> results;
  for (const run r : {run{-1, false}, run{0, false}, run{1, false}, run{3, false}, run{3, true}}) {
    SCOPED_TRACE(testing::Message() << r.workers << (r.held ? " held" : ""));
    reset_world();
    std::unique_ptr<UTL_threadpool> pool;
    if (r.workers >= 0) pool = std::make_unique<UTL_threadpool>(r.workers);
    std::unique_ptr<held_workers> held;
    if (r.held) held = std::make_unique<held_workers>(*pool);
    g_threadpool = pool.get();
    results.push_back(fly());
    g_threadpool = nullptr;
    if (held) held->g.open();
    EXPECT_LT(flt[1].local_z, -500.0);  // they really flew
  }
  for (std::size_t i = 1; i < results.size(); ++i) EXPECT_EQ(results[i], results[0]);
}

}  // namespace
