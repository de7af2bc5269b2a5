/*
 * Turns queued map entries into pictures and labels. For the whole map, map_draw_sprites puts the
 * sprite symbols into one batch, and plot_icon_after_sprites then goes entry by entry, adding the
 * label or passing a symbol without a sprite to plot_icon. plot_icon can also draw a single entry
 * complete, and both ways end in labels_after, where the map scale decides which texts appear.
 * Positions arrive as whole window points, while names, frequencies and courses are looked up by
 * index in the navigation and flight tables. The compass rose is drawn here too, with rings sized
 * from pmap.pix_per_nm.
 */
#include "windows/map_icons.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "apt/apt_tables.h"
#include "files/nav_data.h"
#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_colors.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_draw_origin.h"
#include "ogl/ogl_number.h"
#include "ogl/ogl_string.h"
#include "ogl/ogl_text_measure.h"
#include "shell/interface_textures.h"
#include "shell/shell_globals.h"
#include "systems/navi.h"
#include "tex/tman.h"
#include "utl/debug_log.h"
#include "utl/geoid.h"
#include "views/pmap.h"
#include "windows/rose.h"
#include "world/cockpit_pass.h"

namespace {

constexpr float deg_to_rad = 0.017453294f;
// Texel positions are divided by this to give texture coordinates from 0 to 1.
constexpr float sheet_texels = 512.0f;
constexpr float label_scale = 2.0f;     // labels above this map_scale
constexpr int tower_freq_code = 54;
constexpr int tag_fill_col = 67;
constexpr int radial_col = 89;
constexpr int rose_col = 81;
constexpr float acf_half_size = 20.0f;

struct sprite_row {
  int type;
  map_sprite s;
};
// Columns are u_l, u_r, v_b, v_t in texels, and sprites are drawn at one point per texel: type 3
// runs from 307 to 376 across, so it is 69 points wide. Types 7, 8 and 9 share one picture. A type
// may have one row only, as the first match wins.
constexpr sprite_row kSprites[] = {
    {1, {379, 394, 238, 253}}, {2, {379, 394, 256, 271}}, {3, {307, 376, 220, 289}},
    {6, {397, 412, 238, 253}}, {7, {415, 448, 274, 289}}, {8, {415, 448, 274, 289}},
    {9, {415, 448, 274, 289}}, {11, {379, 394, 220, 235}}, {13, {451, 466, 274, 289}},
    {14, {405, 282, 413, 290}}, {15, {414, 430, 255, 272}}, {24, {469, 484, 238, 289}},
    {25, {487, 502, 238, 289}}, {26, {451, 466, 256, 271}}, {27, {451, 466, 238, 253}},
    {30, {451, 466, 220, 235}}, {37, {415, 430, 220, 235}}, {38, {397, 412, 220, 235}},
    {56, {487, 502, 220, 235}},
};

// Halves go away from zero, 2.5 to 3 and -2.5 to -3.
float round_half_away(float v) { return std::round(v); }

bool has_tower(const vec_apt_struct& a)
{
  // map_layers.cpp makes the same test to choose the airport's colour, so the two must change
  // together or colour and label will disagree.
  for (std::uint16_t c : a.freq_codes)
    if (c == tower_freq_code) return true;
  return false;
}

void draw_sprite(const map_sprite& s, int x, int y, float heading, int colour, float alpha)
{
  float c[8];
  map_sprite_corners(static_cast<float>(x), static_cast<float>(y), (s.u_r - s.u_l) / 2.0f, (s.v_t - s.v_b) / 2.0f,
                     heading, c);
  const float uL = s.u_l / sheet_texels, uR = s.u_r / sheet_texels;
  const float vB = s.v_b / sheet_texels, vT = s.v_t / sheet_texels;
  // The texture corners must follow the corner order of map_sprite_corners, or the picture comes
  // out mirrored or twisted.
  OGL_2dquad(tex_slot_interface, colour, alpha, c[0], c[1], uL, vB, c[2], c[3], uL, vT, c[4], c[5], uR, vT, c[6],
             c[7], uR, vB, 1, 1, 0);
}

// P(d, L): L points from (x, y) in direction d (degrees clockwise from up).
void feather_point(int x, int y, float d_deg, float len, float& px, float& py)
{
  px = std::trunc(static_cast<float>(x) + len * std::sin(d_deg * deg_to_rad));
  py = std::trunc(static_cast<float>(y) + len * std::cos(d_deg * deg_to_rad));
}

void draw_localizer(int x, int y, int index, int colour)
{
  if (index < 0 || static_cast<std::size_t>(index) >= vec_nav.size()) return;
  const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(index)];
  // The feather points back along the approach, hence the 180. The last term is the angle between
  // the station's meridian and the one at the map centre: 2 degrees of longitude at latitude 30
  // turn it by 1 degree.
  const float t = n.hdg + 180.0f + (geoid.lon_ctr - n.lon) * std::sin(n.lat * deg_to_rad);
  const float S = pmap.map_scale;
  float ptx, pty, plx, ply, prx, pry, qlx, qly, qrx, qry;
  // The middle point lies nearer than the outer two, 25 against 30, which gives the feather its
  // notched end. Lengths grow with the map scale, so at scale 2 the sides are 60 points long.
  feather_point(x, y, t, 25.0f * S, ptx, pty);
  feather_point(x, y, t - 3.0f, 30.0f * S, plx, ply);
  feather_point(x, y, t + 3.0f, 30.0f * S, prx, pry);
  // At 1.2 degrees off the centre line, a length of 26.774 lands on the edge from the middle point
  // to the outer corner, so the inner band ends flush with the notch.
  feather_point(x, y, t - 1.2f, 26.774f * S, qlx, qly);
  feather_point(x, y, t + 1.2f, 26.774f * S, qrx, qry);
  const float cx = static_cast<float>(x), cy = static_cast<float>(y);
  // The corners of these four triangles run clockwise, the front face; the other way round the
  // window would cull them.
  OGL_filltri(colour, 0.2f, cx, cy, plx, ply, ptx, pty);
  OGL_filltri(colour, 0.2f, cx, cy, ptx, pty, prx, pry);
  // The inner band is painted over the first two triangles, so it looks denser than the outer
  // part.
  OGL_filltri(colour, 0.2f, cx, cy, qlx, qly, ptx, pty);
  OGL_filltri(colour, 0.2f, cx, cy, ptx, pty, qrx, qry);
  OGL_line(colour, 1.0f, cx, cy, plx, ply);
  OGL_line(colour, 1.0f, cx, cy, ptx, pty);
  OGL_line(colour, 1.0f, cx, cy, prx, pry);
  OGL_line(colour, 1.0f, ptx, pty, plx, ply);
  OGL_line(colour, 1.0f, ptx, pty, prx, pry);
  OGL_line(colour, 0.5f, cx, cy, qlx, qly);
  OGL_line(colour, 0.5f, cx, cy, qrx, qry);
}

