/*
 * Draws the moving map of the current instrument in layers, from the weather picture at the bottom
 * through route lines and navaid symbols to traffic on top. update_gen_map picks the reference
 * point, heading and range and hands them to gen_map_set_view, which fills the global projection
 * that the drawing helpers read, so it has to run before any of them. Positions come out in pixels
 * from the reference point, and the window origin is shifted for the length of the drawing to
 * match. Route symbols are drawn before nearby ones, which skip what the route has already
 * handled.
 */
#include "panel/gen_map.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_set>

#include "apt/apt_tables.h"
#include "files/nav_data.h"
#include "fm/flt.h"
#include "fm/fm_slots.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_draw.h"
#include "panel/ins_prims_common.h"
#include "panel/inst_class.h"
#include "panel/map_symbols.h"
#include "panel/panel_app_hooks.h"
#include "sim/fms_plan.h"
#include "systems/navi.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "weather/wxr_display.h"

double g_x_ref = 0.0, g_y_ref = 0.0, g_z_ref = 0.0;
// Pixels per metre times the cosine and sine of the negated map heading, so one multiplication
// both scales and turns.
float g_ppm_cos_psi_map = 0.0f, g_ppm_sin_psi_map = 0.0f;
float g_deg_mtrs_x = 0.0f, g_deg_mtrs_z = 0.0f;
// Box edges in pixels from the reference point, not from the box centre.
float sitx1 = 0.0f, sitx2 = 0.0f, sity1 = 0.0f, sity2 = 0.0f;

namespace {

inline constexpr float deg_to_rad = 0.017453294f;
inline constexpr float mtr_per_nm = 1852.0f;
inline constexpr float ft_per_m = 3.28084f;
inline constexpr float nm_per_m = 0.0005399568f;
inline constexpr float fpm_per_ms = 196.85039f;
inline constexpr float kt_per_ms = 1.9438444f;
inline constexpr int fail_efis_mfd = 52;
inline constexpr int fail_inverter_first = 36;  // "inverter #1", then "inverter #2"
inline constexpr int fail_elec_overhead = 492;
inline constexpr int max_inverters = 2;
inline constexpr int radar_colour = 57;
inline constexpr int radar_picture_precip = 1;
inline constexpr int nav_type_airport = 1;
inline constexpr int nav_type_fix = 11;
inline constexpr int label_slot = 1;
inline constexpr int max_paved_surface = 2;  // asphalt or concrete

// Until the geoid holds a positive value, a degree counts as 60 nautical miles of 1852 m, which is
// 111120 m.
float mtr_per_deg() { return geoid.mtr_per_deg > 0.0f ? geoid.mtr_per_deg : 111120.0f; }

// Local frame point to map pixels.
void local_to_map(double x, double z, float* sx, float* sy)
{
  // Local z grows southward, so -dz points up an unturned map. The reference is subtracted in
  // double before narrowing, to keep precision far from the frame's origin. With a heading of 90
  // the cosine term is about 0 and the sine term is -ppm, so a point 100 m east lands 100 * ppm
  // straight above the reference.
  const float dx = static_cast<float>(x - g_x_ref), dz = static_cast<float>(z - g_z_ref);
  *sx = dx * g_ppm_cos_psi_map - dz * g_ppm_sin_psi_map;
  *sy = -dz * g_ppm_cos_psi_map - dx * g_ppm_sin_psi_map;
}


void draw_route_lines(const veh_panl_class& rec)
{
  if ((rec.map_layer & map_layer_route_lines) == 0 || inst.tex_draw[gen_line_slot] == 0) return;
  const xfms_class& p = xfms[0];
  const double ele = flt[0].ele_mtr;
  OGL_setstate(1, 1, 1, 1, 1, 1);
  tman.bind_ref(inst.tex_draw[gen_line_slot], 0, 0);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glBegin(GL_QUADS);
  for (int i = 1; i < fms_entry_count; ++i) {
    // An empty entry at either end leaves a gap in the line instead of a leg to a position that
    // means nothing.
    if (p.fms_type[i - 1] == 0 || p.fms_type[i] == 0) continue;
    float x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    geoid.lle_to_xyz(p.fms_lon[i - 1], p.fms_lat[i - 1], ele, x1, y1, z1);
    geoid.lle_to_xyz(p.fms_lon[i], p.fms_lat[i], ele, x2, y2, z2);
    float a = 0, b = 0, c = 0, d = 0;
    local_to_map(x1, z1, &a, &b);
    local_to_map(x2, z2, &c, &d);
    gen_line_quad(a, b, c, d, inst.slot_w[gen_line_slot] / 4.0f);
  }
  glEnd();
}

void draw_weather(const veh_panl_class& rec)
{
  if ((rec.map_layer & map_layer_wxr) == 0 || !gen_map_radar_powered(veh[0], flt[0])) return;
  // Zeroed because cells skipped below keep their initial corners, and a quad with four equal
  // corners covers no area.
  float quads[wxr_grid_cells][wxr_grid_cells][2][2][2] = {};
  for (int x = 0; x < wxr_grid_cells; ++x)
    for (int z = 0; z < wxr_grid_cells; ++z) {
      float lon[2], lat[2];
      if (!wxr_display.wxr_display_radar_cell(x, z, &lon[0], &lon[1], &lat[0], &lat[1])) continue;
      // Corner [a][b]: west or east, south or north, as the cell's picture runs.
      for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) gen_map_project(lat[b], lon[a], &quads[x][z][a][b][0], &quads[x][z][a][b][1]);
    }
  // A transparency that is not a number, as a plug-in may write, hides the picture.
  const float alpha = std::isfinite(navi.efis_weather_alpha) ? std::clamp(navi.efis_weather_alpha, 0.0f, 1.0f) : 0.0f;
  wxr_display.wxr_display_plot_radar(quads, sitx1, sity1, sitx2, sity2, 1, radar_colour, alpha, radar_picture_precip);
}

