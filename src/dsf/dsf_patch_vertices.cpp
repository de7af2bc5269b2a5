/*
 * Turns each terrain vertex of a tile read into the floats of a draw vertex. In the counting pass
 * it only records which positions were last used by a water patch. In the build pass it takes
 * height and normal from a raster if the file has one, otherwise from the vertex itself, then
 * adjusts for airports and tile edges and appends to prim_points. The counting pass must be
 * complete by then, since water vertices look up their shore value in its record.
 */
#include "dsf/dsf_patch_vertices.h"

#include <cmath>
#include <cstring>

#include "dsf/dsf_load_state.h"
#include "dsf/dsf_properties.h"
#include "render/reno.h"
#include "tiles/ren_degree.h"
#include "utl/stats.h"

namespace {

// Vertices whose elevation plane is below this take the sea-level raster.
constexpr double sea_level_cutoff = 2.0;
constexpr float shore_value = 100.0f;
constexpr double mtr_per_deg_lat = 1852.0 * 60.0;
constexpr float deg_to_rad_f = 0.01745329424738884f;

struct raster {
  const unsigned char* data;
  int w, h;
  // Little-endian signed 16-bit sample (c, r); the bytes need not be aligned.
  float at(int c, int r) const
  {
    const unsigned char* p = data + 2 * (static_cast<std::size_t>(r) * w + c);
    // The cast restores the sign: bytes 0xFE 0xFF form 65534, which becomes -2.
    return static_cast<float>(static_cast<std::int16_t>(p[0] | (p[1] << 8)));
  }
  // Bilinear; samples of weight 0 are never read.
  float sample(float fx, float fy) const
  {
    // At fx = 2.25 and a whole fy the weights are 0.75 and 0.25, so neighbouring samples 100 and
    // 200 give 125.
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const float dx = fx - ix, dy = fy - iy;
    float h = 0.0f;
    const float wts[4] = {(1 - dx) * (1 - dy), dx * (1 - dy), (1 - dx) * dy, dx * dy};
    const int cs[4] = {ix, ix + 1, ix, ix + 1}, rs[4] = {iy, iy, iy + 1, iy + 1};
    // On the last column or row the neighbour would lie outside the raster, but its weight is 0
    // there, so skipping it keeps the read in bounds.
    for (int k = 0; k < 4; ++k)
      if (wts[k] != 0.0f) h += wts[k] * at(cs[k], rs[k]);
    return h;
  }
};

// Samples lie on the bounds themselves: lo maps to 0 and hi to n - 1, so with 1201 samples a
// quarter of the way is 300. Values outside are clamped, and equal bounds give the middle.
float pixel(double v, double lo, double hi, int n)
{
  if (hi == lo) return (n - 1) * 0.5f;
  const float f = static_cast<float>((v - lo) * (n - 1) / (hi - lo));
  return f < 0.0f ? 0.0f : (f > n - 1 ? static_cast<float>(n - 1) : f);
}

// A zero vector is left as it is, which avoids dividing by zero.
void normalize(float* v)
{
  const float l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (l > 0.0f) v[0] /= l, v[1] /= l, v[2] /= l;
}

// Elevation and normal from a raster spanning the file's bounds.
float raster_elevation(const DSF_LoadState* s, const raster& r, double lon, double lat, float nrm[3])
{
  const float fx = pixel(lon, s->west, s->east, r.w), fy = pixel(lat, s->south, s->north, r.h);
  const float h = r.sample(fx, fy);
  float lat_c;
  if (r.h - 1 == 0) {
    lat_c = static_cast<float>((s->south + s->north) * 0.5);
  } else {
    lat_c = static_cast<float>(s->south + (s->north - s->south) / (r.h - 1) * fy);
    const float lo = static_cast<float>(std::fmin(s->south, s->north)), hi = static_cast<float>(std::fmax(s->south, s->north));
    lat_c = lat_c < lo ? lo : (lat_c > hi ? hi : lat_c);
  }
  // Metres per column and per row: with 1201 samples each way at latitude 60, mx is about 46.3 and
  // mz about -92.6. mz is negative because north is -z in the tile's frame.
  const float mx = r.w > 1 ? static_cast<float>(mtr_per_deg_lat * std::cos(lat_c * deg_to_rad_f) / (r.w - 1)) : 0.0f;
  const float mz = r.h > 1 ? static_cast<float>(-mtr_per_deg_lat / (r.h - 1)) : 0.0f;
  static const int offs[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // south, east, north, west
  float sum[3] = {0, 0, 0};
  const float cx = fx, cy = fy;
  for (int p = 0; p < 4; ++p) {
    const int* a = offs[p];
    const int* b = offs[(p + 1) % 4];
    float ax = cx + a[0], ay = cy + a[1], bx = cx + b[0], by = cy + b[1];
    auto clampx = [&](float v) { return v < 0 ? 0.0f : (v > r.w - 1 ? static_cast<float>(r.w - 1) : v); };
    auto clampy = [&](float v) { return v < 0 ? 0.0f : (v > r.h - 1 ? static_cast<float>(r.h - 1) : v); };
    ax = clampx(ax), ay = clampy(ay), bx = clampx(bx), by = clampy(by);
    // At the raster's border a clamped neighbour falls onto the centre and spans no facet. Two of
    // the four facets remain on an edge and one in a corner.
    if ((ax == cx && ay == cy) || (bx == cx && by == cy)) continue;
    const float va[3] = {(ax - cx) * mx, r.sample(ax, ay) - h, (ay - cy) * mz};
    const float vb[3] = {(bx - cx) * mx, r.sample(bx, by) - h, (by - cy) * mz};
    float n[3] = {va[1] * vb[2] - va[2] * vb[1], va[2] * vb[0] - va[0] * vb[2], va[0] * vb[1] - va[1] * vb[0]};
    normalize(n);
    // Facet normals are turned upwards before they are summed, otherwise opposite ones would
    // cancel.
    if (n[1] < 0.0f) n[0] = -n[0], n[1] = -n[1], n[2] = -n[2];
    sum[0] += n[0], sum[1] += n[1], sum[2] += n[2];
  }
  normalize(sum);
  std::memcpy(nrm, sum, sizeof sum);
  return h;
}

}  // namespace

// Equal coordinates give equal keys, so a vertex shared by several patches is recognised in both
// passes.
std::uint64_t DSF_position_key(double lon, double lat, double west, double south, double east, double north)
{
  const std::uint64_t x = DSF_tile_fraction((lon - west) / (east - west));
  const std::uint64_t y = DSF_tile_fraction((lat - south) / (north - south));
  return (x << 32) | y;
}

// Corners are tested first, as they also satisfy two edge tests. For the tile at longitude 10,
// latitude 50, the point (11, 51) is north-east, (10.5, 51) is north, and (10.5, 50.999) gives -1,
// because the comparison is exact.
int DSF_edge_code(double lon, double lat, int tile_lon, int tile_lat)
{
  const double S = tile_lat, N = tile_lat + 1.0, W = tile_lon, E = tile_lon + 1.0;
  if (lat == N && lon == E) return tile_dir_ne;
  if (lat == S && lon == E) return tile_dir_se;
  if (lat == N && lon == W) return tile_dir_nw;
  if (lat == S && lon == W) return tile_dir_sw;
  if (lat == N) return tile_dir_n;
  if (lon == E) return tile_dir_e;
  if (lat == S) return tile_dir_s;
  if (lon == W) return tile_dir_w;
  return -1;
}

void DSF_AddPatchVertex(double* p, void* ref)
{
  auto* s = static_cast<DSF_LoadState*>(ref);
  const double lon = p[0], lat = p[1];
  if (s->pass == 0) {
    ++s->prim_vert_count;
    const std::uint64_t key = DSF_position_key(lon, lat, s->west, s->south, s->east, s->north);
    // The last patch to use a position decides: water then land takes it out, land then water
    // leaves it in.
    if (s->cur_is_water)
      s->water_only_points.insert(key);
    else
      s->water_only_points.erase(key);
    return;
  }
  if (s->pass != 1 || s->cur_scene_patch == nullptr) return;
  REN_degree* tile = s->tile;
  const int d = s->cur_coord_depth;
  const bool water = s->cur_is_water;

  double elev = p[2];
  float nrm[3] = {0.0f, 1.0f, 0.0f};
  if (s->elevation_data != nullptr) {
    const bool sea = p[2] < sea_level_cutoff;
    const raster r = sea ? raster{s->sea_level_data, s->sea_level_w, s->sea_level_h}
                         : raster{s->elevation_data, s->elevation_w, s->elevation_h};
    // Without a sea-level raster low vertices lie at sea level, facing up.
    elev = r.data != nullptr ? raster_elevation(s, r, lon, lat, nrm) : 0.0;
  } else {
    nrm[0] = static_cast<float>(p[3]);
    nrm[2] = static_cast<float>(p[4]);
    // The file stores only x and z of the normal; 0.6 and 0 give q = 0.64 and y = 0.8 before
    // rescaling. If x and z alone exceed unit length, q is negative and the root is taken of -q,
    // so no NaN arises.
    const float q = 1.0f - nrm[0] * nrm[0] - nrm[2] * nrm[2];
    nrm[1] = (q >= 0.0f ? std::sqrt(q) : -std::sqrt(-q)) * dsf_normal_rescale.value;
    normalize(nrm);
  }

  float pos[3];
  tile->frame.lle_to_xyz(lon, lat, elev, pos[0], pos[1], pos[2]);
  float apt_elev = 0.0f;
  if (reno.sloped_runways == 0 && s->airport_adjust && tile->handle_airport(pos, &apt_elev)) {
    tile->frame.lle_to_xyz(lon, lat, apt_elev, pos[0], pos[1], pos[2]);
    nrm[0] = 0.0f, nrm[1] = 1.0f, nrm[2] = 0.0f;
  }
  const int edge = DSF_edge_code(lon, lat, tile->lon, tile->lat);
  // Has to follow the airport step, so that the edge receives the vertex's adjusted position and
  // normal.
  if (edge >= 0) tile->handle_edge(edge, static_cast<float>(lon), static_cast<float>(lat), pos, nrm);

  std::vector<float>& out = s->prim_points;
  out.insert(out.end(), pos, pos + 3);
  if (!water) out.insert(out.end(), nrm, nrm + 3);
  const auto shore = [&] {
    return s->water_only_points.count(DSF_position_key(lon, lat, s->west, s->south, s->east, s->north)) ? shore_value
                                                                                                          : 0.0f;
  };
  if (water && d == 5) {
    out.push_back(1.0f);
    out.push_back(shore());
  } else if (water && d == 6) {
    out.push_back(static_cast<float>(p[5]));
    out.push_back(shore());
  } else if ((!water && d >= 6) || (water && d >= 7)) {
    // Planes from 5 upwards go out in pairs, the last one repeated if needed: depth 7 gives p[5],
    // p[6], and depth 8 gives p[5], p[6], p[7], p[7].
    for (int k = 5; k < d; ++k) out.push_back(static_cast<float>(p[k]));
    if (d % 2 == 0) out.push_back(static_cast<float>(p[d - 1]));
  }
}
