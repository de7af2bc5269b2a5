// Traffic alert, ATIS and landing-signal calls, microburst and markers.
#include <cmath>
#include <cstdint>

#include "fm/fm_quat.h"
#include "fm/fm_sound_slots.h"
#include "userpass_rig.h"

namespace {

constexpr float m_per_nm = 1852.0f;
constexpr float m_per_ft = 0.3048f;

class userpass_traffic : public userpass_rig {
 protected:
  void SetUp() override
  {
    userpass_rig::SetUp();
    // Slot 2 lies within this count but stays empty, so the traffic loop also meets a slot without
    // an aircraft.
    stg.num_acf = 3;
    flt[1].update_type = 3;
    f().ele_mtr = 1000.0f;
  }
  // North is negative z, so 1.5 nm gives local_z = -2778 m. The height is relative to the user's
  // at the time of the call, so 150 ft above 1000 m gives 1045.72 m.
  static void other_at(float north_nm, float above_ft)
  {
    flt[1].local_z = -north_nm * m_per_nm;
    flt[1].ele_mtr = f().ele_mtr + above_ft * m_per_ft;
  }
};

TEST_F(userpass_traffic, alert_once_for_a_close_aircraft_in_the_air)
{
  other_at(1.5f, 150.0f);
  f().traffic_alert();
  // The aircraft is still close in the second call, yet the alert is not set again.
  f().traffic_alert();
  EXPECT_EQ(sets(snd_tcas), 1);
  EXPECT_NEAR(navi.tcas_dist[1], 1.5f * m_per_nm, 1.0f);
  EXPECT_NEAR(navi.tcas_alt[1], 150.0f * m_per_ft, 0.01f);
  EXPECT_NEAR(navi.tcas_bearing[1], 0.0f, 0.01f);
}

TEST_F(userpass_traffic, no_alert_on_the_ground_far_away_or_for_a_destroyed_aircraft)
{
  other_at(1.5f, 150.0f);
  // The traffic is the same that raises the alert in the test above, so being on the ground is the
  // one difference.
  f().onground_any = 1;
  f().traffic_alert();
  EXPECT_EQ(sets(snd_tcas), 0);

  f().onground_any = 0;
  other_at(2.5f, 150.0f);
  f().traffic_alert();
  EXPECT_EQ(sets(snd_tcas), 0);

  // One mile off at the same height would raise an alert if the aircraft were not destroyed.
  other_at(1.0f, 0.0f);
  flt[1].destroyed_by_weapon = 1;
  // No real distance is negative, so a -1 that survives the call shows that the entry was not
  // written.
  navi.tcas_dist[1] = -1.0f;
  f().traffic_alert();
  EXPECT_EQ(sets(snd_tcas), 0);
  EXPECT_FLOAT_EQ(navi.tcas_dist[1], -1.0f) << "not entered into the tables";
}

TEST_F(userpass_traffic, bearing_is_relative_to_the_heading)
{
  flt[1].local_x = 1000.0;  // due east
  fm_quat_from_euler(90.0f, 0.0f, 0.0f, f().q);
  f().traffic_alert();
  EXPECT_NEAR(navi.tcas_bearing[1], 0.0f, 0.05f);
  fm_quat_from_euler(270.0f, 0.0f, 0.0f, f().q);
  f().traffic_alert();
  // Directly behind may come out as 180 or -180, hence the absolute value.
  EXPECT_NEAR(std::fabs(navi.tcas_bearing[1]), 180.0f, 0.05f);
}

class userpass_radio : public userpass_rig {
 protected:
  void SetUp() override
  {
    userpass_rig::SetUp();
    v().acf_has_com_radios = 1;
    xtim.sim_tick[tick_1s] = 1;
    xtim.network_time_sec = 100.0f;
    // Airports 0 and 2 share 118.00 MHz, stored as 11800, so a test can tell which of the two is
    // chosen.
    add_airport(11800);  // 0
    add_airport(12650);  // 1
    add_airport(11800);  // 2
  }
  static void add_airport(int freq)
  {
    vec_apt.emplace_back();
    vec_apt.back().atis_freq = static_cast<std::uint16_t>(freq);
    // The local index grows along with the table, so the new entry points at the airport just
    // added.
    apt_lcl_to_wrl.push_back(static_cast<std::int32_t>(vec_apt.size() - 1));
  }
};

TEST_F(userpass_radio, com2_wins_and_the_later_airport_of_a_frequency_is_spoken)
{
  navi.audio_selection[4] = navi.audio_selection[5] = 1;
  f().com_freq[0] = 12650;
  // The second radio's frequency is at index 2, not 1.
  f().com_freq[2] = 11800;
  f().atis_call();
  EXPECT_EQ(aitc.last_atis_apt, 2);
  f().fail.state[57] = fail_state_failed;  // "nav/com-2 radio"
  f().atis_call();
  // With the second radio failed, the first one's 12650 counts, which belongs to airport 1.
  EXPECT_EQ(aitc.last_atis_apt, 1);
}

TEST_F(userpass_radio, atis_waits_for_speech_and_stops_when_tuned_away)
{
  navi.audio_selection[4] = 1;
  f().com_freq[0] = 11800;
  soun.speech_busy_until = 105.0f;
  f().atis_call();
  EXPECT_EQ(aitc.atis_requests, 0) << "the previous speech is still going";
  // The airport is remembered although its speech has to wait.
  EXPECT_EQ(user_pass.apt_wrl_prev, 2);
  // No airport uses 12100, so the running speech is cut back to the present time, 100 s, and the
  // memory goes to -1.
  f().com_freq[0] = 12100;
  f().atis_call();
  EXPECT_FLOAT_EQ(soun.speech_busy_until, 100.0f);
  EXPECT_EQ(user_pass.apt_wrl_prev, -1);
}

TEST_F(userpass_radio, an_airport_index_outside_the_table_is_passed_over)
{
  navi.audio_selection[4] = 1;
  f().com_freq[0] = 11800;
  // The table holds three airports, so 77 points past its end. The entry stands last, where it
  // would win if it were not skipped.
  apt_lcl_to_wrl.push_back(77);
  f().atis_call();
  EXPECT_EQ(aitc.last_atis_apt, 2);
}

TEST_F(userpass_radio, landing_signal_officer_on_the_five_second_tick_at_sea)
{
  xtim.sim_tick[tick_5s] = 1;
  f().lso_call();
  EXPECT_EQ(aitc.lso_requests, 0);
  ren.carrier_ops = 1;
  f().lso_call();
  EXPECT_EQ(aitc.lso_requests, 1);
}

using userpass_weather = userpass_rig;

TEST_F(userpass_weather, microburst_lasts_15_to_30_s_and_starts_once_per_failure)
{
  v().acf_warn_airliner = 1;
  f().fail.state[19] = fail_state_failed;
  xtim.total_running_time = 100.0f;
  f().microburst_trigger();
  ASSERT_EQ(f().wind.microburst_active, 1);
  EXPECT_EQ(sets(snd_windshear), 1);
  // The length varies within its range, so the checks use the end time that was actually set.
  const float end = f().wind.microburst_end;
  EXPECT_GE(end, 115.0f);
  EXPECT_LE(end, 130.0f);
  EXPECT_GE(f().wind.microburst_hor_amp, 40.0f * 0.5144445f);
  // Downward is negative, so the sink is at least 1000 * 0.00508 = 5.08 m/s.
  EXPECT_LE(f().wind.microburst_ver_amp, -1000.0f * 0.00508f);
  EXPECT_NEAR(f().wind.microburst_dir, 180.0f, 0.01f);

  // The loop runs well past the latest possible end, 130 s, with the failure still on, and so
  // shows that no second burst starts.
  for (float t = 100.0f; t < 200.0f; t += 0.5f) {
    xtim.total_running_time = t;
    f().microburst_trigger();
    EXPECT_EQ(f().wind.microburst_active, t > end ? 0 : 1) << t;
  }
  EXPECT_EQ(sets(snd_windshear), 1) << "the failure stayed active";

  // One call with the failure gone arms the trigger again; the next failure then starts a new
  // burst.
  f().fail.state[19] = fail_state_working;
  f().microburst_trigger();
  f().fail.state[19] = fail_state_failed;
  f().microburst_trigger();
  EXPECT_EQ(f().wind.microburst_active, 1);
}

TEST_F(userpass_weather, marker_light_patterns)
{
  // Lit tenths of a 0.9-s cycle, k = 0 to 8.
  const int expected[3][9] = {
      {1, 1, 1, 1, 0, 1, 1, 1, 1},  // outer: two dashes
      {1, 1, 0, 1, 1, 1, 1, 1, 0},  // middle: dot, pause, dash, pause
      {1, 1, 0, 1, 1, 0, 1, 1, 0},  // inner: three dots
  };
  for (int m = 0; m < 3; ++m) {
    // A fresh record for each marker keeps the one before from staying lit.
    navi = navi_class{};
    navi.over_marker[m] = 1;
    for (int k = 0; k < 18; ++k) {
      // 9.0 s is ten whole cycles of 0.9 s, so k = 0 falls on the start of a cycle and 18 steps
      // cover two.
      xtim.total_running_time = 9.0f + 0.1f * static_cast<float>(k);
      f().marker_beacons();
      EXPECT_EQ(navi.marker_lit[m], expected[m][k % 9]) << m << " " << k;
    }
  }
}

TEST_F(userpass_weather, middle_marker_tones_play_when_lit_with_marker_audio)
{
  navi.over_marker[1] = 1;
  auto run_cycle = [] {
    for (int k = 0; k < 9; ++k) {
      xtim.total_running_time = 9.0f + 0.1f * static_cast<float>(k);
      f().marker_beacons();
    }
  };
  run_cycle();
  EXPECT_EQ(sets(snd_middle_dot) + sets(snd_middle_dash), 0) << "marker audio off";
  navi.audio_marker_enabled = 1;
  run_cycle();
  EXPECT_EQ(sets(snd_middle_dot), 1);
  // The dash is lit for five steps, k = 3 to 7, but its tone is set once, when the light comes on.
  EXPECT_EQ(sets(snd_middle_dash), 1);
}

}  // namespace
