#include "shell/event_proc.h"

#include <sys/select.h>

#include "fm/flt.h"
#include "input/keys.h"
#include "net/inet.h"
#include "ogl/gl_ext.h"
#include "plugins/zvpm_bridge.h"
#include "shell/cons.h"
#include "shell/frame_data_output.h"
#include "shell/frame_parts.h"
#include "shell/replay_sampling.h"
#include "shell/shell_globals.h"
#include "shell/standard_gui.h"
#include "shell/thread_wrapper.h"
#include "shell/x_input.h"
#include "sim/app_update.h"
#include "sim/flight_test.h"
#include "sim/qtim.h"
#include "sim/what.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "tex/tex_obj.h"
#include "tiles/ren_region.h"
#include "ui/focus_ring.h"
#include "ui/mbar.h"
#include "ui/wins.h"
#include "utl/runloop.h"
#include "utl/stats.h"
#include "utl/threadpool.h"

namespace {

constexpr long input_wait_us = 16000;
constexpr int zvp_event_frame = 9;
constexpr int runloop_tasks_per_frame = 10;

void clear_frame_input()
{
  mnw.cursor_kind = 0;
  return_hit = 0;
  escape_hit = 0;
  delete_hit = 0;
  mnw.mouse_went_down = 0;
  mnw.mouse_went_up = 0;
  mnw.key_went_down = 0;
}

// Waits for the X connection to have input: up to 16 ms under the alert
// box (and always in the editors), else not at all. Failures do not matter:
// the queue is drained either way.
void wait_for_input(bool wait)
{
  if (!cons.display) return;
  const int fd = ConnectionNumber(cons.display);
  fd_set read_set;
  FD_ZERO(&read_set);
  FD_SET(fd, &read_set);
  timeval timeout{0, wait ? input_wait_us : 0};
  select(fd + 1, &read_set, nullptr, nullptr, &timeout);
}

void drain_events(int console)
{
  XEvent event;
  while (XCheckIfEvent(cons.display, &event, LIN_handlewin, reinterpret_cast<XPointer>(cons.window[console])))
    LIN_handleevt(&event, console);
}

void handle_x_events(bool wait)
{
  wait_for_input(wait);
  if (!cons.display) return;
  drain_events(0);
  // The predicate takes every event, so the first loop has emptied the queue.
  if (cons.num_cons(-1) == 2) drain_events(1);
}

}  // namespace

void MACIBM_event_proc()
{
  static int win_started = 0;
  const app_frame_parts& parts = APP_frame_parts();

  xtim.profile_chart("init", 0);
  clear_frame_input();
  if (wins.cur_win == -1) wins.cur_win = 0;
  if (!win_started) {
    win_started = 1;
    wins.start_win(wins.cur_win);
  }

  handle_x_events(!parts.world || wins.cur_win == alert_box_window);
  xtim.profile_chart("event", 0);

  if (parts.world) {
    inet.inet_listen();
    if (mnw.mouse_went_down) soun.SOUND_set(sound_slot_click, 1.0f, 1.0f);
  }
  xtim.xtim_update();
  keys.run_repeat_keys();
  if (mbar.mbar_in_any_menu()) MACIBM_handle_click();
  if (parts.world) ZVPEventHook(zvp_event_frame, xtim.real_elapsed_time, 0.0f, 0, 0);
  BTN_begin_focus_ring();
  if (!wins.modal) {
    APP_update();
    xtim.first_frame = 0;
  }
  standard_gui();
  qtim.mov_per_frame();
  xtim.profile_chart("sbuff", 0);

  const bool alert_up = wins.cur_win == alert_box_window;
  if (parts.world) {
    UTL_stat::reset_stats(stat_per_frame);
    UTL_stat::reset_stats(stat_per_second);
    ren.tris_last_frame = ren.tris_this_frame;
    ren.tris_this_frame = 0;
    // Under the alert box nothing new starts: no scenery loads, pool work
    // or run-loop tasks while the user reads it.
    if (!alert_up) master_region.load_dsf_per_frame();
    if (!glExt.threaded_avail && g_threadpool && !alert_up) g_threadpool->help_a_bit();
    if (!alert_up) UTL_runloop_run(runloop_tasks_per_frame);
  }
  TEX_obj::delete_some_texes();
  xtim.profile_chart("oglwork", 0);

  if (parts.world) {
    const int recording = what.aircraft_recording_data_now();
    if (recording) replay_sample_aircraft();
    frame_data_output(recording);
    TEST_sample_per_frame();
  }
  xtim.profile_chart("finish", 1);
}
