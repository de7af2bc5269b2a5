/*
 * Draws the side view of the approach from one set of scales. map_profile_strip fills a
 * profile_frame with the strip's edges, scales and aim point, and the draw functions turn distance
 * from the aim point into x and elevation into y through it. Grid, glide path, markers, aircraft
 * and recorded path are painted in that order, later ones over earlier ones. The aim point must be
 * known before the glide path, markers, aircraft or path are drawn. Between frames only the
 * aircraft's last x is kept here, to tell which way it is moving.
 */
#include "views/map_profile.h"

#include <GL/gl.h>

#include <cmath>
#include <string>

#include "apt/apt_tables.h"
#include "files/nav_data.h"
#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_draw_origin.h"
#include "ogl/ogl_number.h"
#include "ogl/ogl_scissors.h"
#include "ogl/ogl_string.h"
#include "plugins/zvpm_draw_hook.h"
#include "shell/shell_globals.h"
#include "sim/snap.h"
#include "sim/xtim.h"
#include "systems/appr.h"
#include "tex/tman.h"
#include "utl/geoid.h"
#include "utl/translate.h"
#include "veh/veh.h"
#include "views/pmap.h"
#include "windows/map_2d.h"
#include "world/cockpit_pass.h"
#include "world/yter.h"

namespace {

constexpr float deg_to_rad = 0.017453294f;
constexpr float ft_to_mtr = 0.3048f;
constexpr float aim_past_threshold_mtr = 274.32f;  // 900 ft
constexpr float non_precision_slope_deg = 3.0f;
// Two literals have this factor built in and must change with it: 1.8288 in profile_grid_step_ft
// is 6 * 0.3048, and 6000 in draw_glide_path is 6 times its 1000 points of run.
constexpr float vertical_exaggeration = 6.0f;
constexpr float aim_inset = 15.0f;
constexpr int background_col = 67, ink_col = 85, label_col = 61, acf_col = 94;
constexpr int outer_col = 77, middle_col = 91, inner_col = 61;
constexpr int marker_name_match = 8;
constexpr float icon_size = 30.0f;
constexpr int hook_before = 25, hook_after = 26;

// Brings an angle in degrees into -180 to 180, both ends possible: 355 gives -5. fmod keeps the
// sign, so one correction either way is enough.
float wrap180(float a)
{
  a = std::fmod(a, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a < -180.0f) a += 360.0f;
  return a;
}

// The distance has no sign, so a point beyond the aim point lands on the same side of the strip as
// one before it.
float horizontal_distance(float x, float z, const pmap_aim_point& aim)
{
  return std::hypot(x - aim.x, z - aim.z);
}

// Local y is measured in a flat frame and is not height above sea level away from its origin, so
// the elevation comes from the full position.
float elevation_of(float x, float y, float z)
{
  double lon = 0, lat = 0, ele = 0;
  geoid.xyz_to_lle(x, y, z, lon, lat, ele);
  return static_cast<float>(ele);
}

// The strip's frame of reference: aim point at (x0, B), s points per
// metre across and v up.
struct profile_frame {
  float L, B, right, top;
  // With map_scale 5, s is 0.015 and v is 0.09: a point 10 km out lies 150 points right of x0, and
  // 300 m above the aim point is 27 points above B.
  float s, v, x0;
  pmap_aim_point aim;
  float y_of(float elev) const { return B - (aim.elev - elev) * v; }
  float x_at(float dist) const { return x0 + s * dist; }
};

void draw_grid(const profile_frame& f)
{
  const float step_ft = static_cast<float>(profile_grid_step_ft(f.s));
  const float step_px = step_ft * ft_to_mtr * f.v;
  // A zero step would keep y from ever reaching the top and the loop below from ending.
  if (step_px <= 0.0f) return;
  float value = step_ft;
  for (float y = f.B + step_px; y < f.top; y += step_px, value += step_ft) {
    // Each missing digit moves the number 10 points right, so the last digits line up: 500 starts
    // at L + 10, 1000 at L. The value is height above the aim point, not above sea level.
    const int digits = value >= 10000.0f ? 5 : value >= 1000.0f ? 4 : 3;
    OGL_number(ink_col, f.L - 10.0f + static_cast<float>(5 - digits) * 10.0f, y - 3.0f, value, digits, 0,
               charset_mono10, sf_plain, just_left);
    OGL_string(ink_col, f.L + 32.0f, y - 3.0f, UTL_translate_string("AGL"), 9999.0f, charset_prop, just_left);
    OGL_line(ink_col, 0.5f, f.L + 55.0f, y, f.right, y);
  }
}

// Draws the slope and two bands around it, 0.28 and 0.7 degrees to either side. The inner band
// lies within the outer one and is filled twice, so it comes out stronger. Heights use the sine of
// the angle times the exaggerated run: at 3 degrees the centre line climbs 6000 * 0.0523, about
// 314 points over 1000 points across. What runs past the strip is cut by the scissors its caller
// has set.
void draw_glide_path(const profile_frame& f)
{
  const float g = f.aim.gs_deg;
  const float angles[5] = {g + 0.7f, g + 0.28f, g, g - 0.28f, g - 0.7f};
  const float alphas[5] = {1.0f, 0.5f, 1.0f, 0.5f, 1.0f};
  const float x1 = f.x0 + 1000.0f;
  float y[5];
  for (int i = 0; i < 5; ++i) y[i] = f.B + 6000.0f * std::sin(angles[i] * deg_to_rad);
  OGL_filltri(ink_col, 0.2f, f.x0, f.B, x1, y[0], x1, y[4]);
  OGL_filltri(ink_col, 0.2f, f.x0, f.B, x1, y[1], x1, y[3]);
  for (int i = 0; i < 5; ++i) OGL_line(ink_col, alphas[i], f.x0, f.B, x1, y[i]);
}

// Finds the markers belonging to the received localizer by comparing the first 8 characters of the
// names. A localizer name of 8 characters or fewer draws no markers, since it would hold nothing
// beyond the compared part.
void draw_markers(const profile_frame& f)
{
  const int n = static_cast<int>(vec_nav.size());
  const int loc = appr.ints[0];
  if (loc < 0 || loc >= n) return;
  const std::string& loc_name = vec_nav[static_cast<std::size_t>(loc)].name;
  if (loc_name.size() <= static_cast<std::size_t>(marker_name_match)) return;
  for (const std::int32_t i : nav_lcl_to_wrl) {
    if (i < 0 || i >= n) continue;
    const vec_nav_struct& m = vec_nav[static_cast<std::size_t>(i)];
    int col = 0;
    if (m.type == nav_type_outer_marker) col = outer_col;
    else if (m.type == nav_type_middle_marker) col = middle_col;
    else if (m.type == nav_type_inner_marker) col = inner_col;
    else continue;
    if (m.name.compare(0, marker_name_match, loc_name, 0, marker_name_match) != 0) continue;
    float mx = 0, my = 0, mz = 0;
    geoid.lle_to_xyz(m.lon, m.lat, m.elev_mtr, mx, my, mz);
    const float x = f.x_at(horizontal_distance(mx, mz, f.aim));
    OGL_filltri(col, 0.2f, x, f.B, x - 10.0f, f.B + 200.0f, x + 10.0f, f.B + 200.0f);
    OGL_line(ink_col, 1.0f, x, f.B, x - 10.0f, f.B + 200.0f);
    OGL_line(ink_col, 1.0f, x, f.B, x + 10.0f, f.B + 200.0f);
  }
}

// A side view of an aircraft for when no icon picture is loaded: fuselage,
// fin and wing, the nose towards +x when facing_right.
void draw_side_silhouette(float x, float y, bool facing_right, int col)
{
  // Shape coordinates are fractions of icon_size, tail at -1 and nose at +1. d mirrors them: u =
  // 0.75 is 22.5 points right of x, or left of it when facing left.
  const float d = facing_right ? 1.0f : -1.0f, h = icon_size;
  auto px = [&](float u) { return x + d * u * h; };
  auto py = [&](float w) { return y + w * h; };
  // Body, nose cone, fin, tailplane and wing.
  OGL_filltri(col, 1.0f, px(-0.9f), py(-0.1f), px(0.75f), py(-0.1f), px(0.75f), py(0.1f));
  OGL_filltri(col, 1.0f, px(-0.9f), py(-0.1f), px(0.75f), py(0.1f), px(-0.9f), py(0.1f));
  OGL_filltri(col, 1.0f, px(0.75f), py(-0.1f), px(1.0f), py(-0.03f), px(0.75f), py(0.1f));
  OGL_filltri(col, 1.0f, px(-0.6f), py(0.1f), px(-1.0f), py(0.6f), px(-0.9f), py(0.1f));
  OGL_filltri(col, 1.0f, px(-0.7f), py(0.05f), px(-1.0f), py(0.1f), px(-0.95f), py(0.0f));
  OGL_filltri(col, 1.0f, px(0.3f), py(-0.05f), px(-0.35f), py(-0.05f), px(-0.2f), py(-0.3f));
}

// o_px carries the x of the previous frame in and this frame's x out. A growing x means the
// aircraft is moving away from the aim point and faces right (180); a shrinking or equal x faces
// it left, towards the aim point.
void draw_aircraft(const profile_frame& f, float& o_px)
{
  if (flt.empty()) return;
  const flt_class& us = flt[0];
  float x = f.x_at(horizontal_distance(static_cast<float>(us.local_x), static_cast<float>(us.local_z), f.aim));
  // Matches the time axis of draw_path, where the newest sample sits at x0.
  if (pmap.map_gls_time) x = f.x0 + (snap[0].snap_hi_time() - xtim.total_running_time);
  const float y = f.y_of(us.ele_mtr);
  if (pmap.map_has_us) {
    const float heading = x > o_px ? 180.0f : 0.0f;
    if (tman.tex_exists(acf_icon_side_tex))
      plot_acf_icon(acf_icon_side_tex, x, y, heading, icon_size, acf_col);
    else
      draw_side_silhouette(x, y, heading == 180.0f, acf_col);
  }
  // Stored even while the icon is switched off, so the direction is right in the first frame it is
  // shown again.
  o_px = x;
}

// Writes the label turned 90 degrees, so it reads upwards through the sample's point. Gear text
// takes -69 to -11 along that line and flap text 9 to 67, so both fit when they change at the same
// sample.
void draw_change_label(float x, float y, bool gear_changed, int gear_down, bool flaps_changed, int detent)
{
  float ox = 0.0f, oy = 0.0f;
  OGL_draw_origin(ox, oy);
  glPushMatrix();
  glTranslatef(std::trunc(x) + ox, std::trunc(y) + oy, 0.0f);
  glRotatef(90.0f, 0.0f, 0.0f, 1.0f);
  // The OGL_ helpers take positions without the drawing origin, raw GL calls need it added. Taking
  // it off here keeps the helpers' own origin from being turned along with the label.
  glTranslatef(-ox, -oy, 0.0f);
  if (gear_changed) {
    OGL_fillrect(ink_col, 1.0f, -69.0f, -3.0f, 58.0f, 12.0f);
    OGL_string(label_col, -68.0f, 0.0f, UTL_translate_string(gear_down ? "gear down" : "gear up"), 9999.0f,
               charset_prop, just_left);
  }
  if (flaps_changed) {
    OGL_fillrect(ink_col, 1.0f, 9.0f, -3.0f, 58.0f, 12.0f);
    OGL_string(label_col, 10.0f, 0.0f, UTL_translate_string("flaps"), 9999.0f, charset_prop, just_left);
    // Keeps the recorded detent inside the aircraft's flap table; the label shows the angle stored
    // there, not the detent number.
    const int d = detent < 0 ? 0 : detent >= veh_flap_detent_slots ? veh_flap_detent_slots - 1 : detent;
    const float angle = veh.empty() ? 0.0f : veh[0].acf_flap1_dn[d];
    OGL_number(label_col, 46.0f, 0.0f, angle, 2, 0, charset_prop, sf_plain, just_left);
  }
  glPopMatrix();
}

// Plots the recording of slot 0 as one line, then labels the samples where gear or flaps changed.
// The early return on an empty recording also protects the read of the last time below.
void draw_path(const profile_frame& f)
{
  const snap_class& rec = snap[0];
  const int n = rec.size();
  if (n == 0) return;
  const float* px = rec.items.float_lane(0).data();
  const float* py = rec.items.float_lane(1).data();
  const float* pz = rec.items.float_lane(2).data();
  const float* t = rec.items.float_lane(snap_time_lane).data();
  const float t_last = t[n - 1];
  auto x_of = [&](int i) {
    // By time, the newest sample is at x0 and older ones lie one point to the right per unit of
    // recorded time.
    return pmap.map_gls_time ? f.x0 + t_last - t[i] : f.x_at(horizontal_distance(px[i], pz[i], f.aim));
  };
  auto y_of = [&](int i) { return f.y_of(elevation_of(px[i], py[i], pz[i])); };

  float ox = 0.0f, oy = 0.0f;
  OGL_draw_origin(ox, oy);
  OGL_setstate(1, 0, 1, 0, 1, 1);
  glLineWidth(2.0f);
  glBegin(GL_LINE_STRIP);
  for (int i = 0; i < n; ++i) {
    map_path_point_colour(i);
    glVertex2f(x_of(i) + ox, y_of(i) + oy);
  }
  glEnd();
  glLineWidth(1.0f);

  int gear = 0, detent = 0;
  // Sample 0 is the state the first change is compared with; after that each label compares with
  // the change before it, so only what differs is written.
  rec.grab_gear_and_flaps(0, 0, gear, detent);
  for (int k = rec.get_next_gear_and_flap_change(0); k > 0; ) {
    int g = 0, d = 0;
    rec.grab_gear_and_flaps(0, k, g, d);
    draw_change_label(x_of(k), y_of(k), g != gear, g, d != detent, d);
    gear = g;
    detent = d;
    const int next = rec.get_next_gear_and_flap_change(k);
    // A result that does not move forward ends the walk, which would otherwise repeat the same
    // sample for ever.
    if (next <= k) break;
    k = next;
  }
}

float g_o_px = 0.0f;  // the icon's x of the last frame: which way it faces

}  // namespace

