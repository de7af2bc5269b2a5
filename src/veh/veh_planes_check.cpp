// The checks that refuse a design which cannot fly, run last in every
// accepted read. The first problem found is the only one reported, so a
// designer mends them one read at a time.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "shell/alerts.h"
#include "shell/shared_constants.h"
#include "utl/source_place.h"
#include "veh/veh.h"
#include "veh/veh_check_report.h"
#include "veh/veh_part_enums.h"
#include "veh/veh_part_names.h"
#include "veh/veh_wing_in_use.h"

namespace {

// A single field below these counts as zero; it is widened to double
// first, so the float nearest to 0.01 is still below 0.01.
constexpr double zero_amount = 0.01;
constexpr double zero_setting = 0.001;
// Compared as floats, as the converted redline is.
constexpr float zero_redline = 1.0f;
// The band leaves room for rounded ratios: three tanks at 0.333 add up to 0.999 and pass, while
// three at 0.33 make 0.99 and are refused.
constexpr float fuel_shares_min = 0.995f;
constexpr float fuel_shares_max = 1.005f;

// Holds the three message lines and the place of the check that failed. An empty optional means
// that no problem was found, so the checks can be chained with a plain if.
struct design_problem {
  std::string lines[3];
  source_place where;
};
using found = std::optional<design_problem>;

// As a default argument, current() is evaluated at each call to problem, and check_veh hands the
// resulting place to the alert. Calls should therefore leave the last argument out.
found problem(std::string line1, std::string line2, std::string line3,
              source_place where = source_place::current())
{
  return design_problem{{std::move(line1), std::move(line2), std::move(line3)}, where};
}

// Not-a-number counts as below every limit: a design of NaNs cannot fly.
bool below(float value, double limit) { return !(static_cast<double>(value) >= limit); }

bool is_piston(int type) { return type == RCP_CRB || type == RCP_INJ; }
bool is_turboprop(int type) { return type == TRB_FRE || type == TRB_FIX; }
bool is_jet(int type) { return type == JET_LOB || type == JET_HIB; }
bool is_rocket(int type) { return type == ROC || type == TIP; }
// TIP counts both as a rocket and as driving a propeller, so check_engine puts it through the
// thrust tests and the rpm tests. ELE is neither piston nor turboprop, so of the tests there it
// meets just the two on rpm.
bool drives_prop(int type) { return is_piston(type) || is_turboprop(type) || type == ELE || type == TIP; }

// A count read from the file may name more records than the design holds.
int bounded(int count, std::size_t records) { return std::clamp(count, 0, static_cast<int>(records)); }

// Does not check e; callers must first limit it to the records in engn, as bounded does.
int engine_type(const veh_class& v, int e) { return v.engn[static_cast<std::size_t>(e)].type; }

// The tail number comes first, then the speed and the two weights. Both weights are known to be at
// least 0.01 by the time they are compared, and an empty weight equal to the maximum passes.
found check_identity_and_mass(const veh_class& v)
{
  if (v.acf_tailnum[0] == '\0')
    return problem("This plane has no tail number!", "You must have a tail number!",
                   "This is needed for ATC, logbooks, etc.");
  if (below(v.acf_Vne_kts, zero_amount))
    return problem("You entered a Vne of zero!",
                   "You need to change this or the plane will over-stress just sitting there!", "");
  if (below(v.acf_m_empty, zero_amount))
    return problem("You have entered an empty weight of zero!", "This defies the immutable laws of physics!",
                   "Please do not defy the immutable laws of physics!");
  if (below(v.acf_m_max, zero_amount))
    return problem("You have entered a maximum weight of zero!", "This defies the immutable laws of physics!",
                   "Please do not defy the immutable laws of physics!");
  if (v.acf_m_empty > v.acf_m_max)
    return problem(
        "You have selected an empty weight that is greater than the maximum weight for this airplane!",
        "I know some planes cannot carry much, but this is out of control!", "");
  return std::nullopt;
}

found check_rudder_and_throttle(const veh_class& v)
{
  // Z grows towards the tail, so a centre of gravity with the larger Z lies behind the rudder. An
  // area of zero means there is no water rudder, and its position is then ignored.
  if (v.acf_water_rud_area > 0.0f && v.acf_cgZ > v.acf_water_rud_Z)
    return problem("You put a water rudder in front of the center of gravity!",
                   "There is no way you will be able to steer this thing on the water!", "");
  // The reverse limit matters only when the design has reverse thrust; otherwise a zero there is
  // accepted.
  if (v.acf_rev_thrust_EQ != 0 && below(v.acf_throt_max_rev, zero_setting))
    return problem("This aircraft has reverse-thrust capability as decided in the ENGINES screen.",
                   "But there is a problem: The max THROTTLE available for reverse thrust as decided in the ENGINES "
                   "screen is ZERO PERCENT! OOPS!",
                   "We won't get much reverse thrust when the maximum allowable throttle while in reverse is zero "
                   "percent!");
  if (below(v.acf_throt_max_fwd_nrm, zero_setting))
    return problem("Problem: The max THROTTLE available as decided in Hullwright is ZERO PERCENT! OOPS!",
                   "Fix this in the ENGINES screen in Hullwright.",
                   "If you are trying to make a glider, enter a number of engines of zero.");
  return std::nullopt;
}

// The engine's type only decides which whole-aircraft values are tested.
found check_engine(const veh_class& v, int e)
{
  const int type = engine_type(v, e);
  // A rocket needs all three thrust figures; one below 0.001 is enough to refuse the design.
  if (is_rocket(type) && (below(v.acf_rock_max_sl, zero_setting) || below(v.acf_rock_max_opt, zero_setting) ||
                          below(v.acf_rock_max_vac, zero_setting)))
    return problem("You requested a rocket engine in the ENGINES screen, but have entered an engine thrust of zero!",
                   "This is not good. To fly a glider, enter a number of engines of ZERO.", "");
  if (is_jet(type) && below(v.acf_thrust_max_limit, zero_setting))
    return problem("You requested a jet engine in the ENGINES screen, but have entered an engine thrust of zero!",
                   "This is not good. To fly a glider, enter a number of engines of ZERO. To fly a prop plane, enter "
                   "that as the engine type.",
                   "");
  if ((is_piston(type) || is_turboprop(type)) && below(v.acf_power_max_limit, zero_setting))
    return problem("You requested a reciprocating or turbine engine in the ENGINES screen, but have entered an engine "
                   "power of zero!",
                   "This is not good. To fly a glider, enter a number of engines of ZERO. To fly a jet, enter that "
                   "as the engine type.",
                   "");
  if (is_piston(type) && below(v.acf_max_MP_limit, zero_setting))
    return problem("You have entered a maximum manifold pressure in the ENGINES screen of 0!",
                   "It is not possible for a reciprocating engine to operate at full power with zero manifold "
                   "pressure!",
                   "Enter a correct maximum manifold pressure in the ENGINES screen... probably 29.92 for "
                   "normally-aspirated engines.");
  if (is_jet(type) && below(v.acf_face_jet, zero_setting))
    return problem("Do not enter zero as a compressor area for a jet engine!", "You are asking for thrust from zero area!",
                   "I hate it when my users try to break the laws of physics!");
  if (drives_prop(type) && v.acf_RSC_redline_ENGN < zero_redline)
    return problem("You have entered zero for the redline engine RPM in the ENGINES screen in Hullwright!",
                   "Do not tell me the props turn at zero rpm in flight!", "");
  // The redline has passed the test above, so a zero redline is reported as such and not as an
  // idle speed that is too high. Equal speeds are accepted.
  if (drives_prop(type) && v.acf_RSC_idlespeed_ENGN > v.acf_RSC_redline_ENGN)
    return problem("You entered an idle rpm greater then the maximum engine rpm in the ENGINES screen!",
                   "That is not possible.", "You must fix this.");
  return std::nullopt;
}

// Every propeller-driving engine below the propeller count has the first
// propeller's pitch range tested, whichever propeller it drives.
found check_props(const veh_class& v)
{
  // front() on an empty list is undefined, so a design without propeller records leaves here.
  if (v.prop.empty()) return std::nullopt;
  const veh_prop_class& first = v.prop.front();
  // A signed difference, so for the variable kinds a fine pitch above the coarse one is refused
  // like an equal pair. With a minimum of 10 and a maximum of 30 the range is 20: kinds 1, 2, 3, 4
  // and 7 accept it, kind 0 refuses it, and other kinds are not tested.
  const float pitch_range = first.max_pitch - first.min_pitch;
  const int kind = first.prop_type;
  const bool variable = kind == 1 || kind == 2 || kind == 3 || kind == 4 || kind == 7;
  // The loop reads engine records by propeller number, so the propeller count is limited by the
  // size of engn, not of prop.
  const int props = bounded(v.acf_num_prop, v.engn.size());
  for (int i = 0; i < props; ++i) {
    if (!drives_prop(engine_type(v, i))) continue;
    if (variable && below(pitch_range, zero_amount))
      return problem("This design is either a helicopter or a plane with a variable-pitch prop.",
                     "The problem is, you have entered the same coarse and fine pitch!",
                     "This will make prop or rotor control impossible!");
    if (kind == 0 && static_cast<double>(pitch_range) > zero_amount)
      return problem("This design has a fixed-pitch prop, but you entered different fine and coarse pitches in the "
                     "props screen!",
                     "Duh-OH!", "");
  }
  return std::nullopt;
}

found check_fuel_shares(const veh_class& v)
{
  // Without fuel there is nothing to share out, so the ratios may hold any value. Writing the test
  // as a negation makes a not-a-number total leave here too.
  if (!(v.acf_m_fuel_max_tot > 0.0f)) return std::nullopt;
  float shares = 0.0f;
  for (float ratio : v.acf_tank_rat) shares += ratio;
  if (shares < fuel_shares_min || shares > fuel_shares_max)
    return problem("Look at the WEIGHT AND BALANCE window. Then look at the RATIO of fuel in each fuel tank.",
                   "Those numbers indicate the fraction of your total fuel in each tank. Those ratios must all add up "
                   "to 1.00... right now they do not!",
                   "Your fuel must be 100% distributed across the fuel tanks!");
  return std::nullopt;
}

found check_wing(const veh_class& v, int w)
{
  // Wings that are not in use may hold zeros in their records, so they must be skipped before
  // chord and span are tested.
  if (!veh_wing_in_use(v, w)) return std::nullopt;
  const veh_wing_class& wing = v.wing[static_cast<std::size_t>(w)];
  if (below(wing.Croot, zero_setting))
    return problem("Oops!",
                   "You entered a wing with a root chord of zero! You cannot have a wing with zero chord! The wing is:",
                   partname(w));
  if (below(wing.semilen_SEG, zero_setting))
    return problem("Oops! I found a zero-span wing!", "Intolerable!", partname(w));
  return std::nullopt;
}

// zero_sfc decides whether there is a problem, and the engine type only picks the message. TIP
// gets the rocket wording, and a type in none of the three groups, such as ELE, passes.
found check_consumption(const veh_class& v, int e)
{
  if (!v.zero_sfc(e)) return std::nullopt;
  const int type = engine_type(v, e);
  if (is_rocket(type))
    return problem("Oops!", "You entered a Specific Fuel Consumption of ZERO for a rocket engine!",
                   "You cannot do that!");
  if (is_jet(type))
    return problem("Oops!", "You entered a Specific Fuel Consumption of ZERO for a jet engine!", "You cannot do that!");
  if (is_piston(type) || is_turboprop(type))
    return problem("Oops!", "You entered a Specific Fuel Consumption of ZERO for a recip or turboprop engine!",
                   "You cannot do that!");
  return std::nullopt;
}

// The order here decides which problem the designer sees when there are several. Consumption has a
// loop of its own after the wings, so a zero thrust on any engine or a wing without chord is
// reported before a zero consumption on engine 0.
found first_problem(const veh_class& v)
{
  if (found p = check_identity_and_mass(v)) return p;
  if (found p = check_rudder_and_throttle(v)) return p;
  // Limited once for both engine loops, because check_engine and check_consumption index engn
  // without a check of their own.
  const int engines = bounded(v.acf_num_engn, v.engn.size());
  for (int e = 0; e < engines; ++e)
    if (found p = check_engine(v, e)) return p;
  if (found p = check_props(v)) return p;
  if (found p = check_fuel_shares(v)) return p;
  for (int w = 0; w < veh_wings; ++w)
    if (found p = check_wing(v, w)) return p;
  for (int e = 0; e < engines; ++e)
    if (found p = check_consumption(v, e)) return p;
  return std::nullopt;
}

}  // namespace

// Softens an exit to a warning for any design but the default one. A refused design can be
// replaced by the default aircraft, but when the default itself is refused there is nothing left
// to load, so t_exit stays. Other kinds pass through unchanged.
int veh_design_alert_kind(const std::string& acf_path)
{
  const int kind = APP_veh_check_report().alert_kind;
  return kind == t_exit && acf_path != acf_path_def ? t_warn : kind;
}

// Returns 1 for a design that may fly and 0 after reporting the first problem. The design itself
// is not changed. What kind of alert appears and how its last line begins come from the shared
// check report, so that must be set up before a design is read.
int veh_class::check_veh()
{
  const veh_check_report& report = APP_veh_check_report();
  const std::string footer = report.footer + acf_path_rel;
  const found p = first_problem(*this);
  if (!p) return 1;
  // The simulator's fatal kind does not return; otherwise the editor keeps
  // the design open as read and the simulator loads its default aircraft.
  __MACIBM_alert(0, p->lines[0], p->lines[1], p->lines[2], footer, veh_design_alert_kind(acf_path_rel),
                 p->where.file_name(), p->where.line_number());
  return 0;
}
