// The planet drawn in the world passes: a block of three by three ten-degree
// tiles around the scenery region and, when the view reaches far enough,
// the whole low-resolution globe under it, so that from high altitude and
// from orbit the planet shows beyond the loaded scenery.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_mesh_utils.h"
#include "ogl/ogl_xdl.h"
#include "render/ren_terrain_state.h"
#include "render/reno.h"
#include "shaders/terrain_switch.h"
#include "shell/shared_constants.h"
#include "sky/sky_colors.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "utl/geoid.h"
#include "utl/stats.h"
#include "windows/plan.h"
#include "windows/plan_stats.h"
#include "windows/plan_tiles.h"

UTL_stat g_planet_wire("planet/wire_frame", stat_control, 0.0f);
UTL_stat g_planet_kill_lo("planet/kill_lo", stat_control, 0.0f);
UTL_stat g_planet_kill_hi("planet/kill_hi", stat_control, 0.0f);
UTL_stat g_cld_height("planet/cloud_height", stat_control, 5000.0f);
UTL_stat g_use_plan_shr("planet/use_shader", stat_control, 1.0f);
UTL_stat g_num_plots("planet/num_10x10", stat_per_frame, 0.0f);
UTL_stat g_num_passes("planet/passes", stat_total, 0.0f);
UTL_stat effective_plan_vis("planet/effective_vis", stat_total, 0.0f);
UTL_stat fade_alt("planet/light_fade_alt", stat_total, 0.0f);
UTL_stat fade_frac("planet/light_fade_frac", stat_total, 0.0f);
UTL_stat g_planet_force_reset("planet/reset_geo_tex", stat_control, 0.0f);
UTL_stat g_hires_planet_steps_per_reg("planet/hires_steps", stat_control, 100.0f);
UTL_stat g_hires_planet_steps_per_reg_extra("planet/hires_steps_extra", stat_control, 300.0f);