bool in_table(std::int32_t index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

// The test is on the symbol's centre: a symbol centred just outside the box is dropped whole, not
// cut at the edge.
void icon_at(int kind, int entry, int item, double lat, double lon, float range)
{
  float sx = 0, sy = 0;
  if (gen_map_project(lat, lon, &sx, &sy)) HS_icon(kind, entry, item, sx, sy, label_slot, range);
}

// Table indices the route pass has handled, kept so that draw_nearby puts no second symbol on the
// same spot. An index is stored even when its icon fell outside the box; draw_nearby would project
// it to the same point and drop it too.
struct drawn_sets {
  std::unordered_set<std::int32_t> apt, nav, fix;
};

// The route-fixes bit only changes which symbol is used: an entry still needs the layer bit of its
// own type to appear. An airport that fails the design's filter is not recorded as drawn, but
// draw_nearby applies the same filter and leaves it out as well.
void draw_route_symbols(const veh_panl_class& rec, float range, drawn_sets& drawn)
{
  const xfms_class& p = xfms[0];
  const bool route_fixes = (rec.map_layer & map_layer_route_fixes) != 0;
  for (int i = 0; i < fms_entry_count - 1; ++i) {
    const int type = p.fms_type[i];
    const std::int32_t ref = p.fms_ref[i];
    const int route_kind = i == p.dest_entry ? map_sym_route_dest : map_sym_route_other;
    if (type == nav_type_airport && (rec.map_layer & map_layer_apt) != 0 && in_table(ref, vec_apt.size())) {
      const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(ref)];
      if (!gen_map_airport_passes(a, veh[0])) continue;
      icon_at(route_fixes ? route_kind : map_sym_airport, i, ref, a.runways[0].ctr_lat, a.runways[0].ctr_lon, range);
      drawn.apt.insert(ref);
    } else if ((type == nav_type_vor && (rec.map_layer & map_layer_vor) != 0) ||
               (type == nav_type_ndb && (rec.map_layer & map_layer_ndb) != 0)) {
      if (!in_table(ref, vec_nav.size())) continue;
      const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(ref)];
      icon_at(route_fixes ? route_kind : (type == nav_type_vor ? map_sym_vor : map_sym_ndb), i, ref, n.lat, n.lon,
              range);
      drawn.nav.insert(ref);
    } else if (type == nav_type_fix && (rec.map_layer & map_layer_fix) != 0 && in_table(ref, vec_fix.size())) {
      const vec_fix_struct& f = vec_fix[static_cast<std::size_t>(ref)];
      icon_at(route_fixes ? route_kind : map_sym_fix, i, ref, f.lat, f.lon, range);
      drawn.fix.insert(ref);
    }
  }
}

