// Jet engines, low and high bypass: the core spool, the fan speed, intake
// recovery, thrust with ram drag, afterburner, Mach fade, reverser and the
// power lift fans take from the exhaust.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iomanip>

#include "fm/flt.h"
#include "fm/fm_air.h"
#include "fm/fm_interp.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "systems/cyc_heading.h"
#include "systems/engn_common.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"

namespace {

constexpr float min_spool_time = 0.25f;  // s: quicker would make the spool step overshoot at long frames
constexpr float speed_of_sound_sl = 340.29f;
constexpr float rpm_to_rad_s = 0.104719765f;
// Available thrust and the intake's density ratio at Mach M: the
// subsonic lapse with density and speed, or the ram recovery above Mach 1.
float available_thrust(const veh_class& v, float sigma, float M, float* intake_sigma)
{
  if (M <= 1.0f) {
    *intake_sigma = sigma;
    const float f = fm_clamp(1.0f + 1.2391574f * (sigma - 1.0f), -0.14f, 1.0f);
    // At sea level and standstill the bracket is 0.14 + 0.66 = 0.8, so the factor 1.25 gives back
    // exactly the design maximum.
    return 1.25f * v.acf_thrust_max_thermo *
           (0.14f + f * (1.0f - 0.1f * M * (v.acf_bypass_ratio - 5.0f)) * (0.66f - 0.8492f * M + 0.4097f * M * M));
  }
  const float mm = v.acf_max_mach_eff;
  const float m = std::min(M, mm);
  const float p = std::max(1.0f, std::pow(1.0f + 0.2f * m * m, 3.5f));
  const float s = std::max(1.0f, 2.4f * m * m / (0.4f * m * m + 2.0f));
  // Until 0.05 short of the design's top Mach the full ram pressure ratio counts; over the next
  // 0.1 it gives way to the smaller density ratio across a normal shock. For a top Mach of 2 that
  // is 2.4 · 4 / (0.4 · 4 + 2) = 2.67.
  const float r = fm_interp_clamped(M, mm - 0.05f, p, mm + 0.05f, s);
  *intake_sigma = fm_clamp(r * sigma, 0.0f, 2.0f);
  return *intake_sigma * v.acf_thrust_max_thermo;
}

}  // namespace

// Moves the wash dv toward k · thrust / (density · area · speed), taking the share dt of the new
// value each frame, which makes a lag of about one second. The sign of the thrust carries through,
// but speed counts only by its size and as at least 1, so standstill stays finite.
float flt_engn_class::get_dv_total(const flt_class& f, float dv, float thrust, float area, float speed, float k)
{
  float w = speed;
  if (w >= 0.0f && w <= 1.0f) w = 1.0f;
  else if (w >= -1.0f && w < 0.0f) w = -1.0f;
  w = std::fabs(w);
  const float dt = xtim.frame_period;
  // An area of 0 would blow the wash up; a design without a face gets a token one.
  return dv * (1.0f - dt) + dt * k * thrust / (std::max(f.rho, 0.001f) * std::max(area, 0.001f) * w);
}

