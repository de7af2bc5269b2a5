// In front of the sky: the stars of the planet's star table, twinkling by
// magnitude class, and the moon as a lit hemisphere whose phase follows the
// sun; then glare group 1.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "ogl/gl_state.h"
#include "render/reno.h"
#include "shaders/ogl_shader.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sky/dome.h"
#include "sky/sky_colors.h"
#include "files/file_ops_output.h"
#include "tex/tman.h"
#include "utl/geoid.h"
#include "utl/stats.h"
#include "utl/xmap.h"
#include "world/colr.h"

namespace {

constexpr int shadow_pass = 3, reflection_pass = 1;
constexpr int star_classes = 10;
// Nine lower bounds split ten classes: magnitude 3.5 falls in class 2, at or past 3.0 but short of
// 4.0. Class 0 has no lower bound.
constexpr float class_thresholds[star_classes - 1] = {1.5f, 3.0f, 4.0f, 5.0f, 6.0f, 6.5f, 7.0f, 7.5f, 8.0f};
// Added to the common brightness in draw_stars. With a view_sigma of 0 that brightness is 0.6, so
// class 0 saturates at 1 and class 4 gets 0.4; with a view_sigma of 1 it is 0.2, and class 4
// onward drops to 0 and is skipped.
constexpr float class_offsets[star_classes] = {1.0f, 0.7f, 0.4f, 0.1f, -0.2f, -0.2f, -0.2f, -0.2f, -0.2f, -0.2f};
constexpr float class_rgb[star_classes][3] = {
    {1, 1, 0.92f}, {1, 1, 0.96f}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1},
    {0.96f, 0.96f, 1}, {0.92f, 0.92f, 1}, {0.88f, 0.88f, 1}, {0.84f, 0.84f, 1}, {0.8f, 0.8f, 1},
};
constexpr double ra_hours_to_rad = 0.261799413711;
constexpr float star_sphere = 87970.0f;
constexpr int star_file_version = 740;
// Right ascension is in hours and stays within 24, so a larger value than this in the first column
// marks the end of the table.
constexpr float sentinel_ra = 90.0f;
constexpr int moon_slot = 1055;
constexpr float moon_radius = 1852.0f, moon_distance = 91674.0f;
constexpr int moon_rows = 46;

UTL_stat kill_moon("perf/kill_moon", stat_control, 0.0f);

GLuint DL_stars[star_classes] = {};
// -1 means no table has been loaded yet, as opposed to 0 for a loaded class without stars.
int star_counts[star_classes] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

const char* star_file(int planet)
{
  return planet == 0 ? "earth_astro.dat" : planet == 1 ? "mars_astro.dat" : nullptr;
}

// Reads the planet's table into the ten class lists; false when the file
// is missing or of another version.
bool load_stars(int planet)
{
  const char* name = star_file(planet);
  if (!name) return false;
  xmap_class file(data_path + name);
  static constexpr int versions[] = {star_file_version, 0};
  if (!file.begin || file.check_file(ouf_type_text, versions) == 0) return false;
  OGL_setstate(1, 0, 1, 1, 1, 1);
  // List names are made once and kept; compiling into the same name on a later planet change
  // replaces the old stars.
  for (int k = 0; k < star_classes; ++k) {
    if (!DL_stars[k]) DL_stars[k] = glGenLists(1);
    star_counts[k] = 0;
  }
  int open = 0;
  float last_mag = 0.0f;
  bool first = true;
  glNewList(DL_stars[0], GL_COMPILE);
  glBegin(GL_POINTS);
  while (!file.at_end()) {
    // Only the first column is read before the sentinel test, so the closing row needs no other
    // values. The rest of a star's row after the magnitude is skipped.
    const double ra = file.TXT_dob_scan();
    if (ra > sentinel_ra) break;
    const double dec = file.TXT_dob_scan() / 57.2957795;
    const float mag = file.TXT_flt_scan();
    file.TXT_str_scan_eoln();
    if (!first) {
      // A star past a threshold the previous one was below opens the next
      // class, leaving any classes it jumps over empty.
      for (int t = 0; t < star_classes - 1; ++t)
        if (last_mag < class_thresholds[t] && mag >= class_thresholds[t] && open < t + 1) {
          // The point batch has to end before its list does. From magnitude 1.4 to 4.2 this block
          // runs three times and leaves class 3 open; the inner loop fills gaps when the very
          // first star, which goes to class 0, was itself past some thresholds.
          glEnd();
          glEndList();
          for (int k = open + 1; k < t + 1; ++k) {
            glNewList(DL_stars[k], GL_COMPILE);
            glEndList();
          }
          open = t + 1;
          glNewList(DL_stars[open], GL_COMPILE);
          glBegin(GL_POINTS);
        }
    }
    first = false;
    last_mag = mag;
    const double a = ra * ra_hours_to_rad;
    // Declination 90 lands on the negative z axis, so the pole lies along z and the last rotation
    // in draw_stars, about z, turns the whole sky around it.
    glVertex3f(static_cast<float>(-star_sphere * std::sin(a) * std::cos(dec)),
               static_cast<float>(-star_sphere * std::cos(a) * std::cos(dec)),
               static_cast<float>(-star_sphere * std::sin(dec)));
    ++star_counts[open];
  }
  glEnd();
  glEndList();
  // Classes the table never reached get empty lists, so no stars of a previously loaded planet
  // remain in them.
  for (int k = open + 1; k < star_classes; ++k) {
    glNewList(DL_stars[k], GL_COMPILE);
    glEndList();
  }
  return true;
}

