#pragma once
// A known world for the frame driver's tests: 20 cleared slots with empty
// designs, the frame clock at a fixed period, no plug-in manager, no pool,
// the flight model live. Every global it touches comes back afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "fm/flt.h"
#include "plugins/zvpm_bridge.h"
#include "plugins/zvpm_host_calls.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "sim/snap.h"
#include "sim/what.h"
#include "sim/xtim.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "veh/veh.h"

class driver_fixture : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_flt = flt;
    saved_veh = veh;
    saved_stg_num_acf = stg.num_acf;
    saved_stg_fms = stg.fms_per_frame;
    saved_stg_ai = stg.ai_flies_aircraft;
    saved_xtim = xtim;
    saved_mnw = mnw;
    saved_recording = what.recording_flag;
    saved_hook = zvpmGetNumberPlanesToHandle;
    saved_pool = g_threadpool;
    saved_cur_win = wins.cur_win;
    saved_geoid_radius = geoid.radius;
    saved_sin_lat = geoid.sin_lat;
    saved_cos_lat = geoid.cos_lat;
    saved_lon = geoid.lon_ctr;
    saved_lat = geoid.lat_ctr;
    saved_planet = geoid.planet;
    saved_gm = geoid.gm;
    reset_world();
  }

  // The known world, again; a test that compares runs starts each here.
  static void reset_world()
  {
    geoid.planet = 0;
    geoid.radius = 6378145.0;
    geoid.gm = 3.986e14f;
    geoid.sin_lat = 0.0;
    geoid.cos_lat = 1.0;
    geoid.lon_ctr = 0.0f;
    geoid.lat_ctr = 0.0f;
    veh.assign(veh_slots, veh_class());
    flt.assign(flt_slots, flt_class());
    for (int p = 0; p < flt_slots; ++p) {
      veh[static_cast<std::size_t>(p)].veh_clear(p);
      flt[static_cast<std::size_t>(p)].flt_clear(p);
    }
    flt[0].update_type = 1;
    stg.num_acf = 4;
    stg.fms_per_frame = 1;
    stg.ai_flies_aircraft = 0;
    xtim = xtim_class();
    xtim.frame_period = 0.03f;
    // The driver remembers the last frame it ran in for the whole process:
    // every world starts far from any frame an earlier one used.
    static int frame_base = 0;
    frame_base += 100000;
    xtim.frame_count = frame_base;
    mnw.replay_state = 0;
    mnw.dump_timer_data = 0;
    what.recording_flag = 0;
    wins.cur_win = 0;
    zvpmGetNumberPlanesToHandle = nullptr;
    g_threadpool = nullptr;
  }

  void TearDown() override
  {
    flt = saved_flt;
    veh = saved_veh;
    stg.num_acf = saved_stg_num_acf;
    stg.fms_per_frame = saved_stg_fms;
    stg.ai_flies_aircraft = saved_stg_ai;
    xtim = saved_xtim;
    mnw = saved_mnw;
    what.recording_flag = saved_recording;
    zvpmGetNumberPlanesToHandle = saved_hook;
    g_threadpool = saved_pool;
    wins.cur_win = saved_cur_win;
    geoid.radius = saved_geoid_radius;
    geoid.sin_lat = saved_sin_lat;
    geoid.cos_lat = saved_cos_lat;
    geoid.lon_ctr = saved_lon;
    geoid.lat_ctr = saved_lat;
    geoid.planet = saved_planet;
    geoid.gm = saved_gm;
  }

  // The next frame of the clock, as the application update would have it.
  static void next_frame() { ++xtim.frame_count; }

 private:
  std::vector<flt_class> saved_flt;
  std::vector<veh_class> saved_veh;
  int saved_stg_num_acf = 0, saved_stg_fms = 0, saved_stg_ai = 0;
  xtim_class saved_xtim;
  mnw_record saved_mnw;
  int saved_recording = 0;
  zvpm_get_number_planes_to_handle_f saved_hook = nullptr;
  UTL_threadpool* saved_pool = nullptr;
  int saved_cur_win = 0;
  double saved_geoid_radius = 0.0, saved_sin_lat = 0.0, saved_cos_lat = 0.0;
  float saved_lon = 0.0f, saved_lat = 0.0f;
  std::int32_t saved_planet = 0;
  float saved_gm = 0.0f;
};
