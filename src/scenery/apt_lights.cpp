#include "scenery/apt_lights.h"

#include "apt/apt_tables.h"
#include "scenery/apt_assets.h"
#include "scenery/apt_obj_string.h"
#include "scenery/ren_extrude_sinks.h"

namespace {

constexpr float edge_spacing_mtr = 60.96f;    // 200 ft
constexpr float edge_offset_mtr = 3.048f;     // 10 ft outside the edge
constexpr float caution_zone_mtr = 609.6f;    // the last 2,000 ft

// Boundary counts as inside; a degenerate side makes the point outside.
bool inside_runway(const REN_runway_t& r, float x, float z)
{
  const float* e[4] = {r.corners[0], r.corners[2], r.corners[3], r.corners[1]};
  for (int k = 0; k < 4; ++k) {
    const float* a = e[k];
    const float* b = e[(k + 1) % 4];
    if (a[0] == b[0] && a[2] == b[2]) return false;
    if ((x - a[0]) * (b[2] - a[2]) - (z - a[2]) * (b[0] - a[0]) > 0.0f) return false;
  }
  return true;
}

void place(REN_extrude_object* sink, int slot, float x, float z, float heading, int probe)
{
  obj_mod_struct* model = airport_light_model(slot);
  if (model != nullptr) sink->extrude_obj(x, 0.0f, z, heading, true, 0.0f, &model, 1, nullptr, nullptr, probe, 0);
}

void edge_lights(const REN_airport_t& airport, const REN_runway_t& r, REN_extrude_object* sink, int probe)
{
  const vec_rwy_struct& rwy = *r.rwy;
  if (rwy.is_sealane() || rwy.is_helipad() || ((rwy.common_flags >> lgt_edge_offset) & lgt_edge_mask) == 0) return;
  if (!(r.length > 0.0f) || !(r.width > 0.0f)) return;
  const float step = edge_spacing_mtr / r.length;
  if (!(step < 1.0f)) return;
  const int m1 = static_cast<int>((rwy.end1_flags >> rwy_markings_offset) & rwy_markings_mask);
  const int m2 = static_cast<int>((rwy.end2_flags >> rwy_markings_offset) & rwy_markings_mask);
  const float *c0 = r.corners[0], *c1 = r.corners[1], *c2 = r.corners[2], *c3 = r.corners[3];
  for (float t = step; t < 1.0f; t += step) {
    const float a = t * r.length, b = (1.0f - t) * r.length;
    const bool C1 = b < caution_zone_mtr && t > 0.5f && m1 >= 2, C2 = a < caution_zone_mtr && t < 0.5f && m2 >= 2;
    const bool D1 = a < rwy.end1_displaced_mtr, D2 = b < rwy.end2_displaced_mtr;
    int slot = light_mirl_ww;
    float heading = r.heading;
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
    for (const float s : {-edge_offset_mtr / r.width, 1.0f + edge_offset_mtr / r.width}) {
      // Across-fraction s from the edge 0-2 toward 1-3, along-fraction t.
      const float ax = c0[0] + (c2[0] - c0[0]) * t, az = c0[2] + (c2[2] - c0[2]) * t;
      const float bx = c1[0] + (c3[0] - c1[0]) * t, bz = c1[2] + (c3[2] - c1[2]) * t;
      const float x = ax + (bx - ax) * s, z = az + (bz - az) * s;
      bool on_other = false;
      for (const REN_runway_t& o : airport.runways)
        if (&o != &r && inside_runway(o, x, z)) on_other = true;
      if (!on_other) place(sink, slot, x, z, heading, probe);
    }
  }
}

}  // namespace

void REN_extrude_airport_lights(const vec_apt_more&, const REN_airport_t& airport, REN_extrude_object* sink,
                                const REN_ytest_buckets*, const REN_ytest_buckets*, const REN_ytest_buckets*, int,
                                const REN_degree* degree, const UTL_geoid* geoid, int probe_tag)
{
  if (sink == nullptr) return;
  for (const REN_runway_t& r : airport.runways) edge_lights(airport, r, sink, probe_tag);
  for (const REN_bezier_placement& p : airport.lights)
    REN_build_obj_string(airport_light_string(p.def_index), p, sink, degree, geoid, probe_tag);
}
