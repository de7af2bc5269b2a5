/*
 * Turns a few shape figures and ratings into the arrays and fields of an aircraft record. The
 * functions write straight into what the caller passes and keep no state of their own, so the
 * order of calls matters where they touch the same fields. A part and its wing share one index,
 * and a propeller's blade is the wing with the propeller's number. set_wing lays down a uniform
 * incidence and full rib chords, so a blade twist, washout or cut-back rib has to be written after
 * it.
 */
#include "design_helpers.h"

#include <initializer_list>

#include <algorithm>
#include <cmath>

namespace {

constexpr int body_sections = 12;
constexpr int body_points = 16;
constexpr double pi = 3.14159265358979323846;

// Radius at a share s of the body's length.
float body_radius(const body_shape& b, float s)
{
  // A quarter ellipse: zero at the tip, 0.87 of full radius halfway along the nose, full at its
  // end. The max keeps rounding from handing sqrt a negative number. A nose of 0 skips this
  // branch, so nothing divides by it.
  if (s < b.nose) return b.radius * std::sqrt(std::max(0.0f, 1.0f - (1.0f - s / b.nose) * (1.0f - s / b.nose)));
  if (s > 1.0f - b.tail) {
    const float t = (s - (1.0f - b.tail)) / b.tail;
    // Squaring t starts the taper with zero slope, so the tail leaves the full radius without a
    // kink.
    return b.radius + (b.tail_radius - b.radius) * t * t;
  }
  return b.radius;
}

}  // namespace

void set_body(veh_class& v, int index, const body_shape& b)
{
  veh_part_class& p = v.part[static_cast<std::size_t>(index)];
  p.part_specs_eq = 1;
  p.part_x = b.x;
  p.part_y = b.y;
  p.part_z = b.z;
  p.part_cd = b.cd;
  p.s_dim = body_sections;
  p.r_dim = body_points;
  for (int s = 0; s < body_sections; ++s) {
    // Dividing by one less than the count puts the first section on the nose and the last exactly
    // at the full length.
    const float share = static_cast<float>(s) / static_cast<float>(body_sections - 1);
    const float r = body_radius(b, share);
    for (int k = 0; k < body_points; ++k) {
      // Points stand 24 degrees apart starting from the top, and the last falls on the first again
      // to close the ring.
      const double a = 2.0 * pi * k / (body_points - 1);
      p.geo_xyz[s][k][0] = static_cast<float>(r * std::sin(a));
      p.geo_xyz[s][k][1] = static_cast<float>(r * std::cos(a));
      p.geo_xyz[s][k][2] = share * b.length;
    }
  }
}

void set_wing(veh_class& v, int index, const wing_shape& w)
{
  const auto i = static_cast<std::size_t>(index);
  veh_part_class& p = v.part[i];
  p.part_specs_eq = 1;
  p.part_x = w.x;
  p.part_y = w.y;
  p.part_z = w.z;
  veh_wing_class& g = v.wing[i];
  g.is_right_mult = w.side;
  g.els = w.els;
  g.Croot = w.root_chord;
  g.Ctip = w.tip_chord;
  g.semilen_SEG = w.semilen;
  g.semilen_JND = w.semilen;
  g.sweep_design = w.sweep;
  g.dihed_design = w.dihedral;
  // The second bound keeps a large element count from writing past the array; entries beyond els
  // keep their old values.
  for (int e = 0; e < w.els && e < wing_els; ++e) g.incidence[e] = w.incidence;
  // The planform chords stand as drawn: no rib is cut back.
  for (float& ratio : g.c_rat_for_RIB) ratio = 1.0f;
  g.afl_file_R0 = w.root_foil;
  g.afl_file_R1 = w.root_foil_hi;
  g.afl_file_T0 = w.tip_foil;
  g.afl_file_T1 = w.tip_foil_hi;
}

// Needs the propeller's design rpm and speed and the blade's set_wing call first, as it reads all
// of them.
void set_blade_twist(veh_class& v, int prop)
{
  constexpr double rad_s_per_rpm = 0.104719765;
  constexpr double ms_per_kt = 0.5144445;
  constexpr double m_per_ft = 0.3048;
  const veh_prop_class& p = v.prop[static_cast<std::size_t>(prop)];
  veh_wing_class& blade = v.wing[static_cast<std::size_t>(prop)];
  const double omega = p.des_rpm_prp * rad_s_per_rpm;
  const double speed = p.des_kts_acf * ms_per_kt;
  for (int e = 0; e < blade.els && e < wing_els; ++e) {
    const double r = (e + 0.5) / blade.els * blade.semilen_SEG * m_per_ft;
    // With 2,400 rpm, 106.6 kt and ten elements on a 3.125 ft blade, this runs from about 78
    // degrees at the hub element to 13.6 at the tip. atan2 gives 90 degrees instead of dividing by
    // zero when the rotor speed is zero.
    blade.incidence[e] = static_cast<float>(std::atan2(speed, r * omega) * 180.0 / pi);
  }
}

void mark_elements(int (&flags)[wing_els], int first, int last)
{
  // Both ends are included and clipped to the array. Flags are set but not cleared, so repeated
  // calls add up.
  for (int e = std::max(first, 0); e <= last && e < wing_els; ++e) flags[e] = 1;
}

