/*
 * Turns a projection type into planes for GL's texture-coordinate generation and loads them on one
 * texture unit. set_proj_tex drops repeated requests, program picks the helper that fills the s
 * and t planes, and load_planes sends them to GL. The wave and snow offsets live between calls and
 * grow with the running time, so those patterns drift. Other planes are worked out from the
 * modelview, so they suit the camera that was current when the request got through. The map
 * altitude and custom types are reprogrammed on every request, because their planes depend on
 * arguments that last_mode does not record.
 */
#include "render/set_proj_tex.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_matrix_utils.h"
#include "render/ren_app_hooks.h"
#include "render/ren_cloud_shadows.h"
#include "render/ren_switches.h"
#include "render/reno.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "utl/geoid.h"

namespace {

// Types 0 to 7 index proj_otime, so a new type needs a larger count here as well as a case in
// program.
constexpr int type_count = 8;
constexpr float deg_to_rad = 0.017453294f;
constexpr float rad_to_deg = 57.295776f;
// The distance projection's row: s = distance in front of the eye / 5000 m.
constexpr float SMatrix[16] = {-0.0002f, 0, 0, 0, 0, -0.0002f, 0, 0, 0, 0, -0.0002f, 0, 0, 0, 0, 1};
// The map's altitude ramp: one texture repeat per 9144 m (30,000 ft).
constexpr float map_alt_per_mtr = 0.00010936133f;
// These are 0.0175 and 0.00875 times the altitude slope: one metre along x shifts the ramp as much
// as 0.0175 m of height.
constexpr float map_tilt_x = 1.9138233e-06f;
constexpr float map_tilt_z = 9.569117e-07f;

// -1 equals proj_none and stands for generation switched off, which is GL's initial state. A first
// request for proj_none therefore costs no GL call.
int last_mode[proj_tracked_units] = {-1, -1, -1, -1, -1, -1, -1, -1};
// Running time at which each type was last programmed; it keeps a drift from advancing twice at
// the same time.
float proj_otime[type_count] = {};
float wave_os_meter = 0.0f;
float snow_dx_apt = 0.0f;
float snow_dz_apt = 0.0f;

void select_unit(int unit) { glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit)); }

// Reads the matrix back from GL only when the camera marked its copy stale. The result points into
// xcam, so the next refresh overwrites it.
const float* fresh_modelview()
{
  if (xcam.modelview_stale) {
    glGetFloatv(GL_MODELVIEW_MATRIX, xcam.modelview);
    xcam.modelview_stale = false;
  }
  return xcam.modelview;
}

// Brings v back into -limit..limit by whole periods of 2 x limit.
float wrap(float v, float limit)
{
  // An infinite value would keep the loops below running forever, and a NaN would pass both tests
  // and stay in the offset for good.
  if (!std::isfinite(v)) return 0.0f;
  while (v < -limit) v += 2.0f * limit;
  while (v > limit) v -= 2.0f * limit;
  return v;
}

const flt_class* user_aircraft() { return flt.empty() ? nullptr : &flt[0]; }

// One repeat per 200 m, turned by the wave direction and slid by wave_os_meter. At direction 120
// the angle is 0, so s = 0.005 (x - w) and t = 0.005 (w - z). A wrap moves w by 400 m, which is
// two whole repeats, so the pattern does not jump.
void wave_planes(bool advance, float s[4], float t[4])
{
  const flt_class* f = user_aircraft();
  if (advance && f) wave_os_meter = wrap(wave_os_meter + f->wxr.wave_speed * xtim.frame_period, 200.0f);
  const float th = static_cast<float>((f ? f->wxr.wave_dir : 0) - 120) * deg_to_rad;
  const float w = wave_os_meter;
  s[0] = 0.005f * std::cos(th), s[2] = 0.005f * std::sin(th), s[3] = -0.005f * w;
  t[0] = 0.005f * std::sin(th), t[2] = -0.005f * std::cos(th), t[3] = 0.005f * w;
}

// The editors' ground pattern: one repeat per 200 m, standing still.
void still_planes(float s[4], float t[4])
{
  s[0] = 0.005f;
  t[2] = -0.005f;
}

void grid_planes(float s[4], float t[4])
{
  const float* m = fresh_modelview();
  // For a modelview without scaling, these dot products give minus the eye's world x and z.
  const float dx = m[12] * m[0] + m[13] * m[1] + m[14] * m[2];
  const float dz = m[12] * m[8] + m[13] * m[9] + m[14] * m[10];
  const float nx = std::trunc(std::fabs(dx) / 25.0f + 0.5f);
  const float nz = std::trunc(std::fabs(dz) / 25.0f + 0.5f);
  // 25 x 0.04 is 1, so the offset is a whole number of repeats: dx = 60 gives nx = 2 and an offset
  // of 2. The lines therefore stay fixed to the world.
  s[0] = 0.04f, s[3] = nx * 25.0f * 0.04f;
  t[2] = 0.04f, t[3] = nz * 25.0f * 0.04f;
}

