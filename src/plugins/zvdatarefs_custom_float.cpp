// The custom float and double data references: bearings between magnetic
// and true, pressures in inches of mercury, sums and means over tanks and
// engines, the pilot's head and the aircraft positions with their guard
// against positions that are no number.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "fm/flt.h"
#include "net/inet.h"
#include "obj/obj_datarefs.h"
#include "plugins/zvdatarefs_custom.h"
#include "shell/log_file_stream.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sky/sky_colors.h"
#include "systems/navi.h"
#include "ui/wins.h"
#include "systems/otto.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "views/zoom.h"

namespace {

constexpr float pa_to_inhg = 0.0002952874347101897f;
constexpr float inhg_to_pa = 3386.53076171875f;
constexpr float throttles_to_simulator = -2.0f;
constexpr double position_warning_interval_sec = 5.0;
constexpr float velocity_hold_sec = 1.0f;

flt_class& user() { return flt[0]; }

// The engine records 0 to n - 1 of the current aircraft, n its thrust points.
template <class Field>
float mean_over_thrust_points(Field field)
{
  const int n = g_veh->acf_num_thrustpoints();
  if (n <= 0) return 0.0f;
  float sum = 0.0f;
  for (int e = 0; e < n && e < flt_engines; ++e) sum += g_flt->engn[e].*field;
  return sum / static_cast<float>(n);
}

template <class Field>
void set_thrust_points(Field field, float v)
{
  const int n = g_veh->acf_num_thrustpoints();
  for (int e = 0; e < n && e < flt_engines; ++e) g_flt->engn[e].*field = v;
}

float fuel_total()
{
  float sum = 0.0f;
  for (float m : user().m_fuel) sum += m;
  return sum;
}

// Positions: which slot and coordinate a double-table selector names.
struct position_ref {
  int slot = -1;
  int axis = 0;  // 0..2 local x, y, z; 3..5 latitude, longitude, elevation
};

position_ref position_of(int s)
{
  if (s >= 95 && s <= 100) return {0, s - 95};
  if (s >= 141 && s <= 167) return {1 + (s - 141) / 3, (s - 141) % 3};
  if (s >= 168 && s <= 194) return {1 + (s - 168) / 3, 3 + (s - 168) % 3};
  if (s >= 195 && s <= 254) return {10 + (s - 195) / 6, (s - 195) % 6};
  return {};
}

bool finite_position(double x, double y, double z)
{
  // Checked in single precision: a double beyond the float range fails too.
  return std::isfinite(static_cast<float>(x)) && std::isfinite(static_cast<float>(y)) &&
         std::isfinite(static_cast<float>(z));
}

// One warning per interval of running time, so a plug-in that writes no
// number every frame does not flood the log.
void warn_position(const char* what, int slot, double x, double y, double z)
{
  static float last = -1.0e9f;
  if (xtim.real_elapsed_time - last < position_warning_interval_sec) return;
  last = xtim.real_elapsed_time;
  char line[200];
  std::snprintf(line, sizeof line, "WARNING: plugin %s of plane %d is not a number, xyz= %g,%g,%g.\n", what, slot, x,
                y, z);
  xer << line;
}

double read_position(position_ref p)
{
  const flt_class& f = flt[p.slot];
  if (p.axis == 0) return f.local_x;
  if (p.axis == 1) return f.local_y;
  if (p.axis == 2) return f.local_z;
  if (!finite_position(f.local_x, f.local_y, f.local_z)) {
    warn_position("read of the position", p.slot, f.local_x, f.local_y, f.local_z);
    return 0.0;
  }
  double lon = 0.0, lat = 0.0, ele = 0.0;
  geoid.xyz_to_lle(f.local_x, f.local_y, f.local_z, lon, lat, ele);
  return p.axis == 3 ? lat : p.axis == 4 ? lon : ele;
}

// A coordinate that is no number is refused, so the aircraft stays where it
// was and its latitude, longitude and elevation stay valid.
void write_position(position_ref p, double v)
{
  if (p.axis > 2) return;
  flt_class& f = flt[p.slot];
  double xyz[3] = {f.local_x, f.local_y, f.local_z};
  xyz[p.axis] = v;
  if (!finite_position(xyz[0], xyz[1], xyz[2])) {
    warn_position("change to the position", p.slot, xyz[0], xyz[1], xyz[2]);
    return;
  }
  f.local_x = xyz[0], f.local_y = xyz[1], f.local_z = xyz[2];
  double lon = 0.0, lat = 0.0, ele = 0.0;
  geoid.xyz_to_lle(f.local_x, f.local_y, f.local_z, lon, lat, ele);
  f.lat_deg = static_cast<float>(lat), f.lon_deg = static_cast<float>(lon), f.ele_mtr = static_cast<float>(ele);
}

// Where the 2-D panel lies: the window over the panel scale, the panel
// array in use and array 0, and the scroll, all in panel pixels.
struct panel_frame {
  float W = static_cast<float>(wins.draw_dx), H = static_cast<float>(wins.draw_dy);
  float S = wins.ui_scale_computed > 0.0f ? wins.ui_scale_computed : 1.0f;
  float S2 = wins.ui_scale > 0.0f ? wins.ui_scale : 1.0f;
  float C = wins.x_center_off;
  int a = zoom.return_cockpit_array_2d();
  float Pw = static_cast<float>(mnw.cockpit_dx[a >= 0 && a < num_cockpit_arrays ? a : 0]);
  float Ph = static_cast<float>(mnw.cockpit_dy[a >= 0 && a < num_cockpit_arrays ? a : 0]);
  float Pw0 = static_cast<float>(mnw.cockpit_dx[0]), Ph0 = static_cast<float>(mnw.cockpit_dy[0]);
  float Sx = zoom.pan_x, Sy = zoom.pan_y;
  float Fx = std::floor(std::max(0.0f, Pw - W / S));
  float Fy = std::floor(std::max(0.0f, Ph - H / S));
  float Gx = std::max(0.0f, (W / S - Pw0) * 0.5f);
};

float clamp_to(float v, float hi) { return v < 0.0f ? 0.0f : v > hi ? hi : v; }

float panel_value(int s)
{
  const panel_frame p;
  switch (s) {
    case 105: return p.Fy - clamp_to(p.Fy - veh[0].acf_scrolldef_y, p.Fy);
    case 106: return p.Fy - p.Sy;
    case 108: return p.Fx - clamp_to(veh[0].acf_scrolldef_x, p.Fx);
    case 109: return -p.Sx;
    case 115: return p.C - p.Sx;
    case 116: return -p.Sy;
    case 117: return (p.Pw0 - p.Sx) + p.C;
    case 118: return p.Ph0 - p.Sy;
    case 121: return p.W / p.S2;
    case 122: return p.H / p.S2;
    case 123: return (p.Gx - p.Sx) * p.S;
    case 124: return -p.Sy * p.S;
    case 125: return (p.Gx + (p.Pw0 - p.Sx)) * p.S;
    case 126: return (p.Ph0 - p.Sy) * p.S;
    case 129: return p.W;
    case 130: return p.H;
    default: return 0.0f;  // 119, 120, 127 and 128 are always 0
  }
}

}  // namespace