void set_full_control_travel(veh_class& v)
{
  for (float* rat : {&v.acf_ailn1_rat1, &v.acf_ailn1_rat2, &v.acf_ailn2_rat1, &v.acf_ailn2_rat2, &v.acf_elev1_rat1,
                     &v.acf_elev1_rat2, &v.acf_elev2_rat1, &v.acf_elev2_rat2, &v.acf_rudd1_rat1, &v.acf_rudd1_rat2,
                     &v.acf_rudd2_rat1, &v.acf_rudd2_rat2, &v.acf_spoi1_rat1, &v.acf_spoi1_rat2, &v.acf_spoi2_rat1,
                     &v.acf_spoi2_rat2})
    *rat = 1.0f;
  // The pilot keeps full authority while the stability-augmentation switches
  // are on: these designs have no augmentation to share it with.
  for (float* rat : {&v.acf_ASlo_ptch_rat, &v.acf_AShi_ptch_rat, &v.acf_ASlo_hdng_rat, &v.acf_AShi_hdng_rat,
                     &v.acf_ASlo_roll_rat, &v.acf_AShi_roll_rat})
    *rat = 1.0f;
}

void set_gear_spring(veh_gear_class& gear, float load_lb, float deflection_ft)
{
  constexpr float slug_per_lb = 1.0f / 32.174f;
  constexpr float damping_share = 0.6f;  // of critical damping: settles without bouncing
  gear.scon = load_lb / deflection_ft;
  // Critical damping is twice the root of stiffness times mass, hence the load in slugs. For 800
  // lb at 0.25 ft: 3,200 lb/ft and about 338 lb per ft/s.
  gear.damp = damping_share * 2.0f * std::sqrt(gear.scon * load_lb * slug_per_lb);
}

void set_elec_loads(veh_class& v, std::initializer_list<elec_load> loads)
{
  // Equipment left out of the list keeps its present values; a repeated index takes the last
  // entry.
  for (const elec_load& l : loads) {
    v.acf_esys_bus_bit_add[l.index] = l.buses;
    v.acf_esys_amperage[l.index] = l.amps;
  }
}

void set_single_bus_system(veh_class& v, float battery_ah, float battery_amps, float generator_amps)
{
  v.acf_num_buses = 1;
  v.acf_num_batteries = 1;
  v.acf_num_generators = 1;
  v.acf_nom_bat_volt = 24.0f;
  v.acf_nom_gen_volt = 28.0f;
  v.acf_red_lo_bat_volt = 20.0f;
  // Watt-hours at the nominal 24 volts: 17 Ah gives 408.
  v.acf_battery_watt_hr_max = 24.0f * battery_ah;
  v.acf_max_bat_amp = battery_amps;
  v.acf_max_gen_amp_per_gen[0] = generator_amps;
}

void set_outside_drawing(veh_class& v)
{
  constexpr int external_view = 4;
  v.acf_new_plot_ZV3D_cock[external_view] = 1;
  v.acf_new_plot_outer_acf[external_view] = 1;
}

void add_outside_lights(veh_class& v, const wing_shape& pair, const wing_shape& fin, float tail_y, float tail_z)
{
  constexpr float deg = 0.017453293f;
  // The semi-length runs along the tilted, swept surface, so both cosines shorten it to the
  // sideways reach.
  const float across = pair.semilen * std::cos(pair.dihedral * deg) * std::cos(pair.sweep * deg);
  // The absolute value lets a left-hand shape, whose x is negative, give the same tip as the
  // right.
  const float tip_x = std::fabs(pair.x) + across;
  const float tip_y = pair.y + pair.semilen * std::sin(pair.dihedral * deg);
  const float tip_z = pair.z + pair.semilen * std::sin(pair.sweep * deg) + 0.25f * pair.tip_chord;
  // At 90 degrees of dihedral the sine is 1, so the whole semi-length counts as height.
  const float fin_y = fin.y + fin.semilen * std::sin(fin.dihedral * deg);
  const float fin_z = fin.z + fin.semilen * std::sin(fin.sweep * deg) + 0.25f * fin.tip_chord;
  using t = veh_lite_type;
  // Lights are appended, so a second call on the same record would double them.
  v.lite.emplace_back(t::nav_left, -tip_x, tip_y, tip_z, 0, 0.0f, 0.0f);
  v.lite.emplace_back(t::nav_right, tip_x, tip_y, tip_z, 0, 0.0f, 0.0f);
  v.lite.emplace_back(t::strobe, -tip_x, tip_y, tip_z + 0.5f, 0, 0.0f, 0.0f);
  v.lite.emplace_back(t::strobe, tip_x, tip_y, tip_z + 0.5f, 1, 0.0f, 0.0f);
  v.lite.emplace_back(t::nav_tail, 0.0f, tail_y, tail_z, 0, 0.0f, 0.0f);
  v.lite.emplace_back(t::beacon_rotate, 0.0f, fin_y + 0.3f, fin_z, 0, 0.0f, 0.0f);
  v.lite.emplace_back(t::landing, std::fabs(pair.x) + 0.2f * across, pair.y - 0.3f, pair.z, 0, 1000.0f, 10.0f);
}
