#include "ogl/ogl_back_tex.h"
#include "shell/frame_parts.h"
#include "sim/app_update.h"
#include "sim/auto_view.h"
#include "sim/snap.h"
#include "sim/snap_net.h"
#include "ui/wins_table.h"
#include "world/world_scene.h"

namespace {

// One try per connection index, so that every peer can get a snapshot in
// the same frame.
void send_snapshots()
{
  for (int i = 0; i < inet_connections; ++i) snap_class::snap_net_per_acf();
}

}  // namespace

// Until the world is drawn, the simulator shows the picture that stands
// behind its 2-D screens, with the world's overlays on top.
void APP_update()
{
  snap_net_per_frame();
  OGL_plot_back_tex(0);
  WORLD_scene_per_frame();
  send_snapshots();
  WINS_draw_current();
  SIM_auto_view_per_frame();
}

const app_frame_parts& APP_frame_parts()
{
  static const app_frame_parts parts{true, false};
  return parts;
}