int profile_grid_step_ft(float s)
{
  const float f = 20.0f / (s * 1.8288f);
  if (f < 150.0f) return 100;
  if (f < 350.0f) return 200;
  if (f < 750.0f) return 500;
  if (f < 1500.0f) return 1000;
  if (f < 3000.0f) return 2000;
  return 5000;
}

// Compares psi with both directions of each runway; end 1 is the heading plus 180. For a runway
// heading of 90 and psi 265 the errors are 175 and 5, so end 1 is taken. rwy and end stay
// untouched when false is returned.
bool profile_pick_runway_end(const vec_apt_struct& apt, float psi, int& rwy, int& end)
{
  float best = 9.9e9f;
  bool found = false;
  for (std::size_t i = 0; i < apt.runways.size(); ++i) {
    const float h = apt.runways[i].heading;
    const float d0 = std::fabs(wrap180(psi - h));
    const float d1 = std::fabs(wrap180(psi - h + 180.0f));
    const bool end0 = d0 < 0.99f * best;
    if (end0) best = d0;
    if (d1 < 0.99f * best) {
      best = d1;
      rwy = static_cast<int>(i);
      end = 1;
      found = true;
    } else if (end0) {
      rwy = static_cast<int>(i);
      end = 0;
      found = true;
    }
  }
  return found;
}

