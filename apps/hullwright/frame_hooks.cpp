#include <GL/gl.h>

#include "fm/flt.h"
#include "hwr_settings.h"
#include "shell/frame_parts.h"
#include "sim/app_update.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "ui/wins_table.h"
#include "veh/veh.h"
#include "views/zoom.h"

namespace {

// The design view's backdrop: a plain blue-grey the airframe stands out on.
constexpr float backdrop[3] = {0.38f, 0.45f, 0.55f};

void draw_design_view()
{
  // A new design has no parts yet, so nothing to draw.
  if (veh.empty() || flt.empty() || veh[0].acf_size_tot <= 0.0f) return;
  const flt_class& view = flt[0];
  veh[0].plot_plane_2D(hwr_stg.draw_type, 0.0f, 0.0f, static_cast<float>(wins.draw_dx),
                       static_cast<float>(wins.draw_dy), static_cast<float>(view.local_x),
                       static_cast<float>(view.local_y), static_cast<float>(view.local_z), view.psi, view.theta,
                       view.phi, static_cast<float>(zoom.zoom_rat));
}

}  // namespace

// The design view fills the window; a parameter screen stands over it.
void APP_update()
{
  glClearColor(backdrop[0], backdrop[1], backdrop[2], 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  draw_design_view();
  if (wins.cur_win == 0) return;
  if (!WINS_find_row(wins.cur_win) || !WINS_find_row(wins.cur_win)->draw) BTN_fillwin(1, 0);
  WINS_draw_current();
}

const app_frame_parts& APP_frame_parts()
{
  static const app_frame_parts parts{false, true};
  return parts;
}
