/*
 * Lets a test drive commands by path through the global registry and read the result from the
 * global simulator state. The actions are registered before the first test, and SetUp then saves
 * the aircraft and designs and resets the state the actions work on. A test calls press, release
 * or held, and checks user() or design(). TearDown puts back the aircraft, designs, plane focus
 * and send tap; the other globals keep what the test left in them until the next SetUp.
 */
#pragma once
// Registers the built-in actions under test once in the global registry
// and gives every test a clean user aircraft, autopilot, radios, clock and
// view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atc/aitc.h"
#include "cmnd/builtin_actions.h"
#include "cmnd/cmnd.h"
#include "cmnd/hold_families.h"
#include "cmnd/plane_focus.h"
#include "fm/flt.h"
#include "input/joys.h"
#include "net/inet.h"
#include "plugins/zvpm_command_hook.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "views/pmap.h"
#include "views/zoom.h"

class CommandActions : public ::testing::Test {
 protected:
  static void SetUpTestSuite()
  {
    // SetUpTestSuite runs for each suite built on this class, and the static makes the
    // registration happen just once in the process.
    static const bool registered = [] {
      CMND_register_release_actions();
      CMND_register_hold_actions();
      CMND_register_press_flight_controls();
      return true;
    }();
    (void)registered;
  }

  void SetUp() override
  {
    saved_flt = flt;
    saved_veh = veh;
    flt.assign(flt_slots, flt_class());
    veh.assign(veh_slots, veh_class());
    zvpmCommandHook = nullptr;
    set_plane_focus(0);
    otto = otto_class();
    navi = navi_class();
    indi = indi_class();
    aitc.talk_key_down = 0;
    zoom.view_cmnd_index = 0;
    zoom.hold_angle = 0;
    zoom.eject_on = 0;
    pmap.pmap_cmnd_index = 0;
    wins.mouse_win = 0;
    joys.eq_ped_nobrk = 0;
    ren.glider_tow_linked = 0;
    ren.winch_linked = 0;
    xtim.smoothed_frame_period = 0.02f;
    xtim.frame_period = 0.02f;
    xtim.zulu_time_sec = 43200.0f;
    xtim.total_running_time = 100.0f;
    cmnd_disconnect_time = 0.0f;
    cmnd.hold_seconds = 0.0f;
    cmnd.hold_step = 0.0f;
    inet.send_tap = nullptr;
  }

  void TearDown() override
  {
    flt = saved_flt;
    veh = saved_veh;
    set_plane_focus(0);
    inet.send_tap = nullptr;
  }

  // An unknown path gives 0, the index of the command that does nothing, so a misspelt path
  // presses nothing instead of failing here.
  static int32_t index(const std::string& path) { return cmnd.get_cmnd_by_name(path); }

  static void press(const std::string& path) { cmnd.app_press_one(index(path)); }
  static void release(const std::string& path) { cmnd.app_release_one(index(path)); }

  // The hold phase alone, for frames frames at the fixture's 50 frames per
  // second, as if the key had just gone down.
  static void held(const std::string& path, int frames = 1)
  {
    const int32_t c = index(path);
    // The registry has one hold timer for all commands. Starting at 0 keeps the first step at one
    // frame period; past 50 frames, one second, the steps grow.
    cmnd.hold_seconds = 0.0f;
    for (int i = 0; i < frames; ++i) cmnd.continue_cmnd(c);
  }

  static flt_class& user() { return flt[0]; }
  static veh_class& design() { return veh[0]; }

 private:
  std::vector<flt_class> saved_flt;
  std::vector<veh_class> saved_veh;
};
