/*
 * Steps one engine through a frame, from ignition and pressures over fuel passage and running
 * state to flow, wear and temperatures. The order matters because later stages read what earlier
 * ones stored in the engine record: fuel pressure decides whether fuel reaches the mixture
 * control, and what passes there gates the running state, the flow target and the turbine oil
 * cooling. Targets are computed afresh while flow, pressures and gas temperatures chase them
 * through lags scaled by the frame period. Failures act at the stage they spoil, so their place
 * among the overrides decides which one wins.
 */
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "hardware/hard.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "systems/systems_curves.h"
#include "systems/systems_failures.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"

namespace {

bool is_turbine(int type) { return type == TRB_FRE || type == TRB_FIX; }
bool is_jet(int type) { return type == JET_LOB || type == JET_HIB; }
bool is_rocket(int type) { return type == ROC || type == TIP; }

// Consumption at the aircraft's altitude, linear between the two design
// altitudes and held at the end values beyond them.
float sfc_at(float h, float alt_lo, float alt_hi, float lo, float hi)
{
  // Equal altitudes would divide by zero, so the mean of the two consumptions stands in.
  if (alt_hi == alt_lo) return 0.5f * (lo + hi);
  const float t = (h - alt_lo) / (alt_hi - alt_lo);
  return std::clamp(lo + t * (hi - lo), std::min(lo, hi), std::max(lo, hi));
}

// Fuel flow from the power (or thrust) share now: a line through the half-
// and full-power flows above half power, a line from idle to half below.
float flow_by_power(float now, float full, float idle_rat, float s_half, float s_full)
{
  // The floor keeps the share finite when full power is zero. With full = 100, s_half = 0.6,
  // s_full = 0.5 and idle_rat = 0.1, the flow is 50 at full, 40 at three quarters, 30 at half and
  // 6 at zero. Above full power the upper line simply continues; the lower one is clamped, so
  // negative power still burns the idle flow.
  full = full <= 0.001f ? 0.001f : full;
  const float half = 0.5f * full, idle = idle_rat * full;
  const float rho = now / full;
  if (rho >= 0.5f) return s_full * full + (s_half * half - s_full * full) * -2.0f * (rho - 1.0f);
  const float a = s_half * idle, b = s_half * half;
  return std::clamp(a + 2.0f * (b - a) * rho, std::min(a, b), std::max(a, b));
}

// Keeps the sign, because an engine that is being driven has negative power and std::sqrt would
// return NaN.
float signed_sqrt(float p) { return p < 0.0f ? -std::sqrt(-p) : std::sqrt(p); }

}  // namespace

