// The Systems window's tabs for gauge limits and arc colours, bouncers and
// sliders.
#include <algorithm>
#include <iterator>
#include <string>

#include "hwr_compound_widgets.h"
#include "hwr_edit_fields.h"
#include "hwr_file_pick.h"
#include "hwr_param_frame.h"
#include "hwr_param_screens.h"
#include "ogl/ogl_string.h"
#include "shell/shell_globals.h"
#include "ui/btn_number.h"
#include "ui/btn_path_fields.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "utl/translate.h"
#include "failures/fail.h"
#include "veh/veh.h"
#include "windows/warn.h"

namespace {

constexpr int section = 16;
// Tab numbers as HWR_systems_screen receives them; tabs 0 to 5 appear there as plain numbers. They
// have to agree with the order of the tabs in the window.
constexpr int limits_1 = 6, limits_2 = 7, bouncers = 8, sliders = 9, arc_colors = 10;
// Caps the number of generators and also of batteries wherever a count from the design is used as
// an index into the per-unit arrays.
constexpr int generators_max = 8;
constexpr int open_dialog = 998, dataref_files = 22, dataref_chars = 150;

// Names the six members of one gauge as pointers to members, so that a constant table can describe
// the gauge without holding a design; the design is supplied when the row is drawn. The four
// limits are floats, while the two yellow entries are ints.
struct gauge {
  float veh_class::* red_lo;
  float veh_class::* green_lo;
  float veh_class::* green_hi;
  float veh_class::* red_hi;
  int veh_class::* yel_lo;
  int veh_class::* yel_hi;
};
// Pastes the suffix onto six member names: GAUGE(N1) gives acf_red_lo_N1, acf_green_lo_N1 and so
// on. A new gauge needs all six members in veh_class under this naming, or the table does not
// compile.
#define GAUGE(n)                                                                                          \
  gauge { &veh_class::acf_red_lo_##n, &veh_class::acf_green_lo_##n, &veh_class::acf_green_hi_##n,         \
          &veh_class::acf_red_hi_##n, &veh_class::acf_yel_lo_##n, &veh_class::acf_yel_hi_##n }

// One gauge row: the arc, an optional unit switch and an optional maximum
// or nominal value left of the arc.
struct gauge_row {
  // The tables fill this struct by position, so a member added or moved here means changing every
  // row of both tables.
  float y;
  gauge g;
  const char* left;
  // Given without the leading bar; gauge_rows adds it to make this the second part of the label.
  const char* units;
  int digits, decimals;
  // Null for a gauge with a single unit. Otherwise it points to the flag that picks the unit, and
  // switch_1 and switch_0 are the captions for its two states.
  int veh_class::* unit_switch;
  const char* switch_1;
  const char* switch_0;
  float extra_x;
  const char* extra_label;
  // Null when the row has no extra value; the other extra_ members are then not read.
  float veh_class::* extra;
  int extra_digits, extra_decimals;
  // The largest value that fits the digits, which count the decimals too: 5 digits with 2 decimals
  // give 999.99, and 3 with 1 give 99.9. The lower limit is not in the table, as gauge_rows passes
  // 1 for every row.
  float extra_hi;
};

// Rows stand 48 apart, and a skipped step sets off a group: from fuel flow at 516 the next row is
// torque at 420, not 468.
const gauge_row kLimits1[] = {
    {660, GAUGE(N1), "N1", "(%)", 3, 0, nullptr, "", "", 0, nullptr, nullptr, 0, 0, 0},
    {612, GAUGE(N2), "N2", "(%)", 3, 0, nullptr, "", "", 0, nullptr, nullptr, 0, 0, 0},
    {564, GAUGE(EPR), "EPR", "(ratio to ambient pressure)", 3, 2, nullptr, "", "", 0, nullptr, nullptr, 0, 0, 0},
    {516, GAUGE(FF), "fuel flow ", "(pounds per hours in turbines, gallons per hour in recips)", 5, 0, nullptr,
     "", "", 0, nullptr, nullptr, 0, 0, 0},
    {420, GAUGE(TRQ), "", "(percent or ft-lb)", 5, 0, &veh_class::acf_TRQ_is_pcnt, "torque|percent", "torque|ft-lb",
     0, nullptr, nullptr, 0, 0, 0},
    {372, GAUGE(pwr), "", "(percent or horsepower)", 5, 0, &veh_class::acf_pwr_is_pcnt, "power|percent",
     "power|horsepower", 0, nullptr, nullptr, 0, 0, 0},
    {276, GAUGE(MP), "", "(inches)", 5, 2, nullptr, "", "", 150,
     "max MP|(max throttle, redline RPM, sea level ISA)", &veh_class::acf_max_MP_limit, 5, 2, 999.99f},
    {228, GAUGE(ITT), "", "(degrees C or F)", 4, 0, &veh_class::acf_ITT_is_C, "|degrees C", "|degrees F", 160,
     "max ITT or TIT based on engine type", &veh_class::acf_max_ITT, 4, 0, 9999},
    {180, GAUGE(EGT), "", "(degrees C or F)", 4, 0, &veh_class::acf_EGT_is_C, "|degrees C", "|degrees F", 160,
     "max EGT", &veh_class::acf_max_EGT, 4, 0, 9999},
    {132, GAUGE(CHT), "", "(degrees C or F)", 4, 0, &veh_class::acf_CHT_is_C, "|degrees C", "|degrees F", 160,
     "max CHT", &veh_class::acf_max_CHT, 4, 0, 9999},
};

// Laid out on the same 48-step grid as kLimits1. Some rows here have companions drawn by
// limits_2_extras at matching heights: fuel pressure at 564, generator amperage at 324 and the APU
// at 36. Moving one of these rows means moving its companions there too.
const gauge_row kLimits2[] = {
    {660, GAUGE(oilT), "", "(degrees C or F)", 3, 0, &veh_class::acf_oilT_is_C, "|degrees C", "|degrees F", 170,
     "max oil temp", &veh_class::acf_max_oilT, 3, 0, 999},
    {612, GAUGE(oilP), "", "(any units)", 3, 0, nullptr, "", "", 170, "nominal oil pressure|(any units)",
     &veh_class::acf_nom_oilP, 3, 0, 999},
    {564, GAUGE(fuelP), "", "(any units)", 4, 1, nullptr, "", "", 160, "nominal fuel pressure|(any units)",
     &veh_class::acf_nom_fuelP, 4, 1, 999.9f},
    {468, GAUGE(bat_volt), "", "(volts)", 3, 1, nullptr, "", "", 170, "nominal battery voltage|(volts)",
     &veh_class::acf_nom_bat_volt, 3, 1, 99.9f},
    {420, GAUGE(bat_amp), "", "(amps)", 3, 0, nullptr, "", "", 170, "max battery amperage|(amps)",
     &veh_class::acf_max_bat_amp, 3, 0, 999},
    {372, GAUGE(gen_volt), "", "(volts)", 3, 1, nullptr, "", "", 170, "nominal generator voltage|(volts)",
     &veh_class::acf_nom_gen_volt, 3, 1, 99.9f},
    {324, GAUGE(gen_amp), "", "(amps)", 3, 0, nullptr, "", "", 170, "max generator amperage|(amps)",
     &veh_class::acf_max_gen_amp0, 3, 0, 999},
    {228, GAUGE(xmsn_P), "", "(any units)", 4, 1, nullptr, "", "", 180, "nominal xmsn pressure|(any units)",
     &veh_class::acf_max_xmsn_P, 4, 1, 999.9f},
    {180, GAUGE(xmsn_T), "", "(any units)", 4, 1, nullptr, "", "", 180, "nominal xmsn temperature|(any units)",
     &veh_class::acf_max_xmsn_T, 4, 1, 999.9f},
    {84, GAUGE(vac), "", "(any units)", 3, 1, nullptr, "", "", 180, "max instrument suction|(any units)",
     &veh_class::acf_max_vac, 3, 1, 99.9f},
    {36, GAUGE(N1_apu), "", "(any units)", 3, 0, nullptr, "", "", 0, nullptr, nullptr, 0, 0, 0},
};

// Draws a whole limits tab from a table. It opens the box itself, so anything else on the tab has
// to be drawn after this call.
void gauge_rows(veh_class& d, const gauge_row* rows, int n)
{
  BTN_subwin(tab_dy, section, -1, -1, -1, -1,
             UTL_translate_string("REDLINE   YELLOW   GREEN-ARC-RANGE   YELLOW   REDLINE"), nullptr, nullptr);
  for (int i = 0; i < n; ++i) {
    const gauge_row& r = rows[i];
    // Drawn only for rows that name an extra member, with limits from 1 to extra_hi.
    if (r.extra) HWR_flt_range(r.extra_x, r.y, &(d.*r.extra), r.extra_digits, r.extra_decimals, 1, r.extra_hi, r.extra_label);
    // The arc editor gets addresses inside the design, so edits land there directly. A null unit
    // switch tells it that this gauge has no choice of unit.
    enter_arc(160, r.y, &(d.*r.g.red_lo), &(d.*r.g.green_lo), &(d.*r.g.green_hi), &(d.*r.g.red_hi),
              &(d.*r.g.yel_lo), &(d.*r.g.yel_hi), r.digits, r.decimals, r.left, std::string("|") + r.units,
              r.unit_switch ? &(d.*r.unit_switch) : nullptr, r.switch_1, r.switch_0);
  }
}

// Adds what the table of the second limits tab cannot hold. It opens no box of its own and relies
// on gauge_rows having drawn one first.
void limits_2_extras(veh_class& d)
{
  // A fixed 100, shown and not editable, in the place where other rows have their maximum or
  // nominal field.
  BTN_display_number(180, 36, 100.0f, 3, 0, UTL_translate_string("APU N1"), 0);
  HWR_flt_range(840, 564, &d.acf_elec_fuelP, 3, 0, 1, 999, "electric fuel pump press|");
  HWR_flt_range(890, 564, &d.acf_warn_fuelP, 3, 0, 1, 999, "|low fuel press warning");
  // The count comes from the design and is used as an index below, so it is held to 0 to 8 first.
  // With no generators the caption is left out as well.
  const int generators = std::clamp(d.acf_num_generators, 0, generators_max);
  if (generators < 1) return;
  OGL_string(52, 835, 354, "max output each generator", 0.0f, charset_prop, just_center);
  // Four fields to a line, at most two lines. Generator 6, g = 5, lands at x = 810 and y = 274.
  for (int g = 0; g < generators; ++g)
    HWR_flt_range(760.0f + 50.0f * static_cast<float>(g % 4), 324.0f - 50.0f * static_cast<float>(g / 4),
                  &d.acf_max_gen_amp_per_gen[g], 3, 0, 1, 999, "|(amps)");
}

void arc_colors_tab(veh_class& d)
{
  BTN_subwin(tab_dy, section, -1, -1, -1, -1, "", nullptr, nullptr);
  // Built anew on each call because the rows hold pointers into the colour arrays of the design
  // passed in.
  const struct {
    float y;
    float* rgb;
    const char* label;
  } rows[] = {{615, d.acf_rgb_green_arc, "green-arc color"},
              {565, d.acf_rgb_yellow_arc, "yellow-arc color"},
              {515, d.acf_rgb_red_arc, "red-line color"}};
  for (const auto& r : rows) {
    // Each colour is three numbers from 0 to 1 in the order red, green, blue. The first field
    // carries the name of the colour and the last one the legend for all three.
    HWR_flt_range(400, r.y, &r.rgb[0], 3, 2, 0, 1, r.label);
    HWR_flt_range(450, r.y, &r.rgb[1], 3, 2, 0, 1, "");
    HWR_flt_range(500, r.y, &r.rgb[2], 3, 2, 0, 1, "|-(red, green, blue)");
  }
}

// One row of fields for each bouncer, 50 apart from y = 680 down. All the acf_bouncer_ arrays are
// indexed by the same bouncer number.
void bouncers_tab(veh_class& d)
{
  BTN_subwin(tab_dy, section, -1, -1, -1, -1, "", nullptr, nullptr);
  for (int i = 0; i < veh_bouncers; ++i) {
    const float y = 680.0f - 50.0f * static_cast<float>(i);
    HWR_bool(80, y, &d.acf_bouncer_exists[i], "has this bouncer|");
    HWR_bool(95, y, &d.acf_bouncer_can_float[i], "|bouncer can float freely");
    HWR_flt(265, y, &d.acf_bouncer_rotor_acc[i], 4, 2, 0, "redline rotor acceleration|(G)");
    // Typed longitudinal, lateral, vertical; stored lateral, vertical,
    // longitudinal.
    HWR_flt(445, y, &d.acf_bouncer_spring_k[i][2], 4, 0, 0, "spring k per unit mass lon, lat, vert|");
    HWR_flt(505, y, &d.acf_bouncer_spring_k[i][0], 4, 0, 0, "");
    HWR_flt(565, y, &d.acf_bouncer_spring_k[i][1], 4, 0, 0, "");
    // Damping is stored in the same axis order as the springs, hence the indices 2, 0, 1 again
    // under a label that reads lon, lat, vert.
    HWR_flt(735, y, &d.acf_bouncer_damp_k[i][2], 3, 1, 0, "damp k per unit mass lon, lat, vert|");
    HWR_flt(785, y, &d.acf_bouncer_damp_k[i][0], 3, 1, 0, "");
    HWR_flt(835, y, &d.acf_bouncer_damp_k[i][1], 3, 1, 0, "");
    HWR_flt(960, y, &d.acf_bouncer_pos_limit[i], 4, 2, 0, "max travel");
  }
}

// Two boxes side by side, with the second starting at the edge the first one returns. The sliders
// are placed by index alone, so the column step of 505 has to suit the box width of 495.
void sliders_tab(veh_class& d)
{
  BTN_subwin(tab_dy, section, -1, -1, 495, -1, "", &wx, nullptr);
  BTN_subwin(tab_dy, section, wx, -1, -1, -1, "", nullptr, nullptr);
  // A design read with fewer sliders shows only those it has.
  const int n = std::min(static_cast<int>(d.slid.size()), veh_slids);
  for (int i = 0; i < n; ++i) {
    // Twelve sliders to a column: i = 11 is the last of the left one at y = 125, and i = 12 starts
    // the right one at x = 610 and y = 675.
    const float x = 105.0f + 505.0f * static_cast<float>(i / 12);
    const float y = 675.0f - 50.0f * static_cast<float>(i % 12);
    veh_slid_class& s = d.slid[i];
    const std::string time_label =
        UTL_translate_string("#") + std::to_string(i + 1) + UTL_translate_string(" time|(sec)");
    float time = s.slider_time;
    // The field edits a copy, and the slider gets it only after an edit. The comma makes the store
    // and the change report one statement, so both depend on the if.
    if (BTN_flt(x - 30, y, &time, 3, 1, 0, time_label)) s.slider_time = time, HWR_mark_changed();
    HWR_flt(x + 50, y, &s.slider_power, 2, 1, 0, "|(power)");
    HWR_bool(x + 137, y + 20, &s.slider_has_dataref, "|dataref");
    // The chooser starts in the tree's root each time. The field keeps
    // only a chosen file's name; a data reference is its whole path.
    std::string chosen;
    std::string name = s.dataref_str;
    // Made before the chooser runs, because it takes the path and the name as they were before the
    // chooser could change them. After the call, picked() is asked together with the click whether
    // a file was really chosen.
    const hwr_file_pick pick(chosen, name);
    const bool clicked =
        BTN_select_file_stl(x + 155, y, open_dialog, dataref_files, name, chosen, dataref_chars, "", 225) != 0;
    if (pick.picked(clicked, chosen)) {
      // The whole path is stored, cut to 149 characters, one fewer than the limit given to the
      // chooser.
      s.dataref_str = chosen.substr(0, dataref_chars - 1);
      HWR_mark_changed();
    }
  }
}

// A check box for a flag with the opposite sense. A stored 0 shows as ticked; clearing the box
// stores 1 and ticking it stores 0. The stored value is touched only by an edit, so drawing the
// box never alters it.
void negated_bool(float x, float y, int* stored, const char* label)
{
  int shown = *stored == 0 ? 1 : 0;
  if (HWR_bool(x, y, &shown, label)) *stored = shown ? 0 : 1;
}

// The three boxes are stacked from the bottom, each starting at the edge returned by the one
// below: gear warning 150 high, radio altimeter 80, autopilot the rest. The fields use fixed
// heights that match this stack, so a change to a box height has to be carried over to them.
void general_1_tab(veh_class& d)
{
  BTN_subwin(tab_dy, section, -1, -1, -1, 150, UTL_translate_string("GEAR WARNING"), nullptr, &wy);
  BTN_subwin(tab_dy, section, -1, wy, -1, 80, UTL_translate_string("RADIO ALTIMETER"), nullptr, &wy1);
  BTN_subwin(tab_dy, section, -1, wy1, -1, -1, UTL_translate_string("AUTOPILOT"), nullptr, nullptr);

  // Each row offers one source for two separate settings, attitude and heading. The number is what
  // gets stored in the source type.
  const struct {
    float y;
    int value;
    const char* source;
  } sources[] = {{670, 10, "-AHRS"}, {650, 11, "-electric gyro"}, {630, 12, "-vacuum gyro"}};
  for (const auto& r : sources) {
    // The boxes of a column share one int and each stands for its own value, so they act as a
    // single choice: picking the electric gyro stores 11 in place of 10 or 12.
    HWR_is_int(415, r.y, &d.acf_otto_ah_source_type, r.value, std::string("-AP attitude|") + r.source);
    HWR_is_int(595, r.y, &d.acf_otto_dg_source_type, r.value, std::string("-AP heading|") + r.source);
  }
  // The box asks whether the button adjusts the hold, the flag whether the
  // hold is locked.
  negated_bool(350, 570, &d.acf_alt_hard_locked_on_cws, "|CWS button adjusts altitude-hold");
  HWR_bool(350, 540, &d.acf_ptch_but_adjusts_alt_hold, "|nose-up/dn buttons adjust altitude hold");
  HWR_bool(350, 510, &d.acf_load_alt_presel_on_alt_hit, "|auto-load altitude into pre-sel when ALT mode engaged");
  HWR_bool(350, 480, &d.acf_alt_always_armed, "|altitude pre-select is always armed");
  HWR_bool(550, 570, &d.acf_go_to_pitch_mode_on_alt_arm, "|go to pitch mode on altitude arm");
  HWR_bool(550, 510, &d.acf_fdir_needed_to_engage_servo, "|flight director needed to engage servos");
  HWR_bool(550, 480, &d.acf_TOGA_discos_servos, "|TOGA activation disconnects servos");

  // Pairs the approaching flag with the departing flag for each distance, so that both are drawn
  // on one line under labels built from the same text.
  const struct {
    float y;
    int* app;
    int* dep;
    const char* what;
  } alerts[] = {{430, &d.acf_warn_alt_app_1000, &d.acf_warn_alt_dep_1000, "1000 feet from "},
                {410, &d.acf_warn_alt_app_300, &d.acf_warn_alt_dep_300, "300 feet from "},
                {390, &d.acf_warn_alt_app_200, &d.acf_warn_alt_dep_200, "200 feet from "},
                {370, &d.acf_warn_alt_app_100, &d.acf_warn_alt_dep_100, "100 feet from "}};
  for (const auto& a : alerts) {
    // The row text is set in the middle of the label, giving for example "approaching 1000 feet
    // from pre-select".
    HWR_bool(505, a.y, a.app, std::string("-has altitude alert approaching ") + a.what + "pre-select");
    HWR_bool(525, a.y, a.dep, std::string("|-has altitude alert departing ") + a.what + "select");
  }
  // Carries on the two alert columns one step below the last row, but its wording does not fit the
  // pattern of the table, so it is written out.
  HWR_bool(505, 350, &d.acf_warn_alt_app_mode, "-has altitude alert if autopilot engages altitude-hold mode");
  HWR_bool(525, 350, &d.acf_warn_alt_dep_mode, "|-has altitude alert if autopilot dis-engages altitude-hold mode");
  HWR_flt_range(400, 300, &d.acf_auto_psi_for_dir_change, 3, 0, 0, 180,
                "heading-select delta to reverse turn direction|(deg)");
  HWR_flt_range(650, 300, &d.acf_auto_engage_BC_deg, 3, 0, 0, 180,
                "localizer intercept to auto-engage BC|(deg, 0 for no auto-engage)");

  HWR_bool(440, 200, &d.acf_has_radio_alt_callout, "has radio-alt decision-height callout|");
  HWR_flt(650, 200, &d.acf_radio_alt_callout_advance, 3, 0, 0, "has radio-alt callout advance|(ft)");

  HWR_flt(500, 100, &d.acf_gear_warn_below_kias, 3, 0, 0, "can activate if speed below|(kias)");
  HWR_flt(420, 50, &d.acf_gear_warn_below_thro_pct, 3, 0, 0, "activate if throttle below|(percent)");
  HWR_flt(600, 50, &d.acf_gear_warn_above_flap_rat, 3, 2, 0, "activate if flaps beyond|(ratio)");
}

// Keeps the limits of 1 to 9999 and the column the same for the four kinds of hydraulic pump; the
// caller supplies the height and the member.
void pressure_field(float y, float* p) { HWR_flt_range(100, y, p, 4, 0, 1, 9999, "|-max pressure"); }

// The left column grows with the aircraft: pump rows are added for each engine and each prop, and
// what follows is placed by counting them. The other columns are fixed. A pressure field appears
// only while a pump of its kind is in use.
void general_2_tab(veh_class& d)
{
  BTN_subwin(tab_dy, section, -1, -1, 300, -1, UTL_translate_string("HYDRAULIC SOURCES"), &wx, nullptr);
  BTN_subwin(tab_dy, section, wx, -1, 300, -1, UTL_translate_string("HYDRAULIC SYSTEMS"), &wx1, nullptr);
  BTN_subwin(tab_dy, section, wx1, -1, -1, 190, UTL_translate_string("STARTER"), nullptr, &wy);
  BTN_subwin(tab_dy, section, wx1, wy, -1, -1, UTL_translate_string("PRESSURIZATION"), nullptr, nullptr);

  hyd_apply(200, 600, &d.acf_hyd_ele_pump_0123, "-electric hydraulic pump");
  // Tested after hyd_apply has handled the same member, so the field follows the setting as it
  // stands after this frame's input.
  if (d.acf_hyd_ele_pump_0123) pressure_field(570, &d.acf_hyd_max_p_ele);
  hyd_apply(200, 520, &d.acf_hyd_rat_pump_0123, "-ram air turbine hydraulic pump");
  if (d.acf_hyd_rat_pump_0123) pressure_field(490, &d.acf_hyd_max_p_RAT);
  // The counts index arrays of eight.
  const int engines = std::clamp(d.acf_num_engn, 0, veh_engn_slots);
  const int props = std::clamp(d.acf_num_prop, 0, veh_engn_slots);
  bool any = false;
  for (int e = 0; e < engines; ++e) {
    hyd_apply(200, 440.0f - 20.0f * static_cast<float>(e), &d.acf_hyd_engn_pump_0123[e], "-engine-driven hydraulic pump");
    // All engine pumps share one maximum pressure, so one field is enough as soon as any engine
    // has a pump.
    any |= d.acf_hyd_engn_pump_0123[e] != 0;
  }
  // The place for the engine pressure field, 30 below the last engine row: with two engines the
  // rows are at 440 and 420 and the field at 390. Without engines it is 430. The prop rows are
  // measured from here even when the field is hidden, so they do not jump when a pump is switched
  // on.
  const float after_engines = engines > 0 ? 440.0f - 20.0f * static_cast<float>(engines - 1) - 30.0f : 430.0f;
  if (any) pressure_field(after_engines, &d.acf_hyd_max_p_eng);
  // Has to be cleared before the props are counted, or an engine pump alone would bring up the
  // pressure field for the rotor pumps.
  any = false;
  for (int p = 0; p < props; ++p) {
    hyd_apply(200, after_engines - 50.0f - 20.0f * static_cast<float>(p), &d.acf_hyd_prop_pump_0123[p],
              "-rotor-driven hydraulic pump");
    any |= d.acf_hyd_prop_pump_0123[p] != 0;
  }
  // any is set only inside the loop, so props is at least 1 here and props - 1 is the index of the
  // last row. With two engines and one prop the row is at 340 and this field at 310.
  if (any) pressure_field(after_engines - 50.0f - 20.0f * static_cast<float>(props - 1) - 30.0f, &d.acf_hyd_max_p_rot);

  OGL_string(54, 460, 670, "Check boxes here for any systems that depend on the hydraulic sources declared at left.",
             260.0f, charset_prop, just_center);
  HWR_bool(340, 600, &d.acf_hyd_flightcons, "|-hydraulic flight controls");
  HWR_bool(340, 580, &d.acf_hyd_nw_steer, "|-hydraulic nosewheel steering");
  HWR_bool(340, 560, &d.acf_hyd_flaps, "|-hydraulic flaps");
  HWR_bool(340, 540, &d.acf_hyd_gear, "|-hydraulic landing gear");
  HWR_bool(340, 520, &d.acf_hyd_brakes, "|-hydraulic brakes");
  HWR_flt(440, 470, &d.acf_manual_reversion_rat, 3, 2, 0, "manual reversion|(ratio, if hydraulics lost)");
  // Three boxes on one int, storing 0, 1 or 2. The speed below them completes the third choice but
  // is drawn for all three.
  HWR_is_int(340, 400, &d.acf_hyd_gear_fail_mode, 0, "|-hydraulic landing gear failure:fail up");
  HWR_is_int(340, 380, &d.acf_hyd_gear_fail_mode, 1, "|-hydraulic landing gear failure:fail down");
  HWR_is_int(340, 360, &d.acf_hyd_gear_fail_mode, 2, "|-hydraulic landing gear failure:fail down below:");
  HWR_flt(440, 310, &d.acf_hyd_gear_fail_speed, 3, 0, 0, "|(kias)");
  HWR_flt_range(450, 210, &d.acf_gear_pumps, 2, 0, 1, 99, "manual gear pumps|# to extend");
  HWR_flt_range(450, 160, &d.acf_flap_pumps, 2, 0, 1, 99, "manual flap pumps|# to extend");

  HWR_flt(810, 650, &d.acf_max_press_diff, 4, 2, 0, "maximum allowable pressurization|(psi)");
  HWR_flt(800, 600, &d.acf_dump_altitude, 5, 0, 0, "emergency pressurization altitude|(ft, cabin)");
  HWR_bool(800, 550, &d.acf_auto_pressurization,
           "auto-manage pressurization|(automatically hold 7,500 ft to max allowable pressurization)");
  HWR_bool(800, 500, &d.acf_dump_press_below_1k, "dump pressure below 1000 ft|(automatically, radio-altitude)");

  HWR_flt(650, 150, &d.acf_starter_rat, 3, 2, 0, "|strength ratio");
  // Two boxes on one flag: electric stores 0 and air-driven stores 1.
  HWR_is_int(650, 100, &d.acf_starter_is_air_driven, 0, "|-starter is electric");
  HWR_is_int(650, 80, &d.acf_starter_is_air_driven, 1, "|-starter is air-driven");
  HWR_bool(800, 150, &d.acf_starter_engages_fuel, "|-hitting starter engages fuel to engine");
  HWR_bool(800, 130, &d.acf_starter_engages_ignition, "|-hitting starter engages ignition");
  HWR_bool(800, 110, &d.acf_starter_engages_igniter_arm, "|-hitting starter arms igniters");
  HWR_bool(800, 90, &d.acf_starter_engages_igniter_on, "|-hitting starter engages igniters");
}

// The folder memory of the Warnings tab's sound choosers.
std::string last_imported_wav;

// Lays out the named annunciators in columns. Each entry is edited through local copies, and one
// change writes all three settings back, to a whole group where the row stands for one.
void warnings_tab(veh_class& d)
{
  BTN_subwin(tab_dy, section, -1, -1, -1, -1,
             "TOP check to trigger MASTER CAUTION. BOTTOM check to trigger MASTER WARNING. SELECTOR for WAV FILE to "
             "play in the your aircraft's SOUNDS/CUSTOM folder.",
             nullptr, nullptr);
  // The entries 0 to 2 get no row.
  constexpr int first_row = 3, sound_files = 6;
  float x = 30.0f, y = 645.0f;
  for (int i = first_row; i < veh_annunciators; ++i) {
    const std::string name = warn.grab_warn_ui(i);
    // An entry with a name of fewer than two characters is skipped before the position moves on,
    // so it leaves no gap in the column.
    if (name.size() < 2) continue;
    OGL_string(54, x + 28, y + 14, name, 0.0f, charset_prop, just_left);
    int changed = 0;
    int caution = d.acf_ann_triggers_caution[i], warning = d.acf_ann_triggers_warning[i];
    if (BTN_bool(x, y + 8, &caution, "{ TOP check to trigger MASTER CAUTION", 0)) changed = 1;
    if (BTN_bool(x, y - 8, &warning, "{ BOTTOM check to trigger MASTER WARNING", 0)) changed = 1;
    std::string wav = d.acf_ann_wav_file[i].str();
    // The folder memory is shared by every row and outlives the frame, unlike the path of the
    // sliders' chooser, which starts empty each time.
    if (BTN_select_file_stl(x + 36, y, open_dialog, sound_files, wav, last_imported_wav, 40,
                            UTL_translate_string("{Put the sound file in your aircraft's SOUNDS/CUSTOM folder."),
                            190))
      changed = 1;
    if (changed) {
      // One row stands for its whole group: the per-engine items and the
      // fuel tanks follow their first member.
      const int group = i >= 21 && i <= 156 ? 7 : i >= 157 && i <= 165 ? 8 : 0;
      // Row 21 writes entries 21 to 28, row 157 writes 157 to 165, and a row outside both ranges
      // writes only itself. The count starts at the row itself, so only the first member of a
      // group should have a name long enough to be shown; a later one would write past the end of
      // its group. The second test stops the loop at the end of the arrays.
      for (int k = i; k <= i + group && k < veh_annunciators; ++k) {
        d.acf_ann_triggers_caution[k] = caution;
        d.acf_ann_triggers_warning[k] = warning;
        d.acf_ann_wav_file[k].str() = wav;
      }
      HWR_mark_changed();
    }
    // Fourteen rows fit in a column, from 645 down to 60; the next step gives 15, which is below
    // 25, so the position goes back to the top and one column to the right.
    y -= 45.0f;
    if (y < 25.0f) y = 645.0f, x += 246.0f;
  }
}

// A bus number stored from 0 and shown from 1.
void bus_field(float x, float y, int* stored, int buses, const std::string& label)
{
  // Works on a shifted copy: a stored 2 shows as 3, and typing 1 stores 0. The stored number is
  // written only after an edit.
  int shown = *stored + 1;
  // The upper limit is at least 1, so the range stays valid even when the design has no buses.
  if (HWR_int_range(x, y, &shown, 1, 1, std::max(buses, 1), label)) *stored = shown - 1;
}

// The counts are edited before the rows that depend on them, so a new number of buses, batteries
// or generators already governs the lists drawn below it.
void electrical_tab(veh_class& d)
{
  BTN_subwin(tab_dy, section, -1, -1, 600, 590, UTL_translate_string("BATTERIES, GENERATORS, AND BUSES"), &wx, &wy);
  BTN_subwin(tab_dy, section, wx, -1, -1, 590, UTL_translate_string("INVERTERS"), nullptr, nullptr);
  BTN_subwin(tab_dy, section, -1, wy, -1, -1, UTL_translate_string("SOURCES"), nullptr, nullptr);
  HWR_flt(300, 650, &d.acf_battery_watt_hr_max, 6, 0, 0, "battery|watt-hours");
  HWR_bool(600, 650, &d.acf_has_ADG, "air-driven generator|can power the electrical system");

  OGL_string(54, 300, 560, "Each bus may be driven by any number of generators and batteries.", 800.0f, charset_prop,
             just_center);
  OGL_string(54, 300, 545,
             "If you have more buses than generators or batteries, then you will need the cross-tie always on!", 800.0f,
             charset_prop, just_center);
  HWR_bool(350, 480, &d.acf_buses_always_tied, "buses always cross-tied|any generator and battery can feed both buses");
  HWR_int_range(200, 480, &d.acf_num_buses, 1, 1, 6, "number of buses");
  HWR_int_range(200, 430, &d.acf_num_batteries, 1, 0, generators_max, "number of batteries");
  HWR_int_range(400, 430, &d.acf_num_generators, 1, 0, generators_max, "number of generators");
  // The count is capped at the eight units handled here, and a count of zero or less draws no
  // rows. Eight rows run from y = 380 down to y = 30.
  for (int b = 0; b < std::min(d.acf_num_batteries, generators_max); ++b)
    bus_field(200, 380.0f - 50.0f * static_cast<float>(b), &d.acf_bus_bat_is_on[b], d.acf_num_buses,
              "-battery #" + std::to_string(b + 1) + " goes to bus #");
  for (int g = 0; g < std::min(d.acf_num_generators, generators_max); ++g)
    bus_field(400, 380.0f - 50.0f * static_cast<float>(g), &d.acf_bus_gen_is_on[g], d.acf_num_buses,
              "-generator #" + std::to_string(g + 1) + " goes to bus #");

  HWR_int_range(700, 530, &d.acf_num_inverters, 1, 0, 2, "number of inverters");
  HWR_bool(850, 530, &d.acf_inverter_for_radar, "-inverter drives|-radar");
  HWR_bool(850, 510, &d.acf_inverter_for_otto, "-inverter drives|-autopilot");
  HWR_bool(850, 490, &d.acf_inverter_for_elec_gyros, "-inverter drives|-electric gyros (HSI, RMI, ADF)");
  HWR_bool(850, 470, &d.acf_inverter_for_ind_trq, "-inverter drives|-torque indicators");
}

// Item numbers from the failure list that start a new group and get 80 instead of 40 above them.
// bus_tab asks only for items it draws, so a number that is not an electrical item has no effect.
// The numbers need changing whenever that list is renumbered.
bool gap_before(int i) { return i == 36 || i == 38 || i == 51 || i == 74 || i == 80 || i == 124; }
// Items that begin a new column even when the current one still has room.
bool column_before(int i) { return i == 56 || i == 110 || i == 150 || i == 286 || i == 492; }

// Draws the electrical items numbered first to last, both included. Each one has a load in amps
// and a bit mask of the buses it draws from, where bit 0 is bus 1.
void bus_tab(veh_class& d, int first, int last)
{
  BTN_subwin(tab_dy, section, -1, -1, -1, -1, "", nullptr, nullptr);
  constexpr int first_bus_item = 30, last_bus_item = 35, buses_max = 6;
  // Held to six because the boxes are laid out as two lines of three and the count drives the
  // shifts below.
  const int buses = std::clamp(d.acf_num_buses, 0, buses_max);
  // Starts one step above the first row, because y is lowered before anything is drawn; the first
  // item lands at 680, the same height at which later columns start.
  float x = 140.0f, y = 720.0f;
  for (int i = first; i <= last && i < veh_elec_loads; ++i) {
    if (!fail_class::fail_is_esys(i)) continue;
    y -= gap_before(i) ? 80.0f : 40.0f;
    // A new column starts at 680 whatever gap was just taken, so a group that opens a column gets
    // no extra space above it.
    if (column_before(i) || y < 40.0f) x += 250.0f, y = 680.0f;
    // A reference, so the assignments below change the design itself.
    std::uint8_t& mask = d.acf_esys_bus_bit_add[i];
    if (i >= first_bus_item && i <= last_bus_item) {
      // Item 32 is the base load of bus index 2: it is captioned as bus 3, and an edit of its
      // amperage sets the mask to 4, the bit of that bus alone.
      const int bus = i - first_bus_item;
      OGL_string(52, x - 10, y, UTL_translate_string("base load on bus ") + std::to_string(bus + 1) + ":", 0.0f,
                 charset_prop, just_right);
      // A bus's own load is on that bus alone.
      if (HWR_flt(x + 50, y, &d.acf_esys_amperage[i], 3, 1, 0, "|amp")) mask = static_cast<std::uint8_t>(1 << bus);
      // These items have no bus boxes, since their bus follows from the item number.
      continue;
    }
    OGL_string(52, x - 10, y + 5, fail_class::grab_label_ui(i) + ":", 0.0f, charset_prop, just_right);
    OGL_string(52, x - 10, y - 5, "bus 1-2-3, 4-5-6", 0.0f, charset_prop, just_right);
    int changed = 0;
    std::uint8_t rebuilt = 0;
    for (int n = 0; n < buses; ++n) {
      int on = (mask >> n) & 1;
      // Buses 1 to 3 go on the upper line and 4 to 6 on the lower: n = 4 is the middle box of the
      // lower line.
      const float bx = x + 6.0f + 14.0f * static_cast<float>(n % 3);
      const float by = n < 3 ? y + 7.0f : y - 7.0f;
      // The bitwise form calls BTN_bool for every bus. A logical or would stop calling it after
      // the first change, and the remaining boxes would be neither drawn nor read.
      changed |= BTN_bool(bx, by, &on, "", 0);
      // Collects only the buses that have a box. With two buses and a mask of 7, the rebuilt mask
      // is at most 3, so the bit of bus 3 goes with the first click and stays until then.
      rebuilt = static_cast<std::uint8_t>(rebuilt | (on << n));
    }
    // Buses that do not exist feed nothing, once the user sets the item.
    if (changed) mask = rebuilt, HWR_mark_changed();
    HWR_flt(x + 50, y, &d.acf_esys_amperage[i], 3, 1, 0, "|amp");
  }
}

}  // namespace

// Draws one tab per call, and edits go directly into the design. A tab number without a case draws
// nothing.
void HWR_systems_screen(veh_class& design, int tab)
{
  switch (tab) {
    case 0: general_1_tab(design); break;
    case 1: general_2_tab(design); break;
    case 2: warnings_tab(design); break;
    case 3: electrical_tab(design); break;
    // The two bus tabs split one run of items, and the second starts right after the last item of
    // the first; moving the split means changing both calls, or items are lost or shown twice.
    case 4: bus_tab(design, 0, 196); break;
    case 5: bus_tab(design, 197, 497); break;
    case limits_1: gauge_rows(design, kLimits1, static_cast<int>(std::size(kLimits1))); break;
    case limits_2:
      // Comes before limits_2_extras, which draws into the box opened here.
      gauge_rows(design, kLimits2, static_cast<int>(std::size(kLimits2)));
      limits_2_extras(design);
      break;
    case bouncers: bouncers_tab(design); break;
    case sliders: sliders_tab(design); break;
    case arc_colors: arc_colors_tab(design); break;
    default: break;
  }
}
