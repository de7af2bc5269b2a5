/*
 * Draws the 2-D local map in two stages around one shared projection. plot_2d_map first sets
 * g_view and empties the lists in pmap, then draws ground, runways and roads directly while the
 * layer code queues symbols and runway numbers through the push functions. These project a world
 * position at once and store whole window points, so g_view has to be right before anything is
 * queued. draw_symbols then replays the lists: weather, sprites, then airways, labels and numbers.
 * The ruler goes on last.
 */
#include "windows/map_2d.h"


#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "ogl/ogl_draw.h"
#include "ogl/ogl_draw_origin.h"
#include "ogl/ogl_number.h"
#include "ogl/ogl_scissors.h"
#include "ogl/ogl_string.h"
#include "ogl/ogl_text_measure.h"
#include "files/airway_graph_types.h"
#include "fm/flt.h"
#include "ogl/ogl_colors.h"
#include "sim/snap.h"
#include "world/colr.h"
#include "plugins/zvpm_draw_hook.h"
#include "shell/shell_globals.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "windows/map_icons.h"
#include "windows/map_layers.h"
#include "windows/map_terrain.h"
#include "windows/map_weather.h"
#include "windows/rose.h"

namespace {

constexpr float deg_to_rad = 0.017453294f;
constexpr float mtr_per_nm = 1852.0f;
constexpr int background_col = 67;
constexpr int ruler_col = 12;
constexpr int airway_col = 83;
// Plug-in drawing phases around the two stages.
constexpr int hook_before_world = 23, hook_after_world = 24, hook_before_2d = 21, hook_after_2d = 22;

// Shared by the push functions and draw_flight_paths. plot_2d_map replaces it on each drawing, so
// a view given to map_set_current_view lasts only until then.
map_view g_view;

// The airway pairs, symbols and queued texts, in list order.
void draw_symbols(const map_layers& layers)
{
  const auto& items = pmap.plot_items;
  map_draw_weather(items, layers.clouds, layers.precip);
  map_draw_sprites(items);
  // The labels and tags are thousands of short strings: drawn a run at a
  // time instead of one draw each.
  OGL_text_batch_begin();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const plot_2d_struct& p = items[i];
    // Weather corners share the list with the symbols but have no icon, so they must not reach
    // plot_icon_after_sprites.
    if (p.type == plot_wxr_corner) continue;
    // An airway takes two neighbouring entries, one for each end, and the ++i below uses up the
    // second. Anything queued between the two would be joined to the wrong point.
    if ((p.type == plot_awy_low || p.type == plot_awy_high) && i + 1 < items.size()) {
      const plot_2d_struct& q = items[++i];
      OGL_line(airway_col, 0.2f, static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(q.x),
               static_cast<float>(q.y));
      const int mx = (p.x + q.x) / 2, my = (p.y + q.y) / 2;
      const std::string name = p.edge ? std::string(p.edge->names) : std::string();
      // Half the label width at 6 points a character: a four-letter name gives h = 12, so the box
      // is 26 wide and the text starts one point inside it.
      const int h = 3 * static_cast<int>(name.size());
      OGL_fillrect(airway_col, 0.3f, static_cast<float>(mx - h - 1), static_cast<float>(my - 4),
                   static_cast<float>(2 * h + 2), 9.0f);
      OGL_string(61, static_cast<float>(mx - h), static_cast<float>(my - 3), name, 9999.0f, charset_prop, just_left);
      continue;
    }
    // map_draw_sprites has already drawn the sprite symbols, so this adds only their labels, and
    // draws whole those that have no sprite.
    plot_icon_after_sprites(p.x, p.type, p.y, p.index, p.heading, p.colour, p.alpha);
  }
  for (const rnum_2d_struct& r : pmap.rnum_items)
    OGL_string(ruler_col, static_cast<float>(r.x), static_cast<float>(r.y), r.text, 9999.0f, charset_prop,
               just_left);
  OGL_text_batch_end();
}