namespace {

// OGL_setstate's switches: 0 turns a feature on.
constexpr int gl_on = 0, gl_off = 1;
constexpr int tile_count = plan_block_side * plan_block_side;
constexpr int lo_res_steps = 90;
constexpr float mars_radius_offset = -5000.0f;  // metres
constexpr float lo_res_min_vis = 1666800.0f;    // 900 nautical miles
constexpr int colour_tile_flags = 1058;
constexpr int normal_tile_flags = 1050146;
// The planet's normal maps read through the fourth shader generation; the
// terrain shader treats it as a plain normal map in its own variant.
constexpr OGL_normal_mode normal_mode_shader4 = static_cast<OGL_normal_mode>(5);
const std::string tile_folder = bmp_path + "earth orbit textures/";

// Tells a load that ended with no picture from one still under way. Null gives false, so callers
// test for null themselves.
bool finished_without_image(const TEX_obj* t) { return t && t->loaded.load() == 1 && t->vram == 0; }

// Whatever the routines leave behind: fog and lighting off, nothing bound,
// depth on, and the depth buffer cleared so the scenery lies in front.
void planet_done()
{
  OGL_setstate(gl_off, 0, gl_off, 0, gl_on, gl_on);
  glClear(GL_DEPTH_BUFFER_BIT);
}

// Callers ask wants_pass first. The reset after the draw takes down what setup_world put up, so
// that the next list starts from a known state.
void draw_list(REN_graphstate_terrain& state, xdl* list, int pass)
{
  state.setup_world(pass, 0, 0);
  state.get_draw_func()(list, 0.0f);
  state.setup_reset();
}

// Draws the globe as a western and an eastern half. The states and meshes are static and last
// between calls; rebuild fetches the textures again and makes both meshes anew. With 90 steps over
// 180 degrees each way, a mesh step is 2 degrees.
void lo_res_planet(int pass, bool rebuild)
{
  static std::unique_ptr<REN_graphstate_terrain> terrain[2];
  static xdl* dls[2] = {nullptr, nullptr};
  if (!terrain[0]) {
    terrain[0] = std::make_unique<REN_graphstate_terrain>();
    terrain[1] = std::make_unique<REN_graphstate_terrain>();
  }
  if (rebuild) {
    const int tex[2] = {plan_tex_west, plan_tex_east}, nrm[2] = {plan_nrm_west, plan_nrm_east};
    for (int h = 0; h < 2; ++h) {
      terrain[h]->set_for_planet(tman.fetch_ref(tex[h]));
      // The normal map is added only on Earth and once its texture is in video memory; otherwise
      // the half is drawn with colour alone.
      if (geoid.planet == plan_planet_earth && tman.tex_vram(nrm[h])) terrain[h]->add_bump_map(tman.fetch_ref(nrm[h]));
    }
    for (xdl*& dl : dls) {
      if (dl) xdl_destroy(dl);
      dl = nullptr;
    }
    xdl_group* group = xdl_allocate_group(xdl_storage_vram);
    const float alt = geoid.planet == plan_planet_mars ? mars_radius_offset : 0.0f;
    const float whole[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    for (int h = 0; h < 2; ++h) {
      const float bounds[4] = {h == 0 ? -180.0f : 0.0f, -90.0f, h == 0 ? 0.0f : 180.0f, 90.0f};
      dls[h] = OGL_make_sphere_section(group, geoid, bounds, whole, lo_res_steps, lo_res_steps, alt, false, nullptr);
      xdl_finish(dls[h], nullptr);
    }
    xdl_finalize_group(group);
  }
  // Before the planet's images are loaded there is nothing to show.
  for (int h = 0; h < 2; ++h)
    if (dls[h] && terrain[h]->shader.base_tex && terrain[h]->wants_pass(pass)) draw_list(*terrain[h], dls[h], pass);
  planet_done();
}

// A tile stays in when it faces the viewer at one corner at least and its
// bounding sphere reaches into the view volume.
bool tile_in_view(const float normals[12], const float sphere[4])
{
  // The sphere test and the facing test both rely on the camera's copy of the modelview, so a
  // stale copy is read back from GL first.
  if (xcam.modelview_stale) {
    glGetFloatv(GL_MODELVIEW_MATRIX, xcam.modelview);
    xcam.modelview_stale = false;
  }
  const float* m = xcam.modelview;
  // The third row of the modelview is the eye's backward axis in world terms; negated, it is the
  // direction of view. A corner faces the viewer when its normal points against that, giving a
  // negative dot product.
  const float d[3] = {-m[2], -m[6], -m[10]};
  bool facing = false;
  for (int k = 0; k < 4; ++k)
    facing = facing || d[0] * normals[3 * k] + d[1] * normals[3 * k + 1] + d[2] * normals[3 * k + 2] < 0.0f;
  return facing && sphere[3] >= 0.0f && xcam.SphereVisible(sphere[0], sphere[1], sphere[2], sphere[3]);
}

TEX_obj* load_tile(const std::string& name, int flags)
{
  TEX_obj* t = tman.load_texture_obj(tex_fail_quiet, flags, tex_load_now, tile_folder + name);
  // A missing picture is given back here and reported as null, which lets the caller put the
  // low-resolution half in its place.
  if (t && finished_without_image(t)) {
    t->release_kill();
    return nullptr;
  }
  return t;
}

// Keeps a static block of tiles at index plan_block_side * i + j, with i counting eastward and j
// northward. Reload replaces textures and states, rebuild replaces meshes, and the closing loop
// draws whatever is complete and in view.
void hi_res_planet(int pass, int lon_index, int lat_index, bool reload, bool rebuild)
{
  static TEX_obj* tex_ref_col[tile_count] = {};
  static TEX_obj* tex_ref_nrm[tile_count] = {};
  static REN_graphstate_terrain* terrain[tile_count] = {};
  static xdl* dl[tile_count] = {};
  static float normal_vecs[tile_count][12] = {};
  static float bound_spheres[tile_count][4] = {};

  // Tiles held from Earth stay in the statics meanwhile. Coming back counts as a change of planet,
  // which asks for reload and rebuild and so frees them then.
  if (geoid.planet != plan_planet_earth) return;
  TEX_obj* const west = tman.fetch_ref(plan_tex_west);
  TEX_obj* const east = tman.fetch_ref(plan_tex_east);
  TEX_obj* const west_nrm = tman.fetch_ref(plan_nrm_west);
  TEX_obj* const east_nrm = tman.fetch_ref(plan_nrm_east);

  if (reload) {
    for (int k = 0; k < tile_count; ++k) {
      // The low-resolution halves belong to the texture manager and may stand in several slots, so
      // only textures this function loaded itself are released.
      if (tex_ref_col[k] && tex_ref_col[k] != west && tex_ref_col[k] != east) tex_ref_col[k]->release_kill();
      if (tex_ref_nrm[k] && tex_ref_nrm[k] != west_nrm && tex_ref_nrm[k] != east_nrm) tex_ref_nrm[k]->release_kill();
      delete terrain[k];
      tex_ref_col[k] = tex_ref_nrm[k] = nullptr;
      terrain[k] = nullptr;
    }
    for (int i = 0; i < plan_block_side; ++i) {
      for (int j = 0; j < plan_block_side; ++j) {
        const int k = plan_block_side * i + j;
        const int L = plan_block_lon(lon_index, i), B = plan_block_lat(lat_index, j);
        if (reno.draw_planet) {
          tex_ref_col[k] = load_tile(plan_tile_name(L, B, false), colour_tile_flags);
          if (glExt.glsl_avail) tex_ref_nrm[k] = load_tile(plan_tile_name(L, B, true), normal_tile_flags);
        }
        // L counts degrees east from 180 west, so 170 covers 10 west to 0 and takes the western
        // half, while 180 starts at Greenwich and takes the eastern.
        if (!tex_ref_col[k]) tex_ref_col[k] = L <= 179 ? west : east;
        if (!tex_ref_nrm[k]) tex_ref_nrm[k] = L < 180 ? west_nrm : east_nrm;
        // The half itself can be null. The slot then gets no state, and the drawing loop passes
        // over it.
        if (!tex_ref_col[k]) continue;
        terrain[k] = new REN_graphstate_terrain();
        terrain[k]->set_for_planet(tex_ref_col[k]);
        if (tex_ref_nrm[k]) {
          // The mode is written into the texture object, so a shared half standing in for a tile
          // gets it too.
          tex_ref_nrm[k]->normal_mode = glExt.gpu_shad4_avail ? normal_mode_shader4 : normal_mode_default;
          terrain[k]->add_bump_map(tex_ref_nrm[k]);
        }
      }
    }
  }

  if (rebuild) {
    for (xdl*& list : dl) {
      if (list) xdl_destroy(list);
      list = nullptr;
    }
    for (int i = 0; i < plan_block_side; ++i) {
      for (int j = 0; j < plan_block_side; ++j) {
        const int k = plan_block_side * i + j;
        const int L = plan_block_lon(lon_index, i), B = plan_block_lat(lat_index, j);
        // Bounds run west, south, east, north in degrees: L 190 and B 140 give 10 to 20 east and
        // 50 to 60 north.
        const float bounds[4] = {static_cast<float>(L - 180), static_cast<float>(B - 90),
                                 static_cast<float>(L - 170), static_cast<float>(B - 80)};
        float rect[4];
        // A tile with its own picture passes 0 and uses all of it; one that borrows a half needs
        // just its part of that half. The mesh therefore depends on which texture was chosen
        // above, and reload has to run before rebuild.
        plan_tile_tex_rect(L, B, tex_ref_col[k] == west ? plan_tex_west : tex_ref_col[k] == east ? plan_tex_east : 0,
                           rect);
        // The middle tile, the one holding the region's south-west corner, gets the finer mesh: by
        // default the tunables ask for 300 steps against 100.
        const int n = plan_steps(i == 1 && j == 1 ? g_hires_planet_steps_per_reg_extra.value
                                                  : g_hires_planet_steps_per_reg.value);
        xdl_group* group = xdl_allocate_group(xdl_storage_vram);
        dl[k] = OGL_make_sphere_section(group, geoid, bounds, rect, n, n, 0.0f, true, normal_vecs[k]);
        // Finishing the list also fills the bounding sphere that tile_in_view tests, just as the
        // mesh builder fills the corner normals.
        xdl_finish(dl[k], bound_spheres[k]);
        xdl_finalize_group(group);
      }
    }
  }

  for (int k = 0; k < tile_count; ++k) {
    if (!tex_ref_col[k] || !terrain[k] || !dl[k] || finished_without_image(tex_ref_col[k])) continue;
    if (!tile_in_view(normal_vecs[k], bound_spheres[k])) continue;
    if (!terrain[k]->wants_pass(pass)) continue;
    draw_list(*terrain[k], dl[k], pass);
    g_num_plots.value += 1.0f;
  }
  planet_done();
}

}  // namespace

// Compares the region with the last call's, decides which layers the view needs, then draws the
// globe first and the ten-degree tiles second. Each layer clears depth when done, so the tiles
// paint over the globe and the scenery over both.
void plan_class::plan_plot(int pass)
{
  static plan_seen seen;
  // Too coarse a mesh for how far the view reaches (a step count of 0
  // asks for none at all): nothing is drawn.
  if (600.0f / g_hires_planet_steps_per_reg.value > skyc.far_fog_unlit) return;

  // The early return above comes before the comparison, so a region change or reset request stays
  // pending until a call gets this far.
  const int west = static_cast<int>(geoid.west), south = static_cast<int>(geoid.south);
  const bool force = g_planet_force_reset.value != 0.0f;
  // The request works once: it is read, then cleared.
  g_planet_force_reset.value = 0.0f;
  const plan_changes c = plan_compare(seen, west, south, reno.draw_planet, geoid.planet, force);
  const bool any_change = c.new_tiles || c.moved;

  // With 45 degree half angles, the far corner of the view lies sqrt(3) times the clip distance
  // away. A clip of about 962 km thus reaches the 1666800 m limit, unless the limb is nearer.
  effective_plan_vis.value = std::min(skyc.dis_to_limb, std::sqrt(3.0f) * skyc.far_dis_clip);
  const bool mars = geoid.planet == plan_planet_mars;
  bool want_lo = mars || effective_plan_vis.value > lo_res_min_vis;
  bool want_hi = !mars;
  g_num_passes.value = (want_lo ? 1.0f : 0.0f) + (want_hi ? 1.0f : 0.0f);
  if (g_planet_kill_lo.value != 0.0f) want_lo = false;
  if (g_planet_kill_hi.value != 0.0f) want_hi = false;

  const bool wire = g_planet_wire.value != 0.0f;
  if (wire) glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  glMultiTexCoord2f(GL_TEXTURE7, 0.0f, 0.0f);
  // A move is reported only once, so the meshes are rebuilt in this call even when the layer is
  // not wanted now.
  if (want_lo || c.moved) lo_res_planet(pass, c.moved);
  if (want_hi || any_change)
    hi_res_planet(pass, plan_lon_index(west), plan_lat_index(south), c.new_tiles, c.moved);
  // Polygon mode is global GL state; left on lines, it would turn later drawing into wire frame
  // too.
  if (wire) glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  OGL_terrain_shader_clean();
}
