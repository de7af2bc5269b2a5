// The engines that turn a shaft: pistons, free and fixed-shaft turbines and
// electric motors. They give the shaft torque for the present shaft speed;
// the transmissions integrate the speed and work out the power.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "fm/fm_interp.h"
#include "fm/fm_quat.h"
#include "sim/xtim.h"
#include "systems/engn_common.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"

namespace {

constexpr float standard_pa = 101325.0f;
constexpr float min_spool_time = 0.25f;  // s: quicker would make the spool step overshoot at long frames
constexpr float two_pi = 6.2831853f;

// The FADEC is working when it is switched on and neither it nor the
// electrical system has failed.
bool fadec_working(const flt_class& f, const flt_engn_class& n, int e)
{
  return n.fadec_on != 0 && !f.broken(1, engn_fail_elec_overhead, 0) && !f.broken(1, engn_fail_fadec, e);
}

// The intake density ratio: ambient density with ram, less what carburettor
// ice, inlet ice and the alternate air take as the engine draws harder.
float intake_sigma(const flt_class& f, const flt_engn_class& n, int kind, int e)
{
  if (kind == ELE) return 1.0f;
  const int side = std::clamp(e, 0, 1);
  const float alt = n.alternate_air != 0.0f && !f.broken(1, engn_fail_alt_air, side) ? 1.0f : 0.0f;
  const float exposure = n.alternate_air_backup == 0.0f ? 1.0f - alt : 0.0f;
  const float pf = n.alternate_air_backup == 0.0f ? 1.0f - 0.05f * alt : 0.95f;
  const float carb = kind == RCP_CRB ? fm_clamp(1.0f - n.crbice, 0.0f, 1.0f) : 1.0f;
  const float inlet = fm_clamp(1.0f - f.dice.inlet_ice[side] * exposure, 0.0f, 1.0f);
  const float loss = inlet * carb * pf;
  const float g = fm_clamp(1.0f + (loss - 1.0f) * n.N1 / 100.0f, std::min(loss, 1.0f), std::max(loss, 1.0f));
  return std::max(0.0f, g * (f.sigma + 0.1f * f.Qstatic / standard_pa));
}

}  // namespace

