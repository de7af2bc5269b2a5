// Building one cloud bucket on a pool worker: puff candidates at the bottom
// and top of every cloud layer in random columns of the cell, each shaped
// by how open the sky is around it, and the radar maps of the cell.
#include "weather/wxr_bucket_3d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>

#include "shell/alerts.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "tex/tman.h"
#include "world/yter.h"
#include "weather/wxr_region.h"

UTL_stat g_res_flat("clouds/flat_res", stat_control, 6.0f);

namespace {

// Highest worker number accepted; each number gets its own terrain probe slot, from 2754 for
// worker 0 to 2786 for worker 32.
constexpr int max_workers = 32;
constexpr int first_probe_slot = 2754;
constexpr int openness_steps = 5;
// Five cloudy probes take 1.05 from an openness of 1 and leave it just below zero; four leave
// 0.16.
constexpr float openness_drop = 0.21f;
constexpr int map_side_full = 512;

// The normal has unit length, except for a degenerate face, where it stays zero.
struct plane {
  double n[3];
  double d;  // inside: n . p + d > 0
};

struct vec3 {
  double x, y, z;
};

// The conversion yields floats; holding them as doubles lets the plane arithmetic below run in
// double precision.
vec3 corner_xyz(const UTL_geoid& f, double lon, double lat, double alt)
{
  float x, y, z;
  f.lle_to_xyz(lon, lat, alt, x, y, z);
  return {x, y, z};
}

// The plane through a, b, c, turned to face inside.
plane face(const vec3& a, const vec3& b, const vec3& c, const vec3& inside)
{
  const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
  const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
  double n[3] = {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
  const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  // Three points in a line give a zero normal. It is left undivided, and then no point can pass
  // the strict inside test.
  if (len > 0.0)
    for (double& v : n) v /= len;
  plane p{{n[0], n[1], n[2]}, -(n[0] * a.x + n[1] * a.y + n[2] * a.z)};
  // Normal and offset flip together, so the plane itself stays put. For a face at y = 100 with the
  // middle at 50, n.y = 1 and d = -100 give -50, so they become -1 and 100.
  if (p.n[0] * inside.x + p.n[1] * inside.y + p.n[2] * inside.z + p.d < 0.0) {
    for (double& v : p.n) v = -v;
    p.d = -p.d;
  }
  return p;
}

// The fourth root that keeps the sign.
float r4(float v) { return v < 0.0f ? -std::pow(-v, 0.25f) : std::pow(v, 0.25f); }

// Each cell draws its own repeatable sequence, whatever thread builds it.
std::uint32_t cell_seed(const wxr_bucket_3d_descrip& d, std::int32_t weather_seed)
{
  std::uint32_t h = 2166136261u;
  for (std::int32_t v : {d.lon_idx, d.alt_idx, d.lat_idx, d.res_level, weather_seed}) {
    h ^= static_cast<std::uint32_t>(v);
    h *= 16777619u;
  }
  // The generator needs a state from 1 to 2147483646; the remainder plus one lands exactly in that
  // range, so no cell gets a state that sticks at zero.
  return h % 2147483646u + 1u;
}

}  // namespace

// The shared pointer keeps the region alive for as long as a queued build holds it.
std::shared_ptr<const wxr_region_class> wxr_bucket_3d_class::current_source() { return wxr_region_snapshot(); }

wxr_bucket_3d_class::wxr_bucket_3d_class(const wxr_bucket_3d_descrip& d, int worker)
{
  // The acquire load makes the region's contents visible along with its pointer. Before one is
  // published the master copy serves.
  const wxr_region_class* r = wxr_region_threaded_access.load(std::memory_order_acquire);
  build(d, worker, r ? *r : wxr_region_master_reference);
}

// The region is only read while the constructor runs; the bucket keeps no reference to it.
wxr_bucket_3d_class::wxr_bucket_3d_class(const wxr_bucket_3d_descrip& d, int worker, const wxr_region_class& region)
{
  build(d, worker, region);
}

void wxr_bucket_3d_class::build(const wxr_bucket_3d_descrip& d, int worker, const wxr_region_class& region)
{
  // The bucket keeps its own copy of the geoid because its coordinates stay tied to it after the
  // global one moves; drawing later compares the two. The copy drops the listeners so that it
  // notifies nobody.
  frame = geoid;
  frame.listeners.clear();
  if (worker > max_workers) __MACIBM_alert(0, "Too many threads", "", "", "", t_crash, __FILE__, __LINE__);
  const int probe_slot = first_probe_slot + std::max(worker, 0);
  // A cell wholly under 1 m or above the ceiling gets no puffs, but its bounds and, when asked
  // for, its maps are still made.
  const bool skip_puffs = d.top_alt < 1.0f || d.base_alt > wxr_bucket_ceiling_m;
  west_lon = d.west_lon;
  east_lon = d.east_lon;
  south_lat = d.south_lat;
  north_lat = d.north_lat;
  base_alt = d.base_alt;
  top_alt = std::min(d.top_alt, wxr_bucket_ceiling_m);
  res_level = d.res_level;

  const float n = region.cloud_pref_number, q = region.cloud_pref_radius, alpha = region.cloud_pref_alpha;
  // More clouds mean smaller ones: n of 0 gives 750, 0.0625 gives 450 and 1 gives 150.
  const float base = std::clamp(750.0f - 600.0f * r4(n), 150.0f, 750.0f);
  const float sf = std::clamp(q * 0.5f + 0.25f, 0.25f, 0.75f);
  // The 0.15 keeps this divisor above zero even when alpha is 0.
  const float at = r4(alpha * alpha * 0.85f + 0.15f);
  // Each level multiplies the size by about 1.87. With n, alpha and q at 1, 1 and 0.5, level 0
  // gives 150 * 0.5 / 1 = 75.
  const float size0 = std::pow(2.0f, 0.9f * static_cast<float>(res_level)) * base * sf / at;

  vec3 c[8];
  for (int k = 0; k < 8; ++k)
    c[k] = corner_xyz(frame, (k & 1) ? east_lon : west_lon, (k & 2) ? north_lat : south_lat,
                      (k & 4) ? top_alt : base_alt);
  x_min = y_min = z_min = 1.0e30f;
  x_max = y_max = z_max = -1.0e30f;
  vec3 mid{0, 0, 0};
  for (const vec3& v : c) {
    x_min = std::min(x_min, static_cast<float>(v.x));
    x_max = std::max(x_max, static_cast<float>(v.x));
    y_min = std::min(y_min, static_cast<float>(v.y));
    y_max = std::max(y_max, static_cast<float>(v.y));
    z_min = std::min(z_min, static_cast<float>(v.z));
    z_max = std::max(z_max, static_cast<float>(v.z));
    mid = {mid.x + v.x / 8, mid.y + v.y / 8, mid.z + v.z / 8};
  }
  // West, east, south, north, bottom, top; corner bits: 1 east, 2 north, 4 top.
  const plane faces[6] = {face(c[0], c[2], c[4], mid), face(c[1], c[3], c[5], mid), face(c[0], c[1], c[4], mid),
                          face(c[2], c[3], c[6], mid), face(c[0], c[1], c[2], mid), face(c[4], c[5], c[6], mid)};
  // The comparison is negated so that a NaN coordinate counts as outside, as does a point exactly
  // on a face.
  auto inside = [&](double x, double y, double z) {
    for (const plane& p : faces)
      if (!(p.n[0] * x + p.n[1] * y + p.n[2] * z + p.d > 0.0)) return false;
    return true;
  };

  if (!skip_puffs) {
    // A first guess of room for 1024 puffs; the vector grows if the cell holds more.
    vertex_scratch.reserve(static_cast<std::size_t>(std::min(1024, wxr_bucket_max_puffs)) * wxr_puff_bytes / 4);
    // The sequence repeats only while the draws keep their order: three for each column, then
    // variant and size for each height that passes the inside test. An added or moved draw changes
    // the puffs that follow.
    std::minstd_rand rng(cell_seed(d, region.wxr_seed));
    auto draw = [&] { return static_cast<float>(static_cast<double>(rng()) / 2147483648.0); };
    // With n at 0.5 the limit is 4218 puffs from at most 1054 columns; with n at 0 it is still 163
    // puffs and 40 columns.
    const int maxp = static_cast<int>((0.99f * n * n + 0.01f) * static_cast<float>(wxr_bucket_max_puffs));
    const int columns = static_cast<int>(static_cast<float>(maxp) * 0.25f);
    // Five steps reach 2.5 times size0. They are turned into degrees for the sideways probes, and
    // the longitude step widens with latitude, doubling at 60 degrees.
    const float step_alt = size0 * 2.5f / openness_steps;
    const float step_lat = step_alt * geoid.deg_per_mtr;
    const float step_lon = step_lat / static_cast<float>(std::cos(frame.lat_rad));
    // Order: east, west, up, down, south, north. The openness values sent to the shader keep it.
    const float dirs[6][3] = {{step_lon, 0, 0}, {-step_lon, 0, 0}, {0, step_alt, 0},
                              {0, -step_alt, 0}, {0, 0, -step_lat}, {0, 0, step_lat}};
    int added = 0;
    for (int col = 0; col < columns && added < maxp; ++col) {
      // Points come from the box around the cell, which is larger than the slanted cell itself, so
      // some columns fall outside and are sorted out by the inside test.
      const double px = x_min + draw() * (x_max - x_min);
      const double py = y_min + draw() * (y_max - y_min);
      const double pz = z_min + draw() * (z_max - z_min);
      double lon, lat, ele;
      frame.xyz_to_lle(px, py, pz, lon, lat, ele);
      const float ty = yter.ret_ter_y_hs(px, pz, probe_slot);
      double glon, glat, g;
      // The terrain query answers in the frame's y, which on a curved earth is not elevation, so
      // the ground point is converted back before it is compared with cloud heights.
      frame.xyz_to_lle(px, ty, pz, glon, glat, g);
      float cloud_rat, type_rat, precip_rat, heights[6];
      int t = 0;
      // Every candidate of the column probes the same places around it (the
      // upward and downward probes stand over the column itself).
      wxr_puf_place column(region, static_cast<float>(lon), static_cast<float>(lat));
      // Places are made on first use and shared by the column's candidates, so it needs at most 20
      // beside its own, however many heights it has.
      std::optional<wxr_puf_place> around[6][openness_steps];
      auto probe_place = [&](int dir, int s) -> wxr_puf_place& {
        if (dirs[dir][0] == 0.0f && dirs[dir][2] == 0.0f) return column;
        std::optional<wxr_puf_place>& p = around[dir][s - 1];
        const float fs = static_cast<float>(s);
        // Steps start at 1, since step 0 would be the column itself; hence the s - 1 in the index
        // above.
        if (!p)
          p.emplace(region, static_cast<float>(lon) + dirs[dir][0] * fs, static_cast<float>(lat) + dirs[dir][2] * fs);
        return *p;
      };
      const int k = column.num_pufs(wxr_puf_layers, static_cast<float>(ele), static_cast<float>(g), &cloud_rat,
                                    &type_rat, &precip_rat, &t, heights, 6);
      for (int i = 0; i < k && added < maxp; ++i) {
        float x, y, z;
        frame.lle_to_xyz(lon, lat, heights[i], x, y, z);
        if (!inside(x, y, z)) continue;
        const float type = static_cast<float>(std::clamp(t - 2, 0, 3));
        // Rounding to float can make a draw exactly 1, which would give a variant of 4 without the
        // limit.
        const float variant = static_cast<float>(std::min(static_cast<int>(draw() * 4.0f), 3));
        float open[6] = {1, 1, 1, 1, 1, 1};
        // Probing in a direction stops once its openness is used up, which saves the remaining
        // lookups.
        for (int dir = 0; dir < 6; ++dir)
          for (int s = 1; s <= openness_steps && open[dir] > 0.0f; ++s) {
            const float fs = static_cast<float>(s);
            probe_place(dir, s).num_pufs(wxr_puf_point, heights[i] + dirs[dir][1] * fs, static_cast<float>(g),
                                         &cloud_rat, &type_rat, &precip_rat, nullptr, nullptr, 0);
            if (cloud_rat > 0.01f) open[dir] -= openness_drop;
          }
        const float size = (draw() * 1.5f + 0.5f) * size0;
        // Less open above than below marks the underside of a layer: the puff is raised by its
        // size, so it sits in the cloud instead of hanging under it. The inside test came earlier,
        // so the top must be checked again.
        if (open[2] < open[3]) y += size;
        if (!(y < y_max)) continue;
        const float shade = std::clamp(1.0f - (type_rat + precip_rat) / 2.0f, 0.0f, 1.0f);
        const float rnd = randrat[puff_count % randrat_size];
        add_a_puff(x, y, z, size, type, variant, static_cast<float>(res_level) < g_res_flat.value, open, shade, rnd);
        ++added;
      }
    }
  }

  // Grows a sphere over the puff centres. From a first puff at 0, one at 10 moves the centre to 5
  // with radius 5; one at 20 then moves it to 10 with radius 10. A puff already covered is
  // skipped, so dist is above zero when divided by.
  if (puff_count > 0) {
    float* p0 = puff_centres.data();
    std::copy(p0, p0 + 3, centre);
    radius = 0.0f;
    for (int i = 0; i < puff_count; ++i) {
      const float* p = p0 + 3 * i;
      const float dx = p[0] - centre[0], dy = p[1] - centre[1], dz = p[2] - centre[2];
      const float dist = std::sqrt(dx * dx + dy * dy + dz * dz);
      if (dist <= radius) continue;
      const float grown = (radius + dist) / 2.0f;
      const float t = (dist - grown) / dist;
      centre[0] += dx * t;
      centre[1] += dy * t;
      centre[2] += dz * t;
      radius = grown;
    }
    // The sphere so far covers centres only; size0 adds a margin for the sprites around them.
    radius += size0;
  }
  sorted_count = puff_count;

  if (res_level >= 3 && res_level <= 5) {
    // The offset keeps the remainder positive for negative cells: -1 gives 3. Cells four apart
    // share a slot. Level 5 ends at slot 966, below the first precipitation slot.
    const int xm = (d.lon_idx + 100000) % 4, zm = (d.lat_idx + 100000) % 4;
    map_tex_slot = wxr_map_tex_first_slot + xm + 4 * zm + 16 * res_level;
    precip_tex_slot = wxr_precip_tex_first_slot + xm + 4 * zm;
  }
  if (d.make_maps) build_maps(region);
}

void wxr_bucket_3d_class::add_a_puff(float x, float y, float z, float size, float type, float variant,
                                     bool shader_sized, const float* openness, float shade, float rnd)
{
  if (size < 0.01f)
    __MACIBM_alert(0, "Trying to draw sprite of no radius!", "", "", "", t_exit, __FILE__, __LINE__);
  // The limit also guards the index type: 16384 puffs have 65536 vertices, the most a 16-bit index
  // can reach.
  if (puff_count >= wxr_bucket_max_puffs) return;
  puff_centres.insert(puff_centres.end(), {x, y, z});
  // Only one of the two carries the size. With w, all four corners sit at the centre and the
  // shader gets the size to spread them; with o, they are spread here into a level square.
  const float o = shader_sized ? 0.0f : size, w = shader_sized ? size : 0.0f;
  static constexpr float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  for (const auto& c : corners) {
    // The draw code's byte offsets depend on this order: position at 0, shade and rnd at 12,
    // openness at 20, type and variant at 44, corner signs at 52, w at 60.
    const float v[wxr_puff_vertex_floats] = {x + c[0] * o, y,           z + c[1] * o, shade,       rnd,
                                             openness[0],  openness[1], openness[2],  openness[3], openness[4],
                                             openness[5],  type,        variant,      c[0],        c[1],
                                             w};
    vertex_scratch.insert(vertex_scratch.end(), std::begin(v), std::end(v));
  }
  ++puff_count;
}

int wxr_precip_index(float precip_rat)
{
  // Ratios of 0.4375, 0.625, 0.8125 and 1 start indices 1 to 4. The negated test sends NaN to 0.
  const float i = (precip_rat - 0.25f) * 5.3333335f;
  if (!(i >= 1.0f)) return 0;
  return i > 4.0f ? 4 : static_cast<int>(i);
}

void wxr_cloud_texel(float type_rat, std::uint8_t out[4])
{
  // Thicker cloud is darker and more opaque: 0 gives white at alpha 0, 0.5 gives grey 191 at full
  // alpha, and 1 gives grey 128.
  const int grey = std::clamp(static_cast<int>(255.0f - 127.0f * type_rat), 128, 255);
  out[0] = out[1] = out[2] = static_cast<std::uint8_t>(grey);
  out[3] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(510.0f * type_rat), 0, 255));
}

