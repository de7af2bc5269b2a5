/*
 * Looks a group number up in two tables and then in a switch, and points the row's columns at
 * array elements of the user's aircraft. The tables hold pointers to members, so one loop serves
 * many groups, and a further group of the same shape needs one more line. The first match fills
 * the row and returns true; with no match the row is untouched and the result is false. Every
 * column points at live data in flt[0], which must exist before the call.
 */
#include <type_traits>

#include "fm/flt.h"
#include "net/dout_column_refs.h"

namespace {

// This is 60 / (2 pi): 100 rad/s goes out as 954.9 rpm.
constexpr float radps_to_rpm = 9.54929543f;
constexpr float lb_per_n = 0.225000903f;
constexpr float kg_to_lb = 2.20462203f;

// Groups with one quantity per engine: column i is engine i + 1.
struct engine_group {
  int group;
  // Each entry sets one of f and i and leaves the other null.
  float flt_engn_class::*f;
  int flt_engn_class::*i;
  // Used for float members. The integer form of dout_ref puts in dout_int_factor itself.
  float factor;
};
// The search stops at the first match, so a group number may appear once. Groups 52 to 54 and 57
// to 59 are missing because their values are arrays of the aircraft, not engine members; the
// switch below serves them.
const engine_group engine_groups[] = {
    {25, &flt_engn_class::thro, nullptr, 1.0f},
    {26, &flt_engn_class::thro_use, nullptr, 1.0f},
    {27, nullptr, &flt_engn_class::propmode, dout_int_factor},
    {28, &flt_engn_class::prop, nullptr, radps_to_rpm},
    {29, &flt_engn_class::mixt, nullptr, 1.0f},
    {30, &flt_engn_class::carb_heat_ratio, nullptr, 1.0f},
    {31, &flt_engn_class::cowl_flap_ratio, nullptr, 1.0f},
    {32, nullptr, &flt_engn_class::ignition_on, dout_int_factor},
    {33, &flt_engn_class::starter_stamp, nullptr, 1.0f},
    {34, &flt_engn_class::ENGN_power, nullptr, 0.00134102185f},
    {35, &flt_engn_class::point_thrust, nullptr, lb_per_n},
    {36, &flt_engn_class::TRQ, nullptr, 0.738191962f},
    {37, &flt_engn_class::tacrad, nullptr, radps_to_rpm},
    {38, &flt_engn_class::point_tacrad, nullptr, radps_to_rpm},
    {39, &flt_engn_class::point_pitch_deg, nullptr, 1.0f},
    {40, &flt_engn_class::DVinc, nullptr, 1.94384444f},
    {41, &flt_engn_class::N1, nullptr, 1.0f},
    {42, &flt_engn_class::N2, nullptr, 1.0f},
    {43, &flt_engn_class::MPR, nullptr, 1.0f},
    {44, &flt_engn_class::EPR, nullptr, 1.0f},
    {45, &flt_engn_class::FF, nullptr, 7936.63916f},
    {46, &flt_engn_class::ITT_c, nullptr, 1.0f},
    {47, &flt_engn_class::EGT_c, nullptr, 1.0f},
    {48, &flt_engn_class::CHT_c, nullptr, 1.0f},
    {49, &flt_engn_class::oil_press_psi, nullptr, 1.0f},
    {50, &flt_engn_class::oil_temp_c, nullptr, 1.0f},
    {51, &flt_engn_class::fuel_press_psi, nullptr, 1.0f},
    {55, nullptr, &flt_engn_class::fuel_pump_on, dout_int_factor},
    {56, nullptr, &flt_engn_class::ENGN_idle_sel, dout_int_factor},
    {60, nullptr, &flt_engn_class::fadec_on, dout_int_factor},
    {61, nullptr, &flt_engn_class::igniter_on, dout_int_factor},
    {69, &flt_engn_class::POINT_prop_eff, nullptr, 1.0f},
    {78, &flt_engn_class::rotor_vertical_cyclic_deg, nullptr, 1.0f},
    {79, &flt_engn_class::rotor_side_cyclic_deg, nullptr, 1.0f},
    {80, &flt_engn_class::cyclic_elev_tilt_deg, nullptr, 1.0f},
    {81, &flt_engn_class::cyclic_ailn_tilt_deg, nullptr, 1.0f},
    {82, &flt_engn_class::cyclic_elev_blad_alph, nullptr, 1.0f},
    {83, &flt_engn_class::cyclic_ailn_blad_alph, nullptr, 1.0f},
};

// Groups with one quantity per flying surface: the surface slots of the
// columns are first_part, first_part + 1, ... for count columns.
constexpr int wing_halves = 8;    // parts 8 to 15
// The range covers the two stab halves, 16 and 17, and the two fins, 18 and 19.
constexpr int first_stab = 16;    // parts 16 to 19
constexpr int stab_parts = 4;
struct part_group {
  int group;
  float flt_wing_class::*v;
  int first_part;
  // Also the number of columns filled, so it must not exceed dout_values_per_record, or the loop
  // would write past the row.
  int count;
  float factor;
};
// One member can serve several groups with different slots: CL_grndeffect is group 84 for parts 8
// to 15, group 87 for parts 16 to 19, and group 90 for the parts from 0.
const part_group part_groups[] = {
    {70, &flt_wing_class::aileron1_deg, 8, wing_halves, 1.0f},
    {71, &flt_wing_class::aileron2_deg, 8, wing_halves, 1.0f},
    {72, &flt_wing_class::spoiler1_deg, 8, wing_halves, 1.0f},
    {73, &flt_wing_class::spoiler2_deg, 8, wing_halves, 1.0f},
    {76, &flt_wing_class::yawbrake_deg, 8, wing_halves, 1.0f},
    {84, &flt_wing_class::CL_grndeffect, 8, wing_halves, 1.0f},
    {85, &flt_wing_class::CD_grndeffect, 8, wing_halves, 1.0f},
    {86, &flt_wing_class::wash_grndeffect, 8, wing_halves, 1.0f},
    {87, &flt_wing_class::CL_grndeffect, first_stab, stab_parts, 1.0f},
    {88, &flt_wing_class::CD_grndeffect, first_stab, stab_parts, 1.0f},
    {89, &flt_wing_class::wash_grndeffect, first_stab, stab_parts, 1.0f},
    {90, &flt_wing_class::CL_grndeffect, 0, flt_props, 1.0f},
    {91, &flt_wing_class::CD_grndeffect, 0, flt_props, 1.0f},
    {92, &flt_wing_class::lift_sum, 8, wing_halves, lb_per_n},
    {93, &flt_wing_class::drag_sum, 8, wing_halves, lb_per_n},
    {94, &flt_wing_class::lift_sum, first_stab, stab_parts, lb_per_n},
    {95, &flt_wing_class::drag_sum, first_stab, stab_parts, lb_per_n},
};

// Groups 74 and 75: the two control surfaces of the left and right stab
// halves (elevators, parts 16 and 17) or of the two fins (rudders, 18, 19).
void two_surfaces(dout_row& r, flt_class& a, int part, float flt_wing_class::*one, float flt_wing_class::*two)
{
  // Both parts are shown for the first surface, then both for the second. In group 75, columns 0
  // and 1 are rudder1 of parts 18 and 19, and columns 2 and 3 are rudder2 of the same parts.
  r[0] = dout_ref(a.wing[static_cast<std::size_t>(part)].*one);
  r[1] = dout_ref(a.wing[static_cast<std::size_t>(part + 1)].*one);
  r[2] = dout_ref(a.wing[static_cast<std::size_t>(part)].*two);
  r[3] = dout_ref(a.wing[static_cast<std::size_t>(part + 1)].*two);
}

// v must have at least dout_values_per_record elements; the pointer carries no length, so nothing
// here checks it.
template <typename T>
void eight(dout_row& r, T* v, float factor = 1.0f)
{
  for (std::size_t k = 0; k < dout_values_per_record; ++k) {
    // The choice has to be made at compile time, because dout_ref takes no factor for an int and
    // the other branch would not compile. A factor given with an int array is ignored.
    if constexpr (std::is_same_v<T, int>)
      r[k] = dout_ref(v[k]);
    else
      r[k] = dout_ref(v[k], factor);
  }
}

}  // namespace

