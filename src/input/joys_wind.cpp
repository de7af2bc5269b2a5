// The "Joystick & Equipment" window: the tab bar, the axis assignments,
// the null zone and response curves, and the basic button page.
#include <cmath>
#include <string>

#include "cmnd/cmnd.h"
#include "cmnd/default_commands.h"
#include "hardware/hard.h"
#include "input/btn_calscale.h"
#include "input/joys.h"
#include "input/joys_pages.h"
#include "input/keys.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_string.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "ui/btn_label.h"
#include "ui/btn_push.h"
#include "ui/btn_slider.h"
#include "ui/btn_textlist.h"
#include "ui/btn_window.h"
#include "ui/btn_number.h"
#include "ui/btn_opensave.h"
#include "ui/btn_path_fields.h"
#include "ui/wins.h"
#include "utl/number_text.h"
#include "utl/translate.h"

int joyW_tab = 0;

namespace {

constexpr int closable = 1;
constexpr int kind_tabs = 1;
constexpr int style_plain = 16;
constexpr int style_inset = 18;
constexpr int col_text = 52;
constexpr int col_plot = 56;
constexpr int col_assigned = 62;
constexpr int col_unassigned = 69;
// Three columns of 20 rows. The joys arrays read per row must hold at least this many axes.
constexpr int axis_rows_shown = 60;
constexpr int rows_per_column = 20;
constexpr int no_wrap = 9999;
constexpr int situation_file_type = 9;
// The position of a label is the value of joyW_tab for that tab and must match the cases in
// joys_wind.
constexpr const char* tab_labels[] = {"Axis", "Nullzone", "Buttons: Basic", "Buttons: Adv", "Keys", "Equipment"};
// Row heights for pitch, roll and yaw, in the same order as control_names and the joys arrays
// indexed by control.
constexpr float yw[joy_control_axes] = {663.0f, 583.0f, 503.0f};
constexpr const char* control_names[joy_control_axes] = {"pitch", "roll", "yaw"};

float win_w() { return wins.box_dx; }
float win_h() { return wins.box_dy; }

// Draws a centred, translated text; a wrap of 0 or less means one line that is not broken.
void text(float x, float y, const std::string& s, float wrap = 0.0f)
{
  OGL_string(col_text, x, y, UTL_translate_string(s), wrap > 0.0f ? wrap : no_wrap, charset_prop, just_center);
}

// Functions that one axis at a time may carry: the same one, or a
// combined lever against its numbered levers.
bool conflicts(int a, int b)
{
  // True also for an axis compared with itself, so the caller has to leave out the axis being
  // assigned.
  if (a == b) return true;
  // Relies on the four numbered levers of a kind having consecutive values, starting at first.
  const auto family = [](int f, int base, int first) { return f == base || (f >= first && f < first + 4); };
  const std::pair<int, int> groups[] = {{joy_use_throttle, joy_use_throttle_1},
                                        {joy_use_prop, joy_use_prop_1},
                                        {joy_use_mixture, joy_use_mixture_1}};
  // One side must be the combined lever and the other a numbered one of the same kind. Throttle
  // against throttle 1 conflicts; throttle 1 against throttle 2 does not, so separate levers can
  // be assigned side by side.
  for (const auto& [base, first] : groups)
    if ((a == base && family(b, base, first) && b != base) || (b == base && family(a, base, first) && a != base))
      return true;
  return false;
}

// Draws the page and handles its clicks in one pass: each BTN call draws its control and reports
// or stores the change at once, so a change made by one row is already seen by the rows drawn
// after it.
void axis_tab()
{
  for (int c = 0; c < 3; ++c) BTN_subwin(0.0f, style_plain, 10.0f + 338.0f * c, 10.0f, 328.0f, 590.0f, "", nullptr, nullptr);
  BTN_subwin(0.0f, style_plain, 10.0f, 610.0f, win_w() - 20.0f, 95.0f, "", nullptr, nullptr);
  const float mid = win_w() * 0.5f;
  text(mid, win_h() - 80.0f, "Move your stick or yoke left and right. Note which bar moves and assign that bar to ROLL.");
  text(mid, win_h() - 90.0f, "Move your stick or yoke fore and aft. Note which bar moves and assign that bar to PITCH.");
  text(mid, win_h() - 100.0f, "If you have rudder pedals, then move your pedals left and right and set that bar to YAW.");
  text(mid, win_h() - 120.0f, "Set your throttle, mixture, propeller, and other sliders up in the same way.");

  if (BTN_action(617.0f, 628.0f, 200.0f, 0, 1, UTL_translate_string("Use THIS position as CENTER"), "-"))
    joys.joys_center();
  if (BTN_action(407.0f, 628.0f, 200.0f, 0, 1, UTL_translate_string("Calibrate Joystick Hardware"), "-")) {
    // Starts every axis over from the initial range, as JOY_assign_axis does for a single one. The
    // assignments themselves are kept.
    for (int i = 0; i < joy_axes; ++i) {
      joys.lo_raw_dat[i] = joy_raw_low_start;
      joys.hi_raw_dat[i] = joy_raw_high_start;
    }
    MACIBM_alert(wins.cur_win, UTL_translate_string("After you close this alert box, wiggle each AXIS around a bit."),
                 UTL_translate_string("By watching what axis moves when you do this, assign each axis to the right "
                                      "function in Zarvex."),
                 UTL_translate_string("After assigning each axis, wiggle it through its FULL range of motion to "
                                      "calibrate it."),
                 UTL_translate_string("Then press each button you have and select what that button does on the right."),
                 t_warn);
  }
  const float cx = mid + 380.0f;
  // The current setting is passed in for display and a click flips it; the next button works the
  // same way.
  if (BTN_action(cx, 668.0f, 230.0f, joys.require_fr, 1,
                 UTL_translate_string("Require frame-rate for Certified-Use { If you click on this button, then Zarvex "
                                      "will require good frame-rate to pass it's startup tests."),
                 "-"))
    joys.require_fr = !joys.require_fr;
  if (BTN_action(cx, 648.0f, 230.0f, joys.require_joy, 1,
                 UTL_translate_string("Require a joystick for Certified-Use { If you click on this button, then Zarvex "
                                      "will require joysticks to pass it's startup tests."),
                 "-"))
    joys.require_joy = !joys.require_joy;
  if (BTN_action(cx, 628.0f, 230.0f, 0, 1,
                 UTL_translate_string("Memorize This Config for Certified-Use { If you click on this button, then "
                                      "Zarvex will memorize the joystick devices plugged in right now, and require "
                                      "that that configuration be plugged in in the future to pass the FAA-required "
                                      "hardware-check."),
                 "-")) {
    // dev_rank_saved must be at least as long as dev_rank, since the whole array is copied.
    std::copy(std::begin(joys.dev_rank), std::end(joys.dev_rank), std::begin(joys.dev_rank_saved));
    // Each click rewrites all seven flags: a control group with none of the three signs of
    // hardware is set to 0, so an earlier memorized state does not linger.
    for (mnw_record::axis_flags* g : {&mnw.roll, &mnw.ptch, &mnw.hdng, &mnw.brakes, &mnw.throt, &mnw.prop, &mnw.mixt})
      g->saved_with = (g->hw_present || g->seen_moving || g->has_certified) ? 1 : 0;
  }

  // Translated once here rather than in each of the 60 rows.
  const std::string usage_items = UTL_translate_string(joy_usage_list);
  for (int i = 0; i < axis_rows_shown; ++i) {
    // Rows fill a column from the top before the next one starts: axis 25 is column 1, row 5, at x
    // = 408 and y = 435.
    const float x = 70.0f + 338.0f * static_cast<float>(i / rows_per_column);
    const float y = 580.0f - 29.0f * static_cast<float>(i % rows_per_column);
    // The list has already written the choice into joy_AXIS_use when it reports a change.
    // JOY_assign_axis is still needed to restart the calibration and to take the function from
    // conflicting axes.
    if (BTN_textlist(x, y, &joys.joy_AXIS_use[i], "", usage_items, '-')) JOY_assign_axis(i, joys.joy_AXIS_use[i]);
    BTN_bool(x + 202.0f, y, &joys.joy_rev_axis[i], UTL_translate_string("|-reverse"), 0);
    // Local copies, so that swapping the ends for a reversed axis turns only the drawn bar and
    // leaves the calibration alone.
    float lo = joys.lo_raw_dat[i], hi = joys.hi_raw_dat[i];
    if (joys.joy_rev_axis[i]) std::swap(lo, hi);
    // The slider wants an address; giving it a copy keeps it from writing to the live axis value.
    float shown = joys.joystick_axis_values[i];
    // A usage of 0 selects the unassigned colour.
    BTN_horz_slider(x + 70.0f, y, 120.0f, joys.joy_AXIS_use[i] ? col_assigned : col_unassigned, lo, hi, &shown, 0,
                    UTL_translate_string(" { See which joystick movement causes this axis to move... then assign to "
                                         "whatever function you like in the sim!"),
                    "");
  }
}

// The cast cuts off the fraction instead of rounding, so 0.756 reads 75 %.
std::string percent(float v) { return std::to_string(static_cast<int>(v * 100.0f)) + " %"; }

void nullzone_tab()
{
  BTN_subwin(0.0f, style_plain, 10.0f, 10.0f, win_w() - 20.0f, 440.0f, "", nullptr, nullptr);
  BTN_subwin(0.0f, style_plain, 10.0f, 460.0f, win_w() - 20.0f, win_h() - 62.0f - 460.0f, "", nullptr, nullptr);
  // k is 0 for pitch, 1 for roll and 2 for yaw in all the arrays used in this loop.
  for (int k = 0; k < joy_control_axes; ++k) {
    const float y = yw[k];
    const std::string name = control_names[k];
    BTN_horz_slider(200.0f, y, 160.0f, col_assigned, 0.0f, 1.0f, &joys.joy_con_add[k], 1,
                    UTL_translate_string(name + " stability-augmentation, FULL-LEFT FOR MOST REALISM |FULL-RIGHT for "
                                                "most stability-augmentation { In reality, aircraft controls have "
                                                "near-infinite resolution, high displacement-force, and the plane "
                                                "imparts G on you when you pull back. This slider adds automatic "
                                                "control displacements that stabilise the aircraft: not realistic, "
                                                "but it may make it feel more realistic."),
                    percent(joys.joy_con_add[k]));
    BTN_horz_slider(670.0f, y, 160.0f, col_assigned, 0.0f, 1.0f, &joys.joy_power_rat[k], 1,
                    UTL_translate_string(name + " control-response, FULL-LEFT for linear |FULL-RIGHT for non-linear { "
                                                "If you want more joystick resolution kept close in to the center of "
                                                "the controls travel, then drag this slider up as needed to get "
                                                "non-linear control response."),
                    percent(joys.joy_power_rat[k]));
    BTN_subwin(0.0f, style_inset, 935.0f, y - 35.0f, 70.0f, 70.0f, "", nullptr, nullptr);
    OGL_framerect(col_plot, 1.0f, 940.0f, y - 30.0f, 60.0f, 60.0f);
    // Plots 30 dots, 2 units apart, from t = 0 to 29/30. At t = 0.5 the dot stands at x = 970, and
    // a curve value from 0 to 1 spans the 60 units of the frame's height.
    for (int s = 0; s < 30; ++s) {
      const float t = static_cast<float>(s) / 30.0f;
      OGL_fillrect(col_plot, 1.0f, 940.0f + 60.0f * t, y - 30.0f + 60.0f * joys.joys_curve(t, k, 1), 1.0f, 1.0f);
    }
  }
  BTN_subwin(0.0f, style_inset, 585.0f, 277.0f, 130.0f, 164.0f, "", nullptr, nullptr);
  // Roll is the horizontal value here and pitch the vertical one, while joy_ctr holds pitch first;
  // hence index 1 before index 0.
  BTN_calscale(0, 650.0f, 377.0f, joys.joy_usage_value[joy_use_roll], joys.joy_usage_value[joy_use_pitch],
               joys.joy_ctr[1], joys.joy_ctr[0], 0.0f, "");
  BTN_calscale(1, 650.0f, 307.0f, joys.joy_usage_value[joy_use_yaw], 0.0f, joys.joy_ctr[2], 0.0f, 0.0f,
               UTL_translate_string(" ailn-elev-rudd"));

  text(370.0f, 417.0f,
       "The nullzone is the minimum joystick or yoke movement needed to deflect the flight controls. If you have a "
       "noisy joystick, enter a larger nullzone.",
       400.0f);
  std::string nz;
  // percent() is not used here because it would show a nullzone of 0.025 as 2 %.
  flt_to_str(joys.joy_null * 100.0f, nz, 3, 3, sf_plain);
  BTN_horz_slider(296.0f, 367.0f, 160.0f, col_assigned, 0.0f, 1.0f, &joys.joy_null, 1,
                  UTL_translate_string("nullzone| { Click here to select the nullzone in the control travel, if any. "
                                       "Zero is recommended normally, but if the joystick input is noisy, some value "
                                       "may be desired here."),
                  nz + " %");
  // Without a joystick there is nothing to centre, so both the advice and the button are left out.
  if (mnw.has_joystick) {
    text(370.0f, 327.0f,
         "Center the joystick and pedals and then hit this button. The current locations will be treated as the "
         "centered locations of your joystick and pedals.",
         400.0f);
    if (BTN_action(370.0f, 287.0f, 0.0f, 0, 1, UTL_translate_string("CENTER YOKE AND PEDALS AND HIT THIS BUTTON"), "-"))
      joys.joys_center();
  }
  // Drawn last, below the sliders, in the space the lower panel provides.
  if (JOY_pfc_in_use()) JOY_pfc_calibration();
}

// Commands that open a group in the basic list get an empty row above.
bool opens_group(const std::string& path)
{
  // Matched against the full command path, so a command that is renamed loses its gap until its
  // entry here is changed too.
  static const char* const firsts[] = {
      "sim/engines/throttle_down",          "sim/engines/TOGA_power",
      "sim/magnetos/magnetos_off",          "sim/starters/engage_starter_1",
      "sim/flight_controls/pitch_trim_up",  "sim/flight_controls/rudder_trim_left",
      "sim/flight_controls/aileron_trim_left", "sim/flight_controls/flaps_up",
      "sim/flight_controls/landing_gear_down", "sim/flight_controls/speed_brakes_down_one",
      "sim/flight_controls/brakes_toggle_regular", "sim/fuel/fuel_tank_selector_lft_one",
      "sim/engines/rockets_up",             "sim/lights/landing_lights_on",
      "sim/lights/landing_light_left",      "sim/systems/yaw_damper_toggle",
      "sim/instruments/map_zoom_in",        "sim/instruments/timer_mode",
      "sim/weapons/weapon_select_down",     "sim/weapons/deploy_chaff",
      "sim/flight_controls/jettison_payload", "sim/flight_controls/ignite_jato",
      "sim/autopilot/hsi_select_nav_1",     "sim/autopilot/fdir_servos_down_one",
      "sim/operation/pause_toggle",         "sim/operation/load_situation_1",
      "sim/general/left_fast",              "sim/general/rot_up",
      "sim/general/rot_up_fast",            "sim/operation/contact_atc"};
  for (const char* f : firsts)
    if (path == f) return true;
  return false;
}

void basic_buttons_tab()
{
  // Static, so the chosen button survives from frame to frame and across tab changes. It is also
  // the index into joy_BUTN_use below.
  static int button_sel = 0;
  BTN_subwin(0.0f, style_plain, 10.0f, 10.0f, -1.0f, 700.0f, "", nullptr, nullptr);
  BTN_select_path_chr(710.0f, 56.0f, opensave_open, situation_file_type, stg.rel_path_sit_1, path_buffer_size, "", 295.0f, 0);
  BTN_select_path_chr(710.0f, 38.0f, opensave_open, situation_file_type, stg.rel_path_sit_2, path_buffer_size, "", 295.0f, 0);
  BTN_select_path_chr(710.0f, 20.0f, opensave_open, situation_file_type, stg.rel_path_sit_3, path_buffer_size, "", 295.0f, 0);
  // Pressing a button on the stick selects it; with no new press the selection stays as it was.
  button_sel = JOY_newly_pressed_button(button_sel);
  BTN_display_number(25.0f, win_h() - 75.0f, static_cast<float>(button_sel), 3, 0,
                     UTL_translate_string("|-joystick button. Hit a button on your joystick. Then click the function "
                                          "you want that button to perform!"),
                     charset_prop);
  // Starts one before the first row, so the first command lands in row 0, or in row 1 if it opens
  // a group.
  int counter = -1;
  // Stops at whichever is shorter, the default list or the loaded commands, so the lookups by i
  // stay inside the command arrays.
  for (int i = 0; i < default_command_count && i < cmnd.count(); ++i) {
    // A command without the joystick flag is skipped before counting and so takes up no row.
    if (!(cmnd.flags[static_cast<std::size_t>(i)] & cmnd_flag_joystick)) continue;
    // A step of 2 leaves the empty row. The gap can fall at the foot of a column: from 37 the
    // counter goes to 39, so row 38 stays empty and the group starts at the top of the next
    // column.
    counter += opens_group(cmnd.paths[static_cast<std::size_t>(i)]) ? 2 : 1;
    // 39 rows to a column: counter 45 is column 1, row 6, at x = 215 and 102 below the first row.
    const float x = 25.0f + 190.0f * static_cast<float>(counter / 39);
    const float y = (win_h() - 100.0f) - 17.0f * static_cast<float>(counter % 39);
    // Every row refers to the same integer, the entry of the selected button, and offers its own
    // command index i, so a button carries one command at a time.
    BTN_is_int(x, y, &joys.joy_BUTN_use[button_sel], i, "|-" + cmnd.descriptions[static_cast<std::size_t>(i)]);
  }
}

}  // namespace

