// The autopilot's mode lamps and its engage and arm buttons: the lamps
// light from the autopilot's modes or show the lamp test, the buttons press
// the autopilot's commands and show each mode off, armed or engaged.
#include "panel/ins_otto_lamps.h"

#include "cmnd/builtin_index.h"
#include "cmnd/cmnd_keystroke.h"
#include "fm/flt.h"
#include "panel/ins_click.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/std_ins.h"
#include "sim/xtim.h"
#include "systems/navi.h"
#include "systems/otto.h"

namespace {

constexpr int fail_autopilot_computer = 110, fail_autopilot_servos = 112, fail_autothrottle = 116;
constexpr int lat_roll = 0, lat_hdg = 1, lat_nav = 2, lat_toga = 10, lat_reentry = 11;
constexpr int vert_pitch = 3, vert_vvi = 4, vert_flch = 5, vert_alt = 6, vert_terrain = 7, vert_gs = 8,
              vert_toga = 10, vert_reentry = 11;
constexpr int localizer_with_gs_a = 6, localizer_with_gs_b = 10;
constexpr float button_half = 12.0f;

// With no aircraft loaded nothing counts as failed.
bool failed(int i) { return !flt.empty() && flt[0].fail.broken(i) != 0; }
bool test_running() { return otto.ann_test_until > xtim.total_running_time; }
bool autothrottle_on() { return otto.autothrottle_enabled != 0 && !failed(fail_autothrottle); }
bool in(int t, int first, int last) { return t >= first && t <= last; }
int yes(bool b) { return b ? 1 : 0; }

// Off, armed or engaged for a mode that is armed first.
int armed_or(bool armed, bool engaged) { return armed ? 1 : (engaged ? 2 : 0); }

}  // namespace

// Armed means that the approach is armed, lateral navigation is armed or engaged, back course is
// off, and the selected source can give a glideslope that is not yet captured.
bool otto_glideslope_armed(int side)
{
  if (otto.approach_armed == 0 || otto.backcourse_on != 0) return false;
  if (otto.hnav_armed == 0 && otto.heading_mode != lat_nav) return false;
  // Once captured the mode is engaged and no longer armed, so the armed annunciator goes out as
  // the engaged one lights.
  if (otto.altitude_mode == vert_gs) return false;
  // The selector value serves twice, as the kind of source and as the index into nav_type. Sides
  // other than 0 read the second selector.
  const int s = navi.hsi_selector[side == 0 ? 0 : 1];
  // Sources 0 and 1 need a tuned type that includes a glideslope; 4 and 5 need a GPS course with
  // vertical guidance. Other selections cannot arm.
  if (s == 0 || s == 1) return navi.nav_type[s] == localizer_with_gs_a || navi.nav_type[s] == localizer_with_gs_b;
  if (s == 4 || s == 5) return navi.nav_type[s] == navi_type_gps_course && navi.gps_has_glideslope != 0;
  return false;
}

// The result is the bare mode state: 0 off, above 0 lit, -1 for a type that is no annunciator.
// Autopilot power, computer failure and the lamp test are left to update_otto_ann.
int otto_ann_value(int type)
{
  const int lat = otto.heading_mode, vert = otto.altitude_mode;
  switch (type) {
    case inst_ott_atr_ann: return yes(autothrottle_on());
    case inst_ott_hdg_ann: return yes(lat == lat_hdg);
    case inst_ott_loc_ann: return yes(lat == lat_nav);
    // Passed on as stored and not reduced to 0 or 1, so the caller has to limit it before using it
    // as a frame.
    case inst_ott_fms_ann: return otto.fms_on;
    case inst_ott_lev_ann: return yes(lat == lat_roll);
    case inst_ott_alt_ann: return yes(vert == vert_alt);
    case inst_ott_vvi_ann: return yes(vert == vert_vvi);
    case inst_ott_gls_ann: return yes(vert == vert_gs);
    case inst_ott_lch_ann:
    case inst_ott_spd_ann: return yes(vert == vert_flch);
    case inst_ott_pit_ann: return yes(vert == vert_pitch);
    case inst_ott_bac_ann: return yes(otto.backcourse_on > 0);
    case inst_ott_app_ann: return yes(lat == lat_nav && otto.approach_armed != 0);
    case inst_ott_loc_ann_arm: return yes(otto.hnav_armed > 0);
    case inst_ott_bac_ann_arm: return yes(otto.backcourse_on != 0 && otto.hnav_armed != 0);
    case inst_ott_gls_ann_arm: return yes(otto_glideslope_armed(navi.instrument_side));
    case inst_ott_alt_ann_arm: return yes(otto.altitude_hold_armed > 0);
    // Lit needs the autopilot fully engaged, working servos and servos not held off; a flight
    // director alone, mode 1, leaves it dark.
    case inst_ott_pwr_ann:
      return yes(otto.autopilot_mode == 2 && !failed(fail_autopilot_servos) && otto.servos_held_off == 0);
    default: return -1;
  }
}

