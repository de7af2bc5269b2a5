#include "world/world_scene.h"

#include "shell/shell_globals.h"
#include "sim/chec_draw.h"
#include "ui/wins.h"
#include "utl/dev_console.h"

void WORLD_scene_per_frame()
{
  // The text page and the checklist stay off the screen during a replay.
  if (mnw.replay_state == 0) CHEC_draw_2d(wins.x_center_off, 0.0f);
  if (gShowDevCon) DrawDebugConsole();
}
