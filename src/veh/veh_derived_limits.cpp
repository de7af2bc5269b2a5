// Bounds and defaults of timing, limit, hydraulic, electrical, dial and
// colour values, and the fuel-consumption defaults per engine.
#include <cmath>
#include <cstddef>

#include "veh/veh.h"
#include "veh/veh_derived_steps.h"
#include "veh/veh_units.h"

namespace {

// Thresholds compared in double precision with the 32-bit fields.
constexpr double battery_min = 0.01;
// The 32-bit 0.1 is slightly above this double, so a field holding exactly 0.1 is not below the
// limit.
constexpr double wiper_min = 0.1;
constexpr double torque_limit_min = 0.1;
// The 32-bit 99.9 is about 99.900002, above this double, so a field holding exactly 99.9 already
// counts as over the limit.
constexpr double spoiler_max = 99.9;
constexpr double colour_min_length = 0.01;

// Bounds held as 32-bit values.
constexpr float time_constant_min = 0.01f;
constexpr float ramp_time_min = 0.1f;
constexpr float ramp_time_max = 99.9f;
constexpr float no_limit = 99999.0f;
constexpr float jet_sfc_alt_hi_ft = 35000.0f;
constexpr float prop_sfc_alt_hi_ft = 10000.0f;
constexpr float hyd_pressure_margin = 1.25f;
constexpr float gen_volt_margin = 0.5f;
constexpr float default_lite_rgb[3] = {0.8f, 0.2f, 0.2f};

// Stays as it is when it is not a number.
void limit(float& x, float lo, float hi)
{
  if (x < lo) x = lo;
  if (x > hi) x = hi;
}

// Not a number becomes the least value too.
void at_least_or_set(float& x, float least)
{
  if (!(x >= least)) x = least;
}

// Never lowers x. If either value is not a number the comparison is false and x stays.
void raise_to(float& x, float other)
{
  if (other > x) x = other;
}

void default_colour(float (&rgb)[3])
{
  const float length = std::sqrt(rgb[0] * rgb[0] + rgb[1] * rgb[1] + rgb[2] * rgb[2]);
  // Judges the colour by its vector length: {0.005, 0.005, 0.005} has length about 0.0087 and is
  // replaced, while {0.02, 0, 0} is kept. A dim single channel is enough to keep a colour.
  if (length < colour_min_length)
    for (int i = 0; i < 3; ++i) rgb[i] = default_lite_rgb[i];
}

// The count is cut to the list size before the loop, so a negative count finds nothing and a too
// large one stays inside the list.
bool any_set(const int* list, int count, std::size_t size)
{
  const int n = veh_bounded_count(count, size);
  for (int i = 0; i < n; ++i)
    if (list[i] != 0) return true;
  return false;
}

// Custom dial index and the red limit it must reach.
struct dial_red {
  // Indexes both acf_cus_rnd_use and acf_cus_rnd_hi_val.
  int index;
  float veh_plain_block::*red_hi;
};

// Index 24 stands here twice, so that dial must reach the larger of the generator and battery
// current limits. Values are only raised, so the order of the rows does not matter.
constexpr dial_red dial_reds[] = {
    {7, &veh_plain_block::acf_red_hi_MP},          {11, &veh_plain_block::acf_red_hi_ITT},
    {12, &veh_plain_block::acf_red_hi_EGT},        {13, &veh_plain_block::acf_red_hi_CHT},
    {15, &veh_plain_block::acf_red_hi_oilT},       {14, &veh_plain_block::acf_red_hi_oilP},
    {27, &veh_plain_block::acf_red_hi_fuelP},      {24, &veh_plain_block::acf_red_hi_gen_amp},
    {24, &veh_plain_block::acf_red_hi_bat_amp},    {25, &veh_plain_block::acf_red_hi_bat_volt},
    {26, &veh_plain_block::acf_red_hi_vac},
};

}  // namespace