void wxr_precip_texel(float precip_rat, std::uint8_t out[4])
{
  static constexpr std::uint8_t col_rad[5][3] = {{0, 0, 0}, {0, 230, 0}, {0, 128, 0}, {255, 255, 0}, {255, 0, 0}};
  const int i = wxr_precip_index(precip_rat);
  for (int c = 0; c < 3; ++c) out[c] = col_rad[i][c];
  // Index 0 is transparent, not black, so what lies under the map shows through.
  out[3] = i == 0 ? 0 : 255;
}

void wxr_bucket_3d_class::build_maps(const wxr_region_class& region)
{
  const int side = std::max(1, static_cast<int>(tman.scale_rat() * map_side_full));
  map_side = side;
  map_pixels.assign(static_cast<std::size_t>(side) * side * 4, 0);
  // Other levels leave the precipitation picture empty, which the loop below and the upload take
  // as none.
  if (res_level == 5) precip_pixels.assign(map_pixels.size(), 0);
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j) {
      // A one-pixel map samples the middle of the cell, since side - 1 would divide by zero.
      float lat = (south_lat + north_lat) / 2.0f, lon = (west_lon + east_lon) / 2.0f;
      if (side > 1) {
        // Row 0 is the south edge and column 0 the west; the last ones lie on the opposite edges.
        // The clamp stops float rounding from sampling just past the cell.
        lat = std::clamp(south_lat + (north_lat - south_lat) / static_cast<float>(side - 1) * static_cast<float>(i),
                         std::min(south_lat, north_lat), std::max(south_lat, north_lat));
        lon = std::clamp(west_lon + (east_lon - west_lon) / static_cast<float>(side - 1) * static_cast<float>(j),
                         std::min(west_lon, east_lon), std::max(west_lon, east_lon));
      }
      float cloud_rat, type_rat, precip_rat, height;
      region.num_pufs_from_region(wxr_puf_column, lon, lat, 0.0f, 0.0f, &cloud_rat, &type_rat, &precip_rat, nullptr,
                                  &height, 1);
      const std::size_t at = (static_cast<std::size_t>(i) * side + j) * 4;
      wxr_cloud_texel(type_rat, &map_pixels[at]);
      if (!precip_pixels.empty()) wxr_precip_texel(precip_rat, &precip_pixels[at]);
    }
}
