// The default airliner flown by the whole flight model with nobody at the
// controls: released in level flight with its engines at idle it must glide
// down at an airliner's glide ratio, stay upright and finite, and come to
// rest on the flat runway with its gear carrying it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "fm/flt.h"
#include "forces_rig.h"
#include "shell/shared_constants.h"
#include "support/alert_catcher.h"
#include "support/repo_install.h"
#include "veh/veh.h"

namespace {

constexpr float kt_to_ms = 0.51444444f;

// Slot 1 of the global records (a computer-flown slot, so nothing
// process-wide is touched), given back as found however the test ends.
struct airliner_in_slot_one {
  std::string app_path_was = app_path;
  std::size_t veh_count_was = veh.size();
  flt_class flt_was = flt[1];
  forces_rig env;  // Earth, standard weather, 1/60 s steps
  flt_class& f = flt[1];
  veh_class* v = nullptr;

  airliner_in_slot_one()
  {
    if (veh.size() < flt.size()) veh.resize(flt.size());
    v = &veh[1];
    v->veh_clear(1);
    loaded = load_repo_design(*v, acf_path_def);
    f.flt_clear(1);
    f.update_type = 3;
    v->flt_link = &f;
    f.wxr.temperature_sealevel_c = 15.0f;
    f.wxr.barometer_sealevel_pa = 101325.0f;
    f.wxr.rho_sealevel = 1.225f;
    for (int t = 0; t < flt_tanks; ++t) f.m_fuel[t] = 0.3f * v->acf_m_fuel_max_tot * v->acf_tank_rat[t];
  }
  ~airliner_in_slot_one()
  {
    flt[1] = flt_was;
    veh.resize(veh_count_was);
    app_path = app_path_was;
  }

  void release(double height, float speed_ms, float theta)
  {
    f.local_x = f.local_z = 0.0;
    f.local_y = height;
    f.ele_mtr = static_cast<float>(height);
    f.good_x = f.good_z = 0.0;
    f.good_y = height;
    f.local_vx = f.local_vy = 0.0f;
    f.local_vz = -speed_ms;  // north
    fm_quat_from_euler(0.0f, theta, 0.0f, f.q);
    f.theta = theta;
    f.sp = std::sin(theta * fm_deg_to_rad);
    f.cp = std::cos(theta * fm_deg_to_rad);
  }

  // One frame of the full simulation without the pilot: the systems step of
  // a computer-flown slot, which holds the hydraulics at design pressure
  // (and would run the engines on the fuel aboard: they are held off, as
  // this is a glide), deflections, then forces and integration; the
  // position pass keeps the elevation.
  void step()
  {
    f.update_systems_p_other();
    for (flt_engn_class& e : f.engn) e.running = engines_running;
    f.update_defs(1);
    f.update_flight();
    f.ele_mtr = static_cast<float>(f.local_y);
  }

  bool loaded = false;
  // Held off unless a test lets them idle.
  float engines_running = 0.0f;
};

// Height plus the height the speed would buy: what a glide spends.
double energy_height(const flt_class& f)
{
  return f.local_y + 0.5 * double(f.true_airspeed) * f.true_airspeed / 9.79828;
}

TEST(AirlinerFlight, GlidesDownUprightAtAnAirlinersGlideRatio)
{
  airliner_in_slot_one a;
  ASSERT_TRUE(a.loaded);
  alert_catcher alerts;
  a.release(3000.0, 300.0f * kt_to_ms, 0.0f);
  a.f.gear_handle_down = 0;
  // The engines idle: shut down, the ram drag of their intakes would make a
  // steeper glide than an airliner's.
  a.engines_running = 1.0f;
  for (flt_engn_class& e : a.f.engn) e.N2 = 70.0f;
  // Trimmed nose-up for a glide near 290 kt, as a crew would leave it.
  a.f.elv_trim = 0.3f;
  a.step();
  const double start = energy_height(a.f);
  float max_bank = 0.0f, max_pitch = 0.0f, min_speed = 1e9f, max_speed = 0.0f;
  for (int i = 1; i <= 90 * 60; ++i) {
    a.step();
    ASSERT_TRUE(std::isfinite(a.f.local_y) && std::isfinite(a.f.true_airspeed) && std::isfinite(a.f.q[0]))
        << "step " << i;
    max_bank = std::max(max_bank, std::fabs(a.f.phi));
    max_pitch = std::max(max_pitch, std::fabs(a.f.theta));
    min_speed = std::min(min_speed, a.f.true_airspeed);
    max_speed = std::max(max_speed, a.f.true_airspeed);
  }
  const double distance = std::hypot(a.f.local_x, a.f.local_z);
  const double spent = start - energy_height(a.f);
  EXPECT_LT(a.f.local_y, 3000.0);
  ASSERT_GT(spent, 0.0);
  EXPECT_GT(distance / spent, 8.0);
  EXPECT_LT(distance / spent, 25.0);
  EXPECT_LT(max_bank, 5.0f);
  EXPECT_LT(max_pitch, 35.0f);
  EXPECT_GT(min_speed, 60.0f);
  EXPECT_LT(max_speed, 260.0f);
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(a.f.reset_request, 0);
}

TEST(AirlinerFlight, LandsAndComesToRestOnTheRunway)
{
  airliner_in_slot_one a;
  ASSERT_TRUE(a.loaded);
  alert_catcher alerts;
  a.release(20.0 + a.v->acf_h_eqlbm, 150.0f * kt_to_ms, 2.0f);
  a.f.gear_handle_down = 1;
  for (int i = 1; i <= 60 * 60; ++i) {
    a.step();
    // Brakes as soon as a wheel is down.
    if (a.f.onground_any) a.f.parkbrake = 1.0f;
    ASSERT_TRUE(std::isfinite(a.f.local_y) && std::isfinite(a.f.true_airspeed) && std::isfinite(a.f.q[0]))
        << "step " << i;
  }
  EXPECT_LT(a.f.groundspeed, 0.1f);
  EXPECT_EQ(a.f.onground_all, 1);
  EXPECT_LT(std::fabs(a.f.phi), 1.0f);
  // The tires carry the aircraft's weight.
  float carried = 0.0f;
  for (const flt_gear_class& g : a.f.gear) carried += g.tire_vrt_frc_veh;
  EXPECT_NEAR(carried, a.f.m_total * 9.79828f, 0.05f * a.f.m_total * 9.79828f);
  // At rest the reference point stands at the design's resting height.
  EXPECT_NEAR(a.f.y_agl, 0.0f, 0.5f);
  EXPECT_TRUE(alerts.alerts().empty());
  EXPECT_EQ(a.f.reset_request, 0);
}

}  // namespace
