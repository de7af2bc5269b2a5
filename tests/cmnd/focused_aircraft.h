#pragma once
// A fresh aircraft in slot 0, the plane focus on it, and the engine and
// system actions registered on the global registry.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "cmnd/builtin_actions.h"
#include "cmnd/builtin_index.h"
#include "cmnd/cmnd.h"
#include "cmnd/plane_focus.h"
#include "fm/flt.h"
#include "plugins/zvpm_command_hook.h"
#include "sim/xtim.h"
#include "veh/veh.h"

class focused_aircraft : public ::testing::Test {
 protected:
  static void SetUpTestSuite()
  {
    static const bool registered = [] {
      CMND_register_press_engines();
      CMND_register_press_systems();
      CMND_register_hold_engines();
      return true;
    }();
    (void)registered;
  }

  void SetUp() override
  {
    saved_flt = flt;
    saved_veh = veh;
    reset();
  }

  // Back to an empty aircraft, for tables that run many cases in one test.
  void reset()
  {
    flt.assign(flt_slots, flt_class());
    veh.assign(veh_slots, veh_class());
    fp = 0;
    zvpmCommandHook = nullptr;
    xtim.total_running_time = 100.0f;
    xtim.frame_period = 0.02f;
    xtim.smoothed_frame_period = 0.02f;
  }

  void TearDown() override
  {
    flt = saved_flt;
    veh = saved_veh;
  }

  // A design with this many engines, and as many propellers.
  void engines(int n)
  {
    veh[0].acf_num_engn = n;
    veh[0].acf_num_prop = n;
  }

  static void press(const char* path) { cmnd.app_press_one(CMND_builtin_index(path)); }
  // One frame of holding the command with the given hold step.
  static void hold(const char* path, float step)
  {
    cmnd.hold_step = step;
    cmnd.app_press_always(CMND_builtin_index(path));
  }

  static flt_engn_class& engine(int e) { return flt[0].engn[static_cast<std::size_t>(e)]; }

 private:
  std::vector<flt_class> saved_flt;
  std::vector<veh_class> saved_veh;
};
