#include "ui/wins.h"

#include <GL/glx.h>

#include <algorithm>
#include <cmath>

#include "net/dout.h"
#include "ogl/ogl_back_tex.h"
#include "ogl/ogl_viewport.h"
#include "placement/load_region.h"
#include "prefs/stls.h"
#include "shell/cons.h"
#include "shell/shell_globals.h"
#include "sound/soun.h"
#include "ui/focus_ring.h"
#include "ui/mbar.h"
#include "ui/wins_app_hooks.h"
#include "ui/wins_table.h"
#include "utl/translate.h"
#include "views/pmap.h"

wins_class wins;

namespace {

constexpr int startup_win = -1;
constexpr int airport_win = 1;
constexpr int data_io_win = 2;
constexpr int rendering_options_win = 10;
constexpr int map_win = 15;
constexpr int planet_win = 16;
constexpr int first_box = 992;
constexpr int last_box = 999;
constexpr int alert_box = 994;
constexpr int two_consoles = 2;

// Half away from zero, then toward zero: whole layout units.
float round_half_away(float v) { return std::trunc(v < 0.0f ? v - 0.5f : v + 0.5f); }

float centred(float screen, float size, float scale)
{
  return std::max(0.0f, std::trunc(round_half_away((screen - scale * size) * 0.5f) / scale));
}

// The actions tied to leaving last and entering id.
void leave_and_enter(int last, int id)
{
  // Rendering-setting changes that need new scenery wait until their
  // window is left, so several changes reload once.
  if (id == rendering_options_win && last != rendering_options_win) {
    mnw.reload_scenery = 0;
  } else if (last == rendering_options_win && id != rendering_options_win && mnw.reload_scenery) {
    mnw.reload_scenery = 0;
    load_region(nullptr, 0.0f, 0.0f, scenery_shift_explicit);
  }
  // The airport window opens on the whole airport table.
  if (id == airport_win && last != airport_win) stls.apt_search.clear();
  static float saved_zoom = 1.0f;
  if (id == planet_win && last != planet_win) {
    saved_zoom = pmap.map_scale;
    pmap.map_scale = 1.0f;
  } else if (last == planet_win && id != planet_win) {
    pmap.map_scale = saved_zoom;
  }
  // A changed choice of groups for Data.txt gets its header once, when the
  // data output window is left, not on every click.
  if (last == data_io_win && id != data_io_win && dout.disk_sel_changed) {
    dout.disk_sel_changed = 0;
    dout.reset_data();
  }
}

}  // namespace

void wins_class::start_win(int id)
{
  BTN_begin_focus_ring();

  // With the instructor's window on a second monitor, closing any window
  // shows the map, and only closing the map closes everything.
  const bool second_monitor = cons.num_cons(-1) == two_consoles;
  if (second_monitor && last_win != map_win && id == 0) id = map_win;

  // Without a context (tests) there is no projection to set; the start-up
  // state leaves it to the start-up screens, whose layout is not known yet.
  if (id != startup_win && glXGetCurrentContext() != nullptr)
    OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f, 0, 1);
  if (id > 0 && (!second_monitor || id > first_box)) soun.SOUND_stop_all();

  const float whole_w = static_cast<float>(draw_dx);
  const float whole_h = static_cast<float>(draw_dy);
  box_dx = whole_w;
  box_dy = whole_h;
  modal = 0;
  // The alert box can come up over anything, so it must not run the
  // actions of the window it covers.
  if (id != alert_box) {
    leave_and_enter(last_win, id);
    APP_win_changing(last_win, id);
  }

  if (const window_row* row = WINS_find_row(id)) {
    title = UTL_translate_string(row->title);
    if (row->w > 0.0f) {
      box_dx = row->w;
      box_dy = row->h;
    }
    modal = id >= first_box && id <= last_box ? 1 : 0;
  }

  BTN_unfocus_any();
  mbar.open_menu = -1;
  cur_win = id;
  last_win = id;

  // A screen of two monitors side by side centres on the left one.
  float W = whole_w;
  const float H = whole_h;
  if (2.0f * H < W && W < 3.0f * H) W *= 0.5f;
  const float scale = ui_scale > 0.0f ? ui_scale : 1.0f;
  org_x = centred(W, box_dx, scale);
  org_y = centred(H, box_dy, scale);
  if (APP_win_at_left_edge(id, whole_w, box_dx)) org_x = 0.0f;

  mnw.mouse_went_down = 0;
  mnw.mouse_is_down = 0;
  mnw.wheel_count = 0;
  mbar.mbar_clear_popup();

  if (id == startup_win) OGL_make_back_tex();
}