void draw_nearby(const veh_panl_class& rec, float range, const drawn_sets& drawn)
{
  if ((rec.map_layer & map_layer_apt) != 0)
    for (const std::int32_t a : apt_lcl_to_wrl) {
      if (!in_table(a, vec_apt.size()) || drawn.apt.count(a) != 0) continue;
      const vec_apt_struct& ap = vec_apt[static_cast<std::size_t>(a)];
      if (gen_map_airport_passes(ap, veh[0]))
        icon_at(map_sym_airport, 0, a, ap.runways[0].ctr_lat, ap.runways[0].ctr_lon, range);
    }
  // VORs and NDBs share this list, so the layer bit is tested per item, and items of other types
  // draw nothing.
  for (const std::int32_t n : nav_lcl_to_wrl) {
    if (!in_table(n, vec_nav.size()) || drawn.nav.count(n) != 0) continue;
    const vec_nav_struct& nv = vec_nav[static_cast<std::size_t>(n)];
    if (nv.type == nav_type_vor && (rec.map_layer & map_layer_vor) != 0)
      icon_at(map_sym_vor, 0, n, nv.lat, nv.lon, range);
    else if (nv.type == nav_type_ndb && (rec.map_layer & map_layer_ndb) != 0)
      icon_at(map_sym_ndb, 0, n, nv.lat, nv.lon, range);
  }
  if ((rec.map_layer & map_layer_fix) != 0)
    for (const std::int32_t f : fix_lcl_to_wrl) {
      if (!in_table(f, vec_fix.size()) || drawn.fix.count(f) != 0) continue;
      const vec_fix_struct& fx = vec_fix[static_cast<std::size_t>(f)];
      icon_at(map_sym_fix, 0, f, fx.lat, fx.lon, range);
    }
}

void draw_traffic(const veh_panl_class& rec, float range)
{
  if ((rec.map_layer & map_layer_tcas) == 0) return;
  const int count = std::min(fm_planes_to_handle(), static_cast<int>(flt.size()));
  const int tables = static_cast<int>(sizeof(navi.tcas_dist) / sizeof(navi.tcas_dist[0]));
  // Slot 0 is the user's own aircraft. The index reads both flt and the TCAS tables, so the loop
  // ends at the shorter of them even if more planes are handled.
  for (int k = 1; k < count && k < tables; ++k) {
    if (!fm_slot_handled(k)) continue;
    const flt_class& o = flt[static_cast<std::size_t>(k)];
    const int kind = gen_map_traffic_kind(navi.tcas_alt[k], navi.tcas_dist[k], o.local_vy * fpm_per_ms,
                                          flt[0].onground_any != 0);
    icon_at(kind, 0, k, o.lat_deg, o.lon_deg, range);
  }
}

}  // namespace

void gen_line_quad(float x1, float y1, float x2, float y2, float half_width)
{
  // The angle is measured from the upward axis, so (s, c) runs along the line and (-c, s) across
  // it. A line from (0, 0) to (10, 0) with half width 2 gives s = 2 and c = 0, hence corners (0,
  // 2), (10, 2), (10, -2) and (0, -2).
  const float th = std::atan2(x2 - x1, y2 - y1);
  const float s = half_width * std::sin(th), c = half_width * std::cos(th);
  const float ox = wins.org_x, oy = wins.org_y;
  const float u1 = ins_u(gen_line_slot, 0.0f), u2 = ins_u(gen_line_slot, 0.25f), v = ins_v(gen_line_slot, 0.875f);
  glTexCoord2f(u1, v);
  glVertex2f(ox + x1 - c, oy + y1 + s);
  glTexCoord2f(u1, v);
  glVertex2f(ox + x2 - c, oy + y2 + s);
  glTexCoord2f(u2, v);
  glVertex2f(ox + x2 + c, oy + y2 - s);
  glTexCoord2f(u2, v);
  glVertex2f(ox + x1 + c, oy + y1 - s);
}

