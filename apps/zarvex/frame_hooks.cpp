#include "ogl/ogl_back_tex.h"
#include "shell/frame_parts.h"
#include "sim/app_update.h"
#include "ui/wins_table.h"
#include "world/world_scene.h"

// Until the world is drawn, the simulator shows the picture that stands
// behind its 2-D screens, with the world's overlays on top.
void APP_update()
{
  OGL_plot_back_tex(0);
  WORLD_scene_per_frame();
  WINS_draw_current();
}

const app_frame_parts& APP_frame_parts()
{
  static const app_frame_parts parts{true, false};
  return parts;
}
