/*
 * Walks the loaded tiles of a region and draws the layers that fall in a number band and want the
 * pass. One plot_bucket_layer travels through the tiles: enter_tile moves the camera into the
 * tile's frame, then each layer's trees are walked with the visitor as both node test and bucket
 * drawer. A layer's graphics state waits in pending until a first record survives culling, so a
 * fully culled layer costs no state change. The LOD bias and its reciprocal are globals shared by
 * the tests and the object drawing, so they must be set before a walk.
 */
#include "world/scene_layers.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "obj/obj_registry.h"
#include "obj/obj_scene_draw.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_local_transform.h"
#include "ogl/ogl_xdl.h"
#include "render/ren_graphstate.h"
#include "render/reno.h"
#include "shell/shell_globals.h"
#include "tiles/ren_region.h"

// Starts at 0, where distances would all count as 0 and the reciprocal would be infinite, so
// set_lod_bias has to run before a walk.
UTL_stat g_lod_bias_final("terrain/LOD_bias_final", stat_total, 0.0f);
float g_lod_bias_recip = 0.0f;

UTL_stat fade_start_rat("terrain/fade_start_rat", stat_control, 0.3f);
// Nonzero turns a test off. These two act on the tree nodes of all record kinds and on single
// patches; placed objects keep their own sphere and distance tests regardless.
static UTL_stat skip_lod_cull("terrain/skip_lod_cull", stat_control, 0.0f);
static UTL_stat skip_sphere_cull("terrain/skip_sphere_cull", stat_control, 0.0f);
// These two act on single clusters only. The nodes above them still obey the two general switches,
// so both pairs are needed to see all clusters.
static UTL_stat skip_lod_cull_cluster("terrain/skip_lod_cull_cluster", stat_control, 0.0f);
static UTL_stat skip_sphere_cull_cluster("terrain/skip_sphere_cull_cluster", stat_control, 0.0f);
static UTL_stat kill_patches("terrain/kill_patches", stat_control, 0.0f);
static UTL_stat kill_clusters("terrain/kill_clusters", stat_control, 0.0f);
static UTL_stat kill_objects("terrain/kill_objects", stat_control, 0.0f);
static UTL_stat kill_cars("terrain/kill_cars", stat_control, 0.0f);

UTL_stat g_num_layers("terrain/num_layers", stat_per_frame, 0.0f);
static UTL_stat num_patch_bucket("terrain/num_patch_bucket", stat_per_frame, 0.0f);
UTL_stat g_num_patch_test("terrain/num_patch_test", stat_per_frame, 0.0f);
UTL_stat g_num_patch_draw("terrain/num_patch_draw", stat_per_frame, 0.0f);
static UTL_stat num_cluster_bucket("terrain/num_cluster_bucket", stat_per_frame, 0.0f);
UTL_stat g_num_cluster_test("terrain/num_cluster_test", stat_per_frame, 0.0f);
UTL_stat g_num_cluster_draw("terrain/num_cluster_draw", stat_per_frame, 0.0f);
static UTL_stat num_cluster_obj("terrain/num_cluster_obj", stat_per_frame, 0.0f);
static UTL_stat num_object_buckets("terrain/num_object_buckets", stat_per_frame, 0.0f);
UTL_stat g_num_object_test("terrain/num_object_test", stat_per_frame, 0.0f);
UTL_stat g_num_object_draw("terrain/num_object_draw", stat_per_frame, 0.0f);
// Published for the shadow and light counts of other drawing; nothing here
// counts them.
static UTL_stat num_car_lights("terrain/num_car_lights", stat_per_frame, 0.0f);
static UTL_stat num_vis_buckets("terrain/num_vis_buckets", stat_per_frame, 0.0f);
static UTL_stat num_patch_shadows("terrain/num_patch_shadows", stat_per_frame, 0.0f);
static UTL_stat num_object_shadows("terrain/num_object_shadows", stat_per_frame, 0.0f);
static UTL_stat num_car_shadows("terrain/num_car_shadows", stat_per_frame, 0.0f);
static UTL_stat num_csm_culls("shadow/num_csm_culls", stat_per_frame, 0.0f);

// Layer numbers a chart draws: terrain and the flat airport band.
static constexpr int chart_terrain_lo = 5, chart_terrain_hi = 6, chart_flat_lo = 70, chart_flat_hi = 1900;
static constexpr float deg_to_rad = 0.017453292f;

void set_lod_bias(float bias)
{
  g_lod_bias_final.value = bias;
  g_lod_bias_recip = 1.0f / bias;
}

