#include "plugins/zvpm_draw_hook.h"

#include "ogl/gl_state.h"
#include "plugins/zvpm_bridge.h"
#include "plugins/zvpm_input_hooks.h"
#include "shell/shell_globals.h"

namespace {

// The map window's phases reach plug-ins while that window is up.
constexpr int first_map_phase = 21;

}  // namespace

int ZVPDoDrawingHook(int phase)
{
  if (!zvpmDoDrawingHook) return 1;
  if (phase < first_map_phase && ZVP_window_gate_closed()) return 1;
  // Plug-ins draw with plain OpenGL: no buffer or client array of ours may
  // be left bound under them.
  OGL_bind_vbo(0);
  OGL_bind_vbo_ind(0);
  OGL_setclientstate(0, 0, 0);
  return zvpmDoDrawingHook(phase, plg.world_render_type);
}
