/*
 * Decides what the local map shows and supplies its contents. map_layers_for turns the window, the
 * chart tab and the map's switches into one set of flags and colours, which the rest of the code
 * follows. map_draw_runways and map_draw_roads draw their geometry at once, while
 * map_queue_symbols walks the local tables and queues entries for the later sprite stage. Queued
 * positions are projected with the current view of map_2d.cpp, so that view must be set first and
 * must be the same one passed to the two drawing functions. Queue order matters, because later
 * symbols cover earlier ones drawn in the same pass.
 */
#include "windows/map_layers.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "apt/apt_designators.h"
#include "apt/apt_geometry.h"
#include "apt/apt_tables.h"
#include "files/airway_box_tree.h"
#include "files/nav_data.h"
#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_colors.h"
#include "ogl/ogl_draw_origin.h"
#include "panel/navt.h"
#include "placement/forest_fires.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_region.h"
#include "sim/stuf.h"
#include "ui/wins.h"
#include "utl/stats.h"
#include "utl/geoid.h"
#include "weapons/anim.h"
#include "weapons/boat.h"
#include "windows/map_2d.h"
#include "windows/map_icons.h"
#include "windows/map_terrain.h"
#include "windows/map_weather.h"
#include "windows/rose.h"

namespace {

constexpr int weather_window = 4;
constexpr int map_window = 15;
constexpr int chart_textured = 4;
constexpr int runway_col = 12;
constexpr float designator_scale = 10.0f;
constexpr int tower_freq_code = 54;
constexpr int rose_selected_col = 95;
constexpr int silent_col = 81;
constexpr int acf_col_user = 94, acf_col_other = 85;
constexpr int ship_col = 61, crumb_col = 89, animal_col = 69, fire_col = 61;

bool has_tower(const vec_apt_struct& a)
{
  // map_icons.cpp repeats this test to decide on the label, so keep both alike.
  return std::find(a.freq_codes.begin(), a.freq_codes.end(), tower_freq_code) != a.freq_codes.end();
}

bool nav_shown(const map_layers& l, int type)
{
  switch (type) {
    case nav_type_deleted:
    case nav_type_dme_paired: return false;
    case nav_type_ndb: return l.ndb;
    case nav_type_vor: return l.vor;
    case nav_type_ils_loc:
    case nav_type_loc:
    case nav_type_gs:
    case nav_type_outer_marker:
    case nav_type_middle_marker:
    case nav_type_inner_marker: return l.loc_all;
    case nav_type_dme_alone: return l.dme;
    // An unknown type counts as shown, so that queue_navaids gets to report it instead of dropping
    // it silently.
    default: return true;
  }
}

void queue_airports(const map_layers& l)
{
  for (std::int32_t a : apt_lcl_to_wrl) {
    // The local list holds indices into vec_apt; one outside the table is skipped.
    if (a < 0 || static_cast<std::size_t>(a) >= vec_apt.size()) continue;
    const vec_apt_struct& apt = vec_apt[static_cast<std::size_t>(a)];
    if (apt.runways.empty()) continue;
    const vec_rwy_struct& r = apt.runways.front();
    // The symbol stands at the first end of the first runway, which is why an airport without
    // runways was skipped above.
    push_plot_2d_lle(r.end1_lat, r.end1_lon, apt.elevation_mtr, 0.0f, plot_airport, a,
                     has_tower(apt) ? l.apt_twr_col : l.apt_col);
  }
}

void queue_airways(const map_layers& l)
{
  // Only meant for charts 1 and 2: anything but 1 takes the high airways. map_layers_for sets the
  // airways flag for those two alone.
  const awy_edge_tree& tree = l.chart == 1 ? idx_loa : idx_hia;
  const int type = l.chart == 1 ? plot_awy_low : plot_awy_high;
  Bbox2 box;
  // The tree is searched with longitude as the first coordinate and latitude as the second.
  box.p1 = {geoid.west, geoid.south};
  box.p2 = {geoid.east, geoid.north};
  for (auto q = tree.query(box); !q.done(); ++q) {
    const awy_edge_struct* e = *q;
    if (!e->node_a || !e->node_b) continue;
    // Both ends must be queued back to back, because the drawing loops take airway entries in
    // pairs.
    push_plot_2d_awy(e->node_a->lat, e->node_a->lon, 0.0, 0.0f, type, e, l.nav_col);
    push_plot_2d_awy(e->node_b->lat, e->node_b->lon, 0.0, 0.0f, type, e, l.nav_col);
  }
}

void queue_navaids(const map_layers& l)
{
  for (std::int32_t i : nav_lcl_to_wrl) {
    if (i < 0 || static_cast<std::size_t>(i) >= vec_nav.size()) continue;
    const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(i)];
    if (!nav_shown(l, n.type)) continue;
    const bool known = n.type >= nav_type_ndb && n.type <= nav_type_dme_alone;
    // Reported but still queued, so the drawing code gets the entry as well.
    if (!known) map_report_bad_type("unplanned nav type!", n.type);
    // These symbols turn with the station's heading; the others stay upright.
    const bool turned = n.type == nav_type_vor || n.type == nav_type_ils_loc || n.type == nav_type_loc ||
                        (n.type >= nav_type_outer_marker && n.type <= nav_type_inner_marker);
    int col = l.nav_col;
    if (rose.type == n.type && rose.index == i) col = rose_selected_col;
    // Tested last, so a silent station shows the silent colour even while it is the one selected
    // for the rose.
    if (!navt.nav_is_broadcasting(i)) col = silent_col;
    push_plot_2d_lle(n.lat, n.lon, n.elev_mtr, turned ? n.hdg : 0.0f, n.type, i, col);
  }
}

