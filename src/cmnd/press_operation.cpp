/*
 * Binds the sim/operation commands to their press actions. Registration resolves each path in a
 * table to a command index and hands cmnd a function; a later press runs that function, which
 * mostly sets a field of a shared global such as xtim, stg, chec or mnw, or calls the subsystem
 * that does the work. The numbered slider commands get their own loop because their paths are
 * built rather than listed. The same entry point then registers the general, view and map, and
 * replay presses, so its caller gets those too.
 */
#include <string>

#include "cmnd/builtin_actions.h"
#include "cmnd/builtin_index.h"
#include "cmnd/cmnd.h"
#include "cmnd/press_families.h"
#include "cmnd/replay_commands.h"
#include "failures/fail.h"
#include "files/id_lookup.h"
#include "ogl/ogl_screenshot.h"
#include "panel/panel_previews.h"
#include "placement/reset_flt.h"
#include "shell/alerts.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/chec.h"
#include "sim/load_sitmov.h"
#include "sim/qtim.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "ui/wins.h"
#include "utl/dev_console.h"

namespace {

constexpr int situation_type = 14;
constexpr int start_repeat_last = 5;
constexpr int start_default_airport = 8;
constexpr int start_runway = 10;
constexpr int stab_test_requested = 2;
constexpr int days_per_year = 365;

// The notices name where they come from as the alert box shows it.
constexpr const char* notice_source = "OOPS_cpp/cmnd_sim";
// Fixed numbers that go to the alert box beside notice_source. They do not follow the position of
// the calls in this source.
constexpr int cycle_dump_notice_line = 823;
constexpr int stab_notice_line = 831;

// 1 → 2 → 4 → 6 → 1; anything else (paused too) starts again at 1.
float next_speed(float s)
{
  // Exact float comparison works here because 1, 2, 4 and 6 are represented exactly and this
  // function returns those same literals. A speed of 3 matches nothing and becomes 1.
  if (s == 1.0f) return 2.0f;
  if (s == 2.0f) return 4.0f;
  if (s == 4.0f) return 6.0f;
  return 1.0f;
}

void step_date(float days)
{
  // The cast drops the fraction of a day, so 10.7 plus 1 is stored as 11. The loops then wrap the
  // whole number into 0..364: one day before 0 is 364, and one after 364 is 0.
  int d = static_cast<int>(xtim.local_date_days + days);
  while (d < 0) d += days_per_year;
  while (d >= days_per_year) d -= days_per_year;
  xtim.local_date_days = static_cast<float>(d);
}

void pause_toggle()
{
  // While a replay is active the toggle acts on the replay and leaves sim_speed alone: paused
  // becomes forward play, and every other replay state becomes paused. Outside a replay the former
  // speed is not remembered, so pausing at 4 and pressing again resumes at 1.
  if (mnw.replay_state != 0)
    mnw.replay_state = mnw.replay_state == cmnd_rep_pause ? cmnd_rep_play_rfwd : cmnd_rep_pause;
  else
    xtim.sim_speed = xtim.sim_speed == 0.0f ? 1.0f : 0.0f;
}

void load_quick_situation(const char* path)
{
  // The command has no one to answer to, so a failed load goes to the log.
  if (load_sitmov(menu_load_situation, situation_type, path) == 0)
    xer_write("I could not load the situation file: " + std::string(path) + "\n");
}

void go_to_default()
{
  // The focused aircraft's position is passed along with the airport id. With no focused aircraft
  // the lookup gets 0, 0 instead.
  const flt_class* f = focused_flt();
  int index = 0;
  if (get_index_from_id(apt_path_def, id_kind_airport, &index, f ? f->lat_deg : 0.0f, f ? f->lon_deg : 0.0f, nullptr,
                        nullptr, nullptr, nullptr) == id_kind_none)
    return;
  // Reached only when the lookup found something, so a failed one leaves both the current airport
  // and the flight as they were. The airport is set before the flight is started from it.
  stg.current_apt = index;
  reset_flt.init_flt_p_any(fp, start_default_airport);
}

void step_checklist(int by)
{
  // Stepping back from the first item stays on it, and the item is spoken again. The slot test
  // after the clamps keeps the read inside the item array even when item_count is as large as the
  // array.
  chec.item_index += by;
  if (chec.item_index < 0) chec.item_index = 0;
  if (chec.item_index > chec.item_count) chec.item_index = chec.item_count;
  if (chec.item_index < chec_item_slots)
    soun.SPEECH_speakstring(chec.items[static_cast<std::size_t>(chec.item_index)], 0);
}

void cycle_dump()
{
  __MACIBM_alert(0, "I will dump all the data for the next cycle of Zarvex to the file 'Cycle Dump.txt'.",
                 "This will include all the angles of attack, forces, velocities, etc. for this instant in time.",
                 "Quit Zarvex and open the file 'Cycle Dump.txt' with a word processor to read the resultant file.",
                 "Be sure to turn off text-wrapping in your word processor or allow very wide text area for the "
                 "file to look right.",
                 t_warn, notice_source, cycle_dump_notice_line);
  // The request goes to the first aircraft, whatever the focus. With no aircraft loaded the notice
  // still appears but nothing is requested.
  if (!flt.empty()) flt[0].cycle_dump_request = 1;
}

void stab_test(int& state)
{
  // state refers to the heading or the pitch field in stg, chosen by the table entry, so both
  // tests share this function and its notice.
  state = stab_test_requested;
  __MACIBM_alert(0,
                 "The aircraft must now be in trimmed, level flight. It must be in trimmed, level, un-accelerated "
                 "flight BEFORE you select this menu-option.",
                 "The controls should be centered, with the exception of any trim needed to hold level, "
                 "un-accelerated flight. The autopilot MAY be on, since it will not have time to affect the test "
                 "results.",
                 "I shall now instantly displace the nose exactly 1 degree, and look at the instantaneous "
                 "acceleration back to trim of the craft, before the autopilot can respond.",
                 "By looking at that acceleration, I will know the stability derivative. I will output my findings "
                 "to the end of the text file 'Cycle Dump.txt' for you to see.",
                 t_warn, notice_source, stab_notice_line);
}

struct press_rec {
  const char* path;
  void (*act)();
};

// The lambdas capture nothing, which is what lets them convert to the plain function pointer in
// press_rec. An action that needs a captured value has to be registered separately, as the sliders
// are.
const press_rec operation_presses[] = {
    {"sim/operation/screenshot", [] { OGL_screenshot(1); }},
    {"sim/operation/quicktime_record_toggle", [] { qtim.mov_toggle(1); }},
    {"sim/operation/quit", [] { app_done = 1; }},
    {"sim/operation/pause_toggle", pause_toggle},
    {"sim/operation/freeze_toggle", [] { xtim.ground_speed = xtim.ground_speed == 0.0f ? 1.0f : 0.0f; }},
    {"sim/operation/ground_speed_change", [] { xtim.ground_speed = next_speed(xtim.ground_speed); }},
    {"sim/operation/flightmodel_speed_change", [] { xtim.sim_speed = next_speed(xtim.sim_speed); }},
    {"sim/operation/load_situation_1", [] { load_quick_situation(stg.rel_path_sit_1); }},
    {"sim/operation/load_situation_2", [] { load_quick_situation(stg.rel_path_sit_2); }},
    {"sim/operation/load_situation_3", [] { load_quick_situation(stg.rel_path_sit_3); }},
    {"sim/operation/close_windows", [] { wins.start_win(0); }},
    {"sim/operation/date_down", [] { step_date(-1.0f); }},
    {"sim/operation/date_up", [] { step_date(1.0f); }},
    {"sim/operation/go_to_default", go_to_default},
    {"sim/operation/reset_to_runway",
     [] { reset_flt.init_flt_p_apt(fp, start_runway, reset_flt.apt, reset_flt.rwy, reset_flt.backwards, false); }},
    {"sim/operation/reset_flight", [] { reset_flt.init_flt_p_any(fp, start_repeat_last); }},
    {"sim/operation/fail_system", [] { fail.fail_now_hit = 1; }},
    {"sim/operation/fix_all_systems", [] { fail.fail_reset(fp, 1); }},
    {"sim/operation/text_file_toggle", [] { chec.text_shown = !chec.text_shown; }},
    {"sim/operation/checklist_toggle", [] { chec.list_shown = !chec.list_shown; }},
    {"sim/operation/checklist_next", [] { step_checklist(1); }},
    {"sim/operation/checklist_previous", [] { step_checklist(-1); }},
    {"sim/operation/cycle_dump", cycle_dump},
    {"sim/operation/make_panel_previews", save_panel_textures},
    {"sim/operation/stab_deriv_heading", [] { stab_test(stg.stab_hdng_test); }},
    {"sim/operation/stab_deriv_pitch", [] { stab_test(stg.stab_ptch_test); }},
    {"sim/operation/test_data_ref", [] { toggle_switch(stg.test_data_ref); }},
    {"sim/operation/dev_console", DebugConsoleToggle},
};

// Pads to two digits to match the command names: 3 gives slider_03 and 12 gives slider_12.
std::string slider_path(int n) { return std::string("sim/operation/slider_") + (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

void CMND_register_press_operation()
{
  for (const press_rec& r : operation_presses) cmnd.set_press(CMND_builtin_index(r.path), r.act);
  for (int n = 1; n <= flt_sliders; ++n)
    cmnd.set_press(CMND_builtin_index(slider_path(n)), [n] {
      // Focus is looked up at each press, not at registration, so the switch follows the aircraft
      // focused at that moment, and without one nothing happens. Command numbers start at 1 and
      // the array at 0, so slider_01 toggles element 0.
      if (flt_class* f = focused_flt()) toggle_switch(f->custom_slider_on[n - 1]);
    });
  CMND_register_press_general();
  CMND_register_press_view_map();
  CMND_register_press_replay();
}
