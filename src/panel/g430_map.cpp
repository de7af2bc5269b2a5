// The 430-class unit's moving map: north up around the aircraft, the
// unit's plan legs, the local area's airports, VORs, NDBs and fixes, and
// the aircraft symbol.
#include <GL/gl.h>

#include <cmath>
#include <cstring>

#include "apt/apt_tables.h"
#include "files/nav_data.h"
#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_colors.h"
#include "ogl/ogl_scissors.h"
#include "panel/g430.h"
#include "panel/g430_draw.h"
#include "panel/ins_enum.h"
#include "panel/inst_class.h"
#include "shell/alerts.h"
#include "sim/fms_plan.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "veh/veh.h"

namespace {

// The centre of the clip box that g430_draw_map sets: it starts at -23, -20 and is 72 by 54 units,
// hence the half sizes 36 and 27 below.
constexpr float map_cx = 13.0f, map_cy = 7.0f;
// One range step spans 45 units, more than either half size: at 10 nm the map reaches 8 nm to the
// sides and 6 nm up and down.
constexpr float map_units_per_range = 45.0f;
constexpr float map_half_w = 36.0f, map_half_h = 27.0f;
constexpr float m_per_nm = 1852.0f;
constexpr int leg_colour = 89;
// Symbols keep this size in screen pixels whatever the instrument's scale, unlike the labels,
// which grow with ins_size.
constexpr float symbol_px = 10.0f;
constexpr double deg_to_rad = 0.017453292519943295;
// g430_draw_map hands the navaid table's type straight to g_nav, so the NDB and VOR values must
// equal nav_type_ndb and nav_type_vor.
constexpr int kind_airport = 1, kind_ndb = 2, kind_vor = 3, kind_fix = 11, kind_aircraft = 33;
constexpr int land_airport = 1;

// Set by the map pass so g_nav reports a bad kind only once per pass.
bool reported_bad_kind = false;

struct cell {
  int column, row;
};

// The screen position of the map centre, pixels from the instrument centre.
float centre_px() { return map_cx * inst.ins_size; }
float centre_py() { return map_cy * inst.ins_size; }

// The symbols stand in a grid that starts at pixel 295, 24 with a pitch of 16 by 10. Cell {8, 0}
// therefore covers columns 423 to 433 and rows 24 to 34.
void symbol_quad(float x1, float y1, cell c)
{
  const int n = g430_slot_screen;
  const float W = inst.slot_w[n];
  const float px = 295.0f + 16.0f * static_cast<float>(c.column), py = 24.0f + 10.0f * static_cast<float>(c.row);
  const float u1 = ins_u(n, px / W), u2 = ins_u(n, (px + symbol_px) / W);
  const float v1 = ins_v(n, py / g430_screen_pic_h), v2 = ins_v(n, (py + symbol_px) / g430_screen_pic_h);
  // Clockwise, the front faces of the panel.
  glTexCoord2f(u1, v1);
  glVertex2f(x1, y1);
  glTexCoord2f(u1, v2);
  glVertex2f(x1, y1 + symbol_px);
  glTexCoord2f(u2, v2);
  glVertex2f(x1 + symbol_px, y1 + symbol_px);
  glTexCoord2f(u2, v1);
  glVertex2f(x1 + symbol_px, y1);
}

// k is pixels per metre. The function opens its own batch of lines and changes the drawing state,
// so it must run before the caller opens its quads.
void plan_legs(int unit, float k)
{
  const xfms_class& P = xfms[unit == 1 ? 1 : 0];
  const flt_class& f = flt[0];
  float cx = 0, cy = 0;
  g430_snap_pixels(centre_px(), centre_py(), &cx, &cy);
  OGL_setstate(1, 0, 1, 1, 1, 1);
  OGL_setcolor(leg_colour, 1.0f);
  glBegin(GL_LINES);
  float px = 0, py = 0;
  for (int i = 0; i < fms_entry_count; ++i) {
    float x = 0, y = 0, z = 0;
    geoid.lle_to_xyz(P.fms_lon[i], P.fms_lat[i], f.ele_mtr, x, y, z);
    const float sx = cx + static_cast<float>(x - f.local_x) * k;
    // Local z grows to the south, so its difference is subtracted to put north at the top.
    const float sy = cy - static_cast<float>(z - f.local_z) * k;
    // Both ends must have been found. An empty entry leaves a gap: with entry 2 empty, neither 1
    // to 2 nor 2 to 3 is drawn, and 1 is not joined to 3.
    if (i > 0 && P.fms_found_type[i - 1] != 0 && P.fms_found_type[i] != 0 && std::isfinite(sx) && std::isfinite(sy) &&
        std::isfinite(px) && std::isfinite(py)) {
      glVertex2f(px, py);
      glVertex2f(sx, sy);
    }
    px = sx, py = sy;
  }
  glEnd();
  OGL_setstate(1, 1, 1, 1, 1, 1);
}

}  // namespace

