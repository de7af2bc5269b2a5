// Aural alerts and voice callouts of the user's aircraft.
#include "fm/fm_sound_slots.h"
#include "prefs/stls.h"
#include "userpass_rig.h"

namespace {

constexpr float m_per_ft = 0.3048f;

// Calls the alert methods one at a time on the rig's aircraft. Inputs go straight into the shared
// records, and the results are read from the warning flags, the sound slots or sets(), which gives
// a slot's running count of starts.
class userpass_callouts : public userpass_rig {
 protected:
  // Height above ground for the callouts, with the design's equilibrium
  // height at 0.
  static void at_feet(float ft) { f().y_agl = ft * m_per_ft; }
};

TEST_F(userpass_callouts, each_height_is_called_once_on_the_way_down)
{
  v().acf_warn_airliner = 1;
  at_feet(1500.0f);
  // The first call, above the highest callout, records that the aircraft is above every height.
  // The descent then crosses each one once.
  f().height_callouts();
  for (float ft = 1500.0f; ft >= 5.0f; ft -= 5.0f) {
    at_feet(ft);
    f().height_callouts();
  }
  // The loop relies on the callout slots being numbered without a gap from 10 ft to 1000 ft.
  for (int slot = snd_10ft; slot <= snd_1000ft; ++slot) EXPECT_EQ(sets(slot), 1) << slot;
}

TEST_F(userpass_callouts, a_jump_through_three_heights_calls_all_three_in_one_frame)
{
  v().acf_warn_fighter = 1;
  at_feet(1100.0f);
  f().height_callouts();
  // From 1100 to 350 ft the aircraft passes 1000, 500 and 400 but not 300. Each height is compared
  // on its own with the last frame, so no crossing is lost at a low frame rate.
  at_feet(350.0f);
  f().height_callouts();
  EXPECT_EQ(sets(snd_1000ft), 1);
  EXPECT_EQ(sets(snd_500ft), 1);
  EXPECT_EQ(sets(snd_400ft), 1);
  EXPECT_EQ(sets(snd_300ft), 0);
}

TEST_F(userpass_callouts, only_the_500_ft_call_without_airliner_or_fighter_warnings)
{
  v().acf_warn_verbal_500_agl = 1;
  at_feet(1100.0f);
  f().height_callouts();
  // The drop passes every callout height in one frame, so silence at 1000 and 10 ft comes from the
  // warning switches.
  at_feet(5.0f);
  f().height_callouts();
  EXPECT_EQ(sets(snd_500ft), 1);
  EXPECT_EQ(sets(snd_1000ft) + sets(snd_10ft), 0);
}

TEST_F(userpass_callouts, on_the_ground_nothing_is_called_but_the_flags_follow)
{
  v().acf_warn_airliner = 1;
  at_feet(1100.0f);
  f().height_callouts();
  // On the ground the sounds are held back, but the below-height flags are still updated.
  // Otherwise a crossing made there would remain to be called later.
  f().onground_all = 1;
  at_feet(5.0f);
  f().height_callouts();
  EXPECT_EQ(sets(snd_1000ft), 0);
  EXPECT_EQ(user_pass.o_blo_1000, 1);
  EXPECT_EQ(user_pass.o_blo_10, 1);
}

TEST_F(userpass_callouts, decision_height_is_called_once_with_its_advance)
{
  v().acf_has_radio_alt_callout = 1;
  // The call comes at the minimum plus the advance, 200 + 50 = 250 ft: not at 260, then once at
  // 249, and not again at 220 or 100.
  v().acf_radio_alt_callout_advance = 50.0f;
  navi.radio_altimeter_minimum = 200.0f;
  for (float ft : {400.0f, 260.0f, 249.0f, 220.0f, 100.0f}) {
    at_feet(ft);
    f().decision_height_callout();
    EXPECT_EQ(sets(snd_minimums), ft < 250.0f ? 1 : 0) << ft;
  }
  navi.radio_altimeter_minimum = 1.0f;
  user_pass.below_dh = 0;
  f().decision_height_callout();
  EXPECT_EQ(sets(snd_minimums), 1) << "a decision height of 1 ft disables it";
}

TEST_F(userpass_callouts, ground_proximity_thresholds)
{
  // gear is the deployment ratio, 1 being fully down, and the last three columns are the flags
  // expected. The fighter rows use steeper limits: -4000 ft/min is a pull-up for the airliner and
  // nothing for the fighter.
  struct row {
    const char* name;
    int fighter;
    float ft, fpm;
    float gear;
    int pull, sink, low;
  };
  const row rows[] = {
      {"airliner pull-up", 0, 1000.0f, -4000.0f, 1.0f, 1, 0, 0},
      {"airliner sink rate", 0, 1000.0f, -3000.0f, 1.0f, 0, 1, 0},
      {"airliner fine", 0, 1000.0f, -2000.0f, 1.0f, 0, 0, 0},
      {"fighter at -4000", 1, 1000.0f, -4000.0f, 1.0f, 0, 0, 0},
      {"fighter pull-up", 1, 1000.0f, -7500.0f, 1.0f, 1, 0, 0},
      {"low with the gear up", 0, 400.0f, -500.0f, 0.5f, 0, 0, 1},
      {"low with the gear down", 0, 400.0f, -500.0f, 1.0f, 0, 0, 0},
      {"too high to care", 0, 2600.0f, -9000.0f, 0.0f, 0, 0, 0},
  };
  v().gear[0].gear_type = 2;
  v().acf_Vfe1_kts = 150.0f;
  f().indicated_airspeed = 140.0f;
  // The test sets the two-second tick itself, so no clock has to run between rows.
  xtim.sim_tick[tick_2s] = 1;
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    // The airliner switch stays on in the fighter rows too, which shows that the fighter limits
    // take precedence when both are set.
    v().acf_warn_airliner = 1;
    v().acf_warn_fighter = r.fighter;
    at_feet(r.ft);
    // 1 m/s is 196.85 ft/min, so -4000 ft/min becomes -20.3 m/s.
    f().local_vy = r.fpm / 196.85039f;
    v().gear[0].dep_rat = r.gear;
    f().ground_proximity_eval();
    EXPECT_EQ(navi.gpws_pull_up, r.pull);
    EXPECT_EQ(navi.gpws_sink_rate, r.sink);
    EXPECT_EQ(navi.gpws_too_low_gear, r.low);
  }
}

