/*
 * Draws the moving map. update_EFIS_map turns the instrument type and the map modes into a
 * map_frame, moves the window origin to the map centre and writes the projection globals. The
 * layer functions then place their symbols through efis_map_local and efis_map_offset, which read
 * those globals, so the projection must be written before a layer is drawn. Drawing runs from back
 * to front: weather, symbols, route, compass and needles inside the scissor box, then the bezel
 * and the heading digits outside it.
 */
#include "panel/efis_map.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_scissors.h"
#include "panel/efis_map_layers.h"
#include "panel/efis_map_symbols.h"
#include "panel/ins_click.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/ins_prims_common.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "panel/num_plot.h"
#include "shell/shell_globals.h"
#include "sim/fms_plan.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "world/colr.h"

float x_ref = 0.0f, y_ref = 0.0f, z_ref = 0.0f;
float ppm_cos_psi_map = 0.0f, ppm_sin_psi_map = 0.0f;
float deg_mtrs_x = 0.0f, deg_mtrs_z = 0.0f;

namespace {

inline constexpr float deg_to_rad = 0.017453293f;
inline constexpr float rad_to_deg = 57.29578f;
inline constexpr float mtr_per_nm = 1852.0f;
inline constexpr float kt_per_ms = 1.9438444f;
inline constexpr int fail_efis_mfd = 52;
inline constexpr int symbol_colour = 57;
inline constexpr int frame_slot = 0, rose_slot = 1, sheet_slot = 2, bezel_slot = 3;
inline constexpr float dot_spacing = 14.0f;  // course deviation, instrument units per dot
inline constexpr int argus_fixed_range = 5, radar_fixed_range = 10, mfd_fixed_range = 40;
inline constexpr int argus_mode_first = 7;
inline constexpr float heading_digit_w = 6.0f, heading_digit_h = 12.0f;
inline constexpr float heading_digit_u0 = 0.9087302f, heading_digit_v0 = 0.7847222f;

enum class layout { expanded, centred, plan };

// Per panel map type: the drawing-origin shift (window pixels) added to y.
int origin_shift(int type)
{
  // Indexed by the distance from inst_EFIS_map_s_GA, so the entries must follow the enum's order
  // up to inst_EFIS_map_t_HM.
  static constexpr int shifts[] = {12, 7, -5, 16, 10, -2};
  return type >= inst_EFIS_map_s_GA && type <= inst_EFIS_map_t_HM ? shifts[type - inst_EFIS_map_s_GA] : 0;
}

float wrap360(float a)
{
  // fmod keeps the sign of its input, so -30 stays -30 here and the next line makes it 330.
  a = std::fmod(a, 360.0f);
  return a < 0.0f ? a + 360.0f : a;
}
float wrap180(float a)
{
  // The result lies above -180 and up to 180: 350 becomes -10, while 180 stays 180.
  a = wrap360(a);
  return a > 180.0f ? a - 360.0f : a;
}

// What one draw of the map looks like: derived from the type and modes.
struct map_frame {
  int type = 0, mode = 2;
  layout lay = layout::expanded;
  // The centre and the box limits are in instrument units from the middle of the instrument;
  // update_EFIS_map makes the box relative to the centre.
  float cx = 0.0f, cy = 0.0f;
  float x_min = 0, x_max = 0, y_min = 0, y_max = 0;
  int frame0 = -1, frames0 = 3;  // slot-0 compass frame, -1 none
  int frame1 = -1, frames1 = 2;  // slot-1 rose frame
  int bezel = -1, bezels = 4;
  bool course = false, pointers = false, track_up = false;
};

map_frame frame_of(int type)
{
  map_frame m;
  m.type = type;
  const auto t = static_cast<std::size_t>(type);
  // Slot 0 normally holds three frames side by side, so half of one frame is a sixth of the slot's
  // width.
  const float W0 = inst.slot_w[frame_slot], H0 = inst.slot_h[frame_slot];
  const float W1 = inst.slot_w[rose_slot], H1 = inst.slot_h[rose_slot];
  m.x_min = -W0 / 6.0f;
  m.x_max = W0 / 6.0f;
  m.y_min = -H0 / 2.0f;
  m.y_max = H0 / 2.0f;
  if (type == inst_EFIS_argus) {
    const int am = navi.efis_argus_mode;
    m.cx = -13.0f;
    // Mode 8 lowers the centre: with the box from -42 to 42 it leaves 72 units above the aircraft
    // and 12 below, against 47 and 37 in the other modes.
    m.cy = am == 8 ? -30.0f : -5.0f;
    m.x_min = -45.0f;
    m.x_max = 20.0f;
    m.y_min = -42.0f;
    m.y_max = 42.0f;
    m.mode = 0;
    m.lay = layout::expanded;
    return m;
  }
  if (type == inst_EFIS_radar) {
    m.cy = -30.0f;
    m.x_min = -W1 / 2.0f;
    m.x_max = W1 / 2.0f;
    m.y_min = -H1 / 2.0f;
    m.y_max = H1 / 2.0f;
    // The compass frames and the bezel keep their -1, so only the radar's own overlay is drawn.
    m.mode = 0;
    return m;
  }
  if (type == inst_avidyne_MFD) {
    m.mode = 2;
    // This type's slot 0 is a single frame, so the box takes the full width instead of a third.
    m.x_min = -W0 / 2.0f;
    m.x_max = W0 / 2.0f;
    m.frame0 = 0;
    m.frames0 = 1;
    m.frame1 = 0;
    m.frames1 = 1;
    m.bezel = 0;
    m.bezels = 2;
    m.pointers = m.track_up = true;
    return m;
  }
  m.mode = std::clamp(navi.efis_map_mode, 0, 4);
  // The centred layout is refused in mode 2, which stays expanded whatever the switch says, and
  // mode 4 is tested first, so it is always the plan layout.
  const bool hsi = navi.efis_map_mode_is_hsi != 0;
  if (m.mode == 4) {
    m.lay = layout::plan;
  } else if (hsi && m.mode != 2) {
    m.lay = layout::centred;
  }
  const bool first_point = m.lay == layout::expanded;
  // The expanded layout takes its centre from the first pair of per-type values; the centred and
  // plan layouts share the second pair.
  m.cx = first_point ? cus_dat_1[t] : cus_dat_3[t];
  m.cy = first_point ? cus_dat_2[t] : cus_dat_4[t];
  // Picks the expanded (0) or centred (1) artwork. The bezel sheet has four frames: 0 and 1 for
  // the expanded layout, 2 and 3 for the centred one.
  const int c = m.lay == layout::centred ? 1 : 0;
  switch (m.mode) {
    case 0:
    case 1:
      m.frame0 = c;
      m.frame1 = c;
      m.bezel = c == 0 ? 1 : 3;
      m.course = m.pointers = true;
      break;
    case 2:
      m.frame0 = m.frame1 = m.bezel = 0;
      m.pointers = m.track_up = true;
      break;
    case 3:
      m.frame0 = c;
      m.frame1 = c;
      m.bezel = c == 0 ? 0 : 2;
      m.pointers = m.track_up = true;
      break;
    default:
      m.frame0 = 2;
      break;
  }
  return m;
}

// The receiver's index in the three-entry tables and the course table.
int receiver_of(int s) { return s == 0 || s == 1 ? s : 2; }
// Selectors other than 0 and 1 share course entry 5, as receiver_of folds them all into receiver
// entry 2.
int course_of(int s) { return s == 0 || s == 1 ? s : 5; }
// A selector outside the receiver table reads as type 0, for which shows_deviation is false.
int nav_type_of(int s) { return s >= 0 && s < navi_receivers ? navi.nav_type[s] : 0; }

bool shows_deviation(int kind) { return kind == 3 || kind == 4 || kind == 5 || kind == 10 || kind == 21; }

void needle(int frame, float angle, float x = 0.0f, float y = 0.0f)
{
  plot_ins_overlay(x, y, angle, static_cast<float>(frame), static_cast<float>(efis_needle_frames), 1, 1, sheet_slot);
}

// The bearing from the reference point to a station, in the local grid,
// relative to the user's heading.
float station_bearing(int receiver)
{
  // Local z grows southward, so z_ref comes first to give a northward distance. A station due east
  // gives atan2(dx, 0) = 90, and with a heading of 30 the result is 60. The reference point is the
  // aircraft here, because the plan layout draws no pointers.
  const float dx = navi.nav_x[receiver] - x_ref, dz = z_ref - navi.nav_z[receiver];
  return std::atan2(dx, dz) * rad_to_deg - flt[0].psi;
}

void course_symbols(const map_frame& m, int side, float H, float h, float blended)
{
  // The needle sheet holds two sets of the same symbols, the second starting at frame 14, for the
  // expanded and the centred compass.
  const int F = m.frame0 == 0 ? 0 : 14;
  if (m.course) {
    const int s = navi.hsi_selector[side];
    const int r = receiver_of(s);
    // The needles turn by -A, the course relative to the top of the map: with H 90 and a course of
    // 120, A is -30 and the needle turns by 30.
    const float A = H - navi.obs_course[side][course_of(s)];
    needle(F + 2, 90.0f - A);
    const int fromto = navi.fromto[side][r];
    // Any value other than 1 or 2 leaves both flags undrawn.
    if (fromto == 1) needle(F + 3, -A);
    if (fromto == 2) needle(F + 4, -A);
    needle(F + 0, -A);
    if (shows_deviation(nav_type_of(s))) {
      // The bar moves at right angles to the course needle. Two dots make 28 units: with A = 0 the
      // shift is (28, 0), with A = 90 it is (0, 28).
      const float d = navi.hdef_dot[side][r] * dot_spacing;
      needle(F + 1, -A, std::cos(A * deg_to_rad) * d, std::sin(A * deg_to_rad) * d);
    }
  }
  // Each selection switch serves one pair of receivers: 2 shows the NAV pointer, 0 the ADF
  // pointer, anything else neither.
  const int sel1 = navi.efis_selection[side][0], sel2 = navi.efis_selection[side][1];
  if (navi.nav_type[navi_nav1] != 0 && sel1 == 2) needle(F + 5, station_bearing(navi_nav1));
  if (navi.nav_type[navi_nav2] != 0 && sel2 == 2) needle(F + 6, station_bearing(navi_nav2));
  if (navi.nav_type[navi_adf1] != 0 && sel1 == 0) needle(F + 7, station_bearing(navi_adf1));
  if (navi.nav_type[navi_adf2] != 0 && sel2 == 0) needle(F + 8, station_bearing(navi_adf2));
  const float bug = (side == 0 ? otto.heading_mag : otto.heading_mag2) - H;
  needle(F + 9, bug);
  needle(F + 10, bug);
  // The marker shows the direction that is not at the top: the heading on a track-up map, the
  // track on a heading-up one.
  if (m.track_up)
    needle(F + 11, h - H);
  else
    needle(F + 12, blended - H);
}

// The three digits of H from the symbol sheet, the first at (x, y) pixels
// from the map centre, in the running colour.
void heading_readout(float H, float x, float y)
{
  if (!ins_bind_layer(sheet_slot)) return;
  float X = 0.0f, Y = 0.0f;
  // ins_snapped is given instrument units, so the pixel offsets are divided by the scale first.
  ins_snapped(x / inst.ins_size, y / inst.ins_size, &X, &Y);
  // The fraction is cut off, not rounded: 7.9 gives the digits 0, 0, 7.
  const int whole = static_cast<int>(H);
  const int digits[3] = {whole / 100 % 10, whole / 10 % 10, whole % 10};
  const float s = inst.ins_size;
  glBegin(GL_QUADS);
  for (int p = 0; p < 3; ++p, X += heading_digit_w * s) {
    const float U = heading_digit_u0 + static_cast<float>(p) / 42.0f, U2 = U + 1.0f / 42.0f;
    const float V = heading_digit_v0 + static_cast<float>(digits[p]) / 48.0f, V2 = V + 1.0f / 48.0f;
    const float w = heading_digit_w * s, hh = heading_digit_h * s;
    // The digits lie on their side in the sheet: U falls as the screen y rises, and V rises with
    // the screen x. Each of the three places has its own column of digits.
    glTexCoord2f(ins_u(sheet_slot, U2), ins_v(sheet_slot, V));
    glVertex2f(X, Y);
    glTexCoord2f(ins_u(sheet_slot, U), ins_v(sheet_slot, V));
    glVertex2f(X, Y + hh);
    glTexCoord2f(ins_u(sheet_slot, U), ins_v(sheet_slot, V2));
    glVertex2f(X + w, Y + hh);
    glTexCoord2f(ins_u(sheet_slot, U2), ins_v(sheet_slot, V2));
    glVertex2f(X + w, Y);
  }
  glEnd();
}

void argus_buttons()
{
  static constexpr float button_y[3] = {24.0f, 7.0f, -10.0f};
  for (int k = 0; k < 3; ++k) {
    if (but_bool(42.0f, button_y[k], 7.0f, 0) != 0) navi.efis_argus_mode = argus_mode_first + k;
    plot_ins_overlay(42.0f, button_y[k], 0.0f, navi.efis_argus_mode == argus_mode_first + k ? 1.0f : 0.0f, 2.0f, 1,
                     0, frame_slot);
  }
}

}  // namespace

