/*
 * Chooses and draws what lies on the map: weather, airports, stations, fixes, traffic, ships and
 * the route. efis_map_select_layers settles the flags once per draw, and each drawing function
 * then checks its own flag. Positions are turned into map-local metres about the reference point,
 * so update_EFIS_map must have set the projection first. Airports, stations and traffic only add
 * icons to the quad batch their caller has opened, while weather and route are drawn outside it.
 */
#include "panel/efis_map_layers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "apt/apt_tables.h"
#include "files/nav_data.h"
#include "fm/flt.h"
#include "fm/fm_slots.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_draw.h"
#include "panel/efis_map_symbols.h"
#include "panel/gen_map.h"
#include "panel/ins_enum.h"
#include "panel/inst_class.h"
#include "sim/fms_plan.h"
#include "systems/navi.h"
#include "systems/xgps.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "weapons/boat.h"
#include "weather/wxr_display.h"
#include "weather/wxr_resolution.h"
#include "world/colr.h"

namespace {

inline constexpr int radar_colour = 57;
inline constexpr int radar_picture_precip = 1;
inline constexpr int route_colour = 117;
inline constexpr float fpm_per_ms = 196.85039f;
inline constexpr int dest_airport = 1, dest_ndb = 2, dest_vor = 3, dest_fix = 11;
inline constexpr int carrier = 0, frigate = 1;

// The sign is tested before the cast, since -1, the value for no destination, would become a huge
// unsigned index.
bool in_table(std::int32_t index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

// The destination entry of the flight plan the GPS follows: its type and
// navigation-database index, type 0 when there is none.
void destination(int* type, std::int32_t* index)
{
  // The GPS's plan number is clamped so that it always picks an existing plan.
  const int unit = std::clamp(xgps[0].fms_index, 0, fms_plan_count - 1);
  const xfms_class& p = xfms[unit];
  *type = 0;
  *index = -1;
  if (p.dest_entry < 0 || p.dest_entry >= fms_entry_count) return;
  *type = p.fms_type[p.dest_entry];
  *index = p.fms_ref[p.dest_entry];
}

void plot_at(int kind, int index, double lat, double lon, const efis_map_box& b, float range, int target = 0)
{
  float x = 0.0f, z = 0.0f;
  efis_map_local(lat, lon, &x, &z);
  HS_plot_ico(kind, index, x, z, b.left, b.bottom, b.right, b.top, range, target);
}

// For objects already in the local grid, which need only the reference point taken off, not a
// conversion from latitude and longitude.
void plot_local(int kind, int index, double x, double z, const efis_map_box& b, float range, int target = 0)
{
  HS_plot_ico(kind, index, static_cast<float>(x) - x_ref, static_cast<float>(z) - z_ref, b.left, b.bottom, b.right,
              b.top, range, target);
}

bool armed(const flt_class& f)
{
  return f.wepn.guns_armed != 0 || f.wepn.rockets_armed != 0 || f.wepn.missiles_armed != 0 ||
         f.wepn.bombs_armed != 0;
}

}  // namespace

// The order is the rule: the pilot's switches first, then the armed state, then the instrument
// type, each overriding the one before.
efis_layers efis_map_select_layers(int type, int mode, bool centred)
{
  efis_layers l;
  // The centred layout hides the navigation symbols, and just below also weather and traffic.
  const bool content = mode == 2 || !centred;
  l.airports = navi.efis_airport_on != 0 && content;
  l.fixes = navi.efis_fix_on != 0 && content;
  l.vors = navi.efis_vor_on != 0 && content;
  l.ndbs = navi.efis_ndb_on != 0 && content;
  l.weather = navi.efis_weather_on != 0 && !centred;
  l.traffic = navi.efis_tcas_on != 0 && !centred;
  // Any armed weapon turns the map into a target display: navigation and weather go, and traffic
  // shows even with its switch off.
  if (!flt.empty() && armed(flt[0])) {
    l.weather = l.airports = l.fixes = l.vors = l.ndbs = false;
    l.traffic = true;
    l.targets = true;
  }
  if (type == inst_EFIS_radar) {
    l.weather = true;
    l.traffic = l.airports = l.fixes = l.vors = l.ndbs = false;
  } else if (type == inst_EFIS_argus) {
    // An armed aircraft leaves this type without navigation symbols, and the next line removes the
    // traffic too.
    l.airports = l.fixes = l.vors = l.ndbs = !l.targets;
    l.weather = l.traffic = false;
  } else if (type == inst_avidyne_MFD) {
    // targets is not cleared here, so an armed aircraft still gets target symbols on this type,
    // with weather and airports back on.
    l.weather = l.airports = l.traffic = true;
    l.fixes = l.vors = l.ndbs = false;
  }
  return l;
}

void efis_map_weather(const efis_map_box& box)
{
  if (veh.empty() || flt.empty() || !gen_map_radar_powered(veh[0], flt[0])) return;
  // Zeroed first, because cells that the radar display skips keep their corners at zero. The
  // indices are cell x, cell z, longitude edge, latitude edge, then screen x or y.
  float corners[wxr_grid_cells][wxr_grid_cells][2][2][2] = {};
  for (int x = 0; x < wxr_grid_cells; ++x)
    for (int z = 0; z < wxr_grid_cells; ++z) {
      float lon[2], lat[2];
      if (!wxr_display.wxr_display_radar_cell(x, z, &lon[0], &lon[1], &lat[0], &lat[1])) continue;
      for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
          float mx = 0.0f, mz = 0.0f;
          efis_map_local(lat[b], lon[a], &mx, &mz);
          efis_map_offset(mx, mz, &corners[x][z][a][b][0], &corners[x][z][a][b][1]);
        }
    }
  // A transparency that is not a number, as a plug-in may write, hides the picture.
  const float alpha = std::isfinite(navi.efis_weather_alpha) ? std::clamp(navi.efis_weather_alpha, 0.0f, 1.0f) : 0.0f;
  wxr_display.wxr_display_plot_radar(corners, box.left, box.bottom, box.right, box.top, 1, radar_colour, alpha,
                                     radar_picture_precip);
}