// The caller must ensure that veh_link is set and e is a valid engine index; neither is checked
// here.
void flt_class::sys_engine_step(int e)
{
  const veh_class& v = *veh_link;
  flt_engn_class& en = engn[static_cast<std::size_t>(e)];
  const int type = v.engn[static_cast<std::size_t>(e)].type;
  const float dt = xtim.frame_period;
  const bool negative_g = v.acf_inverted_fuel_oil_EQ == 0 && g_nrml_smooth < 0.0f;

  // 1: ignition.
  en.igniter_firing = 0;
  if (is_turbine(type))
    en.igniter_firing = (en.igniter_on != 0 || (en.auto_ignite_on != 0 && en.TRQ < 0.2f * v.acf_trq_max_eng_nm_limit)) ? 1 : 0;
  // Automatic ignition fires only while the engine is weak: below 20 % of the torque limit for
  // turbines, below 40 % N2 for jets. The igniter failure comes after both and overrides them.
  if (is_jet(type)) en.igniter_firing = (en.igniter_on != 0 || (en.auto_ignite_on != 0 && en.N2 < 40.0f)) ? 1 : 0;
  if (broken(1, sys_fail_igniter, e)) en.igniter_firing = 0;
  if (broken(1, sys_fail_hung_start, e)) hit_starter(slot, e);

  // 2: fuel and oil pressure.
  float P_f = sys_pressure_schedule(v.acf_green_lo_fuelP, v.acf_green_hi_fuelP, v.acf_nom_fuelP, en.N1);
  // From here the order of overrides matters. Pump failures spoil the engine-driven pressure
  // first, so the electric pump or the primer can still make up for them through the max. Negative
  // g and a zero from get_tank come last and beat every pump.
  float P_o = sys_pressure_schedule(v.acf_green_lo_oilP, v.acf_green_hi_oilP, v.acf_nom_oilP, en.N1);
  if (is_rocket(type)) en.fuel_pump_on = 1;
  if (broken(1, sys_fail_fuel_pump_lo, e)) P_f *= 0.5f;
  if (broken(1, sys_fail_fuel_pump_fail, e)) P_f = 0.0f;
  const bool elec_pump = en.fuel_pump_on != 0 && !broken(1, sys_fail_elec_fuel_pump, e);
  if (elec_pump) P_f = std::max(P_f, v.acf_elec_fuelP);
  if (en.primer_on != 0) P_f = std::max(P_f, v.acf_elec_fuelP);
  if (negative_g) P_f = 0.0f;
  if (fuel.get_tank(e) == 0) P_f = 0.0f;
  if (broken(1, sys_fail_oil_pump, e)) P_o = 0.0f;
  if (negative_g) P_o = 0.0f;

  // 3: does fuel get through the mixture control?
  en.has_fuel_flow_before_mixture = (type == ELE || P_f > 0.01f) ? 1 : 0;
  int after = en.has_fuel_flow_before_mixture;
  // The range test relies on ELE and TIP bounding the engine types in the enum. The lever then
  // cuts fuel below 0.5 instead of 0.02.
  const bool cutoff_at_half = hard.eq_CHthroquad == 0 && type >= ELE && type <= TIP;
  if (en.mixt < (cutoff_at_half ? 0.5f : 0.02f)) after = 0;
  if (negative_g) after = 0;
  const float gov_span = v.acf_RSC_redline_PROP - v.acf_RSC_mingov_PROP;
  // Pulling the propeller lever into the lowest 5 % of the governor range shuts the fuel off. With
  // 100 to 200 rad/s that is below 105. A zero span is skipped because it would divide by zero.
  if (v.acf_shut_off_fuel_at_min_prop != 0 && gov_span != 0.0f && (en.prop - v.acf_RSC_mingov_PROP) / gov_span < 0.05f)
    after = 0;
  // Water in the fuel lets it through only in bursts, different for each engine.
  if (broken(1, sys_fail_water_in_fuel, 0) &&
      2.0f * sys_smooth_noise(randrat, randrat_size, 0.5f * xtim.total_running_time, 100 * e) - 1.0f < 0.75f)
    after = 0;
  en.has_fuel_flow_after_mixture = after;

  // 4: running.
  if (type == ELE || type == ROC || type == TIP) {
    en.running = (after != 0 && en.ignition_on != 0) ? 1.0f : 0.0f;
  } else if (type == RCP_CRB || type == RCP_INJ) {
    // Pistons keep no memory of running: the state is rebuilt each step, so one that is turned at
    // a tenth of idle speed or more with fuel and ignition runs again.
    en.running = after != 0 ? 1.0f : 0.0f;
    if (en.ignition_on == 0 || en.crbice > 0.5f || en.tacrad < 0.1f * v.acf_RSC_idlespeed_ENGN) en.running = 0.0f;
  } else {
    // Turbines and jets do keep their running state, and only a firing igniter sets it. That line
    // follows the flame-out failure, so ignition overrides a flame-out, while lack of fuel or a
    // speed below 5 % comes later and still stops the engine.
    if (broken(1, sys_fail_flame_out, e)) en.running = 0.0f;
    if (en.igniter_firing != 0) en.running = 1.0f;
    if (after == 0) en.running = 0.0f;
    if (is_turbine(type) && en.N1 < 5.0f) en.running = 0.0f;
    if (is_jet(type) && en.N2 < 5.0f) en.running = 0.0f;
  }
  if (broken(1, sys_fail_engine_fail, e) || broken(1, sys_fail_engine_separation, e)) en.running = 0.0f;

  // 5: reverser travel; a design without a travel time moves it at once.
  const float k = v.acf_thrust_rev_dep_time > 0.0f ? std::min(2.0f * dt / v.acf_thrust_rev_dep_time, 1.0f) : 1.0f;
  // Moves a share k of the remaining travel each step. With a travel time of 2 s and a 0.02 s
  // frame, k is 0.02; the cap at 1 prevents overshoot on long frames.
  en.reverser_deploy_ratio = en.propmode == 3 ? k + (1.0f - k) * en.reverser_deploy_ratio
                                              : (1.0f - k) * en.reverser_deploy_ratio;

  // 6: fuel flow.
  if (inet.override_fuel_flow == 0) en.FF += 5.0f * dt * (sys_fuel_flow_target(e) - en.FF);

  // 7: pressures.
  en.fuel_press_raw += 4.0f * dt * (P_f - en.fuel_press_raw);
  // Oil pressure follows with a time constant of one second, fuel pressure with a quarter of that.
  en.oil_press_psi += dt * (P_o - en.oil_press_psi);

  // 8: oil and integrity.
  if (broken(1, sys_fail_oil_pump, e))
    en.ENGN_oil_lube_rat = std::clamp(en.ENGN_oil_lube_rat - dt / 300.0f, 0.0f, 1.0f);
  else
    en.ENGN_oil_lube_rat = broken(1, sys_fail_engine_seize, e) ? 0.0f : 1.0f;
  // From 1 to 0 takes three minutes in a fire and twenty on wrong fuel; fire takes precedence when
  // both are active. Without either failure the ratio returns to 1 at once.
  if (broken(1, sys_fail_engine_fire, e))
    en.ENGN_integrity_rat -= dt / 180.0f;
  else if (broken(1, sys_fail_wrong_fuel, 0))
    en.ENGN_integrity_rat -= dt / 1200.0f;
  else
    en.ENGN_integrity_rat = 1.0f;
  en.ENGN_integrity_rat = std::clamp(en.ENGN_integrity_rat, 0.0f, 1.0f);

  sys_engine_temperatures(e);
}

