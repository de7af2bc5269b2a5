/*
 * Swaps the globals that the user-aircraft pass works on for fresh ones before a test and puts the
 * saved copies back afterwards. A derived fixture calls this SetUp first and then lays its own
 * values on top. Tests write their inputs through f(), v() and the globals, run one method or a
 * whole frame(), and read the results from the same globals, sound counts among them. A further
 * global that a test changes needs a saved copy, a reset in SetUp and a line in TearDown.
 */
#pragma once
// A known world for the user-aircraft pass: slot 0 flown by the user with
// an empty design, the other slots empty, sound on and silent, every
// record the pass reads at its start values, the pass memory fresh. The
// globals it touches come back afterwards (the windshield marks are
// cleared).
#include <gtest/gtest.h>

#include <vector>

#include "apt/apt_tables.h"
#include "atc/aitc.h"
#include "fm/flt.h"
#include "fm/fm_mors.h"
#include "fm/fm_user_pass_memory.h"
#include "fm/tow_line.h"
#include "net/inet.h"
#include "placement/reset_flt.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sky/ligt.h"
#include "sound/soun.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "windows/warn.h"
#include "veh/veh.h"
#include "support/test_ground.h"
#include "world/yter.h"

class userpass_rig : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // Saving comes before the first reset; otherwise TearDown would bring back the test's values
    // instead of the earlier ones.
    saved_flt = flt;
    saved_veh = veh;
    saved_xtim = xtim;
    saved_stg = stg;
    saved_ren = ren;
    saved_surface = test_ground_surface();
    saved_elevation = test_ground_elevation();
    saved_soun = soun;
    saved_navi = navi;
    saved_indi = indi;
    saved_otto = otto;
    saved_warn = warn;
    saved_aitc = aitc;
    saved_reset_flt = reset_flt;
    saved_mors = mors;
    saved_tow_line = tow_line;
    saved_user_pass = user_pass;
    saved_override_annunciators = inet.override_annunciators;
    // Both vectors get their full size here, before the loop below indexes them.
    veh.assign(veh_slots, veh_class());
    flt.assign(flt_slots, flt_class());
    // The clear methods take the slot's own index, so the slots are cleared one by one.
    for (int p = 0; p < flt_slots; ++p) {
      veh[static_cast<std::size_t>(p)].veh_clear(p);
      flt[static_cast<std::size_t>(p)].flt_clear(p);
      flt[static_cast<std::size_t>(p)].update_type = flt_kind_empty;
    }
    // This must follow the loop, which marks slot 0 empty along with the others.
    flt[0].update_type = 1;
    xtim = xtim_class{};
    stg = stg_record{};
    ren = ren_record{};
    soun = soun_class{};
    // The switches go on after the reset of soun, which would overwrite them.
    soun.sound_on = 1;
    soun.warn_bb = 1;
    navi = navi_class{};
    indi = indi_class{};
    otto = otto_class{};
    warn = warn_class{};
    aitc = aitc_class{};
    reset_flt = reset_flt_class{};
    // The light record has no saved copy; it is reset here and again in TearDown, as the two
    // airport tables are emptied at both ends.
    ligt = ligt_class{};
    mors = mors_class{};
    tow_line = tow_line_record{};
    user_pass = user_pass_memory{};
    // Of inet just this field is saved and reset; its other fields carry over from test to test.
    inet.override_annunciators = 0;
    vec_apt.clear();
    apt_lcl_to_wrl.clear();
    test_ground_set_surface(yter_asphalt);
    test_ground_set_elevation(0.0f);
  }

  void TearDown() override
  {
    flt = saved_flt;
    veh = saved_veh;
    xtim = saved_xtim;
    stg = saved_stg;
    ren = saved_ren;
    test_ground_set_surface(saved_surface);
    test_ground_set_elevation(saved_elevation);
    soun = saved_soun;
    navi = saved_navi;
    indi = saved_indi;
    otto = saved_otto;
    warn = saved_warn;
    aitc = saved_aitc;
    reset_flt = saved_reset_flt;
    ligt = ligt_class{};
    mors = saved_mors;
    tow_line = saved_tow_line;
    user_pass = saved_user_pass;
    inet.override_annunciators = saved_override_annunciators;
    vec_apt.clear();
    apt_lcl_to_wrl.clear();
  }

  // One frame of the whole pass.
  void frame()
  {
    // The pass refuses a second run under the same frame count, so the count moves on first. This
    // lets a test call frame() in a loop.
    ++xtim.frame_count;
    f().update_pos_thread_p_0();
  }

  // Starts of a sound slot so far.
  static int starts(int slot) { return soun.slot_starts[slot]; }
  static int sets(int slot) { return soun.slot_sets[slot]; }

  // The slot is looked up at each call, so the reference is right even after the vectors are
  // assigned anew.
  static flt_class& f() { return flt[0]; }
  static veh_class& v() { return veh[0]; }

 private:
  std::vector<flt_class> saved_flt;
  std::vector<veh_class> saved_veh;
  xtim_class saved_xtim;
  stg_record saved_stg;
  ren_record saved_ren;
  int saved_surface = 0;
  float saved_elevation = 0.0f;
  soun_class saved_soun;
  navi_class saved_navi;
  indi_class saved_indi;
  otto_class saved_otto;
  warn_class saved_warn;
  aitc_class saved_aitc;
  reset_flt_class saved_reset_flt;
  mors_class saved_mors;
  tow_line_record saved_tow_line;
  user_pass_memory saved_user_pass;
  int saved_override_annunciators = 0;
};