void text_box(int x, int y, float w, int box_col, const std::string& text)
{
  // The caller gives the width to suit its word; the text sits one point above the bottom of the
  // box.
  OGL_fillrect(box_col, 1.0f, static_cast<float>(x - 12), static_cast<float>(y - 4), w, 10.0f);
  OGL_string(61, static_cast<float>(x - 12), static_cast<float>(y - 3), text, 9999.0f, charset_prop, just_left);
}

void centred_label(int col, int x, int y, const std::string& text)
{
  OGL_string(col, static_cast<float>(x), static_cast<float>(y - 13), text, 9999.0f, charset_prop, just_center);
}

void draw_vor_radials(int x, int y, const vec_nav_struct& n, float alpha)
{
  // Stations are matched by frequency alone. With both radios tuned to this one, two lines are
  // drawn, one for each selected course.
  constexpr int nav_freq_slot[2] = {0, 2};  // NAV 1 and NAV 2 in use
  for (int r = 0; r < 2; ++r) {
    if (navi.nav_freq[nav_freq_slot[r]] != n.freq) continue;
    // The selected course is magnetic and the map is drawn to true north: course 90 with
    // magv.value 10 is drawn toward 80.
    const float d = (navi.obs_course[0][r] - magv.value) * deg_to_rad;
    OGL_line(radial_col, alpha, static_cast<float>(x), static_cast<float>(y),
             static_cast<float>(x) + 400.0f * std::sin(d), static_cast<float>(y) + 400.0f * std::cos(d));
  }
}

