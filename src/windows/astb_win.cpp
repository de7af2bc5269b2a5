// The artificial stability, autopilot and governor constants of a design,
// one page per tab, each field writing its constant at once.
#include <algorithm>
#include <string>

#include "shell/shell_globals.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_window.h"
#include "ui/btn_frame.h"
#include "ui/undo_app_hooks.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "veh/veh.h"
#include "windows/astb_app_hooks.h"
#include "windows/fwin.h"

namespace {

using fld = float veh_class::*;

// Fields refer to these texts by position, so an entry inserted or removed in the middle shifts
// the label of each field that uses a later one. Entry 1 belongs to the check box of the stability
// page, and several entries serve more than one field: entry 2, for example, labels each raw stick
// share.
constexpr const char* labels[] = {
    "",
    "|low-speed artificial stability tracks pitch and roll, not pitch and roll rates { If you check this box, the artificial stability system will command a pitch and roll with joystick input, not a pitch and roll RATE. In the case that you are tracking pitch and roll, not pitch and roll RATE, simply center your joystick to level the craft! This is an easier system to fly in the aircraft.",  // 1,
    "raw stick input|(part) { If this number is 1.0, then ALL of your stick input will be added to the results of the equations at right. if this number is 0.0, then NONE of your stick input will be added to the equations at right. Enter some fraction in between if you want your stick to have a partial direct impact.",  // 2,
    "pitch|target deg/sec pitch rate { The artificial stability system will attempt to give you this pitch rate with full-scale control deflection when in the low-speed mode, as defined above.",  // 3,
    "heading|target deg/sec yaw rate { The artificial stability system will attempt to give you this yaw rate with full-scale control deflection when in the low-speed mode, as defined above.",  // 4,
    "roll|target deg/sec roll rate { The artificial stability system will attempt to give you this roll rate with full-scale control deflection when in the low-speed mode, as defined above.",  // 5,
    "pitch|target with fully-deflected stick { Move the stick all the way and the nose will raise or lower this many degrees.",  // 6,
    "roll|target with fully-deflected stick { Move the stick all the way and the wings will roll this many degrees.",  // 7,
    "|fraction deflection per degree per second difference { This indicates how much the artificial stability system will move the controls (in addition to your own input) to obtain the aircraft rotations specified at left. The larger the number, the more aggressively the artificial stab system will move the controls to try to get the commanded pitch, heading, or roll.",  // 8,
    "|fraction deflection per degree difference { This indicates how much the artificial stability system will move the controls (in addition to your own input) to obtain the aircraft rotations specified at left. The larger the number, the more aggressively the artificial stab system will move the controls to try to get the commanded pitch, heading, or roll.",  // 9,
    "|THIS LOW-SPEED SYSTEM is in use below this speed { This is the airspeed (in knots indicated) below which the low-speed stability system will be in place. The stability system will phase smoothly between the low and high speeds.",  // 10,
    "pitch|target G-load { The artificial stability system will attempt to give you this G-load with full-scale control deflection when in the high-speed mode, as defined above.",  // 11,
    "|fraction deflection per G-unit difference { This indicates how much the artificial stability system will move the controls (in addition to your own input) to obtain the aircraft rotations specified at left. The larger the number, the more aggressively the artificial stab system will move the controls to try to get the commanded pitch, heading, or roll.",  // 12,
    "|fraction deflection per G per second { This indicates how much the artificial stability system will move the controls (in addition to your own input) to obtain the aircraft G-load specified at left. The larger the number, the more aggressively the artificial stab system will move the controls to try to get the commanded pitch, heading, or roll.",  // 13,
    "pitch|target deg angle of attack { The artificial stability system will attempt to give you this angle of attack with full-scale control deflection when in the high-speed mode, as defined above.",  // 14,
    "|fraction deflection per degree per second { This indicates how much the artificial stability system will move the controls (in addition to your own input) to obtain the aircraft rotations specified at left. The larger the number, the more aggressively the artificial stab system will move the controls to try to get the commanded pitch, heading, or roll.",  // 15,
    "|THIS HIGH-SPEED SYSTEM is in use above this speed { This is the airspeed (in knots indicated) above which the high-speed stability system will be in place. The stability system will phase smoothly between the low and high speeds.",  // 16,
    "heading|target deg sideslip { The artificial stability system will attempt to give you this sideslip with full-scale control deflection when in the high-speed mode, as defined above.",  // 17,
    "roll|target deg/sec roll rate { The artificial stability system will attempt to give you this roll rate with full-scale control deflection when in the high-speed mode, as defined above.",  // 18
};

// The kind of a field settles its digits, decimals and bounds through format_of, and stick also
// decides how its label is fetched in draw_fields.
enum form { target, target_g, gain, threshold, stick };

// Describes one number cell without naming an aircraft: member is a pointer to a member of
// veh_class, joined to a concrete object only in draw_fields. label is an index into labels, not a
// text.
struct field {
  fld member;
  float x, y;
  form kind;
  int label;
};

// Digits, decimals and bounds of each kind of field.
struct format {
  int digits, decimals;
  float lo, hi;  // hi below lo: the largest the cells show, signed when lo is -1
  bool is_signed;
};
// Gives the entry limits for a kind of field. Where the upper bound comes from BTN_number_limit,
// it is asked with the same digits and decimals as the field itself, so changing the width of a
// cell means changing both places together.
format format_of(form f)
{
  switch (f) {
    case target: return {3, 0, 0.0f, BTN_number_limit(3, 0), false};
    case target_g: return {3, 1, 0.0f, BTN_number_limit(3, 1), false};
    // The one kind with a symmetric range, so a gain can be entered with either sign.
    case gain: return {5, 4, -BTN_number_limit(5, 4), BTN_number_limit(5, 4), true};
    // The lower bound is -1 rather than 0, so a speed threshold can be set just below zero.
    case threshold: return {4, 0, -1.0f, 9999.0f, false};
    // A share of the stick input, hence 0 to 1: 0.25 would pass on a quarter of it.
    case stick: return {3, 2, 0.0f, 1.0f, false};
  }
  return {3, 0, 0.0f, 0.0f, false};
}

// Column positions shared by the stability tables, so that the same sort of constant lines up from
// row to row. Moving one moves its column in both the low-speed and the high-speed box.
constexpr float stick_x = 80, target_x = 220, angle_x = 370, rate_x = 570, speed_x = 810;

// Pitch at 555 and roll at 455, shown while the check box is off. Targets here are rates in
// degrees per second, so the angle column stays empty; the gap at 505 is filled by the heading
// row.
const field lo_rate_rows[] = {
    {&veh_class::acf_ASlo_ptch_rat, stick_x, 555, stick, 2},
    {&veh_class::acf_ASlo_max_thedot, target_x, 555, target, 3},
    {&veh_class::acf_ASlo_thedot_k, rate_x, 555, gain, 8},
    {&veh_class::acf_ASlo_the_V, speed_x, 555, threshold, 10},
    {&veh_class::acf_ASlo_roll_rat, stick_x, 455, stick, 2},
    {&veh_class::acf_ASlo_max_phidot, target_x, 455, target, 5},
    {&veh_class::acf_ASlo_phidot_k, rate_x, 455, gain, 8},
    {&veh_class::acf_ASlo_phi_V, speed_x, 455, threshold, 10},
};
// Replaces the table above when the check box is on, with targets as angles and an added gain on
// the angle error. The stick shares, the rate gains and the speeds are the same members in both
// tables, so what was entered there is kept when the box is switched.
const field lo_attitude_rows[] = {
    {&veh_class::acf_ASlo_ptch_rat, stick_x, 555, stick, 2},
    {&veh_class::acf_ASlo_max_the, target_x, 555, target, 6},
    {&veh_class::acf_ASlo_the_k, angle_x, 555, gain, 9},
    {&veh_class::acf_ASlo_thedot_k, rate_x, 555, gain, 8},
    {&veh_class::acf_ASlo_the_V, speed_x, 555, threshold, 10},
    {&veh_class::acf_ASlo_roll_rat, stick_x, 455, stick, 2},
    {&veh_class::acf_ASlo_max_phi, target_x, 455, target, 7},
    {&veh_class::acf_ASlo_phi_k, angle_x, 455, gain, 9},
    {&veh_class::acf_ASlo_phidot_k, rate_x, 455, gain, 8},
    {&veh_class::acf_ASlo_phi_V, speed_x, 455, threshold, 10},
};
// The heading row tracks the yaw rate in both forms.
const field lo_heading_row[] = {
    {&veh_class::acf_ASlo_hdng_rat, stick_x, 505, stick, 2},
    {&veh_class::acf_ASlo_max_psidot, target_x, 505, target, 4},
    {&veh_class::acf_ASlo_psidot_k, rate_x, 505, gain, 8},
    {&veh_class::acf_ASlo_psi_V, speed_x, 505, threshold, 10},
};
// Pitch takes up two rows here, one for G-load at 375 and one for angle of attack at 325, but has
// only one stick share and one speed, both placed on the second row.
const field hi_rows[] = {
    {&veh_class::acf_AShi_max_G, target_x, 375, target_g, 11},
    {&veh_class::acf_AShi_G_k, angle_x, 375, gain, 12},
    {&veh_class::acf_AShi_Gdot_k, rate_x, 375, gain, 13},
    {&veh_class::acf_AShi_ptch_rat, stick_x, 325, stick, 2},
    {&veh_class::acf_AShi_max_alpha, target_x, 325, target, 14},
    {&veh_class::acf_AShi_alpha_k, angle_x, 325, gain, 9},
    {&veh_class::acf_AShi_alphadot_k, rate_x, 325, gain, 15},
    {&veh_class::acf_AShi_the_V, speed_x, 325, threshold, 16},
    {&veh_class::acf_AShi_hdng_rat, stick_x, 275, stick, 2},
    {&veh_class::acf_AShi_max_beta, target_x, 275, target, 17},
    {&veh_class::acf_AShi_beta_k, angle_x, 275, gain, 9},
    {&veh_class::acf_AShi_betadot_k, rate_x, 275, gain, 15},
    {&veh_class::acf_AShi_psi_V, speed_x, 275, threshold, 16},
    {&veh_class::acf_AShi_roll_rat, stick_x, 225, stick, 2},
    {&veh_class::acf_AShi_max_phidot, target_x, 225, target, 18},
    {&veh_class::acf_AShi_phidot_k, rate_x, 225, gain, 8},
    {&veh_class::acf_AShi_phi_V, speed_x, 225, threshold, 16},
};

// Rows share a width of three digits, so only the decimals are stored. These labels are texts of
// their own and not indices into the table used by the stability page.
struct ap_field {
  fld member;
  float x, y;
  int decimals;  // -1: bounded 1 to 999 with none after the point
  const char* label;
};
// The rows marked -1 are the errors for full deflection, the tune-times and the two CDI gains.
// Their lower bound of 1 means that none of them can be entered as zero, while the prediction
// times, the throttle rate and the pitch per knot can.
const ap_field autopilot_rows[] = {
    {&veh_class::acf_ott_asi_thro_per_sec, 120, 565, 2, "throttle control per second|(fraction of throttle to allow per second)"},
    {&veh_class::acf_ott_asi_sec_into_future, 440, 565, 0, "speed prediction|(how far in advance to predict the speed, seconds)"},
    {&veh_class::acf_ott_asi_kts_off_for_full_def, 440, 515, -1, "speed error for full throttle|(how many knots off for full throttle, knots)"},
    {&veh_class::acf_ott_phi_sec_into_future, 120, 450, 1, "roll prediction|(how far into the future to look to anticipate reaction, seconds)"},
    {&veh_class::acf_ott_phi_deg_off_for_full_def, 440, 450, -1, "roll error for full aileron|(how much error will result in full deflection, degrees)"},
    {&veh_class::acf_ott_phi_sec_to_tune, 120, 400, -1, "roll tune-time|(how long to take to apply fine-tuning, seconds)"},
    {&veh_class::acf_ott_loc_sec_into_future, 120, 350, 0, "localizer CDI prediction|(how far into the future to look to anticipate reaction, seconds)"},
    {&veh_class::acf_deg_psi_per_deg_def, 440, 350, -1, "localizer CDI gain|(degrees heading change per degree deflection)"},
    {&veh_class::acf_ott_the_sec_into_future, 120, 285, 1, "pitch prediction|(how far into the future to look to anticipate reaction, seconds)"},
    {&veh_class::acf_ott_the_deg_off_for_full_def, 440, 285, -1, "pitch error for full elevator|(how much error will result in full deflection, degrees)"},
    {&veh_class::acf_ott_the_sec_to_tune, 120, 235, -1, "pitch tune-time|(how long to take to apply fine-tuning, seconds)"},
    {&veh_class::acf_ott_gls_sec_into_future, 120, 185, 0, "glideslope CDI prediction|(how far into the future to look to anticipate reaction, seconds)"},
    {&veh_class::acf_deg_the_per_deg_def, 440, 185, -1, "glideslope CDI gain|(degrees pitch change per degree deflection)"},
    {&veh_class::acf_ott_the_deg_per_kt, 120, 135, 2, "pitch degrees per knot|(how many degrees to change pitch per knot offset for speed-hold-with-pitch operations)"},
};

// Only the height differs between the cells; governor_page gives the three fields the same x,
// width and bounds.
struct govnr_field {
  fld member;
  float y;
  const char* label;
};
const govnr_field governor_rows[] = {
    {&veh_class::acf_govnr_del, 565, "displacement term|throttle increment per RPM difference from redline"},
    {&veh_class::acf_govnr_dot, 515, "rate term|throttle increment per RPM rate of change from redline"},
    {&veh_class::acf_govnr_jrk, 465, "acceleration term|throttle increment per RPM acceleration of rate from redline"},
};

constexpr int box_style = 16;
constexpr int frame_style = 18;
// The same spot is used on each page, which works because only one tab is drawn in a frame.
constexpr float check_x = 40, check_y = 615;

// One number field; an edit completes the screen's undo step in the frame.
void number(float x, float y, float* value, int digits, int decimals, float lo, float hi, const std::string& label)
{
  // A null name means that the program records no undo step; the field then still edits its value,
  // and only the completion is left out.
  const char* undo = APP_astb_undo_name();
  if (BTN_flt_range(x, y, value, digits, decimals, lo, hi, label, undo) != 0 && undo != nullptr) UNDO_CompleteCommand();
}

// The undo step begins on the state before the click.
void check(int* flag, const std::string& label)
{
  // BTN_bool changes the flag itself, so the old value has to be saved before the call or it could
  // not be put back for the undo step.
  const int before = *flag;
  const char* undo = APP_astb_undo_name();
  if (BTN_bool(check_x, check_y, flag, label, 0) == 0 || undo == nullptr) return;
  // On a click from 0 to 1 the flag goes back to 0, the undo step begins on that, then 1 is stored
  // again and the step is completed. Without the detour the step would begin on a state that
  // already holds the change.
  const int after = *flag;
  *flag = before;
  UNDO_BeginCommand(undo);
  *flag = after;
  UNDO_CompleteCommand();
}

// Draws count cells from a table and lets each write directly into v. rows must hold at least
// count entries, which the callers ensure by passing std::size of the same array.
void draw_fields(veh_class& v, const field* rows, std::size_t count)
{
  for (std::size_t i = 0; i < count; ++i) {
    const field& f = rows[i];
    const format fm = format_of(f.kind);
    // The raw stick shares keep their labels untranslated.
    const std::string label = f.kind == stick ? labels[f.label] : UTL_translate_string(labels[f.label]);
    // v.*f.member picks the constant out of this aircraft; its address goes down to the button, so
    // an edit lands in the design without a copy back.
    number(f.x, f.y, &(v.*f.member), fm.digits, fm.decimals, fm.lo, fm.hi, label);
  }
}

float full_width() { return -1.0f; }

void stability_page(veh_class& v, float reserve)
{
  BTN_frame2(frame_style, 10.0f, 10.0f, wins.box_dx - 20.0f, 180.0f, "", 1.0f);
  // The boxes are stacked from the bottom up: this one fills in wy, and the low-speed box below
  // starts at that height. Swapping the two calls would place the low-speed box by a stale
  // position.
  BTN_subwin(reserve, box_style, 10.0f, 200.0f, full_width(), 220.0f,
             UTL_translate_string("HIGH-SPEED SYSTEM (for airplanes... tries to give constant angle of attack, sideslip, and roll-rate)"),
             &wx, &wy);
  BTN_subwin(reserve, box_style, 10.0f, wy, full_width(), 168.0f,
             UTL_translate_string("LOW-SPEED SYSTEM (for helos and VTOLS... tries to give constant pitch, yaw, and roll-rates)"),
             &wx, &wy);
  // Comes before the rows are chosen, so a click on the box already switches the table in the same
  // frame.
  check(&v.acf_lo_speed_is_position, UTL_translate_string(labels[1]));
  if (v.acf_lo_speed_is_position == 0)
    draw_fields(v, lo_rate_rows, std::size(lo_rate_rows));
  else
    draw_fields(v, lo_attitude_rows, std::size(lo_attitude_rows));
  draw_fields(v, lo_heading_row, std::size(lo_heading_row));
  draw_fields(v, hi_rows, std::size(hi_rows));
  // Each high-speed system takes over at least a knot above its low-speed one.
  for (auto [lo, hi] : {std::pair{&veh_class::acf_ASlo_the_V, &veh_class::acf_AShi_the_V},
                        {&veh_class::acf_ASlo_psi_V, &veh_class::acf_AShi_psi_V},
                        {&veh_class::acf_ASlo_phi_V, &veh_class::acf_AShi_phi_V}})
    if (v.*lo + 1.0f > v.*hi) v.*hi = v.*lo + 1.0f;
  // Called after the speeds are put in order, so it is given the corrected values. With a
  // low-speed limit of 80 and a high-speed limit of 60, the high one has become 81 by now. The
  // correction runs in each frame of this page, not just after an edit, and it moves the
  // high-speed value, never the low-speed one.
  APP_astb_explanations(v);
}

// Draws three boxes, each starting at the height the one before it left in wy, then the check box
// and, if that is on, the fields. The rows have fixed heights of their own, so a change to a box
// height does not move them.
void autopilot_page(veh_class& v, float reserve)
{
  BTN_subwin(reserve, box_style, 10.0f, 110.0f, full_width(), 208.0f, "", &wx, &wy);
  BTN_subwin(reserve, box_style, 10.0f, wy, full_width(), 155.0f, "", &wx, &wy);
  BTN_subwin(reserve, box_style, 10.0f, wy, full_width(), 105.0f, "", &wx, &wy);
  check(&v.acf_custom_autopilot, "|use custom autopilot constants");
  // With the box off, set_cus_auto runs in each frame the page is drawn and the fields are left
  // out, so the constants cannot be edited here until the box is on.
  if (v.acf_custom_autopilot == 0) {
    v.set_cus_auto();
    return;
  }
  for (const ap_field& f : autopilot_rows) {
    // A marker of -1 turns into no decimals and a range of 1 to 999; a value of 2 keeps two
    // decimals and a range from 0 to what three digits with two decimals can hold. The marker must
    // be replaced before the call, or it would be passed on as a number of decimals.
    const bool bounded = f.decimals < 0;
    const int decimals = bounded ? 0 : f.decimals;
    number(f.x, f.y, &(v.*f.member), 3, decimals, bounded ? 1.0f : 0.0f,
           bounded ? 999.0f : BTN_number_limit(3, decimals), UTL_translate_string(f.label));
  }
}

void governor_page(veh_class& v, float reserve)
{
  BTN_subwin(reserve, box_style, 10.0f, 440.0f, full_width(), 158.0f, "", &wx, &wy);
  check(&v.acf_custom_govnr, UTL_translate_string("|use custom FADEC constants"));
  // Follows the same pattern as the autopilot page: while the box is off, set_cus_govnr is called
  // in each frame and the three terms are not shown.
  if (v.acf_custom_govnr == 0) {
    v.set_cus_govnr();
    return;
  }
  for (const govnr_field& f : governor_rows)
    number(100.0f, f.y, &(v.*f.member), 4, 3, 0.0f, BTN_number_limit(4, 3), UTL_translate_string(f.label));
}

}  // namespace

// Entry point for one frame of the screen. tab picks the page, reserve is handed on to the boxes
// of that page, and shift moves the whole drawing vertically for the length of this call.
void fwin_class::astb_win(int tab, float reserve, float shift)
{
  // Turns away a tab without a page before the shared origin is touched, and an empty veh before
  // its first element is taken.
  if (tab < 0 || tab > 2 || veh.empty()) return;
  veh_class& v = veh[0];
  // The origin and the mouse move by opposite amounts: for a shift of 30 the drawing goes up by 30
  // and mouse_y drops by 30, so the pointer still meets the buttons where they appear.
  wins.org_y += shift;
  mnw.mouse_y -= shift;
  if (tab == 0) stability_page(v, reserve);
  if (tab == 1) autopilot_page(v, reserve);
  if (tab == 2) governor_page(v, reserve);
  // Both values are shared with other code and must be put back. The early returns of the pages
  // only leave their own functions, so these lines are still reached; a return added between the
  // two pairs would leave the shift in place.
  wins.org_y -= shift;
  mnw.mouse_y += shift;
}