float eye_distance(const float eye[3], const float* p)
{
  const float dx = p[0] - eye[0], dy = p[1] - eye[1], dz = p[2] - eye[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void eye_from_modelview(const float* mv, float eye[3])
{
  // Takes the transposed upper 3x3 as the inverse, which holds only for rotation plus translation,
  // not for a scaled matrix. With no rotation and a translation of (0, 0, -10) the eye is at (0,
  // 0, 10).
  for (int i = 0; i < 3; ++i) eye[i] = -(mv[i * 4 + 0] * mv[12] + mv[i * 4 + 1] * mv[13] + mv[i * 4 + 2] * mv[14]);
}

void placed_sphere_centre(const float s[3], float x, float y, float z, float heading, float pitch, float roll,
                          float out[3])
{
  const float cr = std::cos(roll * deg_to_rad), sr = std::sin(roll * deg_to_rad);
  const float cp = std::cos(pitch * deg_to_rad), sp = std::sin(pitch * deg_to_rad);
  const float ch = std::cos(heading * deg_to_rad), sh = std::sin(heading * deg_to_rad);
  // The order roll, pitch, heading matters, as each step turns the result of the one before. For s
  // = (0, 0, -10) and heading 90, x1 and y1 are 0 and z2 is -10, so the centre lands at x + 10:
  // the nose has swung from -z to +x.
  const float x1 = s[0] * cr + s[1] * sr, y1 = -s[0] * sr + s[1] * cr, z1 = s[2];
  const float y2 = y1 * cp - z1 * sp, z2 = y1 * sp + z1 * cp;
  out[0] = x1 * ch - z2 * sh + x;
  out[1] = y2 + y;
  out[2] = x1 * sh + z2 * ch + z;
}

bool plot_bucket_layer::node_passes(const float* centre, float radius, float lod) const
{
  // A negative lod means no distance limit. The distance runs to the near side of the sphere, so a
  // node is kept if its nearest content might show: centre at 1200, radius 300 and bias 2 give
  // 1800, which fails a lod of 1500.
  if (skip_lod_cull.value == 0.0f && lod >= 0.0f &&
      (eye_distance(eye, centre) - radius) * g_lod_bias_final.value > lod)
    return false;
  return skip_sphere_cull.value != 0.0f || cam->SphereVisible(centre[0], centre[1], centre[2], radius);
}

void plot_bucket_layer::set_up_pending()
{
  // A null pending has two meanings: the state is already set up, or the caller never gave one and
  // wants the records drawn under its own state. Clearing it below also tells plot_group_layers
  // that a reset is due.
  if (pending == nullptr) return;
  switch (map_mode) {
    case 0: pending->setup_world(pass, lit, flat_only); break;
    case 1: pending->setup_map_alt(col, row); break;
    default: pending->setup_map_untex(); break;
  }
  pending = nullptr;
  g_num_layers.value += 1.0f;
}

// The fade ramp on texture unit 7: s * eye distance + t runs from 0 where
// the fade starts to 1 at the far distance.
static void set_fade_ramp(const scene_patch_struct& p, float bias)
{
  // The far distance is divided by the bias because the ramp works on true eye distance, while the
  // level tests use biased distance. For a squared far of 1000000, bias 1 and start ratio 0.3, the
  // fade runs from 300 to 1000: s = 1/700 and t = -300/700. Without a positive far distance both
  // stay 0 and nothing fades.
  float s = 0.0f, t = 0.0f;
  if (p.lod_far_sqr > 0.0f) {
    const float far_d = std::sqrt(p.lod_far_sqr) / bias;
    const float start = far_d * fade_start_rat.value;
    if (far_d - start > 0.0f) {
      s = 1.0f / (far_d - start);
      t = -start / (far_d - start);
    }
  }
  glMultiTexCoord2f(GL_TEXTURE7, s, t);
}

// 1 at a faded level's near distance, 0 at its far one; 0 for a normal level.
static float fade_value(const scene_patch_struct& p, float q)
{
  if (p.lod_near_sqr >= 0.0f || p.lod_far_sqr < 0.0f) return 0.0f;
  // A faded level stores its near distance squared and negated, so the sign is removed first. Near
  // -10000 and far 40000 mean 100 and 200; at q = 22500, distance 150, the value is 0.5.
  const float n = std::sqrt(-p.lod_near_sqr), f = std::sqrt(p.lod_far_sqr);
  if (f == n) return 0.5f;
  return std::clamp(1.0f - (std::sqrt(q) - n) / (f - n), 0.0f, 1.0f);
}

void plot_bucket_layer::operator()(scene_patch_struct* first)
{
  num_patch_bucket.value += 1.0f;
  const float bias = g_lod_bias_final.value;
  const bool no_lod = skip_lod_cull.value != 0.0f;
  for (scene_patch_struct* p = first; p != nullptr; p = p->next) {
    g_num_patch_test.value += 1.0f;
    // Clamped at 0 because an eye inside the sphere gives a negative distance, which squaring
    // would turn into a false positive one.
    const float d = std::max(eye_distance(eye, p->centre) - p->radius, 0.0f) * bias;
    const float q = d * d;
    // A far value of -1 is no far limit for either kind of level: tiles
    // store -1 for both distances of a patch that names none.
    const bool no_far = p->lod_far_sqr == -1.0f;
    // A normal level is half open, near included and far excluded, so two levels that meet at a
    // distance never both draw there. A negative near marks a faded level, which is tested against
    // its far distance alone.
    const bool in_range = p->lod_near_sqr < 0.0f ? q < p->lod_far_sqr || no_far
                                             : p->lod_near_sqr <= q && (q < p->lod_far_sqr || no_far);
    if (!in_range && !no_lod) continue;
    if (skip_sphere_cull.value == 0.0f && !cam->SphereVisible(p->centre[0], p->centre[1], p->centre[2], p->radius))
      continue;
    set_up_pending();
    g_num_patch_draw.value += 1.0f;
    set_fade_ramp(*p, bias);
    draw(p->list, fade_value(*p, q));
  }
}

void plot_bucket_layer::operator()(scene_cluster_struct* first)
{
  if (first == nullptr) return;
  num_cluster_bucket.value += 1.0f;
  const float bias = g_lod_bias_final.value;
  for (scene_cluster_struct* c = first; c != nullptr; c = c->next) {
    g_num_cluster_test.value += 1.0f;
    const float d = std::max(eye_distance(eye, c->centre) - c->radius, 0.0f) * bias;
    // Same near-side distance as for patches, but a cluster has just one limit and no near
    // distance.
    if (!(d * d < get_cluster_lod_sqr(c->cluster)) && skip_lod_cull_cluster.value == 0.0f) continue;
    if (skip_sphere_cull_cluster.value == 0.0f &&
        !cam->SphereVisible(c->centre[0], c->centre[1], c->centre[2], c->radius))
      continue;
    set_up_pending();
    g_num_cluster_draw.value += 1.0f;
    num_cluster_obj.value += static_cast<float>(draw_obj_cluster(c->cluster, g_lod_bias_recip));
  }
}

void plot_bucket_layer::operator()(scene_objct_struct* first)
{
  if (first == nullptr) return;
  num_object_buckets.value += 1.0f;
  const float bias = g_lod_bias_final.value;
  for (scene_objct_struct* o = first; o != nullptr; o = o->next) {
    g_num_object_test.value += 1.0f;
    float c[3];
    // A turn does not change a sphere's radius, so placing its centre is enough for the view test.
    placed_sphere_centre(o->obj->sphere, o->x, o->y, o->z, o->heading, o->pitch, o->roll, c);
    if (!cam->SphereVisible(c[0], c[1], c[2], o->obj->sphere[3])) continue;
    // Measured to the centre without taking off the radius, unlike patches and clusters, so a
    // large object changes level by its middle.
    const float d = eye_distance(eye, c) * bias;
    const float q = d * d;
    obj_lod_struct* lod = first_lod_beyond(o->obj->lods, q);
    if (lod == nullptr) continue;
    set_up_pending();
    // The phase reaches the drawing through this global, not as an argument, so it must be written
    // before each call.
    plg.draw_object_phase = o->anim_phase;
    plot_obj_inloop(o->obj, lod, o->x, o->y, o->z, o->heading, o->pitch, o->roll, lit ? 1.0f : 0.0f, &xcam,
                    g_lod_bias_recip);
    g_num_object_draw.value += 1.0f;
  }
}

void plot_bucket_layer::enter_tile(REN_degree* t, const float saved[16])
{
  const double* m = t->tile_to_region;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      // Summed in double and rounded once at the end, so that large offsets which nearly cancel
      // keep their precision. Starting from saved, not from the current matrix, keeps the tiles'
      // transforms from piling up.
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += double(saved[k * 4 + r]) * m[c * 4 + k];
      cam->modelview[c * 4 + r] = static_cast<float>(sum);
    }
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(cam->modelview);
  // The camera's copy and OpenGL's matrix are now the same, so there is nothing to read back.
  cam->modelview_stale = false;
  eye_from_modelview(cam->modelview, eye);
  OGL_set_local_transform(t->tile_to_region_f);
  tile = t;
  col = t->grid_col;
  row = t->grid_row;
}

void restore_camera_after_tiles(xcam_class* cam, const float saved[16])
{
  std::copy(saved, saved + 16, cam->modelview);
  OGL_reset_local_transform();
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(cam->modelview);
  cam->modelview_stale = false;
}

// A level whose far distance equals q is passed over. With squared far distances 10000 and 250000,
// q = 40000 picks the second level, and q = 250000 gives null, so the object is not drawn.
obj_lod_struct* first_lod_beyond(obj_lod_struct* lod, float q)
{
  while (lod != nullptr && !(lod->far_sqr > q)) lod = lod->next;
  return lod;
}

void reread_if_stale(xcam_class* cam)
{
  if (!cam->modelview_stale) return;
  glGetFloatv(GL_MODELVIEW_MATRIX, cam->modelview);
  cam->modelview_stale = false;
}

// The fixed bias of unbiased layers: 1, but in the water reflection coarser
// the lower the reflection detail (5: 1, 4: 5.5, 3 or less: 10).
static float fixed_layer_bias(rendering_pass pass)
{
  if (pass != 1) return 1.0f;
  return std::clamp((reno.draw_reflect_water05 - 3) * -4.5f + 10.0f, 1.0f, 10.0f);
}

static bool chart_draws(int number)
{
  return (number >= chart_terrain_lo && number <= chart_terrain_hi) ||
         (number >= chart_flat_lo && number <= chart_flat_hi);
}

void plot_group_layers(rendering_pass pass, REN_region* region, int first_layer, int last_layer, int map_flag,
                       int map_kind, int flat_only, xcam_class* cam)
{
  plot_bucket_layer v{};
  v.cam = cam;
  v.pass = pass;
  v.flat_only = flat_only;
  // Must come before the copy into saved, from which each tile's matrix and the final restore are
  // made.
  reread_if_stale(cam);
  // Display mode 4 draws like the world even with the map flag set; mode 3 gives the altitude
  // chart and other modes the untextured one.
  const bool chart = map_flag != 0 && map_kind != 4;
  if (chart) v.map_mode = map_kind == 3 ? 1 : 2;
  float saved[16];
  std::copy(cam->modelview, cam->modelview + 16, saved);

  for (REN_degree* t : region->degrees) {
    if (t == nullptr) continue;
    v.enter_tile(t, saved);
    for (REN_layer* l = t->layers; l != nullptr; l = l->next) {
      REN_graphstate* state = l->graphics_state;
      if (state == nullptr) continue;  // a layer left unbuilt draws nothing
      // Skips instead of stopping, so the list need not be sorted by number; layers draw in list
      // order.
      if (l->layer_num < first_layer || l->layer_num > last_layer) continue;
      if (l->show_func != nullptr && !l->show_func(pass)) continue;
      if (!state->wants_pass(pass)) continue;
      l->lit_now = (state->can_be_lit() && l->lit_func != nullptr && l->lit_func()) ? 1 : 0;
      if (chart && !chart_draws(l->layer_num)) continue;

      const float bias_was = g_lod_bias_final.value;
      // Layers with key 0 ignore the caller's bias. In a reflection at detail 4 they use 5.5
      // whatever was set before.
      if (l->key == 0) g_lod_bias_final.value = fixed_layer_bias(pass);
      // Runs even for an unchanged bias: the end of the loop body restores the bias alone, so the
      // reciprocal may still belong to the previous layer.
      set_lod_bias(g_lod_bias_final.value);

      v.layer = l;
      v.pending = state;
      v.draw = l->draw_func != nullptr ? l->draw_func : xdl_draw;
      v.lit = l->lit_now;
      if (kill_patches.value == 0.0f) l->patches.iterate_cull_bucket(l->patches.root, v, v);
      if (kill_clusters.value == 0.0f) l->clusters.iterate_cull_bucket(l->clusters.root, v, v);
      if (kill_objects.value == 0.0f) l->objects.iterate_cull_bucket(l->objects.root, v, v);
      if (kill_cars.value == 0.0f) l->cars.iterate_cull_bucket(l->cars.root, v, v);
      // A cleared pending means that something was drawn and the state was set up; otherwise there
      // is nothing to reset.
      if (v.pending == nullptr) state->setup_reset();
      g_lod_bias_final.value = bias_was;
    }
  }
  restore_camera_after_tiles(cam, saved);
}
