// What the reader does to the mirror after the file's bytes are in, so that
// the conversion sees one layout whatever the version: old fields moved to
// where later versions keep them, values later versions store otherwise,
// and defaults for what the older files lack.
#include <algorithm>
#include <array>
#include <cstdint>

#include "failures/fail.h"
#include "failures/failure_states.h"
#include "panel/ins_enum.h"
#include "ui/menu_file.h"
#include "veh/veh_v9/veh_v9_class.h"
#include "veh/veh_v9/veh_v9_props.h"

namespace {

// Being consteval, each field name turns into its byte offset while compiling, so no lookup by
// name is left for run time.
consteval std::uint32_t at(std::string_view name) { return v9_block_at(name); }

constexpr std::uint32_t num_buses = at("acf/_num_buses");
constexpr std::uint32_t num_batteries = at("acf/_num_batteries");
constexpr std::uint32_t num_generators = at("acf/_num_generators");
constexpr std::uint32_t num_inverters = at("acf/_num_inverters");
constexpr std::uint32_t num_engn = at("acf/_num_engn");
constexpr std::uint32_t esys_amp = at("acf/_esys_amperage/%d");
constexpr std::uint32_t esys_bus = at("acf/_esys_bus_bit_add/%d");

constexpr std::uint32_t p_bus_src = v9_panl_at("bus_src");
constexpr std::uint32_t p_ins_type = v9_panl_at("ins_type");
constexpr std::uint32_t p_ins_specs = v9_panl_at("ins_specs");

// Bit 30 of a bus mask, above the bits that name buses. fit_bus_masks carries it through unchanged
// whether or not the bus bits are replaced.
constexpr std::uint32_t bus_avionics_flag = 0x40000000;
constexpr int max_buses = 6;

// Byte offset of element i in an array of the block. The default width suits 4-byte ints and
// floats, so element 3 lies 12 bytes past the base; byte arrays must pass a width of 1. A table
// with two indices is addressed by its flattened index, such as 3 * k + j.
std::uint32_t at_i(std::uint32_t base, int i, std::uint32_t width = 4)
{
  return base + width * static_cast<std::uint32_t>(i);
}

// Versions 1000 and later: loads and buses of the electrical failures from
// the property lines, none for the others.
void esys_from_props(veh_class_v9& v9)
{
  for (int i = 0; i < fail_count; ++i) {
    // Both values are written for every failure, so entries that are not electrical end up at zero
    // rather than keeping what the block held.
    float amps = 0.0f;
    std::uint8_t bus = 0;
    if (fail_class::fail_is_esys(i)) {
      const std::string label = fail_class::grab_label_io(i);
      const auto a = v9.props.find("esys_amp/" + label);
      if (a != v9.props.end()) amps = v9_parse_amps(a->second);
      const auto b = v9.props.find("esys_bus/" + label);
      // A load without a bus line goes to bus value 1, while one without an amperage line keeps 0
      // amps. The cast keeps the low eight bits, as the field is a single byte.
      bus = b != v9.props.end() ? static_cast<std::uint8_t>(menu_str_to_int(b->second)) : 1;
    }
    v9.blk.set_f32(at_i(esys_amp, i), amps);
    v9.blk.set_u8(at_i(esys_bus, i, 1), bus);
  }
}

// Versions 900 and 901 keep type, size, place and mode of each instrument
// in arrays of the block.
void panel_from_block_arrays(veh_class_v9& v9)
{
  // Only the first v9_panl_count_old records are filled; later ones keep their contents. The specs
  // array holds bytes, hence its width of 1 where the others step by 4.
  for (int i = 0; i < v9_panl_count_old; ++i) {
    veh_panl_class_v9& r = v9.panl[static_cast<std::size_t>(i)];
    r.set_i32(p_ins_type, v9.blk.i32(at_i(at("v9:ins_type"), i)));
    r.set_f32(v9_panl_at("ins_size"), v9.blk.f32(at_i(at("v9:ins_size"), i)));
    r.set_f32(v9_panl_at("ins_x"), v9.blk.f32(at_i(at("v9:ins_x"), i)));
    r.set_f32(v9_panl_at("ins_y"), v9.blk.f32(at_i(at("v9:ins_y"), i)));
    r.set_u8(p_ins_specs, v9.blk.u8(at_i(at("v9:ins_specs"), i, 1)));
  }
}

// Bus masks name only buses the aircraft has; one that names none of them
// falls back to the first bus.
void fit_bus_masks(veh_class_v9& v9)
{
  const std::int32_t b = v9.blk.i32(num_buses);
  // One bit for each bus: 4 buses give 0xf. Counts of 32 and more are handled apart because
  // shifting a 32-bit value by 32 is undefined, and a count of zero or less gives no bits.
  const std::uint32_t all = b <= 0 ? 0u : b >= 32 ? 0xffffffffu : (1u << b) - 1u;
  for (veh_panl_class_v9& r : v9.panl) {
    auto mask = static_cast<std::uint32_t>(r.i32(p_bus_src));
    // With 2 buses, mask 0x6 is cut to 0x2. Mask 0x4000000c names only buses 3 and 4, so it takes
    // the other branch and becomes 0x40000001, the flag kept. A mask whose low four bits are clear
    // is merely trimmed and may come out as 0.
    if ((mask & 0xfu) == 0 || (mask & all) != 0)
      mask &= all | bus_avionics_flag;
    else
      mask = (mask & bus_avionics_flag) | 1u;
    // Generic instruments may stay at mask 0; all others must have a bus. The type has to be in
    // the record by now, so panel_from_block_arrays runs first.
    if (!inst_is_generic(r.i32(p_ins_type)) && mask == 0) mask = 1;
    r.set_i32(p_bus_src, static_cast<std::int32_t>(mask));
  }
}

// Index 2 is the last of three entries in each plot list; the first two stay as read.
void clear_third_plot(veh_class_v9& v9)
{
  for (const std::uint32_t plot :
       {at("acf/_new_plot_ZV3D_cock/%d"), at("acf/_new_plot_outer_acf/%d"), at("acf/_new_plot_inner_acf/%d")})
    v9.blk.set_i32(at_i(plot, 2), 0);
}

// Runs for every version and reads one property line for each spotlight, with no fallback branch
// of its own.
void take_spotlights(veh_class_v9& v9)
{
  for (int k = 0; k < v9_spotlights; ++k)
    v9.spotlight_ref[static_cast<std::size_t>(k)] = v9.props["cockpit/lights/spotlight_ref_" + std::to_string(k)];
}

// Up to three old tanks fill the tank list when it is empty.
void take_old_tanks(veh_class_v9& v9)
{
  constexpr int old_tanks = 3;
  constexpr int tanks = 9;
  // The old layout holds three tanks at most, so a larger count is cut to 3 and cannot read beyond
  // them.
  const int t = std::min(v9.blk.i32(at("v9:tank_count")), old_tanks);
  if (t < 1) return;
  bool any = false;
  for (int k = 0; k < t; ++k) any = any || v9.blk.f32(at_i(at("v9:tank_rat"), k)) > 0.0f;
  // The new list counts as empty only if all nine ratios are zero or below. The negated test also
  // stops on a NaN, so one odd entry is enough to leave the list untouched.
  for (int k = 0; k < tanks; ++k)
    if (!(v9.blk.f32(at_i(at("acf/_tank_rat/%d"), k)) <= 0.0f)) return;
  if (!any) return;
  for (int k = 0; k < t; ++k) {
    v9.blk.set_f32(at_i(at("acf/_tank_rat/%d"), k), v9.blk.f32(at_i(at("v9:tank_rat"), k)));
    // Positions are stored flat, three floats to a tank: y of tank 1 is element 3 * 1 + 1 = 4 in
    // both arrays.
    for (int j = 0; j < 3; ++j)
      v9.blk.set_f32(at_i(at("acf/_tank_xyz/%d,%d"), 3 * k + j), v9.blk.f32(at_i(at("v9:tank_xyz"), 3 * k + j)));
  }
}

// Up to version 999 trim travel was a fraction of the surface travel.
void trims_to_degrees(veh_class_v9& v9)
{
  constexpr std::array<std::array<std::uint32_t, 2>, 6> pairs = {{
      {at("acf/_elev_dn_trim"), at("acf/_elev1_dn")},
      {at("acf/_elev_up_trim"), at("acf/_elev1_up")},
      {at("acf/_ailn_dn_trim"), at("acf/_ailn1_dn")},
      {at("acf/_ailn_up_trim"), at("acf/_ailn1_up")},
      {at("acf/_rudd_lf_trim"), at("acf/_rudd1_lf")},
      {at("acf/_rudd_rt_trim"), at("acf/_rudd1_rt")},
  }};
  // A trim of 0.5 with a travel of 20 becomes 10. The product replaces the fraction in the same
  // field, so a second run would scale it again.
  for (const auto& [trim, travel] : pairs) v9.blk.set_f32(trim, v9.blk.f32(trim) * v9.blk.f32(travel));
}

// A trimmed stabiliser (trim elements on wing 16) moves the old elevator
// trim range over to the stabiliser.
void stab_trims(veh_class_v9& v9)
{
  constexpr std::size_t stab_wing = 16;
  constexpr int max_els = 10;
  const veh_wing_class_v9& w = v9.wing[stab_wing];
  // The count comes from the file and is held to 0 to 10, the length of the trim list, before it
  // bounds the loop.
  const int els = std::clamp(w.i32(v9_wing_at("_wing/%d/_els")), 0, max_els);
  bool trimmed = false;
  for (int k = 0; k < els; ++k) trimmed = trimmed || w.i32(at_i(v9_wing_at("_wing/%d/_inc_trim/%d"), k)) != 0;
  // Without a trimmed element both the elevator and the stabiliser fields stay as they are.
  if (!trimmed) return;
  v9.blk.set_f32(at("acf/_elev_dn_trim"), 0.0f);
  v9.blk.set_f32(at("acf/_elev_up_trim"), 0.0f);
  // The stabiliser range is taken from its own old fields, not from the elevator trims cleared
  // just above.
  v9.blk.set_f32(at("acf/_stab_trim_dn"), v9.blk.f32(at("v9:stab_trim_dn")));
  v9.blk.set_f32(at("acf/_stab_trim_up"), v9.blk.f32(at("v9:stab_trim_up")));
}

// One steering setting for the aircraft becomes one per gear.
void gear_steering(veh_class_v9& v9)
{
  const float lo = v9.blk.f32(at("v9:steer_lo_deg"));
  const float hi = v9.blk.f32(at("v9:steer_hi_deg"));
  for (int g = 0; g < v9_gear_count; ++g) {
    // The steering flag is read from the gear's own record, but the results go to per-gear arrays
    // in the main block, 4 bytes apart.
    const bool steers = v9.gear[static_cast<std::size_t>(g)].i32(v9_gear_at("v9:steers")) != 0;
    v9.blk.set_f32(at_i(at("_gear/%d/_steerdeg_lospeed"), g), steers ? lo : 0.0f);
    v9.blk.set_f32(at_i(at("_gear/%d/_steerdeg_hispeed"), g), steers ? hi : 0.0f);
    // A steering gear whose low-speed angle is practically zero is set to caster instead. Brakes
    // go to the gears that do not steer.
    v9.blk.set_i32(at_i(at("_gear/%d/_gear_castors"), g), steers && lo < 0.01f ? 1 : 0);
    v9.blk.set_i32(at_i(at("_gear/%d/_gear_brakes"), g), steers ? 0 : 1);
  }
}

void name_loading_entries(veh_class_v9& v9)
{
  constexpr const char* names[] = {"empty craft", "fuel",      "payload 1", "payload 2",
                                   "payload 3",   "payload 4", "payload 5", "payload 6"};
  constexpr std::uint32_t first = at("v9:loading_entry");
  constexpr std::uint32_t entry_bytes = 60;
  // Offset of the name within an entry, which is the same for all eight entries.
  constexpr std::uint32_t name_at = at("v9:loading_entry_name") - first;
  constexpr int values = 5;
  // Eight entries of 60 bytes make 480, and the table must end exactly where the starter fields
  // begin. If the entry size or the number of names changes without the layout, the build stops
  // here instead of the loop overwriting those fields.
  static_assert(first + std::size(names) * entry_bytes == at("acf/_starter_engages_fuel"));
  for (std::uint32_t k = 0; k < std::size(names); ++k) {
    const std::uint32_t entry = first + entry_bytes * k;
    for (int j = 0; j < values; ++j) v9.blk.set_i32(at_i(entry, j), 0);
    // The name may use what is left of the entry after its offset, which is the limit passed here.
    v9.blk.set_text(entry + name_at, entry_bytes - name_at, names[k]);
  }
}

// These four are set outright, whatever the block held at their offsets.
void starter_engages(veh_class_v9& v9)
{
  v9.blk.set_i32(at("acf/_starter_engages_fuel"), 1);
  v9.blk.set_i32(at("acf/_starter_engages_ignition"), 1);
  v9.blk.set_i32(at("acf/_starter_engages_igniter_arm"), 1);
  v9.blk.set_i32(at("acf/_starter_engages_igniter_on"), 0);
}

void rrpm_trim_time(veh_class_v9& v9)
{
  // Zero, negative and tiny times all count as unset and become 5.
  if (v9.blk.f32(at("acf/_rrpm_trim_time")) < 0.01f) v9.blk.set_f32(at("acf/_rrpm_trim_time"), 5.0f);
}

// Up to version 1000 the wing's side follows from its slot.
void wing_sides(veh_class_v9& v9)
{
  constexpr std::uint32_t right_mult = v9_wing_at("_wing/%d/_is_right_mult");
  constexpr int fixed_wings = 18;
  for (int i = 0; i < v9_wing_count; ++i) {
    veh_wing_class_v9& w = v9.wing[static_cast<std::size_t>(i)];
    bool left;
    // Among the first 18 slots, 8, 10, 12, 14 and 16 are left and get -1; 0 to 7 and the odd ones
    // get +1. From slot 18 on the stored flag decides, and a nonzero value gives -1.
    if (i < fixed_wings)
      left = i >= 8 && i % 2 == 0;
    else
      left = w.i32(v9_wing_at("v9:right_flag")) != 0;
    w.set_f32(right_mult, left ? -1.0f : 1.0f);
  }
}

// Battery k and generator k feed bus k; the surplus ones the last bus.
void bus_count(veh_class_v9& v9, int version)
{
  const std::int32_t n = v9.blk.i32(num_buses);
  // A count is rebuilt when it is zero, above 6, or from a version before 940.
  if (n != 0 && n <= max_buses && version >= 940) return;
  // The scarcer of batteries and generators sets the number, held to 1 to 6: 3 batteries and 2
  // generators give 2 buses, and none of either still gives 1.
  const std::int32_t buses =
      std::clamp(std::min(v9.blk.i32(num_batteries), v9.blk.i32(num_generators)), 1, max_buses);
  v9.blk.set_i32(num_buses, buses);
  for (int k = 0; k < 8; ++k) {
    // With 2 buses, unit 0 feeds bus 0 and units 1 to 7 all feed bus 1. Indices start at 0, hence
    // buses - 1.
    v9.blk.set_i32(at_i(at("acf/_bus_bat_is_on/%d"), k), std::min(k, buses - 1));
    v9.blk.set_i32(at_i(at("acf/_bus_gen_is_on/%d"), k), std::min(k, buses - 1));
  }
}

// The one old parachute becomes chute 0.
void old_chute(veh_class_v9& v9)
{
  const float area = v9.blk.f32(at("v9:chute_area"));
  // Without a positive old area nothing is touched, so chutes already in the new arrays survive; a
  // NaN also ends here.
  if (!(area > 0.0f)) return;
  constexpr std::uint32_t arrays[] = {at("acf/_chute_x/%d"), at("acf/_chute_y/%d"),   at("acf/_chute_z/%d"),
                                      at("acf/_chute_s/%d"), at("acf/_chute_psi/%d"), at("acf/_chute_the/%d")};
  // All three slots are cleared first, so that chutes 1 and 2 and the angles of chute 0 hold no
  // leftovers.
  for (const std::uint32_t a : arrays)
    for (int k = 0; k < 3; ++k) v9.blk.set_f32(at_i(a, k), 0.0f);
  v9.blk.set_f32(at("acf/_chute_s/%d"), area);
  v9.blk.set_f32(at("acf/_chute_y/%d"), v9.blk.f32(at("v9:chute_y")));
  v9.blk.set_f32(at("acf/_chute_z/%d"), v9.blk.f32(at("v9:chute_z")));
  // Clearing the old area also makes a second run stop at the test at the top.
  for (const std::uint32_t old : {at("v9:chute_area"), at("v9:chute_y"), at("v9:chute_z")}) v9.blk.set_f32(old, 0.0f);
}

// Before version 941 trim times were rates.
void trim_times(veh_class_v9& v9)
{
  // The stored rate is replaced by 20 divided by it: a rate of 2 becomes a time of 10. Running it
  // twice would turn the time back into the rate.
  for (const std::uint32_t t : {at("acf/_elev_trim_time"), at("acf/_ailn_trim_time"), at("acf/_rudd_trim_time")})
    v9.blk.set_f32(t, 20.0f / v9.blk.f32(t));
  for (const std::uint32_t inv : {at("acf/_inverter_for_radar"), at("acf/_inverter_for_otto"),
                                  at("acf/_inverter_for_elec_gyros"), at("acf/_inverter_for_ind_trq")})
    v9.blk.set_i32(inv, 0);
}

void emergency_throttle(veh_class_v9& v9)
{
  // Keeps the emergency limit at or above the normal one: an emergency value of 0 beside a normal
  // one of 1 is raised to 1.
  const float normal = v9.blk.f32(at("acf/_throt_max_fwd_nrm"));
  if (v9.blk.f32(at("acf/_throt_max_fwd_emr")) < normal) v9.blk.set_f32(at("acf/_throt_max_fwd_emr"), normal);
}

// Batteries, generators and inverters counted from the panel's buttons,
// once per design.
void elec_counts_from_panel(veh_class_v9& v9)
{
  int batteries = 0, generators = 0, inverters = 0;
  for (const veh_panl_class_v9& r : v9.panl) {
    const int type = r.i32(p_ins_type);
    // Buttons beyond the limit are not counted: 8 batteries, 8 generators and 2 inverters at most.
    if (type == inst_but_battery) batteries = std::min(batteries + 1, 8);
    if (type == inst_but_generator) generators = std::min(generators + 1, 8);
    if (type == inst_but_inverter) inverters = std::min(inverters + 1, 2);
  }
  // The mark is kept in the block itself, so a later call finds it and leaves the counts alone.
  if (v9.blk.i32(at("v9:elec_counts_done")) != 0) return;
  v9.blk.set_i32(at("v9:elec_counts_done"), 1);
  const std::int32_t engines = v9.blk.i32(num_engn);
  struct count {
    std::uint32_t field;
    int counted;
    std::int32_t fallback;
  };
  for (const count& c : {count{num_batteries, batteries, engines}, count{num_generators, generators, engines},
                         count{num_inverters, inverters, 2}}) {
    // A count from the file wins, then the buttons, then the fallback. A twin with no stored count
    // and no battery button gets 2 batteries, one for each engine. The second test reads the field
    // again, so it applies only if the first left it zero.
    if (v9.blk.i32(c.field) == 0 && c.counted != 0) v9.blk.set_i32(c.field, c.counted);
    if (v9.blk.i32(c.field) == 0) v9.blk.set_i32(c.field, c.fallback);
  }
}

void tank_psi(veh_class_v9& v9)
{
  // All nine pressures are overwritten, whatever was stored.
  for (int k = 0; k < 9; ++k) v9.blk.set_f32(at_i(at("acf/_tank_psi/%d"), k), 10.0f);
}

// Before version 940 the bus field held a mode number.
void old_bus_modes(veh_class_v9& v9)
{
  // Indexed by the old mode: mode 1 becomes the four low buses plus the flag, mode 5 the first bus
  // alone. The position of each value is its meaning, so the order must not change.
  constexpr std::uint32_t modes[] = {0, 0x4000000f, 0x40000001, 0x40000002, 0x0000000f, 1, 2};
  for (veh_panl_class_v9& r : v9.panl) {
    if (!inst_is_generic(r.i32(p_ins_type))) {
      // Other instruments ignore the mode. Bit 1 of their specs selects the second bus (mask 2),
      // otherwise they get the first (mask 1).
      r.set_i32(p_bus_src, (r.u8(p_ins_specs) & 2) != 0 ? 2 : 1);
      continue;
    }
    const std::int32_t mode = r.i32(p_bus_src);
    // A number outside 0 to 6 has no entry and is left as it is.
    if (mode >= 0 && mode < static_cast<std::int32_t>(std::size(modes)))
      r.set_i32(p_bus_src, static_cast<std::int32_t>(modes[mode]));
  }
  v9.blk.set_i32(at("acf/_load_alt_presel_on_alt_hit"), 1);
}

// Green and red arcs of the engine gauges from the limits, for designs
// that set none.
void gauge_arcs(veh_class_v9& v9)
{
  constexpr std::uint32_t unit = UINT32_MAX;  // no limit: the factors are the values
  struct arc {
    std::uint32_t green_lo, green_hi, red_hi, limit;
    float lo, hi, red;
  };
  // Not constexpr: each field lookup is then its own constant evaluation,
  // where one for the whole table passes clang's step limit.
  const arc arcs[] = {
      {at("acf/_green_lo_MP"), at("acf/_green_hi_MP"), at("acf/_red_hi_MP"), at("acf/_max_MP_limit"), 0.5f, 1.0f, 1.0f},
      {at("acf/_green_lo_FF"), at("acf/_green_hi_FF"), at("acf/_red_hi_FF"), unit, 0.15f, 0.75f, 1.0f},
      {at("acf/_green_lo_ITT"), at("acf/_green_hi_ITT"), at("acf/_red_hi_ITT"), at("acf/_max_ITT"), 0.4f, 0.8f, 1.0f},
      {at("acf/_green_lo_EGT"), at("acf/_green_hi_EGT"), at("acf/_red_hi_EGT"), at("acf/_max_EGT"), 0.0f, 0.0f, 1.0f},
      {at("acf/_green_lo_CHT"), at("acf/_green_hi_CHT"), at("acf/_red_hi_CHT"), at("acf/_max_CHT"), 0.4f, 0.8f, 1.0f},
      {at("acf/_green_lo_oilT"), at("acf/_green_hi_oilT"), at("acf/_red_hi_oilT"), at("acf/_max_oilT"), 0.4f, 1.0f,
       1.0f},
      {at("acf/_green_lo_oilP"), at("acf/_green_hi_oilP"), at("acf/_red_hi_oilP"), at("acf/_nom_oilP"), 0.4f, 0.8f,
       1.0f},
      {at("acf/_green_lo_fuelP"), at("acf/_green_hi_fuelP"), at("acf/_red_hi_fuelP"), at("acf/_nom_fuelP"), 0.4f,
       0.8f, 1.0f},
      {at("acf/_green_lo_gen_amp"), at("acf/_green_hi_gen_amp"), at("acf/_red_hi_gen_amp"), at("acf/_max_gen_amp0"),
       0.0f, 0.0f, 1.0f},
      {at("acf/_green_lo_bat_amp"), at("acf/_green_hi_bat_amp"), at("acf/_red_hi_bat_amp"), at("acf/_max_bat_amp"),
       0.0f, 0.0f, 1.0f},
      {at("acf/_green_lo_bat_volt"), at("acf/_green_hi_bat_volt"), at("acf/_red_hi_bat_volt"),
       at("acf/_nom_bat_volt"), 0.8f, 1.0f, 1.0f},
      {at("acf/_green_lo_vac"), at("acf/_green_hi_vac"), at("acf/_red_hi_vac"), at("acf/_max_vac"), 0.4f, 0.6f, 1.0f},
      {at("acf/_green_lo_N1"), at("acf/_green_hi_N1"), at("acf/_red_hi_N1"), unit, 0.0f, 0.0f, 100.0f},
      {at("acf/_green_lo_N2"), at("acf/_green_hi_N2"), at("acf/_red_hi_N2"), unit, 0.0f, 0.0f, 100.0f},
  };
  // One nonzero green value in any gauge leaves the whole table alone. The red values are not
  // examined, so when the greens are all zero any red already set is replaced.
  for (const arc& a : arcs)
    if (v9.blk.f32(a.green_lo) != 0.0f || v9.blk.f32(a.green_hi) != 0.0f) return;
  for (const arc& a : arcs) {
    // With an ITT limit of 800 the green arc runs from 320 to 640 and red ends at 800. The N1 and
    // N2 rows have no limit field, so their red ends at 100 directly.
    const float limit = a.limit == unit ? 1.0f : v9.blk.f32(a.limit);
    v9.blk.set_f32(a.green_lo, a.lo * limit);
    v9.blk.set_f32(a.green_hi, a.hi * limit);
    v9.blk.set_f32(a.red_hi, a.red * limit);
  }
}

void arc_colours(veh_class_v9& v9)
{
  constexpr std::uint32_t green = at("acf/_rgb_green_arc/%d");
  constexpr std::uint32_t yellow = at("acf/_rgb_yellow_arc/%d");
  constexpr std::uint32_t red = at("acf/_rgb_red_arc/%d");
  // Defaults go in only when all nine components are zero; a single coloured arc keeps the other
  // two as they are.
  for (const std::uint32_t c : {green, yellow, red})
    for (int k = 0; k < 3; ++k)
      if (v9.blk.f32(at_i(c, k)) != 0.0f) return;
  // The rows must stay in the order of the loop below: green, yellow, red.
  constexpr float rgb[3][3] = {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  int row = 0;
  for (const std::uint32_t c : {green, yellow, red}) {
    for (int k = 0; k < 3; ++k) v9.blk.set_f32(at_i(c, k), rgb[row][k]);
    ++row;
  }
}

// A design without generator volt markings takes the battery's.
void gen_volts(veh_class_v9& v9)
{
  constexpr std::uint32_t gen[] = {at("acf/_red_lo_gen_volt"), at("acf/_green_lo_gen_volt"),
                                   at("acf/_green_hi_gen_volt"), at("acf/_red_hi_gen_volt"),
                                   at("acf/_yel_lo_gen_volt"), at("acf/_yel_hi_gen_volt")};
  constexpr std::uint32_t bat[] = {at("acf/_red_lo_bat_volt"), at("acf/_green_lo_bat_volt"),
                                   at("acf/_green_hi_bat_volt"), at("acf/_red_hi_bat_volt"),
                                   at("acf/_yel_lo_bat_volt"), at("acf/_yel_hi_bat_volt")};
  // A nominal voltage below 2 counts as not set. Any marking already present, tested next, also
  // keeps the generator fields.
  if (!(v9.blk.f32(at("acf/_nom_gen_volt")) < 2.0f)) return;
  for (int k = 0; k < 4; ++k)
    if (v9.blk.f32(gen[k]) != 0.0f) return;
  for (int k = 4; k < 6; ++k)
    if (v9.blk.i32(gen[k]) != 0) return;
  v9.blk.set_f32(at("acf/_nom_gen_volt"), v9.blk.f32(at("acf/_nom_bat_volt")));
  // Copied as raw 32-bit values, so floats arrive bit for bit. Entry k of one list must correspond
  // to entry k of the other.
  for (int k = 0; k < 6; ++k) v9.blk.set_i32(gen[k], v9.blk.i32(bat[k]));
}

}  // namespace

// Runs the steps in a fixed order, chosen by the file's version v. Steps without a version test
// decide from the data whether there is anything to do.
void veh_class_v9::apply_repairs(int v)
{
  if (v >= 920 && v <= 999) get_v9xx_esys();
  if (v >= 1000) esys_from_props(*this);
  // Must come before the conversion and the mask fitting below, which work on the panel records
  // this fills for versions 900 and 901.
  if (v <= 901) panel_from_block_arrays(*this);
  if (v <= 902)
    for (std::size_t i = 0; i < panl.size(); ++i) panl_convert_gen_ins(*this, static_cast<int>(i));
  fit_bus_masks(*this);
  if (v <= 902) clear_third_plot(*this);
  take_spotlights(*this);
  take_old_tanks(*this);
  if (v <= 999) {
    trims_to_degrees(*this);
    stab_trims(*this);
    gear_steering(*this);
    name_loading_entries(*this);
    starter_engages(*this);
    rrpm_trim_time(*this);
  }
  if (v <= 1000) wing_sides(*this);
  // Reads the battery and generator counts before elec_counts_from_panel fills in missing ones, so
  // swapping the two calls would change the number of buses.
  bus_count(*this, v);
  old_chute(*this);
  if (v < 941) trim_times(*this);
  emergency_throttle(*this);
  elec_counts_from_panel(*this);
  if (v < 920) tank_psi(*this);
  if (v < 940) old_bus_modes(*this);
  gauge_arcs(*this);
  arc_colours(*this);
  gen_volts(*this);
}
