#pragma once
// The autopilot, instrument, radio and GPS actions registered on the global
// registry, with the user aircraft's avionics fresh for every test.
#include <gtest/gtest.h>

#include <vector>

#include "cmnd/builtin_actions.h"
#include "cmnd/builtin_index.h"
#include "cmnd/cmnd.h"
#include "cmnd/plane_focus.h"
#include "fm/flt.h"
#include "plugins/zvpm_command_hook.h"
#include "sim/fms_plan.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "veh/veh.h"

class avionics_fixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite()
  {
    static const bool registered = [] {
      CMND_register_press_autopilot();
      CMND_register_press_radios();
      CMND_register_press_gps();
      return true;
    }();
    (void)registered;
  }

  void SetUp() override
  {
    saved_flt = flt;
    saved_veh = veh;
    saved_plan_entry = xfms[0].disp_entry;
    reset();
  }

  void TearDown() override
  {
    flt = saved_flt;
    veh = saved_veh;
    xfms[0].disp_entry = saved_plan_entry;
    fp = 0;
  }

  // Back to fresh avionics, for tables that run many cases in one test.
  void reset()
  {
    otto = otto_class();
    navi = navi_class();
    indi = indi_class();
    flt.assign(flt_slots, flt_class());
    veh.assign(veh_slots, veh_class());
    fp = 0;
    zvpmCommandHook = nullptr;
  }

  static void press(const char* path) { cmnd.app_press_one(CMND_builtin_index(path)); }

 private:
  std::vector<flt_class> saved_flt;
  std::vector<veh_class> saved_veh;
  int saved_plan_entry = 0;
};
