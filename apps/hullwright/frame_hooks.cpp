#include <GL/gl.h>

#include "shell/frame_parts.h"
#include "sim/app_update.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "ui/wins_table.h"
#include "veh/veh.h"

namespace {

// The backdrop: a plain blue-grey the windows and the view stand out on.
constexpr float backdrop[3] = {0.38f, 0.45f, 0.55f};

}  // namespace

// The open screen first, then the derived values and the aircraft view, so
// an edit made in the screen is in the picture of the same frame.
void APP_update()
{
  glClearColor(backdrop[0], backdrop[1], backdrop[2], 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (veh.empty()) return;
  // A window with its own drawing in the window table draws itself; every
  // other open window is a parameter screen, which paints its own body.
  if (wins.cur_win != 0) {
    const auto* row = WINS_find_row(wins.cur_win);
    if (row != nullptr && row->draw != nullptr)
      WINS_draw_current();
    else
      veh[0].veh_zav_subwin1();
  }
  veh[0].veh_all_subwin();
}

const app_frame_parts& APP_frame_parts()
{
  static const app_frame_parts parts{false, true};
  return parts;
}