float light_sum(const float* amb, const float* dir)
{
  return amb[0] + amb[1] + amb[2] + dir[0] + dir[1] + dir[2];
}

// Draws every class with its own brightness and twinkle. The lists hold fixed celestial positions;
// all motion of the sky comes from the matrix set up here.
void draw_stars(float vis, float x, float y, float z, float heading, float pitch, float roll)
{
  float lat = 0, h = 0, p = 0, r = 0;
  calc_reffd_view_angle(x, y, z, heading, pitch, roll, lat, h, p, r);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  // These three turns take heading, pitch and roll back out, in the reverse order of the r, p and
  // h turns that follow. Those put in the attitude relative to the vertical at the camera's own
  // position, after which latitude and star rotation orient the sphere.
  glRotatef(-heading, 0, 1, 0);
  glRotatef(-pitch, -1, 0, 0);
  glRotatef(-roll, 0, 0, 1);
  glRotatef(r, 0, 0, 1);
  glRotatef(p, -1, 0, 0);
  glRotatef(h, 0, 1, 0);
  glRotatef(lat, 1, 0, 0);
  glRotatef(skyc.star_rot_deg, 0, 0, 1);

  const float sigma = skyc.view_sigma;
  const float thin = 1.0f - sigma;
  // The root keeps the sign of its input, so a view_sigma above 1 lowers the brightness further
  // instead of producing a NaN: 1.25 gives -0.5 * 0.4 + 0.2 = 0.
  const float base = (thin < 0.0f ? -std::sqrt(-thin) : std::sqrt(thin)) * 0.4f + 0.2f;
  // Lowest twinkle factor: 1 at a view_sigma of 0, which means steady stars, and 0.5 at a
  // view_sigma of 1.
  const float floor_e = 1.0f - 0.5f * sigma;
  OGL_setstate(1, 0, 1, 1, 1, 1);
  // The noise table advances five entries per second, with blending in between. At 10.1 s T is
  // 50.5, so class 0 mixes entries 50 and 51 equally. The absolute value keeps the index from
  // going negative.
  const float T = std::fabs(5.0f * xtim.zulu_time_sec);
  const int i = static_cast<int>(T);
  const float f = T - static_cast<float>(i);
  for (int k = 0; k < star_classes; ++k) {
    if (!DL_stars[k]) continue;
    // The offset of 100 entries per class keeps the classes from twinkling in step.
    const float n = randrat[(i + 100 * k) % randrat_size] * (1.0f - f) + randrat[(i + 100 * k + 1) % randrat_size] * f;
    // The lower bound is capped at 1 because std::clamp requires it not to exceed the upper one,
    // even if floor_e does.
    const float twinkle = std::clamp(floor_e + n * (1.0f - floor_e), std::min(floor_e, 1.0f), 1.0f);
    const float alpha = vis * std::clamp(base + class_offsets[k], 0.0f, 1.0f) * twinkle;
    if (!(alpha > 0.0f)) continue;
    glPointSize(k == 0 ? 2.0f : 1.0f);
    // A copy, since sky_night_colour changes its argument in place.
    float rgb[3] = {class_rgb[k][0], class_rgb[k][1], class_rgb[k][2]};
    sky_night_colour(rgb);
    glColor4f(rgb[0], rgb[1], rgb[2], alpha > 0.99f ? 1.0f : alpha);
    glCallList(DL_stars[k]);
  }
  glPointSize(1.0f);
  glPopMatrix();
}

// Compiles the half sphere that faces positive z, towards the viewer once draw_moon has pushed it
// away along negative z. Steps of 4 degrees give 45 by 45 cells of two triangles, and the texture
// spans the visible face once.
void build_moon_mesh(GLuint list)
{
  glNewList(list, GL_COMPILE);
  auto vertex = [](int row, int col) {
    const float lat = -90.0f + 4.0f * row, lon = std::min(90.0f + 4.0f * col, 270.0f);
    const float a = lat / 57.2957795f, o = lon / 57.2957795f;
    const float n[3] = {std::cos(a) * std::sin(o), std::sin(a), -std::cos(a) * std::cos(o)};
    glTexCoord2f((lon - 90.0f) / 180.0f, (lat + 90.0f) / 180.0f);
    glNormal3fv(n);
    glVertex3f(moon_radius * n[0], moon_radius * n[1], moon_radius * n[2]);
  };
  glBegin(GL_TRIANGLES);
  for (int r = 1; r < moon_rows; ++r)
    for (int c = 0; c < moon_rows - 1; ++c) {
      vertex(r, c + 1), vertex(r, c), vertex(r - 1, c);
      vertex(r - 1, c + 1), vertex(r, c + 1), vertex(r - 1, c);
    }
  glEnd();
  glEndList();
}