TEST_F(userpass_callouts, gpws_flags_are_voiced_most_urgent_first)
{
  v().acf_warn_airliner = 1;
  navi.gpws_pull_up = 1;
  navi.gpws_sink_rate = 1;
  // 3000 ft is above the highest callout, so no height call mixes with the warnings.
  at_feet(3000.0f);
  f().height_callouts();
  EXPECT_EQ(soun.SOUND_in_prog(snd_pull_up), 1);
  EXPECT_EQ(soun.SOUND_in_prog(snd_sink_rate), 0);
  f().height_callouts();
  EXPECT_EQ(sets(snd_pull_up), 1) << "not restarted while it plays";
}

TEST_F(userpass_callouts, silenced_gear_horn_stays_off_until_the_condition_clears)
{
  v().acf_gear_retract = 1;
  v().acf_warn_gear = 1;
  v().acf_gear_warn_below_kias = 120.0f;
  v().acf_gear_warn_above_flap_rat = 0.3f;
  // The gear is up, 100 kt is below 120 and the flaps at 0.5 are beyond 0.3, which together make
  // the condition for the horn.
  f().indicated_airspeed = 100.0f;
  f().flaprqst = 0.5f;
  f().gear_warning();
  // gear_warning() must run first: it sets the flag that this call turns into sound.
  f().stall_and_gear_voice_and_horns();
  EXPECT_EQ(navi.gear_warning, 1);
  EXPECT_EQ(soun.SOUND_in_prog(snd_gear_horn), 1);

  navi.gear_audio_working = 0;  // the pilot silences the horn
  f().gear_warning();
  f().stall_and_gear_voice_and_horns();
  EXPECT_EQ(navi.gear_warning, 0);
  EXPECT_EQ(soun.SOUND_in_prog(snd_gear_horn), 0);

  // Lowering the handle ends the condition, and that switches the audio back on. Raising it again
  // therefore warns anew, although the pilot had silenced the horn before.
  f().gear_handle_down = 1;
  f().gear_warning();
  EXPECT_EQ(navi.gear_audio_working, 1);
  f().gear_handle_down = 0;
  f().gear_warning();
  EXPECT_EQ(navi.gear_warning, 1);
}

TEST_F(userpass_callouts, stall_voice_on_the_one_second_tick)
{
  v().acf_warn_verbal_stall = 1;
  v().acf_warn_stall = 1;
  f().stallwarning = 1;
  f().stall_and_gear_voice_and_horns();
  EXPECT_TRUE(stls.spoken_text.empty());
  EXPECT_EQ(sets(snd_stall_horn), 0) << "a spoken stall warning has no horn";
  // The spoken warning waits for this tick, so the call before it left the text empty.
  xtim.sim_tick[tick_1s] = 1;
  f().stall_and_gear_voice_and_horns();
  EXPECT_EQ(stls.spoken_text, "STALL!");
  // The text lives in a shared object and would otherwise still be there for a later test.
  stls.spoken_text.clear();
}

