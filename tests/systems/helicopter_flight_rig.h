#pragma once
// The install helicopter in the user's slot, loaded and placed as the
// simulator does it, in calm standard air over flat sea-level ground,
// every frame through the frame driver, with a simple pilot on the
// collective, cyclic and pedals. Every global it touches comes back
// afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "fm/flit_per_frame.h"
#include "fm/flt.h"
#include "placement/frame_world.h"
#include "placement/reset_flt.h"
#include "support/test_ground.h"
#include "veh/veh.h"
#include "weather/wxr_region.h"

inline const std::string helicopter_path = "Aircraft/Helicopters/Wren 5T/Wren 5T.acf";
inline constexpr float heli_kt = 0.5144445f;  // m/s

// Holds a height by the collective, a speed along the heading (or, when
// hovering, the spot it started over) by the pitch attitude, no drift
// sideways by the bank, and the heading by the pedals. The attitudes are
// flown by the stick against the body rates; the integral terms find the
// trim, so nothing about the aircraft is known beforehand but a first
// collective. Angles in degrees, the collective in degrees of blade pitch.
struct heli_pilot {
  double height = 0.0;  // m, local
  float speed = 0.0f;   // m/s
  float heading = 0.0f;
  bool hold_spot = false;
  double spot_x = 0.0, spot_z = 0.0;
  float collective = 8.0f;
  float pitch_trim = 0.0f, roll_trim = 0.0f, yaw_trim = 0.0f, attitude_trim = 0.0f, bank_trim = 0.0f;

  void fly(flt_class& f, float dt)
  {
    constexpr float deg_per_rad = 57.29578f;
    const float h = static_cast<float>(f.local_y - height);
    const float sh = std::sin(f.psi / deg_per_rad), ch = std::cos(f.psi / deg_per_rad);
    const float u = f.local_vx * sh - f.local_vz * ch;  // forward
    const float w = f.local_vx * ch + f.local_vz * sh;  // to the right
    float u_cmd = speed, w_cmd = 0.0f;
    if (hold_spot) {
      const float ex = static_cast<float>(f.local_x - spot_x), ez = static_cast<float>(f.local_z - spot_z);
      u_cmd = std::clamp(-0.08f * (ex * sh - ez * ch), -2.0f, 2.0f);
      w_cmd = std::clamp(-0.08f * (ex * ch + ez * sh), -2.0f, 2.0f);
    }

    collective += dt * 0.15f * (-h - 2.0f * f.local_vy);
    f.engn[0].point_pitch_deg = std::clamp(collective - 0.4f * h - f.local_vy, -5.0f, 20.0f);

    const float du = std::clamp(u - u_cmd, -5.0f, 5.0f);
    attitude_trim = std::clamp(attitude_trim + dt * 0.1f * du, -15.0f, 15.0f);
    const float theta_cmd = std::clamp(attitude_trim + du, -15.0f, 15.0f);
    pitch_trim = std::clamp(pitch_trim + dt * 0.02f * (theta_cmd - f.theta), -1.0f, 1.0f);
    f.yoke_pitch_ratio =
        std::clamp(pitch_trim + 0.03f * (theta_cmd - f.theta) - 0.03f * f.Qrad * deg_per_rad, -1.0f, 1.0f);

    const float dw = std::clamp(w - w_cmd, -5.0f, 5.0f);
    bank_trim = std::clamp(bank_trim - dt * 0.1f * dw, -15.0f, 15.0f);
    const float phi_cmd = std::clamp(bank_trim - dw, -15.0f, 15.0f);
    roll_trim = std::clamp(roll_trim + dt * 0.02f * (phi_cmd - f.phi), -1.0f, 1.0f);
    f.yoke_roll_ratio = std::clamp(roll_trim + 0.03f * (phi_cmd - f.phi) - 0.03f * f.Prad * deg_per_rad, -1.0f, 1.0f);

    const float dpsi = std::remainder(heading - f.psi, 360.0f);
    yaw_trim = std::clamp(yaw_trim + dt * 0.05f * dpsi, -1.0f, 1.0f);
    f.yoke_heading_ratio = std::clamp(yaw_trim + 0.1f * dpsi - 0.03f * f.Rrad * deg_per_rad, -1.0f, 1.0f);
  }
};

// A stretch of steady flight: means, and the largest departures.
struct heli_steady {
  float power_w = 0.0f;  // engine shaft power, less what went into height and speed
  float collective_deg = 0.0f;
  float speed_ms = 0.0f;  // true airspeed
  float mass_kg = 0.0f;
  float pitch_deg = 0.0f, roll_deg = 0.0f;
  float height_drift_m = 0.0f;
  float pitch_swing_deg = 0.0f, roll_swing_deg = 0.0f, heading_swing_deg = 0.0f;
  bool flown = false;  // no reset and nothing undefined on the way
};

