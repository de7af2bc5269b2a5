#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "atc/atc_per_frame.h"
#include "failures/fail.h"
#include "files/file_ops_listing.h"
#include "files/nearest_apt.h"
#include "fm/flit_per_frame.h"
#include "fm/flt.h"
#include "input/joys.h"
#include "net/inet.h"
#include "net/inet_roles.h"
#include "ogl/ogl_back_tex.h"
#include "ogl/ogl_viewport.h"
#include "ogl/standard_ogl_state.h"
#include "plugins/zvpm_host_calls.h"
#include "render/ren_water.h"
#include "shell/alerts.h"
#include "shell/cons.h"
#include "shell/frame_parts.h"
#include "shell/mouse_help.h"
#include "shell/shell_globals.h"
#include "sim/app_update.h"
#include "sim/auto_view.h"
#include "sim/fms_plan.h"
#include "sim/snap.h"
#include "sim/snap_io.h"
#include "sim/snap_net.h"
#include "sim/stat.h"
#include "sim/xtim.h"
#include "sky/puff.h"
#include "tiles/ren_region.h"
#include "ui/btn_opensave.h"
#include "ui/wins.h"
#include "ui/wins_table.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "views/pmap.h"
#include "weapons/anim.h"
#include "weapons/boat.h"
#include "weather/wxr_display.h"
#include "world/world_scene.h"

UTL_stat gKillFM("perf/kill_fm", stat_control, 0.0f);

namespace {

constexpr int load_kind_computer_flown = 7;
constexpr int window_map = 15;
constexpr int map_tab_textured = 4;
constexpr int world_console = 1;
constexpr int main_console = 0;

// A stage of the frame profiler; nothing at all while it is off.
void mark(const char* stage)
{
  if (mnw.dump_timer_data) xtim.profile_chart(stage, 0);
}

// One due aircraft snapshot to one machine; the calls are spread through
// the frame so that the sends are too.
void send_snapshot() { snap_class::snap_net_per_acf(); }

// The computer-flown slots get aircraft of their own, unless the network
// supplies the other aircraft (a multiplayer session, or this machine
// showing a master's flight or instructing one): then every slot the
// network does not drive is let go.
void fill_or_release_slots()
{
  const int slots = std::min({stg.num_acf, static_cast<int>(flt.size()), static_cast<int>(veh.size())});
  const bool network_supplies =
      inet_any_in_use(inet_players) || inet_any_in_use(inet_my_master) || inet_any_in_use(inet_masters);
  for (int s = 1; s < slots; ++s) {
    flt_class& f = flt[static_cast<std::size_t>(s)];
    if (network_supplies) {
      if (f.update_type != flt_kind_network) f.update_type = flt_kind_empty;
      continue;
    }
    if (f.update_type != flt_kind_empty) continue;
    veh_class& design = veh[static_cast<std::size_t>(s)];
    if (stg.save_acf_sel && !design.acf_path_rel.empty())
      design.load_veh(load_kind_computer_flown, 0);
    else
      f.get_random_plane(load_kind_computer_flown);
  }
}

// The view state to every extra visual, 40 times a second.
void send_view_state()
{
  if (!xtim.real_tick[tick_0_025s]) return;
  for (int c = inet_visuals.first; c <= inet_visuals.last; ++c)
    if (inet.is_active(c)) net_stat.io_zoom(0, c);
}

// Water, animals, puffs and boats move only while the world is drawn;
// failures and the weather always do.
void advance_world(bool world_drawn)
{
  if (world_drawn) {
    REN_do_water_per_frame();
    anim.anim_per_frame();
    send_snapshot();
    puff.puff_per_frame();
    send_snapshot();
    boat_class::boat_per_frame();
    send_snapshot();
    fail.fail_per_frame(0);
    send_snapshot();
    wxr_display.wxr_display_math_per_frame();
    const flt_class& user = flt.front();
    master_region.start_processing_per_frame(static_cast<float>(user.local_x), static_cast<float>(user.local_z), 0);
  } else {
    fail.fail_per_frame(0);
    send_snapshot();
    wxr_display.wxr_display_math_per_frame();
  }
}

// Makes one console's drawable and context current, in the plain state.
void use_console(int which)
{
  standard_ogl_state();
  cons.cur_console = which;
  if (cons.display) glXMakeCurrent(cons.display, cons.window[which], cons.context[which]);
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f, 0, 1);
  standard_ogl_state();
}

// What drawing the world on the second console changes for the windows.
struct window_frame {
  float mouse_x, mouse_y;
  float org_x, org_y, box_dx, box_dy;
  int cur_win;
};

window_frame keep_window_frame()
{
  return {mnw.mouse_x, mnw.mouse_y, wins.org_x, wins.org_y, wins.box_dx, wins.box_dy, wins.cur_win};
}

void restore_window_frame(const window_frame& k)
{
  mnw.mouse_x = k.mouse_x;
  mnw.mouse_y = k.mouse_y;
  wins.org_x = k.org_x;
  wins.org_y = k.org_y;
  wins.box_dx = k.box_dx;
  wins.box_dy = k.box_dy;
  wins.cur_win = k.cur_win;
}

