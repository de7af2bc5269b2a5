/*
 * Works out ring areas, disc area, mass and spin inertia for the propellers from the shape of
 * their blades. Propeller p takes its blade from wing p and stores the results in prop p, so the
 * ribs, chords and airfoils must be in place beforehand. The mass comes first, the inertia follows
 * from it, and the propeller kind then adjusts the inertia alone.
 */
#include <cmath>
#include <cstddef>

#include "placement/load_geometry.h"
#include "shell/shell_globals.h"
#include "veh/aifl_one_class.h"
#include "veh/veh.h"
#include "veh/veh_part_names.h"

namespace {

constexpr float pi_f = 3.1415927f;
constexpr double blade_fill = 0.6;        // solid share of the blade's outline
constexpr double blade_density = 2700.0;  // aluminium, kg/m^3
constexpr double blade_gyration = 0.65;   // of the semi-span
constexpr double tip_weight_arm = 0.85;   // of the semi-span

// Thickness ratio of a blade airfoil; a blade without its airfoil has none.
double thickness(const aifl_one_class* a)
{
  // A blade end without an airfoil therefore adds no thickness, and with both missing the blade
  // has no mass.
  return a ? a->t_rat : 0.0;
}

float ring_radius(const veh_wing_class& w, float s)
{
  // Only x and z count and the y arm is left out: arms of 3 and 4 give a radius of 5.
  const float x = load_rib_value(w.crib_x_arm, w.els, s), z = load_rib_value(w.crib_z_arm, w.els, s);
  return std::sqrt(x * x + z * z);
}

}  // namespace

void veh_class::build_props()
{
  const bool rep = is_user_acf != 0;
  // Held to the shorter array because both are indexed by p. A count of zero or less skips the
  // loop.
  const int props = std::min(acf_num_prop, static_cast<int>(std::min(prop.size(), wing.size())));
  for (int p = 0; p < props; ++p) {
    veh_prop_class& pr = prop[static_cast<std::size_t>(p)];
    const veh_wing_class& w = wing[static_cast<std::size_t>(p)];
    const int n = load_els(w);
    const double sl = w.semilen_SEG;
    const std::string name = partname(p);

    if (rep) cyc << "The " << name << " DISC AREA is broken down into rings for propwash distribution as follows:\n";
    for (int e = 0; e < n; ++e) {
      const float r1 = ring_radius(w, static_cast<float>(e)), r2 = ring_radius(w, static_cast<float>(e + 1));
      // The outer circle less the inner one: radii of 1 and 2 m give 3 pi, about 9.42 square
      // meters.
      pr.ringarea[e] = pi_f * r2 * r2 - pi_f * r1 * r1;
      if (rep)
        cyc << "   element number " << load_num{static_cast<double>(e), 2, 0} << ", rad1=" << load_num{r1, 7, 2}
            << ", rad2=" << load_num{r2, 7, 2} << ", ring area=" << load_num{pr.ringarea[e], 8, 3}
            << " square meters.\n";
      // The outermost rib sets the disc, so a blade without elements leaves discarea as it was.
      if (e == n - 1) {
        // The hub circle inside the first rib belongs to the disc but to no ring.
        pr.discarea = pi_f * r2 * r2;
        if (rep) cyc << "   TOTAL DISC AREA=" << load_num{pr.discarea, 8, 3} << " square meters.\n\n";
      }
    }

    // Length times mean chord times mean thickness, for all blades. A 1 m blade with chords of 0.2
    // and 0.1 m and thickness ratios of 0.1 fills 0.00225 cubic meters, which at 0.6 and 2700
    // makes 3.645 kg; two blades weigh 7.29 kg when acf_rotor_mi_rat is 1.
    pr.prop_mass = static_cast<float>(sl * 0.5 * (w.Croot + w.Ctip) * 0.5 *
                                      (w.Croot * thickness(w.afl_R0) + w.Ctip * thickness(w.afl_T0)) * blade_fill *
                                      pr.num_blades * blade_density * acf_rotor_mi_rat);
    // The whole mass is taken to sit at 0.65 of the semi-span: 7.29 kg on a 1 m blade gives about
    // 3.08 kg*m*m.
    pr.prop_mi_rpm = static_cast<float>(pr.prop_mass * (blade_gyration * sl) * (blade_gyration * sl));
    if (rep)
      cyc << "Before any tip weights, the " << name << " weighs " << load_num{pr.prop_mass, 10, 2}
          << " kg, and the MI is " << load_num{pr.prop_mi_rpm, 10, 2} << " kg*m*m.\n";
    switch (pr.prop_type) {
      case 6:  // a lift fan's ring and hub turn with the blades
        pr.prop_mi_rpm *= 2.0f;
        break;
      case 2:
      case 3:
      case 7:  // one tip weight per blade; the blade mass leaves them out
        // Two blades of 2 m with 1 kg each at the tip add 2 * 1.7 * 1.7 = 5.78 kg*m*m.
        pr.prop_mi_rpm +=
            static_cast<float>(acf_tip_weight * pr.num_blades * (tip_weight_arm * sl) * (tip_weight_arm * sl));
        if (rep)
          cyc << "The mass of " << name << "\t\t\t\ttip weights is " << load_num{acf_tip_weight * pr.num_blades, 10, 2}
              << " kg total (all blades) centered at location " << load_num{tip_weight_arm * sl, 10, 2} << " m.\n";
        break;
      default:
        break;
    }
    if (rep)
      cyc << "The SEMI-SPAN  of the blades is " << load_num{sl, 7, 2}
          << " m, and the moment of inertia in rotation about the HUB (for RPM change) is "
          << load_num{pr.prop_mi_rpm, 10, 2} << " kg*m*m.\n\n\n";
  }
}
