// Control-surface spans and rib chords, and the parts placed from the
// positions of others: pylons, nacelles and wheel fairings.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "veh/veh.h"
#include "veh/veh_derived_steps.h"
#include "veh/veh_part_names.h"
#include "veh/veh_wing_copies.h"

namespace {

// Start value for the search of the lowest element. A surface with no flagged element keeps the
// span 10 to 0, whose start lies past its end.
constexpr float no_span_start = 10.0f;
constexpr float deg_to_rad = 0.017453294f;

// Ties the per-element flags of a control to the span worked out from them, so that one loop
// serves all the controls listed.
struct surface_span {
  int (veh_wing_class::*flags)[wing_els];
  wing_el_span veh_wing_class::*span;
};

// A control missing from this table would keep whatever span it had, and control_crat takes its
// chord ratios from these spans.
constexpr surface_span surface_spans[] = {
    {&veh_wing_class::ailn1, &veh_wing_class::ailn1_span}, {&veh_wing_class::ailn2, &veh_wing_class::ailn2_span},
    {&veh_wing_class::elev1, &veh_wing_class::elev1_span}, {&veh_wing_class::elev2, &veh_wing_class::elev2_span},
    {&veh_wing_class::rudd1, &veh_wing_class::rudd1_span}, {&veh_wing_class::rudd2, &veh_wing_class::rudd2_span},
    {&veh_wing_class::spoi1, &veh_wing_class::spoi1_span}, {&veh_wing_class::spoi2, &veh_wing_class::spoi2_span},
    {&veh_wing_class::yawbr, &veh_wing_class::yawbr_span}, {&veh_wing_class::sbrk1, &veh_wing_class::sbrk1_span},
    {&veh_wing_class::sbrk2, &veh_wing_class::sbrk2_span}, {&veh_wing_class::flap1, &veh_wing_class::flap1_span},
    {&veh_wing_class::flap2, &veh_wing_class::flap2_span},
};

bool wing_entry_in_use(const veh_class& v, int p)
{
  // derive_parts_present clears the present flag of propellers, so for them the count has to
  // decide.
  if (p < veh_props) return p < v.acf_num_prop;
  return v.part[static_cast<std::size_t>(p)].part_specs_eq != 0;
}

void span_surfaces(veh_wing_class& w)
{
  const int els = std::min(w.els, wing_els);
  for (const surface_span& s : surface_spans) {
    wing_el_span& span = w.*s.span;
    span.el_start = no_span_start;
    span.el_end = 0.0f;
    for (int i = 0; i < els; ++i) {
      if ((w.*s.flags)[static_cast<std::size_t>(i)] == 0) continue;
      // Flags on elements 2, 3 and 4 give a span from 2 to 5, the end being the outer edge of the
      // last element. Gaps are not seen: flags on 1 and 4 alone give 1 to 5.
      span.el_start = std::min(span.el_start, static_cast<float>(i));
      span.el_end = std::max(span.el_end, static_cast<float>(i + 1));
    }
  }
}

// The planform chord at rib i, kept between the root and tip chords.
float planform_chord(const veh_wing_class& w, int i)
{
  // Guard: an element count of 0 or less (never left by the wing sizes
  // step, but the division must not see it) gives the mean chord.
  if (w.els <= 0) return (w.Croot + w.Ctip) * 0.5f;
  // With a root of 6, a tip of 2 and 4 elements, rib 1 gets 6 + 1 * (2 - 6) / 4 = 5.
  const float c = w.Croot + static_cast<float>(i) * (w.Ctip - w.Croot) / static_cast<float>(w.els);
  // The bounds are sorted first because a wing may be wider at the tip than at the root.
  const float lo = w.Croot < w.Ctip ? w.Croot : w.Ctip;
  const float hi = w.Croot < w.Ctip ? w.Ctip : w.Croot;
  if (c < lo) return lo;
  if (c > hi) return hi;
  return c;
}

void size_ribs(veh_wing_class& w)
{
  // A wing of n elements has n + 1 ribs, hence the "less or equal"; the second test keeps the
  // index inside the rib arrays.
  for (int i = 0; i <= w.els && i < wing_ribs; ++i) {
    const auto k = static_cast<std::size_t>(i);
    w.chord_for_RIB[k] = planform_chord(w, i) * w.c_rat_for_RIB[k];
  }
}

void place_pylon(veh_class& v, int pylon, int k, const float offset[3])
{
  veh_part_class& dst = v.part[static_cast<std::size_t>(pylon)];
  // An absent pylon keeps the position it had.
  if (dst.part_specs_eq == 0) return;
  const veh_part_class& engine = v.part[static_cast<std::size_t>(k)];
  // The offset was measured at engine 1, so its sideways part is mirrored across the aircraft.
  // With engine 1 at -5 and its pylon at -4.5 the offset is 0.5; an engine at +5 on the other side
  // gets its pylon at 4.5.
  const bool other_side = veh_side_sign(engine.part_x) != veh_side_sign(v.part[0].part_x);
  dst.part_x = engine.part_x + (other_side ? -offset[0] : offset[0]);
  dst.part_y = engine.part_y + offset[1];
  dst.part_z = engine.part_z + offset[2];
}

}  // namespace

