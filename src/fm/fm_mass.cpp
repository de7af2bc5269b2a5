/*
 * Rebuilds the aircraft's total mass and moments of inertia from scratch, starting with the
 * airframe and then passing each movable or detachable mass to inc_mass_mi with its position. The
 * base values must be set first, because the later steps work on the same running inertias. Dump
 * calls between the stages let the log show what each group of masses changed.
 */
#include <algorithm>
#include <cstddef>

#include "fm/flt.h"
#include "veh/veh.h"

namespace {

constexpr float g_loads = 9.79828f;
constexpr float seconds_per_hour = 3600.0f;
constexpr int separation_failure = 270;  // + engine
constexpr int weapon_attachments = 24;   // the last station is never carried as mass
constexpr int mated_orbiter = 25;        // slot 1's update_type while this aircraft carries it

}  // namespace

void flt_class::add_masses(float* Jx, float* Jy, float* Jz)
{
  const veh_class& v = *veh_link;
  // Half of each side's airframe ice adds to the empty mass.
  const float ice = 0.5f * dice.wing_ice[0] + 0.5f * dice.wing_ice[1];
  // A slung load is left out of the aircraft's own mass. Ice of 0.1 on one side and 0.3 on the
  // other makes the empty mass count 1.2 times. The rocket term is the propellant still to burn:
  // seconds left times thrust times hourly consumption, turned into mass by the two divisions.
  m_total = (v.acf_jett_is_slung ? 0.0f : m_jettison) + m_fixed + v.acf_m_empty * (1.0f + ice) +
            jato_left * v.acf_jato_thrust * v.acf_jato_sfc / seconds_per_hour / g_loads;
  *Jx = m_total * v.acf_Jxx_unitmass;
  *Jy = m_total * v.acf_Jyy_unitmass;
  *Jz = m_total * v.acf_Jzz_unitmass;

  // The shifting mass moves sideways with roll control and lengthwise with pitch control, so its
  // position must be worked out anew on each call.
  if (v.acf_m_shift > 0.0f)
    inc_mass_mi(Jx, Jy, Jz, v.acf_m_shift_dx * FC_roll, 0.0f, v.acf_m_shift_dz * FC_ptch, v.acf_m_shift, "mass shift");
  if (cycle_dump_now) aero_forcerep("After shifted mass forces:");

  for (int t = 0; t < flt_tanks; ++t)
    if (m_fuel[t] > 0.0f)
      inc_mass_mi(Jx, Jy, Jz, v.acf_tank_xyz[t][0], v.acf_tank_xyz[t][1], v.acf_tank_xyz[t][2], m_fuel[t], "fuel");
  if (cycle_dump_now) aero_forcerep("After fuel mass forces:");

  // A separated engine takes its mass away from where it hung.
  const int engines = std::min<int>(v.acf_num_engn, static_cast<int>(std::min(v.engn.size(), v.part.size())));
  for (int e = 0; e < engines; ++e) {
    if (!broken(1, separation_failure + e, 0)) continue;
    const veh_part_class& p = v.part[static_cast<std::size_t>(e)];
    // The negative mass cancels the engine's share, which the base mass still includes.
    inc_mass_mi(Jx, Jy, Jz, p.part_x, p.part_y, p.part_z, -v.engn[static_cast<std::size_t>(e)].engn_mass, "engine");
  }
  if (cycle_dump_now) aero_forcerep("After engine sep mass forces:");

  const std::size_t stations = std::min({static_cast<std::size_t>(weapon_attachments), v.wpna.size(), v.wpn.size()});
  for (std::size_t w = 0; w < stations; ++w) {
    const veh_att_class& a = v.wpna[w];
    if (a.v10_att_file_stl.empty()) continue;
    const wpn_class& wp = v.wpn[w];
    // Subtracting the weapon's own attachment offset gives the place of its reference point, not
    // of the station.
    inc_mass_mi(Jx, Jy, Jz, a.v10_att_x_acf_prt_ref - wp.x_wpn_att(), a.v10_att_y_acf_prt_ref - wp.y_wpn_att(),
                a.v10_att_z_acf_prt_ref - wp.z_wpn_att(), wp.mass_wpn(), a.v10_att_file_stl.c_str());
  }

  if (slot == 0 && flt.size() > 1 && veh.size() > 1 && flt[1].update_type == mated_orbiter) {
    inc_mass_mi(Jx, Jy, Jz, v.acf_jett_xyz[0], v.acf_jett_xyz[1], v.acf_jett_xyz[2], veh[1].acf_m_empty, "orbiter!");
    // These add to the carrier's aerodynamic forces in place, so those must be rebuilt before each
    // call or the orbiter's share counts twice.
    faxil_aero += flt[1].faxil_aero;
    fnrml_aero += flt[1].fnrml_aero;
    fside_aero += flt[1].fside_aero;
  }
  if (cycle_dump_now) aero_forcerep("After weapon mass forces:");
}
