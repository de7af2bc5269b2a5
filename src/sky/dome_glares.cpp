// The sun and moon as camera-facing glare elements cut from the glow
// atlas of each condition set, sized and faded by the body's elevation;
// group 2 of the main pass also measures how much of each body shows.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "ogl/gl_state.h"
#include "ogl/ogl_pixel_counter.h"
#include "ogl/ogl_scissors.h"
#include "shaders/ogl_shader.h"
#include "sky/dome.h"
#include "sky/sky_tables.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "utl/stats.h"
#include "views/zoom.h"
#include "world/colr.h"

namespace {

constexpr int element_count = 13;
// Column 0 is -9 degrees and column 39 is +30, so a whole degree maps to its column by adding 9.
constexpr int elevation_columns = 40;  // -9 to +30 degrees
constexpr int main_pass = 0;
constexpr int white_slot = 61, glare_slot = 117;
constexpr double tan_075 = 0.013090717;

// One square cut from the atlas: s1 and t1 are its lower texture corner and d its width. The body
// is 0 for the sun and 1 for the moon, and group is the mode that draws it.
struct element {
  float s1, t1, d;
  int colour_slot;
  int body;
  int group;
};
// Elements are known by their position: the rows of glare_tables, the factors in draw_body and the
// manual tunables all use the same index, so reordering this list means changing those too.
constexpr element elements[element_count] = {
    {0, 0.75f, 0.25f, white_slot, 0, 0},    {0.25f, 0.75f, 0.25f, white_slot, 0, 0},
    {0.5f, 0.75f, 0.25f, white_slot, 0, 0}, {0.75f, 0.75f, 0.25f, white_slot, 0, 0},
    {0, 0.5f, 0.25f, white_slot, 1, 0},     {0.25f, 0.5f, 0.25f, white_slot, 0, 1},
    {0.5f, 0.5f, 0.25f, white_slot, 0, 1},  {0.75f, 0.5f, 0.25f, white_slot, 0, 1},
    {0, 0, 0.5f, glare_slot, 0, 2},         {0.5f, 0.25f, 0.25f, glare_slot, 0, 2},
    {0.75f, 0.25f, 0.25f, white_slot, 1, 0}, {0.5f, 0, 0.25f, glare_slot, 0, 2},
    {0.75f, 0, 0.25f, white_slot, 0, 2},
};

using elevation_row = float[elevation_columns];

// A row from its first elevation, its listed values, and the value that
// follows them up to `fill_to` degrees (none when fill_to is below).
void fill_row(elevation_row& row, int first_deg, std::initializer_list<float> values, float fill = 0.0f,
              int fill_to = -100)
{
  int col = first_deg + 9;
  // The listed values are stored without a bounds check, so they must end by +30 degrees; only the
  // fill stops at the last column.
  for (float v : values) row[col++] = v;
  for (; col <= fill_to + 9 && col < elevation_columns; ++col) row[col] = fill;
}

void ramp_row(elevation_row& row, int from_deg, int to_deg, float step)
{
  // Builds on the column before from_deg, which must be filled first and must exist, so from_deg
  // is at least -8. For size[8], 0.5 at 8 degrees grows to 0.66 at 16 and, at the smaller step, to
  // 0.80 at 30.
  for (int e = from_deg; e <= to_deg; ++e) row[e + 9] = row[e + 8] + step;
}

struct glare_tables {
  elevation_row alpha[element_count] = {};
  elevation_row size[element_count] = {};
  glare_tables()
  {
    // Degrees not listed stay 0, which hides the element. The first four rows overlap so that one
    // sun fades into the next as it climbs: -7 to -1, -3 to 4, 1 to 8, then 5 and up.
    fill_row(alpha[0], -7, {0.1f, 0.2f, 0.4f, 0.8f, 1, 0.6f, 0.3f});
    fill_row(alpha[1], -3, {0.3f, 0.7f, 1, 1, 1, 1, 0.8f, 0.4f});
    fill_row(alpha[2], 1, {0.25f, 0.5f, 0.75f, 1, 1, 1, 0.8f, 0.4f});
    fill_row(alpha[3], 5, {0.25f, 0.5f, 0.75f}, 1, 30);
    fill_row(alpha[4], -4, {0.25f, 0.5f, 0.75f, 1, 1, 1, 1, 1, 1, 0.9f, 0.8f, 0.6f, 0.4f, 0.2f});
    fill_row(alpha[5], -2, {1, 1, 1, 1, 1, 0.8f, 0.4f});
    fill_row(alpha[6], 1, {0.25f, 0.4f, 0.8f, 1, 1, 1, 0.8f, 0.4f});
    fill_row(alpha[7], 5, {0.25f, 0.4f, 0.8f}, 1, 30);
    fill_row(alpha[8], 6, {0.4f, 0.7f, 0.9f}, 1, 30);
    fill_row(alpha[9], 1, {0.5f, 0.7f, 0.9f, 1, 1, 1, 0.6f, 0.4f});
    fill_row(alpha[10], 5, {0.2f, 0.4f, 0.6f, 0.8f, 0.9f}, 1, 30);
    fill_row(alpha[11], 1, {}, 1, 30);
    fill_row(alpha[12], 1, {}, 1, 30);

    // The first four size rows start at least a degree before their alpha rows, so the sun keeps
    // its size while its alpha is interpolated up from zero.
    fill_row(size[0], -9, {1, 1.1f, 1.2f, 1.2f, 1.2f, 1.2f, 1, 0.6f, 0.5f, 0.4f});
    fill_row(size[1], -4, {1.2f, 1.1f, 1, 0.9f, 0.9f}, 0.8f, 5);
    fill_row(size[2], 0, {}, 0.8f, 9);
    fill_row(size[3], 4, {}, 0.8f, 30);
    fill_row(size[4], -4, {0.2f, 0.5f, 0.9f, 1, 1, 1.05f, 1.1f, 1.15f}, 1.2f, 9);
    fill_row(size[5], -3, {}, 0.1f, 5);
    fill_row(size[6], 0, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.09f, 0.09f, 0.08f, 0.08f});
    fill_row(size[7], 4, {0.1f, 0.1f, 0.09f, 0.09f}, 0.08f, 30);
    fill_row(size[8], 6, {0.3f, 0.4f, 0.5f});
    ramp_row(size[8], 9, 16, 0.02f);
    ramp_row(size[8], 17, 30, 0.01f);
    fill_row(size[9], 0, {0.08f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.45f, 0.5f, 0.4f, 0.3f});
    fill_row(size[10], 5, {}, 1.2f, 30);
    fill_row(size[11], 0, {0.1f, 0.1f});
    ramp_row(size[11], 2, 13, 0.05f);
    fill_row(size[11], 14, {0.76f, 0.8f, 0.84f, 0.88f, 0.92f, 0.96f, 1.0f});
    ramp_row(size[11], 21, 30, 0.05f);
    fill_row(size[12], 0, {0.03f, 0.03f, 0.05f, 0.07f, 0.1f, 0.13f, 0.16f, 0.19f, 0.22f, 0.25f}, 0.3f, 30);
  }
};