void derive_surface_spans(veh_class& v)
{
  for (int p = 0; p < part_end_wings; ++p) {
    if (!wing_entry_in_use(v, p)) continue;
    veh_wing_class& w = v.wing[static_cast<std::size_t>(p)];
    span_surfaces(w);
    size_ribs(w);
  }
}

void place_pylons(veh_class& v)
{
  const veh_part_class& engine_1 = v.part[0];
  const veh_part_class& pylon_a = v.part[static_cast<std::size_t>(part_first_pylon_a)];
  const veh_part_class& pylon_b = v.part[static_cast<std::size_t>(part_first_pylon_b)];
  // Both offsets are taken from the first pylon of each row, which serves as the pattern for the
  // rest.
  const float a[3] = {pylon_a.part_x - engine_1.part_x, pylon_a.part_y - engine_1.part_y,
                      pylon_a.part_z - engine_1.part_z};
  const float b[3] = {pylon_b.part_x - engine_1.part_x, pylon_b.part_y - engine_1.part_y,
                      pylon_b.part_z - engine_1.part_z};
  // Starts at 1, so the two pattern pylons themselves are never moved.
  for (int k = 1; k < veh_engines; ++k) {
    place_pylon(v, part_first_pylon_a + k, k, a);
    place_pylon(v, part_first_pylon_b + k, k, b);
  }
}

void place_nacelles(veh_class& v)
{
  // Runs over every engine slot, fitted or not, and overwrites any nacelle position read from the
  // file. The position of engine n is that of part n.
  for (int n = 0; n < veh_engines; ++n) {
    const veh_part_class& engine = v.part[static_cast<std::size_t>(n)];
    veh_part_class& nacelle = v.part[static_cast<std::size_t>(part_first_nacelle + n)];
    nacelle.part_x = engine.part_x;
    nacelle.part_y = engine.part_y;
    nacelle.part_z = engine.part_z;
  }
}

void place_gear_fairings(veh_class& v, bool extended_deflection)
{
  for (int g = 0; g < veh_gears; ++g) {
    veh_gear_class& gear = v.gear[static_cast<std::size_t>(g)];
    // The fairing is placed for a fully extended leg: the current angles are set to the extended
    // ones and the deployment ratio to 1.
    gear.latN = gear.latE;
    gear.lonN = gear.lonE;
    gear.dep_rat = 1.0f;
    // Comes out as 0, since dep_rat has just been set to 1. The strut is thus not shortened, and
    // the simulator adds no deflection below, while the editor adds all of stat_def.
    const float retracted = 1.0f - gear.dep_rat;
    const float len = gear.leg_len - retracted * gear.strut_comp;
    const float lat = gear.latN * deg_to_rad;
    const float lon = gear.lonN * deg_to_rad;
    const float deflection = extended_deflection ? gear.stat_def : retracted * gear.stat_def;
    veh_part_class& fairing = v.part[static_cast<std::size_t>(part_index_fairing + g)];
    // The three terms are a unit direction times the leg length. With both angles 0 the leg points
    // straight down: a length of 2 puts the fairing 2 below gear_y, before the deflection. A
    // positive lat swings it towards +x, a positive lon towards -z.
    fairing.part_x = gear.gear_x + len * std::sin(lat) * std::cos(lon);
    fairing.part_y = gear.gear_y - len * std::cos(lat) * std::cos(lon) + deflection;
    fairing.part_z = gear.gear_z - len * std::sin(lon);
  }
}