// Needs both a localizer and a glide slope index in range for the precision case. Otherwise the
// slope is 3 degrees, and without a usable airport, aircraft or runway the aim point stays at zero
// with the caption that no approach was found.
pmap_aim_point profile_aim_point()
{
  pmap_aim_point aim;
  aim.caption = UTL_translate_string("Can not determine what approach you are attempting to fly.");
  const int n = static_cast<int>(vec_nav.size());
  const int loc = appr.ints[0], gs = appr.ints[1];
  if (loc >= 0 && loc < n && gs >= 0 && gs < n) {
    aim.x = appr.ant_x;
    aim.z = appr.ant_z;
    aim.elev = appr.ant_elev;
    aim.gs_deg = appr.gs_path_deg;
    aim.precision = true;
    aim.caption = UTL_translate_string("Profile for: ") + vec_nav[static_cast<std::size_t>(loc)].name + ".";
    return aim;
  }
  aim.gs_deg = non_precision_slope_deg;
  const int a = stg.current_apt;
  if (a < 0 || static_cast<std::size_t>(a) >= vec_apt.size() || flt.empty()) return aim;
  const vec_apt_struct& apt = vec_apt[static_cast<std::size_t>(a)];
  int r = 0, e = 0;
  if (!profile_pick_runway_end(apt, flt[0].psi, r, e)) return aim;
  const vec_rwy_struct& rw = apt.runways[static_cast<std::size_t>(r)];
  const float hd = (rw.heading + 180.0f * static_cast<float>(e)) * deg_to_rad;
  // Distance back from the runway centre to the aim point. A 2000 m runway gives 725.68 m, which
  // is 274.32 m past the threshold. Since +x is east and -z north, going back against hd subtracts
  // the sine from x and adds the cosine to z.
  const float half = rw.length_mtr / 2.0f - aim_past_threshold_mtr;
  float cx = 0, cy = 0, cz = 0;
  geoid.lle_to_xyz(rw.ctr_lon, rw.ctr_lat, apt.elevation_mtr, cx, cy, cz);
  aim.x = cx - std::sin(hd) * half;
  aim.z = cz + std::cos(hd) * half;
  const float ground = yter.ret_ter_y_hs(aim.x, aim.z, yter_checker_general);
  aim.elev = elevation_of(aim.x, ground, aim.z);
  aim.caption = UTL_translate_string("Profile for: Non-precision approach to ") + apt.name + " " +
                (e == 0 ? rw.end1_id : rw.end2_id) + ".";
  return aim;
}