int team_colour(int slot)
{
  const int team = flt[static_cast<std::size_t>(slot)].team;
  // Teams 1 to 4 take colours 95 to 98. With any other team number, the user's aircraft gets 94
  // and the rest 85.
  if (team >= 1 && team <= 4) return 94 + team;
  return slot == 0 ? acf_col_user : acf_col_other;
}

// The points the user's ATC clearance follower still has to pass.
void queue_crumbs()
{
  // The next line reads slot 0, which an empty table does not have.
  if (flt.empty()) return;
  const natc_class& n = flt[0].natc;
  for (std::size_t i = 0; i < n.crumb_count(); ++i) {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    n.crumb_xyz(static_cast<int>(i), &x, &y, &z);
    push_plot_2d_xyz(x, y, z, 0.0f, plot_crumb, static_cast<int>(i), nullptr, crumb_col, 1.0f);
  }
}

// The carrier, the frigate, the oil rig and the platform, each once its
// object is loaded (as the 3-D view draws them).
void queue_ships()
{
  const struct {
    int slot, type;
  } ships[] = {{boat_carrier, plot_carrier}, {boat_frigate, plot_frigate}, {boat_oil_rig, plot_oil_rig},
               {boat_platform, plot_platform}};
  // The slot number serves three times: to test for the loaded object, to find the position and as
  // the index of the queued entry.
  for (const auto& sh : ships) {
    if (boat_class::obj[sh.slot] == nullptr) continue;
    const boat_class& b = boat[static_cast<std::size_t>(sh.slot)];
    push_plot_2d_xyz(b.x, b.y, b.z, b.psi, sh.type, sh.slot, nullptr, ship_col, 1.0f);
  }
}

void queue_fires()
{
  for (int i = 0; i < stuf_fire_points; ++i) {
    if (stuf.fire_on[i] == 0) continue;
    const float* p = stuf.fire_pts[i];
    push_plot_2d_xyz(p[0], p[1], p[2], 0.0f, plot_fire, i, nullptr, fire_col, 1.0f);
  }
}

}  // namespace

map_layers map_layers_for(const pmap_class& m, int cur_win, bool rose_selected)
{
  map_layers l;
  l.in_map_window = cur_win != weather_window;
  // The weather window ignores the chart tab and counts as chart 0, so it gets no terrain, roads
  // or navaids.
  l.chart = l.in_map_window ? m.mapW_tab : 0;
  // The textured chart carries no fixes, navaids or airways, whatever the switches say.
  const bool nav_on = l.in_map_window && l.chart != chart_textured;
  // The weather window shows airports regardless of the switch, and further down clouds and
  // precipitation too.
  l.airports = !l.in_map_window || m.map_has_apt;
  // Without a chart the ground is plain, so the runways are drawn; every
  // chart shows them in its own picture of the terrain.
  l.terrain = l.in_map_window && l.chart != 0;
  l.runways = l.airports && !l.terrain;
  // Runway numbers appear only in the map window and above scale 10, where there is room for them.
  l.designators = l.runways && cur_win == map_window && m.map_scale > designator_scale;
  l.roads = l.in_map_window && (l.chart == 3 || l.chart == chart_textured);
  // Airways have no switch of their own here and follow the VOR one.
  l.airways = nav_on && m.map_has_vor && (l.chart == 1 || l.chart == 2);
  l.fixes = nav_on && m.map_has_fix;
  l.ndb = nav_on && m.map_has_ndb;
  l.vor = nav_on && m.map_has_vor;
  l.dme = nav_on && m.map_has_dme;
  l.loc_all = nav_on && m.map_has_loc_all;
  l.loc_our = nav_on && m.map_has_loc_our;
  l.aircraft = m.map_has_us != 0;
  l.rose = rose_selected && cur_win == map_window;
  l.clouds = !l.in_map_window || m.map_has_clouds;
  l.precip = !l.in_map_window || m.map_has_precip;
  l.fires = l.in_map_window && forest_fires_burning();
  switch (l.chart) {
    case 1:
    case 2: l.apt_col = 77; l.apt_twr_col = 83; l.nav_col = 85; break;
    case 3: l.apt_col = 88; l.apt_twr_col = 83; l.nav_col = 77; break;
    case chart_textured: l.apt_col = 61; l.apt_twr_col = 61; l.nav_col = 73; break;
    // Other charts keep the colours that map_layers starts with.
    default: break;
  }
  return l;
}