// The cloud rows carried into eye space by the current modelview.
void cloud_planes(float s[4], float t[4])
{
  float m[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  // GL multiplies an eye plane by the inverse of the modelview current when it is loaded.
  // Multiplying by that modelview here cancels this, so the rows act on eye coordinates as they
  // stand. The modelview must not change before load_planes.
  for (int j = 0; j < 4; ++j) {
    s[j] = t[j] = 0.0f;
    for (int i = 0; i < 4; ++i) s[j] += m[4 * j + i] * clou_proj_s[i], t[j] += m[4 * j + i] * clou_proj_t[i];
  }
}

void snow_planes(bool advance, float s[4], float t[4])
{
  const flt_class* f = user_aircraft();
  if (advance && f) {
    snow_dx_apt = wrap(snow_dx_apt + xtim.frame_period * f->wind.wind_now_x_msc, 10000.0f);
    snow_dz_apt = wrap(snow_dz_apt + xtim.frame_period * f->wind.wind_now_z_msc, 10000.0f);
  }
  const float dir = f ? f->wxr.wind_direction_degt[0] : 0.0f;
  const float th = (dir - magv.value) * deg_to_rad;
  const float c = 0.02f * std::cos(th), n = 0.02f * std::sin(th);
  const float sx = snow_dx_apt, sz = snow_dz_apt;
  // Expands to s = c (x - sx) + n (z - sz) and t = n (x - sx) - c (z - sz), so the pattern moves
  // with the summed wind whatever its angle.
  s[0] = c, s[2] = n, s[3] = -(sx * c + sz * n);
  t[0] = n, t[2] = -c, t[3] = c * sz - n * sx;
}

void map_altitude_planes(int a, int b, float s[4])
{
  // The length of a degree shrinks with the cosine of the latitude, taken half a degree into row
  // b: south = 47 and b = 0 give cos 47.5 = 0.676.
  const float k = std::cos((static_cast<float>(b) + geoid.south + 0.5f) * deg_to_rad) * geoid.mtr_per_deg;
  s[0] = a == 0 ? -map_tilt_x : a == 2 ? map_tilt_x : 0.0f;
  s[1] = map_alt_per_mtr;
  s[2] = b == 0 ? map_tilt_z : b == 1 ? -map_tilt_z : 0.0f;
  // Puts the zero of the x tilt at x = -k/2 for a = 0 and at x = +k/2 for a = 2.
  s[3] = a == 0 || a == 2 ? -map_tilt_x * k * 0.5f : 0.0f;
}

void distance_planes(float s[4])
{
  const float* m = xcam.modelview;  // as cached: the caller's camera is current
  // The eye looks down its negative z axis, so the negative factor makes s grow ahead: eye z =
  // -2500 gives 0.5. t stays zero.
  for (int i = 0; i < 4; ++i) s[i] = SMatrix[10] * m[4 * i + 2];
}

void horizon_water_planes(float s[4], float t[4])
{
  const float* m = fresh_modelview();
  const float ex = m[12] * m[0] + m[13] * m[1] + m[14] * m[2];
  const float ey = m[12] * m[4] + m[13] * m[5] + m[14] * m[6];
  const float ez = m[12] * m[8] + m[13] * m[9] + m[14] * m[10];
  const double r = geoid.radius;
  // ey is minus the eye's height, so h is its distance from the earth's centre along y.
  const double h = r - ey;
  // An eye below the surface would give a ratio above 1 and a NaN from acos. Clamped, it gives a
  // limb of 0, and the minimum below takes over.
  const double c = std::clamp(r / std::sqrt(double(ex) * ex + h * h + double(ez) * ez), -1.0, 1.0);
  float limb = static_cast<float>(std::sin(std::acos(c)) * r);
  // Written as a negated test so that a NaN is replaced too; limb is divided by next.
  if (!(limb > g_min_water_proj.value)) limb = g_min_water_proj.value;
  g_water_limbo.value = limb;
  float k = 1.0f / (2.0f * limb);
  g_water_dist.value = 1.0f / k;
  k /= g_water_stretch_ratio.value;
  const float phi = ren.water_angle;
  const float kc = k * std::cos(phi), ks = k * std::sin(phi);
  // ex and ez are minus the eye's position, so the eye lands at 0.5, 0.5, the middle of the
  // texture.
  s[0] = kc, s[2] = ks, s[3] = kc * ex + ks * ez + 0.5f;
  t[0] = ks, t[2] = -kc, t[3] = ks * ex - kc * ez + 0.5f;
}

void custom_planes(const ogl_proj_struct& p, float s[4], float t[4])
{
  // A zero size would make an infinite plane; read it as one metre.
  const float size_s = p.size_s != 0.0f ? p.size_s : 1.0f;
  const float size_t = p.size_t != 0.0f ? p.size_t : 1.0f;
  float m[16] = {};
  m[0] = 1.0f / size_s, m[10] = -1.0f / size_t, m[15] = 1.0f;
  if (p.offset_x != 0.0f || p.offset_z != 0.0f) applyTranslationf(m, p.offset_x, 0.0f, p.offset_z);
  if (p.heading != 0.0f) applyRotationf(m, p.heading, 0.0f, 1.0f, 0.0f);
  if (p.normal_y != 1.0f) {
    const float angle = -std::acos(std::clamp(p.normal_y, -1.0f, 1.0f)) * rad_to_deg;
    // This axis is level and square to the normal. A normal of (0.6, 0.8, 0) gives the axis (0, 0,
    // -1) and an angle of -36.9 degrees.
    float ax = p.normal_z, az = -p.normal_x;
    const float len = std::sqrt(ax * ax + az * az);
    if (len > 0.0f) ax /= len, az /= len;
    if (angle != 0.0f) applyRotationf(m, angle, ax, 0.0f, az);
  }
  for (int i = 0; i < 4; ++i) s[i] = m[4 * i], t[i] = m[4 * i + 2];
}

void load_planes(GLenum mode, GLenum plane, const float s[4], const float t[4])
{
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, static_cast<GLint>(mode));
  glTexGenfv(GL_S, plane, s);
  glEnable(GL_TEXTURE_GEN_S);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, static_cast<GLint>(mode));
  glTexGenfv(GL_T, plane, t);
  glEnable(GL_TEXTURE_GEN_T);
}

