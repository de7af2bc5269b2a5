/*
 * Stores the current pass in two globals that must change together.
 */
#include "plugins/zvpm_render_phase.h"

#include "shell/shell_globals.h"

int plugin_render_phase = -1;

void ZVSetRenderPhase(int pass)
{
  plugin_render_phase = pass;
  plg.world_render_type = pass;
}
