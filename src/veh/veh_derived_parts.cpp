// Which parts a design has and what follows directly from them.
#include <algorithm>
#include <cstddef>

#include "fm/flt.h"
#include "veh/veh.h"
#include "veh/veh_derived_steps.h"
#include "veh/veh_part_names.h"

namespace {

constexpr int prop_type_main_rotor = 3;
constexpr int fail_engine_separation = 270;  // + engine
constexpr float helo_autoland_dis = 3704.0f;
constexpr float autoland_dis_per_kt = 75.0f;
constexpr float autoland_dis_min = 1852.0f;  // one nautical mile
constexpr float autoland_dis_max = 9074.8f;  // 4.9 nautical miles
constexpr double wing_min_size = 0.05;
constexpr double body_cd_missing = 0.001;
constexpr int wing_section_points = 14;

// TIP counts as driving a propeller, although the fuel steps treat it like ROC, which does not.
bool drives_prop(int type)
{
  switch (type) {
    case RCP_CRB: case RCP_INJ: case TRB_FRE: case ELE: case TIP: case TRB_FIX: return true;
    default: return false;
  }
}

bool is_jet(int type)
{
  return type == JET_LOB || type == JET_HIB;
}

bool wing_is_real(const veh_wing_class& w)
{
  // One chord above the minimum is enough, so a wing that tapers to a point still counts. The
  // segment length must pass in either case.
  return w.semilen_SEG > wing_min_size && (w.Croot > wing_min_size || w.Ctip > wing_min_size);
}

unsigned char flag(bool b)
{
  return b ? 1 : 0;
}

}  // namespace

void derive_helo_flag(veh_class& v)
{
  v.acf_fly_like_a_helo = 0;
  // Runs before derive_prop_count, so it goes by the propeller count as read, not by the corrected
  // one.
  const int props = veh_bounded_count(v.acf_num_prop, v.prop.size());
  for (int e = 0; e < props; ++e)
    if (v.prop[static_cast<std::size_t>(e)].prop_type == prop_type_main_rotor) v.acf_fly_like_a_helo = 1;
}

void derive_autoland_distance(veh_class& v)
{
  // Needs the flag from derive_helo_flag; a helicopter gets a fixed distance whatever its stall
  // speed.
  if (v.acf_fly_like_a_helo == 1) {
    v.acf_autoland_dis_req_mtr = helo_autoland_dis;
    return;
  }
  // A product that is not a number passes both bounds as it is.
  float d = v.acf_Vs_kts * autoland_dis_per_kt;
  // 60 kt gives 4500 m and is kept, 20 kt gives 1500 and is raised to 1852, 130 kt gives 9750 and
  // is cut to 9074.8.
  if (d < autoland_dis_min) d = autoland_dis_min;
  if (d > autoland_dis_max) d = autoland_dis_max;
  v.acf_autoland_dis_req_mtr = d;
}

void derive_prop_count(veh_class& v)
{
  const int engines = veh_bounded_count(v.acf_num_engn, v.engn.size());
  int driving = 0;
  for (int e = 0; e < engines; ++e)
    if (drives_prop(v.engn[static_cast<std::size_t>(e)].type)) ++driving;
  // Forces the count to 0 without a driving engine and to at least 1 with one. It is not matched
  // to the number of driving engines, so two propellers on one engine stay two.
  if (v.acf_num_engn < 1 || driving == 0)
    v.acf_num_prop = 0;
  else if (v.acf_num_prop < 1)
    v.acf_num_prop = 1;
}

void derive_parts_present(veh_class& v)
{
  for (int p = 0; p < veh_parts; ++p) {
    const auto k = static_cast<std::size_t>(p);
    // A reference, because the branches below read the old flag before they overwrite it.
    unsigned char& eq = v.part[k].part_specs_eq;
    if (p < part_first_surface) {
      eq = 0;  // propellers are counted by acf_num_prop
    } else if (p < part_first_pylon_a) {
      // Size alone decides for wings; the flag as read is ignored, unlike for the pylons, nacelles
      // and fairings.
      eq = flag(wing_is_real(v.wing[k]));
    } else if (p < part_end_wings) {
      // Both pylon rows map back to an engine number: part 50 is 50 - 48 = 2, so it exists only
      // with three or more engines.
      const int engine = p < part_first_pylon_b ? p - part_first_pylon_a : p - part_first_pylon_b;
      eq = flag(eq != 0 && engine < v.acf_num_engn && wing_is_real(v.wing[k]));
    } else if (p < part_first_nacelle) {
      // the fuselage and the other bodies stay as read
    } else if (p < part_end_nacelles) {
      eq = flag(eq != 0 && p - part_first_nacelle < v.acf_num_engn);
    } else {
      eq = flag(eq != 0 && v.gear[static_cast<std::size_t>(p - part_index_fairing)].gear_type != 0);
    }
  }
}

void derive_body_drag(veh_class& v, bool ask_failures)
{
  const float fuselage_cd = v.part[static_cast<std::size_t>(part_index_fuselage)].part_cd;
  for (int p = part_first_misc_body; p < veh_parts; ++p) {
    veh_part_class& body = v.part[static_cast<std::size_t>(p)];
    // A drag that is not a number fails the comparison and is therefore kept, not replaced.
    if (body.part_specs_eq == 0 || !(body.part_cd < body_cd_missing)) continue;
    if (p >= part_first_nacelle && p < part_end_nacelles) {
      const int e = p - part_first_nacelle;
      if (ask_failures && v.flt_link && v.flt_link->broken(1, fail_engine_separation + e, 0)) continue;
      // A jet nacelle is left alone because zero_jet_nacelle_drag later sets it to 0 anyway.
      if (is_jet(v.engn[static_cast<std::size_t>(e)].type)) continue;
    }
    body.part_cd = fuselage_cd;
  }
}

void derive_wing_sizes(veh_class& v)
{
  for (int p = 0; p < part_end_wings; ++p) {
    const auto k = static_cast<std::size_t>(p);
    veh_wing_class& w = v.wing[k];
    v.part[k].r_dim = wing_section_points;
    // Two sections per element, at most as many as a shape holds.
    v.part[k].s_dim = 2 * std::clamp(w.els, 0, wing_els);
    // Comes after s_dim is taken: a wing with no elements keeps 0 sections, while later steps that
    // divide by els find at least 1.
    if (w.els < 1) w.els = 1;
  }
}

void zero_jet_nacelle_drag(veh_class& v)
{
  // Every engine record, also those beyond the engine count.
  for (int e = 0; e < veh_engines; ++e)
    if (is_jet(v.engn[static_cast<std::size_t>(e)].type))
      v.part[static_cast<std::size_t>(part_first_nacelle + e)].part_cd = 0.0f;
}
