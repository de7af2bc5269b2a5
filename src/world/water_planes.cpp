/*
 * Reduces the visible water to one plane and draws water and land patches under a simple fixed
 * state. OGL_find_water_plane sends one process_water visitor through the tiles' water trees; it
 * sums weighted positions and heights, from which the tangent plane of a raised sea sphere is
 * made. OGL_iterate_plot_water reuses plot_bucket_layer for the low terrain layers. Both cull with
 * the global LOD bias left by earlier drawing.
 */
#include "world/water_planes.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "ogl/ogl_camera.h"
#include "ogl/ogl_matrix_utils.h"
#include "ogl/ogl_xdl.h"
#include "render/ren_graphstate.h"
#include "render/set_proj_tex.h"
#include "shaders/terrain_switch.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_region.h"
#include "utl/geoid.h"
#include "world/scene_layers.h"

UTL_stat g_water_msl("water/msl", stat_total, 0.0f);
static UTL_stat land_bias("water/land_bias", stat_control, -1.0f);
static UTL_stat num_water_buckets("terrain/num_water_buckets", stat_per_frame, 0.0f);
UTL_stat g_num_water_test("terrain/num_water_test", stat_per_frame, 0.0f);
UTL_stat g_num_water_draw("terrain/num_water_draw", stat_per_frame, 0.0f);

// Nearer water than this all weighs as much as water at this distance.
static constexpr float near_water_m = 100.0f;
static constexpr int water_record_last_layer = 24;
static constexpr rendering_pass shadow_pass = 3;

namespace {

// The visitor of one tile's water tree: sums the votes of visible pieces.
struct process_water {
  const float* m;  // tile to local frame
  float eye[3];
  // A copy, so that moving it into a tile's frame leaves the caller's camera alone.
  xcam_class cam;  // the caller's camera with the tile's transform applied
  // Points at the caller's array, which serves as the running sum across all tiles until the final
  // division.
  float* mean;
  float height_sum;
  float weight_sum;

  bool operator()(const cull_sphere& n) const
  {
    const float c[3] = {n.cx, n.cy, n.cz};
    if (n.max_dist >= 0.0f && (eye_distance(eye, c) - n.radius) * g_lod_bias_final.value > n.max_dist) return false;
    return cam.SphereVisible(n.cx, n.cy, n.cz, n.radius);
  }

  void operator()(water_plane_struct* first)
  {
    if (first == nullptr) return;
    num_water_buckets.value += 1.0f;
    for (water_plane_struct* w = first; w != nullptr; w = w->next) {
      g_num_water_test.value += 1.0f;
      const float c[3] = {w->cx, w->cy, w->cz};
      if (!cam.SphereVisible(c[0], c[1], c[2], w->radius)) continue;
      const float d = eye_distance(eye, c);
      // The weight falls with the cube of the distance: 1/1000000 up to 100 m, and an eighth of
      // that at 200 m. The cap also prevents a division by zero when the eye is at the centre.
      const float weight = d > near_water_m ? 1.0f / (d * d * d) : 1.0f / (near_water_m * near_water_m * near_water_m);
      g_num_water_draw.value += 1.0f;
      // Centres are moved from the tile's frame into the local one before adding, as sums over
      // different tiles would otherwise not fit together.
      for (int i = 0; i < 3; ++i) mean[i] += weight * (m[i] * c[0] + m[4 + i] * c[1] + m[8 + i] * c[2] + m[12 + i]);
      weight_sum += weight;
      height_sum += weight * w->height;
    }
  }
};

}  // namespace

bool OGL_find_water_plane(REN_region* region, xcam_class* cam, Plane3& plane, float mean[3])
{
  std::fill(mean, mean + 3, 0.0f);
  reread_if_stale(cam);
  process_water v{nullptr, {}, *cam, mean, 0.0f, 0.0f};
  for (REN_degree* t : region->degrees) {
    if (t == nullptr || t->water_planes.root == nullptr) continue;
    v.m = t->tile_to_region_f;
    // Copied afresh for each tile so that transforms do not stack. The eye must be taken after the
    // multiplication, since the tree tests compare it with tile-frame centres.
    v.cam = *cam;
    multMatrixf(v.cam.modelview, cam->modelview, t->tile_to_region_f);
    eye_from_modelview(v.cam.modelview, v.eye);
    t->water_planes.iterate_cull_bucket(t->water_planes.root, v, v);
  }
  // With no visible water the plane and g_water_msl keep their earlier values, and mean is left
  // all zero.
  if (!(v.weight_sum > 0.0f)) return false;

  const float h = v.height_sum / v.weight_sum;
  g_water_msl.value = h;
  for (int i = 0; i < 3; ++i) mean[i] /= v.weight_sum;
  // The tangent plane of the sea sphere of radius R + h about the planet
  // centre, at (0, -R, 0) in the local frame, above the mean position.
  const double r = geoid.radius;
  const double px = mean[0], pz = mean[2];
  // Only the mean's x and z are used; the height comes from the sphere. Directly above the origin
  // y equals h, while 10 km away with h = 0 and a radius of 6371 km it is about -7.85 m. The max
  // keeps the root's argument from going negative.
  const double y = static_cast<float>(std::sqrt(std::max((r + h) * (r + h) - px * px - pz * pz, 0.0)) - r);
  double n[3] = {px, r + y, pz};
  const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  if (len > 0.0)
    for (double& c : n) c /= len;
  std::copy(n, n + 3, plane.n);
  // With d as the dot product of normal and surface point, a point p lies on the plane when n . p
  // = d.
  plane.d = n[0] * px + n[1] * y + n[2] * pz;
  return true;
}

void OGL_iterate_plot_water()
{
  set_proj_tex(-1, 0);
  xcam_class* cam = &xcam;
  reread_if_stale(cam);
  float saved[16];
  std::copy(cam->modelview, cam->modelview + 16, saved);
  // The zeroed visitor has a null pending, so set_up_pending does nothing and the layers' own
  // graphics states are never applied.
  plot_bucket_layer v{};
  v.cam = cam;
  v.draw = xdl_draw;
  for (REN_degree* t : master_region.degrees) {
    if (t == nullptr) continue;
    v.enter_tile(t, saved);
    for (REN_layer* l = t->layers; l != nullptr; l = l->next) {
      const REN_graphstate* state = l->graphics_state;
      if (state == nullptr || l->layer_num < 0 || l->layer_num > water_record_last_layer) continue;
      if (l->show_func != nullptr && !l->show_func(shadow_pass)) continue;
      const bool water = state->get_type() == ren_graphstate_water;
      // Water layers draw whether or not they want the shadow pass; other layers must want it.
      if (!water && !state->wants_pass(shadow_pass)) continue;
      xdl_texmap(water ? 1 : 0, 0, 0);
      glTexCoord2f(0.0f, land_bias.value);
      v.layer = l;
      // Only the patch trees are walked; clusters, objects and cars of these layers are not drawn
      // here.
      l->patches.iterate_cull_bucket(l->patches.root, v, v);
    }
  }
  restore_camera_after_tiles(cam, saved);
  OGL_terrain_shader_clean();
  // The patches set their fade ramps on this unit, so it is zeroed for whatever draws next.
  glMultiTexCoord2f(GL_TEXTURE7, 0.0f, 0.0f);
}