bool efis_map_airports(const efis_layers& l, const efis_map_box& box, float range_nm)
{
  // The result tells efis_map_traffic whether the airport layer was drawn, which decides if the
  // ships appear.
  if (!l.airports) return false;
  int type = 0;
  std::int32_t index = -1;
  destination(&type, &index);
  // On the argus type dest stays -1, so a destination airport there goes through the loop and its
  // filters like the others.
  const std::int32_t dest = type == dest_airport && inst.ins_type != inst_EFIS_argus ? index : -1;
  for (const std::int32_t a : apt_lcl_to_wrl) {
    // The destination is left out of the loop so that it is not plotted twice.
    if (a == dest || !in_table(a, vec_apt.size())) continue;
    const vec_apt_struct& ap = vec_apt[static_cast<std::size_t>(a)];
    if (gen_map_airport_passes(ap, veh[0]))
      plot_at(efis_sym_airport, a, ap.runways[0].ctr_lat, ap.runways[0].ctr_lon, box, range_nm);
  }
  // The destination goes last, on top, whatever the filters say.
  if (in_table(dest, vec_apt.size()) && !vec_apt[static_cast<std::size_t>(dest)].runways.empty()) {
    const vec_apt_struct& ap = vec_apt[static_cast<std::size_t>(dest)];
    plot_at(efis_sym_airport, dest, ap.runways[0].ctr_lat, ap.runways[0].ctr_lon, box, range_nm);
  }
  return true;
}