void bound_timing_values(veh_class& v)
{
  if (v.acf_battery_watt_hr_max < battery_min) v.acf_battery_watt_hr_max = 1000.0f;
  // Only an exact zero counts as not given; a negative separation is kept.
  if (v.acf_truck_lat_sep == 0.0f) v.acf_truck_lat_sep = 3.0f;
  if (v.acf_truck_lon_sep == 0.0f) v.acf_truck_lon_sep = 3.0f;

  // Only the lower end is bounded here. set_con_eff clamps the upper end itself when it picks the
  // full-flap deflection.
  if (v.acf_flap_detents < 1) v.acf_flap_detents = 1;
  // The negated test also catches a value that is not a number, which a plain "less than" would
  // let through.
  for (float* t : {&v.acf_flap_deftime, &v.acf_rudd_trim_time, &v.acf_ailn_trim_time, &v.acf_elev_trim_time})
    if (!(*t > time_constant_min)) *t = time_constant_min;

  limit(v.acf_roll_co, 0.0f, 1.0f);
  limit(v.acf_brake_co, 0.0f, 1.0f);
  for (float* t : {&v.acf_fuel_intro_time_jet, &v.acf_fuel_intro_time_prop, &v.acf_throt_time_jet,
                   &v.acf_throt_time_prop, &v.acf_thrust_rev_dep_time, &v.acf_water_scoop_dep_time,
                   &v.acf_water_drop_dep_time})
    limit(*t, ramp_time_min, ramp_time_max);

  // Too large a deflection is dropped to 0, not cut to the limit: 120 becomes 0 and 60 stays. A
  // ground value lost this way can come back in raise_ground_deflections, which lifts it to the
  // flight value.
  for (float* s : {&v.acf_spoi1_with_flit_sbrk, &v.acf_spoi2_with_flit_sbrk, &v.acf_spoi1_with_grnd_sbrk,
                   &v.acf_spoi2_with_grnd_sbrk})
    if (*s > spoiler_max) *s = 0.0f;

  if (v.acf_speedbrake_ext_time < 1.0f) v.acf_speedbrake_ext_time = 1.0f;
  if (v.acf_speedbrake_ret_time < 1.0f) v.acf_speedbrake_ret_time = 1.0f;
  if (v.acf_wiper_max_cycles_second < wiper_min) v.acf_wiper_max_cycles_second = 2.0f;
}

void bound_limit_values(veh_class& v)
{
  at_least_or_set(v.acf_gear_pumps, 1.0f);
  at_least_or_set(v.acf_flap_pumps, 1.0f);
  // Below 1, zero and negatives included, means that no limit was given, so the value becomes too
  // high to be reached instead of 1.
  for (float* s : {&v.acf_Gpos, &v.acf_Vle_kts, &v.acf_Vfe1_kts})
    if (*s < 1.0f) *s = no_limit;
  for (float* s : {&v.acf_max_oilT, &v.acf_nom_oilP, &v.acf_nom_fuelP})
    if (*s < 1.0f) *s = 1.0f;
  if (v.acf_trq_max_eng_nm_limit < torque_limit_min) v.acf_trq_max_eng_nm_limit = 0.1f;
}

void derive_hydraulic_consumers(veh_class& v)
{
  // Any nonzero selector counts as a pump. The engine and propeller lists are searched only up to
  // their counts, so entries beyond them cannot keep the consumers alive; the propeller count is
  // the one corrected by derive_prop_count.
  const bool pump = v.acf_hyd_rat_pump_0123 != 0 || v.acf_hyd_ele_pump_0123 != 0 ||
                    any_set(v.acf_hyd_engn_pump_0123, v.acf_num_engn, veh_engn_slots) ||
                    any_set(v.acf_hyd_prop_pump_0123, v.acf_num_prop, veh_engn_slots);
  if (pump) return;
  v.acf_hyd_flightcons = 0;
  v.acf_hyd_nw_steer = 0;
  v.acf_hyd_flaps = 0;
  v.acf_hyd_gear = 0;
  v.acf_hyd_brakes = 0;
}

void derive_hydraulic_pressure(veh_class& v)
{
  // Starts again from 1 and takes the highest rated pump plus a quarter: with 3000 electric and
  // 2000 RAT the candidates are 3750 and 2500, and 3750 stays. With no pump the result is 1, never
  // 0.
  v.acf_hyd_max_p = 1.0f;
  if (v.acf_hyd_ele_pump_0123 != 0) raise_to(v.acf_hyd_max_p, hyd_pressure_margin * v.acf_hyd_max_p_ele);
  if (v.acf_hyd_rat_pump_0123 != 0) raise_to(v.acf_hyd_max_p, hyd_pressure_margin * v.acf_hyd_max_p_RAT);
  // Only the first engine and the first propeller are looked at.
  if (v.acf_hyd_engn_pump_0123[0] != 0) raise_to(v.acf_hyd_max_p, hyd_pressure_margin * v.acf_hyd_max_p_eng);
  if (v.acf_hyd_prop_pump_0123[0] != 0) raise_to(v.acf_hyd_max_p, hyd_pressure_margin * v.acf_hyd_max_p_rot);
}