int JOY_newly_pressed_button(int current)
{
  // Runs to the end without stopping: if 3 and 7 go down in the same frame, 7 is returned. A
  // button that is merely held is also set in button_previous and does not count.
  for (int i = 0; i < joy_buttons; ++i)
    if (joys.joystick_button_values[i] && !joys.button_previous[i]) current = i;
  return current;
}

void JOY_assign_axis(int axis, int usage)
{
  // Done before the test for none, so clearing an axis restarts its calibration as well.
  joys.joy_AXIS_use[axis] = usage;
  joys.lo_raw_dat[axis] = joy_raw_low_start;
  joys.hi_raw_dat[axis] = joy_raw_high_start;
  // Any number of axes may be without a function, so choosing none takes nothing from the others.
  if (usage == joy_use_none) return;
  // Skipping the axis itself is essential, as its new usage equals the one being assigned and
  // would be erased. Assigning the combined throttle to axis 2 clears throttle 1 on axis 4 and
  // throttle 2 on axis 5; their calibration is kept.
  for (int j = 0; j < joy_axes; ++j)
    if (j != axis && conflicts(usage, joys.joy_AXIS_use[j])) joys.joy_AXIS_use[j] = joy_use_none;
}

void joys_class::joys_wind()
{
  // Runs before anything is drawn, whichever tab is selected.
  joys_check_axis();
  BTN_fillwin(closable, kind_tabs);
  // The tabs share joyW_tab and each has its own index as value, which the switch below then
  // reads.
  for (int i = 0; i < 6; ++i) BTN_tab(i, 0, &joyW_tab, i, UTL_translate_string(tab_labels[i]));
  switch (joyW_tab) {
    case 0:
      axis_tab();
      break;
    case 1:
      nullzone_tab();
      break;
    case 2:
      basic_buttons_tab();
      break;
    case 3:
      // The advanced button page and the key page are the same window code, told apart by this
      // argument.
      keys.keys_wind(1);
      break;
    case 4:
      keys.keys_wind(0);
      break;
    case 5:
      JOY_equipment_page();
      break;
    // A value outside 0 to 5 leaves just the window frame and the tabs.
    default:
      break;
  }
}