map_layers map_layers_now() { return map_layers_for(pmap, wins.cur_win, rose.selected()); }

float map_road_alpha(float map_scale)
{
  // Rises evenly from 0.2 at scale 1 to 1.0 at scale 20 and is held at those ends: at scale 10.5
  // it is 0.6.
  return std::clamp((map_scale - 1.0f) * 0.042105265f + 0.2f, 0.2f, 1.0f);
}

int map_tower_step(float map_scale)
{
  // The exponent falls from 4 at scale 1 to 0 at scale 20, cut to a whole number. Scale 6 gives
  // 2.95, cut to 2, so a tower stands at every fourth point. The clamp keeps the step at 1 or
  // more, without which the loop in map_draw_roads would not advance.
  const int e = std::clamp(static_cast<int>(4.0f - (map_scale - 1.0f) * 0.21052632f), 0, 4);
  return 1 << e;
}

void map_draw_runways(const map_view& v, const map_layers& l)
{
  float ox = 0.0f, oy = 0.0f;
  OGL_draw_origin(ox, oy);
  OGL_setstate(1, 0, 1, 1, 1, 1);
  OGL_setcolor(runway_col, 1.0f);
  for (std::int32_t a : apt_lcl_to_wrl) {
    if (a < 0 || static_cast<std::size_t>(a) >= vec_apt.size()) continue;
    const vec_apt_struct& apt = vec_apt[static_cast<std::size_t>(a)];
    for (std::size_t r = 0; r < apt.runways.size(); ++r) {
      float c[4][3];
      build_rwy_layout(a, static_cast<int>(r), 1, c, apt.elevation_mtr, &geoid);
      // Wound clockwise, the window's front face: wound the other way the
      // window culls the quad and the runway is not drawn.
      const float* corner[4] = {c[3], c[2], c[0], c[1]};
      float px[4], py[4];
      for (int k = 0; k < 4; ++k) v.to_pix(corner[k][0], corner[k][2], px[k], py[k]);
      // Sums to twice the signed area of the projected quad, positive when the corners run
      // counter-clockwise. The loop below then takes them backward, 3, 2, 1, 0.
      float area2 = 0.0f;
      for (int k = 0; k < 4; ++k) area2 += px[k] * py[(k + 1) % 4] - px[(k + 1) % 4] * py[k];
      // Seaplane runways are only outlined, as there is no paved surface to fill.
      glBegin(apt.apt_type == apt_type_seaplane ? GL_LINE_LOOP : GL_QUADS);
      for (int k = 0; k < 4; ++k) {
        const int i = area2 > 0.0f ? 3 - k : k;
        glVertex2f(px[i] + ox, py[i] + oy);
      }
      glEnd();
      if (!l.designators) continue;
      std::string own, opposite;
      get_rway_strings(a, static_cast<int>(r), own, opposite, 0);
      const float hdg = apt.runways[r].heading;
      // Each number is pushed outward, away from the runway. At heading 90 the runway's own number
      // goes 10 points left of its first end and the opposite one 10 points right of the far end.
      push_rnum_2d_xyz(0.5f * (c[0][0] + c[1][0]), 0.0f, 0.5f * (c[0][2] + c[1][2]), hdg + 180.0f, own);
      push_rnum_2d_xyz(0.5f * (c[2][0] + c[3][0]), 0.0f, 0.5f * (c[2][2] + c[3][2]), hdg, opposite);
    }
  }
}