// The recorded paths of the user's and the other flying aircraft, seen
// from above.
void draw_flight_paths()
{
  OGL_setstate(1, 0, 1, 1, 1, 1);
  float ox = 0.0f, oy = 0.0f;
  // glVertex2f takes raw coordinates, so the window's origin is added by hand below.
  OGL_draw_origin(ox, oy);
  glLineWidth(2.0f);
  // A slot indexes both flt and snap, so the loop stops at the shorter of the two.
  const int slots = std::min(static_cast<int>(flt.size()), snap_slots);
  for (int slot = 0; slot < slots; ++slot) {
    // Slot 0 is the user's aircraft and is drawn without asking whether it is occupied.
    if (slot != 0 && !flt_occupied(slot)) continue;
    const snap_class& rec = snap[static_cast<std::size_t>(slot)];
    const int n = rec.size();
    if (n == 0) continue;
    const float* px = rec.items.float_lane(0).data();
    const float* pz = rec.items.float_lane(2).data();
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i < n; ++i) {
      float x = 0.0f, y = 0.0f;
      g_view.to_pix(px[i], pz[i], x, y);
      // GL gives a vertex the colour current at that moment, so the colour has to come before
      // glVertex2f.
      map_path_point_colour(i);
      glVertex2f(x + ox, y + oy);
    }
    glEnd();
  }
  // Line width is GL state that outlives this function, so it is put back for later lines.
  glLineWidth(1.0f);
}

void draw_ruler()
{
  const float l = pmap.map_box_l + 5.0f, b = pmap.map_box_b + 5.0f;
  const float r = pmap.map_box_r - 5.0f, t = pmap.map_box_t - 5.0f;
  const float p = pmap.pix_per_nm;
  // A zero scale would divide by zero below, and a box 10 points wide or less leaves no room for
  // the ruler.
  if (p <= 0.0f || r <= l) return;
  OGL_line(ruler_col, 1.0f, l, b, r, b);
  OGL_line(ruler_col, 1.0f, l, b, l, t);
  const float W = (r - l) / p, H = (t - b) / p;
  // The argument comes to 1000 / p. At 8 points per nautical mile it is 125, which gives a step of
  // 10 nm and a tick every 80 points.
  const float s = map_ruler_step_nm(W * 1000.0f / (r - l));
  // The slack of 0.01 keeps a tick that falls right at the end of the ruler when the repeated
  // addition has rounded d slightly upward.
  for (float d = s; d <= W + 0.01f; d += s) {
    const float x = l + d * p;
    OGL_line(ruler_col, 1.0f, x, b, x, b + 10.0f);
    OGL_number(ruler_col, x - 9.0f, b + 15.0f, d, 3, 0, charset_prop, sf_plain, just_left);
  }
  for (float d = s; d <= H; d += s) {
    const float y = b + d * p;
    OGL_line(ruler_col, 1.0f, l, y, l + 10.0f, y);
    OGL_number(ruler_col, l + 15.0f, y - 3.0f, d, 3, 0, charset_prop, sf_plain, just_left);
  }
}

}  // namespace

void map_path_point_colour(int i)
{
  const int slot = i % 3 == 0 ? 102 : 101;
  // The filter changes rgb in place, so it gets a copy and the shared colour table keeps its
  // values.
  float rgb[3] = {colr.slots[slot][0], colr.slots[slot][1], colr.slots[slot][2]};
  OGL_night_filter(rgb);
  OGL_set_rgb(rgb, 1.0f);
}

const map_view& map_current_view() { return g_view; }
void map_set_current_view(const map_view& v) { g_view = v; }

float map_ruler_step_nm(float k)
{
  // The limits are exclusive: k = 500 still gives 20, and k = 10 gives 1.
  if (k > 500.0f) return 50.0f;
  if (k > 200.0f) return 20.0f;
  if (k > 100.0f) return 10.0f;
  if (k > 50.0f) return 5.0f;
  if (k > 10.0f) return 2.0f;
  return 1.0f;
}

void push_plot_2d_xyz(float x, float /*y*/, float z, float heading, int type, int index, const awy_edge_struct* edge,
                      int colour, float alpha)
{
  float px = 0.0f, py = 0.0f;
  g_view.to_pix(x, z, px, py);
  plot_2d_struct p;
  p.x = static_cast<int>(px);
  p.y = static_cast<int>(py);
  p.heading = heading;
  p.alpha = alpha;
  p.type = type;
  p.index = index;
  p.colour = colour;
  // Only the pointer is kept, so the edge must stay alive until draw_symbols has read its name.
  p.edge = edge;
  pmap.plot_items.push_back(p);
}

