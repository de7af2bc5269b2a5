/*
 * Copies surfaces from their masters to the dependent slots, so that a design needs its data only
 * once. copy_wing_masters first copies five right-hand surfaces to the left, then the first pylon
 * of each group to the others of that group. Each copy goes through copy_foil, which checks both
 * slots and then transfers the wing record and the part record under the same index. Fields left
 * out of the copy, such as is_right_mult, keep the destination's own values.
 */
#include "veh/veh_wing_copies.h"

#include <algorithm>
#include <cstddef>

#include "veh/veh.h"
#include "veh/veh_derived_steps.h"

namespace {

using element_flags = int (veh_wing_class::*)[wing_els];

// The per-element integer lists a copy carries (besides "_incidence").
constexpr element_flags copied_element_flags[] = {
    &veh_wing_class::ailn1,     &veh_wing_class::ailn2,     &veh_wing_class::elev1,     &veh_wing_class::elev2,
    &veh_wing_class::rudd1,     &veh_wing_class::rudd2,     &veh_wing_class::spoi1,     &veh_wing_class::spoi2,
    &veh_wing_class::yawbr,     &veh_wing_class::sbrk1,     &veh_wing_class::sbrk2,     &veh_wing_class::flap1,
    &veh_wing_class::flap2,     &veh_wing_class::slat1,     &veh_wing_class::slat2,     &veh_wing_class::inc_ailn1,
    &veh_wing_class::inc_ailn2, &veh_wing_class::inc_elev1, &veh_wing_class::inc_elev2, &veh_wing_class::inc_rudd1,
    &veh_wing_class::inc_rudd2, &veh_wing_class::inc_vect,  &veh_wing_class::inc_trim,
};

// The left-hand surfaces follow their right-hand masters: (master, copy).
constexpr int right_to_left[][2] = {{9, 8}, {11, 10}, {13, 12}, {15, 14}, {17, 16}};

// An index is usable only if both the wing and the part list reach it, because copy_foil touches
// both.
bool wing_entry_ok(const veh_class& v, int i)
{
  const auto n = static_cast<std::size_t>(i);
  return i >= 0 && i < part_end_wings && n < v.wing.size() && n < v.part.size();
}

void copy_wing_record(const veh_wing_class& s, veh_wing_class& d)
{
  // Only the names: the airfoil records beside them stay those the
  // destination's own names were looked up with.
  d.afl_file_R0 = s.afl_file_R0;
  d.afl_file_R1 = s.afl_file_R1;
  d.afl_file_T0 = s.afl_file_T0;
  d.afl_file_T1 = s.afl_file_T1;

  d.els = s.els;
  d.Croot = s.Croot;
  d.Ctip = s.Ctip;
  d.semilen_SEG = s.semilen_SEG;
  d.dihed_design = s.dihed_design;
  d.dihed_full_up = s.dihed_full_up;
  d.var_dihed = s.var_dihed;
  d.sweep_design = s.sweep_design;
  d.sweep_full_aft = s.sweep_full_aft;
  d.var_sweep = s.var_sweep;
  d.incid_full_up = s.incid_full_up;
  d.var_incid = s.var_incid;
  d.retract_max = s.retract_max;
  d.var_retract = s.var_retract;

  // A count from a damaged file never reaches past the arrays.
  const int els = std::min(s.els, wing_els);
  for (int i = 0; i < els; ++i) {
    const auto k = static_cast<std::size_t>(i);
    d.incidence[k] = s.incidence[k];
    for (const element_flags list : copied_element_flags) (d.*list)[k] = (s.*list)[k];
  }
  // A surface has one more rib than elements: 4 elements copy elements 0 to 3 and ribs 0 to 4.
  // Entries beyond that keep the destination's old values.
  for (int i = 0; i <= els && i < wing_ribs; ++i) {
    const auto k = static_cast<std::size_t>(i);
    d.c_rat_for_RIB[k] = s.c_rat_for_RIB[k];
    d.c_off_for_RIB[k] = s.c_off_for_RIB[k];
  }
}

void copy_part_record(const veh_part_class& s, veh_part_class& d, bool keep_texture_coords, bool mirror)
{
  d.part_x = mirror ? -s.part_x : s.part_x;  // negation flips the sign bit: +0 becomes -0
  d.part_y = s.part_y;
  d.part_z = s.part_z;
  d.part_tex = s.part_tex;
  // The texture number above is copied in any case; only the rectangles below are held back.
  if (keep_texture_coords) return;
  d.top_s1 = s.top_s1;
  d.bot_s1 = s.bot_s1;
  d.top_t1 = s.top_t1;
  d.bot_t1 = s.bot_t1;
  d.top_s2 = s.top_s2;
  d.bot_s2 = s.bot_s2;
  d.top_t2 = s.top_t2;
  d.bot_t2 = s.bot_t2;
}

}  // namespace

void veh_class::copy_foil(int src, int dst, int mirror)
{
  // A bad slot on either side makes the call do nothing, so callers need not check the list sizes.
  if (!wing_entry_ok(*this, src) || !wing_entry_ok(*this, dst)) return;
  const auto s = static_cast<std::size_t>(src);
  const auto d = static_cast<std::size_t>(dst);
  copy_wing_record(wing[s], wing[d]);
  // Pylons keep their own paint-kit rectangles.
  const bool pylon = dst >= part_first_pylon_a && dst < part_end_wings;
  copy_part_record(part[s], part[d], pylon, mirror != 0);
}

// Zero counts as the right side, and so does -0, which mirroring a centred part produces.
int veh_side_sign(float x)
{
  return x < 0.0f ? -1 : 1;
}

void copy_wing_masters(veh_class& v)
{
  for (const auto& pair : right_to_left) v.copy_foil(pair[0], pair[1], 1);

  // A pylon is mirrored when its engine lies on the other side from engine 0: engines at x -5, 5
  // and -9 give 0, 1, 0. With too few parts the flags all stay 0.
  int mirror[veh_engines] = {};
  if (v.part.size() >= static_cast<std::size_t>(veh_engines)) {
    const int side_1 = veh_side_sign(v.part[0].part_x);
    for (int k = 1; k < veh_engines; ++k)
      mirror[k] = veh_side_sign(v.part[static_cast<std::size_t>(k)].part_x) != side_1 ? 1 : 0;
  }
  // Starts at 1 because pylon 0 of each group is the master.
  for (int k = 1; k < veh_engines; ++k) v.copy_foil(part_first_pylon_a, part_first_pylon_a + k, mirror[k]);
  for (int k = 1; k < veh_engines; ++k) v.copy_foil(part_first_pylon_b, part_first_pylon_b + k, mirror[k]);
}
