/*
 * Copies the flt, veh and xtim globals before each test, starts the test on newly built slots, and
 * copies the saved values back afterwards.
 */
#pragma once
// A fresh aircraft bound to slot 0 and its design, with a fixed frame.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "fm/flt.h"
#include "net/inet.h"
#include "sim/xtim.h"
#include "veh/veh.h"

class lever_aircraft : public ::testing::Test {
 protected:
  // A derived fixture must call this before setting its own values, because the assigns below
  // replace every slot.
  void SetUp() override
  {
    saved_flt = flt;
    saved_veh = veh;
    saved_xtim = xtim;
    flt.assign(flt_slots, flt_class());
    veh.assign(veh_slots, veh_class());
    flt[0].flt_clear(0);
    xtim.frame_period = 0.02f;
    // With the clock at 100, a timeout of 101 is still running and one of 0 has expired.
    xtim.total_running_time = 100.0f;
    xtim.ground_speed = 1.0f;
    fuel_class::sip_time = 0.0;
  }

  void TearDown() override
  {
    flt = saved_flt;
    veh = saved_veh;
    xtim = saved_xtim;
  }

  // Indexes on each call, since assigning the vector invalidates earlier references.
  static flt_class& f() { return flt[0]; }
  static veh_class& v() { return veh[0]; }
  static flt_engn_class& engine(int e) { return flt[0].engn[static_cast<std::size_t>(e)]; }
  static veh_prop_class& prop(int p) { return veh[0].prop[static_cast<std::size_t>(p)]; }

 private:
  std::vector<flt_class> saved_flt;
  std::vector<veh_class> saved_veh;
  decltype(xtim) saved_xtim;
};