float ZVGetFloatDataCustom(void* ref)
{
  const int s = dr_selector(ref);
  if (position_of(s).slot >= 0) return static_cast<float>(read_position(position_of(s)));
  const float mv = magv.value;
  switch (s) {
    case 41: return otto.heading_mag - mv;
    case 50: return navi.nav1_course_degm[navi_gps1][0] - mv;
    case 52: return navi.obs_course[0][0] - mv;
    case 53: return navi.obs_course[0][1] - mv;
    case 56: return -navi.gs_angle[0];
    case 57: return -navi.gs_angle[1];
    case 58: return -navi.gs_angle[navi_gps1];
    case 83: return user().engn[0].thro_use;
    case 101: return user().local_vx;
    case 102: return user().local_vy;
    case 103: return user().local_vz;
    case 104: return fuel_total();
    case 112: return skyc.lights_on;
    case 105: case 106: case 108: case 109: case 115: case 116: case 117: case 118: case 119: case 120: case 121:
    case 122: case 123: case 124: case 125: case 126: case 127: case 128: case 129: case 130: return panel_value(s);
    case 131: return static_cast<float>(zoom.eye_x_now);
    case 132: return static_cast<float>(zoom.eye_y_now);
    case 133: return static_cast<float>(zoom.eye_z_now);
    case 134: return static_cast<float>(zoom.head_psi_now);
    case 135: return static_cast<float>(zoom.head_the_now);
    case 262: return user().wxr.barometer_sealevel_pa * pa_to_inhg;
    case 263: return user().pressure_pa * pa_to_inhg;
    case 264: case 265: case 266: return user().wxr.wind_direction_degt[s - 264] - mv;
    case 267: return mean_over_thrust_points(&flt_engn_class::thro);
    case 268: return mean_over_thrust_points(&flt_engn_class::prop);
    case 269: return mean_over_thrust_points(&flt_engn_class::point_pitch_deg);
    case 270: return mean_over_thrust_points(&flt_engn_class::mixt);
    default: return 0.0f;
  }
}

