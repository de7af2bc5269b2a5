#pragma once
// An aircraft standing level at the local origin over flat asphalt, in the
// global flight and design slots the contact code reads, with every
// process-wide record the ground code touches saved and put back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "fm/flt.h"
#include "fm/tire.h"
#include "hardware/hard.h"
#include "input/joys.h"
#include "net/inet.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "systems/otto.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "support/test_ground.h"
#include "world/yter.h"

inline constexpr float ground_g = 9.79828f;

class ground_rig : public ::testing::Test {
 protected:
  UTL_geoid saved_geoid = geoid;
  xtim_class saved_xtim = xtim;
  inet_class saved_inet = inet;
  joys_class saved_joys = joys;
  otto_class saved_otto = otto;
  hard_class saved_hard = hard;
  mnw_record saved_mnw = mnw;
  soun_class saved_soun = soun;
  float saved_flat = test_ground_elevation();
  int saved_surface = test_ground_surface();
  std::vector<float> saved_randrat = std::vector<float>(randrat, randrat + randrat_size);
  int saved_ejected = zoom.eject_on;

  void SetUp() override
  {
    geoid.planet = 0;
    geoid.radius = 6378145.0;
    xtim.frame_period = 1.0f / 60.0f;
    xtim.total_running_time = 0.0f;
    xtim.total_flight_time = 0.0f;
    // Hard ground without surface bumps, so contact depths are exact.
    test_ground_set(0.0f, yter_object);
    zoom.eject_on = 0;
    if (veh.size() < 2) veh.resize(2);
    if (flt.size() < 2) flt.resize(2);
    for (int s = 0; s < 2; ++s) reset_slot(s);
    // The aircraft's own probes start on the hard ground, whatever ran before.
    for (int s = 0; s < 2; ++s) yter.ret_ter_y_full(0.0, 0.0, 0.0, yter_checker_acf + s);
  }

  void TearDown() override
  {
    for (int s = 0; s < 2; ++s) reset_slot(s);
    geoid = saved_geoid;
    xtim = saved_xtim;
    inet = saved_inet;
    joys = saved_joys;
    otto = saved_otto;
    hard = saved_hard;
    mnw = saved_mnw;
    soun = saved_soun;
    test_ground_set_elevation(saved_flat);
    test_ground_set_surface(saved_surface);
    std::copy(saved_randrat.begin(), saved_randrat.end(), randrat);
    zoom.eject_on = saved_ejected;
  }

  static void reset_slot(int s)
  {
    veh[static_cast<std::size_t>(s)].veh_clear(s);
    flt[static_cast<std::size_t>(s)].flt_clear(s);
    flt_class& f = flt[static_cast<std::size_t>(s)];
    f.update_type = s == 0 ? 1 : 3;
    f.temperature_ambient_c = 15.0f;
    f.gravity_mss = ground_g;
    veh_class& v = veh[static_cast<std::size_t>(s)];
    v.acf_m_empty = 1000.0f;
    v.acf_m_max = 2000.0f;
    f.m_total = 1500.0f;
  }

  flt_class& F(int s = 1) { return flt[static_cast<std::size_t>(s)]; }
  veh_class& V(int s = 1) { return veh[static_cast<std::size_t>(s)]; }

  static void clear_gear_forces(flt_class& f)
  {
    f.fside_gear = f.fnrml_gear = f.faxil_gear = 0.0f;
    f.L_gear = f.M_gear = f.N_gear = 0.0f;
  }

  // A part contact point (no wheel) at body (x, y, z) of slot 1 with the
  // aircraft at height y0 moving at (vx, vy, vz); returns the normal force.
  float part_point(float x, float y, float z, float y0, float vx, float vy, float vz, float mu, float mu_slide,
                   float k_spring, float k_damp, int n = 56)
  {
    return tire.handle_contact_point(1, n, 0, 0.0f, vx, x, 0.0f, mu, y0, vy, y, 0.0f, mu, k_spring, 0, 0.0f, vz, z,
                                     0.0f, mu_slide, k_damp, 0, 0.0f);
  }
};