void draw_moon(float bright)
{
  static GLuint mesh = 0;
  OGL_setstate(1, 1, 0, 1, 1, 1);
  if (tman.tex_exists(moon_slot)) tman.bind_ref(moon_slot, 0, 0);
  float rgb[3] = {bright, bright, bright};
  sky_night_colour(rgb);
  glColor4f(rgb[0], rgb[1], rgb[2], 1.0f);
  const float black[4] = {0, 0, 0, 1};
  glLightfv(GL_LIGHT0, GL_AMBIENT, black);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, skyc.mon_glare);
  // GL transforms a light position by the modelview matrix current at the glLightfv call, so the
  // sun's rotations must be in place here and can be popped right after. The w of 0 makes it a
  // direction.
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glRotatef(skyc.lat_deg[sky_sun], 1, 0, 0);
  glRotatef(skyc.hour_ang_deg[sky_sun], 0, 0, 1);
  glRotatef(skyc.decl_deg[sky_sun], 1, 0, 0);
  const float up[4] = {0, 1, 0, 0};
  glLightfv(GL_LIGHT0, GL_POSITION, up);
  glPopMatrix();
  if (!mesh) {
    mesh = glGenLists(1);
    build_moon_mesh(mesh);
  }
  // Additive blending lets black parts of the moon leave the sky behind them unchanged. The usual
  // blend function is put back after the draw.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glPushMatrix();
  glRotatef(-skyc.heading_deg[sky_moon], 0, 1, 0);
  glRotatef(-skyc.pitch_deg[sky_moon], -1, 0, 0);
  // The turns come first, so this moves the mesh out along the moon's own direction. Radius over
  // distance makes it about 2.3 degrees across.
  glTranslatef(0, 0, -moon_distance);
  glCallList(mesh);
  glPopMatrix();
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

int dome_star_count(int magnitude_class)
{
  return magnitude_class >= 0 && magnitude_class < star_classes ? star_counts[magnitude_class] : -1;
}

void dome_class::dome_plot2(int pass, float x, float y, float z, float heading, float pitch, float roll)
{
  static int old_planet = -1;
  if (geoid.planet != old_planet && pass != shadow_pass) {
    // Stored before the load is tried, so a missing table costs one attempt per planet change and
    // not one per frame.
    old_planet = geoid.planet;
    if (!load_stars(geoid.planet)) return;
  }
  OGL_shader::unbind_shaders();
  // Fog fade: 1 from a far_fog_lit of 1000 up, 0.5 at 505, 0 from 10 down.
  const float F = std::clamp((skyc.far_fog_lit - 1000.0f) * 0.00101010106f + 1.0f, 0.0f, 1.0f);
  const float S = light_sum(skyc.sun_amb, skyc.sun_dir), M = light_sum(skyc.mon_amb, skyc.mon_dir);
  const float Sc = std::clamp(S, 0.0f, 1.0f), Mc = std::clamp(M, 0.0f, 1.0f);
  // Sun and moon light wash the stars out in proportion to view_sigma: at 0.5, with a sun sum of
  // 0.5 and no moonlight, 0.4 of F is left. The result can go negative, which draw_stars skips.
  float vis = (1.0f - 2.4f * skyc.view_sigma * (Sc + Mc)) * F;
  // Daylight dims the moon to half at most: a sun sum of 0.5 leaves 0.75 of F.
  float moon = S < 0.0f ? F : S > 1.0f ? 0.5f * F : F * (1.0f - 0.5f * Sc);
  if (pass != shadow_pass && colr.night_vision_on) vis = moon = 1.0f;

  const bool skip_stars = pass == reflection_pass && reno.draw_reflect_water05 <= 0;
  // One colour channel of the sun's ambient light below vis is enough for the stars to be drawn.
  if (!skip_stars && (vis > skyc.sun_amb[0] || vis > skyc.sun_amb[1] || vis > skyc.sun_amb[2]))
    draw_stars(vis, x, y, z, heading, pitch, roll);
  if (kill_moon.value == 0.0f && moon > 0.0f && geoid.planet == 0 && pass != shadow_pass) draw_moon(moon);
  if (pass != shadow_pass) plot_2d_glares_internal(pass, x, y, z, heading, pitch, roll, 1);
}