// The world, on the second console when there are two: there it is drawn
// as if no window were up, over the whole render window, with the pointer
// measured from that console's left edge.
void draw_world(bool two_consoles)
{
  master_region.end_processing_per_frame();
  mark("fltdone");
  const window_frame kept = keep_window_frame();
  if (two_consoles) {
    use_console(world_console);
    wins.org_x = 0.0f;
    wins.org_y = 0.0f;
    wins.box_dx = static_cast<float>(wins.draw_dx);
    wins.box_dy = static_cast<float>(wins.draw_dy);
    if (wins.ui_scale > 0.0f) mnw.mouse_x -= static_cast<float>(wins.draw_dx) / wins.ui_scale;
    wins.cur_win = 0;
  }
  send_snapshot();
  WORLD_scene_per_frame();
  if (wins.mouse_win == wins.cur_win) help.mouse_help_per_wind(wins.cur_win);
  send_snapshot();
  if (two_consoles) {
    OGL_sbuff();
    mark("mon2sbuf");
    use_console(main_console);
    restore_window_frame(kept);
  }
  mark("mon2done");
}

// Without the world drawn, the textured map still needs the scenery
// around its centre.
void follow_map_without_world()
{
  if (wins.cur_win != window_map || pmap.mapW_tab != map_tab_textured) return;
  master_region.start_processing_per_frame(pmap.center_x, pmap.center_z, 1);
  master_region.end_processing_per_frame();
}

void draw_window_area()
{
  OGL_plot_back_col();
  WINS_draw_current();
  if (wins.mouse_win == wins.cur_win) help.mouse_help_per_wind(wins.cur_win);
}

// The local frame follows the user's aircraft, except while the user
// places that aircraft by clicking the map.
void recentre()
{
  if (wins.cur_win == window_map && mnw.map_place_slot == 0) return;
  geoid.check_ref(flt.front().lon_deg, flt.front().lat_deg);
}

// When a replay ends, every handled aircraft goes back to its newest
// recorded state; one without records keeps its own.
void leave_replay()
{
  static int replay_mode = mnw.replay_state;
  if (mnw.replay_state == replay_mode) return;
  replay_mode = mnw.replay_state;
  if (replay_mode != 0) return;
  for (int p = 0; p < ZVPGetNumberPlanesToHandle(stg.num_acf, 0) && p < snap_slots; ++p) {
    if (p > 0 && !flt_occupied(p)) continue;
    snap_class& recorder = snap[static_cast<std::size_t>(p)];
    const int n = recorder.size();
    if (n <= 0) continue;
    shot_struct newest;
    recorder.snap_get(n - 1, newest);
    recorder.snap_recall(p, newest, newest, 0.5f, snap_use_restore);
  }
}

// A load or save asked for by the first flight-management unit's keys.
void serve_plan_request(std::int32_t& request, int dialog, int mode)
{
  if (!request) return;
  request = 0;
  std::string path;
  if (BTN_opensave(dialog, item_fms, path)) xfms[0].io_a_plan(mode, path);
}

// The shared state goes to one machine per 0.025-second tick, taking the
// enabled players, extra visuals and masters in turn.
void send_shared_state()
{
  static int ip_sel = 0;
  if (!xtim.real_tick[tick_0_025s]) return;
  for (int tries = 0; tries < inet_connections; ++tries) {
    ip_sel = (ip_sel + 1) % inet_connections;
    const bool takes_state = ip_sel <= inet_visuals.last || inet_masters.holds(ip_sel);
    if (takes_state && inet.is_active(ip_sel)) {
      net_stat.io_stat(0, ip_sel);
      return;
    }
  }
}

}  // namespace

void APP_update()
{
  static int i = -1;
  if (i == xtim.frame_count)
    __MACIBM_alert(0, "Called vis effects twice in one frame!",
                   "We do not want shadows, reflections, etc etc etc of this stuff!", "", "", t_crash,
                   "OOPS_cpp/xtim", 86);
  i = xtim.frame_count;
  if (flt.empty()) return;

  mark("APP_up");
  snap_net_per_frame();
  fill_or_release_slots();
  send_view_state();
  SIM_auto_view_per_frame();
  find_apt_lcl(0);

  const bool two_consoles = cons.num_cons(-1) == 2;
  const bool window_up = wins.cur_win != 0;
  const bool world_drawn = !window_up || two_consoles;
  const bool window_area_drawn = window_up || two_consoles;

  joys.joys_get();
  send_snapshot();
  advance_world(world_drawn);
  mark("mregproc");
  if (gKillFM.value == 0.0f) flit_per_frame();
  send_snapshot();
  ATCDoWorkPerFrame();

  if (world_drawn)
    draw_world(two_consoles);
  else
    follow_map_without_world();
  if (window_area_drawn) draw_window_area();

  recentre();
  if (stg.test_data_ref) stg.test_float = 0.5f + 0.5f * std::sin(xtim.total_running_time);
  for (int c = 0; c < inet_connections; ++c) send_snapshot();
  leave_replay();
  serve_plan_request(xfms[0].load_plan_request, opensave_open, 0);
  serve_plan_request(xfms[0].save_plan_request, opensave_save, 1);
  send_shared_state();
}

const app_frame_parts& APP_frame_parts()
{
  static const app_frame_parts parts{true, false};
  return parts;
}
