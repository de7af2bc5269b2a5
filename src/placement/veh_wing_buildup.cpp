/*
 * Finds the shape of the whole wing a panel belongs to and derives its sweep, delta factor, base
 * wash and span efficiency from that. A joined_wing starts as the panel itself and grows at either
 * end while other panels meet it; the shape numbers come from its final ends, and close parallel
 * panels may then lower the efficiency. Results are stored on the panel being built, and its
 * neighbours are read only for geometry that is not changed here, so the order of the parts does
 * not affect the outcome. load_veh2 later uses delta_fac.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "placement/load_geometry.h"
#include "placement/span_efficiency.h"
#include "shell/shell_globals.h"
#include "veh/veh.h"
#include "veh/veh_part_names.h"

namespace {

constexpr int first_pylon = 40;            // pylons join panels but are never added to another wing
constexpr float join_lateral_tol = 0.01f;  // of the chord, across and up
constexpr float join_axial_tol = 0.25f;    // of the chord, fore and aft
constexpr float middle_x = 0.01f;          // a panel whose ends lie beyond this on both sides crosses the middle
constexpr double oswald_exponent_tr = static_cast<double>(0.3f);
constexpr double oswald_exponent_ar = static_cast<double>(0.725f);

// The area of one side only, which is why the aspect ratio below doubles it.
double side_area(const veh_wing_class& w)
{
  double s = 0.0;
  for (int e = 0; e < load_els(w); ++e) s += load_element_area(w, e);
  return s;
}

// Incidence of the last element; a surface without elements has only its first.
float tip_incidence(const veh_wing_class& w)
{
  return w.incidence[std::max(load_els(w) - 1, 0)];
}

// One wing built from the panel and the panels chained to its ends.
struct joined_wing {
  // R and T are the outer ends found so far. They move as panels are added, and the chords and
  // incidences move with them, so taper and washout compare the far ends of the chain.
  load_point R, T;
  double Cr = 0.0, Ct = 0.0;
  float root_inc = 0.0f, tip_inc = 0.0f;
  double side_S = 0.0;
};

double clamp01(double v)
{
  // std::clamp lets NaN through, so NaN is turned into 0 first.
  return std::clamp(std::isnan(v) ? 0.0 : v, 0.0, 1.0);
}

// asin of a ratio that rounding may push just past +-1.
double asin_deg(double ratio)
{
  return std::asin(std::clamp(ratio, -1.0, 1.0)) * load_deg_per_rad;
}

}  // namespace

void veh_class::build_wings()
{
  const bool rep = is_user_acf != 0;
  for (int i = 0; i < load_end_wings; ++i) {
    if (!load_part_exists(*this, i)) continue;
    veh_wing_class& w = wing[static_cast<std::size_t>(i)];
    const int n = load_els(w);
    const std::string name = partname(i);

    if (rep) {
      cyc << "\nFinite-Wing & Element Build-Up for " << name << ":\n";
      cyc << "\troot lo Re:  " << w.afl_file_R0 << ".\n"
          << "\troot hi Re:  " << w.afl_file_R1 << ".\n"
          << "\ttip  lo Re:  " << w.afl_file_T0 << ".\n"
          << "\ttip  hi Re:  " << w.afl_file_T1 << ".\n";
      for (int e = 0; e < n; ++e)
        cyc << "\tElement #" << load_num{static_cast<double>(e), 2, 0}
            << ": S=" << load_num{load_element_area(w, e), 8, 3}
            << " sqr mtrs, MAC=" << load_num{load_element_mac(w.chord_for_RIB[e], w.chord_for_RIB[e + 1]), 7, 2}
            << " mtrs, incidence=" << load_num{w.incidence[e], 7, 2} << " deg.\n";
    }

    joined_wing j;
    j.R = load_rib_point(w, 0.0f);
    j.T = load_rib_point(w, static_cast<float>(n));
    j.Cr = w.Croot;
    j.Ct = w.Ctip;
    j.root_inc = w.incidence[0];
    j.tip_inc = tip_incidence(w);
    j.side_S = side_area(w);
    if (rep) cyc << "\tinit wing side_S=" << j.side_S << "\n";

    // Parts below load_first_surface are measured alone and join nothing.
    if (i >= load_first_surface) {
      bool joined[load_end_wings] = {};
      int scans = 0;
      // A pass adds at least one panel as long as one still fits, so as many passes as there are
      // panels complete a chain in whatever order its parts are numbered. If the outer panel comes
      // before the middle one, the first pass adds the middle and the second the outer.
      for (int k = load_first_surface; k < first_pylon; ++k) scans += load_part_exists(*this, k) ? 1 : 0;
      for (int s = 0; s < scans; ++s) {
        for (int k = load_first_surface; k < first_pylon; ++k) {
          // The joined flags keep a panel from being added again in a later pass.
          if (k == i || joined[k] || !load_part_exists(*this, k)) continue;
          const veh_wing_class& c = wing[static_cast<std::size_t>(k)];
          const load_point kr = load_rib_point(c, 0.0f);
          const load_point kt = load_rib_point(c, static_cast<float>(load_els(c)));
          // A panel that spans both sides of the aircraft is left out, since all of its area would
          // count as that of one side.
          if ((kr.x < -middle_x && kt.x > middle_x) || (kr.x > middle_x && kt.x < -middle_x)) continue;
          // The panel's tip has to meet the current root. The tolerance grows with the chord: at 2
          // m it allows 0.02 m across and up, and 0.5 m fore and aft.
          if (std::fabs(j.R.x - kt.x) < join_lateral_tol * j.Cr && std::fabs(j.R.y - kt.y) < join_lateral_tol * j.Cr &&
              std::fabs(j.R.z - kt.z) < join_axial_tol * j.Cr) {
            // The root moves to the far end of the added panel, so the next candidate is compared
            // with that end and its chord.
            j.R = kr;
            j.Cr = c.Croot;
            j.root_inc = c.incidence[0];
            j.side_S += side_area(c);
            joined[k] = true;
            if (rep)
              cyc << "\tNOTE! I AM ADDING " << partname(k) << " TO THE ROOT OF " << name
                  << " (through any intermediate wings) TO FORM ONE CONTINUOUS WING! (side_S=" << j.side_S << ")\n";
          }
          if (std::fabs(j.T.x - kr.x) < join_lateral_tol * j.Ct && std::fabs(j.T.y - kr.y) < join_lateral_tol * j.Ct &&
              std::fabs(j.T.z - kr.z) < join_axial_tol * j.Ct) {
            j.T = kt;
            j.Ct = c.Ctip;
            j.tip_inc = tip_incidence(c);
            j.side_S += side_area(c);
            joined[k] = true;
            if (rep)
              cyc << "\tNOTE! I AM ADDING " << partname(k) << " TO THE TIP OF " << name
                  << " (through any intermediate wings) TO FORM ONE CONTINUOUS WING! (side_S=" << j.side_S << ")\n";
          }
        }
      }
    }

    // A flat wing is measured from the middle of the aircraft, a steep
    // surface from its own root.
    const double x0 = std::fabs(w.dihed_design) >= 45.0f ? j.R.x : 0.0;
    // For a flat wing the width between the middle of the aircraft and the root counts as part of
    // the length, while height and fore-and-aft distance are still taken from the root.
    const double L =
        std::sqrt((x0 - j.T.x) * (x0 - j.T.x) + (j.R.y - j.T.y) * (j.R.y - j.T.y) + (j.R.z - j.T.z) * (j.R.z - j.T.z));
    w.semilen_JND = static_cast<float>(L);
    double q = 0.0, q_le = 0.0;
    // A surface without elements has no planform to measure: it keeps the
    // values of a plain unswept rectangle of the least aspect ratio.
    const bool planform = n > 0;
    // A tip 5 m aft of the root on a length of 10 m gives 30 degrees.
    if (planform && load_divisor_ok(L, name + " has no span")) q = asin_deg((j.T.z - j.R.z) / L);
    // The leading edge lies a quarter chord ahead of the rib point. With chords of 4 and 1 m and a
    // tip 3 m aft, it runs back 2.75 + 1 = 3.75 m.
    const double d = (j.T.z - 0.25 * j.Ct) - (j.R.z - 0.25 * j.Cr);
    const double le_len = std::sqrt((x0 - j.T.x) * (x0 - j.T.x) + (j.R.y - j.T.y) * (j.R.y - j.T.y) + d * d);
    if (planform && le_len > 0.0) q_le = asin_deg(d / le_len);
    double tr = 1.0;
    if (planform && load_divisor_ok(j.Cr, name + " has no root chord")) tr = j.Ct / j.Cr;
    w.TR_geo = static_cast<float>(tr);
    double ar = 0.5;
    if (planform && load_divisor_ok(j.side_S, name + " has no area")) {
      // Twice the length with the sweep taken out. An unswept 10 m half with 10 square meters a
      // side gives 20 * 20 / 20 = 20.
      const double span = 2.0 * L * std::cos(q * load_rad_per_deg);
      ar = span * span / (2.0 * j.side_S);
    }
    // The negated test also catches NaN, so the divisions and powers below get at least 0.5.
    if (!(ar > 0.5)) ar = 0.5;
    w.AR_geo = static_cast<float>(ar);
    // The factor needs all three signs of a delta: f1 reaches 1 at 65 degrees of leading-edge
    // sweep, f2 grows as the tip narrows, and f3 falls from 1 at aspect ratio 0.5 to 0 at 10. A
    // sweep of 65, taper of 0.2 and aspect ratio of 2.4 give 1 * 0.8 * 0.8 = 0.64.
    const double f1 = clamp01((q_le - 65.0) / 65.0 + 1.0);
    const double f2 = clamp01(1.0 - w.TR_geo);
    const double f3 = clamp01(1.0 - (w.AR_geo - 0.5) / 9.5);
    w.delta_fac = static_cast<float>(f1 * f2 * f3);
    // The limits keep the power terms in range: a pointed tip would otherwise give no wash, and a
    // very low aspect ratio a very large one.
    const double tr_w = std::clamp(static_cast<double>(w.TR_geo), 0.2, 1.0);
    const double ar_w = std::max(static_cast<double>(w.AR_geo), 1.0);
    w.base_wash_subsonic =
        static_cast<float>(20.0 * std::pow(tr_w, oswald_exponent_tr) / std::pow(ar_w, oswald_exponent_ar));
    // The constant is 1.62 / pi, the formula's value at aspect ratio 1, so the curve has no step
    // there.
    w.base_wash_supersonic = w.AR_geo > 1.0f ? static_cast<float>(1.62 / (3.14159265358979 * w.AR_geo)) : 0.515662f;
    const float washout = i >= load_first_surface ? j.root_inc - j.tip_inc : 0.0f;
    w.oswalds_e = ret_e(w.AR_geo, washout, static_cast<float>(q), w.TR_geo);
    if (rep)
      cyc << "\tsemilen joined=" << L << ", sweep25=" << q << ", side_S=" << j.side_S << ", AR=" << w.AR_geo << "\n";

    if (i >= load_first_surface) {
      // Unlike the joining above, this search runs to load_end_wings, so pylons can be partners
      // too.
      for (int k = load_first_surface; k < load_end_wings; ++k) {
        if (k == i || !load_part_exists(*this, k)) continue;
        const veh_wing_class& c = wing[static_cast<std::size_t>(k)];
        // These are the lengths of the single panels, not of the joined wing.
        const double sl_i = w.semilen_SEG, sl_k = c.semilen_SEG;
        // A panel without length is no partner (its own build-up reports it).
        if (!(sl_i > 0.0 && sl_k > 0.0)) continue;
        if (!(std::fabs(w.dihed_design - c.dihed_design) < 30.0f)) continue;
        const double len_rat = sl_i / sl_k;
        if (!(len_rat > 0.5 && len_rat < 1.5)) continue;
        const load_point mi = load_rib_point(w, 0.5f * static_cast<float>(n));
        const load_point mk = load_rib_point(c, 0.5f * static_cast<float>(load_els(c)));
        const double dx = std::fabs(mi.x - mk.x), dy = std::fabs(mi.y - mk.y), dz = std::fabs(mi.z - mk.z);
        // For flat pairs the offset is across and the gap is up; for steep pairs the two swap.
        const bool flat = std::fabs((w.dihed_design + c.dihed_design) / 2.0f) < 45.0f;
        const double offset = flat ? dx : dy, gap = flat ? dy : dx;
        const double ct_i = w.Ctip, ct_k = c.Ctip;
        if (!(offset < 0.5 * sl_i && offset < 0.5 * sl_k && offset < ct_i && offset < ct_k)) continue;
        // With tip chords of 1.5 m the gap must lie between 0.15 and 6 m, and the fore-and-aft
        // distance must be under twice the gap.
        if (!(gap > 0.1 * ct_i && gap < 4.0 * ct_i && gap > 0.1 * ct_k && gap < 4.0 * ct_k && dz < 2.0 * gap)) continue;
        const double g = gap / (sl_i + sl_k);
        const double r = std::min(len_rat, 1.0 / len_rat);
        // For equal lengths and a gap of a tenth of their sum, sigma is about 0.652 and the factor
        // 2 / (2 + 1.303), about 0.605. A smaller gap raises sigma and lowers the factor, down to
        // the floor of 0.5.
        const double sigma = 0.9962 - 4.896 * g + 17.98 * g * g - 37.8 * g * g * g + 31.0 * g * g * g * g;
        const double f = std::max(2.0 * r * r / (1.0 + 2.0 * sigma * r + r * r), 0.5);
        const float before = w.oswalds_e;
        // Taking the lower value means that several partners do not add up: the strongest
        // interference decides, and a factor above the present efficiency changes nothing.
        w.oswalds_e = std::min(w.oswalds_e, static_cast<float>(f));
        if (rep)
          cyc << "\tApplying biplane interference factor to Oswalds Efficiency! between " << name << " and "
              << partname(k) << ". This takes e from " << before << " to " << w.oswalds_e << ".\n";
      }
    }

    if (rep) {
      const char* both = " mtrs. (for purposes of Oswalds Efficiency and Delta-Wing factor determination only)\n";
      const char* ratio = ".      (for purposes of Oswalds Efficiency and Delta-Wing factor determination only)\n";
      cyc << "\tAfter any wing-joining, our semi-length        is " << load_num{L, 8, 2} << both
          << "\tAfter any wing-joining, our root chord         is " << load_num{j.Cr, 8, 2} << both
          << "\tAfter any wing-joining, our tip chord          is " << load_num{j.Ct, 8, 2} << both
          << "\tAfter any wing-joining, our leading-edge sweep is " << load_num{q_le, 8, 2}
          << " deg.  (for purposes of                        Delta-Wing factor determination only)\n"
          << "\tAfter any wing-joining, our mean aero\t sweep is " << load_num{q, 8, 2}
          << " deg.  (for purposes of Oswalds Efficiency                       determination only)\n"
          << "\tAfter any wing-joining, our aspect ratio       is " << load_num{w.AR_geo, 8, 2} << ratio
          << "\tAfter any wing-joining, our taper ratio        is " << load_num{w.TR_geo, 8, 2} << ratio
          << "\tAfter any wing-joining, our washout            is " << load_num{washout, 8, 2}
          << " deg.  (for purposes of Oswalds Efficiency and Delta-Wing factor determination only, root="
          << load_num{j.root_inc, 8, 2} << " deg, tip=" << load_num{j.tip_inc, 8, 2} << " deg)\n"
          << "\tOswalds efficiency is therefore " << load_num{w.oswalds_e, 7, 4} << "\n";
    }
  }
}
