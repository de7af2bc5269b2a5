#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_scissors.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/orbiter_nav.h"
#include "panel/text_plot.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "utl/geoid.h"

float dis_nm = 0.0f;

namespace {

constexpr int fail_efis_mfd = 52;
constexpr int col_dark_green = 80;
constexpr int lit = 1;
constexpr float nm_per_metre = 0.0005399568f;
constexpr float deg_per_rad = 57.2957763671875f;
constexpr double rad_per_deg = 0.017453292519943295;

// The one landing site and its heading alignment circle.
constexpr double site_lat_deg = 34.91442, site_lon_deg = -117.86575;
constexpr float final_course_rad = 4.159120082855225f;  // from the final approach point toward the site
constexpr float final_leg_m = 12964.0f;                  // 7 nautical miles
constexpr float hac_radius_m = 4259.6f;
constexpr float near_nm = 1.0f;  // a point counts as passed this close

// The scale: 115 units either side and 250 ahead, at most 250 units per 10 nm.
constexpr float half_width = 115.0f, depth = 250.0f, max_scale = 0.01349892f, huge_m = 9.9e9f;

struct point {
  float x, z;
};

float length(point p) { return std::sqrt(p.x * p.x + p.z * p.z); }
float distance(point a, point b) { return length({a.x - b.x, a.z - b.z}); }

// The smoothed displacement after 20, 40 and 60 seconds, and the approach
// points passed since the flight began.
point trend[3] = {};
int has_HACfix1 = 0, has_HACfix2 = 0, has_finalapp = 0;

// Heading-up display coordinates.
struct view {
  float s, c, k;
  float right(point p) const { return p.x * c + p.z * s; }
  float ahead(point p) const { return p.x * s - p.z * c; }
  float dx(point p) const { return k * right(p); }
  float dy(point p) const { return k * ahead(p) - half_width; }
};

float scale_for(const view& v, point L, point P, point C)
{
  const float max_right = std::max({v.right(L), v.right(P), v.right(C) + hac_radius_m});
  const float min_right = std::min({v.right(L), v.right(P), v.right(C) - hac_radius_m});
  const float max_ahead = std::max({v.ahead(L), v.ahead(P), v.ahead(C) + hac_radius_m});
  const float kr = max_right < 1.0f ? half_width : max_right > huge_m ? half_width / huge_m : half_width / max_right;
  const float kl = min_right < -huge_m ? half_width / huge_m : min_right > -1.0f ? half_width : -half_width / min_right;
  const float ka = max_ahead > huge_m ? depth / huge_m : max_ahead < 1.0f ? max_scale : std::min(depth / max_ahead, max_scale);
  return std::min({kr, kl, ka});
}

// A numbered approach point: "x" and no number once passed.
void fix_label(const view& v, point p, bool passed, const char* number)
{
  const float x = v.dx(p), y = v.dy(p);
  TEXT_plot_string(x - 2.0f, y - 3.0f, passed ? "x" : "o", 0.0f, 1.0f, lit);
  TEXT_plot_string(x - 2.0f, y - 12.0f, passed ? " " : number, 0.0f, 1.0f, lit);
}

void all_on() { OGL_setstate(1, 1, 1, 1, 1, 1); }

}  // namespace