void push_plot_2d_lle(double lat, double lon, double ele, float heading, int type, int index, int colour)
{
  float x = 0.0f, y = 0.0f, z = 0.0f;
  // The geoid takes longitude first, the reverse of this function's own parameter order.
  geoid.lle_to_xyz(lon, lat, ele, x, y, z);
  push_plot_2d_xyz(x, y, z, heading, type, index, nullptr, colour, 1.0f);
}

void push_plot_2d_awy(double lat, double lon, double ele, float heading, int type, const awy_edge_struct* edge,
                      int colour)
{
  float x = 0.0f, y = 0.0f, z = 0.0f;
  geoid.lle_to_xyz(lon, lat, ele, x, y, z);
  push_plot_2d_xyz(x, y, z, heading, type, -1, edge, colour, 1.0f);
}

void push_rnum_2d_xyz(float x, float /*y*/, float z, float heading, const std::string& text)
{
  float px = 0.0f, py = 0.0f;
  g_view.to_pix(x, z, px, py);
  const float a = heading * deg_to_rad;
  rnum_2d_struct r;
  // The text is drawn from its left edge, hence the half width. For a text 12 points wide at (100,
  // 100) with heading 180, the result is (94, 85).
  r.x = static_cast<int>(px + 10.0f * std::sin(a) - 0.5f * OGL_measure_string(text));
  r.y = static_cast<int>(py + 10.0f * std::cos(a) - 5.0f);
  r.text = text;
  pmap.rnum_items.push_back(std::move(r));
}

void pmap_class::plot_2d_map(float* x, float* z)
{
  const map_layers layers = map_layers_now();
  // Must come before anything is queued, because the push functions project with g_view. The ruler
  // and the rose rely on pix_per_nm from the next line.
  g_view = map_view_now(*this);
  pix_per_nm = g_view.ppm * mtr_per_nm;
  float ox = 0.0f, oy = 0.0f;
  OGL_draw_origin(ox, oy);
  // The pointer is kept relative to the open window already.
  g_view.to_local(mnw.mouse_x, mnw.mouse_y, *x, *z);

  // The lists hold window points of one projection, so entries from the previous drawing cannot be
  // reused.
  plot_items.clear();
  rnum_items.clear();
  OGL_scissors(map_box_l, map_box_b, map_box_w, map_box_h);
  // Plug-ins see the map box in window points with the window's origin.
  plg.local_map_l = map_box_l + ox;
  plg.local_map_b = map_box_b + oy;
  plg.local_map_r = map_box_r + ox;
  plg.local_map_t = map_box_t + oy;

  // World stage: the ground, runways and roads as geometry; everything
  // else is queued as a symbol at its projected position.
  if (ZVPDoDrawingHook(hook_before_world)) {
    if (layers.terrain)
      map_draw_terrain(g_view, *this, layers.chart);
    else
      OGL_fillrect(background_col, 1.0f, map_box_l, map_box_b, map_box_w, map_box_h);
    if (layers.runways) map_draw_runways(g_view, layers);
    if (layers.roads) map_draw_roads(g_view, map_scale);
    map_queue_symbols(layers);
    if (rose.selected()) {
      float px = 0.0f, py = 0.0f;
      g_view.to_pix(rose.x, rose.z, px, py);
      // Kept for the sprite stage, which draws the rose over the symbols.
      rose.pix_x = px;
      rose.pix_y = py;
    }
  }
  ZVPDoDrawingHook(hook_after_world);

  // Sprite stage: everything queued, in window points.
  if (ZVPDoDrawingHook(hook_before_2d)) {
    draw_symbols(layers);
    if (layers.rose) rose.plot_rose(rose.pix_x, rose.pix_y);
    if (pmap.map_has_path) draw_flight_paths();
  }
  // Outside the hook conditions, so the ruler appears even when a plug-in has replaced both
  // stages.
  draw_ruler();
  if (ZVPDoDrawingHook(hook_after_2d)) OGL_scissors_end();
}