void gen_map_set_view(float W, float H, float offset, float range_nm, float psi_deg, double x_ref, double z_ref,
                      float lat_deg)
{
  // The edges move against the offset because they are measured from the reference point. With H
  // 400 and offset -100 the point sits 100 pixels below the centre, sity1 is -100 and sity2 is
  // 300; a range of 10 nm, 18520 m, then gives 300 / 18520, about 0.0162 pixels per metre.
  sitx1 = -W / 2.0f;
  sitx2 = W / 2.0f;
  sity1 = -H / 2.0f - offset;
  sity2 = H / 2.0f - offset;
  g_x_ref = x_ref;
  g_z_ref = z_ref;
  // The floor of 0.01 nm keeps a zero or negative range from dividing by zero or mirroring the
  // map.
  const float range_m = std::max(range_nm, 0.01f) * mtr_per_nm;
  const float ppm = sity2 / range_m;
  g_ppm_cos_psi_map = ppm * std::cos(-psi_deg * deg_to_rad);
  g_ppm_sin_psi_map = ppm * std::sin(-psi_deg * deg_to_rad);
  // A degree of longitude shrinks with the cosine of latitude; one scale serves the whole map,
  // which is why the projection is flat.
  g_deg_mtrs_x = std::cos(lat_deg * deg_to_rad) * mtr_per_deg();
  g_deg_mtrs_z = mtr_per_deg();
}

// Both outputs are written even when the result is false, and draw_weather depends on that for
// cells that straddle the box edge. Points exactly on an edge count as inside.
bool gen_map_project(double lat, double lon, float* sx, float* sy)
{
  const double x = (lon - geoid.lon_ctr) * g_deg_mtrs_x - g_x_ref;
  const double z = (geoid.lat_ctr - lat) * g_deg_mtrs_z - g_z_ref;
  *sx = static_cast<float>(x * g_ppm_cos_psi_map - z * g_ppm_sin_psi_map);
  *sy = static_cast<float>(-z * g_ppm_cos_psi_map - x * g_ppm_sin_psi_map);
  return sitx1 <= *sx && *sx <= sitx2 && sity1 <= *sy && *sy <= sity2;
}

// Each proximity class owns three consecutive kinds: climbing, descending, level. Traffic 100 m
// (328 ft) above, 5 nm away and climbing at 500 fpm is class 2, so the result is
// map_sym_traffic_first + 3. The closest class is withheld while the user is on the ground, where
// such traffic stays in class 2.
int gen_map_traffic_kind(float relative_alt_m, float relative_dist_m, float vvi_fpm, bool user_on_ground)
{
  const float a = std::fabs(relative_alt_m * ft_per_m), d = relative_dist_m * nm_per_m;
  int cls = a < 600.0f && d < 6.0f ? 2 : 1;
  if (a < 200.0f && d < 2.0f && !user_on_ground) cls = 3;
  const int climb = vvi_fpm > 400.0f ? 0 : (vvi_fpm < -400.0f ? 1 : 2);
  return map_sym_traffic_first + 3 * (cls - 1) + climb;
}

bool gen_map_radar_powered(const veh_class& design, const flt_class& f)
{
  if (design.acf_inverter_for_radar == 0) return true;
  if (f.broken(1, fail_elec_overhead, 0) != 0) return false;
  // One working inverter is enough. The failure number is counted up from the first inverter's, so
  // k = 1 tests 37, and the limit of two keeps k within that pair.
  for (int k = 0; k < design.acf_num_inverters && k < max_inverters; ++k)
    if (f.inverter_on[k] != 0 && f.broken(1, fail_inverter_first + k, 0) == 0) return true;
  return false;
}

