// The Engines window: the specifications all engines share, the engine and
// propeller layout, and the transmissions.
#include <algorithm>
#include <string>
#include <vector>

#include "fm/flt.h"

#include "hwr_edit_fields.h"
#include "hwr_jet_curves.h"
#include "hwr_param_frame.h"
#include "hwr_param_screens.h"
#include "hwr_settings.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "shell/shell_globals.h"
#include "ui/btn_number.h"
#include "utl/number_text.h"
#include "utl/translate.h"
#include "world/colr.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "views/zoom.h"
#include "veh/veh.h"

namespace {

constexpr int section = 16;
// The count fields stop at this limit, and the tabs clamp the stored counts to it again, because a
// loaded design can hold a count that was never typed here.
constexpr int max_engines = 8;

// One number field of a specifications box: at x, y; digits and decimals;
// lo > hi means the range follows from the digits (signed when lo < 0).
struct spec_row {
  float x, y;
  const char* label;
  // A pointer to member lets one constant table serve whichever design is open; spec_rows binds it
  // with d.*field. It can only name a whole float member, so array elements such as
  // acf_idle_rat[0] and the int flags are drawn by calls of their own in the tab functions.
  float veh_class::* field;
  int digits, decimals;
  float lo, hi;
};
// Markers for lo and hi, not real limits. The pair 1, 0 is recognised by lo > hi, and the pair -1,
// -1 by an exact match, so a row cannot ask for a true range of -1 to -1.
constexpr float from_digits = 1.0f, no_hi = 0.0f, signed_digits = -1.0f;

void spec_rows(veh_class& d, const spec_row* rows, int n)
{
  for (int i = 0; i < n; ++i) {
    const spec_row& r = rows[i];
    float* v = &(d.*r.field);
    if (r.lo > r.hi)
      HWR_flt(r.x, r.y, v, r.digits, r.decimals, 0, r.label);
    else if (r.lo == signed_digits && r.hi == signed_digits)
      HWR_flt(r.x, r.y, v, r.digits, r.decimals, 1, r.label);
    else
      HWR_flt_range(r.x, r.y, v, r.digits, r.decimals, r.lo, r.hi, r.label);
  }
}
// Expands to two arguments, the array and its length. The length comes from sizeof, so this works
// on the arrays themselves and would give a wrong count for a pointer.
#define ROWS(a) a, static_cast<int>(sizeof(a) / sizeof(a[0]))
// U and S each fill two initialisers, lo and hi. As macros they ignore the namespace and stay
// defined to the end of the file, so no later identifier here may be called U or S.
#define U from_digits, no_hi
#define S signed_digits, signed_digits

// The rows step down by 50, and the gap at y = 565 belongs to the two acf_idle_rat fields that
// description_tab adds.
const spec_row kGeneral[] = {
    {120, 665, "max forwards throttle", &veh_class::acf_throt_max_fwd_nrm, 3, 2, U},
    {250, 665, "max reverse throttle", &veh_class::acf_throt_max_rev, 3, 2, U},
    {120, 615, "max emergency throttle", &veh_class::acf_throt_max_fwd_emr, 3, 2, U},
    {150, 515, "go to BETA below this throttle setting|(ratio)", &veh_class::acf_go_to_beta_below_thro, 3, 2, U},
    {150, 465, "go to REVERSE below this throttle setting|(ratio)", &veh_class::acf_go_to_revr_below_thro, 3, 2, U},
    {150, 415, "turbine (free-turbine and jet) spoolup time|(sec)", &veh_class::acf_spool_time_jet, 3, 1, 0.1f, 99.9f},
    {150, 365, "feathered pitch of prop|(deg)", &veh_class::acf_feathered_pitch, 3, 1, S},
    {150, 315, "beta pitch of prop|(deg)", &veh_class::acf_beta_pitch, 3, 1, S},
    {150, 265, "reverse pitch of prop|(deg)", &veh_class::acf_reversed_pitch, 3, 1, S},
    {150, 215, "prop mass ratio|(compared to solid aluminum)", &veh_class::acf_rotor_mi_rat, 3, 2, 0.01f, 9.99f},
    {140, 165, "tip weights on ROTORS|(pounds, each)", &veh_class::acf_tip_weight, 4, 0, U},
    {150, 115, "tip mach at 100% power|(for constant-mach props)", &veh_class::acf_tip_mach_des_100, 3, 2, U},
    {150, 65, "tip mach at 50% power|(for constant-mach props)", &veh_class::acf_tip_mach_des_50, 3, 2, U},
};

const spec_row kCritical[] = {
    {390, 665,
     "critical altitude|(max altitude at which the engine can put out it's maximum allowable power or thrust, feet)",
     &veh_class::acf_crit_alt_mtr, 5, 0, U},
};

// Redline, idle and both ends of the green arc can move after an edit on this tab, because
// keep_rpm_arc raises them where they conflict. The governor minimum is not part of that rule.
const spec_row kProp[] = {
    {410, 565, "maximum allowable power|(hp)", &veh_class::acf_power_max_limit, 7, 2, U},
    {430, 515, "redline|(engine RPM)", &veh_class::acf_RSC_redline_ENGN, 5, 0, U},
    {430, 465, "idle|(engine RPM)", &veh_class::acf_RSC_idlespeed_ENGN, 5, 0, U},
    {440, 415, "transmission losses|(part)", &veh_class::acf_trans_loss, 4, 3, 0.0f, 0.99f},
    {660, 515, "top of green arc|(engine RPM)", &veh_class::acf_RSC_maxgreen_ENGN, 5, 0, U},
    {660, 465, "bottom of green arc|(engine RPM)", &veh_class::acf_RSC_mingreen_ENGN, 5, 0, U},
    {660, 415, "minimum prop governor engine RPM|(engine RPM)", &veh_class::acf_RSC_mingov_ENGN, 5, 0, U},
    {920, 565, "engine-start fuel intro time|(sec)", &veh_class::acf_fuel_intro_time_prop, 3, 1, 0.1f, 99.9f},
    {920, 515, "throttle advance time idle to max|(sec)", &veh_class::acf_throt_time_prop, 3, 1, 0.1f, 99.9f},
    {920, 465, "boost amount|(throttle)", &veh_class::acf_boost_ratio, 3, 2, U},
    {910, 415, "boost capacity|(sec)", &veh_class::acf_boost_max_seconds, 4, 0, U},
};

const spec_row kJet[] = {
    {430, 315, "maximum allowable thrust|(lb)", &veh_class::acf_thrust_max_limit, 6, 0, U},
    {430, 265, "afterburner thrust inc|(lb)", &veh_class::acf_burner_inc, 6, 0, U},
    {450, 215, "max efficient inlet mach|(mach)", &veh_class::acf_max_mach_eff, 4, 2, U},
    {640, 315, "compressor area|(square feet)", &veh_class::acf_face_jet, 5, 2, U},
    {660, 265, "minimum N1|(for fuel intro)", &veh_class::acf_min_n1, 3, 0, U},
    {630, 215, "Fan RPM at 100% N1|(rpm)", &veh_class::acf_fan_rpm_for_n1_100, 6, 0, U},
    {920, 315, "engine-start fuel intro time|(sec)", &veh_class::acf_fuel_intro_time_jet, 3, 1, 0.1f, 99.9f},
    {920, 265, "throttle advance time from idle to maximum|(sec)", &veh_class::acf_throt_time_jet, 3, 1, 0.1f, 99.9f},
    {920, 215, "thrust-reverser deployment time|(sec)", &veh_class::acf_thrust_rev_dep_time, 3, 1, 0.1f, 99.9f},
};

// The three thrust fields at y = 115 read as one line: the first carries the caption, the second
// nothing and the third only the unit. Their order must match the box title: sea level, optimum
// altitude, vacuum.
const spec_row kRocket[] = {
    {400, 115, "thrust", &veh_class::acf_rock_max_sl, 8, 1, U},
    {510, 115, "", &veh_class::acf_rock_max_opt, 8, 1, U},
    {620, 115, "|(lb)", &veh_class::acf_rock_max_vac, 8, 1, U},
    {520, 65, "optimum altitude|(feet)", &veh_class::acf_rock_h_opt, 6, 0, U},
    {840, 115, "nozzle exit area|(square feet)", &veh_class::acf_face_rocket, 4, 1, U},
    {840, 65, "SFC|(/hr)", &veh_class::acf_SFC_ROC, 4, 2, U},
};

// Propeller engines use the columns at x = 100 and 300, jets those at 500 and 700. Each altitude
// sits midway between the two consumption rows it applies to, for example 590 between 615 and 565.
const spec_row kFuel[] = {
    {100, 590, "lo altitude for prop engines|(ft)", &veh_class::acf_SFC_alt_lo_PRP, 5, 0, U},
    {300, 615, "lo altitude half power SFC|(/hr)", &veh_class::acf_SFC_half_lo_PRP, 5, 3, U},
    {300, 565, "lo altitude max power SFC|(/hr)", &veh_class::acf_SFC_full_lo_PRP, 5, 3, U},
    {100, 440, "hi altitude for prop engines|(ft)", &veh_class::acf_SFC_alt_hi_PRP, 5, 0, U},
    {300, 465, "hi altitude half power SFC|(/hr)", &veh_class::acf_SFC_half_hi_PRP, 5, 3, U},
    {300, 415, "hi altitude max power SFC|(/hr)", &veh_class::acf_SFC_full_hi_PRP, 5, 3, U},
    {500, 590, "lo altitude for jet engines|(ft)", &veh_class::acf_SFC_alt_lo_JET, 5, 0, U},
    {700, 615, "lo altitude half thrust SFC|(/hr)", &veh_class::acf_SFC_half_lo_JET, 5, 3, U},
    {700, 565, "lo altitude max thrust SFC|(/hr)", &veh_class::acf_SFC_full_lo_JET, 5, 3, U},
    {500, 440, "hi altitude for jet engines|(ft)", &veh_class::acf_SFC_alt_hi_JET, 5, 0, U},
    {700, 465, "hi altitude half thrust SFC|(/hr)", &veh_class::acf_SFC_half_hi_JET, 5, 3, U},
    {700, 415, "hi altitude max thrust SFC|(/hr)", &veh_class::acf_SFC_full_hi_JET, 5, 3, U},
    {300, 315, "idle FF|(ratio to max)", &veh_class::acf_ff_rat_idle_PRP, 3, 2, U},
    {700, 315, "idle FF|(ratio to max)", &veh_class::acf_ff_rat_idle_JET, 3, 2, U},
    {905, 615, "solar cell wing coverage|(fraction of total)", &veh_class::acf_solar_cover_part, 3, 2, U},
    {905, 565, "solar cell efficiency|(fraction of perfect)", &veh_class::acf_solar_eta, 3, 2, U},
    {220, 215, "speed that wind sound was recorded at|(KIAS, used for setting the sounds in Zarvex)",
     &veh_class::acf_snd_kias, 3, 0, U},
    {200, 165, "rpm that the propeller sound was recorded at|(rpm, used for setting the sounds in Zarvex)",
     &veh_class::acf_snd_rpm_prp, 5, 0, U},
    {200, 115, "rpm that the recip-engine sound was recorded at|(rpm, used for setting the sounds in Zarvex)",
     &veh_class::acf_snd_rpm_eng, 5, 0, U},
    {200, 65, "N1 that the jet or turboprop engine sound was recorded at|(N1, used for setting the sounds in Zarvex)",
     &veh_class::acf_snd_N1, 5, 2, U},
    {850, 165, "exhaust dirtiness|(ratio to default)", &veh_class::acf_exhaust_rat, 3, 2, 0.01f, 9.99f},
};

void fuel_sound_tab(veh_class& d)
{
  // The boxes are chained through the shared wx, wy and wx1: a call stores an edge there and later
  // calls start from it, so their order matters.
  BTN_subwin(tab_dy, section, -1, -1, -1, 256, "", nullptr, &wy);
  BTN_subwin(tab_dy, section, -1, wy, 390, -1, "RECIPROCATING OR TURBOPROP SPECIFIC FUEL CONSUMPTION", &wx, nullptr);
  BTN_subwin(tab_dy, section, wx, wy, 390, -1, "JET ENGINE SPECIFIC FUEL CONSUMPTION", &wx1, nullptr);
  BTN_subwin(tab_dy, section, wx1, wy, -1, -1, "SOLAR-POWER", nullptr, nullptr);
  spec_rows(d, ROWS(kFuel));
  // Plain numbers in feet from the engine, without the unit switch.
  const char* exhaust = "|(ft, relative to the engine location, not for jets)";
  // The array is indexed x, y, z, so the long arm is element 2, the lat arm 0 and the vert arm 1,
  // the same axes that location_tab uses for part_z, part_x and part_y.
  HWR_flt(550, 215, &d.acf_exhaust_os_xyz[2], 5, 2, 1, std::string("non-jet exhaust location long arm") + exhaust);
  HWR_flt(550, 165, &d.acf_exhaust_os_xyz[0], 5, 2, 1, std::string("non-jet exhaust location lat arm") + exhaust);
  HWR_flt(550, 115, &d.acf_exhaust_os_xyz[1], 5, 2, 1, std::string("non-jet exhaust location vert arm") + exhaust);
}

void description_tab(veh_class& d)
{
  BTN_subwin(tab_dy, section, -1, -1, 290, -1, "GENERAL ENGINE SPECS", &wx, &wy);
  // The right-hand column is stacked upwards from the rocket box: wy1, wy2 and wy3 each carry the
  // edge where the next box begins. A changed height therefore moves the boxes above it, but not
  // their fields, whose positions are fixed in the tables.
  BTN_subwin(tab_dy, section, wx, -1, -1, 156, "ROCKET ENGINE SPECS at sea level, optimum altitude, and vacuum",
             nullptr, &wy1);
  BTN_subwin(tab_dy, section, wx, wy1, -1, 200, "JET ENGINE SPECS", nullptr, &wy2);
  BTN_subwin(tab_dy, section, wx, wy2, -1, 220, "PROP ENGINE SPECS", nullptr, &wy3);
  BTN_subwin(tab_dy, section, wx, wy3, -1, -1, "CRITICAL ALTITUDE", nullptr, nullptr);

  spec_rows(d, ROWS(kGeneral));
  HWR_flt(120, 565, &d.acf_idle_rat[0], 3, 2, 0, "lo idle adjust");
  HWR_flt(250, 565, &d.acf_idle_rat[1], 3, 2, 0, "hi idle adjust");
  spec_rows(d, ROWS(kCritical));
  HWR_bool(775, 680, &d.acf_fadec_EQ_mixture, "FADEC|(automatically keep perfect fuel-air ratio on recips)");
  HWR_bool(775, 655, &d.acf_fadec_EQ_rpm_limit,
           "FADEC|(automatically keep within RPM limits on any propeller-driving engine)");
  // The box asks whether engines are kept within their limits, the stored
  // flag whether they may exceed them.
  int kept_within = d.acf_fadec_allows_overboost == 0 ? 1 : 0;
  // The flag is written only when the box is clicked. A stored value such as 2 shows as unchecked
  // and stays 2 until then, instead of being turned into 1 by drawing the tab.
  if (HWR_bool(775, 630, &kept_within,
               "FADEC or automatic waste-gate|(automatically keep engines from exceeding max allowable power or "
               "thrust)"))
    d.acf_fadec_allows_overboost = kept_within ? 0 : 1;
  spec_rows(d, ROWS(kProp));
  spec_rows(d, ROWS(kJet));
  spec_rows(d, ROWS(kRocket));
}

// A consistent RPM arc: a green arc at least 1 wide below the red line, and
// the idle below it. Applied only after an edit, so that showing the tab
// leaves a loaded design as it was.
void keep_rpm_arc(veh_class& d)
{
  // Values are only ever raised, and this step comes first because the next one uses its result.
  // With a green arc of 2500 to 2400, a redline of 2450 and an idle of 700, the top of the arc
  // becomes 2501 and then the redline 2501.
  if (d.acf_RSC_mingreen_ENGN + 1.0f > d.acf_RSC_maxgreen_ENGN) d.acf_RSC_maxgreen_ENGN = d.acf_RSC_mingreen_ENGN + 1.0f;
  if (d.acf_RSC_maxgreen_ENGN > d.acf_RSC_redline_ENGN) d.acf_RSC_redline_ENGN = d.acf_RSC_maxgreen_ENGN;
  // Raising the redline again cannot undo the step before, which only needs it to be at least the
  // top of the green arc. The idle is compared with the redline alone, not with the arc.
  if (d.acf_RSC_idlespeed_ENGN + 1.0f > d.acf_RSC_redline_ENGN) d.acf_RSC_redline_ENGN = d.acf_RSC_idlespeed_ENGN + 1.0f;
}

// Counted from 0 in the type list of location_tab, 4, 5 and 6 are the two bypass jets and the
// rocket. Tip rocket (7) and fixed turboprop (8) count as driving a propeller. Reordering that
// list means changing these numbers too.
bool drives_prop(int engine_type) { return engine_type != 4 && engine_type != 5 && engine_type != 6; }

void location_tab(veh_class& d)
{
  BTN_subwin(tab_dy, section, -1, -1, -1, -1, "GENERAL ENGINE SPECS", nullptr, nullptr);
  int changed = HWR_int_range(65, 675, &d.acf_num_engn, 1, 0, max_engines, "# engn");
  // The |= evaluates its right side even when the first count has changed, so both fields are
  // drawn on every frame.
  changed |= HWR_int_range(65, 625, &d.acf_num_prop, 1, 0, max_engines, "# prop");
  // A design read with short part lists shows only the columns it holds.
  const int records = static_cast<int>(std::min({d.engn.size(), d.prop.size(), d.wing.size(), d.part.size()}));
  // Clamped copies drive the drawing and leave the stored counts as they are. A stored count of 12
  // gives at most 8 columns, and a negative one gives none.
  const int engines = std::clamp(d.acf_num_engn, 0, std::min(max_engines, records));
  const int props = std::clamp(d.acf_num_prop, 0, std::min(max_engines, records));
  // A new engine or propeller count discards the user's transmission layout and rebuilds it: one
  // transmission per engine, engine i feeding number i, with free-wheeling switched off. With no
  // engines the old layout stays.
  if (changed && engines >= 1) {
    d.acf_num_xmsn = engines;
    for (int i = 0; i < engines; ++i) {
      d.engn[i].engn_freewheels = 0;
      d.acf_xmsn_of_engn[i] = i;
    }
    // Propellers beyond the last engine share its transmission. Two engines and four propellers
    // give 0, 1, 1, 1.
    for (int j = 0; j < props; ++j) d.acf_xmsn_of_prop[j] = std::min(j, engines - 1);
  }

  const int columns = std::max(engines, props);
  for (int i = 0; i < columns; ++i) {
    // Columns are 112 apart, so the eighth starts at x = 910.
    const float x = 126.0f + 112.0f * static_cast<float>(i);
    const bool is_engine = i < engines, is_prop = i < props;
    // All four records are bound in every column, even one with only an engine or only a
    // propeller, which is why the record limit covers all four lists. The cross-over is real: an
    // engine's type change writes p.prop_type, and a propeller column edits e.engn_clutch_EQ.
    veh_engn_class& e = d.engn[i];
    veh_prop_class& p = d.prop[i];
    veh_wing_class& blade = d.wing[i];
    veh_part_class& hub = d.part[i];
    const int l0 = i == 0;
    // The two can differ. With four engines and two propellers, last_prop is true in the second
    // column and last_col in the fourth, so rows drawn only for propellers can end their label at
    // the right place.
    const int last_prop = i == props - 1, last_col = i == columns - 1;
    const auto lab = [&](const char* text, int keep_right) { return label_part(text, l0, keep_right); };

    if (is_engine) {
      // The list overwrites e.type, so the old type must be saved first. Going from a jet (5) to a
      // recip (0) clamps propeller type 8 to 7, while a change between two propeller engines keeps
      // a type that is already 0 to 7.
      const int was = e.type;
      if (HWR_textlist(x + 6, 675, &e.type, "{This is the engine type.",
                       "carb recip-injected recip-turboprop (free)-electric-low bypass jet-high bypass jet-rocket-tip "
                       "rocket-turboprop (fixed)")) {
        // A jet or rocket drives no propeller; a propeller engine needs a
        // propeller type.
        if (!drives_prop(e.type)) p.prop_type = 8;
        else if (!drives_prop(was) || p.prop_type > 7) p.prop_type = std::clamp(p.prop_type, 0, 7);
      }
    }
    if (is_prop) {
      // Counted from 0, the eight entries are 0 to 7. The 8 given to jets and rockets lies outside
      // the list on purpose, as the mark for no propeller.
      HWR_textlist(x + 6, 625, &p.prop_type, "{This is the propeller type.",
                   "fixed-constant RPM-manual pitch-main rotor-const tip mach-tail rotor-lift fan-VTOL cyclic");
      HWR_flt_range(x - 62, 575, &p.num_blades, 2, 0, 2, 99, lab("number blades", 0));
      // Only the sign of prop_dir matters for the display, and zero shows as CW. A choice stores
      // exactly -1 or 1, so any other magnitude lasts until the user edits the field.
      int ccw = p.prop_dir < 0.0f ? 1 : 0;
      if (HWR_textlist(x - 22, 575, &ccw, "{This is the direction of rotation.", "CW-CCW"))
        p.prop_dir = ccw ? -1.0f : 1.0f;
      HWR_bool(x + 20, 590, &e.engn_clutch_EQ, lab("|-ENGINE clutched", last_col));
      HWR_bool(x + 20, 575, &p.prop_clutch_EQ, lab("|-PROP clutched", last_col));
      HWR_bool(x + 20, 560, &p.prop_ducted, lab("|-PROP ducted", last_col));
    }
    // Position and cant belong to the part record, so engine i and propeller i share one location.
    // These rows are drawn in every column, including one without a propeller.
    HWR_xyz(x - 10, 525, &hub.part_z, 1, lab("long arm|(--)", last_col), 'z', 5, 2);
    HWR_xyz(x - 10, 475, &hub.part_x, 1, lab("lat arm|(--)", last_col), 'x', 5, 2);
    HWR_xyz(x - 10, 425, &hub.part_y, 1, lab("vert arm|(--)", last_col), 'y', 5, 2);
    HWR_flt(x, 375, &hub.part_the, 4, 1, 1, lab("vert cant|(deg)", last_col));
    HWR_flt(x + 10, 325, &hub.part_psi, 3, 1, 1, lab("side cant|(deg)", last_col));
    // The blade is stored as a wing, and its semilen_SEG serves as the propeller radius.
    if (is_prop) HWR_xyz_range(x - 20, 275, &blade.semilen_SEG, 0.1f, 999.9f, lab("prop radius (--)", 0), '-', 5, 2);
    HWR_bool(x + 45, 275, &blade.inc_vect[0], lab("|vectors", last_col));
    // Everything below describes a blade or its gearing. The vectoring box stands above this line
    // so that a jet's column has it too.
    if (!is_prop) continue;
    // Chords are stored in feet and shown in inches.
    float root_in = blade.Croot * 12.0f, tip_in = blade.Ctip * 12.0f;
    // The feet are rewritten only after an edit, since converting there and back on every frame
    // could shift them by rounding. A typed 6 inches is stored as 0.5.
    if (HWR_flt_range(x - 30, 225, &root_in, 3, 1, 0.1f, 99.9f, lab("root and tip chord", 0)))
      blade.Croot = root_in / 12.0f;
    if (HWR_flt_range(x + 10, 225, &tip_in, 3, 1, 0.1f, 99.9f, lab("-|(inches)", last_prop)))
      blade.Ctip = tip_in / 12.0f;
    HWR_flt_range(x - 30, 175, &p.min_pitch, 3, 1, -90, 90, lab("min and max pitch", 0));
    HWR_flt_range(x + 10, 175, &p.max_pitch, 3, 1, 0, 90, lab("-|(deg)", last_prop));
    HWR_flt_range(x - 10, 125, &p.des_rpm_prp, 5, 0, 1, 99999, lab("design propeller RPM|(RPM)", last_prop));
    HWR_flt(x + 10, 75, &p.des_kts_acf, 3, 0, 1, lab("design airspeed thru prop disc|(kt)", last_prop));
    HWR_flt_range(x - 10, 25, &p.prop_gear_rat, 5, 3, 0.01f, 99.99f, lab("engine|gear ratio", last_prop));
  }
}

// A transmission index shown and typed 1-based, stored 0-based.
void one_based(float x, float y, int* stored, int count, const char* label)
{
  // A stored 0 is shown as 1, and a typed 3 is stored as 2. The upper limit is kept at 1 or more,
  // so a count of 0 still leaves a valid range of 1 to 1. Without an edit the stored index is not
  // touched, even if it lies beyond the count.
  int shown = *stored + 1;
  if (HWR_int_range(x, y, &shown, 1, 1, std::max(count, 1), label)) *stored = shown - 1;
}

void transmission_tab(veh_class& d)
{
  BTN_subwin(tab_dy, section, -1, -1, -1, -1, "", nullptr, nullptr);
  HWR_int_range(100, 675, &d.acf_num_xmsn, 1, 1, max_engines, "number of transmissions|(#)");
  int engines = std::clamp(d.acf_num_engn, 0, max_engines);
  int props = std::clamp(d.acf_num_prop, 0, max_engines);
  // Engine i and propeller i share a row, from y = 675 down to 325 for the eighth.
  const auto row_y = [](int i) { return 675.0f - 50.0f * static_cast<float>(i); };
  const int records = static_cast<int>(std::min(d.engn.size(), d.prop.size()));
  engines = std::min(engines, records);
  props = std::min(props, records);
  for (int i = 0; i < engines; ++i)
    one_based(300, row_y(i), &d.acf_xmsn_of_engn[i], d.acf_num_xmsn, "transmission that this engine feeds|(#)");
  for (int i = 0; i < engines; ++i) HWR_bool(350, row_y(i), &d.engn[i].engn_freewheels, "|this engine free-wheels");
  // Propeller i is paired with engine i. If that engine is a jet or rocket the field is left out,
  // and the stored index is kept. This lookup is why the propeller rows are also limited by the
  // length of the engine list.
  for (int i = 0; i < props; ++i)
    if (drives_prop(d.engn[i].type))
      one_based(600, row_y(i), &d.acf_xmsn_of_prop[i], d.acf_num_xmsn, "transmission that feeds this prop|(#)");
}

// Blade editors stacked from the top for the first propeller and each of
// another type; a propeller of the first one's type takes its blade shape,
// on the frames the user edits it. A plot of the aircraft fills what stays.
void propeller_tab(veh_class& d)
{
  // The count is read before the editors run and compared afterwards, which tells whether any of
  // them changed something on this frame.
  const int edits = HWR_edit_count();
  const int props = std::clamp(d.acf_num_prop, 0, std::min<int>(max_engines, static_cast<int>(d.prop.size())));
  float y = 685.0f;
  std::vector<int> copies;
  for (int i = 0; i < props; ++i) {
    // Types are compared with the first propeller only. With types 3, 5, 5 both later propellers
    // get their own editor, although they match each other.
    if (i == 0 || d.prop[i].prop_type != d.prop[0].prop_type) {
      d.mod_span(80, y, i);
      y -= 210.0f;
    } else {
      copies.push_back(i);
    }
  }
  // Copying only after an edit means that opening the tab does not flatten blades that were loaded
  // with different shapes. An edit in any of the stacked editors triggers it, not just one in the
  // first.
  if (HWR_edit_count() != edits) {
    const veh_wing_class& first = d.wing[0];
    for (int i : copies) {
      veh_wing_class& b = d.wing[i];
      // The chord arrays are indexed by rib, one more than the elements, so the loop includes
      // b.els. Incidence stops below wing_els, hence the extra test inside.
      for (int r = 0; r <= std::min(b.els, wing_els); ++r) {
        b.c_off_for_RIB[r] = first.c_off_for_RIB[r];
        b.c_rat_for_RIB[r] = first.c_rat_for_RIB[r];
        if (r < wing_els) b.incidence[r] = first.incidence[r];
      }
    }
  }
  if (props < 1) y = 675.0f;
  // Each editor takes 210 from y: one leaves 475, two leave 265 and three leave 55, which is too
  // little for the plot.
  if (y <= 100.0f) return;
  BTN_subwin(tab_dy, 18, -1, -1, -1, y + 25.0f, "", nullptr, nullptr);
  // The plot needs the first flight's position and angles and an aircraft with a size; without
  // them the box stays empty.
  if (flt.empty() || d.acf_size_tot <= 0.0f) return;
  const flt_class& view = flt[0];
  d.plot_plane_2D(hwr_stg.draw_type, wins.org_x + 10.0f, wins.org_y + 10.0f, wins.org_x + wins.box_dx - 10.0f,
                  wins.org_y + y + 35.0f, static_cast<float>(view.local_x), static_cast<float>(view.local_y),
                  static_cast<float>(view.local_z), view.psi, view.theta, view.phi, static_cast<float>(zoom.zoom_rat));
}

// The test point of the thrust chart, kept while the editor runs.
float test_mach = 0.75f;
// Neither value is part of the design. They move the cross and the displayed ratio, while the
// curves use altitudes of their own.
float test_alt_ft = 30000.0f;

void jet_tab(veh_class& d)
{
  const float W = wins.box_dx, H = wins.box_dy;
  constexpr int grid_col = 73, text_col = 61, curve_col = 117, test_col = 69;
  BTN_subwin(0, 18, 10, 120, W - 20.0f, H - 180.0f,
             UTL_translate_string("THRUST FRACTION OF MAX SEA-LEVEL STATIC THRUST, WHICH WILL BE USED IN ZARVEX."),
             nullptr, nullptr);
  BTN_subwin(tab_dy, section, -1, -1, -1, 100,
             UTL_translate_string("SET BYPASS RATIO FOR THIS PLANE. THIS BYPASS RATIO WILL BE USED IN ZARVEX TO FOLLOW "
                                  "THE THRUST-CURVES SHOWN ABOVE."),
             nullptr, nullptr);
  HWR_flt_range(150, 50, &d.acf_bypass_ratio, 3, 1, 0, 99, "bypass ratio");
  HWR_flt_range(350, 50, &test_alt_ft, 5, 0, 0, 50000, "altitude");
  HWR_flt_range(550, 50, &test_mach, 3, 2, 0, 1, "mach number");
  // Read after its field has run, so an edited ratio already shapes the curves on the same frame.
  const float bypass = d.acf_bypass_ratio;
  BTN_display_number(750, 50, HWR_jet_thrust_fraction(test_mach, test_alt_ft, bypass), 3, 2,
                     "thrust ratio to sea-level static", 0);

  // Points stay inside the chart, whichever way round its edges lie.
  const float x0 = 10.0f, x1 = W - 10.0f, y0 = 120.0f, y1 = H - 60.0f;
  // With W = 1020, Mach 0.5 lands at 10 + 0.5 * 1000 = 510. The edges are sorted because
  // std::clamp requires its lower bound not to exceed the upper one, and in a window less than 180
  // high y1 falls below y0.
  const auto px = [&](float m) { return std::clamp(x0 + m * (W - 20.0f), std::min(x0, x1), std::max(x0, x1)); };
  const auto py = [&](float t) { return std::clamp(y0 + t * (H - 180.0f), std::min(y0, y1), std::max(y0, y1)); };
  // Mach and thrust fraction both run from 0 to 1, so one loop draws the vertical and horizontal
  // lines at 0.1 to 0.9.
  for (int k = 1; k <= 9; ++k) {
    const float f = 0.1f * static_cast<float>(k);
    std::string text;
    flt_to_str(f, text, 3, 2, str_format_type{});
    OGL_line(grid_col, 1.0f, px(f), 120.0f, px(f), H - 70.0f);
    OGL_string(text_col, px(f), 125, "Mach " + text, 0.0f, charset_prop, just_center);
    OGL_line(grid_col, 1.0f, 10.0f, py(f), W - 10.0f, py(f));
    OGL_string(text_col, 15, py(f) + 5.0f, "frac " + text, 0.0f, charset_prop, just_left);
  }
  // Eleven curves, from sea level to 50000 ft, the same span that the altitude field accepts.
  for (int a = 0; a <= 10; ++a) {
    const float h = 5000.0f * static_cast<float>(a);
    for (int s = 0; s <= 10; ++s) {
      const float m0 = 0.1f * static_cast<float>(s), m1 = m0 + 0.1f;
      // One colour entry is redefined before every segment, so this must precede the line that
      // uses it. The first component follows Mach, and the second falls from 1.0 at sea level to
      // 0.5 at 50000 ft.
      colr.col_assign(curve_col, std::clamp(m0, 0.0f, 1.0f), std::clamp(1.0f - h / 100000.0f, 0.5f, 1.0f), 1.0f);
      const float ya = py(HWR_jet_thrust_fraction(m0, h, bypass));
      OGL_line(curve_col, 1.0f, px(m0), ya, px(m1), py(HWR_jet_thrust_fraction(m1, h, bypass)));
      // One label per curve, near its left end at Mach 0.1 and in the colour just set.
      if (s == 1) {
        std::string alt;
        int_to_str(static_cast<int>(h), alt, 1, str_format_type{}, 0);
        OGL_string(curve_col, px(m0) + 5.0f, ya + 5.0f, alt + " ft", 0.0f, charset_prop, just_left);
      }
    }
  }
  // The cross goes through the same mapping as the curves, so it sits where a curve for the test
  // altitude would pass.
  const float xt = px(test_mach), yt = py(HWR_jet_thrust_fraction(test_mach, test_alt_ft, bypass));
  OGL_line(test_col, 1.0f, xt - 5, yt - 5, xt + 5, yt + 5);
  OGL_line(test_col, 1.0f, xt + 5, yt - 5, xt - 5, yt + 5);
}

}  // namespace

// Draws one tab per call and does nothing for an unknown number. The numbers do not follow the
// order of the functions above.
void HWR_engines_screen(veh_class& design, int tab)
{
  switch (tab) {
    case 0: {
      // description_tab returns nothing, so the edit counter shows whether a field changed. Any
      // edit on the tab, not just one to an RPM, applies the arc rule.
      const int edits = HWR_edit_count();
      description_tab(design);
      if (HWR_edit_count() != edits) keep_rpm_arc(design);
      break;
    }
    case 1: location_tab(design); break;
    case 2: transmission_tab(design); break;
    case 3: fuel_sound_tab(design); break;
    case 4: propeller_tab(design); break;
    case 5: jet_tab(design); break;
    default: break;
  }
}
