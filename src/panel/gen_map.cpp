#include "panel/gen_map.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "files/nav_data.h"
#include "files/nav_hash.h"
#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_scissors.h"
#include "panel/inst_class.h"
#include "systems/navi.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

constexpr float deg_to_rad = 0.017453292f;
constexpr float nm_per_deg = 60.0f;
constexpr float m_per_nm = 1852.0f;
constexpr float symbol_px = 4.0f;
constexpr int traffic_slots = 20;

struct colour {
  float r, g, b;
};
constexpr colour vor_col{0.3f, 0.9f, 1.0f}, ndb_col{0.9f, 0.5f, 0.9f}, loc_col{0.4f, 1.0f, 0.4f};
constexpr colour fix_col{0.9f, 0.9f, 0.9f}, traffic_col{1.0f, 1.0f, 1.0f}, own_col{1.0f, 0.9f, 0.2f};

void polygon(float x, float y, float r, int sides, float turn_deg, const colour& c)
{
  glColor4f(c.r, c.g, c.b, 1.0f);
  glBegin(GL_LINE_LOOP);
  for (int i = 0; i < sides; ++i) {
    const float a = (turn_deg + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) * deg_to_rad;
    glVertex2f(x + r * std::sin(a), y + r * std::cos(a));
  }
  glEnd();
}

}  // namespace

void gen_map_turn(float dx, float dy, int orientation, float up_deg, float* x, float* y)
{
  const float h = orientation == map_heading_up || orientation == map_course_up ? up_deg * deg_to_rad : 0.0f;
  *x = dx * std::cos(h) - dy * std::sin(h);
  *y = dx * std::sin(h) + dy * std::cos(h);
}

void update_gen_map(float range)
{
  const int i = inst.ins_num;
  if (flt.empty() || veh.empty() || i < 0 || static_cast<std::size_t>(i) >= veh[0].panl.size()) return;
  if (inst.draw_base == 0 || !(range > 0.0f)) return;
  const veh_panl_class& rec = veh[0].panl[static_cast<std::size_t>(i)];
  const flt_class& f = flt[0];
  const float s = inst.ins_size;
  // The rectangle of the instrument's image around its origin.
  const float l = rec.box_l - rec.ins_x, r = rec.box_r - rec.ins_x, b = rec.box_b - rec.ins_y, t = rec.box_t - rec.ins_y;
  const float half = std::min(r - l, t - b) * 0.5f;
  if (!(half > 0.0f)) return;
  const float px_per_nm = s * half / range;
  const int orient = rec.map_orientation;
  const float up = orient == map_course_up ? navi.obs_course[navi.instrument_side == 0 ? 0 : 1][0] : f.magpsi;
  const double lat0 = f.lat_deg, lon0 = f.lon_deg;
  const float coslat = static_cast<float>(std::cos(lat0 * deg_to_rad));
  const auto place = [&](float lat, float lon, float* x, float* y) {
    gen_map_turn(static_cast<float>(lon - lon0) * nm_per_deg * coslat, static_cast<float>(lat - lat0) * nm_per_deg,
                 orient, up, x, y);
    *x = wins.org_x + *x * px_per_nm;
    *y = wins.org_y + *y * px_per_nm;
  };

  OGL_setstate(1, 0, 1, 1, 1, 1);
  OGL_scissors(s * l, s * b, s * (r - l), s * (t - b));
  const float reach = range * 1.5f;
  const int layers = rec.map_layer;
  if ((layers & (map_loc | map_vor | map_ndb)) != 0) {
    std::vector<int> navs;
    get_navs_in_geo_range(lat0, lon0, reach, navs);
    for (int n : navs) {
      if (n < 0 || static_cast<std::size_t>(n) >= vec_nav.size()) continue;
      const vec_nav_struct& v = vec_nav[static_cast<std::size_t>(n)];
      float x = 0.0f, y = 0.0f;
      place(v.lat, v.lon, &x, &y);
      if (v.type == nav_type_vor && (layers & map_vor) != 0) polygon(x, y, symbol_px * s, 6, 0.0f, vor_col);
      if (v.type == nav_type_ndb && (layers & map_ndb) != 0) polygon(x, y, symbol_px * s, 12, 0.0f, ndb_col);
      if ((v.type == nav_type_ils_loc || v.type == nav_type_loc) && (layers & map_loc) != 0) {
        // The localizer's course line, drawn back from the antenna.
        float x2 = 0.0f, y2 = 0.0f;
        const float back = v.hdg * deg_to_rad, len = 10.0f / nm_per_deg;
        place(v.lat - len * std::cos(back), v.lon - len * std::sin(back) / std::max(coslat, 0.01f), &x2, &y2);
        glColor4f(loc_col.r, loc_col.g, loc_col.b, 1.0f);
        glBegin(GL_LINES);
        glVertex2f(x, y);
        glVertex2f(x2, y2);
        glEnd();
      }
    }
  }
  if ((layers & map_fix) != 0) {
    std::vector<int> fixes;
    get_fixs_in_geo_range(lat0, lon0, reach, fixes);
    for (int n : fixes) {
      if (n < 0 || static_cast<std::size_t>(n) >= vec_fix.size()) continue;
      float x = 0.0f, y = 0.0f;
      place(vec_fix[static_cast<std::size_t>(n)].lat, vec_fix[static_cast<std::size_t>(n)].lon, &x, &y);
      polygon(x, y, symbol_px * s * 0.75f, 3, 0.0f, fix_col);
    }
  }
  if ((layers & map_tcas) != 0) {
    for (int k = 1; k < traffic_slots; ++k) {
      if (!(navi.tcas_dist[k] > 0.0f)) continue;
      const float brg = (navi.tcas_bearing[k] + f.magpsi) * deg_to_rad, d = navi.tcas_dist[k] / m_per_nm;
      float x = 0.0f, y = 0.0f;
      gen_map_turn(d * std::sin(brg), d * std::cos(brg), orient, up, &x, &y);
      polygon(wins.org_x + x * px_per_nm, wins.org_y + y * px_per_nm, symbol_px * s, 4, 0.0f, traffic_col);
    }
  }
  // The own aircraft: a triangle pointing along its heading on the map.
  float hx = 0.0f, hy = 0.0f;
  gen_map_turn(std::sin(f.magpsi * deg_to_rad), std::cos(f.magpsi * deg_to_rad), orient, up, &hx, &hy);
  polygon(wins.org_x, wins.org_y, symbol_px * 1.5f * s, 3, std::atan2(hx, hy) / deg_to_rad, own_col);
  OGL_scissors_end();
}
