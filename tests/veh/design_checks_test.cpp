/*
 * Drives check_veh with one sound design that is spoiled in a single way per table row, and
 * compares the alert raised, or the silence, with what the row expects. flyable builds the design
 * and check runs it under an alert_catcher, which records the alerts and may throw to stop a fatal
 * one. The fixture sends designs through IO_veh instead, written to a temporary folder and read
 * back, so that conversion and derived values come before the checks. It redirects the shared
 * app_path for that time and must restore it. The last test covers the log entry for non-fatal
 * errors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/alerts.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/temp_dir.h"
#include "v9_fixture.h"
#include "veh/veh.h"
#include "veh/veh_part_enums.h"
#include "veh/veh_part_names.h"

namespace {

// The checks add the design's relative path to this text to form the fourth line of an alert.
const std::string sim_footer = "Fix this problem in Hullwright. The plane in question is: ";

// A piston single with a fixed-pitch propeller, two tanks and one pair of
// wings, in the file's units; every check passes.
std::unique_ptr<veh_class> flyable()
{
  auto d = std::make_unique<veh_class>();
  d->veh_clear(0);
  d->acf_path_rel = "Aircraft/t/t.acf";
  std::strcpy(d->acf_tailnum, "N1");
  d->acf_Vne_kts = 160.0f;
  d->acf_m_empty = 1500.0f;
  d->acf_m_max = 2400.0f;
  d->acf_throt_max_fwd_nrm = 1.0f;
  d->acf_num_engn = 1;
  d->acf_num_prop = 1;
  d->engn[0].type = RCP_CRB;
  d->acf_power_max_limit = 160.0f;
  d->acf_max_MP_limit = 29.92f;
  d->acf_RSC_idlespeed_ENGN = 600.0f;
  d->acf_RSC_redline_ENGN = 2700.0f;
  d->acf_thrust_max_limit = 3000.0f;
  d->acf_face_jet = 4.0f;
  d->prop[0].prop_type = 0;
  // Propeller type 0 has a fixed pitch, so both ends of its range must agree; 20 and 20.005 still
  // pass, 20 and 21 do not.
  d->prop[0].min_pitch = d->prop[0].max_pitch = 20.0f;
  d->acf_m_fuel_max_tot = 300.0f;
  d->acf_tank_rat[0] = d->acf_tank_rat[1] = 0.5f;
  // The first veh_props wings are propeller blades. They are filled for each propeller, so rows
  // that raise the count to 2 need no blade data of their own.
  for (int blade = 0; blade < veh_props; ++blade) {
    d->wing[static_cast<std::size_t>(blade)].Croot = 0.5f;
    d->wing[static_cast<std::size_t>(blade)].semilen_SEG = 3.0f;
  }
  for (int w : {8, 9}) {
    d->part[static_cast<std::size_t>(w)].part_specs_eq = 1;
    d->wing[static_cast<std::size_t>(w)].Croot = 5.0f;
    d->wing[static_cast<std::size_t>(w)].semilen_SEG = 15.0f;
  }
  // Fuel use is set for each engine family, as are power, thrust and compressor area above, so a
  // row can change the engine type and trip only the rule it is about.
  d->acf_SFC_half_lo_PRP = d->acf_SFC_full_lo_PRP = d->acf_SFC_half_hi_PRP = d->acf_SFC_full_hi_PRP = 0.45f;
  d->acf_SFC_half_lo_JET = d->acf_SFC_full_lo_JET = d->acf_SFC_half_hi_JET = d->acf_SFC_full_hi_JET = 0.6f;
  d->acf_SFC_ROC = 10.0f;
  d->acf_rock_max_sl = d->acf_rock_max_opt = d->acf_rock_max_vac = 1000.0f;
  return d;
}

// The alert the checks raise on d, or none; a design that raises none
// passes.
std::vector<alert_message> check(veh_class& d)
{
  alert_catcher alerts;
  try {
    const int passed = d.check_veh();
    // The return value and the alerts must agree: 1 exactly when nothing was raised. The
    // comparison is skipped when the catcher throws, but the alert is already recorded and is
    // still returned.
    EXPECT_EQ(passed, alerts.alerts().empty() ? 1 : 0);
  } catch (const alert_catcher::fatal&) {
  }
  return alerts.alerts();
}

using change = std::function<void(veh_class&)>;

TEST(DesignChecks, AFlyableDesignRaisesNothing)
{
  struct row {
    const char* what;
    change edit;
  };
  const row rows[] = {
      {"as built", [](veh_class&) {}},
      {"Vne just above the zero line", [](veh_class& d) { d.acf_Vne_kts = 0.0101f; }},
      {"empty weight equal to maximum", [](veh_class& d) { d.acf_m_empty = d.acf_m_max; }},
      {"water rudder of no area ahead of the CG", [](veh_class& d) { d.acf_cgZ = 5.0f; }},
      {"water rudder level with the CG",
       [](veh_class& d) {
         d.acf_water_rud_area = 2.0f;
         // A rudder level with the CG is accepted; 11 against 12 in the failing table is refused,
         // so smaller Z means further forward.
         d.acf_cgZ = d.acf_water_rud_Z = 12.0f;
       }},
      {"no reverse thrust, no reverse throttle", [](veh_class& d) { d.acf_throt_max_rev = 0.0f; }},
      {"glider with zero power and no fuel use",
       [](veh_class& d) {
         // With both counts at zero, the rules on power, redline, fuel use and blade chord have
         // nothing to look at. The forward throttle rule is not among them and still applies to
         // gliders.
         d.acf_num_engn = d.acf_num_prop = 0;
         d.acf_power_max_limit = d.acf_RSC_redline_ENGN = 0.0f;
         d.acf_SFC_full_hi_PRP = 0.0f;
         d.wing[0].Croot = 0.0f;
       }},
      {"jet with a redline below 1 and no propeller tests",
       [](veh_class& d) {
         d.engn[0].type = JET_HIB;
         // The idle speed stays at 600, above this redline, so the row also shows that the idle
         // rule does not reach jets.
         d.acf_RSC_redline_ENGN = 0.5f;
         d.prop[0].max_pitch = 40.0f;
       }},
      {"fixed pitch range within the tolerance", [](veh_class& d) { d.prop[0].max_pitch = 20.005f; }},
      {"only the first propeller is looked at",
       [](veh_class& d) {
         // The second propeller has type 0 with a range of 20 to 30, which would be refused on the
         // first one.
         d.prop[1].max_pitch = 30.0f;
         d.acf_num_engn = d.acf_num_prop = 2;
       }},
      {"tail rotor with one pitch",
       [](veh_class& d) { d.prop[0].prop_type = 5; }},
      {"fuel in one tank",
       [](veh_class& d) {
         d.acf_tank_rat[0] = 1.0f;
         d.acf_tank_rat[1] = 0.0f;
       }},
      {"no fuel, no shares",
       [](veh_class& d) {
         // Shares that add up to 0 pass because there is no fuel to distribute; with fuel aboard,
         // a sum of 0.99 is already refused.
         d.acf_m_fuel_max_tot = 0.0f;
         d.acf_tank_rat[0] = d.acf_tank_rat[1] = 0.0f;
       }},
      {"a wing not in use has no chord", [](veh_class& d) { d.wing[20].Croot = d.wing[1].Croot = 0.0f; }},
      {"electric engine burns nothing",
       [](veh_class& d) {
         d.engn[0].type = ELE;
         d.acf_SFC_half_lo_PRP = d.acf_SFC_full_lo_PRP = d.acf_SFC_half_hi_PRP = d.acf_SFC_full_hi_PRP = 0.0f;
       }},
      {"counts beyond the records present",
       [](veh_class& d) {
         // The loops must stop at the records present as well as at the counts. Going by 50 alone
         // would read past 2 engines and 10 wings.
         d.acf_num_engn = d.acf_num_prop = 50;
         d.engn.resize(2);
         d.wing.resize(10);
       }},
  };
  for (const row& r : rows) {
    auto d = flyable();
    r.edit(*d);
    const std::vector<alert_message> alerts = check(*d);
    // The streamed text is evaluated only when the expectation fails, and then alerts has a first
    // entry, so indexing it is valid.
    EXPECT_TRUE(alerts.empty()) << r.what << ": " << alerts[0].lines[0];
  }
}

// The rows follow the order of the rules, and just one alert is expected from each. Putting a rule
// earlier or later can change the report for a design with several faults, as the first and the
// two-engine rows show.
TEST(DesignChecks, TheFirstFailingRuleIsReportedWithItsExactText)
{
  struct row {
    const char* what;
    change edit;
    std::string l1, l2, l3;
  };
  const std::string no_physics = "This defies the immutable laws of physics!";
  const std::string please = "Please do not defy the immutable laws of physics!";
  const std::string rocket_zero = "You requested a rocket engine in the ENGINES screen, but have entered an engine thrust of zero!";
  const std::string sfc_line3 = "You cannot do that!";
  const std::vector<row> rows = {
      {"no tail number and everything else wrong",
       [](veh_class& d) {
         // The values below break later rules as well, so the tail number has to be tested ahead
         // of them.
         d.acf_tailnum[0] = '\0';
         d.acf_Vne_kts = d.acf_m_empty = d.acf_m_max = d.acf_throt_max_fwd_nrm = 0.0f;
         d.acf_power_max_limit = d.acf_RSC_redline_ENGN = d.wing[0].Croot = 0.0f;
       },
       "This plane has no tail number!", "You must have a tail number!", "This is needed for ATC, logbooks, etc."},
      {"Vne the float nearest 0.01", [](veh_class& d) { d.acf_Vne_kts = 0.01f; }, "You entered a Vne of zero!",
       "You need to change this or the plane will over-stress just sitting there!", ""},
      {"empty weight the float nearest 0.01", [](veh_class& d) { d.acf_m_empty = 0.01f; },
       "You have entered an empty weight of zero!", no_physics, please},
      {"maximum weight zero", [](veh_class& d) { d.acf_m_max = 0.0f; }, "You have entered a maximum weight of zero!",
       no_physics, please},
      {"empty above maximum", [](veh_class& d) { d.acf_m_empty = 2400.5f; },
       "You have selected an empty weight that is greater than the maximum weight for this airplane!",
       "I know some planes cannot carry much, but this is out of control!", ""},
      {"water rudder ahead of the CG",
       [](veh_class& d) {
         // The position matters only with an area above zero: the same layout without area passes
         // in the table of accepted designs.
         d.acf_water_rud_area = 2.0f;
         d.acf_cgZ = 12.0f;
         d.acf_water_rud_Z = 11.0f;
       },
       "You put a water rudder in front of the center of gravity!",
       "There is no way you will be able to steer this thing on the water!", ""},
      {"reverser without reverse throttle", [](veh_class& d) { d.acf_rev_thrust_EQ = 1; },
       "This aircraft has reverse-thrust capability as decided in the ENGINES screen.",
       "But there is a problem: The max THROTTLE available for reverse thrust as decided in the ENGINES screen is "
       "ZERO PERCENT! OOPS!",
       "We won't get much reverse thrust when the maximum allowable throttle while in reverse is zero percent!"},
      {"glider without forward throttle",
       [](veh_class& d) {
         // The throttle rule fires even with an engine count of zero, although its text suggests
         // that count as the way to make a glider.
         d.acf_num_engn = d.acf_num_prop = 0;
         d.acf_throt_max_fwd_nrm = 0.0f;
       },
       "Problem: The max THROTTLE available as decided in Hullwright is ZERO PERCENT! OOPS!",
       "Fix this in the ENGINES screen in Hullwright.",
       "If you are trying to make a glider, enter a number of engines of zero."},
      {"rocket with no vacuum thrust",
       [](veh_class& d) {
         // Sea-level and optimum thrust stay at 1000, so a single zero among the rocket thrusts is
         // enough. The tip rocket row shows the same for the sea-level value.
         d.engn[0].type = ROC;
         d.acf_rock_max_vac = 0.0f;
       },
       rocket_zero, "This is not good. To fly a glider, enter a number of engines of ZERO.", ""},
      {"tip rocket with no sea-level thrust",
       [](veh_class& d) {
         d.engn[0].type = TIP;
         d.acf_rock_max_sl = 0.0f;
       },
       rocket_zero, "This is not good. To fly a glider, enter a number of engines of ZERO.", ""},
      {"second engine a jet without thrust",
       [](veh_class& d) {
         d.acf_num_engn = 2;
         d.engn[1].type = JET_LOB;
         d.acf_thrust_max_limit = 0.0f;
       },
       "You requested a jet engine in the ENGINES screen, but have entered an engine thrust of zero!",
       "This is not good. To fly a glider, enter a number of engines of ZERO. To fly a prop plane, enter that as the "
       "engine type.",
       ""},
      {"turboprop without power",
       [](veh_class& d) {
         d.engn[0].type = TRB_FIX;
         d.acf_power_max_limit = 0.0f;
       },
       "You requested a reciprocating or turbine engine in the ENGINES screen, but have entered an engine power of "
       "zero!",
       "This is not good. To fly a glider, enter a number of engines of ZERO. To fly a jet, enter that as the engine "
       "type.",
       ""},
      {"engine 0 runs all its tests before engine 1",
       [](veh_class& d) {
         // Engine 0 is a piston without manifold pressure and engine 1 a jet without thrust.
         // Applying one rule to both engines before the next rule could report the jet's thrust
         // instead.
         d.acf_num_engn = 2;
         d.engn[1].type = JET_LOB;
         d.acf_thrust_max_limit = 0.0f;
         d.acf_max_MP_limit = 0.0f;
       },
       "You have entered a maximum manifold pressure in the ENGINES screen of 0!",
       "It is not possible for a reciprocating engine to operate at full power with zero manifold pressure!",
       "Enter a correct maximum manifold pressure in the ENGINES screen... probably 29.92 for normally-aspirated "
       "engines."},
      {"jet without compressor area",
       [](veh_class& d) {
         d.engn[0].type = JET_HIB;
         d.acf_face_jet = 0.0f;
       },
       "Do not enter zero as a compressor area for a jet engine!", "You are asking for thrust from zero area!",
       "I hate it when my users try to break the laws of physics!"},
      {"electric engine with a redline below 1",
       [](veh_class& d) {
         d.engn[0].type = ELE;
         d.acf_RSC_redline_ENGN = 0.5f;
         // Idle is lowered too, because 600 above a redline of 0.5 would break the idle rule as
         // well and leave the outcome to the order of the two.
         d.acf_RSC_idlespeed_ENGN = 0.0f;
       },
       "You have entered zero for the redline engine RPM in the ENGINES screen in Hullwright!",
       "Do not tell me the props turn at zero rpm in flight!", ""},
      {"idle above redline", [](veh_class& d) { d.acf_RSC_idlespeed_ENGN = 2701.0f; },
       "You entered an idle rpm greater then the maximum engine rpm in the ENGINES screen!", "That is not possible.",
       "You must fix this."},
      {"constant-speed prop with one pitch", [](veh_class& d) { d.prop[0].prop_type = 1; },
       "This design is either a helicopter or a plane with a variable-pitch prop.",
       "The problem is, you have entered the same coarse and fine pitch!",
       "This will make prop or rotor control impossible!"},
      {"fixed prop with two pitches", [](veh_class& d) { d.prop[0].max_pitch = 21.0f; },
       "This design has a fixed-pitch prop, but you entered different fine and coarse pitches in the props screen!",
       "Duh-OH!", ""},
      {"fuel shares adding up to 0.99", [](veh_class& d) { d.acf_tank_rat[1] = 0.49f; },
       "Look at the WEIGHT AND BALANCE window. Then look at the RATIO of fuel in each fuel tank.",
       "Those numbers indicate the fraction of your total fuel in each tank. Those ratios must all add up to 1.00... "
       "right now they do not!",
       "Your fuel must be 100% distributed across the fuel tanks!"},
      {"blades of propeller 1 without chord", [](veh_class& d) { d.wing[0].Croot = 0.0f; }, "Oops!",
       "You entered a wing with a root chord of zero! You cannot have a wing with zero chord! The wing is:",
       partname(0)},
      {"a wing without span", [](veh_class& d) { d.wing[9].semilen_SEG = 0.0005f; }, "Oops! I found a zero-span wing!",
       "Intolerable!", partname(9)},
      {"rocket burning nothing",
       [](veh_class& d) {
         // Rocket thrust is already 1000 in the base design, so the engine passes the thrust rule
         // and gets as far as fuel use.
         d.engn[0].type = ROC;
         d.acf_SFC_ROC = 0.0f;
       },
       "Oops!", "You entered a Specific Fuel Consumption of ZERO for a rocket engine!", sfc_line3},
      {"jet burning nothing at altitude",
       [](veh_class& d) {
         d.engn[0].type = JET_LOB;
         d.acf_SFC_full_hi_JET = 0.0f;
       },
       "Oops!", "You entered a Specific Fuel Consumption of ZERO for a jet engine!", sfc_line3},
      {"piston burning nothing at altitude", [](veh_class& d) { d.acf_SFC_full_hi_PRP = 0.0f; }, "Oops!",
       "You entered a Specific Fuel Consumption of ZERO for a recip or turboprop engine!", sfc_line3},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    auto d = flyable();
    // Set beforehand to show that the checks leave the flag alone; clearing it belongs to a
    // successful load.
    d->needs_save = 1;
    r.edit(*d);
    const std::vector<alert_message> alerts = check(*d);
    // An assertion that ends the test, because the lines after it read the first alert.
    ASSERT_EQ(alerts.size(), 1u);
    const alert_message& m = alerts[0];
    EXPECT_EQ(m.lines[0], r.l1);
    EXPECT_EQ(m.lines[1], r.l2);
    EXPECT_EQ(m.lines[2], r.l3);
    EXPECT_EQ(m.lines[3], sim_footer + "Aircraft/t/t.acf");
    EXPECT_EQ(m.kind, t_warn);  // not the default aircraft: the simulator falls back to it
    EXPECT_EQ(m.back_window, 0);
    // The alert carries the source line that raised it. Its exact value shifts with edits, so it
    // is only required to be set.
    EXPECT_GT(m.line, 0);
    EXPECT_EQ(d->needs_save, 1);
  }
}

// Reads through the whole load, so the checks see the design after its
// conversion and derived values.
class DesignChecksOnRead : public ::testing::Test {
 protected:
  void SetUp() override
  {
    // app_path is global, and the load finds designs and airfoils through it. The old value is
    // kept so that later tests do not look in a deleted folder.
    saved_app_path_ = app_path;
    app_path = dir_.str();
    std::filesystem::create_directories(dir_.path() / "Airfoils");
    // Two steps up from the test data directory is the repository root. A trailing slash in the
    // macro would use up one of the steps and break the path below.
    const std::filesystem::path repository = std::filesystem::path(ZV_TEST_DATA_DIR).parent_path().parent_path();
    std::filesystem::copy_file(repository / "install/Airfoils" / airfoil, dir_.path() / "Airfoils" / airfoil);
    std::filesystem::create_directories(dir_.path() / "Aircraft/t");
  }
  // Runs before the members are destroyed, so app_path no longer names the folder when dir_ goes.
  void TearDown() override { app_path = saved_app_path_; }

  // Writes d to its file and reads it back into a fresh design.
  std::unique_ptr<veh_class> round_trip(veh_class& d, std::vector<alert_message>& alerts, int& result)
  {
    // The temporary folder holds a single airfoil, so each wing must name it at root and tip.
    for (veh_wing_class& w : d.wing) w.afl_file_R0 = w.afl_file_R1 = w.afl_file_T0 = w.afl_file_T1 = airfoil;
    d.IO_veh(1);
    auto e = std::make_unique<veh_class>();
    e->veh_clear(0);
    e->acf_path_rel = d.acf_path_rel;
    // Starts as unsaved, so a 0 afterwards can only come from the load.
    e->needs_save = 1;
    alert_catcher catcher;
    // Stays -1 if the load is cut short by a fatal alert, which tells that case from a returned 0
    // or 1.
    result = -1;
    try {
      result = e->IO_veh(0);
    } catch (const alert_catcher::fatal&) {
    }
    alerts = catcher.alerts();
    return e;
  }

  const std::string airfoil = "naca0012_re6.afl";
  temp_dir dir_;
  captured_log log_;
  std::string saved_app_path_;
};

TEST_F(DesignChecksOnRead, AFlyableFileLoadsAndIsMarkedSaved)
{
  auto d = flyable();
  std::vector<alert_message> alerts;
  int result = 0;
  auto e = round_trip(*d, alerts, result);
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(alerts.empty()) << alerts[0].lines[0] << " / " << alerts[0].lines[2];
  EXPECT_EQ(e->needs_save, 0);
}

// Designs left at zero reach the unit conversion and the derived values
// before the checks refuse them; nothing on the way may trap.
TEST_F(DesignChecksOnRead, ZeroDesignsAreRefusedWithoutCrashing)
{
  struct row {
    const char* what;
    change edit;
  };
  const row rows[] = {
      {"only a tail number", [](veh_class&) {}},
      {"a propeller engine with every value zero",
       [](veh_class& d) {
         d.acf_num_engn = d.acf_num_prop = 1;
         d.engn[0].type = RCP_CRB;
         // A wing in use without dimensions, and a gear with a fairing but a leg of no length,
         // take the zeros into the geometry steps as well as the engine ones.
         d.part[8].part_specs_eq = 1;
         d.gear[0].gear_type = 2;
         d.part[85].part_specs_eq = 1;
       }},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    veh_class d;
    d.veh_clear(0);
    d.acf_path_rel = "Aircraft/t/t.acf";
    std::strcpy(d.acf_tailnum, "N1");
    r.edit(d);
    std::vector<alert_message> alerts;
    int result = 0;
    const auto e = round_trip(d, alerts, result);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].lines[0], "You entered a Vne of zero!");
    EXPECT_EQ(alerts[0].kind, t_warn);
    EXPECT_EQ(result, 1);  // read as it stands, for the editors
    EXPECT_EQ(e->design_refused, 1);  // the simulator's load flies the default aircraft instead
  }
}

// Only the default aircraft, which nothing can replace, still ends the
// program; a design of NaNs fails the checks instead of passing them.
TEST(DesignChecks, TheDefaultAircraftEndsTheProgramAndNaNsFail)
{
  auto d = flyable();
  // The same missing tail number gives t_warn for another path, so the path alone turns the alert
  // into an exit.
  d->acf_path_rel = acf_path_def;
  d->acf_tailnum[0] = '\0';
  std::vector<alert_message> alerts = check(*d);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].kind, t_exit);

  auto n = flyable();
  // Comparisons with NaN are false, so a rule has to ask whether the value is above its limit, not
  // whether it is at or below it. Vne comes first of the four and is the one reported.
  n->acf_Vne_kts = n->acf_m_empty = n->acf_m_max = n->acf_throt_max_fwd_nrm = std::nanf("");
  alerts = check(*n);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].lines[0], "You entered a Vne of zero!");
}

TEST(DesignNonFatalError, LogsOneEntryCutTo4095AndClearsValidity)
{
  captured_log log;
  veh_class d;
  d.veh_clear(0);
  d.acf_path_rel = "Aircraft/a/a.acf";
  // Without this starting value, the 0 expected after the call would prove nothing.
  ASSERT_EQ(d.is_valid, 1);
  // Longer than the limit, so 905 characters are lost while the header before the message and the
  // line end after it must survive.
  const std::string long_text(5000, 'x');
  d.__VEH_NonFatalError("here.cpp", 12, "%s", long_text.c_str());
  EXPECT_EQ(d.is_valid, 0);
  EXPECT_EQ(log.text(), "***Error with airplane \"Aircraft/a/a.acf\" (here.cpp: 12.)\n  " + std::string(4095, 'x') + "\n");
}

}  // namespace