void update_orb_horz()
{
  if (inst.draw_lit == 0 || flt.empty() || flt[0].broken(0, fail_efis_mfd, 0) != 0) return;
  const flt_class& f = flt[0];

  // Each trend target is the displacement v t + a t^2 / 2, blended in by dt.
  const float dt = xtim.frame_period;
  for (int i = 0; i < 3; ++i) {
    const float t = 20.0f * static_cast<float>(i + 1);
    trend[i].x = dt * t * (f.local_vx + 0.5f * t * f.local_ax) + (1.0f - dt) * trend[i].x;
    trend[i].z = dt * t * (f.local_vz + 0.5f * t * f.local_az) + (1.0f - dt) * trend[i].z;
  }

  // The site in the local frame, then every point relative to the aircraft.
  const double lat = site_lat_deg * rad_per_deg, lon = site_lon_deg * rad_per_deg;
  const double dlon = lon - geoid.lon_rad;
  const auto site_x = static_cast<float>(geoid.radius * std::sin(dlon) * std::cos(lat));
  const auto site_z =
      static_cast<float>(geoid.radius * (geoid.sin_lat * std::cos(lat) * std::cos(dlon) - geoid.cos_lat * std::sin(lat)));
  const point L{static_cast<float>(site_x - f.local_x), static_cast<float>(site_z - f.local_z)};
  const float sH = std::sin(final_course_rad), cH = std::cos(final_course_rad);
  const point P{L.x - final_leg_m * sH, L.z + final_leg_m * cH};
  const point C{P.x - hac_radius_m * cH, P.z - hac_radius_m * sH};
  const point fix1{C.x - hac_radius_m * cH, C.z - hac_radius_m * sH};
  const point fix2{C.x - hac_radius_m * sH, C.z + hac_radius_m * cH};

  view v{f.sh, f.ch, 0.0f};
  v.k = scale_for(v, L, P, C);

  if (xtim.first_frame != 0) has_HACfix1 = has_HACfix2 = has_finalapp = 0;
  if (length(P) * nm_per_metre < near_nm) has_HACfix1 = has_HACfix2 = has_finalapp = 1;
  if (length(fix2) * nm_per_metre < near_nm) has_HACfix1 = has_HACfix2 = 1;
  if (length(fix1) * nm_per_metre < near_nm) has_HACfix1 = 1;

  // The distance to go along the chords of the approach, and the next point.
  float acc = 0.0f;
  if (has_finalapp == 0) acc += distance(L, P);
  if (has_HACfix2 == 0) acc += distance(fix2, P);
  point target = L;
  float metres = length(L);
  if (has_HACfix1 == 0) {
    metres = length(fix1) + distance(fix1, fix2) + acc;
    target = fix1;
  } else if (has_HACfix2 == 0) {
    metres = length(fix2) + acc;
    target = fix2;
  } else if (has_finalapp == 0) {
    metres = length(P) + acc;
    target = P;
  }
  dis_nm = metres * nm_per_metre;

  // Steer the side's course and autopilot heading dial at the next point.
  const float bearing = std::atan2(target.x, -target.z) * deg_per_rad + magv.value;
  const int side = navi.instrument_side == 0 ? 0 : 1;
  navi.obs_course[side][0] = bearing;
  (side == 0 ? otto.heading_mag : otto.heading_mag2) = bearing;

  TEXT_plot_string(-55.0f, 140.0f, "Horizontal Situation 1", 0.0f, 1.0f, lit);
  const float s = inst.ins_size;
  OGL_scissors(-half_width * s, -130.0f * s, 230.0f * s, 280.0f * s);
  OGL_framecircle(col_dark_green, 1.0f, v.dx(C), v.dy(C), hac_radius_m * v.k);
  OGL_line(col_dark_green, 1.0f, v.dx(P), v.dy(P), v.dx(L), v.dy(L));
  all_on();
  fix_label(v, fix1, has_HACfix1 != 0, "1");
  fix_label(v, fix2, has_HACfix2 != 0, "2");
  fix_label(v, P, has_finalapp != 0, "3");
  TEXT_plot_string(v.dx(L) - 2.0f, v.dy(L) - 3.0f, "o", 0.0f, 1.0f, lit);
  for (const point& t : trend) plot_ins_overlay(v.dx(t), v.dy(t), 0.0f, 1.0f, 2.0f, lit, 0, 0);
  plot_ins_overlay(0.0f, -half_width, 0.0f, 0.0f, 2.0f, lit, 0, 0);
  OGL_scissors_end();
  TEXT_plot_string(-30.0f, -133.0f, "G-Load:", 0.0f, 1.0f, lit);
  TEXT_plot_number(6.0f, -133.0f, f.g_nrml, 2, 1, 0.0f, 1.0f, lit);
}