const glare_tables& tables()
{
  static const glare_tables t;
  return t;
}

// A table value at elevation e, straight between its two columns and held
// at the ends.
float table_at(const elevation_row& row, float elevation)
{
  const float e = elevation + 9.0f;
  // Stops at 38 so that column k + 1 exists. At 2.5 degrees e is 11.5 and the result lies halfway
  // between columns 11 and 12; at 45 degrees the line would overshoot, and the clamp below holds
  // it at the last column.
  const int k = std::clamp(static_cast<int>(e), 0, elevation_columns - 2);
  const float a = row[k], b = row[k + 1];
  return std::clamp(a + (b - a) * (e - static_cast<float>(k)), std::min(a, b), std::max(a, b));
}

UTL_stat kill_glares("dome/kill_glares", stat_control, 0.0f);
UTL_stat manual_use("disc/-manual disc: use", stat_control, 0.0f);
UTL_stat manual_set("disc/-manual disc: auto-set", stat_control, 0.0f);

struct manual_disc {
  char names[2][element_count][16];
  UTL_stat* alpha[element_count];
  UTL_stat* size[element_count];
  manual_disc()
  {
    for (int i = 0; i < element_count; ++i) {
      // The tunables are numbered from 1, so "disc/alpha 01" belongs to element 0.
      std::snprintf(names[0][i], sizeof names[0][i], "disc/alpha %02d", i + 1);
      std::snprintf(names[1][i], sizeof names[1][i], "disc/size %02d", i + 1);
      alpha[i] = new UTL_stat(names[0][i], stat_control, 0.0f);
      size[i] = new UTL_stat(names[1][i], stat_control, 0.1f);
    }
  }
};
manual_disc manual;