void efis_map_stations(const efis_layers& l, const efis_map_box& box, float range_nm)
{
  int type = 0;
  std::int32_t index = -1;
  destination(&type, &index);
  // Plotting the destination separately shows it even when it is absent from the local lists, but
  // still only while its layer is on.
  if (((type == dest_ndb && l.ndbs) || (type == dest_vor && l.vors)) && in_table(index, vec_nav.size())) {
    const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(index)];
    plot_at(type == dest_vor ? efis_sym_vor : efis_sym_ndb, index, n.lat, n.lon, box, range_nm);
  } else if (type == dest_fix && l.fixes && in_table(index, vec_fix.size())) {
    const vec_fix_struct& f = vec_fix[static_cast<std::size_t>(index)];
    plot_at(efis_sym_fix, index, f.lat, f.lon, box, range_nm);
  }
  // VORs and NDBs share one table, so a single pass sorts them by type.
  if (l.vors || l.ndbs)
    for (const std::int32_t i : nav_lcl_to_wrl) {
      if (!in_table(i, vec_nav.size())) continue;
      const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(i)];
      if (n.type == dest_vor && l.vors)
        plot_at(efis_sym_vor, i, n.lat, n.lon, box, range_nm);
      else if (n.type == dest_ndb && l.ndbs)
        plot_at(efis_sym_ndb, i, n.lat, n.lon, box, range_nm);
    }
  if (l.fixes)
    for (const std::int32_t i : fix_lcl_to_wrl) {
      if (!in_table(i, vec_fix.size())) continue;
      const vec_fix_struct& f = vec_fix[static_cast<std::size_t>(i)];
      plot_at(efis_sym_fix, i, f.lat, f.lon, box, range_nm);
    }
}

void efis_map_traffic(const efis_layers& l, bool airports_drawn, const efis_map_box& box, float range_nm)
{
  if (!l.traffic || flt.empty()) return;
  const int count = std::min(fm_planes_to_handle(), static_cast<int>(flt.size()));
  const int tables = static_cast<int>(sizeof(navi.tcas_dist) / sizeof(navi.tcas_dist[0]));
  // Slot 0 is the user's aircraft and is skipped. The loop also stops at the end of the TCAS
  // tables, which may be shorter than the list of aircraft.
  for (int k = 1; k < count && k < tables; ++k) {
    if (!fm_slot_handled(k)) continue;
    const flt_class& o = flt[static_cast<std::size_t>(k)];
    // The vertical speed is converted to feet per minute: 2.54 m/s gives 500.
    int kind = gen_map_traffic_kind(navi.tcas_alt[k], navi.tcas_dist[k], o.local_vy * fpm_per_ms,
                                    flt[0].onground_any != 0);
    // In target mode the TCAS symbol is replaced, and the selected target gets one of its own.
    if (l.targets) kind = k == flt[0].plane_target_index ? efis_sym_target_sel : efis_sym_target;
    plot_local(kind, k, o.local_x, o.local_z, box, range_nm, l.targets ? 1 : 0);
  }
  if (airports_drawn) {
    plot_local(efis_sym_ship, carrier, boat[carrier].x, boat[carrier].z, box, range_nm);
    plot_local(efis_sym_ship, frigate, boat[frigate].x, boat[frigate].z, box, range_nm);
  }
}

void efis_map_route()
{
  if (flt.empty()) return;
  const xfms_class& p = xfms[0];
  const float b = inst_lit_brightness();
  colr.col_assign(route_colour, b, 0.0f, 0.0f);
  // Both ends of a leg use the aircraft's elevation instead of the plan's; only x and z are used
  // afterwards.
  const double ele = flt[0].ele_mtr;
  for (int i = 1; i < fms_entry_count; ++i) {
    // A leg needs both its ends. With entries 0, 1 and 3 filled and 2 empty, only the leg from 0
    // to 1 is drawn; the gap is not bridged.
    if (p.fms_type[i - 1] == 0 || p.fms_type[i] == 0) continue;
    float x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    geoid.lle_to_xyz(p.fms_lon[i - 1], p.fms_lat[i - 1], ele, x1, y1, z1);
    geoid.lle_to_xyz(p.fms_lon[i], p.fms_lat[i], ele, x2, y2, z2);
    float a = 0, c = 0, d = 0, e = 0;
    efis_map_offset(x1 - x_ref, z1 - z_ref, &a, &c);
    efis_map_offset(x2 - x_ref, z2 - z_ref, &d, &e);
    OGL_line(route_colour, 1.0f, a, c, d, e);
  }
  // Sets the same state the caller uses for its symbols, now that the lines are done.
  OGL_setstate(1, 1, 1, 1, 1, 1);
}
