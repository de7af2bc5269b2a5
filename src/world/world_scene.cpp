#include "world/world_scene.h"

#include "utl/dev_console.h"

void WORLD_scene_per_frame()
{
  if (gShowDevCon) DrawDebugConsole();
}
