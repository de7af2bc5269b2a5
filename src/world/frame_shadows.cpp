/*
 * Prepares the sun's shadow maps for one camera. csm_shadows_per_render takes its split distances
 * from the user's aircraft sphere in the cockpit, from the camera's height when scenery casts
 * shadows, or from the visible aircraft alone. csm_layer_for turns these into overlapping slices,
 * and each slice is drawn through a light camera fitted to xcam. Eye-space z is negative ahead of
 * the camera, so distances appear as -z throughout. The early returns all come before the terrain
 * shader state is pushed, which keeps push and pop paired.
 */
#include "world/frame_shadows.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "fm/flt.h"
#include "ogl/gl_ext.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_render_switches.h"
#include "plugins/zvpm_host_calls.h"
#include "render/ren_pass_targets.h"
#include "render/ren_switches.h"
#include "shaders/ogl_deferred.h"
#include "shaders/ogl_framebuffer.h"
#include "shaders/ogl_shadow.h"
#include "shaders/shader_matrices.h"
#include "shaders/shader_state.h"
#include "shaders/terrain_switch.h"
#include "sky/sky_colors.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/deferred_pass_hooks.h"

UTL_stat g_disable_shadow_prep("perf/disable_shadow_prep", stat_control, 0.0f);
UTL_stat g_shadow_cam_size("fbo/shadow_cam_size", stat_control, 2048.0f);
UTL_stat g_scenery_shadows("shadow/scenery_shadows", stat_control, 1.0f);
UTL_stat g_csm_lambda("shadow/csm/lambda", stat_control, 1.0f);
UTL_stat g_csm_lambda_cockpit("shadow/csm/lambda_cockpit", stat_control, 1.0f);
UTL_stat g_csm_far_limit("shadow/csm/far_limit", stat_control, 5000.0f);
UTL_stat g_csm_near_limit_cockpit("shadow/csm/near_limit_cockpit", stat_control, 0.2f);
UTL_stat g_shadow_overlap_ratio("shadow/overlap_ratio", stat_control, 0.001f);
UTL_stat g_shadow_total_fade_ratio("shadow/total_fade_ratio", stat_control, 0.7f);
UTL_stat g_csm_print_splits("shadow/csm/print_splits", stat_control, 0.0f);
int g_shadow_passes_per_frame = 0;
static UTL_stat passes_per_frame_stat(&g_shadow_passes_per_frame, "shadow/passes_per_frame", stat_per_frame);

namespace {

constexpr float deg_to_rad = 0.017453294f;

// Body to world axes for heading psi, pitch the and roll phi in degrees.
struct attitude {
  float m[3][3];  // m[row][column]: columns are the body axes in world axes

