/*
 * Draws the scenery of one pass as a sequence of layer bands, each a plot_group_layers call on the
 * global region and camera. OGL_terrain_grid draws the base band, the flat band between two
 * plug-in hooks, then the solid band at a bias worked out from the view, and finally the collected
 * object stream. OGL_plot_lights sets no bias of its own, so it depends on the one left by the
 * last band drawn before it. Each path ends by clearing shader and fade state that would leak into
 * later drawing, except the light volume pass.
 */
#include "world/terrain_grid.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "obj/obj_stream.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "plugins/zvpm_draw_hook.h"
#include "render/reno.h"
#include "shaders/terrain_switch.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_region.h"
#include "ui/wins.h"
#include "views/zoom.h"
#include "world/colr.h"

float world_fsaa_ratio = 1.0f;

static UTL_stat zoom_lod_ratio("terrain/zoom_lod_ratio", stat_control, 0.0f);
UTL_stat g_shadow_last_3d_pass("shadow/last_3d_pass", stat_control, 3.0f);
static UTL_stat kill_with_cull_face("perf/kill_with_cull_face", stat_control, 0.0f);

// Layer bands, both ends included.
static constexpr int base_lo = 0, base_hi = 59;
// The four bands adjoin at 59/60, 1930/1931 and 1970/1971. Moving one end means moving its
// neighbour too, or a layer falls in two bands or in none.
static constexpr int flat_lo = 60, flat_hi = 1930;
static constexpr int solid_lo = 1931, solid_hi = 1970;
static constexpr int lights_lo = 1971, lights_hi = 2000;
static constexpr int mountain_lo = 0, mountain_hi = 5;

static constexpr rendering_pass reflection_pass = 1, shadow_pass = 3, light_volume_pass = 5;
static constexpr float reflection_base_bias = 100.0f;
// The reflection draws 3-D scenery and lights only above this detail.
static constexpr int reflection_solid_detail = 2;
static constexpr int scenery_colour_slot = 61;
static constexpr int plugin_before_flat = 4, plugin_after_flat = 5;
static constexpr float bias_window_px = 1024.0f;
static constexpr float bias_half_fov_deg = 22.5f;
static constexpr float deg_to_rad = 0.017453292f;

float terrain_grid_3d_bias(float fov_deg, float window_width, float lod_bias_rat, float fsaa_ratio, float zoom,
                           float zoom_ratio)
{
  // The share of zoom that counts, kept between 1 and the zoom itself. Zoom 4 with ratio 0.5 gives
  // 2.5; ratio 0 gives 1, so zoom leaves the bias alone.
  const float v = std::clamp(1.0f + zoom_ratio * (zoom - 1.0f), std::min(zoom, 1.0f), std::max(zoom, 1.0f));
  const float fov = std::tan(fov_deg * 0.5f * deg_to_rad) / std::tan(bias_half_fov_deg * deg_to_rad);
  // A smaller bias keeps detail farther out. A 45 degree view with the other factors at 1 gives 1
  // in a 1024 pixel window and 0.5 in a 2048 pixel one. The width must not be 0.
  return fov * lod_bias_rat / (window_width / bias_window_px / fsaa_ratio) / v;
}

// Each patch leaves its ramp in OpenGL's current coordinates; with both at 0 the ramp is 0 at any
// distance.
static void clear_fade_ramp() { glMultiTexCoord2f(GL_TEXTURE7, 0.0f, 0.0f); }

// With a buffer still bound, OpenGL would read later client array pointers as offsets into it.
static void unbind_buffers()
{
  OGL_bind_vbo(0);
  OGL_bind_vbo_ind(0);
  OGL_setclientstate(ogl_nrm_mode(0), ogl_col_mode(0), 0);
}