OGL_pixel_counter counters[2] = {};

void draw_body(int body, int pass, int mode, float D, float E, float lat, float h, float p, float r)
{
  const float elevation = skyc.pitch_deg[body];
  const float* glare = body == 0 ? skyc.sun_glare : skyc.mon_glare;
  colr.col_assign(glare_slot, glare[0], glare[1], glare[2]);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glRotatef(r, 0, 0, 1);
  glRotatef(p, -1, 0, 0);
  glRotatef(h, 0, 1, 0);
  glRotatef(lat, 1, 0, 0);
  glRotatef(skyc.hour_ang_deg[body], 0, 0, 1);
  glRotatef(skyc.decl_deg[body], 1, 0, 0);
  // The rotations so far aim the y axis at the body, and this moves out along it by D. The
  // rotations after it undo the earlier ones in reverse order, leaving a plain translation to the
  // body's place in camera space. The squares drawn in the xy plane therefore face the camera at
  // any attitude; a change to one half must be mirrored in the other.
  glTranslatef(0, D, 0);
  glRotatef(-skyc.decl_deg[body], 1, 0, 0);
  glRotatef(-skyc.hour_ang_deg[body], 0, 0, 1);
  glRotatef(-lat, 1, 0, 0);
  glRotatef(-h, 0, 1, 0);
  glRotatef(-p, -1, 0, 0);
  glRotatef(-r, 0, 0, 1);

  // Fades the glare with far_fog_lit: full at 1000 or more, half at 505, nothing at 10 or less.
  const float F = std::clamp((skyc.far_fog_lit - 1000.0f) * 0.00101010106f + 1.0f, 0.0f, 1.0f);
  const float sigma = skyc.view_sigma, g = skyc.glare_rat[body];
  for (int i = 0; i < element_count; ++i) {
    const element& el = elements[i];
    if (el.body != body || el.group != mode) continue;
    float alpha = table_at(tables().alpha[i], elevation) * F;
    float size = table_at(tables().size[i], elevation);
    if (i <= 3 || i == 11) alpha *= sigma;
    if (i == 4) alpha *= skyc.moon_bright;
    if (i == 8 || i == 9) alpha *= g * sigma;
    if (i == 10) alpha *= skyc.moon_bright * sigma;
    if (i == 12) size *= g;
    if (body == 0) {
      // Storing comes before using, so with both switches on the computed values pass through
      // unchanged, and turning the first one off freezes the last of them for hand tuning. The
      // comma keeps both assignments under the one condition.
      if (manual_set.value > 0.5f) manual.alpha[i]->value = alpha, manual.size[i]->value = size;
      if (manual_use.value > 0.5f) alpha = manual.alpha[i]->value, size = manual.size[i]->value;
    }
    if (i == 11) alpha = 0.0f;
    if (!(size > 0.0f)) continue;
    // Scaling by the distance makes size the tangent of the half-angle, independent of the far
    // clip: 0.1 covers about 5.7 degrees either side of the centre.
    const float s = size * D;
    for (int k = 0; k < sky_set_count; ++k) {
      float a = alpha * skyc.set_weight[k];
      // Written as a negation so that a NaN alpha is skipped as well as a faint one.
      if (!(a > 0.01f)) continue;
      a = std::min(a, 1.0f);
      OGL_setstate(1, 1, 1, 3, 1, 1);
      float rgb[3] = {colr.slots[el.colour_slot][0], colr.slots[el.colour_slot][1], colr.slots[el.colour_slot][2]};
      sky_night_colour(rgb);
      glColor4f(rgb[0], rgb[1], rgb[2], a > 0.99f ? 1.0f : a);
      if (tman.tex_exists(sky_glow_tex_slot + k)) tman.bind_ref(sky_glow_tex_slot + k, 0, 0);
      glBegin(GL_QUADS);
      glTexCoord2f(el.s1, el.t1);
      glVertex2f(-s, -s);
      glTexCoord2f(el.s1, el.t1 + el.d);
      glVertex2f(-s, s);
      glTexCoord2f(el.s1 + el.d, el.t1 + el.d);
      glVertex2f(s, s);
      glTexCoord2f(el.s1 + el.d, el.t1);
      glVertex2f(s, -s);
      glEnd();
    }
  }
  if (pass == main_pass && mode == 2) {
    OGL_setstate(1, 0, 1, 1, 0, 1);
    glColor4f(0, 0, 0, 0);
    // The disc is counted wherever it is in the window, also where the
    // panel hides it and the world is not drawn; the probe leaves no mark.
    const ogl_scissor_state scissor = OGL_scissor_suspend();
    const float seen = counters[body].start_counting();
    // E is a quarter of the square's area in pixels, so a count up to one quarter of the square
    // gives 0, three eighths gives 0.5 and half or more gives 1. The count was returned before
    // this frame's square is drawn, so it comes from an earlier one.
    skyc.disc_vis_rat[body] = E > 0.0f ? std::clamp(seen / E - 1.0f, 0.0f, 1.0f) : 0.0f;
    const float q = static_cast<float>(tan_075) * D;
    glBegin(GL_QUADS);
    glVertex2f(-q, -q);
    glVertex2f(-q, q);
    glVertex2f(q, q);
    glVertex2f(q, -q);
    glEnd();
    counters[body].stop_counting();
    OGL_scissor_resume(scissor);
  }
  glPopMatrix();
}

}  // namespace