class helicopter_flight : public ::testing::Test {
 protected:
  helicopter_flight()
  {
    test_ground_set_elevation(0.0f);
    stg.start_running = 1;
    calm_standard_day();
  }
  ~helicopter_flight() override { wxr_region_master_reference.fill_all(weather_was); }

  static void calm_standard_day()
  {
    wxr_envelope_class c = wxr_region_master_reference.uniform_env;
    c.temperature_sealevel_c = 15.0f;
    c.barometer_sealevel_pa = 101325.0f;
    c.rho_sealevel = 1.225f;
    c.wind_turbulence_percent = 0.0f;
    for (int i = 0; i < 3; ++i) c.wind_speed_kt[i] = c.shear_speed_kt[i] = c.turbulence[i] = 0.0f;
    c.thermal_percent = 0.0f;
    wxr_region_master_reference.fill_all(c);
  }

  // Loads the helicopter into the user's slot height metres over the
  // ground, heading north at speed (m/s), and loads it to mass_kg with
  // payload at the centre of gravity; the pilot then holds that flight.
  bool load(float height, float speed, float mass_kg)
  {
    reset_flt.lat = 47.5f;
    reset_flt.lon = -122.5f;
    reset_flt.ele = height;
    reset_flt.psi = 0.0f;
    reset_flt.spd = speed;
    veh[0].acf_path_rel = helicopter_path;
    if (veh[0].load_veh(start_lat_lon_ele, 0) != 1) return false;
    flt_class& f = flt[0];
    f.m_fixed = 0.0f;
    frame();
    f.m_fixed = std::max(0.0f, mass_kg - f.m_total);
    pilot = heli_pilot();
    pilot.height = f.local_y;
    pilot.speed = speed;
    pilot.heading = f.psi;
    pilot.hold_spot = speed == 0.0f;
    pilot.spot_x = f.local_x;
    pilot.spot_z = f.local_z;
    return true;
  }

  static void frame() { frame_world::frame(); }

  // Flies seconds under the pilot (none when hands_off) and measures the
  // last measure seconds.
  heli_steady fly(float seconds, float measure, bool hands_off = false)
  {
    flt_class& f = flt[0];
    const float dt = xtim.frame_period;
    const int n = static_cast<int>(seconds / dt), from = n - static_cast<int>(measure / dt);
    heli_steady s;
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    int k = 0;
    double energy_from = 0.0;  // J/kg, potential and kinetic
    auto energy = [&f]() { return 9.80665 * f.local_y + 0.5 * f.true_airspeed * f.true_airspeed; };
    for (int i = 0; i < n; ++i) {
      if (!hands_off) pilot.fly(f, dt);
      frame();
      if (!std::isfinite(f.local_y) || f.reset_request != 0) return s;
      if (i < from) continue;
      if (k == 0) energy_from = energy();
      ++k;
      s.power_w += f.engn[0].ENGN_power;
      s.collective_deg += f.engn[0].point_pitch_deg;
      s.speed_ms += f.true_airspeed;
      s.mass_kg += f.m_total;
      s.pitch_deg += f.theta;
      s.roll_deg += f.phi;
      s.height_drift_m = std::max(s.height_drift_m, static_cast<float>(std::fabs(f.local_y - pilot.height)));
      const float a[3] = {f.theta, f.phi, std::remainder(f.psi - pilot.heading, 360.0f)};
      for (int j = 0; j < 3; ++j) {
        lo[j] = std::min(lo[j], a[j]);
        hi[j] = std::max(hi[j], a[j]);
      }
    }
    if (k == 0) return s;
    const float kk = static_cast<float>(k);
    for (float* m : {&s.power_w, &s.collective_deg, &s.speed_ms, &s.mass_kg, &s.pitch_deg, &s.roll_deg}) *m /= kk;
    // A pilot still settling trades power for height and speed: level,
    // steady flight would not have spent it.
    s.power_w -= static_cast<float>(s.mass_kg * (energy() - energy_from) / (kk * dt));
    s.pitch_swing_deg = hi[0] - lo[0];
    s.roll_swing_deg = hi[1] - lo[1];
    s.heading_swing_deg = hi[2] - lo[2];
    s.flown = true;
    return s;
  }

  frame_world world;
  wxr_envelope_class weather_was = wxr_region_master_reference.uniform_env;
  heli_pilot pilot;
};