void navaid_tag(int x, int y, int type, int index, int colour, float alpha)
{
  // A tag needs its table row, so an index out of range draws nothing.
  if (index < 0 || static_cast<std::size_t>(index) >= vec_nav.size()) return;
  const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(index)];
  const bool is_vor = type == nav_type_vor, is_loc = type == 4 || type == 5, is_dme = type == nav_type_dme_alone;
  // The leader line starts clear of the symbol: 30 points out for a VOR, 8 for smaller ones, and
  // at the centre for a localizer.
  const float r0 = is_vor ? 30.0f : is_loc ? 0.0f : 8.0f;
  // A stand-alone DME gets its tag up and to the left, the others down and to the right, so tags
  // of neighbouring stations of both kinds stay apart.
  const float b = (is_dme ? 315.0f : 135.0f) * deg_to_rad;
  // The line is 20 points long before truncation. For a VOR at (100, 100) it runs from (121, 78)
  // to (135, 64).
  const float ex = std::trunc(static_cast<float>(x) + (r0 + 20.0f) * std::sin(b));
  const float ey = std::trunc(static_cast<float>(y) + (r0 + 20.0f) * std::cos(b));
  OGL_line(colour, alpha, std::trunc(static_cast<float>(x) + r0 * std::sin(b)),
           std::trunc(static_cast<float>(y) + r0 * std::cos(b)), ex, ey);
  // Puts the box on the far side of the line's end. With the end at y = 64, y0 is 54 and the box
  // spans 45 to 65, just meeting the line.
  const float y0 = std::sin(b) > 0.0f ? ey - 10.0f : ey + 10.0f;
  const std::string name = map_tag_name(n.name);
  const std::string id = n.id;
  // NDB frequencies are printed as stored, the others in hundredths: 11030 becomes 110.30.
  char freq[32];
  if (type == nav_type_ndb)
    std::snprintf(freq, sizeof freq, "%d", n.freq);
  else
    std::snprintf(freq, sizeof freq, "%.2f", static_cast<double>(n.freq) / 100.0);
  const float wide = std::max(OGL_measure_string(name) + 6.0f,
                              OGL_measure_string(id) + OGL_measure_string(freq) + 10.0f);
  // Makes the width an even whole number, so that half of it keeps the box on whole points: 57.8
  // is cut to 57, halved to 28.5, rounded to 29 and doubled to 58.
  const float W = 2.0f * round_half_away(std::trunc(wide) / 2.0f);
  const float bx = ex - W / 2.0f;
  OGL_fillrect(tag_fill_col, alpha, bx, y0 - 9.0f, W, 20.0f);
  OGL_framerect(colour, alpha, bx, y0 - 9.0f, W, 20.0f);
  OGL_string(colour, bx + 3.0f, y0 + 2.0f, name, 9999.0f, charset_prop, just_left);
  OGL_string(colour, bx + 3.0f, y0 - 7.0f, id, 9999.0f, charset_prop, just_left);
  OGL_string(colour, ex + W / 2.0f - 3.0f, y0 - 7.0f, freq, 9999.0f, charset_prop, just_right);
  if (is_vor) draw_vor_radials(x, y, n, alpha);
}

// A filled triangle wound clockwise, the window's front face: wound the
// other way the window culls it.
void fill_front_tri(int colour, float x1, float y1, float x2, float y2, float x3, float y3)
{
  // The cross product is positive for a counter-clockwise triangle; swapping two corners reverses
  // it without changing its shape.
  if ((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1) > 0.0f) std::swap(x2, x3), std::swap(y2, y3);
  OGL_filltri(colour, 1.0f, x1, y1, x2, y2, x3, y3);
}

void draw_aircraft(int x, int y, int slot, float heading, int colour)
{
  // Drawn before the icon so that the aircraft lies on top of its rose.
  if (slot == 0 && pmap.map_has_rose) rose.plot_rose(static_cast<float>(x), static_cast<float>(y));
  // Icon textures have consecutive numbers, one for each aircraft slot.
  const int tex = acf_icon_plan_tex + slot;
  if (tman.tex_exists(tex)) {
    plot_acf_icon(tex, static_cast<float>(x), static_cast<float>(y), heading, acf_half_size, colour);
  } else {
    // An aircraft without an icon picture: an arrowhead along its heading.
    const float a = heading * deg_to_rad, s = std::sin(a), c = std::cos(a);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // Takes ax to the right and ay forward of the aircraft and turns them clockwise by the
    // heading: at heading 90 a point 12 ahead lands 12 points to the right.
    auto at = [&](float ax, float ay, float& px, float& py) {
      px = fx + ax * c + ay * s;
      py = fy - ax * s + ay * c;
    };
    float nx, ny, lx, ly, rx, ry, tx, ty;
    at(0, acf_half_size * 0.6f, nx, ny);
    at(-acf_half_size * 0.45f, -acf_half_size * 0.5f, lx, ly);
    at(acf_half_size * 0.45f, -acf_half_size * 0.5f, rx, ry);
    // A notch 5 points behind the centre makes the outline concave, so it is filled as two
    // triangles that meet along the line from nose to notch.
    at(0, -acf_half_size * 0.25f, tx, ty);
    fill_front_tri(colour, nx, ny, lx, ly, tx, ty);
    fill_front_tri(colour, nx, ny, tx, ty, rx, ry);
  }
  if (slot < 0 || static_cast<std::size_t>(slot) >= flt.size()) return;
  const std::string label = flt[static_cast<std::size_t>(slot)].short_label;
  // Centres the label by assuming about 4 points a character: six letters start 12 points left of
  // the aircraft.
  OGL_string(colour, static_cast<float>(x) - 2.0f * static_cast<float>(label.size()), static_cast<float>(y - 25),
             label, 9999.0f, charset_prop, just_left);
}

