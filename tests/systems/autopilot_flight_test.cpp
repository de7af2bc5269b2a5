// The default airliner flown by its autopilot: released in level flight at
// about 3,000 m and 250 kt with its engines at cruise, it turns onto a
// heading 40 degrees off and holds it, holds the altitude and, with the
// autothrottle, the speed; bank and pitch stay airliner-like and nothing
// alerts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "fm/flt.h"
#include "fm/forces_rig.h"
#include "shell/shared_constants.h"
#include "support/alert_catcher.h"
#include "support/repo_install.h"
#include "systems/indi.h"
#include "systems/otto.h"
#include "utl/geoid.h"
#include "veh/veh.h"

namespace {

constexpr float kt_to_ms = 0.51444444f;
constexpr float ft_per_m = 3.2808399f;

// The airliner in the user's slot, the world of the flight tests, and every
// global the autopilot touches given back as found.
struct airliner_on_autopilot {
  std::string app_path_was = app_path;
  std::size_t veh_count_was = veh.size();
  flt_class flt_was = flt[0];
  otto_class otto_was = otto;
  indi_class indi_was = indi;
  forces_rig env;
  veh_class* v = nullptr;
  flt_class& f = flt[0];
  bool loaded = false;

  airliner_on_autopilot()
  {
    // The frame's centre on the equator at the prime meridian, as the
    // position pass converts the local frame to latitude and elevation.
    geoid.sin_lat = 0.0;
    geoid.cos_lat = 1.0;
    geoid.lat_ctr = geoid.lon_ctr = 0.0f;
    if (veh.size() < flt.size()) veh.resize(flt.size());
    v = &veh[0];
    v->veh_clear(0);
    loaded = load_repo_design(*v, acf_path_def);
    f.flt_clear(0);
    f.update_type = 1;
    f.is_user_acf = 1;
    v->flt_link = &f;
    f.wxr.temperature_sealevel_c = 15.0f;
    f.wxr.barometer_sealevel_pa = 101325.0f;
    f.wxr.rho_sealevel = 1.225f;
    for (int t = 0; t < flt_tanks; ++t) f.m_fuel[t] = 0.3f * v->acf_m_fuel_max_tot * v->acf_tank_rat[t];
    otto = otto_class();
  }
  ~airliner_on_autopilot()
  {
    flt[0] = flt_was;
    veh.resize(veh_count_was);
    otto = otto_was;
    indi = indi_was;
    app_path = app_path_was;
  }

  // Level flight northward with the engines turning at a cruise setting
  // and the gear up.
  void release(double height, float speed_ms)
  {
    f.local_x = f.local_z = 0.0;
    f.local_y = height;
    f.ele_mtr = static_cast<float>(height);
    f.good_x = f.good_z = 0.0;
    f.good_y = height;
    f.local_vx = f.local_vy = 0.0f;
    f.local_vz = -speed_ms;
    const float theta = 2.0f;
    fm_quat_from_euler(0.0f, theta, 0.0f, f.q);
    f.theta = theta;
    f.sp = std::sin(theta * fm_deg_to_rad);
    f.cp = std::cos(theta * fm_deg_to_rad);
    f.gear_handle_down = 0;
    for (int e = 0; e < v->acf_num_engn; ++e) {
      flt_engn_class& n = f.engn[static_cast<std::size_t>(e)];
      n.running = 1.0f;
      n.mixt = 1.0f;
      n.ENGN_fuel_intro = 1.0f;
      n.N2 = 90.0f;
      n.N1 = 73.0f;
      flt_class::set_thro(0, e, 0.6f);
    }
  }

  // What the systems step would give with the engines running: full
  // hydraulic pressure for the powered flight controls, the buses at the
  // generators' voltage with the avionics on (the autopilot draws from
  // them), and instruments that read the true values perfectly.
  void systems_stand_in()
  {
    f.hydraulic_pressure_ratio = f.hydraulic_pressure_ratio2 = v->acf_hyd_max_p;
    for (float& volts : f.bus_volts) volts = v->acf_nom_gen_volt;
    f.avionics_on = 1;
    f.indicated_airspeed = f.equivalent_airspeed_kt;
    indi.airspeed_kts_pilot = f.equivalent_airspeed_kt;
    indi.altitude_ft_pilot = f.ele_mtr * ft_per_m;
    indi.vvi_fpm_pilot = f.vvi_fpm;
    indi.attitude[0][0] = f.psi;
    indi.attitude[0][1] = f.theta;
    indi.attitude[0][2] = f.phi;
  }