void map_profile_strip(const pmap_layout& l, float W)
{
  profile_frame f;
  f.L = l.L;
  f.B = l.B;
  f.right = W - l.R;
  f.top = l.B + l.P - 10.0f;
  f.s = pmap.map_scale * 0.003f;
  f.v = vertical_exaggeration * f.s;
  f.x0 = f.L + aim_inset;

  OGL_scissors(f.L, f.B, f.right - f.L, f.top - f.B);
  OGL_fillrect(background_col, 1.0f, f.L, f.B, f.right - f.L, f.top - f.B);
  float ox = 0.0f, oy = 0.0f;
  OGL_draw_origin(ox, oy);
  // Set before the first hook is called, so that plugins drawing in it find this frame's bounds
  // and scales.
  plg.local_map_l = f.L + ox;
  plg.local_map_b = f.B + oy;
  plg.local_map_r = f.right + ox;
  plg.local_map_t = f.top + oy;
  plg.local_map_s = f.s;
  plg.local_map_v = f.v;
  plg.local_map_unit = 1.0f;
  // A false result leaves out all the built-in drawing except the background; the second hook is
  // called either way.
  if (ZVPDoDrawingHook(hook_before)) {
    f.aim = profile_aim_point();
    draw_grid(f);
    draw_glide_path(f);
    if (f.aim.precision) draw_markers(f);
    draw_aircraft(f, g_o_px);
    if (pmap.map_has_path) draw_path(f);
    OGL_string(ink_col, f.right - 5.0f, f.B + 2.0f, f.aim.caption, 9999.0f, charset_prop, just_right);
  }
  ZVPDoDrawingHook(hook_after);
  OGL_scissors_end();
}
