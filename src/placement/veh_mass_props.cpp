/*
 * Turns a design's limits and geometry into engine masses, inertia per unit of mass, and the
 * reference sizes of its lifting surfaces. The path is one long pass: boosted power limits,
 * engines, the skin of surfaces and bodies, then the two inertia sums combined over the empty
 * mass, and after that reference span and area, slat stretch and average chord. The skin sums hold
 * area times arm squared until the shell's mass per area is known, so the blocks depend on their
 * order. The last step hands over to load_veh3, which stops at once if a body here caused the
 * design to be refused.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "placement/load_geometry.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "sim/isa_density.h"
#include "veh/aifl_one_class.h"
#include "veh/veh.h"
#include "veh/veh_check_report.h"
#include "veh/veh_part_names.h"

namespace {

constexpr double w_to_hp = 0.0013410219;
constexpr double n_to_lbf = 0.22500090;
constexpr double lb_to_kg = 0.4535925;
constexpr double standard_mp_inhg = 29.92;
constexpr float least_frontal_area = 0.0001f;
constexpr double wing_skin_weight = 0.5;    // flying surfaces carry half the skin mass of a body
constexpr float steep_surface_deg = 45.0f;  // fins and other steep surfaces give no reference span

// b^e that keeps the sign of b.
double spow(double b, double e)
{
  // std::pow returns NaN for a negative base with a fractional exponent, so the power is taken of
  // the magnitude and the sign put back: spow(-4, 1.5) gives -8.
  if (b > 0.0) return std::pow(b, e);
  if (b < 0.0) return -std::pow(-b, e);
  return 0.0;
}

// One sum of weight times squared distance for each axis: pitch uses the y and z arms, yaw x and
// z, roll x and y. The engines' sums are in kg*m^2 from the start, the skin's only after the
// scaling by mass per area.
struct inertia_sums {
  float pitch = 0.0f, yaw = 0.0f, roll = 0.0f;
};

// sqrt(a / b) for a report line; 0 where the quotient has no meaning.
double report_radius(double a, double b)
{
  // NaN fails both comparisons, so it is reported as 0 too. An inertia of 50 over a mass of 2
  // gives a radius of 5.
  return b > 0.0 && a >= 0.0 ? std::sqrt(a / b) : 0.0;
}
double report_ratio(double a, double b)
{
  return b != 0.0 ? a / b : 0.0;
}

// Mean "alpha max" of a surface's four airfoils; a missing airfoil counts as 0.
double mean_alpha_max(const veh_wing_class& w)
{
  double sum = 0.0;
  // The sum is divided by 4 even when an airfoil is missing: three at 16 degrees and one absent
  // give 12, not 16. With all four absent the result is 0, which is why the caller checks it
  // before dividing.
  for (const aifl_one_class* a : {w.afl_R0, w.afl_R1, w.afl_T0, w.afl_T1}) sum += a ? a->almax : 0.0f;
  return sum / 4.0;
}

}  // namespace

// Needs the rib arms, the chords and each surface's delta_fac in place, so build_wings has to come
// first. The rep flag selects the detailed report and also decides whether bodies are checked for
// frontal area.
void veh_class::load_veh2(int start_kind)
{
  const bool rep = is_user_acf != 0;

  // Critical-altitude boost: the engine holds its sea-level power up to there.
  const float rho0 = get_ISA_rho_kgmmm(0.0f);
  const float rhoc = get_ISA_rho_kgmmm(acf_crit_alt_mtr);
  // Stays 1 when the density is rejected, which leaves the three thermo values equal to their
  // limits. Where the air is half as dense as at sea level the ratio is 2 and they double; the
  // limits themselves are not changed.
  float ratio = 1.0f;
  if (load_divisor_ok(rhoc, "the critical altitude is above the atmosphere")) ratio = rho0 / rhoc;
  acf_engine_pwr_rat_from_crit_alt = ratio;
  acf_power_max_thermo = acf_power_max_limit * ratio;
  acf_thrust_max_thermo = acf_thrust_max_limit * ratio;
  acf_trq_max_eng_nm_thermo = acf_trq_max_eng_nm_limit * ratio;
  cyc << "\ncritical altitude=" << acf_crit_alt_mtr << " mtrs, rho at crit alt=" << rhoc
      << " kg/mmm, rho at SL=" << rho0 << " kg/mmm, engine power boosted to " << load_num{ratio, 7, 4}
      << " of original.\n";

  // Engine masses from power or thrust, and their inertia about the centre of gravity.
  float m_eng = 0.0f;
  inertia_sums eng;
  // Engine i takes its position from part i, so the count is held to the shorter of the two
  // arrays, and a negative count becomes 0.
  const int engines = std::clamp(acf_num_engn, 0, static_cast<int>(std::min(engn.size(), part.size())));
  for (int i = 0; i < engines; ++i) {
    veh_engn_class& e = engn[static_cast<std::size_t>(i)];
    e.engn_mass = 0.0f;
    // The aircraft's limit goes to each engine undivided, so it acts as a figure per engine. The
    // engine type then picks whether power or thrust sets the weight.
    const double hp = acf_power_max_limit * w_to_hp, lbf = acf_thrust_max_limit * n_to_lbf;
    double lb = 0.0;
    switch (e.type) {
      case 0:
      case 1:
        // The weight per horsepower falls as the pressure limit rises: 200 hp at 29.92 inches
        // gives 350 lb, about 159 kg, while twice that pressure divides it by 2.83. If the check
        // fails, lb stays 0 and the engine has no mass.
        if (load_divisor_ok(acf_max_MP_limit, "a piston engine has no manifold pressure limit"))
          lb = hp * 1.75 * spow(standard_mp_inhg / acf_max_MP_limit, 1.5);
        break;
      case 3:
        lb = hp * 1.75;
        break;
      case 2:
        lb = hp * 0.45;
        break;
      case 8:
        lb = hp * 0.35;
        break;
      case 4:
        lb = lbf * 0.16;
        break;
      case 5:
        lb = lbf * 0.18;
        break;
      case 6:
      case 7:
        lb = lbf * 0.01;
        break;
      // A type not listed weighs nothing and adds nothing to the inertia sums, but its engn_mi_rpm
      // is still set below.
      default:
        break;
    }
    const float m = static_cast<float>(lb * lb_to_kg);
    e.engn_mass = m;
    // The floor of 1 keeps a missing redline from dividing by zero. A torque of 600 with a redline
    // of 300 gives 1.
    e.engn_mi_rpm = 0.5f * acf_trq_max_eng_nm_limit / std::max(acf_RSC_redline_ENGN, 1.0f);
    // The cap leaves at least half of the empty mass for the shell: in a 1000 kg aircraft, engines
    // that come to 700 kg count as 500.
    m_eng = std::clamp(m_eng + m, 0.0f, 0.5f * acf_m_empty);
    const veh_part_class& p = part[static_cast<std::size_t>(i)];
    // Each engine counts as a point mass at its part's position; its own size adds nothing.
    eng.pitch += m * (p.part_z * p.part_z + p.part_y * p.part_y);
    eng.yaw += m * (p.part_z * p.part_z + p.part_x * p.part_x);
    eng.roll += m * (p.part_y * p.part_y + p.part_x * p.part_x);
  }

  // Skin of the flying surfaces, each element at three quarters of its width.
  float wetted = 0.0f;
  inertia_sums skin;
  for (int p = load_first_surface; p < load_end_wings; ++p) {
    if (!load_part_exists(*this, p)) continue;
    const veh_wing_class& w = wing[static_cast<std::size_t>(p)];
    for (int j = 0; j < load_els(w); ++j) {
      const float A = static_cast<float>(load_element_area(w, j));
      wetted += A;
      // Between rib arms of 2 and 4 this gives 3.5. It reads rib j + 1, so n elements need n + 1
      // ribs.
      auto at = [j](const float(&arm)[wing_ribs]) { return arm[j] + 0.75f * (arm[j + 1] - arm[j]); };
      const float x = at(w.crib_x_arm), y = at(w.crib_y_arm), z = at(w.crib_z_arm);
      // The half weight goes into the inertia only; the wetted area above takes the element in
      // full.
      skin.pitch += static_cast<float>(wing_skin_weight) * A * (y * y + z * z);
      skin.yaw += static_cast<float>(wing_skin_weight) * A * (x * x + z * z);
      skin.roll += static_cast<float>(wing_skin_weight) * A * (x * x + y * y);
    }
    cyc << "After " << partname(p) << ", the RUNNING TOTAL wetted area is " << load_num{wetted, 8, 3}
        << " square meters for all wings listed so far.\n";
  }
  cyc << "\n";

  // Skin of the bodies.
  for (int p = load_end_wings; p < std::min(load_end_parts, static_cast<int>(part.size())); ++p) {
    if (!load_part_exists(*this, p)) continue;
    veh_part_class& b = part[static_cast<std::size_t>(p)];
    // The running sums go in by pointer, so the bodies carry on from where the surfaces left off.
    // The areas and centroids reported below are read after this call.
    b.get_part_mi_s(b.part_x, b.part_y, b.part_z, &wetted, &skin.pitch, &skin.yaw, &skin.roll);
    // For a design other than the user's the loop moves on here, so the frontal area check further
    // down applies to the user's aircraft only.
    if (!rep) continue;
    // The skin sums are still weighted by area at this point, so dividing them by the wetted area,
    // not by a mass, gives radii in metres.
    cyc << "\nNow for MI from " << partname(p) << ":\n"
        << "The frontal area                is " << load_num{b.area_frnt, 8, 3} << " square meters.\n"
        << "The side area                   is " << load_num{b.area_side, 8, 3} << " square meters.\n"
        << "The top area                    is " << load_num{b.area_vert, 8, 3} << " square meters.\n"
        << "The RUNNING TOTAL wetted area   is " << load_num{wetted, 8, 3}
        << " square meters, for the entire craft, including all wings, top and bottom surfaces, and all bodies listed "
           "so far.\n"
        << "The longitudinal centroid       is " << load_num{b.aero_z_os, 8, 3} << " meters.\n"
        << "The lateral      centroid       is " << load_num{b.aero_x_os, 8, 3} << " meters.\n"
        << "The vertical     centroid       is " << load_num{b.aero_y_os, 8, 3} << " meters.\n"
        << "The radius of gyration in roll  is " << load_num{report_radius(skin.roll, wetted), 7, 2} << " meters.\n"
        << "The radius of gyration in pitch is " << load_num{report_radius(skin.pitch, wetted), 7, 2} << " meters.\n"
        << "The radius of gyration in yaw   is " << load_num{report_radius(skin.yaw, wetted), 7, 2} << " meters.\n\n";
    // One report is enough: the design is refused either way.
    if (b.area_frnt < least_frontal_area && load_refused == 0) {
      // This does not leave the method: the remaining values are still worked out, and load_veh3
      // then returns before placing the aircraft.
      load_refused = 1;
      __MACIBM_alert(0, "I have found a part with no frontal area! This is bad news for the math engine!",
                     "This is the part with no frontal area, which you must give some area or remove from the plane in "
                     "Hullwright:",
                     acf_path_rel, partname(p), veh_design_alert_kind(acf_path_rel), "init_zav", 1379);
    }
  }

  // The shell's mass spread over the skin by area.
  const float m_shell = acf_m_empty - m_eng;
  // A shell of 800 kg over 200 square meters gives 4 kg per square meter. Multiplying by it turns
  // the area sums into inertias that can be added to those of the engines.
  if (load_divisor_ok(wetted, "the aircraft has no wing or body skin")) {
    const float per_area = m_shell / wetted;
    skin.pitch *= per_area;
    skin.yaw *= per_area;
    skin.roll *= per_area;
  }
  // With a manual radius of gyration the three unit-mass inertias keep the values they already
  // have, and the sums above do not touch them.
  if (acf_manual_rad_gyr == 0) {
    if (load_divisor_ok(acf_m_empty, "the aircraft has no empty mass")) {
      // The x axis is pitch, y is yaw and z is roll. An inertia of 4000 kg*m^2 in an aircraft of
      // 1000 kg gives 4, the square of a 2 m radius of gyration.
      acf_Jxx_unitmass = (eng.pitch + skin.pitch) / acf_m_empty;
      acf_Jyy_unitmass = (eng.yaw + skin.yaw) / acf_m_empty;
      acf_Jzz_unitmass = (eng.roll + skin.roll) / acf_m_empty;
    }
    if (rep) {
      if (m_eng > 0.0f) {
        const char* tail = " m, based on all engine powers/thrusts and locations.\n";
        cyc << "Engines have mass " << load_num{m_eng, 3, 2} << " kg ("
            << load_num{100.0 * report_ratio(m_eng, acf_m_empty), 4, 2} << "% of total):\n"
            << "\tThe radius of gyration of the engines in roll is  " << load_num{report_radius(eng.roll, m_eng), 7, 2}
            << tail << "\tThe radius of gyration of the engines in pitch is "
            << load_num{report_radius(eng.pitch, m_eng), 7, 2} << tail
            << "\tThe radius of gyration of the engines in yaw is   " << load_num{report_radius(eng.yaw, m_eng), 7, 2}
            << tail << "\n";
      }
      const char* tail =
          " m, based on mass-distribution across the shell of the craft with a 50% weighting on all of the flying "
          "surfaces.\n";
      cyc << "Remainder of the craft has mass " << load_num{m_shell, 3, 2} << " ("
          << load_num{100.0 * report_ratio(m_shell, acf_m_empty), 4, 2} << "% of total):\n"
          << "\tThe radius of gyration of the shell\tin roll is  " << load_num{report_radius(skin.roll, m_shell), 7, 2}
          << tail << "\tThe radius of gyration of the shell\tin pitch is "
          << load_num{report_radius(skin.pitch, m_shell), 7, 2} << tail
          << "\tThe radius of gyration of the shell\tin yaw is   " << load_num{report_radius(skin.yaw, m_shell), 7, 2}
          << tail << "\n";
      cyc << "Final combined results:\n";
    }
  } else if (rep) {
    cyc << "As specified in the manual radius of gyration in the Weight and Balance screen in Hullwright:\n";
  }
  // A unit-mass inertia is already a squared radius, so the divisor of 1 leaves just the square
  // root. This prints manual values as well as computed ones.
  if (rep)
    cyc << "\tThe radius of gyration in roll is  " << load_num{report_radius(acf_Jzz_unitmass, 1.0), 7, 2} << " m.\n"
        << "\tThe radius of gyration in pitch is " << load_num{report_radius(acf_Jxx_unitmass, 1.0), 7, 2} << " m.\n"
        << "\tThe radius of gyration in yaw is   " << load_num{report_radius(acf_Jyy_unitmass, 1.0), 7, 2} << " m.\n\n";

  // Reference span, chord and area from the flat surfaces.
  acf_n_ref = acf_B_ref = acf_C_ref = acf_S_ref = 0.0f;
  for (int p = load_first_surface; p < load_end_wings; ++p) {
    if (!load_part_exists(*this, p)) continue;
    const veh_wing_class& w = wing[static_cast<std::size_t>(p)];
    // The first element's dihedral decides for the whole surface. Written as a negated test, it
    // also skips a dihedral that is NaN.
    if (!(std::fabs(w.dihed_el[0]) < steep_surface_deg)) continue;
    const float cos_sweep = std::cos(w.sweep_design * static_cast<float>(load_rad_per_deg));
    acf_n_ref += 1.0f;
    // The span is the largest one found, not a sum: a root 1 m out with a straight, level panel of
    // 5 m gives 2 * (5 + 1) = 12 m. The chord is summed here and averaged after the loop, while
    // the area stays a sum.
    acf_B_ref = std::max(
        acf_B_ref, 2.0f * (cos_sweep * w.semilen_SEG * w.cos_dihed_el[0] + part[static_cast<std::size_t>(p)].part_x));
    acf_C_ref += (w.Croot + w.Ctip) * 0.5f;
    acf_S_ref += (w.Croot + w.Ctip) * 0.5f * w.semilen_SEG * cos_sweep;
  }
  if (load_divisor_ok(acf_n_ref, "the aircraft has no flat lifting surface")) acf_C_ref /= acf_n_ref;

  // Slats stretch the coefficient data along the angle of attack.
  for (int p = load_first_surface; p < load_end_wings; ++p) {
    if (!load_part_exists(*this, p)) continue;
    veh_wing_class& w = wing[static_cast<std::size_t>(p)];
    // Both effects go back to 1 first, so a surface without slats, or one whose airfoils fail the
    // check below, gets no stretch.
    w.sla1_effect = w.sla2_effect = 1.0f;
    const int n = load_els(w);
    struct slat_set {
      const int* flags;
      float inc;
      float* effect;
      const char* label;
    };
    for (const slat_set& s : {slat_set{w.slat1, acf_slat1_inc, &w.sla1_effect, "#1"},
                              slat_set{w.slat2, acf_slat2_inc, &w.sla2_effect, "#2"}}) {
      // Only the flags of elements in use are looked at; one flagged element is enough to give the
      // whole surface the effect.
      if (std::none_of(s.flags, s.flags + n, [](int f) { return f != 0; })) continue;
      // A mean of 15 degrees and a slat increment of 6 give (15 + 6) / 15 = 1.4, so the data
      // spread to 140 percent.
      const double a = mean_alpha_max(w);
      if (!load_divisor_ok(a, partname(p) + " has slats on airfoils of no stall angle")) continue;
      *s.effect = static_cast<float>((a + s.inc) / a);
      if (rep)
        cyc << "For " << partname(p) << ":\n"
            << "Full slat " << s.label << " deployment will cause coefficient data to spread out alpha-wise to "
            << load_num{100.0 * *s.effect, 4, 2} << "% of original.\n"
            << "Full slat " << s.label
            << " deployment will also change the lift coefficient by the same amount (keeping the lift SLOPE the "
               "same).\n\n";
    }
  }

  // Wing area, average chord and the centroid of all surfaces.
  double sum_S = 0.0, sum_zS = 0.0, sum_dS = 0.0, sum_mac = 0.0;
  int elements = 0;
  // This loop starts at 0 because parts below load_first_surface need an average chord too; they
  // are left out of the sums for the whole aircraft further down.
  for (int f = 0; f < load_end_wings; ++f) {
    if (!load_part_exists(*this, f)) continue;
    veh_wing_class& w = wing[static_cast<std::size_t>(f)];
    const int n = load_els(w);
    w.average_mac = 0.0f;
    for (int j = 1; j <= n; ++j) {
      const double c0 = w.chord_for_RIB[j - 1], c1 = w.chord_for_RIB[j];
      if (!load_divisor_ok(c0 + c1, partname(f) + " has an element without chord")) continue;
      const double mac = load_element_mac(c0, c1);
      w.average_mac += static_cast<float>(mac / n);
      if (f < load_first_surface) continue;
      const double A = load_element_area(w, j - 1), z = w.crib_z_arm[j - 1];
      sum_S += A;
      sum_zS += z * A;
      sum_mac += mac;
      ++elements;
      // The quarter chord of the element is shifted aft in proportion to delta_fac, which
      // build_wings sets. With a chord of 2 m and a factor of 0.5 the shift is 0.25 m; with a
      // factor of 0 this sum equals sum_zS.
      sum_dS += (z + 0.25 * w.delta_fac * mac) * A;
    }
  }
  acf_total_S = static_cast<float>(sum_S);
  // A plain mean over elements, not weighted by their area.
  if (load_divisor_ok(elements, "the aircraft has no wing elements"))
    acf_average_mac_acf = static_cast<float>(sum_mac / elements);
  if (rep) {
    // Both are distances aft of the centre of gravity, and the margins printed below divide them
    // by the average chord: 0.3 m over 1.5 m gives 0.2.
    const double c25 = report_ratio(sum_zS, sum_S), cdelta = report_ratio(sum_dS, sum_S);
    cyc << "\nThe centroid of all foils is at       " << load_num{c25, 7, 2}
        << " m (positive aft from CG) when the 25% chord is assumed to be the element location.\n"
        << "The centroid of all foils is at       " << load_num{cdelta, 7, 2}
        << " m (positive aft from CG) when the wing is looked at partially as a delta-wing based on taper ratio.\n"
        << "The average chord of all foils is     " << load_num{acf_average_mac_acf, 7, 2} << " m.\n"
        << "So you could say the static margin is " << load_num{report_ratio(c25, acf_average_mac_acf), 7, 2}
        << " (positive stable) when the 25% chord is assumed to be the element location.\n"
        << "So you could say the static margin is " << load_num{report_ratio(cdelta, acf_average_mac_acf), 7, 2}
        << " (positive stable) when the wing is looked at partially as a delta-wing based on taper ratio.\n\n";
  }

  // Has to stay last, since load_veh3 reads load_refused to decide whether setup goes on.
  load_veh3(start_kind);
}