void set_sfc_defaults(veh_class& v)
{
  const float alt_scale = v.is_metric ? veh_ft_to_m : 1.0f;
  const int engines = veh_bounded_count(v.acf_num_engn, v.engn.size());
  // The part lists are only ever filled up, never cut, so engn may be longer than veh_engines and
  // needs the second bound.
  for (int e = 0; e < engines && e < veh_engines; ++e) {
    if (!v.zero_sfc(e)) continue;
    const int type = v.engn[static_cast<std::size_t>(e)].type;
    switch (type) {
      case ROC:
      case TIP:
        v.set_base_sfc(type);
        break;
      case JET_LOB:
      case JET_HIB:
        v.set_base_sfc(type);
        // The reference altitudes are single fields of the whole design, so a second jet engine
        // writes the same values again.
        v.acf_SFC_alt_lo_JET = 0.0f;
        v.acf_SFC_alt_hi_JET = jet_sfc_alt_hi_ft * alt_scale;
        break;
      case RCP_CRB:
      case RCP_INJ:
      case TRB_FRE:
      case TRB_FIX:
        v.set_base_sfc(type);
        v.acf_SFC_alt_lo_PRP = 0.0f;
        v.acf_SFC_alt_hi_PRP = prop_sfc_alt_hi_ft * alt_scale;
        break;
      default:
        break;  // an electric engine burns no fuel
    }
  }
}

void derive_rocket_fuel_pressure(veh_class& v)
{
  // Reads only the first engine. bound_limit_values has already raised a numeric acf_nom_fuelP to
  // at least 1, so the half taken here is at least 0.5.
  const int type = v.engn[0].type;
  if ((type == ROC || type == TIP) && v.acf_elec_fuelP == 0.0f) v.acf_elec_fuelP = v.acf_nom_fuelP * 0.5f;
}

void bound_generator_voltage(veh_class& v)
{
  // A 24 volt battery with a 24 volt generator gives 24.5 for the generator; a 28 volt generator
  // stays as it is.
  raise_to(v.acf_nom_gen_volt, v.acf_nom_bat_volt + gen_volt_margin);
}

void raise_custom_dial_ranges(veh_class& v)
{
  for (const dial_red& d : dial_reds) {
    const auto i = static_cast<std::size_t>(d.index);
    if (v.acf_cus_rnd_use[i] != 0) raise_to(v.acf_cus_rnd_hi_val[i], v.*d.red_hi);
  }
}

void default_light_colours(veh_class& v)
{
  default_colour(v.acf_rgb_lite_front);
  default_colour(v.acf_rgb_lite_side);
}

void raise_ground_deflections(veh_class& v)
{
  // Has to follow bound_timing_values, which may have reset spoiler values to 0. A flight value of
  // 30 with a ground value of 0 gives 30 on the ground.
  raise_to(v.acf_sbrk1_up_grnd, v.acf_sbrk1_up_flit);
  raise_to(v.acf_sbrk2_up_grnd, v.acf_sbrk2_up_flit);
  raise_to(v.acf_spoi1_with_grnd_sbrk, v.acf_spoi1_with_flit_sbrk);
  raise_to(v.acf_spoi2_with_grnd_sbrk, v.acf_spoi2_with_flit_sbrk);
}

void default_generator_current(veh_class& v)
{
  const int generators = veh_bounded_count(v.acf_num_generators, veh_elec_slots);
  for (int i = 0; i < generators; ++i)
    if (v.acf_max_gen_amp_per_gen[i] == 0.0f) v.acf_max_gen_amp_per_gen[i] = v.acf_max_gen_amp0;
}

void default_turn_reversal(veh_class& v)
{
  // Compares the size without the sign: -0.3 becomes 180, while -90 is kept.
  if (std::fabs(v.acf_auto_psi_for_dir_change) < 0.5f) v.acf_auto_psi_for_dir_change = 180.0f;
}
