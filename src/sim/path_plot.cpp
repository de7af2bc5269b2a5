/*
 * Draws an aircraft's recorded samples as three parallel lines and, depending on the window and
 * the show-path mode, adds lines down to sea level, a translucent curtain or square tubes over the
 * spans in fdr_records. snap_plot_paths picks the slots and calls path_plot on each, which reads
 * the sample lanes directly and draws in immediate mode. The early returns come before any OpenGL
 * state is changed. After them the order matters: flat shading for the lines, then smooth shading
 * without culling for the surfaces, and culling back on at the end.
 */
#include "sim/path_plot.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_colors.h"
#include "plugins/zvpm_host_calls.h"
#include "shell/shell_globals.h"
#include "sim/snap.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "views/zoom.h"
#include "world/colr.h"

namespace {

constexpr int map_window = 15;
constexpr int curtain_colour = 12;
constexpr int centre_bright = 99, centre_bright_third = 100;
constexpr int centre_dim = 101, centre_dim_third = 102;
constexpr int side_plus_colour = 100, side_minus_colour = 102;
constexpr float side_alpha = 0.3f;
constexpr float drop_alpha = 0.5f;
constexpr float tube_alpha = 0.5f;
constexpr float drop_interval_sec = 1.0f;
constexpr float tube_half_width = 5.0f;  // metres

struct vec3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;
};
vec3 operator+(vec3 a, vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
vec3 operator-(vec3 a, vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
vec3 operator*(vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
vec3 cross(vec3 a, vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// A zero vector comes back unchanged, so two samples at the same place give a zero direction, not
// a division by zero.
vec3 unit(vec3 a)
{
  const float len = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  return len > 0.0f ? a * (1.0f / len) : a;
}
void vertex(vec3 v) { glVertex3f(v.x, v.y, v.z); }

// An indexed colour through the display filter.
void set_colour(int slot, float alpha)
{
  float rgb[3] = {colr.slots[slot][0], colr.slots[slot][1], colr.slots[slot][2]};
  OGL_night_filter(rgb);
  OGL_set_rgb(rgb, alpha);
}

bool scene_is_bright()
{
  const float* light = colr.outside_light_level;
  return light[0] + light[1] + light[2] >= 0.5f;
}

// The centre line marks every third sample with the other shade.
int centre_colour(int i, bool bright)
{
  if (i % 3 == 0) return bright ? centre_bright_third : centre_dim_third;
  return bright ? centre_bright : centre_dim;
}

// The point at sea level straight below p, towards the planet's centre.
vec3 sea_level_foot(vec3 p)
{
  // The planet's centre lies at (0, -r, 0) in the local frame, so p is measured from there, scaled
  // to length r and moved back. With r = 6000000, the point (0, 1000, 0) gets k = 6000000 /
  // 6001000 and lands on (0, 0, 0). Doubles keep the small offsets that a float sum with r would
  // round away.
  const double r = geoid.radius;
  const double dx = p.x, dy = p.y + r, dz = p.z;
  const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (len <= 0.0) return {0.0f, static_cast<float>(-r), 0.0f};
  const double k = r / len;
  return {static_cast<float>(dx * k), static_cast<float>(dy * k - r), static_cast<float>(dz * k)};
}

// The curtain shows most where it is seen face on, least along the sight
// line.
float curtain_alpha(vec3 d, const float depth_axis[3])
{
  // Expects d of unit or zero length. An absolute dot product of 1 gives a = 0.8 and alpha 0.64,
  // one of 0.5 gives 0.45 and about 0.2, and one of 0 gives about 0.1 and alpha 0.01.
  float a = (std::fabs(depth_axis[0] * d.x + depth_axis[1] * d.y + depth_axis[2] * d.z) - 1.0f) * 0.7f + 0.8f;
  if (a < 0.1f) return 0.01f;
  if (a <= 0.8f) return a * a;
  return 0.64f;
}

// Both times must fall in the same span: with spans 0 to 10 and 20 to 30, the pair 10 and 20
// fails, so no tube bridges the gap.
bool in_one_span(const std::vector<snap_span>& spans, float t0, float t1)
{
  return std::any_of(spans.begin(), spans.end(), [&](const snap_span& s) {
    return s.start <= t0 && t0 <= s.end && s.start <= t1 && t1 <= s.end;
  });
}

}  // namespace

void snap_class::path_plot() const
{
  bool drops = true, curtain = false, tubes = false;
  if (wins.cur_win != map_window) {
    // Modes 1 and 5 draw the lines alone, 2 and 6 add the drops, 3 and 7 the curtain; 4 and
    // anything outside 1 to 7 draw nothing. The map window ignores the mode and keeps the defaults
    // above.
    const int mode = zoom.show_path;
    if (mode < 1 || mode > 7 || mode == 4) return;
    drops = mode == 2 || mode == 6;
    curtain = mode == 3 || mode == 7;
    tubes = !fdr_records.empty();
  }
  const int n = size();
  if (n == 0) return;

  const auto lane = [&](int l) { return items.float_lane(static_cast<std::size_t>(l)).data(); };
  const float *px = lane(0), *py = lane(1), *pz = lane(2);
  const float *vx = lane(3), *vy = lane(4), *vz = lane(5);
  const float* t = lane(snap_time_lane);
  const auto point = [&](int i) { return vec3{px[i], py[i], pz[i]}; };
  const auto side = [&](int i) { return vec3{vx[i], vy[i], vz[i]}; };
  const bool bright = scene_is_bright();

  OGL_setstate(0, 0, 1, 1, 0, 1);  // fog, no textures, unlit, blended, depth-tested, no depth writes
  glLineWidth(2.0f);
  // With flat shading a segment takes the colour of its second vertex, so the shade of sample i
  // covers the stretch leading up to it.
  glShadeModel(GL_FLAT);

  const struct {
    float s;
    int colour;  // -1: the centre line's
    float alpha;
  } strips[] = {{0.0f, -1, 1.0f}, {1.0f, side_plus_colour, side_alpha}, {-1.0f, side_minus_colour, side_alpha}};
  for (const auto& strip : strips) {
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i < n; ++i) {
      set_colour(strip.colour < 0 ? centre_colour(i, bright) : strip.colour, strip.alpha);
      vertex(point(i) + side(i) * strip.s);
    }
    glEnd();
  }

  glShadeModel(GL_SMOOTH);
  glDisable(GL_CULL_FACE);

  if (drops) {
    // The test is strict and counts from the last line drawn: samples at 0.5, 1.0, 1.5 and 2.0 s
    // get lines at 0.5 and 2.0. A sample at time 0 gets none.
    float next_drop = 0.0f;
    glBegin(GL_LINES);
    for (int i = 0; i < n; ++i) {
      if (!(t[i] > next_drop)) continue;
      next_drop = t[i] + drop_interval_sec;
      set_colour(centre_colour(i, bright), drop_alpha);
      vertex(point(i));
      vertex(sea_level_foot(point(i)));
    }
    glEnd();
  }

  if (curtain && n >= 2) {
    float depth_axis[3];
    xcam.CalcDepthAxis(depth_axis);
    float rgb[3];
    for (int c = 0; c < 3; ++c) rgb[c] = colr.slots[curtain_colour][c] * colr.outside_light_level[c];
    OGL_night_filter(rgb);
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i < n; ++i) {
      // The first sample has no predecessor and borrows the direction of the segment after it,
      // which is why the curtain needs two samples.
      const vec3 d = unit(i == 0 ? point(1) - point(0) : point(i) - point(i - 1));
      glColor4f(rgb[0], rgb[1], rgb[2], curtain_alpha(d, depth_axis));
      vertex(point(i));
      vertex(sea_level_foot(point(i)));
    }
    glEnd();
  }

  glLineWidth(1.0f);
  if (tubes) {
    set_colour(bright ? centre_bright_third : centre_dim_third, tube_alpha);
    for (int i = 1; i < n; ++i) {
      if (!in_one_span(fdr_records, t[i - 1], t[i])) continue;
      const vec3 d = unit(point(i) - point(i - 1));
      vec3 corners[2][4];
      for (int e = 0; e < 2; ++e) {
        const int k = i - 1 + e;
        const vec3 w = unit(side(k));
        // The cross product is perpendicular to both the path and the side vector, so the corners
        // go round the sample in order, 5 m out each way when those two are at right angles.
        const vec3 nrm = cross(d, w) * tube_half_width;
        const vec3 u = w * tube_half_width;
        const vec3 p = point(k);
        corners[e][0] = p + u - nrm;
        corners[e][1] = p - u - nrm;
        corners[e][2] = p - u + nrm;
        corners[e][3] = p + u + nrm;
      }
      glBegin(GL_QUAD_STRIP);
      // The fifth step repeats corner 0 to close the fourth wall; the tube's ends stay open.
      for (int c = 0; c <= 4; ++c) {
        vertex(corners[0][c % 4]);
        vertex(corners[1][c % 4]);
      }
      glEnd();
    }
  }

  glEnable(GL_CULL_FACE);
}

void snap_plot_paths()
{
  // The cap at snap_slots keeps the index inside the snap array whatever count the host call
  // returns.
  const int handled = std::min(ZVPGetNumberPlanesToHandle(stg.num_acf, 0), snap_slots);
  for (int slot = 0; slot < handled; ++slot)
    if (slot == 0 || flt_occupied(slot)) snap[static_cast<std::size_t>(slot)].path_plot();
}