void labels_after(int x, int y, int type, int index, int colour, float alpha)
{
  // Above this scale fixes, airports and navaids get full labels. Below it only airports with a
  // tower keep a text, and that is just the ICAO code.
  const bool zoomed = pmap.map_scale > label_scale;
  if (type == plot_fix) {
    if (zoomed && index >= 0 && static_cast<std::size_t>(index) < vec_fix.size())
      centred_label(colour, x, y, vec_fix[static_cast<std::size_t>(index)].id);
  } else if (type == plot_airport) {
    if (index < 0 || static_cast<std::size_t>(index) >= vec_apt.size()) return;
    const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(index)];
    if (zoomed)
      centred_label(colour, x, y, std::string(a.icao) + ": " + a.name);
    else if (has_tower(a))
      centred_label(colour, x, y, a.icao);
  } else if (zoomed && (type == 2 || type == 3 || type == 4 || type == 5 || type == 13)) {
    navaid_tag(x, y, type, index, colour, alpha);
  }
}

}  // namespace

bool map_sprite_for(int type, map_sprite* out)
{
  for (const sprite_row& r : kSprites)
    if (r.type == type) {
      *out = r.s;
      return true;
    }
  // Here *out is left untouched, so callers must test the result before using the sprite.
  return false;
}

void map_sprite_corners(float x, float y, float hw, float hh, float heading, float out[8])
{
  const float a = heading * deg_to_rad, s = std::sin(a), c = std::cos(a);
  // For half sizes 2 and 5 at heading 90, the lower left corner (-2, -5) moves to (-5, 2), a
  // clockwise quarter turn.
  const float pts[8] = {x - hw * c - hh * s, y - hh * c + hw * s, x - hw * c + hh * s, y + hh * c + hw * s,
                        x + hw * c + hh * s, y + hh * c - hw * s, x + hw * c - hh * s, y - hh * c - hw * s};
  for (int i = 0; i < 8; ++i) out[i] = round_half_away(pts[i]);
}

std::string map_tag_name(const std::string& name)
{
  if (name.size() >= 12 && name[11] == '-') return name.substr(0, 11);
  return name;
}

void rose_rings_nm(float pix_per_nm, float* inner, float* outer)
{
  // Whole nautical miles nearest to 50 points, for an inner ring of roughly constant size. At 8
  // points per nm that is 6, so the rings are 6 and 12 nm; at 1 point per nm 50 is capped to 20,
  // giving 20 and 40.
  const int n = pix_per_nm > 0.0f ? static_cast<int>(50.0f / pix_per_nm + 0.5f) : 0;
  if (n <= 0) {
    *inner = 1.0f;
    *outer = 2.0f;
    return;
  }
  *inner = static_cast<float>(std::min(n, 20));
  *outer = 2.0f * *inner;
}

void map_report_bad_type(const char* what, int type)
{
  // Drawn every frame: one line per type is enough to find the bad data.
  static std::set<std::pair<std::string, int>> reported;
  // insert tells whether the pair is new, so one call both tests and records. The text is part of
  // the key: the same type reported under two texts is logged twice.
  if (!reported.insert({what, type}).second) return;
  zarvex_log_write(zarvex_log_warning, "map", "%s type=%d", what, type);
}