void g_nav(int kind, int index, float lat, float lon, float half_w, float half_h, float range, float scale,
           float rotation)
{
  const flt_class& f = flt[0];
  const float m = geoid.mtr_per_deg;
  // Takes the short way round the date line: from -179.5 to 179.5 the difference is 359 degrees,
  // which becomes -1.
  float dlon = std::fmod(lon - f.lon_deg, 360.0f);
  if (dlon > 180.0f) dlon -= 360.0f;
  if (dlon < -180.0f) dlon += 360.0f;
  const float x = dlon * m * static_cast<float>(std::cos(lat * deg_to_rad)) * scale;
  // Written as a negated test so that NaN is rejected too, as well as points outside the map.
  if (!(x >= -half_w && x <= half_w)) return;
  const float y = (lat - f.lat_deg) * m * scale;
  if (!(y >= -half_h && y <= half_h)) return;
  float X = 0, Y = 0;
  g430_snap_pixels(centre_px() + x, centre_py() + y, &X, &Y);

  cell c{};
  const char* label = "";
  switch (kind) {
    case kind_airport:
      c = {1, 2};
      if (index >= 0 && index < static_cast<int>(vec_apt.size())) label = vec_apt[static_cast<std::size_t>(index)].icao;
      break;
    case kind_ndb:
    case kind_vor:
      c = kind == kind_ndb ? cell{8, 0} : cell{6, 0};
      // Identifiers drop out as the range grows: VORs lose theirs at 50 nm and fixes above 10 nm,
      // while NDBs keep them at all six steps. The symbol itself is still drawn.
      if (index >= 0 && index < static_cast<int>(vec_nav.size()) && range <= (kind == kind_ndb ? 50.0f : 20.0f))
        label = vec_nav[static_cast<std::size_t>(index)].id;
      break;
    case kind_fix:
      c = {3, 1};
      if (index >= 0 && index < static_cast<int>(vec_fix.size()) && range <= 10.0f)
        label = vec_fix[static_cast<std::size_t>(index)].id;
      break;
    case kind_aircraft: c = {0, 2}; break;
    default:
      if (!reported_bad_kind) {
        reported_bad_kind = true;
        const std::string acf = veh.empty() ? std::string() : veh[0].acf_path_rel;
        __MACIBM_alert(0, "Bad nav type for map!", inst_enum_to_string(inst.ins_type), acf, "", t_warn,
                       "Panel/p_g430", __LINE__);
      }
      return;
  }
  if (kind == kind_aircraft) {
    // OpenGL does not allow matrix calls inside an open batch, so the caller's quads are ended
    // here and reopened after the turn, leaving the caller's own glEnd matched.
    glEnd();
    glPushMatrix();
    glTranslatef(X, Y, 0.0f);
    // glRotatef turns counter-clockwise for positive angles and headings run clockwise, hence the
    // minus.
    glRotatef(-rotation, 0.0f, 0.0f, 1.0f);
    glBegin(GL_QUADS);
    symbol_quad(-symbol_px / 2.0f, -symbol_px / 2.0f, c);
    glEnd();
    glPopMatrix();
    glBegin(GL_QUADS);
  } else {
    symbol_quad(X - symbol_px / 2.0f, Y - symbol_px / 2.0f, c);
  }
  if (*label != '\0') {
    const float s = inst.ins_size;
    // Characters are 4 units wide, so 2 units for each one centres the label: a four-letter
    // identifier starts 8 units left of the symbol's centre.
    hs_g_str(X - 2.0f * static_cast<float>(std::strlen(label)) * s, Y - 10.0f * s, label, 0);
  }
}

void g430_draw_map(int unit)
{
  const g430_unit_state& S = g430_state[unit == 1 ? 1 : 0];
  g_layer(4, 2);
  const float s = inst.ins_size;
  // A step outside the table falls back to step 3, 10 nm.
  const float range = g430_ranges_nm[S.g_zoom >= 0 && S.g_zoom <= 5 ? S.g_zoom : 3];
  const float k = map_units_per_range * s / (range * m_per_nm);
  reported_bad_kind = false;
  OGL_scissors(-23.0f * s, -20.0f * s, 72.0f * s, 54.0f * s);
  g430_lit_draw([&](int lit) {
    plan_legs(unit, k);
    // This leaves just the current layer's drawing, so the clipping is still ended below.
    if (!ins_bind_layer(g430_slot_screen)) return;
    inst.set_color(lit, 1.0f);
    const float hw = map_half_w * s, hh = map_half_h * s;
    glBegin(GL_QUADS);
    for (const std::int32_t i : apt_lcl_to_wrl) {
      if (i < 0 || i >= static_cast<int>(vec_apt.size())) continue;
      const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(i)];
      // The first runway's centre serves as the airport's position, so an airport without runways
      // cannot be placed.
      if (a.apt_type != land_airport || a.runways.empty()) continue;
      g_nav(kind_airport, i, static_cast<float>(a.runways[0].ctr_lat), static_cast<float>(a.runways[0].ctr_lon), hw,
            hh, range, k, 0);
    }
    if (S.clutter >= 1)
      for (const std::int32_t i : nav_lcl_to_wrl) {
        if (i < 0 || i >= static_cast<int>(vec_nav.size())) continue;
        const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(i)];
        if (n.type == nav_type_vor || n.type == nav_type_ndb) g_nav(n.type, i, n.lat, n.lon, hw, hh, range, k, 0);
      }
    if (S.clutter >= 2)
      for (const std::int32_t i : fix_lcl_to_wrl) {
        if (i < 0 || i >= static_cast<int>(vec_fix.size())) continue;
        g_nav(kind_fix, i, vec_fix[static_cast<std::size_t>(i)].lat, vec_fix[static_cast<std::size_t>(i)].lon, hw, hh,
              range, k, 0);
      }
    const flt_class& f = flt[0];
    // Drawn last so that the aircraft lies over the other symbols. Its own position gives a zero
    // offset, the map centre.
    g_nav(kind_aircraft, 0, f.lat_deg, f.lon_deg, hw, hh, range, k, f.psi);
    glEnd();
  });
  OGL_scissors_end();
  g_number(-22, -19, range, 2, 0, 7);
  // Shows how many levels have been thinned out: -1 without fixes, -2 without navaids as well, and
  // nothing at full detail.
  if (S.clutter < 2) g_number(-10, -19, S.clutter == 1 ? -1.0f : -2.0f, 1, 0, 7);
}