bool dout_columns_parts(int group, dout_row& r)
{
  flt_class& a = flt[0];
  for (const engine_group& eg : engine_groups) {
    if (eg.group != group) continue;
    // The row is filled whatever the aircraft's number of engines, so slots without an engine are
    // sent too.
    for (std::size_t e = 0; e < dout_values_per_record; ++e) {
      flt_engn_class& en = a.engn[e];
      r[e] = eg.f ? dout_ref(en.*(eg.f), eg.factor) : dout_ref(en.*(eg.i));
    }
    return true;
  }
  for (const part_group& pg : part_groups) {
    if (pg.group != group) continue;
    // Columns from count on stay spare: group 87 puts parts 16 to 19 in columns 0 to 3 and leaves
    // 4 to 7.
    for (int k = 0; k < pg.count; ++k)
      r[static_cast<std::size_t>(k)] = dout_ref(a.wing[static_cast<std::size_t>(pg.first_part + k)].*(pg.v), pg.factor);
    return true;
  }
  // These groups do not fit the tables: their values lie in arrays of the aircraft or its gear,
  // or, for 74 and 75, come from two members at once.
  switch (group) {
    case 52: eight(r, a.gen_amp); return true;
    case 53: eight(r, a.bat_amp); return true;
    case 54: eight(r, a.battery_voltage_actual_volts); return true;
    case 57: eight(r, a.battery_on); return true;
    case 58: eight(r, a.generator_on); return true;
    // Two inverters are shown, so the helper for full rows does not fit.
    case 59:
      r[0] = dout_ref(a.inverter_on[0]);
      r[1] = dout_ref(a.inverter_on[1]);
      return true;
    case 62: eight(r, a.m_fuel, kg_to_lb); return true;  // the ninth tank is not shown
    case 66:
      for (std::size_t g = 0; g < dout_values_per_record; ++g) r[g] = dout_ref(a.gear[g].tire_vrt_frc_veh, lb_per_n);
      return true;
    case 74: two_surfaces(r, a, first_stab, &flt_wing_class::elevator1_deg, &flt_wing_class::elevator2_deg); return true;
    case 75: two_surfaces(r, a, first_stab + 2, &flt_wing_class::rudder1_deg, &flt_wing_class::rudder2_deg); return true;
    default: return false;
  }
}