TEST_F(userpass_callouts, variometer_tones)
{
  navi.total_energy_audio_on = 1;
  xtim.sim_tick[tick_0_1s] = 1;
  struct row {
    int type;
    float fpm;
    float climb, descent;
  };
  // The gain is the rate divided by 600 ft/min: 1200 gives 2.0 on the climb slot and -300 gives
  // 0.5 on the descent slot. Type 0 still fills the reading but makes no tone.
  const row rows[] = {{735, 1200.0f, 2.0f, 0.0f}, {736, -300.0f, 0.0f, 0.5f}, {735, -300.0f, 0.0f, 0.5f},
                      {0, -300.0f, 0.0f, 0.0f}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.fpm);
    v().acf_vario_type = r.type;
    // A steady climb at the reading: one second of elevation change.
    user_pass.t_o = 0.0f;
    user_pass.e_o = 0.0f;
    xtim.total_running_time = 1.0f;
    // Against a previous elevation of 0 one second earlier, 1200 / 196.85 = 6.1 m is read back as
    // 1200 ft/min.
    f().ele_mtr = r.fpm / 196.85039f;
    f().te_variometer();
    EXPECT_NEAR(indi.total_energy_fpm, r.fpm, 0.5f);
    EXPECT_NEAR(soun.slot_gain[snd_te_climb], r.climb, 0.01f);
    EXPECT_NEAR(soun.slot_gain[snd_te_descend], r.descent, 0.01f);
  }
}

TEST_F(userpass_callouts, altitude_alerter_plays_once_approaching_1000_ft)
{
  v().acf_warn_alt_app_1000 = 1;
  otto.altitude = 10000.0f;
  int plays = 0;
  // The climb passes 9000 ft, which is 1000 below the selected altitude, and goes on for 500 ft in
  // small steps, so a repeated alert would raise the count.
  for (float alt = 8800.0f; alt <= 9500.0f; alt += 3.0f) {
    indi.altitude_ft_pilot = alt;
    f().altitude_alerter();
    plays = sets(snd_altitude_alert);
  }
  EXPECT_EQ(plays, 1);
}

TEST_F(userpass_callouts, autopilot_disconnect_tone_on_disengage_only)
{
  xtim.total_running_time = 42.0f;
  otto.autopilot_mode = 2;
  f().autopilot_disconnect_tone();
  EXPECT_EQ(sets(snd_autopilot_disco), 0) << "the first use only takes the state";
  otto.autopilot_mode = 0;
  f().autopilot_disconnect_tone();
  EXPECT_EQ(sets(snd_autopilot_disco), 1);
  // The moment of the disconnect is taken from the running time set above.
  EXPECT_FLOAT_EQ(otto.disconnect_time, 42.0f);
  otto.autopilot_mode = 2;
  f().autopilot_disconnect_tone();
  // The next disengagement is a real one, so the unchanged count is due to the inhibit alone.
  otto.disco_tone_inhibit = 1;
  otto.autopilot_mode = 0;
  f().autopilot_disconnect_tone();
  EXPECT_EQ(sets(snd_autopilot_disco), 1);
}

TEST_F(userpass_callouts, missile_lock_only_for_weapons_aimed_at_the_user)
{
  stg.num_acf = 3;
  flt[1].update_type = 3;
  wpn_class& w = veh[1].wpn[5];
  w.exists = w.free_flyer = w.fired = 1;
  // The weapon of aircraft 1 is in flight but aimed at index 1. Index 0 is the user, so there is
  // no tone until the target changes.
  w.target_index = 1;
  f().missile_lock();
  EXPECT_FLOAT_EQ(soun.slot_gain[snd_radar_lock], 0.0f);
  w.target_index = 0;
  f().missile_lock();
  EXPECT_FLOAT_EQ(soun.slot_gain[snd_radar_lock], 1.0f);
  // The weapon is still marked as fired at the user, but weapons of an empty aircraft slot do not
  // count.
  flt[1].update_type = flt_kind_empty;
  f().missile_lock();
  EXPECT_FLOAT_EQ(soun.slot_gain[snd_radar_lock], 0.0f);
}

TEST_F(userpass_callouts, glideslope_alert_below_the_slope_in_the_pipe)
{
  v().acf_warn_airliner = 1;
  navi.nav_type[0] = 10;
  navi.nav_station_z[0] = -5000.0f;
  indi.vvi_fpm_pilot = -700.0f;
  navi.vdef_dot[0][0] = -1.5f;
  at_feet(600.0f);
  xtim.sim_tick[tick_2s] = 1;
  f().glideslope_alert();
  EXPECT_EQ(user_pass.in_the_pipe, 1);
  EXPECT_EQ(sets(snd_glideslope), 1);
  indi.attitude[0][0] = 60.0f;  // heading far off the course
  // The tick and the deflection are left as they were, so the count stays at 1 only because the
  // aircraft is no longer in the pipe.
  f().glideslope_alert();
  EXPECT_EQ(user_pass.in_the_pipe, 0);
  EXPECT_EQ(sets(snd_glideslope), 1);
}

}  // namespace