// Computes and loads the planes of a known type other than -1.
void program(int type, int unit, const ogl_proj_struct* proj, int a, int b)
{
  float s[4] = {}, t[4] = {};
  // The editors have no water, weather or horizon to move the pattern:
  // the wave stands still, and snow and far water set nothing up.
  const bool scenery = APP_render_features();
  if (!scenery && (type == proj_snow || type == proj_far_water)) return;
  const float now = xtim.total_running_time;
  // Several units or passes may ask for one type at the same running time; the first of them moves
  // the drift and the rest reuse it.
  const bool advance = now > proj_otime[type];
  proj_otime[type] = now;
  switch (type) {
    case proj_wave:
      if (scenery)
        wave_planes(advance, s, t);
      else
        still_planes(s, t);
      break;
    case proj_grid_25m: grid_planes(s, t); break;
    case proj_cloud_shadow: cloud_planes(s, t); break;
    case proj_snow: snow_planes(advance, s, t); break;
    case proj_map_altitude: map_altitude_planes(a, b, s); break;
    case proj_eye_distance: distance_planes(s); break;
    case proj_far_water: horizon_water_planes(s, t); break;
    case proj_custom:
      if (proj) custom_planes(*proj, s, t);
      break;
  }
  // Generation state belongs to the active unit, so the unit is chosen before the planes are
  // loaded.
  if (unit != 0) select_unit(unit);
  if (type == proj_cloud_shadow)
    load_planes(GL_EYE_LINEAR, GL_EYE_PLANE, s, t);
  else
    load_planes(GL_OBJECT_LINEAR, GL_OBJECT_PLANE, s, t);
}

}  // namespace

void set_proj_tex(int type, int unit, const ogl_proj_struct* proj, int a, int b)
{
  if (unit >= reno.num_tex_units || unit < 0 || unit >= proj_tracked_units) return;
  // Counts requests on usable units, including those that go on to count as misses.
  g_tex_proj_hit.value += 1.0f;
  if (last_mode[unit] == type && type != proj_map_altitude && type != proj_custom) return;
  // Checked before last_mode is written, so an unknown type does not disturb the record of what
  // the unit holds.
  if (type < proj_none || type > proj_custom) return;
  last_mode[unit] = type;
  g_tex_proj_miss.value += 1.0f;
  if (type == proj_none) {
    if (unit != 0) select_unit(unit);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_TEXTURE_GEN_R);
    glDisable(GL_TEXTURE_GEN_Q);
  } else {
    program(type, unit, proj, a, b);
  }
  if (unit != 0) select_unit(0);
}

void set_proj_tex_reset()
{
  std::fill(std::begin(last_mode), std::end(last_mode), -1);
  std::fill(std::begin(proj_otime), std::end(proj_otime), 0.0f);
  wave_os_meter = snow_dx_apt = snow_dz_apt = 0.0f;
}