void flt_engn_class::do_a_torque_engine(flt_class& f, int e)
{
  const veh_class& v = *f.veh_link;
  const int kind = v.engn[static_cast<std::size_t>(e)].type;
  const float dt = xtim.frame_period;
  const float t = xtim.total_running_time;
  const float idle_rat = v.acf_idle_rat[std::clamp(ENGN_idle_sel, 0, 1)];

  ENGN_sigma = intake_sigma(f, *this, kind, e);

  // What share of full torque the starter gives, and where idle sits on
  // the throttle.
  float s0 = 0.0f, i0 = 0.0f;
  switch (kind) {
    case RCP_CRB: case RCP_INJ: s0 = v.acf_trans_loss + 0.25f; i0 = 0.25f * idle_rat; break;
    case TRB_FIX: s0 = v.acf_trans_loss + 0.1f; i0 = 0.19f * idle_rat; break;
    case TRB_FRE: s0 = 0.05f; i0 = 0.22f * idle_rat; break;
    default: break;
  }
  const float S = s0 * f.starter_rat(e);

  // Fuel comes in over the design's time once the engine runs or turns on
  // its starter; a design without a time takes it at once.
  const float intro_time = v.acf_fuel_intro_time_prop;
  ENGN_fuel_intro = intro_time > 0.0f ? fm_clamp(ENGN_fuel_intro + dt / intro_time, 0.0f, 1.0f) : 1.0f;
  if (running == 0.0f && S < 0.01f) ENGN_fuel_intro = 0.0f;

  float T = ((1.0f - i0) * thro_use + i0) * ENGN_fuel_intro;
  if (kind == RCP_CRB) T *= 1.0f - 0.05f * carb_heat_ratio;
  if (v.acf_fadec_EQ_rpm_limit != 0 && fadec_working(f, *this, e) && tacrad > v.acf_RSC_redline_ENGN) T = 0.0f;
  if (kind == ELE) {
    const float charge = std::max(f.battery_charge_wh[0], 0.0f);
    T *= fm_clamp(10.0f * std::sqrt(charge / std::max(v.acf_battery_watt_hr_max, 1.0f)), 0.0f, 1.0f);
  }
  const float r = tacrad / std::max(v.acf_RSC_redline_ENGN, 1.0f);

  // Combustion.
  ENGN_fuel_rat = ENGN_burn_eff = ENGN_heat_rat = 0.0f;
  if (running != 0.0f) {
    if (kind == ELE) {
      ENGN_fuel_rat = ENGN_burn_eff = ENGN_heat_rat = 1.0f;
    } else if (kind == RCP_CRB || kind == RCP_INJ) {
      const float m = ENGN_sigma * v.acf_engine_pwr_rat_from_crit_alt;
      const float b = m < 0.0f ? -0.3f : (m <= 1.0f ? m - 0.3f : 0.7f);
      const float best = b + 0.2f * r;  // the mixture lever position that burns best
      const bool fadec_mix = v.acf_fadec_EQ_mixture != 0 && fadec_working(f, *this, e);
      const float x = fadec_mix ? best : mixt;
      const float d = x - best;
      const float err = x <= best ? 0.4f * std::fabs(d) : 0.1f * std::fabs(d);
      ENGN_fuel_rat = fm_clamp(x + 1.0f - best, 0.0f, 2.0f);
      ENGN_burn_eff = fm_clamp(1.02f - err, 0.0f, 2.0f);
      const float p = 0.6f + 0.4f * engn_spow(thro, 0.1f);
      ENGN_heat_rat = fm_clamp(0.25f - 0.25f * r + p * (1.0f - std::fabs(d)), 0.0f, 2.0f);
      if (x < best - 0.2f) ENGN_burn_eff = ENGN_heat_rat = 0.0f;  // too lean to burn
      const int mags = ((ignition_on == 2 || ignition_on == 3) && !f.broken(1, engn_fail_left_magneto, e) ? 1 : 0) +
                       ((ignition_on == 1 || ignition_on == 3) && !f.broken(1, engn_fail_right_magneto, e) ? 1 : 0);
      if (mags == 0) ENGN_burn_eff = 0.0f;
      if (mags == 1) ENGN_burn_eff *= 0.95f;
    } else if (kind == TRB_FRE || kind == TRB_FIX) {
      ENGN_fuel_rat = ENGN_burn_eff = 1.0f;
      ENGN_heat_rat = T + 1.0f - engn_spool_fraction(N1, v.acf_min_n1);
      float h = f.broken(1, engn_fail_hot_start, e) ? fm_clamp(2.0f - 0.02f * N1, 0.0f, 2.0f) : 0.0f;
      if (f.bleed_air_avail_eng(e) == 0) h -= 0.05f;
      ENGN_hot_start_heat = fm_lag(ENGN_hot_start_heat, h, dt);
      ENGN_heat_rat += ENGN_hot_start_heat;
    }
    if (f.broken(1, engn_fail_wrong_fuel, 0)) ENGN_heat_rat *= 2.0f;
  }

  const float dry = 1.0f - ENGN_oil_lube_rat * ENGN_integrity_rat;  // up to one full torque of friction
  if (kind != TRB_FRE) {
    const float a = 1.0f - std::fabs(r - 1.0f);  // 1 at the red line
    float P = 0.0f, F = 0.0f;
    if (kind == RCP_CRB || kind == RCP_INJ) {
      P = 1.7f * engn_spow(a, 0.25f) * T * ENGN_sigma;
      F = 0.55f * engn_spow(r, 2.0f) * ENGN_sigma + fm_clamp(15.0f * r, -0.15f, 0.15f);
    } else if (kind == TRB_FIX) {
      P = 1.25f * engn_spow(a, 0.25f) * T * ENGN_sigma;
      F = 0.24f * engn_spow(r, 2.0f) * ENGN_sigma + fm_clamp(r, -0.01f, 0.01f);
    } else {
      P = 1.01f * T * ENGN_sigma;
      F = fm_clamp(r, -0.01f, 0.01f);
    }
    if (kind == RCP_CRB || kind == RCP_INJ) {
      float net = P - F;
      if (net < 0.0f) net *= 0.5f;
      const float mp0 = 29.92f * ENGN_sigma;  // at rest the manifold holds the outside air
      const float mpi = 10.5f * ENGN_sigma + (v.acf_max_MP_limit - 10.5f * ENGN_sigma) * net * v.acf_engine_pwr_rat_from_crit_alt;
      const float idle = v.acf_RSC_idlespeed_ENGN;
      const float mp = idle == 0.0f ? 0.5f * (mp0 + mpi)
                                    : fm_clamp(mp0 + (mpi - mp0) * tacrad / idle, std::min(mp0, mpi), std::max(mp0, mpi));
      MPR = fm_lag(MPR, mp, 2.0f * dt);
      // Compression pulses shake a slowly turning engine, fading out by idle.
      const float w = idle == 0.0f ? 0.5f : fm_clamp(1.0f - (std::fabs(tacrad) - 0.5f * idle) / (0.5f * idle), 0.0f, 1.0f);
      F += 0.2f * std::sin(two_pi * engine_rotation_angle_deg * fm_deg_to_rad) * engn_sgn(tacrad) * w;
    }
    TRQ = (P * ENGN_burn_eff - (dry * fm_clamp(100.0f * r, -1.0f, 1.0f) + F) + S) * v.acf_trq_max_eng_nm_thermo;
    N1 = N2 = std::max(0.0f, 100.0f * r);
  } else {
    // The gas generator spools on its own; the power turbine turns with the shaft.
    const float tt = 100.0f * engn_spow(T * running, 0.33f);
    const float load = (N1 / 100.0f) * (N1 / 100.0f) * ENGN_sigma;
    const float ram = std::max(0.0f, (0.25f * f.true_airspeed - N1) * 0.015f * ENGN_sigma);  // wind-milling
    const float fric = fm_clamp(0.005f + 1.995f * dry, 0.005f, 2.0f);
    const float dir = fm_clamp(10.0f * N1, -1.0f, 1.0f);
    const float drive = fm_clamp((tt - N1 + 10.0f * T) / 10.0f, 0.0f, 2.0f);
    N1 += 75.0f * dt * (ram + drive * load - (load + dir * fric) + S) / std::max(v.acf_spool_time_jet, min_spool_time);
    if (f.broken(1, engn_fail_hung_start, e) && N1 > 10.0f) N1 *= fm_clamp(1.0f - dt * (N1 - 10.0f) / 40.0f, 1.0f - dt, 1.0f);
    N1 = std::max(N1, 0.0f);
    N2 = 100.0f * r;
    TRQ = (1.13f * engn_spow(N1 / 100.0f, 4.5f) - 0.12f * engn_spow(r, 4.5f)) * ENGN_sigma * v.acf_trq_max_eng_nm_thermo -
          0.01f * fm_clamp(100.0f * r, -1.0f, 1.0f);
  }

  if ((kind == TRB_FRE || kind == TRB_FIX) && f.is_user_acf != 0 && f.broken(1, engn_fail_compressor_stall, e)) {
    const float n = engn_noise(0.9f * t, 1.1f * t) + 0.5f;
    TRQ *= n;
    N1 += fm_clamp(80.0f * n - 40.0f, -40.0f, 40.0f) * dt;
  }
  if (f.broken(1, engn_fail_fuel_fluctuation, e)) {
    const float n = engn_noise(1.3f * t, 1.6f * t) + 0.5f;
    TRQ *= fm_clamp(n, 0.0f, 1.0f);
    ENGN_fuel_rat *= n;
  }
}