void OGL_terrain_grid(rendering_pass pass, int map_flag, int map_kind, int flat_only, int cascade)
{
  UTL_stat::reset_stats(stat_per_terrain_grid);
  if (kill_with_cull_face.value != 0.0f) glCullFace(GL_FRONT_AND_BACK);
  set_lod_bias(pass == reflection_pass ? reflection_base_bias : 1.0f);
  // Opened before the first band and closed after the last, so that one draw at the end covers the
  // instances of all bands.
  obj_stream_begin();
  plot_group_layers(pass, &master_region, base_lo, base_hi, map_flag, map_kind, flat_only, &xcam);

  // A copy, so the night vision step cannot change the shared colour slot.
  float rgb[3] = {colr.slots[scenery_colour_slot][0], colr.slots[scenery_colour_slot][1],
                  colr.slots[scenery_colour_slot][2]};
  colr.apply_night_vision(rgb);
  glColor3f(rgb[0], rgb[1], rgb[2]);

  if (pass != reflection_pass) {
    // A zero from the first hook suppresses the flat band; the second hook is called either way. A
    // reflection has neither hooks nor flat band.
    if (ZVPDoDrawingHook(plugin_before_flat))
      plot_group_layers(pass, &master_region, flat_lo, flat_hi, map_flag, map_kind, flat_only, &xcam);
    ZVPDoDrawingHook(plugin_after_flat);
  }

  // With the default of 3, cascades 0 to 3 keep the solid band and cascade 4 drops it.
  const bool solid_band =
      !flat_only && !(pass == shadow_pass && static_cast<float>(cascade) > g_shadow_last_3d_pass.value);
  if (solid_band) {
    const float width = static_cast<float>(wins.win_dx);
    float bias = terrain_grid_3d_bias(static_cast<float>(zoom.FOVx), width, reno.LOD_bias_rat, world_fsaa_ratio,
                                      static_cast<float>(zoom.zoom_rat_now), zoom_lod_ratio.value);
    const bool draw = pass != reflection_pass || reno.draw_reflect_water05 > reflection_solid_detail;
    // Reflections get coarser as the detail falls: the factor is 1 at detail 5, 2 at 4 and 3 at 3.
    if (pass == reflection_pass) bias *= static_cast<float>(6 - reno.draw_reflect_water05);
    set_lod_bias(bias);
    if (draw) plot_group_layers(pass, &master_region, solid_lo, solid_hi, map_flag, map_kind, 0, &xcam);
  }

  obj_stream_end();
  obj_stream_draw();
  OGL_terrain_shader_clean();
  clear_fade_ramp();
  if (solid_band) unbind_buffers();
  if (kill_with_cull_face.value != 0.0f) glCullFace(GL_BACK);
}

void OGL_plot_lights(rendering_pass pass, int)
{
  if (pass != reflection_pass || reno.draw_reflect_water05 > reflection_solid_detail)
    plot_group_layers(pass, &master_region, lights_lo, lights_hi, 0, 0, 0, &xcam);
  // The light volume pass returns with the shader and fade state still in place.
  if (pass == light_volume_pass) return;
  OGL_terrain_shader_clean();
  clear_fade_ramp();
}

void OGL_mountain_z()
{
  // Colour writes stay off until the last line, so an early return in between would leave later
  // drawing invisible.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  set_lod_bias(1.0f);
  plot_group_layers(shadow_pass, &master_region, mountain_lo, mountain_hi, 0, 0, 0, &xcam);
  OGL_terrain_shader_clean();
  clear_fade_ramp();
  unbind_buffers();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

float OGL_shadow_last_3d_pass() { return g_shadow_last_3d_pass.value; }

void OGL_debug_plot()
{
  if (g_ren_debug != nullptr) g_ren_debug->plot();
  glMatrixMode(GL_MODELVIEW);
  for (REN_degree* t : master_region.degrees) {
    if (t == nullptr) continue;
    // The push and pop let each tile's matrix apply to the same starting modelview instead of the
    // previous tile's.
    glPushMatrix();
    glMultMatrixf(t->tile_to_region_f);
    t->debug.plot();
    glPopMatrix();
  }
}