// Returns the steady flow that the engine step's filter chases, without changing any state.
float flt_class::sys_fuel_flow_target(int e) const
{
  const veh_class& v = *veh_link;
  const flt_engn_class& en = engn[static_cast<std::size_t>(e)];
  const int type = v.engn[static_cast<std::size_t>(e)].type;
  if (en.has_fuel_flow_after_mixture == 0) return 0.0f;
  if (type == TIP || type == ROC) {
    const float q = en.get_rocket_thrust(*this, e) * v.acf_SFC_ROC;
    return type == TIP ? q * v.prop[static_cast<std::size_t>(e)].num_blades : q;
  }
  const float h = ele_mtr;
  float q = 0.0f;
  if (is_jet(type)) {
    const float s_half = sfc_at(h, v.acf_SFC_alt_lo_JET, v.acf_SFC_alt_hi_JET, v.acf_SFC_half_lo_JET, v.acf_SFC_half_hi_JET);
    const float s_full = sfc_at(h, v.acf_SFC_alt_lo_JET, v.acf_SFC_alt_hi_JET, v.acf_SFC_full_lo_JET, v.acf_SFC_full_hi_JET);
    // Reversed thrust is negative, so the factor flips its sign and doubles it: -10000 counts as
    // 20000 of thrust.
    const float now = en.propmode == 3 ? -2.0f * en.point_thrust : en.point_thrust;
    q = flow_by_power(now, v.acf_thrust_max_limit * en.ENGN_sigma, v.acf_ff_rat_idle_JET, s_half, s_full);
    if (en.afterburner_ratio > 0.0f) {
      const float B = en.afterburner_ratio * v.acf_burner_inc;
      const float T = v.acf_thrust_max_limit + B;
      // Burner thrust weighs double in the mean. With a limit of 100 and B = 50, the factor is
      // (100 + 2 * 50) / 150, or 1.33.
      if (T > 0.0f) q *= v.acf_thrust_max_limit / T + 2.0f * B / T;
    }
  } else {
    const float s_half = sfc_at(h, v.acf_SFC_alt_lo_PRP, v.acf_SFC_alt_hi_PRP, v.acf_SFC_half_lo_PRP, v.acf_SFC_half_hi_PRP);
    const float s_full = sfc_at(h, v.acf_SFC_alt_lo_PRP, v.acf_SFC_alt_hi_PRP, v.acf_SFC_full_lo_PRP, v.acf_SFC_full_hi_PRP);
    q = flow_by_power(en.ENGN_power, v.acf_power_max_limit * en.ENGN_sigma, v.acf_ff_rat_idle_PRP, s_half, s_full);
  }
  q *= en.ENGN_fuel_rat;
  if (type == RCP_INJ) {
    // The electric pump and the primer flood a slowly turning engine.
    const float E = v.acf_SFC_full_hi_PRP * v.acf_power_max_limit;
    float k = (en.fuel_pump_on != 0 && !broken(1, sys_fail_elec_fuel_pump, e)) ? 0.75f : 0.0f;
    if (en.primer_on != 0) k = 1.0f;
    const float speed = v.acf_RSC_redline_ENGN > 0.0f ? en.tacrad / v.acf_RSC_redline_ENGN : 0.0f;
    // The share falls from 0.8 at rest to 0.1 at redline. At rest with full throttle, full mixture
    // and the electric pump, the extra flow is 0.75 * 0.8 = 0.6 of E. The running state is not
    // asked, so a stopped engine floods too.
    const float g = std::clamp(0.8f - 0.7f * speed, 0.1f, 0.8f);
    q += E * k * g * en.mixt * (0.8f * en.thro_use + 0.2f);
  }
  return q;
}

