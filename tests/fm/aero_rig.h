#pragma once
// A small aircraft for the wing-element tests: one straight, untapered
// wing pair (surfaces 8 left and 9 right), four elements a side, 2 m chord,
// 8 m semi-span, flying north, level, at sea level. The airfoil has a lift
// slope of 0.1 per degree through zero, so every finite-span factor shows
// in plain numbers.
#include <cmath>
#include <memory>

#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "veh/aifl_one_class.h"
#include "veh/veh.h"

// An aspect ratio that makes the lift-slope ratio exactly one half with a
// span efficiency of 1: 5.729578 / (pi * e * A) = 1.
inline constexpr float aero_half_slope_ar = 5.729578f / 3.1415927f;

inline void aero_fill_trig_tables()
{
  for (int i = 0; i <= 360; ++i) {
    lookup_sin[i] = static_cast<float>(std::sin(i * 3.14159265358979 / 180.0));
    lookup_cos[i] = static_cast<float>(std::cos(i * 3.14159265358979 / 180.0));
  }
}

// cl = 0.1 per degree up to +-15 degrees and held beyond, cd = 0.01 +
// 0.0001 per square degree, cm = -0.05; Reynolds number 1 million.
inline void aero_linear_foil(aifl_one_class& f, float cl_offset = 0.0f, float re = 1.0f)
{
  f.re_num = re;
  f.t_rat = 0.12f;
  f.mach_div = 0.8f;
  f.clM = 0.1f;
  f.clB = cl_offset;
  f.almin = -15.0f;
  f.almax = 15.0f;
  for (int i = 0; i < aifl_rows; ++i) {
    const float a = i <= 160 ? static_cast<float>(i - 180)
                    : i <= 560 ? -20.0f + static_cast<float>(i - 160) / 10.0f
                               : 20.0f + static_cast<float>(i - 560);
    f.cl[i] = 0.1f * std::fmax(-15.0f, std::fmin(15.0f, a)) + cl_offset;
    f.cd[i] = 0.01f + 0.0001f * a * a;
    f.cm[i] = -0.05f;
  }
}

struct aero_rig {
  std::unique_ptr<veh_class> v = std::make_unique<veh_class>();
  std::unique_ptr<flt_class> f = std::make_unique<flt_class>();
  std::unique_ptr<aifl_one_class> foil = std::make_unique<aifl_one_class>();

  static constexpr int left = 8;
  static constexpr int right = 9;
  static constexpr float chord = 2.0f;
  static constexpr float semilen = 8.0f;
  static constexpr int els = 4;

  aero_rig()
  {
    aero_fill_trig_tables();
    v->veh_clear(0);
    v->flt_link = f.get();
    f->veh_link = v.get();
    f->slot = 0;
    aero_linear_foil(*foil);
    for (int s : {left, right}) {
      v->part[static_cast<std::size_t>(s)].part_specs_eq = 1;
      veh_wing_class& w = v->wing[static_cast<std::size_t>(s)];
      w.is_right_mult = s == right ? 1.0f : -1.0f;
      w.els = els;
      w.Croot = w.Ctip = chord;
      w.semilen_SEG = w.semilen_JND = semilen;
      w.average_mac = chord;
      w.oswalds_e = 1.0f;
      w.AR_geo = aero_half_slope_ar;
      for (int k = 0; k < els; ++k) w.cos_dihed_el[k] = 1.0f;
      for (int r = 0; r <= els; ++r) {
        w.chord_for_RIB[r] = chord;
        w.crib_x_arm[r] = w.is_right_mult * semilen * static_cast<float>(r) / els;
      }
      w.afl_R0 = w.afl_R1 = w.afl_T0 = w.afl_T1 = foil.get();
    }
    f->rho = 1.225f;
    f->speed_sound_ms = 340.0f;
    f->pressure_pa = 101325.0f;
    f->temperature_ambient_c = 15.0f;
    fly_north(50.0f);
  }

  veh_wing_class& vw(int s) { return v->wing[static_cast<std::size_t>(s)]; }
  flt_wing_class& fw(int s) { return f->wing[static_cast<std::size_t>(s)]; }

  // Level flight north at speed v (local -z), no wind, no rotation.
  void fly_north(float speed)
  {
    f->local_vx = 0.0f;
    f->local_vy = 0.0f;
    f->local_vz = -speed;
  }

  // Sets element b of surface s straight to an angle of attack and speed,
  // as the wing stage would before asking for coefficients.
  void set_element(int s, int b, float alpha_deg, float speed)
  {
    fw(s).alpha_el[b][0] = alpha_deg;
    fw(s).v_el[b][0] = speed;
  }

  // Gives every element of both wings the same built-in incidence.
  void set_incidence(float deg)
  {
    for (int s : {left, right})
      for (int k = 0; k < els; ++k) vw(s).incidence[k] = deg;
  }
};