void ZVSetFloatDataCustom(void* ref, float v)
{
  const int s = dr_selector(ref);
  if (position_of(s).slot >= 0) return write_position(position_of(s), v);
  const float mv = magv.value;
  switch (s) {
    case 41: otto.heading_mag = v + mv; return;
    case 52: navi.obs_course[0][0] = v + mv; return;
    case 53: navi.obs_course[0][1] = v + mv; return;
    case 56: navi.gs_angle[0] = -v; return;
    case 57: navi.gs_angle[1] = -v; return;
    case 58: navi.gs_angle[navi_gps1] = -v; return;
    case 83:
      inet.override_throttles = v != throttles_to_simulator ? 1 : 0;
      if (v == throttles_to_simulator) return;
      for (int e = 0; e < veh[0].acf_num_engn && e < flt_engines; ++e) user().engn[e].thro_use = v;
      return;
    case 101: case 102: case 103:
      (s == 101 ? user().local_vx : s == 102 ? user().local_vy : user().local_vz) = v;
      // A velocity a plug-in sets is left alone for a moment, so the ground
      // lock does not cancel it at once.
      plg.vel_hold_off_time = xtim.total_running_time + velocity_hold_sec;
      return;
    case 106: zoom.pan_y = panel_frame().Fy - v; return;
    case 109: zoom.pan_x = -v; return;
    case 131: zoom.eye_x = zoom.eye_x_now = v; return;
    case 132: zoom.eye_y = zoom.eye_y_now = v; return;
    case 133: zoom.eye_z = zoom.eye_z_now = v; return;
    case 134: zoom.poke_3d_psi_for_plugin(v); return;
    case 135: zoom.poke_3d_the_for_plugin(v); return;
    case 262: user().wxr.barometer_sealevel_pa = v * inhg_to_pa; return;
    // Flagged read-only, yet a write sets the ambient pressure all the same.
    case 263: user().pressure_pa = v * inhg_to_pa; return;
    case 264: case 265: case 266: user().wxr.wind_direction_degt[s - 264] = v + mv; return;
    case 267: set_thrust_points(&flt_engn_class::thro, v); return;
    case 268: set_thrust_points(&flt_engn_class::prop, v); return;
    case 269: set_thrust_points(&flt_engn_class::point_pitch_deg, v); return;
    case 270: set_thrust_points(&flt_engn_class::mixt, v); return;
    default: return;
  }
}

double ZVGetDoubleDataCustom(void* ref)
{
  const position_ref p = position_of(dr_selector(ref));
  return p.slot >= 0 ? read_position(p) : 0.0;
}

void ZVSetDoubleDataCustom(void* ref, double v)
{
  const position_ref p = position_of(dr_selector(ref));
  if (p.slot >= 0) write_position(p, v);
}