bool gen_map_airport_passes(const vec_apt_struct& a, const veh_class& design)
{
  // This test has to come first: runways[0] is read below, and the symbol code reads it for the
  // position of any airport that passes. Length is judged by the longest runway, surface by the
  // first one only.
  if (a.runways.empty()) return false;
  if (a.apt_type != 1 && design.acf_apt_req_plane != 0) return false;
  if (a.get_longest_rwy_mtrs() < design.acf_min_rwy_len) return false;
  return a.runways[0].surface() <= max_paved_surface || design.acf_rwy_req_pave == 0;
}

namespace {

constexpr int map_centre_colour = 61;
constexpr float map_centre_arm = 10.0f;

// Where the map's centre lies, OFFSET above the instrument's origin.
void draw_map_centre()
{
  if (veh.empty() || inst.ins_num < 0 || static_cast<std::size_t>(inst.ins_num) >= veh[0].panl.size()) return;
  const float f = veh[0].panl[static_cast<std::size_t>(inst.ins_num)].offset;
  OGL_line(map_centre_colour, 1.0f, -map_centre_arm, f, map_centre_arm, f);
  OGL_line(map_centre_colour, 1.0f, 0.0f, f - map_centre_arm, 0.0f, f + map_centre_arm);
}

}  // namespace

void update_gen_map(float range_nm)
{
  if (!APP_panel_follows_flight()) {
    draw_map_centre();
    return;
  }
  if (!ins_layer_visible(1)) return;
  if (veh.empty() || flt.empty() || inst.ins_num < 0 || static_cast<std::size_t>(inst.ins_num) >= veh[0].panl.size())
    return;
  const flt_class& f = flt[0];
  if (f.broken(1, fail_efis_mfd, 0) != 0) return;
  const veh_panl_class& rec = veh[0].panl[static_cast<std::size_t>(inst.ins_num)];

  const float W = rec.box_r - rec.box_l, H = rec.box_t - rec.box_b;
  const float range = range_nm != 0.0f ? range_nm : navi.map_range_nm;
  double x_ref = f.local_x, z_ref = f.local_z;
  float psi = 0.0f;
  const xfms_class& p = xfms[0];
  switch (rec.map_orientation) {
    case map_heading_up: psi = f.psi; break;
    case map_course_up: {
      // The track is meaningless while standing: heading below 1 kt, track
      // from 2 kt, blended between.
      const float gs_kt = std::hypot(f.local_vx, f.local_vz) * kt_per_ms;
      // The weight rises from 0 at 1 kt to 1 at 2 kt, and std::remainder turns the short way
      // round. With heading 350, track 10 and 1.5 kt the difference is 20 and the weight 0.5, so
      // psi becomes 360, not 180.
      const float w = std::clamp(gs_kt - 1.0f, 0.0f, 1.0f);
      psi = f.psi + w * std::remainder(f.hpath - f.psi, 360.0f);
      break;
    }
    case map_plan_view:
      // Plan view stays north up and centres on the displayed plan entry; when that entry is out
      // of range or empty, the aircraft remains the reference.
      if (p.disp_entry >= 0 && p.disp_entry < fms_entry_count && p.fms_type[p.disp_entry] != 0) {
        float x = 0, y = 0, z = 0;
        geoid.lle_to_xyz(p.fms_lon[p.disp_entry], p.fms_lat[p.disp_entry], p.fms_ele[p.disp_entry], x, y, z);
        x_ref = x;
        z_ref = z;
      }
      break;
    default: break;
  }
  gen_map_set_view(W, H, rec.offset, range, psi, x_ref, z_ref, f.lat_deg);
  // Projected points are offsets from the reference point, so the origin moves there while
  // drawing. It must be put back at the end, since wins is shared with other drawing code.
  const float saved_y = wins.org_y;
  wins.org_y += rec.offset;
  inst.set_lit_col(1);
  draw_weather(rec);
  draw_route_lines(rec);

  OGL_setstate(1, 2, 1, 1, 1, 1);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  map_symbols_reset_bound();
  drawn_sets drawn;
  draw_route_symbols(rec, range, drawn);
  draw_nearby(rec, range, drawn);
  draw_traffic(rec, range);
  map_symbols_end_batch();
  map_symbols_reset_bound();
  OGL_setstate(1, 1, 1, 1, 1, 1);
  wins.org_y = saved_y;
}