void flt_class::sys_engine_temperatures(int e)
{
  const veh_class& v = *veh_link;
  flt_engn_class& en = engn[static_cast<std::size_t>(e)];
  const int type = v.engn[static_cast<std::size_t>(e)].type;
  const float dt = xtim.frame_period;
  const float C = temperature_ambient_c;
  const float F = 1.8f * C + 32.0f;
  auto outside = [&](int is_c) { return is_c != 0 ? C : F; };
  // Deviation from a standard day of 15 C or 59 F, which shifts the temperature limits. The flags
  // also set the unit of the stored readings, so a field ending in _c holds Fahrenheit when its
  // flag is zero.
  auto standard = [&](int is_c) { return is_c != 0 ? C - 15.0f : F - 59.0f; };

  // 9: ITT and EGT ride on slow soak temperatures.
  if (inet.override_itt_egt == 0) {
    const float out_itt = outside(v.acf_ITT_is_C), out_egt = outside(v.acf_EGT_is_C);
    // Without combustion the soak cools towards the outside air in proportion to N1, so a stopped
    // engine keeps its heat. With combustion it creeps towards a fraction of the gas temperature.
    if (en.ENGN_heat_rat <= 0.0f) {
      en.ENGN_ITT_soak += 0.001f * dt * en.N1 * (out_itt - en.ENGN_ITT_soak);
      en.ENGN_EGT_soak += 0.001f * dt * en.N1 * (out_egt - en.ENGN_EGT_soak);
    } else {
      en.ENGN_ITT_soak += 0.1f * dt * (0.25f * en.ITT_c - en.ENGN_ITT_soak);
      en.ENGN_EGT_soak += 0.1f * dt * (0.2f * en.EGT_c - en.ENGN_EGT_soak);
    }
    auto target = [&](float soak, float out, float max, float offset) {
      // Airflow brings the base from soak to outside temperature by 10 % N1. With soak 200,
      // outside 20 and N1 = 5 it is 110; a heat ratio of 0.5 and a limit of 800 on a standard day
      // then give 455.
      const float base = std::clamp(soak + (out - soak) / 10.0f * en.N1, std::min(soak, out), std::max(soak, out));
      return base + (max + offset - base) * en.ENGN_heat_rat;
    };
    float itt = target(en.ENGN_ITT_soak, out_itt, v.acf_max_ITT, standard(v.acf_ITT_is_C));
    if (broken(1, sys_fail_runaway_itt, e)) itt *= 1.5f;
    const float egt = target(en.ENGN_EGT_soak, out_egt, v.acf_max_EGT, standard(v.acf_EGT_is_C));
    en.ITT_c += 0.25f * dt * (itt - en.ITT_c);
    en.EGT_c += 0.5f * dt * (egt - en.EGT_c);
  }

  // 10: cylinder head and oil: heat in, cooling air out.
  float p = 0.0f;
  if (is_jet(type) || type == ROC) {
    // Cubed speed stands in for power here: 80 % N1 gives 0.51.
    const float n = en.N1 / 100.0f;
    p = n * n * n;
  } else if (v.acf_power_max_thermo != 0.0f) {
    p = en.ENGN_power / v.acf_power_max_thermo;
  }
  const float H = signed_sqrt(p * en.ENGN_heat_rat);
  const float cht_ref = outside(v.acf_CHT_is_C), oil_ref = outside(v.acf_oilT_is_C);
  // Degrees from a standard day to the limit, at least 1 so that the division below stays finite.
  const float cht_span = std::max(v.acf_max_CHT - (v.acf_CHT_is_C != 0 ? 15.0f : 59.0f), 1.0f);
  const float oil_span = std::max(v.acf_max_oilT - (v.acf_oilT_is_C != 0 ? 15.0f : 59.0f), 1.0f);
  const float c = std::clamp(en.cowl_flap_ratio + 0.5f, 0.5f, 1.5f);
  const float air = std::fabs((true_airspeed + en.ENGN_wash_inc) * c);
  const float air_rat = v.acf_V_ref_ms > 0.0f ? 0.95f * air / v.acf_V_ref_ms : 0.0f;
  // Cooling is scaled to reach 1 at 100 % N1 with air_rat at 0.95. With H and sigma also 1, the
  // cylinder head then settles one span above the outside air, which is its limit on a standard
  // day.
  const float K = 0.005f * en.N1 + 0.5f * (air_rat + 0.05f);
  float Q = (en.oil_temp_c - oil_ref) / oil_span * K * sigma;
  if ((is_turbine(type) || is_jet(type)) && en.has_fuel_flow_after_mixture != 0) {
    const float mid = 0.5f * (v.acf_green_lo_oilT + v.acf_green_hi_oilT);
    // Acts as a thermostat, adding nothing up to mid-green and full extra cooling at the top of
    // the arc.
    Q += v.acf_green_hi_oilT != mid ? std::clamp((en.oil_temp_c - mid) / (v.acf_green_hi_oilT - mid), 0.0f, 1.0f) : 0.5f;
  }
  // Cooling fades quickly with oil loss: a lube ratio of 0.9 already leaves only a tenth. A failed
  // oil pump gets there in 30 seconds.
  const float L = std::clamp((en.ENGN_oil_lube_rat - 1.0f) * 8.999998f + 1.0f, 0.1f, 1.0f);
  en.CHT_c += 2.0f * dt * (H - (en.CHT_c - cht_ref) / cht_span * K * sigma);
  en.oil_temp_c += 3.0f * dt * (H - Q * L);

  // 11: automatic cowl flaps hold the cylinder heads mid-green.
  if (v.acf_auto_cowl_flaps_EQ != 0) {
    const float span = v.acf_green_hi_CHT - v.acf_green_lo_CHT;
    // Uses the temperature just updated, so the new opening affects cooling from the next step. A
    // zero arc leaves the flaps half open.
    en.cowl_flap_ratio = span != 0.0f ? std::clamp((en.CHT_c - v.acf_green_lo_CHT) / span, 0.0f, 1.0f) : 0.5f;
  }
}