// Finds the button's row by its type, hands back the row's command, then works out the frame: 0
// off, 1 armed, 2 engaged. command may be null when just the frame is wanted.
int otto_eng_frame(int t, const char** command)
{
  const int lat = otto.heading_mode, vert = otto.altitude_mode;
  const bool nav_armed = otto.hnav_armed != 0, on_loc = lat == lat_nav;
  struct row {
    int first, last;
    const char* cmnd;
  };
  // Each row covers a button's style variants as a range, so the enumerators from first to last
  // must stay together. Reentry has a single variant, hence the same value twice. Level change and
  // speed press the same command.
  static constexpr row rows[] = {
      {inst_ott_atr_eng_GA, inst_ott_atr_eng_HM, "sim/autopilot/autothrottle_toggle"},
      {inst_ott_hdg_eng_GA, inst_ott_hdg_eng_HM, "sim/autopilot/heading"},
      {inst_ott_loc_eng_GA, inst_ott_loc_eng_HM, "sim/autopilot/NAV"},
      {inst_ott_fms_eng_GA, inst_ott_fms_eng_HM, "sim/autopilot/FMS"},
      {inst_ott_lev_eng_GA, inst_ott_lev_eng_HM, "sim/autopilot/wing_leveler"},
      {inst_ott_alt_eng_GA, inst_ott_alt_eng_HM, "sim/autopilot/altitude_hold"},
      {inst_ott_vvi_eng_GA, inst_ott_vvi_eng_HM, "sim/autopilot/vertical_speed"},
      {inst_ott_gls_eng_GA, inst_ott_gls_eng_HM, "sim/autopilot/glide_slope"},
      {inst_ott_lch_eng_GA, inst_ott_lch_eng_HM, "sim/autopilot/level_change"},
      {inst_ott_pit_eng_GA, inst_ott_pit_eng_HM, "sim/autopilot/pitch_sync"},
      {inst_ott_spd_eng_GA, inst_ott_spd_eng_HM, "sim/autopilot/level_change"},
      {inst_ott_bac_eng_GA, inst_ott_bac_eng_HM, "sim/autopilot/back_course"},
      {inst_ott_app_eng_GA, inst_ott_app_eng_HM, "sim/autopilot/approach"},
      {inst_ott_reentry_eng_GA, inst_ott_reentry_eng_GA, "sim/autopilot/reentry"},
      {inst_ott_ter_eng_GA, inst_ott_ter_eng_HM, "sim/autopilot/terrain_following"},
      {inst_ott_alt_arm_GA, inst_ott_alt_arm_HM, "sim/autopilot/altitude_arm"},
      {inst_ott_TOGA_eng_GA, inst_ott_TOGA_eng_HM, "sim/autopilot/take_off_go_around"},
  };
  const row* r = nullptr;
  for (const row& e : rows)
    if (in(t, e.first, e.last)) r = &e;
  if (r == nullptr) {
    // Cleared so that a caller is not left with an old command beside the -1.
    if (command != nullptr) *command = nullptr;
    return -1;
  }
  if (command != nullptr) *command = r->cmnd;
  int f = 0;
  // Returns early on purpose of the order: autothrottle does not depend on autopilot_mode or the
  // autopilot computer, and the reset at the end would darken it.
  if (in(t, inst_ott_atr_eng_GA, inst_ott_atr_eng_HM)) return autothrottle_on() ? 2 : 0;
  if (in(t, inst_ott_hdg_eng_GA, inst_ott_hdg_eng_HM)) f = 2 * yes(lat == lat_hdg);
  // armed_or tests armed first, so with NAV engaged and armed at once the button shows frame 1,
  // not 2.
  if (in(t, inst_ott_loc_eng_GA, inst_ott_loc_eng_HM)) f = armed_or(nav_armed, on_loc);
  if (in(t, inst_ott_fms_eng_GA, inst_ott_fms_eng_HM)) f = 2 * otto.fms_on;
  if (in(t, inst_ott_lev_eng_GA, inst_ott_lev_eng_HM)) f = 2 * yes(lat == lat_roll);
  if (in(t, inst_ott_alt_eng_GA, inst_ott_alt_eng_HM)) f = armed_or(otto.altitude_hold_armed != 0, vert == vert_alt);
  if (in(t, inst_ott_vvi_eng_GA, inst_ott_vvi_eng_HM)) f = 2 * yes(vert == vert_vvi);
  // Here engaged is tested first; the armed check is already false once the glideslope is
  // captured.
  if (in(t, inst_ott_gls_eng_GA, inst_ott_gls_eng_HM))
    f = vert == vert_gs ? 2 : yes(otto_glideslope_armed(navi.instrument_side));
  if (in(t, inst_ott_lch_eng_GA, inst_ott_lch_eng_HM) || in(t, inst_ott_spd_eng_GA, inst_ott_spd_eng_HM))
    f = 2 * yes(vert == vert_flch);
  if (in(t, inst_ott_pit_eng_GA, inst_ott_pit_eng_HM)) f = 2 * yes(vert == vert_pitch);
  // Back course and approach borrow the NAV state but need their own switch on: with NAV engaged
  // and back course off, this button stays at 0.
  if (in(t, inst_ott_bac_eng_GA, inst_ott_bac_eng_HM)) f = otto.backcourse_on != 0 ? armed_or(nav_armed, on_loc) : 0;
  if (in(t, inst_ott_app_eng_GA, inst_ott_app_eng_HM)) f = otto.approach_armed != 0 ? armed_or(nav_armed, on_loc) : 0;
  if (t == inst_ott_reentry_eng_GA) f = 2 * yes(lat == lat_reentry && vert == vert_reentry);
  if (in(t, inst_ott_ter_eng_GA, inst_ott_ter_eng_HM)) f = 2 * yes(vert == vert_terrain);
  // This button arms a mode and has no engaged frame, so it stops at 1. The altitude-hold button
  // shows 2 when the altitude is captured.
  if (in(t, inst_ott_alt_arm_GA, inst_ott_alt_arm_HM)) f = yes(otto.altitude_hold_armed != 0);
  if (in(t, inst_ott_TOGA_eng_GA, inst_ott_TOGA_eng_HM)) f = 2 * yes(lat == lat_toga && vert == vert_toga);
  // Must come after the mode tests, since it overrides their result. Mode 1 still shows the modes;
  // below that, or with the computer failed, the buttons go dark.
  if (otto.autopilot_mode < 1 || failed(fail_autopilot_computer)) f = 0;
  return f;
}

