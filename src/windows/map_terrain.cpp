/*
 * Paints the loaded terrain as a chart in the map box and queues tall objects as plot symbols. The
 * painting borrows the shared camera and GL's matrices: it sets an orthographic view straight
 * down, runs the terrain grid through it, then puts back the camera copy and the 2-D viewport. The
 * symbols take a separate path, through the plot list.
 */
#include "windows/map_terrain.h"

#include <GL/gl.h>

#include "obj/obj_registry.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_draw_origin.h"
#include "ogl/ogl_render_switches.h"
#include "ogl/ogl_viewport.h"
#include "scenery/ren_inflatable_jobs.h"
#include "shaders/ogl_shader.h"
#include "shaders/terrain_switch.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_region.h"
#include "ui/wins.h"
#include "windows/map_2d.h"
#include "world/terrain_grid.h"

namespace {

constexpr int map_pass = 2;
constexpr float tall_obstacle_mtr = 33.0f;
constexpr int obstacle_col = 85;

void set_light_and_fog(float w)
{
  const GLfloat grey[4] = {0.5f, 0.5f, 0.5f, 1.0f};
  const GLfloat dir[4] = {-0.55f, 0.55f, -0.55f, 0.0f};
  glLightfv(GL_LIGHT0, GL_AMBIENT, grey);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, grey);
  glLightfv(GL_LIGHT0, GL_POSITION, dir);
  const GLfloat black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogfv(GL_FOG_COLOR, black);
  // Fog starts at the far plane's depth of 2 w, so the terrain in view keeps its chart colours.
  glFogf(GL_FOG_START, 2.0f * w);
  glFogf(GL_FOG_END, 3.0f * w);
}

}  // namespace

// Centre height plus radius is the top of the sphere: a centre at 20 m with radius 13 m gives
// exactly 33 and is not tall.
bool map_object_is_tall(const float sphere[4]) { return sphere[1] + sphere[3] > tall_obstacle_mtr; }

void map_draw_terrain(const map_view& v, const pmap_class& m, int chart)
{
  if (v.ppm <= 0.0f || m.map_box_w <= 0.0f) return;
  float ox = 0.0f, oy = 0.0f;
  OGL_draw_origin(ox, oy);
  // The camera hangs w metres above the pan point, w the width in view.
  const float w = m.map_box_w / v.ppm;
  const xcam_class saved = xcam;
  glViewport(0, 0, wins.draw_dx, wins.draw_dy);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The box in eye metres that puts the pan point at its window point.
  const float cx = ox + v.px0, cy = oy + v.py0;
  // Depth below the camera is w minus the ground height, so the range 0.5 w to 2 w keeps heights
  // from -w to 0.5 w.
  xcam.SetupOrtho((wins.log_l - cx) / v.ppm, (wins.log_r - cx) / v.ppm, (wins.log_b - cy) / v.ppm,
                  (wins.log_t - cy) / v.ppm, 0.5f * w, 2.0f * w);
  glLoadMatrixf(xcam.projection);
  xcam.Identity();
  xcam.Rotate(-90.0f, -1.0f, 0.0f, 0.0f);  // looking straight down, north up
  xcam.Rotate(0.0f, 0.0f, 1.0f, 0.0f);
  xcam.Translate(-v.pan_x, -w, -v.pan_z);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(xcam.modelview);
  xcam.modelview_stale = false;

  // GL turns the light direction by the modelview in force at this call, so the camera has to be
  // loaded first.
  set_light_and_fog(w);
  OGL_setstate(0, 0, 0, 0, 0, 0);
  glClear(GL_DEPTH_BUFFER_BIT);
  OGL_push_terrain_shader_state();
  OGL_set_fast_rendering();
  OGL_terrain_grid(map_pass, 1, chart, 1, 0);
  OGL_terrain_shader_clean();
  OGL_shader::unbind_shaders();
  OGL_bind_vbo(0);
  OGL_bind_vbo_ind(0);
  OGL_pop_terrain_shader_state();

  xcam = saved;
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f, 0, 1);
}

void map_queue_obstacles()
{
  for (REN_degree* tile : master_region.degrees) {
    if (!tile) continue;
    for (const std::vector<object_placement>& cell : tile->object_cells)
      for (const object_placement& p : cell) {
        // An empty definition range or an index past the table is skipped; otherwise the range's
        // first object stands for the placement.
        if (p.def_end <= p.def_first || p.def_first >= tile->object_defs.size()) continue;
        const obj_mod_struct* o = tile->object_defs[p.def_first];
        if (!o || !map_object_is_tall(o->sphere)) continue;
        push_plot_2d_lle(tile_fraction_deg(p.lat_frac, tile->lat), tile_fraction_deg(p.lon_frac, tile->lon), 0.0,
                         0.0f, plot_obstacle, 0, obstacle_col);
      }
  }
}
