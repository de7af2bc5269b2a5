#pragma once
// The user's aircraft in slot 0 bound to a design of its own, with the
// clock, the navaids and the network tap the failure model touches saved
// and given back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "failures/fail.h"
#include "files/nav_data.h"
#include "fm/flt.h"
#include "net/inet.h"
#include "sim/xtim.h"
#include "veh/veh.h"

class fail_rig : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_flt = flt;
    saved_veh = veh;
    saved_nav = vec_nav;
    saved_xtim = xtim;
    veh.assign(1, veh_class{});
    flt[0] = flt_class{};
    flt[0].veh_link = &veh[0];
    fail = fail_class{};
    inet.send_tap = nullptr;
    std::srand(1);
  }
  void TearDown() override
  {
    inet.send_tap = nullptr;
    fail = fail_class{};
    flt = saved_flt;
    veh = saved_veh;
    for (std::size_t s = 0; s < flt.size() && s < veh.size(); ++s) flt[s].veh_link = &veh[s];
    vec_nav = saved_nav;
    xtim = saved_xtim;
  }

  static flt_class& F() { return flt[0]; }
  static veh_class& V() { return veh[0]; }
  static int& mode(int i) { return F().fail.state[static_cast<std::size_t>(i)]; }

  // One frame of the given period, with or without the tenth-second tick.
  static void frame(float period, bool tick)
  {
    xtim.frame_period = period;
    xtim.sim_tick[tick_0_1s] = tick ? 1 : 0;
    fail.fail_per_frame(0);
  }
  // Simulated seconds at ten frames a second, each with its tick.
  static void seconds(float s)
  {
    const int n = static_cast<int>(s * 10.0f + 0.5f);
    for (int k = 0; k < n; ++k) frame(0.1f, true);
  }

 private:
  std::vector<flt_class> saved_flt;
  std::vector<veh_class> saved_veh;
  std::vector<vec_nav_struct> saved_nav;
  xtim_class saved_xtim;
};