  attitude(float psi, float the, float phi)
  {
    const float axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Rotating each unit axis gives one column. At heading 90 the nose, body -z, lands on world
    // +x, which matches the sun's heading convention.
    for (int c = 0; c < 3; ++c) {
      float v[3];
      rotate(axes[c], psi * deg_to_rad, the * deg_to_rad, phi * deg_to_rad, v);
      for (int r = 0; r < 3; ++r) m[r][c] = v[r];
    }
  }
  static void rotate(const float p[3], float psi, float the, float phi, float out[3])
  {
    // Roll is applied first, then pitch, then heading. Changing the order gives a different
    // attitude whenever more than one angle is set.
    const float x1 = std::cos(phi) * p[0] + std::sin(phi) * p[1];
    const float y1 = std::cos(phi) * p[1] - std::sin(phi) * p[0];
    const float y2 = std::cos(the) * y1 - std::sin(the) * p[2];
    const float z2 = std::cos(the) * p[2] + std::sin(the) * y1;
    out[0] = std::cos(psi) * x1 - std::sin(psi) * z2;
    out[1] = y2;
    out[2] = std::sin(psi) * x1 + std::cos(psi) * z2;
  }
  void to_world(const float b[3], float w[3]) const
  {
    for (int r = 0; r < 3; ++r) w[r] = m[r][0] * b[0] + m[r][1] * b[1] + m[r][2] * b[2];
  }
  void to_body(const float w[3], float b[3]) const
  {
    // The columns are perpendicular unit vectors, so the transpose is the inverse and no matrix
    // has to be inverted.
    for (int c = 0; c < 3; ++c) b[c] = m[0][c] * w[0] + m[1][c] * w[1] + m[2][c] * w[2];
  }
};

attitude attitude_of(const flt_class& f) { return attitude(f.psi, f.theta, f.phi); }

float eye_depth(const xcam_class& cam, const float c[3])
{
  // Only the third row of the column-major modelview is needed for depth. The result is negative
  // for points ahead of the camera.
  const float* m = cam.modelview;
  return m[2] * c[0] + m[6] * c[1] + m[10] * c[2] + m[14];
}

// The sphere in world (or, in the cockpit form, body) coordinates; false
// when it is not seen.
bool sphere_seen(const float c[3], float r, float* z)
{
  // The negated test turns away negative and NaN radii. z is written only on success, so callers
  // must check the result first.
  if (!(r >= 0.0f) || !xcam.SphereVisible(c[0], c[1], c[2], r)) return false;
  *z = eye_depth(xcam, c);
  return true;
}

const float* bounding_sphere(int slot)
{
  // A negative slot becomes a huge unsigned number and fails the size test, giving null. The
  // pointer refers into veh and is good only while that storage stays in place.
  return static_cast<std::size_t>(slot) < veh.size() ? veh[static_cast<std::size_t>(slot)].bound_sphere : nullptr;
}

// Widens the splits for every aircraft in view; true when one is.
bool widen_for_aircraft(csm_splits& s, float cam_near)
{
  bool seen = false;
  const auto count = [] { return ZVPGetNumberPlanesToHandle(static_cast<int>(flt.size()), 0); };
  // Slot 0 is tried whatever the plane count says. Later slots must be below the count, inside flt
  // and occupied.
  for (int p = 0; p == 0 || p < count(); ++p) {
    if (static_cast<std::size_t>(p) >= flt.size() || (p > 0 && !flt_occupied(p))) continue;
    const float* b = bounding_sphere(p);
    if (!b) continue;
    const flt_class& f = flt[static_cast<std::size_t>(p)];
    float c[3];
    // The sphere's centre is stored in body axes, so it is turned first and then moved to the
    // aircraft's local position.
    attitude_of(f).to_world(b, c);
    c[0] += static_cast<float>(f.local_x), c[1] += static_cast<float>(f.local_y), c[2] += static_cast<float>(f.local_z);
    float z = 0.0f;
    if (!sphere_seen(c, b[3], &z)) continue;
    // For z = -100 and a radius of 20 the aircraft spans 80 to 120 metres. When the camera is
    // inside the sphere the front would be negative, so the near plane takes its place.
    const float front = std::max(cam_near, -z - b[3]);
    s.first_near = std::min(s.first_near, front);
    s.rest_near = std::min(s.rest_near, front);
    s.far_d = std::max(s.far_d, b[3] - z);
    seen = true;
  }
  return seen;
}

void print_layer(int i, const csm_layer& l)
{
  std::printf("Bin %d goes from %f to %f\n", i, static_cast<double>(l.near_d), static_cast<double>(l.far_d));
}

// Moves xcam (the light camera) into the user's aircraft's body frame.
void light_camera_into_body(const flt_class& f)
{
  // The light camera was built for body coordinates. These steps add the world-to-body transform
  // ahead of it, undoing position, heading, pitch and roll in turn, so geometry in world
  // coordinates can be drawn with it.
  xcam.Rotate(f.phi, 0, 0, 1);
  xcam.Rotate(f.theta, -1, 0, 0);
  xcam.Rotate(f.psi, 0, 1, 0);
  xcam.Translate(-static_cast<float>(f.local_x), -static_cast<float>(f.local_y), -static_cast<float>(f.local_z));
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(xcam.modelview);
  xcam.modelview_stale = false;
}

}  // namespace

