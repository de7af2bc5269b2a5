/*
 * Works out the raw state of each warning item from the flight state, the aircraft's limits and
 * the systems, and holds the items' labels. warn_compute_items writes straight into the item array
 * of the warn_class it is given and reads that object's master timeouts, latches and last trim.
 * Some items are only ever raised here, so the caller must zero the array first. Items found once
 * per engine, generator or tank sit in runs of consecutive slots.
 */
#include "windows/warn_items.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "veh/veh.h"
#include "windows/warn.h"

namespace {

// Per-engine groups: the first slot of each group of eight.
enum engine_group : int {
  // Engine e's item is the group's first slot plus e, so oil pressure for the third engine, e = 2,
  // is item 31. The gaps to the next group leave room for eight engines.
  g_fuel_press_lo = 21,
  g_oil_press_lo = 29,
  g_oil_temp_hi = 37,
  g_generator_off = 45,
  g_chip_detect = 53,
  g_engine_fire = 61,
  g_igniter_on = 69,
  g_reverser_deployed = 77,
  g_afterburner_on = 85,
  g_N1_lo = 93,
  g_N1_hi = 101,
  g_ice_vane_extended = 117,
  g_fuel_tank_xfr = 157,
};

constexpr int failure_inverter = 36, failure_autopilot_computer = 110, failure_autopilot_servos = 112;
constexpr int failure_yaw_damper = 115, failure_ahrs = 199, failure_adc = 200, failure_elec_overhead = 492;
constexpr int failure_chip = 262, failure_fire = 246, failure_tank_vent = 9, failure_gear = 90;
constexpr int failure_door = 3, failure_external_power = 4, failure_pass_oxy = 5;
constexpr int propmode_reverse = 3;
constexpr int engine_rocket = 6, engine_tip_rocket = 7;
constexpr float cabin_alt_hi_ft = 12500.0f, ft_per_m = 3.2808399f;
constexpr int tanks = 9, gears = 10;

struct label {
  int index;
  const char* text;
};

// A group has a label on its first slot alone: item 21 has a text, while 22 to 28 have no entry
// and warn_item_label returns null for them.
constexpr label labels[] = {
    {0, "master caution"},       {1, "master warning"},       {2, "master accept"},
    {3, "autopilot discon"},     {4, "low vacuum"},           {5, "low voltage"},
    {6, "fuel qty"},             {7, "hydraulic press"},      {8, "speedbrake"},
    {9, "GPWS"},                 {10, "ice detect"},          {11, "lo rotor rpm"},
    {12, "hi rotor rpm"},        {13, "pitot heat off"},      {14, "transonic speed"},
    {15, "slats deployed"},      {16, "flight director on"},  {17, "autopilot on"},
    {18, "yaw damper on"},       {19, "inverter #1 off"},     {20, "inverter #2 off"},
    {21, "fuel press lo"},       {29, "oil press lo"},        {37, "oil temp hi"},
    {45, "generator off"},       {53, "chip detect"},         {61, "engine fire"},
    {69, "igniter on"},          {77, "reverser deployed"},   {85, "afterburner on"},
    {93, "N1 lo"},               {101, "N1 hi"},              {109, "reverser not ready"},
    {117, "ice vane extended"},  {125, "ice vane fail"},      {133, "bleed air off"},
    {141, "bleed air fail"},     {149, "auto-feather arm"},   {157, "fuel tank xfr"},
    {166, "HVAC fail"},          {167, "batt charge hi"},     {168, "cabin alt hi"},
    {169, "autopilot trim fail"}, {170, "elec trim off"},     {171, "crossfeed on"},
    {172, "taxi lite on"},       {173, "cabin door open"},    {174, "external power on"},
    {175, "pass oxy on"},        {176, "brake de-ice on"},    {177, "gear unsafe"},
    {178, "autopilot trim dn"},  {179, "autopilot trim up"},  {180, "autopilot bank limit"},
    {181, "autopilot soft ride"}, {182, "inverters fail"},
};

// An inverter counts as off when its switch is off, when it has failed itself, or when the
// overhead electrical failure is present.
bool inverter_off(const flt_class& f, int n)
{
  return f.inverter_on[n] == 0 || f.broken(0, failure_elec_overhead, 0) != 0 || f.broken(0, failure_inverter, n) != 0;
}

}  // namespace

