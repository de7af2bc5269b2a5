/*
 * Once per frame this sets up the ordinary view camera, searches its view for a water plane and
 * draws the world into an offscreen square target. The plane stays in a global that the world pass
 * reads later, so the step has to run before the frame's views are drawn. The mirror arithmetic
 * sits apart in functions that touch no shared state.
 */
#include "world/world_reflection.h"

#include <algorithm>
#include <cmath>

#include "ogl/gl_ext.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_viewport.h"
#include "render/reno.h"
#include "render/ren_switches.h"
#include "shaders/ogl_framebuffer.h"
#include "sky/sky_colors.h"
#include "tiles/ren_region.h"
#include "ui/wins.h"
#include "utl/stats.h"
#include "views/zoom.h"
#include "world/water_planes.h"
#include "world/world_pass.h"

Plane3 water_plane;
float debug_water[3] = {};

UTL_stat gDisableReflectionCam("perf/disable_reflection_cam", stat_control, 0.0f);

namespace {

constexpr double deg_to_rad = 0.017453294;
constexpr double rad_to_deg = 57.295776;
constexpr int reflection_slot = 275;
constexpr int reflection_flags = 0x4A2;

struct vec3 {
  double x, y, z;
};
vec3 operator+(vec3 a, vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
vec3 operator-(vec3 a, vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
vec3 operator*(double s, vec3 a) { return {s * a.x, s * a.y, s * a.z}; }
double dot(vec3 a, vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The camera's axes in the world: its rotations are roll about the view
// axis, pitch about the sideways axis and heading about the vertical, as
// the camera applies them.
void camera_axes(double psi, double the, double phi, vec3& forward, vec3& up)
{
  const double sp = std::sin(psi), cp = std::cos(psi);
  const double st = std::sin(the), ct = std::cos(the);
  const double sr = std::sin(phi), cr = std::cos(phi);
  forward = {sp * ct, st, -cp * ct};
  const vec3 right = {cp, 0.0, sp};
  const vec3 level_up = {-sp * st, ct, cp * st};  // right x forward
  up = cr * level_up + sr * right;
}

vec3 mirror(const Plane3& p, vec3 v)
{
  // The plane is dot(n, v) = d and n must have unit length. With n = (0, 1, 0) and d = 10, a point
  // at y = 13 lands at 13 - 2 * 3 = 7.
  const vec3 n = {p.n[0], p.n[1], p.n[2]};
  return v - 2.0 * (dot(n, v) - p.d) * n;
}

// Rounding can push a sine just past 1, where asin would return NaN.
double asin_deg(double s) { return std::asin(std::clamp(s, -1.0, 1.0)) * rad_to_deg; }

OGL_framebuffer* reflection_target()
{
  static OGL_framebuffer* target =
      new OGL_framebuffer(reflection_slot, reflection_flags, 1, 512, 512, 0, 0, "water reflection");
  return target;
}

}  // namespace

world_camera_pose world_mirror_camera(const Plane3& plane, const world_camera_pose& cam)
{
  vec3 f, u;
  camera_axes(cam.psi * deg_to_rad, cam.the * deg_to_rad, cam.phi * deg_to_rad, f, u);
  const vec3 eye = {cam.x, cam.y, cam.z};
  const vec3 e2 = mirror(plane, eye);
  // Subtracting two mirrored points cancels the plane's distance d and leaves a pure direction.
  const vec3 f2 = mirror(plane, eye + f) - e2;
  const vec3 u2 = mirror(plane, eye + u) - e2;

  world_camera_pose out{};
  out.x = e2.x;
  out.y = e2.y;
  out.z = e2.z;
  out.psi = static_cast<float>(std::atan2(f2.x, -f2.z) * rad_to_deg);
  out.the = static_cast<float>(asin_deg(f2.y));
  const double h = out.psi * deg_to_rad;
  const vec3 sideways = {std::cos(h), 0.0, std::sin(h)};
  // Over level water a roll of 20 gives a dot product of sin 20, so the result is -20.
  out.phi = static_cast<float>(-asin_deg(dot(u2, sideways)));
  return out;
}

int world_reflection_side(int reflect_detail, bool glsl)
{
  const int level = reflect_detail + (glsl ? 0 : 1);
  // Levels 0 and 1 give 256, 2 and 3 give 512, and anything outside that range, negative included,
  // gives 1024.
  if (level < 0 || level > 3) return 1024;
  return level <= 1 ? 256 : 512;
}

void WORLD_water_reflection_per_frame()
{
  static int has_water = 0;
  if (!REN_use_reflective_water(-1) || gDisableReflectionCam.value != 0.0f) return;

  OGL_viewport(3, wins.frustum_left, wins.log_l, wins.frustum_bottom, wins.log_b, wins.frustum_right,
               wins.log_r, skyc.near_clip, wins.frustum_top, wins.log_t, skyc.far_clip,
               static_cast<float>(zoom.zoom_rat_now), 0, 1);
  // Roll, pitch, heading, then the move: the order camera_axes assumes, and complete before the
  // plane search reads xcam.
  xcam.Rotate(static_cast<float>(zoom.cam_phi), 0.0f, 0.0f, 1.0f);
  xcam.Rotate(static_cast<float>(zoom.cam_the), -1.0f, 0.0f, 0.0f);
  xcam.Rotate(static_cast<float>(zoom.cam_psi), 0.0f, 1.0f, 0.0f);
  xcam.Translate(static_cast<float>(-zoom.cam_x), static_cast<float>(-zoom.cam_y),
                 static_cast<float>(-zoom.cam_z));

  const bool found = OGL_find_water_plane(&master_region, &xcam, water_plane, debug_water);
  // has_water is set by the first pass drawn and never cleared, so later frames without water keep
  // the last picture.
  if (!found && has_water) return;

  const int side = world_reflection_side(reno.draw_reflect_water05, glExt.glsl_avail);
  OGL_framebuffer* target = reflection_target();
  target->set_render_size(side, side);
  target->begin_render(1);
  WORLD_scene_per_render(1, 0.0f, 0.0f);
  target->end_render();
  has_water = 1;
}