void flt_engn_class::do_a_jet(flt_class& f, int e)
{
  const veh_class& v = *f.veh_link;
  const float dt = xtim.frame_period;
  const float t = xtim.total_running_time;
  const float M = f.machno;

  // Comes first because it also sets ENGN_sigma, which the spool load, the wind-milling and the
  // afterburner below read.
  const float Tmax = available_thrust(v, f.sigma, M, &ENGN_sigma);

  const float i0 = 0.27f * v.acf_idle_rat[std::clamp(ENGN_idle_sel, 0, 1)];
  const float starter = f.starter_rat(e);
  const float intro_time = v.acf_fuel_intro_time_jet;
  ENGN_fuel_intro = intro_time > 0.0f ? fm_clamp(ENGN_fuel_intro + dt / intro_time, 0.0f, 1.0f) : 1.0f;
  // A stopped engine with its starter below a tenth loses its fuel again; otherwise a restart
  // would begin with the full flow of the last run.
  if (running == 0.0f && 0.1f * starter < 0.01f) ENGN_fuel_intro = 0.0f;
  const float T = ((1.0f - i0) * thro_use + i0) * ENGN_fuel_intro;

  // The core spool. Mars's thin air leaves no bearing drag worth a term.
  const bool mars = geoid.planet == fm_planet_mars;
  const float c0 = mars ? 0.0f : 0.025f, c1 = mars ? 1.0f : 0.975f, c2 = mars ? -2.0f : -1.975f;
  const float target = 100.0f * engn_spow(running * T, 0.2f);
  const float load = (N2 / 100.0f) * (N2 / 100.0f) * ENGN_sigma;
  const float mach0 = fm_clamp(f.true_airspeed / speed_of_sound_sl, 0.0f, 1.0f);
  const float vw = 75.0f * mach0 * mach0;
  const float ram = std::max(0.0f, (vw - N1) * 0.01f * ENGN_sigma);  // wind-milling
  // A whole engine has just c0. With no lubrication or no integrity left the sum is 0.025 + 1.975
  // = 2, and the Mars set reaches the same 2.
  const float fric = fm_clamp(c0 + c2 * (ENGN_oil_lube_rat * ENGN_integrity_rat - 1.0f), c0, 2.0f);
  const float dir = fm_clamp(100.0f * N2, -1.0f, 1.0f);
  const float drive = fm_clamp((target - N2 + 10.0f * T) / 10.0f, 0.0f, 2.0f);
  float resist = c1 * load + fric * dir;
  // At N2 20 and sea-level density the load is 0.04, so the drive adds at most 0.08 against a drag
  // of 1 here, and the engine cannot pull itself up to idle.
  if (f.broken(1, engn_fail_hung_start, e)) resist += fm_clamp(0.075f * N2, 0.0f, 1.0f);
  // The terms balance at full throttle in sea-level air: at N2 100 load and drive are both 1, and
  // resist is 0.975 + 0.025 = 1, so the spool settles there.
  N2 += 75.0f * dt * (ram + drive * load - resist + 0.5f * starter) / std::max(v.acf_spool_time_jet, min_spool_time);
  if (N2 <= 0.0f) {
    N2 = 0.0f;
    N1 = 0.0f;
  } else {
    const float n2 = N2 / 100.0f;
    N1 = 100.0f * n2 * n2 * n2;
  }

  ENGN_heat_rat = 0.0f;
  ENGN_fuel_rat = ENGN_burn_eff = running;
  if (running != 0.0f) {
    // Fuel running ahead of the spool shows up as heat: T of 0.27 with N1 still at its minimum
    // gives 1.27, while full throttle at N1 100 settles at 1.
    ENGN_heat_rat = (T + 1.0f) - engn_spool_fraction(N1, v.acf_min_n1);
    const float h = f.broken(1, engn_fail_hot_start, e) ? fm_clamp(2.0f - 0.02f * N1, 0.0f, 2.0f) : 0.0f;
    ENGN_hot_start_heat = fm_lag(ENGN_hot_start_heat, h, dt);
    ENGN_heat_rat += ENGN_hot_start_heat;
    if (f.broken(1, engn_fail_wrong_fuel, 0)) ENGN_heat_rat *= 2.0f;
  }

  const float D = -0.3f * f.Qstatic * v.acf_face_jet;  // ram drag of the air the intake swallows
  const float B = afterburner_ratio * v.acf_burner_inc * ENGN_sigma;
  const float n = 0.5f * engn_spow(N1 / 100.0f, 2.0f);
  const float fade = fm_clamp(1.0f - (M - v.acf_max_mach_eff), 0.0f, 1.0f);
  // Half the thrust follows the throttle at once and half waits for N1. Taking D off Tmax again
  // makes full power come out at exactly Tmax: with Tmax 100 and D -10, half power gives -10 + 0.5
  // · 110 = 45. Past the top Mach the fade leaves only D after one more Mach.
  thrust_dry = D + fade * (0.5f * thro_use + n) * running * (Tmax - D);

  if (f.broken(1, engn_fail_compressor_stall, e)) {
    // The factor swings between 0.5 and 1.5. The push on N1 does not build up, since the next
    // frame works N1 out from N2 again.
    const float k = engn_noise(1.4f * t, 0.6f * t) + 0.5f;
    thrust_dry *= k;
    N1 += fm_clamp(80.0f * k - 40.0f, -40.0f, 40.0f) * dt;
  }
  if (f.broken(1, engn_fail_fuel_fluctuation, e)) {
    const float k = engn_noise(0.8f * t, 0.7f * t) + 0.5f;
    thrust_dry *= fm_clamp(k, 0.0f, 1.0f);
    ENGN_fuel_rat *= k;
  }

  // Lift fans driven off the exhaust share their power over the jets.
  int jets = 0;
  const int engines = std::clamp(v.acf_num_engn, 0, static_cast<int>(v.engn.size()));
  for (int i = 0; i < engines; ++i) {
    const int k = v.engn[static_cast<std::size_t>(i)].type;
    if (k == JET_LOB || k == JET_HIB) ++jets;
  }
  jets = std::max(jets, 1);
  const float Ve = std::sqrt(std::max(thrust_dry, 0.001f) / (std::max(v.acf_face_jet, 0.001f) * std::max(f.rho, 0.001f)));
  // Power over exhaust speed is the thrust lost, with 15 % added: 2 MW at 400 m/s over two jets
  // takes 2.3 MW / 800 = 2875 N from each. It cannot exceed the dry thrust.
  const float draw =
      fm_clamp(1.15f * f.lift_fan_total_power / std::max(Ve * static_cast<float>(jets), 0.001f), 0.0f, std::max(thrust_dry, 0.001f));

  const float F = B + thrust_dry - draw;
  // Uses the wash of the previous frame, as DVinc is renewed only after the thrust is known.
  ENGN_power = (f.true_airspeed + DVinc) * F;
  // A design without an intake face or an aircraft in vacuum has no pressure ratio to speak of.
  EPR = v.acf_face_jet > 0.0f && f.pressure_pa > 0.0f ? 1.0f + F / v.acf_face_jet / f.pressure_pa : 1.0f;
  point_thrust = propmode == engn_propmode_reverse ? -0.5f * F : F;
  DVinc = get_dv_total(f, DVinc, point_thrust, v.acf_face_jet, DVinc + f.groundspeed, 1.0f);
  tacrad = N1 / 100.0f * v.acf_fan_rpm_for_n1_100 * rpm_to_rad_s;

  float force[3];
  engn_apply_thrust(f, *this, point_thrust, force);

  if (f.cycle_dump_now != 0) {
    const auto& p = v.part[static_cast<std::size_t>(e)];
    cyc << "\n";
    cyc_heading("JET ENGINE #", e + 1);
    cyc << std::setprecision(2);
    cyc << "\tthis_veh->thrust_max=" << std::setw(10) << v.acf_thrust_max_limit << "\n";
    cyc << "\tthis_flt->sigma\t\t=" << std::setw(10) << ENGN_sigma << "\n";
    cyc << "\tthis_flt->N1\t\t=" << std::setw(10) << N1 << "\n";
    cyc << "\tthis_flt->Qstatic\t=" << std::setw(10) << f.Qstatic << "\n";
    cyc << "\tfull_thrust\t\t\t=" << std::setw(10) << Tmax << "\n";
    cyc << "\tburn_thrust\t\t\t=" << std::setw(10) << B << "\n";
    cyc << "\tthrust_dry\t\t\t=" << std::setw(10) << thrust_dry << "\n";
    cyc << "\tthrust\t\t\t\t=" << std::setw(10) << point_thrust << " N.\n";
    cyc << "\tpart x\t\t\t\t=" << std::setw(7) << p.part_x << " m.\n";
    cyc << "\tpart y\t\t\t\t=" << std::setw(7) << p.part_y << " m.\n";
    cyc << "\tpart z\t\t\t\t=" << std::setw(7) << p.part_z << " m.\n";
    cyc << "\tengn_XYZ x\t\t\t=" << std::setw(7) << location_x_mtr << " m.\n";
    cyc << "\tengn_XYZ y\t\t\t=" << std::setw(7) << location_y_mtr << " m.\n";
    cyc << "\tengn_XYZ z\t\t\t=" << std::setw(7) << location_z_mtr << " m.\n";
    cyc << "\tf-axil\t\t\t\t=" << std::setw(10) << force[2] << " N.\n";
    cyc << "\tf-nrml\t\t\t\t=" << std::setw(10) << force[1] << " N.\n";
    cyc << "\tf-side\t\t\t\t=" << std::setw(10) << force[0] << " N.\n";
    f.prop_forcerep("After jet engine:");
  }
}
