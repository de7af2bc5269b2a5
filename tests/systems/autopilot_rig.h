/*
 * Gives the autopilot tests one starting state and puts the globals back afterwards. Most copies
 * are taken by member initialisers when the fixture is built, before SetUp overwrites anything;
 * SetUp itself copies the two slot 0 records, then clears, links and tunes them and resets the
 * autopilot, instruments and navigation. A test then writes dials, attitude or failures, sends
 * mode requests straight to the global autopilot and steps it frame by frame. TearDown writes the
 * copies back.
 */
#pragma once
// The user's autopilot on a small known aircraft: slot 0 with a design
// whose tuning values are round numbers, AHRS attitude on the pilot's side,
// level flight at 5,000 ft and 200 kt. Every global it touches comes back
// afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "failures/failure_states.h"
#include "fm/flt.h"
#include "hardware/hard.h"
#include "net/inet.h"
#include "sim/xtim.h"
#include "systems/appr.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "systems/otto_inputs.h"
#include "veh/veh.h"

class autopilot_rig : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // The design list may still be shorter than the flight list, so it grows before veh[0] is
    // read; a reference taken before the resize could dangle.
    if (veh.size() < flt.size()) veh.resize(flt.size());
    saved_flt0 = flt[0];
    saved_veh0 = veh[0];
    veh_class& v = veh[0];
    v.veh_clear(0);
    v.acf_num_engn = 2;
    v.acf_otto_ah_source_type = 10;
    v.acf_otto_dg_source_type = 10;
    v.acf_Vso_kts = 60.0f;
    v.acf_Vs_kts = 70.0f;
    v.acf_Vne_kts = 300.0f;
    v.acf_V_ref_ms = 0.0f;  // unscaled gains
    v.acf_stall_warn_aoa = 15.0f;
    v.acf_auto_psi_for_dir_change = 30.0f;
    v.acf_ott_asi_thro_per_sec = 0.5f;
    v.acf_ott_asi_sec_into_future = 0.0f;
    v.acf_ott_asi_kts_off_for_full_def = 20.0f;
    v.acf_ott_phi_sec_into_future = 1.0f;
    v.acf_ott_phi_deg_off_for_full_def = 20.0f;
    v.acf_ott_phi_sec_to_tune = 4.0f;
    v.acf_ott_the_sec_into_future = 1.0f;
    v.acf_ott_the_deg_off_for_full_def = 40.0f;
    v.acf_ott_the_deg_per_kt = 0.2f;
    v.acf_ott_loc_sec_into_future = 2.0f;
    v.acf_ott_gls_sec_into_future = 8.0f;
    v.acf_deg_psi_per_deg_def = 12.0f;
    v.acf_deg_the_per_deg_def = 6.0f;
    flt_class& f = flt[0];
    f.flt_clear(0);
    f.veh_link = &v;
    v.flt_link = &f;
    f.true_airspeed = 110.0f;
    f.y_agl = 1500.0f;
    // Twenty frames make one second; the servo tests' expected numbers use this step.
    xtim.frame_period = 0.05f;
    otto = otto_class();
    indi = indi_class();
    navi = navi_class();
    inet.override_autopilot = inet.override_flightdir = inet.override_flightdir_roll = 0;
    inet.override_flightdir_ptch = inet.override_nav_heading = 0;
    hard.eq_G1000 = 0;
    // Has to follow the indi reset above, which would wipe the attitude again.
    set_attitude(0.0f, 0.0f, 90.0f);
    indi.altitude_ft_pilot = 5000.0f;
    indi.airspeed_kts_pilot = 200.0f;
  }

  void TearDown() override
  {
    flt[0] = saved_flt0;
    veh[0] = saved_veh0;
    xtim = saved_xtim;
    otto = saved_otto;
    indi = saved_indi;
    navi = saved_navi;
    inet = saved_inet;
    hard = saved_hard;
    appr = saved_appr;
  }

  // The AHRS of the pilot's side.
  static void set_attitude(float pitch, float roll, float heading)
  {
    // Stored as heading, pitch, roll, unlike the argument order. The true pitch and roll follow,
    // but the heading goes to the AHRS alone.
    indi.attitude[0][0] = heading;
    indi.attitude[0][1] = pitch;
    indi.attitude[0][2] = roll;
    flt[0].theta = pitch;
    flt[0].phi = roll;
  }

  static void fail(int i) { flt[0].fail.state[static_cast<unsigned>(i)] = fail_state_failed; }

  // No flight model runs, so the aircraft stays at the attitude, speed and altitude the test
  // wrote.
  static void frames(int n)
  {
    for (int i = 0; i < n; ++i) otto.update_otto_acf();
  }

  veh_class& v() { return veh[0]; }
  flt_class& f() { return flt[0]; }

 private:
  flt_class saved_flt0;
  veh_class saved_veh0;
  xtim_class saved_xtim = xtim;
  otto_class saved_otto = otto;
  indi_class saved_indi = indi;
  navi_class saved_navi = navi;
  inet_class saved_inet = inet;
  hard_class saved_hard = hard;
  appr_class saved_appr = appr;
};