csm_layer csm_layer_for(int i, int count, float overlap, float cam_near, float cam_far, const csm_splits& s)
{
  const float n = static_cast<float>(count);
  // With 4 layers and an overlap of 0.1, layer 1 covers 0.225 to 0.525 and layer 2 starts at
  // 0.475, so they share a strip to blend in. The clamp holds the outer ends at 0 and 1.
  const float t0 = std::clamp((static_cast<float>(i) - overlap) / n, 0.0f, 1.0f);
  const float t1 = std::clamp((static_cast<float>(i) + overlap + 1.0f) / n, 0.0f, 1.0f);
  csm_layer l;
  // Only the start of layer 0 uses first_near. Its end already uses rest_near, as all other
  // boundaries do, so the first layer alone covers the gap between the two.
  l.f0 = OGL_calc_csm_split(t0, cam_near, cam_far, i == 0 ? s.first_near : s.rest_near, s.far_d, s.lambda);
  l.f1 = OGL_calc_csm_split(t1, cam_near, cam_far, s.rest_near, s.far_d, s.lambda);
  // The fractions are turned into distances along the camera's range. std::clamp needs cam_near to
  // be no greater than cam_far.
  l.near_d = std::clamp(cam_near + l.f0 * (cam_far - cam_near), cam_near, cam_far);
  l.far_d = std::clamp(cam_near + l.f1 * (cam_far - cam_near), cam_near, cam_far);
  return l;
}

csm_splits csm_world_splits(float cam_near, float cam_far, float height_agl, float planet_radius, float vis_limit,
                            float far_limit, float lambda)
{
  csm_splits s;
  // Looking down from a height, no ground is closer than that height, so the later layers waste no
  // resolution on empty air.
  s.rest_near = std::max(cam_near, height_agl);
  // b is 1 up to 100 metres and 0 from 500 metres. At 300 it is 0.5, so with a near plane of 1 the
  // first layer starts at 150.5, halfway to the rest. Low down it starts at the near plane itself.
  const float b = std::clamp((height_agl - 500.0f) * -0.0025f, 0.0f, 1.0f);
  s.first_near = std::clamp(cam_near + (s.rest_near - cam_near) * (1.0f - b), cam_near, s.rest_near);
  const float r = planet_radius;
  // Distance to the horizon from the right triangle of planet radius and eye height: for a radius
  // of 6378 km and a height of 1 km, about 113 km. The inner max keeps the root real for heights
  // below ground.
  const float horizon = std::sqrt(std::max(0.0f, (r + height_agl) * (r + height_agl) - r * r));
  // The horizon counts as at least 5000 metres, so low flight still gets distant shadows. Tile
  // visibility, the set limit and the camera's far plane then each cap it.
  s.far_d = std::min({cam_far, far_limit, std::min(std::max(5000.0f, horizon), vis_limit)});
  s.lambda = lambda;
  return s;
}