// The type is judged by the value alone, so a bad type is reported even with the autopilot off.
void update_otto_ann()
{
  const int type = inst.ins_type;
  const int v = otto_ann_value(type);
  if (v < 0) {
    std_ins_bad_type("Bad update_otto_ann value!", __LINE__);
    return;
  }
  // This branch covers the autothrottle annunciator too, which goes dark with the autopilot off
  // although its button does not.
  if (otto.autopilot_mode < 1 || failed(fail_autopilot_computer)) {
    const bool t = test_running();
    plot_ins_overlay(0.0f, 0.0f, 0.0f, t ? 1.0f : 0.0f, 2.0f, t ? 1 : 0, 0, 0);
    return;
  }
  // The strip has two frames, so a larger stored value is cut to 1.
  plot_ins_overlay(0.0f, 0.0f, 0.0f, static_cast<float>(v > 1 ? 1 : v), 2.0f, v > 0 ? 1 : 0, 0, 0);
}

void update_otto_eng()
{
  const char* command = nullptr;
  // This first call checks the type and fetches the command; its frame is dropped, because a press
  // may change the modes.
  if (otto_eng_frame(inst.ins_type, &command) < 0) {
    std_ins_bad_type("Bad update_otto_eng value!", __LINE__);
    return;
  }
  if (but_bool(0.0f, 0.0f, button_half, 0) != 0) CMND_press_once(CMND_builtin_index(command));
  // Read again after the press, so a mode change that has already taken effect shows in this same
  // frame.
  const int f = otto_eng_frame(inst.ins_type, nullptr);
  // The lamp test shows frame 1 whatever the mode, hiding an engaged frame 2 until the test time
  // has passed.
  if (test_running())
    plot_ins_overlay(0.0f, 0.0f, 0.0f, 1.0f, 3.0f, 1, 0, 0);
  else
    plot_ins_overlay(0.0f, 0.0f, 0.0f, static_cast<float>(f), 3.0f, f > 0 ? 1 : 0, 0, 0);
}
