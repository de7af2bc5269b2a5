/*
 * Turns an airport's runway flags, pavement rectangles and stored light records into fixtures
 * handed to a sink. REN_extrude_airport_lights runs the pass: beacon and windsocks first, then
 * taxiway edges, each runway's lights, the separate slope indicators and finally the light
 * strings. Positions are worked out as fractions across and along a runway, and most fixtures then
 * go through place_slot, which tests them against the tile's grids or, without terrain, leaves
 * them to be draped. One light_pass carries the sink, the grids and the last terrain triangle
 * through all of this.
 */
#include "scenery/apt_lights.h"

#include <cmath>
#include <vector>

#include "apt/apt_layout.h"
#include "apt/apt_tables.h"
#include "files/nav_data.h"
#include "shell/shell_globals.h"
#include "utl/geoid.h"
#include "scenery/apt_assets.h"
#include "scenery/apt_extrude.h"
#include "scenery/apt_light_place.h"
#include "scenery/apt_obj_string.h"
#include "scenery/ren_extrude_sinks.h"

namespace {

// One airport's light pass: the job's sink, the tile's grids and the
// terrain triangle the pass's lookups share. Without a terrain grid the
// fixtures go to the sink to be draped.
struct light_pass {
  REN_extrude_object* sink;
  const REN_ytest_buckets *terrain, *overlay, *objects;
  // Each terrain lookup tries this triangle first and replaces it on a miss, so it pays to place
  // neighbouring lights one after another.
  const REN_ytest_tri* tri = nullptr;
  // Goes only to the approach bars; place_slot and place_at hand the sink 0 instead.
  int probe_tag = 0;
};

constexpr float edge_spacing_mtr = 60.96f;    // 200 ft
constexpr float edge_offset_mtr = 3.048f;     // 10 ft outside the edge
constexpr float caution_zone_mtr = 609.6f;    // the last 2,000 ft

// An inset of -2 means the same slot serves on and off pavement, while -1 leaves pavement empty.
// Without terrain the inset choice is ignored, the raised slot is draped and the result is 0.
int place_slot(light_pass* pass, int slot, float x, float z, float heading, float seq = 0.0f, int inset = -2)
{
  if (inset == -2) inset = slot;
  if (pass->terrain != nullptr)
    return splat_light_inset(x, apt_no_height, z, 0.0f, 0.0f, heading, slot, inset, seq, pass->sink, pass->terrain,
                             pass->overlay, pass->objects, pass->tri);
  obj_mod_struct* model = airport_light_model(slot);
  if (model != nullptr) pass->sink->extrude_obj(x, 0.0f, z, heading, true, seq, &model, 1, nullptr, nullptr, 0, 0);
  return 0;
}

void edge_lights(const REN_airport_t& airport, const REN_runway_t& r, light_pass* sink)
{
  const vec_rwy_struct& rwy = *r.rwy;
  if (rwy.is_sealane() || rwy.is_helipad() || ((rwy.common_flags >> lgt_edge_offset) & lgt_edge_mask) == 0) return;
  if (!(r.length > 0.0f) || !(r.width > 0.0f)) return;
  // Spacing as a fraction of the length. A 3,000 m runway gets a step of 0.02032 and 49 lights a
  // side, the first one step in from the end; a runway of 60.96 m or less gets none.
  const float step = edge_spacing_mtr / r.length;
  if (!(step < 1.0f)) return;
  const int m1 = static_cast<int>((rwy.end1_flags >> rwy_markings_offset) & rwy_markings_mask);
  const int m2 = static_cast<int>((rwy.end2_flags >> rwy_markings_offset) & rwy_markings_mask);
  const float *c0 = r.corners[0], *c1 = r.corners[1], *c2 = r.corners[2], *c3 = r.corners[3];
  for (float t = step; t < 1.0f; t += step) {
    // Here a is the distance from the end with corners 0 and 1, and b the distance from the other
    // end.
    const float a = t * r.length, b = (1.0f - t) * r.length;
    // The caution zone needs markings of at least 2 at the end the pilot came from, and keeps to
    // the far half. On a 1,000 m runway 609.6 m would reach back to a = 390.4, but t > 0.5 holds
    // it at 500.
    const bool C1 = b < caution_zone_mtr && t > 0.5f && m1 >= 2, C2 = a < caution_zone_mtr && t < 0.5f && m2 >= 2;
    const bool D1 = a < rwy.end1_displaced_mtr, D2 = b < rwy.end2_displaced_mtr;
    int slot = light_mirl_ww;
    float heading = r.heading;
    // The combined cases must come before the single ones, or a light both short of a displaced
    // threshold and in a caution zone would lose one of its two meanings. The far end uses the
    // same models turned by 180 degrees.
    if (D1 && C2)
      slot = light_mirl_ry;
    else if (D2 && C1)
      slot = light_mirl_ry, heading += 180.0f;
    else if (D1)
      slot = light_mirl_rw;
    else if (D2)
      slot = light_mirl_rw, heading += 180.0f;
    else if (C1)
      slot = light_mirl_yw;
    else if (C2)
      slot = light_mirl_yw, heading += 180.0f;
    // Fractions outside 0 to 1 put the lights beyond the edges: on a width of 45 m they are -0.068
    // and 1.068.
    for (const float s : {-edge_offset_mtr / r.width, 1.0f + edge_offset_mtr / r.width}) {
      // Across-fraction s from the edge 0-2 toward 1-3, along-fraction t.
      const float ax = c0[0] + (c2[0] - c0[0]) * t, az = c0[2] + (c2[2] - c0[2]) * t;
      const float bx = c1[0] + (c3[0] - c1[0]) * t, bz = c1[2] + (c3[2] - c1[2]) * t;
      const float x = ax + (bx - ax) * s, z = az + (bz - az) * s;
      // Small airports have no inset edge lights: one on pavement, or on
      // another runway, is left out.
      if (airport.big_airport != 0) {
        // The inset fixture is found by adding 6, so the numbering of the edge slots must keep
        // that distance.
        place_slot(sink, slot, x, z, heading, 0.0f, slot + 6);
        continue;
      }
      bool on_other = false;
      for (const REN_runway_t& o : airport.runways)
        if (&o != &r && apt_inside_quad(o.corners, x, z)) on_other = true;
      if (!on_other) place_slot(sink, slot, x, z, heading, 0.0f, -1);
    }
  }
}


// One end of a runway: (s, f) is s across from the left edge as seen by
// a pilot approaching this end, f along from this end toward the other.
struct end_frame {
  const float *nl, *nr, *fl, *fr;
  // Interpolates across both end edges by s, then between the two points by f. Values outside 0 to
  // 1 extrapolate, which callers use: f = -1 / length is one metre before the end.
  void at(float s, float f, float& x, float& z) const
  {
    const float nx = nl[0] + s * (nr[0] - nl[0]), nz = nl[2] + s * (nr[2] - nl[2]);
    const float fx = fl[0] + s * (fr[0] - fl[0]), fz = fl[2] + s * (fr[2] - fl[2]);
    x = nx + f * (fx - nx);
    z = nz + f * (fz - nz);
  }
};

// The far end takes the corners in reverse, which swaps left and right along with near and far, so
// the same s and f formulas serve both ends.
end_frame frame_of(const REN_runway_t& r, int end)
{
  if (end == 0) return {r.corners[0], r.corners[1], r.corners[2], r.corners[3]};
  return {r.corners[3], r.corners[2], r.corners[1], r.corners[0]};
}

// Beacons and windsocks stand on the terrain; none where it has no triangle.
void place_at(light_pass* pass, obj_mod_struct* model, float x, float z, float heading, float param)
{
  if (model == nullptr) return;
  if (pass->terrain == nullptr) {
    pass->sink->extrude_obj(x, 0.0f, z, heading, true, param, &model, 1, nullptr, nullptr, 0, 0);
    return;
  }
  float y;
  if (y_for_mesh(x, z, pass->terrain, &y, &pass->tri))
    pass->sink->extrude_obj(x, y, z, heading, false, param, &model, 1, nullptr, nullptr, 0, 0);
}

// Takes latitude before longitude, while lle_to_xyz wants longitude first. The y is dropped,
// because fixtures get their height from the terrain.
void local(const UTL_geoid* geoid, double lat, double lon, double ele, float& x, float& z)
{
  float y = 0.0f;
  geoid->lle_to_xyz(lon, lat, ele, x, y, z);
}

void centre_lights(const REN_runway_t& r, light_pass* sink)
{
  const vec_rwy_struct& rwy = *r.rwy;
  if (((rwy.common_flags >> rcls_offset) & 1u) == 0 || !(r.length > 0.0f) || !(r.width > 0.0f)) return;
  // Lights stand every 15.24 m (50 ft), starting one step in from the end; a runway no longer than
  // one step gets none.
  const float step = 15.24f / r.length;
  if (!(step < 1.0f)) return;
  const end_frame e = frame_of(r, 0);
  int k = 0;
  for (float t = step; t < 1.0f; t += step, ++k) {
    const float a = t * r.length, b = (1.0f - t) * r.length;
    const bool odd = (k & 1) != 0;
    // n1 holds in the last 304.8 m before the far end, at every second light in the last 914.4 m,
    // and short of the first end's displaced threshold; n2 is the same from the other end. On
    // 3,000 m, light k = 140 has 851 m left and is even, so n1 is false, while k = 141 with 836 m
    // left sets it.
    const bool n1 = b < 304.8f || (b < 914.4f && odd) || a < rwy.end1_displaced_mtr;
    const bool n2 = a < 304.8f || (a < 914.4f && odd) || b < rwy.end2_displaced_mtr;
    int slot = light_rcls_ww;
    float heading = r.heading;
    if (n1 && n2)
      slot = light_rcls_rr;
    else if (n2)
      slot = light_rcls_rw, heading += 180.0f;
    else if (n1)
      slot = light_rcls_rw;
    float x, z;
    // The row stands half a metre to the right of the centre line as seen from the first end.
    e.at(0.5f + 0.5f / r.width, t, x, z);
    place_slot(sink, slot, x, z, heading);
  }
}

// The glide-slope antennas of a runway's ends from the loaded navaids: a
// glide slope in the loaded window named for this airport and the end
// ("KSEA 16L ..."); a later match replaces an earlier one.
struct antennas {
  // Indexed by runway end; x and z mean something only where found is true.
  bool found[2] = {false, false};
  float x[2] = {}, z[2] = {};
};

antennas find_antennas(const vec_apt_struct* apt, const vec_rwy_struct& rwy, const UTL_geoid* geoid)
{
  antennas out;
  const int app1 = static_cast<int>((rwy.end1_flags >> lgt_app_offset) & lgt_app_mask);
  const int app2 = static_cast<int>((rwy.end2_flags >> lgt_app_offset) & lgt_app_mask);
  // The search is skipped unless at least one end has approach lights. The first six entries of
  // vec_nav are passed over.
  if (apt == nullptr || geoid == nullptr || (app1 == 0 && app2 == 0) || vec_nav.size() <= 6) return out;
  for (std::size_t i = 6; i < vec_nav.size(); ++i) {
    const vec_nav_struct& n = vec_nav[i];
    // The bounds include the window's edges, and the negated tests also drop coordinates that are
    // NaN.
    if (n.type != 6 || !(n.lat >= geoid->south && n.lat <= geoid->north) ||
        !(n.lon >= geoid->west && n.lon <= geoid->east))
      continue;
    // The identifier's own end (a NUL) counts as a character.
    bool same = true;
    for (int k = 0; k < 4 && same; ++k) {
      const char a = apt->icao[k], b = k < static_cast<int>(n.name.size()) ? n.name[static_cast<std::size_t>(k)] : '\0';
      same = a == b;
      if (a == '\0') break;
    }
    // The end is read from fixed places after a four-letter identifier and a space: "KSEA 16L"
    // gives "16" plus "L", while a space in the eighth place leaves just the two digits. Shorter
    // names are skipped before substr could run past them.
    if (!same || n.name.size() < 7) continue;
    std::string id = n.name.substr(5, 2);
    if (n.name.size() > 7 && n.name[7] != ' ') id += n.name[7];
    for (int e = 0; e < 2; ++e)
      if (id == (e == 0 ? rwy.end1_id : rwy.end2_id)) {
        float y;
        geoid->lle_to_xyz(n.lon, n.lat, n.elev_mtr, out.x[e], y, out.z[e]);
        out.found[e] = true;
      }
  }
  return out;
}

// Places what belongs to one end: threshold and end bars, flashers, touchdown zone rows, approach
// bars and slope lights. Everything is set out through frame_of, so the far end needs no code of
// its own beyond its flags, displacement and a heading turned by 180 degrees.
void end_lights(const REN_airport_t& airport, const REN_runway_t& r, int end, light_pass* sink,
                const antennas& gs)
{
  const vec_rwy_struct& rwy = *r.rwy;
  if (!(r.length > 0.0f) || !(r.width > 0.0f)) return;
  const std::uint32_t word = end == 0 ? rwy.end1_flags : rwy.end2_flags;
  const float d = end == 0 ? rwy.end1_displaced_mtr : rwy.end2_displaced_mtr;
  const float h = end == 0 ? r.heading : r.heading + 180.0f;
  const float w = r.width, L = r.length;
  const int markings = static_cast<int>((word >> rwy_markings_offset) & rwy_markings_mask);
  const int app = static_cast<int>((word >> lgt_app_offset) & lgt_app_mask);
  const int gls = static_cast<int>(word & lgt_gls_mask);
  const int reil = static_cast<int>((word >> reil_offset) & reil_mask);
  const bool tdzl = ((word >> tdzl_offset) & 1u) != 0;
  const bool big = airport.big_airport != 0;
  const end_frame e = frame_of(r, end);
  float x, z;

  // Bars: a light every 10 ft across, with gap lights at each edge.
  const int gap = markings == 1 ? 3 : markings >= 2 ? 4 : 0;
  // Whole 10 ft steps that fit the width; 45 m gives n = 14, so 15 lights spread evenly from edge
  // to edge at about 3.2 m. A width under one step gives n = 0, and bar_s then answers the middle
  // instead of dividing by zero.
  const int n = static_cast<int>(w / 3.048f);
  auto bar_s = [n](int i) { return n == 0 ? 0.5f : static_cast<float>(i) / static_cast<float>(n); };
  // The bar stands one metre before the threshold, so with no displacement f is slightly negative
  // and the lights lie just off the runway.
  const float f_thr = (d - 1.0f) / L;
  const int thr_slot = d > 0.0f ? (big ? light_thr_g_hi : light_thr_g) : (big ? light_thr_gr_hi : light_thr_gr);
  for (int i = -4; i <= n + 4; ++i) {
    bool lit;
    // Approach lights light the whole widened bar. Without them a displaced threshold keeps only
    // the lights outside the edges, since aircraft roll over the middle, and a normal one keeps a
    // group at each side: with n = 14 and gap = 3 these are -1 to 1 and 13 to 15. A gap of 0
    // leaves the bar dark.
    if (app != 0)
      lit = true;
    else if (d > 0.0f)
      lit = (i >= -gap && i <= -1) || (i >= n + 1 && i <= n + gap);
    else
      lit = i >= -1 && i <= n + 1 && (i < gap - 1 || i > n + 1 - gap);
    if (!lit) continue;
    e.at(bar_s(i), f_thr, x, z);
    place_slot(sink, thr_slot, x, z, h, 0.0f, d > 0.0f ? light_thr_g_inset : light_thr_gr_inset);
  }
  // A displaced threshold gets a second bar one metre outside the physical end, with the middle
  // left open: for n = 14 and gap = 4, lights 0 to 3 and 11 to 14.
  if (d > 0.0f)
    for (int i = 0; i <= n; ++i) {
      if (!(i < gap || i > n - gap)) continue;
      e.at(bar_s(i), -1.0f / L, x, z);
      place_slot(sink, big ? light_thr_rr_hi : light_thr_rr, x, z, h, 0.0f, light_thr_rr_inset);
    }

  // The flashers 40 ft outside each edge at the threshold.
  const float sl = -12.192f / w, sr = 1.0f + 12.192f / w;
  auto pair = [&](int slot, float left_heading, float right_heading, float seq) {
    e.at(sl, f_thr, x, z);
    place_slot(sink, slot, x, z, left_heading, seq);
    e.at(sr, f_thr, x, z);
    place_slot(sink, slot, x, z, right_heading, seq);
  };
  if (reil == reil_omni) pair(light_reil_omni, h, h, 0.0f);
  // The two flashers are turned 15 degrees away from each other.
  if (reil == reil_uni) pair(light_reil_uni, h - 15.0f, h + 15.0f, 0.0f);
  // The value 605 goes on from the ODALS table, whose bars run from 604 at 300 ft down to 600 at
  // 1,500 ft.
  if (app == app_odals) pair(light_odal_rabbit, h, h, 605.0f);

  if (tdzl) {
    static const float faa[6] = {-13.2468f, -12.4968f, -11.7468f, 11.7468f, 12.4968f, 13.2468f};
    static const float calvert[6] = {-14.024f, -12.5f, -10.976f, 10.976f, 12.5f, 14.024f};
    // Approach types 3 and 4 use the Calvert tables, so the touchdown rows follow the matching
    // spacing. The numbers are metres from the centre line.
    const float* rows = app == 3 || app == 4 ? calvert : faa;
    for (int row = 0; row < 6; ++row)
      for (int ft = 100; ft <= 3000; ft += 100) {
        // Distances count from the displaced threshold, 30 lights to a row from 30.48 m to 914.4
        // m.
        e.at(0.5f + rows[row] / w, (d + 0.3048f * static_cast<float>(ft)) / L, x, z);
        place_slot(sink, light_tdzl, x, z, h);
      }
  }

  const apt_app_light_row* table = apt_app_light_table(app);
  // With terrain the bars share one straight height profile, so they need splat_app_lights rather
  // than a lookup for each light alone. The factor turns the table's feet into metres, and the
  // airport's elevation stands in where no ground is found at the runway end.
  if (table != nullptr && sink->terrain != nullptr)
    splat_app_lights(&r, d, end, h, table, 0.3048f, airport.elevation, sink->sink, sink->terrain, sink->overlay,
                     sink->objects, sink->tri, sink->probe_tag);
  else if (table != nullptr) {
    // Bars straight out from the (displaced) threshold along the centre line.
    float cx, cz, ax, az;
    e.at(0.5f, 0.0f, cx, cz);
    e.at(0.5f, 1.0f, ax, az);
    float ux = cx - ax, uz = cz - az;
    const float len = std::sqrt(ux * ux + uz * uz);
    if (len > 0.0f) ux /= len, uz /= len;
    for (const apt_app_light_row* row = table; row->light >= 0; ++row) {
      // The threshold displacement is taken off here as in splat_app_lights. Lateral offsets are
      // not read, which loses nothing because every table row has 0 there.
      const float m = 0.3048f * row->distance_ft - d;
      place_slot(sink, row->light, cx + ux * m, cz + uz * m, h, row->sequence);
    }
  }

  if (gls == gls_vasi || gls == gls_papi || gls == gls_shuttle_papi) {
    // The slope is stored as a fraction of the full scale: a field of all ones means
    // gls_angle_full_scale_deg.
    const float angle = static_cast<float>((word >> gls_slope_offset) & rwy_fraction_mask) *
                        gls_angle_full_scale_deg / static_cast<float>(rwy_fraction_mask);
    // Without a known antenna the units stand 200 m past the threshold, so a displacement of 100 m
    // on 3,000 m gives 0.1.
    float f_ref = (d + 200.0f) / L;
    if (gs.found[end]) {
      // Abreast of the antenna: the foot of its perpendicular on the centre line.
      float cx, cz, ox, oz;
      e.at(0.5f, 0.0f, cx, cz);
      e.at(0.5f, 1.0f, ox, oz);
      const float ax = ox - cx, az = oz - cz, len = std::sqrt(ax * ax + az * az);
      // The dot product with the centre line, divided by its length, is the distance along the
      // runway; dividing by L makes it a fraction for e.at.
      if (len > 0.0f) f_ref = std::fabs(((gs.x[end] - cx) * ax + (gs.z[end] - cz) * az) / len) / L;
    }
    if (gls == gls_vasi) {
      // Two bars 75 m before and after the reference point, each with units 18 m and 20 m outside
      // the left edge. The angle travels in the sequence argument: a 3 degree slope sets the near
      // bar to 2.5 and the far bar to 3.5.
      for (const float df : {-75.0f, 75.0f})
        for (const float m : {-20.0f, -18.0f}) {
          e.at(m / w, f_ref + df / L, x, z);
          place_slot(sink, light_papi, x, z, h, angle + (df < 0.0f ? -0.5f : 0.5f));
        }
    } else {
      // Four units outside the left edge, with the lowest angle farthest out: a 3 degree slope
      // gives 2.5, 2.8, 3.2 and 3.5. The shuttle form ignores the stored slope and centres on 20
      // degrees.
      static const float at[4] = {-34.0f, -26.0f, -18.0f, -10.0f};
      static const float by[4] = {-0.5f, -0.2f, 0.2f, 0.5f};
      for (int k = 0; k < 4; ++k) {
        e.at(at[k] / w, f_ref, x, z);
        place_slot(sink, light_papi, x, z, h, gls == gls_shuttle_papi ? 20.0f + by[k] : angle + by[k]);
      }
    }
  }
}

void lighting_object(const vec_papi_struct& p, double ele, const UTL_geoid* geoid, light_pass* sink)
{
  float px, pz;
  local(geoid, p.lat, p.lon, ele, px, pz);
  const float a = p.heading * 0.017453294f;
  // Unit vectors to the right and ahead in x and z: heading 0 has +x to the right and -z ahead,
  // heading 90 has +z to the right and +x ahead.
  const float rx = std::cos(a), rz = std::sin(a), fx = std::sin(a), fz = -std::cos(a);
  const float g = p.angle;
  auto unit = [&](int slot, float right, float fwd, float seq) {
    place_slot(sink, slot, px + right * rx + fwd * fx, pz + right * rz + fwd * fz, p.heading, seq);
  };
  switch (p.type) {
    // The same layout as a runway VASI, but centred on the stored position, with units one metre
    // to either side.
    case 1:
      unit(light_papi, -1.0f, -75.0f, g - 0.5f), unit(light_papi, 1.0f, -75.0f, g - 0.5f);
      unit(light_papi, -1.0f, 75.0f, g + 0.5f), unit(light_papi, 1.0f, 75.0f, g + 0.5f);
      break;
    case 3:
    case 5:
      unit(light_papi, -12.0f, 0.0f, g - 0.5f), unit(light_papi, -4.0f, 0.0f, g - 0.2f);
      unit(light_papi, 4.0f, 0.0f, g + 0.2f), unit(light_papi, 12.0f, 0.0f, g + 0.5f);
      break;
    case 4:
      // The mirror image of types 3 and 5: the lowest angle stands on the right instead of the
      // left.
      unit(light_papi, 12.0f, 0.0f, g - 0.5f), unit(light_papi, 4.0f, 0.0f, g - 0.2f);
      unit(light_papi, -4.0f, 0.0f, g + 0.2f), unit(light_papi, -12.0f, 0.0f, g + 0.5f);
      break;
    case 6: unit(light_vasi3, 0.0f, 0.0f, g); break;
    case 7: unit(light_rway_guard, 0.0f, 0.0f, g); break;
    default: break;
  }
}

// Old-style taxiway rectangles with blue edges: a light every 30 m or so
// along each side, at least four to a long side.
void blue_edges(const REN_airport_t& airport, light_pass* sink)
{
  for (const REN_pavement_t& p : airport.pavements) {
    if (p.blue_lights == 0) continue;
    const float* P[4] = {p.corners[0], p.corners[1], p.corners[2], p.corners[3]};
    auto count = [](const float* a, const float* b) {
      const float dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
      const float m = std::trunc(std::sqrt(dx * dx + dy * dy + dz * dz) / 30.0f);
      // Returns the number of spans, not lights, held between 3 and 100: 200 m gives 6 spans of
      // 33.3 m and 7 lights, and 50 m gives 3. The m == m test catches NaN, which must not reach
      // the cast.
      return m < 3.0f || !(m == m) ? 3 : m > 100.0f ? 100 : static_cast<int>(m);
    };
    auto light = [&](const float* a, const float* b, float t) {
      const float x = a[0] + (b[0] - a[0]) * t, z = a[2] + (b[2] - a[2]) * t;
      if (sink->terrain != nullptr) {
        // Passing &p as the owner lets the light stand on its own rectangle while any other piece
        // or runway refuses it.
        splat_light_check_pavement(x, z, 0.0f, light_taxi_edge, light_taxi_edge, 0.0f, &p, airport, sink->sink,
                                   sink->terrain, sink->overlay, sink->objects, sink->tri);
        return;
      }
      // Without terrain the same refusals are made by hand from the corner quads.
      for (const REN_runway_t& r : airport.runways)
        if (apt_inside_quad(r.corners, x, z)) return;
      for (const REN_pavement_t& o : airport.pavements) {
        if (&o == &p) continue;
        if (apt_inside_quad(o.corners, x, z)) return;
      }
      place_slot(sink, light_taxi_edge, x, z, 0.0f);
    };
    // One side sets the count for both of its pair, so the lights stand opposite each other.
    const int m1 = count(P[0], P[2]);
    for (int i = 0; i <= m1; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(m1);
      light(P[0], P[2], t), light(P[1], P[3], t);
    }
    const int m2 = count(P[0], P[1]);
    // Starts at 1 and stops before m2, because the long sides have already lit the corners.
    for (int i = 1; i < m2; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(m2);
      light(P[0], P[1], t), light(P[2], P[3], t);
    }
  }
}

void helipad_edges(const REN_runway_t& r, light_pass* sink)
{
  const vec_rwy_struct& rwy = *r.rwy;
  if (!rwy.is_helipad() || ((rwy.common_flags >> lgt_edge_offset) & lgt_edge_mask) != edge_helipad) return;
  const end_frame e = frame_of(r, 0);
  for (const float s : {0.0f, 0.5f, 1.0f})
    for (const float f : {0.0f, 0.5f, 1.0f}) {
      // Leaves out the centre of the 3 by 3 grid, so eight lights mark the corners and the middles
      // of the sides. Comparing floats for equality is sound here, as both values are exact
      // literals.
      if (s == 0.5f && f == 0.5f) continue;
      float x, z;
      e.at(s, f, x, z);
      place_slot(sink, light_helipad_edge, x, z, 0.0f);
    }
}

}  // namespace