void csm_shadows_per_render(int, int cockpit, OGL_framebuffer* gbuffer)
{
  const int layers = REN_csm_layers(-1, gbuffer != nullptr, cockpit != 0);
  if (layers == 0 || g_disable_shadow_prep.value != 0.0f || !fbuf_shadow_map[0]) return;

  const int max_side = glExt.max_texture_size > 0 ? glExt.max_texture_size : fbuf_shadow_map_side;
  const int side = OGL_shadow_map_size(g_shadow_cam_size.value, max_side, fbuf_shadow_map_side);
  // All the maps get the same size, including those past the current layer count.
  for (OGL_framebuffer* t : fbuf_shadow_map) t->set_render_size(side, side);

  // This is the same formula as in deferred_sun_vector. The two must stay alike or shadows would
  // not line up with the shading.
  const float h = skyc.sun_heading_degrees * deg_to_rad, e = skyc.sun_pitch_degrees * deg_to_rad;
  const float sun[3] = {std::sin(h) * std::cos(e), std::sin(e), -std::cos(h) * std::cos(e)};
  // xcam keeps its planes as negative eye-space z; the splits work with positive distances.
  const float cam_near = -xcam.near_z, cam_far = -xcam.far_z;

  float dir[3];
  csm_splits s;
  if (cockpit) {
    if (flt.empty()) return;
    attitude_of(flt[0]).to_body(sun, dir);
    // Light travels away from the sun, so the direction is the sun vector negated, here in body
    // axes.
    for (float& v : dir) v = -v;
    const float* b = bounding_sphere(0);
    float z = 0.0f;
    if (!b || !sphere_seen(b, b[3], &z)) return;
    s.first_near = cam_near;
    // Later layers start at the front of the aircraft. From inside the sphere that is negative, so
    // the near plane or the stat's limit, 0.2 by default, takes over. The outer min keeps the
    // start within the camera's range.
    s.rest_near = std::min(cam_far, std::max({-z - b[3], cam_near, g_csm_near_limit_cockpit.value}));
    s.far_d = std::max(cam_far, b[3] - z);
    s.lambda = g_csm_lambda_cockpit.value;
  } else {
    for (int k = 0; k < 3; ++k) dir[k] = -sun[k];
    const bool scenery = g_scenery_shadows.value != 0.0f;
    if (scenery) {
      const float agl = static_cast<float>(zoom.cam_agl);
      s = csm_world_splits(cam_near, cam_far, agl, static_cast<float>(geoid.radius),
                           geoid.get_max_tile_vis_mtr(static_cast<float>(zoom.cam_ele)), g_csm_far_limit.value,
                           g_csm_lambda.value);
    } else {
      // An inverted range that only the aircraft in view widen.
      s = {cam_far, cam_far, cam_near, g_csm_lambda.value};
    }
    // The widening has to be the left operand: it must run with scenery on too, and && would skip
    // it the other way round. Without scenery and with no aircraft in view there is nothing to
    // cast a shadow.
    if (!widen_for_aircraft(s, cam_near) && !scenery) return;
  }

  OGL_push_terrain_shader_state();
  g_shader_state.lighting_mode = 0;
  g_shader_state.num_lites = 1;
  g_shader_state.use_shad = 0;
  g_shader_state.use_lite = 0;
  g_shader_state.shadow_level = 0.0f;
  g_shader_state.fog_mode = 0;
  g_shader_state.output_mode = shader_output_depth_only;

  xcam_class light;
  float last_far = 0.0f;
  for (int i = 0; i < layers; ++i) {
    const csm_layer l = csm_layer_for(i, layers, g_shadow_overlap_ratio.value, cam_near, cam_far, s);
    if (g_csm_print_splits.value > 0.0f) print_layer(i, l);
    // Each layer is fitted to the main camera, so xcam must hold that camera again at the start of
    // every turn.
    light.LookAtCamera(xcam, dir, 1.0f, l.f0, l.f1);
    OGL_shadow_prep_begin_with_camera(&light, fbuf_shadow_map[i]);
    ++g_shadow_passes_per_frame;
    // Keeps the light camera in body coordinates, because the scenery draw may need it moved into
    // world coordinates.
    const xcam_class light_copy = xcam;
    if (cockpit) light_camera_into_body(flt[0]);
    if (g_scenery_shadows.value == 0.0f)
      OGL_terrain_shader_clean();
    else
      OGL_terrain_grid(3, 0, 0, 0, i);
    OGL_scenery_per_dome_3d_solid(&xcam, 3);
    // The stat counts down once per layer, so setting it to the layer count prints one full set.
    if (g_csm_print_splits.value > 0.0f) g_csm_print_splits.value -= 1.0f;
    if (cockpit) {
      // The cockpit's geometry is already in body axes, so the light camera goes back to its form
      // before the move.
      xcam = light_copy;
      glMatrixMode(GL_MODELVIEW);
      glLoadMatrixf(xcam.modelview);
      xcam.modelview_stale = false;
      OGL_scenery_per_cockpit_solid(&xcam, 3);
    }
    OGL_shadow_prep_end(fbuf_shadow_map[i]);

    float proj[16], mv[16];
    OGL_get_shadow_matrices(proj, mv);
    if (gbuffer)
      OGL_SetShadowMatrixGBuffer(i, proj, mv, l.near_d, l.far_d);
    else if (i < std_shadow_cascades)  // the standard shaders sample no more
      OGL_SetShadowMatrix(i, proj, mv, l.near_d, l.far_d);
    // Layers run from near to far, so the last value kept is where shadows end.
    last_far = l.far_d;
  }

  // With the last layer ending at 5000 and the default ratio of 0.7, shadows fade from 3500 metres
  // on.
  const float fade_start = last_far * g_shadow_total_fade_ratio.value;
  const int level = 1 + static_cast<int>(g_shadow_last_3d_pass.value);
  // One shader family gets the real count and the other gets zero, so it does not sample cascades
  // that were not made for it.
  if (gbuffer) {
    OGL_SetShadowCountGBuffer(layers, fade_start, last_far, level);
    OGL_SetShadowCount(0, 0.0f, 1.0f, 0);
  } else {
    OGL_SetShadowCount(layers, fade_start, last_far, level);
    OGL_SetShadowCountGBuffer(0, 0.0f, 1.0f, 0);
  }
  OGL_pop_terrain_shader_state();
}