void dome_class::plot_2d_glares_internal(int pass, float x, float y, float z, float heading, float pitch, float roll,
                                         int mode)
{
  if (kill_glares.value != 0.0f || mode < 0 || mode > 2) return;
  OGL_shader::unbind_shaders();
  // Keeps the squares inside the far clip plane and nearer than the classic dome, which is drawn
  // at 0.99 of the same distance.
  const float D = 0.95f * skyc.far_dis_clip;
  const double zf = zoom.zoom_rat_now > 0.0 ? zoom.zoom_rat_now : 1.0;
  // Each factor is the half-width in pixels of a square reaching 0.75 degrees either side: a 1000
  // pixel window with a 90 degree view at zoom 1 gives 500 * 0.01309, about 6.5.
  const double E = (wins.draw_dx * 0.5 * tan_075 / std::tan(zoom.FOVx * 0.5 * 0.0174532942 / zf)) *
                   (wins.draw_dy * 0.5 * tan_075 / std::tan(zoom.FOVy * 0.5 * 0.0174532942 / zf));
  float lat = 0, h = 0, p = 0, r = 0;
  calc_reffd_view_angle(x, y, z, heading, pitch, roll, lat, h, p, r);
  for (int body = 0; body < 2; ++body) draw_body(body, pass, mode, D, static_cast<float>(E), lat, h, p, r);
}

void dome_class::plot_2d_glares(int pass, float x, float y, float z, float heading, float pitch, float roll)
{
  plot_2d_glares_internal(pass, x, y, z, heading, pitch, roll, 2);
}