float efis_map_track_up_deg(float h, float v, float hpath, float gs_kt)
{
  // The blend factor is 0 up to 1 kt and 1 from 2 kt, so the unreliable track of a nearly standing
  // aircraft does not swing the map.
  const float f = std::clamp(gs_kt - 1.0f, 0.0f, 1.0f);
  // Adding v to the true track makes it magnetic like h, and wrap180 turns the short way round.
  // With h 350, v 10 and hpath 10 the difference is 30, so the result is 5 at 1.5 kt and 20 from 2
  // kt.
  return wrap360(h + f * wrap180(v + hpath - h));
}

void efis_map_local(double lat, double lon, float* x, float* z)
{
  *x = static_cast<float>((lon - geoid.lon_ctr) * deg_mtrs_x) - x_ref;
  *z = static_cast<float>((geoid.lat_ctr - lat) * deg_mtrs_z) - z_ref;
}

void efis_map_offset(float x, float z, float* sx, float* sy)
{
  *sx = x * ppm_cos_psi_map - z * ppm_sin_psi_map;
  *sy = -z * ppm_cos_psi_map - x * ppm_sin_psi_map;
}

void update_EFIS_map()
{
  if (!ins_layer_visible(1) || flt.empty() || veh.empty()) return;
  if (inst.ins_num < 0 || static_cast<std::size_t>(inst.ins_num) >= veh[0].panl.size()) return;
  const flt_class& f = flt[0];
  if (f.broken(1, fail_efis_mfd, 0) != 0) return;
  inst.set_lit_col(1);
  const int type = inst.ins_type;
  wins.org_y += static_cast<float>(origin_shift(type));
  // Must run before frame_of, which reads the mode a press may change, and before the origin moves
  // to the map centre, as the buttons are placed from the instrument's middle.
  if (type == inst_EFIS_argus) argus_buttons();

  const map_frame m = frame_of(type);
  // The fixed ranges are written into the shared navi value, so they replace the range selected
  // there.
  if (type == inst_EFIS_argus) navi.map_range_nm = argus_fixed_range;
  if (type == inst_EFIS_radar) navi.map_range_nm = radar_fixed_range;
  if (type == inst_avidyne_MFD) navi.map_range_nm = mfd_fixed_range;
  // The floor keeps the division for ppm away from zero.
  const float range = std::max(navi.map_range_nm, 0.01f);

  const float s = inst.ins_size;
  wins.org_x += m.cx * s;
  wins.org_y += m.cy * s;
  const efis_map_box box{(m.x_min - m.cx) * s, (m.y_min - m.cy) * s, (m.x_max - m.cx) * s, (m.y_max - m.cy) * s};
  // Half the rose's height spans the range: a 300-unit rose at 10 nm and scale 1 gives 150 /
  // 18520, about 0.0081 pixels per metre.
  const float ppm = inst.slot_h[rose_slot] * 0.5f / (range * mtr_per_nm) * s;
  const bool centred = m.lay == layout::centred;
  const efis_layers layers = efis_map_select_layers(type, m.mode, centred);

  // The up direction.
  const int side = navi.instrument_side == 0 ? 0 : 1;
  const float h = indi.attitude[side][0], v = magv.value;
  const float gs_kt = std::hypot(f.local_vx, f.local_vz) * kt_per_ms;
  const float blended = efis_map_track_up_deg(h, v, f.hpath, gs_kt);
  // theta is the true direction at the top of the map and H the same in magnetic degrees. The plan
  // layout uses -v, which makes H zero.
  float theta = h - v;
  if (m.lay == layout::plan) theta = -v;
  if (m.track_up) theta = blended - v;
  const float H = wrap360(theta + v);

  x_ref = static_cast<float>(f.local_x);
  y_ref = static_cast<float>(f.local_y);
  z_ref = static_cast<float>(f.local_z);
  // The plan layout centres on the displayed flight plan entry; if that is out of range or empty,
  // the map stays on the aircraft.
  const xfms_class& plan = xfms[0];
  if (m.lay == layout::plan && plan.disp_entry >= 0 && plan.disp_entry < fms_entry_count &&
      plan.fms_type[plan.disp_entry] != 0) {
    geoid.lle_to_xyz(plan.fms_lon[plan.disp_entry], plan.fms_lat[plan.disp_entry], plan.fms_ele[plan.disp_entry],
                     x_ref, y_ref, z_ref);
  }
  // The sign of theta makes the point ahead land above the centre: with theta 90, a point 1000 m
  // east gets sx = 0 and sy = 1000 * ppm.
  ppm_cos_psi_map = std::cos(-theta * deg_to_rad) * ppm;
  ppm_sin_psi_map = std::sin(-theta * deg_to_rad) * ppm;
  // The fallback is 60 nautical miles of 1852 m.
  const float mpd = geoid.mtr_per_deg > 0.0f ? geoid.mtr_per_deg : 111120.0f;
  // A degree of longitude shrinks with latitude; at 60 degrees it is half a degree of latitude.
  deg_mtrs_x = std::cos(f.lat_deg * deg_to_rad) * mpd;
  deg_mtrs_z = mpd;

  if (layers.weather) efis_map_weather(box);
  OGL_scissors(box.left, box.bottom, box.right - box.left, box.top - box.bottom);
  if (type == inst_EFIS_radar) {
    plot_ins_overlay(0.0f, 0.0f, f.psi - theta, 0.0f, 1.0f, 1, 1, rose_slot);
    // The clip must be closed on this early way out too, or it would stay in force for later
    // drawing.
    OGL_scissors_end();
    return;
  }

  OGL_setstate(1, 1, 1, 1, 1, 1);
  colr.set_index(symbol_colour, 1.0f);
  if (ins_bind_layer(sheet_slot)) {
    // Airports, stations and traffic share one batch of quads from the symbol sheet, so nothing
    // called before glEnd may bind a texture or change GL state.
    glBegin(GL_QUADS);
    const bool airports = efis_map_airports(layers, box, range);
    if (type == inst_EFIS_argus) {
      float x = 0.0f, z = 0.0f;
      efis_map_local(f.lat_deg, f.lon_deg, &x, &z);
      HS_plot_ico(efis_sym_own, 0, x, z, box.left, box.bottom, box.right, box.top, range, 0);
    }
    efis_map_stations(layers, box, range);
    efis_map_traffic(layers, airports, box, range);
    glEnd();
  }
  // The route draws lines and sets its own state, so it has to wait until the quad batch is
  // closed.
  if (!centred || m.mode == 0) efis_map_route();

  if (type == inst_EFIS_argus) plot_ins_overlay(0.0f, box.bottom / s + 41.0f, 0.0f, 0.0f, 1.0f, 1, 0, rose_slot);
  // Passing -m.cy undoes the vertical move of the origin, so the compass frame stays at the
  // instrument's mid-height.
  if (m.frame0 >= 0)
    plot_ins_overlay(0.0f, -m.cy, 0.0f, static_cast<float>(m.frame0), static_cast<float>(m.frames0), 1, 0,
                     frame_slot);
  if (m.frame1 >= 0)
    plot_ins_overlay(0.0f, 0.0f, -H, static_cast<float>(m.frame1), static_cast<float>(m.frames1), 1, 1, rose_slot);
  if (type == inst_EFIS_argus) {
    const float y = box.bottom / s + 4.0f;
    NUM_plot_number(-35.0f, y, navi.dme_dist_m[2], 4, 1, 0, 3, 1, 0);
    NUM_plot_number(-6.0f, y, wrap360(navi.nav1_bearing_deg_mag[navi_gps1]), 3, 0, 0, 3, 1, 0);
    NUM_plot_number(12.0f, y, gs_kt, 3, 0, 0, 3, 1, 0);
  }
  if (m.pointers || m.course) course_symbols(m, side, H, h, blended);
  OGL_scissors_end();
  if (type == inst_EFIS_argus || type == inst_EFIS_radar || m.lay == layout::plan) return;

  if (m.bezel >= 0)
    plot_ins_overlay(0.0f, 0.0f, 0.0f, static_cast<float>(m.bezel), static_cast<float>(m.bezels), 1, 0, bezel_slot);
  // Y is the top edge the digits hang from, 14 units down. The -9 below centres three digits of 6
  // units each.
  const float Y = centred ? inst.slot_h[frame_slot] * 0.5f + 4.0f : inst.slot_h[bezel_slot] * 0.5f;
  OGL_setstate(1, 1, 1, 1, 1, 1);
  // heading_readout uses the running colour, so it is chosen again after the overlays.
  colr.set_index(symbol_colour, 1.0f);
  heading_readout(H, -9.0f * s, (Y - 14.0f) * s);
}