  // One frame as the full simulation runs the user's aircraft, without
  // the joystick and with the systems step stood in for: the engines are
  // held running as released, whatever fuel and electrics would decide.
  void step()
  {
    systems_stand_in();
    otto.update_otto_acf();
    f.update_defs(1);
    f.update_flight();
    f.ele_mtr = static_cast<float>(f.local_y);
    f.update_pos_thread_p_all();
  }
};


float heading_error(float target, float psi)
{
  float d = std::fmod(target - psi + 540.0f, 360.0f) - 180.0f;
  return std::fabs(d);
}

TEST(AutopilotFlight, AirlinerTurnsToAndHoldsHeadingAltitudeAndSpeed)
{
  airliner_on_autopilot a;
  ASSERT_TRUE(a.loaded);
  alert_catcher alerts;
  a.release(3000.0, 290.0f * kt_to_ms);  // about 250 kt indicated
  for (int i = 0; i < 30; ++i) a.step();  // the air data and smoothing settle

  const float target_hdg = std::fmod(a.f.psi + 40.0f + 360.0f, 360.0f);
  otto.change_level(2);
  otto.heading_mag = target_hdg;
  otto.set_mode(ott_hdg);
  ASSERT_EQ(otto.turn_direction, 1.0f);
  otto.set_mode(ott_alt);
  const float target_alt_ft = otto.altitude_hold_ft;
  ASSERT_NEAR(target_alt_ft, 3000.0f * ft_per_m, 50.0f);
  otto.airspeed = std::round(indi.airspeed_kts_pilot);
  const float speed_dial = otto.airspeed;
  otto.autothrottle_enabled = 1;
  ASSERT_EQ(otto.heading_mode, ott_hdg);
  ASSERT_EQ(otto.altitude_mode, ott_alt);

  float max_bank = 0.0f, max_pitch = 0.0f, worst_hdg = 0.0f, worst_alt = 0.0f, worst_speed = 0.0f;
  const int minutes = 4, fps = 60;
  for (int i = 1; i <= minutes * 60 * fps; ++i) {
    a.step();
    ASSERT_TRUE(std::isfinite(a.f.local_y) && std::isfinite(a.f.true_airspeed) && std::isfinite(a.f.q[0]))
        << "frame " << i;
    max_bank = std::max(max_bank, std::fabs(a.f.phi));
    max_pitch = std::max(max_pitch, std::fabs(a.f.theta));
    if (i > (minutes - 1) * 60 * fps) {  // the last minute
      worst_hdg = std::max(worst_hdg, heading_error(target_hdg, a.f.psi));
      worst_alt = std::max(worst_alt, std::fabs(a.f.ele_mtr * ft_per_m - target_alt_ft));
      worst_speed = std::max(worst_speed, std::fabs(indi.airspeed_kts_pilot - speed_dial));
    }
  }
  EXPECT_LT(worst_hdg, 3.0f);
  EXPECT_LT(worst_alt, 100.0f);
  EXPECT_LT(worst_speed, 15.0f);
  EXPECT_LT(max_bank, 32.0f);
  EXPECT_LT(max_pitch, 15.0f);
  EXPECT_EQ(otto.autopilot_mode, 2);
  EXPECT_EQ(otto.heading_mode, ott_hdg);
  EXPECT_EQ(otto.altitude_mode, ott_alt);
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(a.f.reset_request, 0);
}

// Climbing at the vertical-speed dial toward a selected altitude 300 m up,
// the autopilot captures it and levels off without overshooting far.
TEST(AutopilotFlight, AirlinerCapturesTheSelectedAltitudeFromAClimb)
{
  airliner_on_autopilot a;
  ASSERT_TRUE(a.loaded);
  alert_catcher alerts;
  a.release(2700.0, 290.0f * kt_to_ms);
  for (int i = 0; i < 30; ++i) a.step();

  const float selected_ft = 3000.0f * ft_per_m;
  otto.change_level(2);
  otto.heading_mag = std::fmod(a.f.psi + 360.0f, 360.0f);
  otto.set_mode(ott_hdg);
  otto.set_mode(ott_vvi);
  otto.vertical_velocity = 1500.0f;
  otto.altitude = selected_ft;
  otto.altitude_hold_armed = 1;
  otto.airspeed = std::round(indi.airspeed_kts_pilot);
  otto.autothrottle_enabled = 1;

  float highest_ft = 0.0f;
  for (int i = 1; i <= 3 * 60 * 60; ++i) {
    a.step();
    ASSERT_TRUE(std::isfinite(a.f.local_y)) << "frame " << i;
    highest_ft = std::max(highest_ft, a.f.ele_mtr * ft_per_m);
  }
  EXPECT_EQ(otto.altitude_mode, ott_alt);
  EXPECT_EQ(otto.altitude_hold_armed, 0);
  EXPECT_NEAR(otto.altitude_hold_ft, std::round(selected_ft / 10.0f) * 10.0f, 0.5f);
  EXPECT_NEAR(a.f.ele_mtr * ft_per_m, selected_ft, 100.0f);
  EXPECT_LT(highest_ft, selected_ft + 150.0f);
  EXPECT_TRUE(alerts.alerts().empty());
}

}  // namespace