// Returns a list of bars ordered by distance and closed by a row whose light is -1, or null for a
// type without a layout. The pointer belongs to the function and stays valid, since the tables are
// built once at the first call and not changed after.
const apt_app_light_row* apt_app_light_table(int app_type)
{
  struct tables {
    std::vector<apt_app_light_row> alsf1, alsf2, calvert1, calvert2, mals, malsf, malsr, sals, odals, rail;
  };
  static const tables t = [] {
    tables o;
    auto row = [](std::vector<apt_app_light_row>& v, int slot, float ft, float seq = 0.0f) {
      v.push_back({slot, ft, 0.0f, seq});
    };
    // Both ends are included, so 300 to 900 makes seven bars.
    auto span = [&](std::vector<apt_app_light_row>& v, int slot, int from, int to) {
      for (int ft = from; ft <= to; ft += 100) row(v, slot, static_cast<float>(ft));
    };
    // The sequence number falls as the distance grows, from 1514 at 1,000 ft to 1500 at 2,400 ft.
    auto rabbits = [&](std::vector<apt_app_light_row>& v) {
      row(v, light_faa_5c_rabbit_8, 1000.0f, 1514.0f);
      for (int ft = 1100, seq = 1513; ft <= 2400; ft += 100, --seq)
        row(v, light_faa_5c_rabbit, static_cast<float>(ft), static_cast<float>(seq));
    };
    row(o.alsf1, light_faa_5r, 100.0f), row(o.alsf1, light_faa_5cr_3r, 200.0f);
    span(o.alsf1, light_faa_5c, 300, 900), rabbits(o.alsf1);
    span(o.alsf2, light_faa_5c_3r, 100, 400), row(o.alsf2, light_faa_5c_4_3r, 500.0f);
    span(o.alsf2, light_faa_5c_3r, 600, 900), rabbits(o.alsf2);
    auto calvert_far = [&](std::vector<apt_app_light_row>& v) {
      span(v, light_calvert_2c, 1100, 1400), row(v, light_calvert_2c_6, 1500.0f);
      span(v, light_calvert_2c, 1600, 1900), row(v, light_calvert_3c_7, 2000.0f);
      span(v, light_calvert_3c, 2100, 2400), row(v, light_calvert_3c_8, 2500.0f);
      span(v, light_calvert_3c, 2600, 3000);
    };
    span(o.calvert1, light_calvert_1c, 100, 400), row(o.calvert1, light_calvert_1c_4, 500.0f);
    span(o.calvert1, light_calvert_1c, 600, 900), row(o.calvert1, light_calvert_1c_5, 1000.0f);
    calvert_far(o.calvert1);
    span(o.calvert2, light_calvert_5c_3r, 100, 400), row(o.calvert2, light_calvert_5c_4_3r, 500.0f);
    span(o.calvert2, light_calvert_5c_3r, 600, 900), row(o.calvert2, light_calvert_5c_5, 1000.0f);
    calvert_far(o.calvert2);
    // These three layouts share their first four bars; the rows after that add the flashers that
    // tell them apart.
    for (const float ft : {200.0f, 400.0f, 600.0f, 800.0f}) {
      row(o.mals, light_faa_5c, ft), row(o.malsf, light_faa_5c, ft), row(o.malsr, light_faa_5c, ft);
    }
    row(o.mals, light_faa_5c_5, 1000.0f), row(o.mals, light_faa_5c, 1200.0f), row(o.mals, light_faa_5c, 1400.0f);
    row(o.malsf, light_faa_5c_rabbit_5, 1000.0f, 302.0f), row(o.malsf, light_faa_5c_rabbit, 1200.0f, 301.0f);
    row(o.malsf, light_faa_5c_rabbit, 1400.0f, 300.0f);
    row(o.malsr, light_faa_5c_5, 1000.0f), row(o.malsr, light_faa_5c, 1200.0f), row(o.malsr, light_faa_5c, 1400.0f);
    // The flasher rows are computed: malsr carries on from 1,600 to 2,400 ft and rail runs from
    // 200 to 1,000 ft, both with 504 down to 500.
    for (int k = 0; k < 5; ++k) {
      row(o.malsr, light_rail_rabbit, 1600.0f + 200.0f * k, 504.0f - k);
      row(o.odals, light_odal_rabbit, 300.0f + 300.0f * k, 604.0f - k);
      row(o.rail, light_rail_rabbit, 200.0f + 200.0f * k, 504.0f - k);
    }
    row(o.sals, light_faa_5r, 100.0f), row(o.sals, light_faa_5cr_3r, 200.0f);
    span(o.sals, light_faa_5c, 300, 900), row(o.sals, light_faa_5c_8, 1000.0f);
    span(o.sals, light_faa_5c, 1100, 1500);
    // Readers loop until a negative light, so a list without this row would be read past its end.
    for (auto* v : {&o.alsf1, &o.alsf2, &o.calvert1, &o.calvert2, &o.mals, &o.malsf, &o.malsr, &o.sals, &o.odals,
                    &o.rail})
      v->push_back({-1, 0.0f, 0.0f, 0.0f});
    return o;
  }();
  switch (app_type) {
    case 1: return t.alsf1.data();
    case 2: return t.alsf2.data();
    case 3: return t.calvert1.data();
    case 4: return t.calvert2.data();
    case 5:
    case 9: return t.malsr.data();
    case 6:
    case 10: return t.malsf.data();
    case 7:
    case 11: return t.mals.data();
    case 8: return t.sals.data();
    case 12: return t.odals.data();
    case 13: return t.rail.data();
    default: return nullptr;
  }
}