void map_draw_roads(const map_view& v, float map_scale)
{
  float ox = 0.0f, oy = 0.0f;
  OGL_draw_origin(ox, oy);
  const float alpha = map_road_alpha(map_scale);
  const int step = map_tower_step(map_scale);
  OGL_setstate(1, 0, 1, 1, 1, 1);
  for (REN_degree* tile : master_region.degrees) {
    if (!tile) continue;
    // A 4 by 4 matrix stored by columns, with the translation in elements 12 to 14. Only x and z
    // are worked out below, since the map looks straight down.
    const float* m = tile->tile_to_region_f;
    // Grids and definitions belong together by index, so the loop ends with the shorter list.
    for (std::size_t k = 0; k < tile->road_grids.size() && k < tile->road_defs.size(); ++k) {
      const RoadDef_t& def = tile->road_defs[k];
      const road_grid* grid = tile->road_grids[k].get();
      if (!grid) continue;
      for (int cell = 0; cell < road_cell_count; ++cell)
        for (const road_chain* ch = grid->first(cell); ch; ch = ch->next) {
          const float* col = def.get_road_color(ch->type);
          // A type without a colour is left off the map, and its towers with it.
          if (!col) continue;
          const bool towers = def.is_road_powerline(ch->type);
          glColor4f(col[0], col[1], col[2], alpha);
          glBegin(GL_LINE_STRIP);
          // last() is the index of the final point, not a count, hence the <= here and in the
          // tower loop.
          for (int i = 0; i <= ch->last(); ++i) {
            const float* p = ch->pt(i);
            const float x = m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12];
            const float z = m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14];
            float px = 0.0f, py = 0.0f;
            v.to_pix(x, z, px, py);
            glVertex2f(px + ox, py + oy);
          }
          glEnd();
          if (!towers) continue;
          // Starts at the first point and may miss the last: ten points with a step of 4 give
          // towers at 0, 4 and 8.
          for (int i = 0; i <= ch->last(); i += step) {
            const float* p = ch->pt(i);
            const float x = m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12];
            const float z = m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14];
            // Towers are only queued here and drawn in the sprite stage; they take the same alpha
            // so that they fade along with their line.
            push_plot_2d_xyz(x, 0.0f, z, 0.0f, plot_tower, 0, nullptr, 61, alpha);
          }
        }
    }
  }
}

UTL_stat ai_crumbs("atc/debug/ai_crumbs", stat_control, 0.0f);

void map_queue_symbols(const map_layers& l)
{
  // Queued whatever the cloud and precipitation flags say; draw_symbols passes those to the
  // weather drawing.
  map_queue_weather_corners();
  if (ai_crumbs.value != 0.0f) queue_crumbs();
  if (l.airports) queue_airports(l);
  if (l.airways) queue_airways(l);
  if (l.fixes)
    for (std::int32_t i : fix_lcl_to_wrl) {
      if (i < 0 || static_cast<std::size_t>(i) >= vec_fix.size()) continue;
      const vec_fix_struct& f = vec_fix[static_cast<std::size_t>(i)];
      push_plot_2d_lle(f.lat, f.lon, 0.0, 0.0f, plot_fix, i, l.nav_col);
    }
  // Called without a flag because nav_shown decides station by station.
  queue_navaids(l);
  if (l.terrain) map_queue_obstacles();
  if (l.in_map_window && stuf.draw_boats) queue_ships();
  if (l.fires) queue_fires();
  if (l.in_map_window && anim_active()) {
    push_plot_2d_lle(anim.flock_lat[anim_birds], anim.flock_lon[anim_birds], anim.flock_ele[anim_birds], 0.0f,
                     plot_birds, 0, animal_col);
    push_plot_2d_lle(anim.flock_lat[anim_deer], anim.flock_lon[anim_deer], anim.flock_ele[anim_deer], 0.0f,
                     plot_deer, 0, animal_col);
  }
  // Aircraft come last so that they are drawn over the other icons. Because of this return, a
  // symbol queued further down would vanish along with the aircraft switch.
  if (!l.aircraft) return;
  for (int s = 0; s < static_cast<int>(flt.size()); ++s) {
    // The user's slot is queued without the occupancy test, the same rule that draw_flight_paths
    // follows.
    if (s != 0 && !flt_occupied(s)) continue;
    const flt_class& f = flt[static_cast<std::size_t>(s)];
    push_plot_2d_xyz(static_cast<float>(f.local_x), static_cast<float>(f.local_y), static_cast<float>(f.local_z),
                     f.psi, plot_aircraft, s, nullptr, team_colour(s), 1.0f);
  }
}
