/*
 * Turns runways and taxiway rectangles into four corners in metres on the x/z plane of a local
 * frame, where north is negative z. A runway is laid out from its two projected ends, so its
 * direction needs no heading. An old taxiway piece has just a centre and a heading, so that
 * heading is first turned into the frame's. An index outside the tables gives four zero corners,
 * or leaves the outputs of the runway end look-up untouched.
 */
#include "apt/apt_geometry.h"

#include <cmath>

namespace {

constexpr double deg_to_rad = 3.14159265358979323846 / 180.0;

const vec_rwy_struct* runway_of(int apt, int rwy)
{
  if (apt < 0 || static_cast<std::size_t>(apt) >= vec_apt.size()) return nullptr;
  const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(apt)];
  if (rwy < 0 || static_cast<std::size_t>(rwy) >= a.runways.size()) return nullptr;
  return &a.runways[static_cast<std::size_t>(rwy)];
}

void set(float* c, float x, float y, float z) { c[0] = x, c[1] = y, c[2] = z; }

}  // namespace

void build_rwy_layout(int apt, int rwy, int with_blastpads, float corners[4][3], float elevation,
                      const UTL_geoid* frame)
{
  const vec_rwy_struct* r = runway_of(apt, rwy);
  if (r == nullptr) {
    for (int i = 0; i < 4; ++i) set(corners[i], 0.0f, 0.0f, 0.0f);
    return;
  }
  float x1, y1, z1, x2, y2, z2;
  frame->lle_to_xyz(r->end1_lon, r->end1_lat, elevation, x1, y1, z1);
  frame->lle_to_xyz(r->end2_lon, r->end2_lat, elevation, x2, y2, z2);
  float ux = x2 - x1, uz = z2 - z1;
  const float len = std::sqrt(ux * ux + uz * uz);
  // Ends that coincide have no direction: lay the runway out northward.
  if (len > 0.0f)
    ux /= len, uz /= len;
  else
    ux = 0.0f, uz = -1.0f;
  const float h = r->width_mtr / 2.0f;
  const float b1 = with_blastpads ? r->end1_blastpad_mtr : 0.0f;
  const float b2 = with_blastpads ? r->end2_blastpad_mtr : 0.0f;
  // Travel due north (ux 0, uz -1) gives nx -1 and nz 0, which is west: a 30 m wide runway puts
  // corner 0 15 m west of end 1 and corner 1 15 m east.
  const float nx = uz, nz = -ux;  // left of the direction of travel
  set(corners[0], x1 + h * nx - b1 * ux, y1, z1 + h * nz - b1 * uz);
  set(corners[1], x1 - h * nx - b1 * ux, y1, z1 - h * nz - b1 * uz);
  set(corners[2], x2 + h * nx + b2 * ux, y2, z2 + h * nz + b2 * uz);
  set(corners[3], x2 - h * nx + b2 * ux, y2, z2 - h * nz + b2 * uz);
}

void get_rwy_end(int apt, int rwy, int end, float* x, float* y, float* z, const UTL_geoid* frame)
{
  // Tested here too, because build_rwy_layout would answer with zeros and the elevation below
  // indexes vec_apt directly.
  if (runway_of(apt, rwy) == nullptr) return;
  float c[4][3];
  // Laid out without blast pads, so the middle of a corner pair is the runway end itself and not
  // the end of its pad.
  build_rwy_layout(apt, rwy, 0, c, vec_apt[static_cast<std::size_t>(apt)].elevation_mtr, frame);
  const int a = end == 0 ? 0 : 2;
  if (x != nullptr) *x = (c[a][0] + c[a + 1][0]) / 2.0f;
  if (y != nullptr) *y = (c[a][1] + c[a + 1][1]) / 2.0f;
  if (z != nullptr) *z = (c[a][2] + c[a + 1][2]) / 2.0f;
}

void build_taxi_layout(int, int index, const vec_apt_more& layout, float corners[4][3], float elevation,
                       const UTL_geoid* frame)
{
  if (index < 0 || static_cast<std::size_t>(index) >= layout.old_taxi.size()) {
    for (int i = 0; i < 4; ++i) set(corners[i], 0.0f, 0.0f, 0.0f);
    return;
  }
  const vec_old_taxi_struct& r = layout.old_taxi[static_cast<std::size_t>(index)];
  float cx, cy, cz;
  frame->lle_to_xyz(r.lon, r.lat, elevation, cx, cy, cz);
  // True north at the rectangle turned into the frame's north.
  const double heading =
      (r.heading + (frame->lon_rad / deg_to_rad - r.lon) * std::sin(r.lat * deg_to_rad)) * deg_to_rad;
  // With the frame at longitude 10 and the piece at longitude 11, latitude 30, the correction is
  // (10 - 11) * 0.5, half a degree off the listed heading.
  const double c = std::cos(heading), s = std::sin(heading);
  const double hw = r.width_mtr / 2.0, hl = r.length_mtr / 2.0;
  // Right and rearward offsets of the unturned piece: at heading 0, corner 0 lies at x -hw, z +hl,
  // which is rear left.
  const double offsets[4][2] = {{-hw, hl}, {hw, hl}, {-hw, -hl}, {hw, -hl}};
  for (int i = 0; i < 4; ++i) {
    const double a = offsets[i][0], b = offsets[i][1];
    set(corners[i], static_cast<float>(cx + a * c - b * s), cy, static_cast<float>(cz + a * s + b * c));
  }
}
