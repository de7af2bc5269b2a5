/*
 * Finds positions along a surface and binds its stored members to their keys. The position lookup
 * interpolates between the rib arms that io transfers, using the element count to find the last
 * usable segment. What is derived or looked up later, such as the element spans, the flex values
 * and the airfoil pointers, does not pass through io, so it has to be set again after a load.
 */
#include "veh/veh_wing.h"

#include <algorithm>

#include "utl/io_pmap.h"

veh_wing_class::veh_wing_class() = default;
veh_wing_class::veh_wing_class(const veh_wing_class&) = default;
veh_wing_class::veh_wing_class(veh_wing_class&&) noexcept = default;
veh_wing_class& veh_wing_class::operator=(const veh_wing_class&) = default;
veh_wing_class& veh_wing_class::operator=(veh_wing_class&&) noexcept = default;
veh_wing_class::~veh_wing_class() = default;

float veh_wing_class::get_wing_rib_x(float rib) const
{
  const int k = static_cast<int>(rib);  // toward zero
  // A damaged element count must not index outside the rib array.
  const int last = std::clamp(els, 1, wing_ribs - 1) - 1;
  // The segment index stops at els - 1, so i + 1 stays within the eleven ribs: with 10 elements
  // the last segment joins ribs 9 and 10. A count of 0 is treated as 1.
  const int i = k < 0 ? 0 : std::min(k, last);
  const float x0 = crib_x_arm[i];
  const float x1 = crib_x_arm[i + 1];
  // The offset from rib i is not limited here. With 4 elements, rib 2.5 lies halfway between ribs
  // 2 and 3, while rib 6 uses segment 3 and overshoots its end.
  const float v = x0 + (x1 - x0) * (rib - static_cast<float>(i));
  // Brings an overshoot back to the nearer end of the segment. The arms may run in either
  // direction, and std::clamp needs its lower bound first, hence the min and max.
  return std::clamp(v, std::min(x0, x1), std::max(x0, x1));
}

// Each key must stay paired with its member, since the key is what identifies the value in the
// map.
void veh_wing_class::io(io_pmap_class& map)
{
  map.io_flt(is_right_mult, "_is_right_mult");
  map.io_int(rev_con, "_rev_con");
  // Only the airfoil file names are transferred; the record pointers beside them are not.
  map.io_stl(afl_file_R0, "_afl_file_R0");
  map.io_stl(afl_file_R1, "_afl_file_R1");
  map.io_stl(afl_file_T0, "_afl_file_T0");
  map.io_stl(afl_file_T1, "_afl_file_T1");
  map.io_int(els, "_els");
  map.io_flt(Croot, "_Croot");
  map.io_flt(Ctip, "_Ctip");
  map.io_flt(semilen_SEG, "_semilen_SEG");
  map.io_flt(semilen_JND, "_semilen_JND");
  map.io_flt(average_mac, "_average_mac");
  map.io_flt(chord_piv, "_chord_piv");
  map.io_flt(oswalds_e, "_oswalds_e");
  map.io_flt(AR_geo, "_AR_geo");
  map.io_flt(TR_geo, "_TR_geo");
  map.io_flt(delta_fac, "_delta_fac");
  map.io_flt(sla1_effect, "_sla1_effect");
  map.io_flt(sla2_effect, "_sla2_effect");
  map.io_flt(base_wash_subsonic, "_base_wash_subsonic");
  map.io_flt(base_wash_supersonic, "_base_wash_supersonic");
  map.io_flt(dihed_design, "_dihed_design");
  map.io_flt(dihed_full_up, "_dihed_full_up");
  map.io_flt(dihed_root_inc, "_dihed_root_inc");
  map.io_int(var_dihed, "_var_dihed");
  map.io_flt(sweep_design, "_sweep_design");
  map.io_flt(sweep_full_aft, "_sweep_full_aft");
  map.io_flt(sweep_root_inc, "_sweep_root_inc");
  map.io_int(var_sweep, "_var_sweep");
  map.io_flt(incid_full_up, "_incid_full_up");
  map.io_flt(incid_chrd_inc, "_incid_chrd_inc");
  map.io_int(var_incid, "_var_incid");
  map.io_flt(retract_max, "_retract_max");
  map.io_flt(retract_now, "_retract_now");
  map.io_int(var_retract, "_var_retract");
  // Whole arrays are passed whatever els says. The length must match the member's declaration:
  // wing_els for values per element, wing_ribs for values per rib.
  map.io_arr(dihed_el, wing_els, "_dihed_el");
  map.io_arr(sin_dihed_el, wing_els, "_sin_dihed_el");
  map.io_arr(cos_dihed_el, wing_els, "_cos_dihed_el");
  map.io_arr(chord_for_RIB, wing_ribs, "_chord_for_RIB");
  map.io_arr(c_off_for_RIB, wing_ribs, "_c_off_for_RIB");
  map.io_arr(c_rat_for_RIB, wing_ribs, "_c_rat_for_RIB");
  map.io_arr(incidence, wing_els, "_incidence");
  map.io_arr(inc_incid, wing_els, "_inc_incid");
  map.io_arr(inc_ailn1, wing_els, "_inc_ailn1");
  map.io_arr(inc_ailn2, wing_els, "_inc_ailn2");
  map.io_arr(inc_elev1, wing_els, "_inc_elev1");
  map.io_arr(inc_elev2, wing_els, "_inc_elev2");
  map.io_arr(inc_rudd1, wing_els, "_inc_rudd1");
  map.io_arr(inc_rudd2, wing_els, "_inc_rudd2");
  map.io_arr(inc_vect, wing_els, "_inc_vect");
  map.io_arr(inc_trim, wing_els, "_inc_trim");
  map.io_arr(ailn1, wing_els, "_ailn1");
  map.io_arr(ailn2, wing_els, "_ailn2");
  map.io_arr(elev1, wing_els, "_elev1");
  map.io_arr(elev2, wing_els, "_elev2");
  map.io_arr(rudd1, wing_els, "_rudd1");
  map.io_arr(rudd2, wing_els, "_rudd2");
  map.io_arr(spoi1, wing_els, "_spoi1");
  map.io_arr(spoi2, wing_els, "_spoi2");
  map.io_arr(yawbr, wing_els, "_yawbr");
  map.io_arr(sbrk1, wing_els, "_sbrk1");
  map.io_arr(sbrk2, wing_els, "_sbrk2");
  map.io_arr(flap1, wing_els, "_flap1");
  map.io_arr(flap2, wing_els, "_flap2");
  map.io_arr(slat1, wing_els, "_slat1");
  map.io_arr(slat2, wing_els, "_slat2");
  map.io_arr_2d(ca_xyz, wing_pts, 3, "_ca_xyz");
  map.io_arr_2d(co_xyz, wing_pts, 3, "_co_xyz");
  map.io_arr(crib_x_arm, wing_ribs, "_crib_x_arm");
  map.io_arr(crib_y_arm, wing_ribs, "_crib_y_arm");
  map.io_arr(crib_z_arm, wing_ribs, "_crib_z_arm");
}