void REN_extrude_airport_lights(const vec_apt_more& more, const REN_airport_t& airport, REN_extrude_object* sink,
                                const REN_ytest_buckets* terrain, const REN_ytest_buckets* overlay,
                                const REN_ytest_buckets* objects, int, const REN_degree* degree,
                                const UTL_geoid* geoid, int probe_tag)
{
  if (sink == nullptr) return;
  light_pass pass{sink, terrain, overlay, objects, nullptr, probe_tag};
  // An index out of range leaves apt null: no beacon and no antenna search, and the elevation
  // falls back to 0.
  const vec_apt_struct* apt = airport.apt_index >= 0 && airport.apt_index < static_cast<int>(vec_apt.size())
                                  ? &vec_apt[static_cast<std::size_t>(airport.apt_index)]
                                  : nullptr;
  const double ele = apt != nullptr ? apt->elevation_mtr : 0.0;
  // A beacon within 0.01 degrees of zero in both latitude and longitude counts as having no
  // position and is left out.
  if (apt != nullptr && geoid != nullptr && apt->beacon_type != beacon_none &&
      !(std::fabs(static_cast<float>(apt->beacon_lat)) <= 0.01f &&
        std::fabs(static_cast<float>(apt->beacon_lon)) <= 0.01f)) {
    obj_mod_struct* beacon = nullptr;
    switch (apt->beacon_type) {
      case beacon_airport: beacon = airport.big_airport != 0 ? ren.beacon_airport_big : ren.beacon_airport; break;
      case beacon_seaplane: beacon = ren.beacon_seaport; break;
      case beacon_heliport: beacon = ren.beacon_heliport; break;
      case beacon_military: beacon = ren.beacon_mil; break;
      default: break;
    }
    float x, z;
    local(geoid, apt->beacon_lat, apt->beacon_lon, ele, x, z);
    // The airport's index goes along as the model's parameter. An unlisted beacon type leaves the
    // model null, which place_at ignores.
    place_at(&pass, beacon, x, z, 0.0f, static_cast<float>(airport.apt_index));
  }
  if (geoid != nullptr)
    for (const vec_soc_struct& sock : more.socks) {
      float x, z;
      local(geoid, sock.lat, sock.lon, ele, x, z);
      place_at(&pass, sock.lit != 0 ? ren.windsock_lit : ren.windsock, x, z, 0.0f,
               static_cast<float>(airport.apt_index));
    }
  blue_edges(airport, &pass);
  for (const REN_runway_t& r : airport.runways) {
    if (r.rwy == nullptr) continue;
    helipad_edges(r, &pass);
    // On a sealane the centre line light bit asks for buoys instead. They need terrain, because
    // splat_buoy has to find water under each one.
    if (r.rwy->is_sealane() && ((r.rwy->common_flags >> rcls_offset) & 1u) != 0 && terrain != nullptr &&
        r.length > 0.0f && r.width > 0.0f) {
      // Buoys 10 ft outside both edges, a pair every 200 m or so.
      int n = static_cast<int>(r.length / 200.0f);
      // Holds the spans between 2 and 20: 3,000 m gives 15 spans and 16 pairs, while 300 m is
      // raised from 1 span to 2.
      n = n <= 1 ? 2 : n > 20 ? 20 : n;
      const end_frame e = frame_of(r, 0);
      for (int i = 0; i <= n; ++i)
        for (const float s : {-3.048f / r.width, 1.0f + 3.048f / r.width}) {
          float x, z;
          e.at(s, static_cast<float>(i) / static_cast<float>(n), x, z);
          splat_buoy(x, z, sink, terrain, overlay, objects);
        }
    }
    // Helipads and sealanes are finished at this point; the lights below assume a land runway with
    // two ends.
    if (r.rwy->is_helipad() || r.rwy->is_sealane()) continue;
    edge_lights(airport, r, &pass);
    centre_lights(r, &pass);
    // One search serves both ends, so the navaid list is scanned once per runway.
    const antennas gs = find_antennas(apt, *r.rwy, geoid);
    end_lights(airport, r, 0, &pass, gs);
    end_lights(airport, r, 1, &pass, gs);
  }
  if (geoid != nullptr)
    for (const vec_papi_struct& p : more.papis) lighting_object(p, ele, geoid, &pass);
  light_object_placement_helper strings;
  strings.sink = sink, strings.terrain = terrain, strings.objects = objects, strings.overlay = overlay;
  // The helper shares the pass's cached triangle by address and must not be used after pass is
  // gone.
  strings.tri = &pass.tri;
  // Strings go through the helper only when there is terrain to set them on; otherwise the sink
  // gets them directly.
  REN_extrude_object* string_sink = terrain != nullptr ? static_cast<REN_extrude_object*>(&strings) : sink;
  for (const REN_bezier_placement& p : airport.lights)
    REN_build_obj_string(airport_light_string(p.def_index), p, string_sink, degree, geoid, probe_tag);
}