const char* warn_item_label(int index)
{
  for (const label& l : labels)
    if (l.index == index) return l.text;
  return nullptr;
}

void warn_compute_items(warn_class& w, const flt_class& f, const veh_class& v)
{
  int* it = w.items;
  const float now = xtim.total_running_time;
  const auto lit = [](bool on) { return on ? 1 : 0; };

  // The three master items need both a running timeout and a set latch. They are read as the
  // previous frame left them, because warn_per_frame updates them after this call.
  it[0] = lit(now < w.master_caution_timeout && w.master_caution_on != 0);
  it[1] = lit(now < w.master_warning_timeout && w.master_warning_on != 0);
  it[2] = lit(now < w.master_accept_timeout && w.master_accept_on != 0);
  // Stays lit for five seconds after disconnect_time, unless the servos are being held off.
  it[3] = lit(now < otto.disconnect_time + 5.0f && otto.servos_held_off == 0);
  // The better of the two suction sources counts, so both must fall below the red line to light
  // this.
  it[4] = lit(std::max(indi.suction_ratio[0], indi.suction_ratio[1]) < v.acf_red_lo_vac);
  // One low bus is enough. The item is only raised, never lowered, so a later healthy bus does not
  // hide an earlier low one.
  for (int b = 0; b < std::min(v.acf_num_buses, flt_buses); ++b)
    if (f.bus_volts[b] < v.acf_green_lo_gen_volt) it[5] = 1;
  it[6] = lit(f.fuel.m_fuel_now_tot(-9) < 0.1f * v.acf_m_fuel_max_tot);
  // NaN fails every comparison, so when acf_hyd_max_p is 0 the negated test below lights the item;
  // writing it as r < 0.5f would leave it dark. Otherwise the better of the two pressure ratios
  // must reach a half to keep it dark.
  const float r = v.acf_hyd_max_p != 0.0f ? std::max(f.hydraulic_pressure_ratio, f.hydraulic_pressure_ratio2) : NAN;
  it[7] = lit(!(r >= 0.5f));
  it[9] = lit(navi.gpws_pull_up != 0 || navi.gpws_sink_rate != 0 || navi.gpws_too_low_gear != 0);
  it[11] = lit(navi.lo_rotor_warning != 0);
  it[12] = lit(navi.hi_rotor_warning != 0);
  it[13] = lit(f.anti_ice[flt_ice_pitot_heat_on_pilot] == 0);
  it[14] = lit(f.machno >= 0.95f && f.machno <= 1.05f);
  it[15] = lit(f.slatrat > 0.01f);
  it[16] = lit(otto.autopilot_mode >= 1 && f.broken(0, failure_autopilot_computer, 0) == 0);
  // Mode 1 lights the flight director item alone; mode 2 and above can light both, each subject to
  // its own failure.
  it[17] = lit(otto.autopilot_mode >= 2 && f.broken(0, failure_autopilot_servos, 0) == 0 && otto.servos_held_off == 0);
  it[18] = lit(f.yaw_damper_on != 0 && f.broken(0, failure_yaw_damper, 0) == 0 && f.broken(0, failure_ahrs, 0) == 0 &&
               f.broken(0, failure_adc, 0) == 0);
  bool some_inverter = false;
  // Held to two because items 19 and 20 are the slots for single inverters; a third would write
  // into the fuel pressure group.
  for (int n = 0; n < std::min(v.acf_num_inverters, 2); ++n) {
    it[19 + n] = lit(inverter_off(f, n));
    if (!inverter_off(f, n)) some_inverter = true;
  }

  // The smallest of the aircraft's count, the eight slots of a group and the size of v.engn, so
  // neither the groups nor the engine list is overrun.
  const int engines = std::min<int>(v.acf_num_engn, std::min<int>(8, static_cast<int>(v.engn.size())));
  for (int e = 0; e < engines; ++e) {
    const flt_engn_class& en = f.engn[static_cast<std::size_t>(e)];
    const int type = v.engn[static_cast<std::size_t>(e)].type;
    // Rocket engines are left out, whatever their fuel pressure reads.
    it[g_fuel_press_lo + e] = lit(en.fuel_press_psi < v.acf_warn_fuelP && type != engine_rocket && type != engine_tip_rocket);
    it[g_oil_press_lo + e] = lit(en.oil_press_psi < v.acf_red_lo_oilP);
    it[g_oil_temp_hi + e] = lit(en.oil_temp_c > v.acf_max_oilT);
    it[g_chip_detect + e] = lit(f.broken(0, failure_chip, e) != 0);
    // A running fire test lights the engine's item just as a real fire does, with its own end time
    // per engine.
    it[g_engine_fire + e] = lit(f.broken(0, failure_fire, e) != 0 || now < navi.fire_test_until[e]);
    it[g_igniter_on + e] = lit(en.igniter_on != 0);
    it[g_reverser_deployed + e] = lit(en.propmode == propmode_reverse);
    it[g_afterburner_on + e] = lit(en.afterburner_on != 0);
    // Between 62 and 90 both N1 items stay dark; the two limits themselves light neither.
    it[g_N1_lo + e] = lit(en.N1 < 62.0f);
    it[g_N1_hi + e] = lit(en.N1 > 90.0f);
    it[g_ice_vane_extended + e] = lit(en.alternate_air > 0.5f || en.alternate_air_backup > 0.5f);
  }
  // A generator counts as off below a hundredth of its rated current: one rated at 200 lights its
  // item under 2.
  for (int g = 0; g < std::min(v.acf_num_generators, 8); ++g)
    it[g_generator_off + g] = lit(f.gen_amps_avail(g) < 0.01f * v.acf_max_gen_amp_per_gen[g]);
  // Nine tanks fill items 157 to 165, ending just below the HVAC item at 166.
  for (int t = 0; t < tanks; ++t) it[g_fuel_tank_xfr + t] = lit(f.broken(0, failure_tank_vent, t) != 0);

  it[167] = lit(f.bat_charge_hi != 0);
  // The altitude is held in metres, so the limit of 12500 ft is reached at about 3810.
  it[168] = lit(f.cabin_altitude_actual_m_msl * ft_per_m > cabin_alt_hi_ft);
  it[172] = lit(f.landing_lights_switch[0] > 0.5f && f.gear_handle_down == 0);
  it[173] = lit(f.broken(0, failure_door, 0) != 0);
  it[174] = lit(f.broken(0, failure_external_power, 0) != 0);
  it[175] = lit(f.broken(0, failure_pass_oxy, 0) != 0);
  // One gear leg is enough, either failed or between 1% and 99% of dep_rat; the ends count as
  // settled. The count stops at ten legs or at the size of v.gear.
  for (int g = 0; g < std::min<int>(gears, static_cast<int>(v.gear.size())); ++g) {
    const float d = v.gear[static_cast<std::size_t>(g)].dep_rat;
    if (f.broken(0, failure_gear, g) != 0 || (d >= 0.01f && d <= 0.99f)) it[177] = 1;
  }
  // The first call has no earlier trim to compare with, so neither item lights. After that a trim
  // falling from 0.10 to 0.08 lights 178, a rise lights 179, and no change lights neither.
  if (w.have_trim != 0) {
    it[178] = lit(f.elv_trim < w.last_trim);
    it[179] = lit(f.elv_trim > w.last_trim);
  }
  w.have_trim = 1;
  // Stored after the comparison; set earlier, it would equal the current trim and both items would
  // stay dark.
  w.last_trim = f.elv_trim;
  it[180] = lit(otto.bank_limit_on != 0);
  it[181] = lit(otto.soft_ride_on != 0);
  // Dark as soon as one of the inverters checked above is running.
  it[182] = lit(!some_inverter);
}