void map_draw_sprites(const std::vector<plot_2d_struct>& items)
{
  // One batch for every sprite: the software renderer pays per draw.
  float ox = 0.0f, oy = 0.0f;
  OGL_draw_origin(ox, oy);
  OGL_setstate(1, 1, 1, 1, 1, 1);
  tman.bind_ref(tex_slot_interface, 0, 0);
  // From here to glEnd GL accepts little more than colours, texture coordinates and vertices.
  // State and texture are therefore set above, and nothing in the loop may change them.
  glBegin(GL_QUADS);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const plot_2d_struct& p = items[i];
    // Steps over both ends of an airway, in the same pairs that draw_symbols uses.
    if (p.type == plot_awy_low || p.type == plot_awy_high) {
      ++i;
      continue;
    }
    map_sprite s;
    if (p.type == 4 || p.type == 5 || !map_sprite_for(p.type, &s)) continue;
    float c[8];
    map_sprite_corners(static_cast<float>(p.x), static_cast<float>(p.y), (s.u_r - s.u_l) / 2.0f,
                       (s.v_t - s.v_b) / 2.0f, p.heading, c);
    // Same corner order as map_sprite_corners: lower left, upper left, upper right, lower right.
    const float uv[8] = {s.u_l, s.v_b, s.u_l, s.v_t, s.u_r, s.v_t, s.u_r, s.v_b};
    OGL_setcolor(p.colour, p.alpha);
    for (int k = 0; k < 4; ++k) {
      glTexCoord2f(uv[2 * k] / sheet_texels, uv[2 * k + 1] / sheet_texels);
      glVertex2f(c[2 * k] + ox, c[2 * k + 1] + oy);
    }
  }
  glEnd();
}

void plot_icon_after_sprites(int x, int type, int y, int index, float heading, int colour, float alpha)
{
  map_sprite s;
  // This condition has to match the one in map_draw_sprites, otherwise a symbol would be drawn
  // twice or not at all.
  if (type != 4 && type != 5 && map_sprite_for(type, &s))
    labels_after(x, y, type, index, colour, alpha);
  else
    plot_icon(x, type, y, index, heading, colour, alpha);
}

void plot_icon(int x, int type, int y, int index, float heading, int colour, float alpha)
{
  map_sprite s;
  if (type == 4 || type == 5) {
    draw_localizer(x, y, index, colour);
  } else if (type == plot_birds) {
    text_box(x, y, 26.0f, 69, "BIRD");
  } else if (type == plot_deer) {
    text_box(x, y, 29.0f, 69, "DEER");
  } else if (type == plot_crumb) {
    OGL_fillrect(89, 1.0f, static_cast<float>(x - 10), static_cast<float>(y - 4), 20.0f, 10.0f);
    // A breadcrumb's index is its place along the route, and it is shown as the symbol itself.
    OGL_number(61, static_cast<float>(x - 10), static_cast<float>(y - 3), static_cast<float>(index), 2, 0,
               charset_prop, sf_plain, just_left);
  } else if (type == plot_aircraft) {
    draw_aircraft(x, y, index, heading, colour);
  } else if (map_sprite_for(type, &s)) {
    draw_sprite(s, x, y, heading, colour, alpha);
  } else {
    map_report_bad_type("Bad plot_icon type!", type);
    // Leaves before the label, since nothing was drawn that it could belong to.
    return;
  }
  labels_after(x, y, type, index, colour, alpha);
}

void rose_class::plot_rose(float px, float py) const
{
  float inner = 0.0f, outer = 0.0f;
  const float p = pmap.pix_per_nm;
  rose_rings_nm(p, &inner, &outer);
  const float ri = inner * p, ro = outer * p;
  OGL_framecircle(rose_col, 1.0f, px, py, ri);
  OGL_framecircle(rose_col, 1.0f, px, py, ro);
  for (int b = 15; b <= 360; b += 15) {
    // Bearings on the rose are magnetic: with magv.value 10, the spoke marked 360 points to 350 on
    // the map.
    const float d = (static_cast<float>(b) - magv.value) * deg_to_rad;
    const float s = std::sin(d), c = std::cos(d);
    // Bearing 15 lies between two spokes, so the ring distances go there. Other odd multiples of
    // 15 draw nothing.
    if (b == 15) {
      OGL_string(rose_col, px + s * ri - 12.0f, py + c * ri + 6.0f, std::to_string(static_cast<int>(inner)) + " nm",
                 9999.0f, charset_prop, just_left);
      OGL_string(rose_col, px + s * ro - 12.0f, py + c * ro + 6.0f, std::to_string(static_cast<int>(outer)) + " nm",
                 9999.0f, charset_prop, just_left);
    } else if (b % 30 == 0) {
      OGL_line(rose_col, 1.0f, px, py, px + s * ro, py + c * ro);
      // The number sits 11 points outside the outer ring, shifted left and down to centre it
      // roughly.
      OGL_string(rose_col, px + s * (ro + 11.0f) - 9.0f, py + c * (ro + 11.0f) - 3.0f, std::to_string(b), 9999.0f,
                 charset_prop, just_left);
    }
  }
}
