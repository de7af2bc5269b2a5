/*
 * Computes normals, merges equal vertices, interpolates attributes over a triangle and builds
 * latitude/longitude patches of a sphere. The normal functions share face_normal, which fixes the
 * winding convention: flat faces copy its result, while strips and indexed meshes blend it across
 * neighbours. Strides count floats, not bytes, and the functions write into storage the caller
 * lays out. For a sphere patch, the two make functions size their storage with the count functions
 * and then hand it to OGL_fill_sphere_section, so the counts and the fill loops must change
 * together.
 */
#include "ogl/ogl_mesh_utils.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "ogl/ogl_xdl.h"
#include "utl/geoid.h"

namespace {

// (p2 - p0) x (p1 - p0), made unit; a degenerate face points up, so a
// triangle running clockwise seen from above faces up.
void face_normal(const float* p0, const float* p1, const float* p2, float out[3])
{
  // With p0 at the origin, p1 = (0, 0, -1) and p2 = (1, 0, 0), a x b is (0, 1, 0). Swapping p1 and
  // p2 would flip the normal.
  const float a[3] = {p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
  const float b[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
  const float len = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
  if (len == 0.0f) {
    out[0] = 0.0f;
    out[1] = 1.0f;
    out[2] = 0.0f;
    return;
  }
  out[0] /= len;
  out[1] /= len;
  out[2] /= len;
}

void put3(float* dst, const float src[3])
{
  dst[0] = src[0];
  dst[1] = src[1];
  dst[2] = src[2];
}

// Same normal on each vertex of a face of `group` vertices.
void calc_flat_normals(const float* vertices, float* normals, int count, int stride, int group)
{
  // A trailing group that is not complete keeps whatever normals it had. For quads the first three
  // vertices decide, so the fourth is assumed to lie in their plane.
  for (int v = 0; v + group <= count; v += group) {
    const float* p = vertices + std::size_t(v) * stride;
    float n[3];
    face_normal(p, p + stride, p + 2 * stride, n);
    for (int k = 0; k < group; ++k) put3(normals + std::size_t(v + k) * stride, n);
  }
}

// Gives each vertex the index of the first one that compares equal to it, and keeps just that
// first one. If the third of three vertices equals the first, the indices are 0, 1, 0 and two
// pointers are kept. Those pointers lead into the caller's array, which must outlive them.
template <typename Ptr>
void index_vertices(Ptr vertices, int count, int stride, int compare_count,
                    std::vector<Ptr>& out_vertices, std::vector<int>& out_indices)
{
  out_vertices.clear();
  out_indices.clear();
  out_indices.reserve(count);
  std::map<const float*, int, compare_typed_ptr<float>> table{
      compare_typed_ptr<float>(compare_count)};
  for (int v = 0; v < count; ++v) {
    Ptr p = vertices + std::size_t(v) * stride;
    // The candidate index is the current output size, which is right only if the vertex is new; an
    // existing entry keeps its own index.
    const auto [it, added] = table.try_emplace(p, static_cast<int>(out_vertices.size()));
    if (added) out_vertices.push_back(p);
    out_indices.push_back(it->second);
  }
}

// Even steps from lo to hi over n, clamped between the two; the midpoint
// when n is 0.
double span_step(double lo, double hi, int i, int n)
{
  if (n == 0) return (lo + hi) * 0.5;
  // From 10 to 20 with n = 4, i = 1 gives 12.5. The clamp keeps rounding from carrying the last
  // step past the edge, and min and max let the range run downwards too.
  const double v = lo + (hi - lo) / n * i;
  return std::clamp(v, std::min(lo, hi), std::max(lo, hi));
}

struct dvec3 {
  double x, y, z;
};

// The point at lat/lon (degrees) and altitude in the frame whose origin is
// the reference point on the planet's surface.
dvec3 sphere_point(const UTL_geoid& frame, double lon_deg, double lat_deg, double altitude)
{
  constexpr double deg_to_rad = 3.14159265358979323846 / 180.0;
  const double r = frame.radius;
  const double rp = r + altitude;
  const double phi = lat_deg * deg_to_rad;
  const double dl = lon_deg * deg_to_rad - frame.lon_rad;
  // big_x and big_z are offsets from the reference point, in the equatorial plane and along the
  // polar axis (southward positive). Turning them by the reference latitude yields y up and z
  // south, while x is east. Straight above the reference point at altitude h they are h * cos_lat
  // and -h * sin_lat, and the result is (0, h, 0).
  const double big_x = rp * std::cos(phi) * std::cos(dl) - r * frame.cos_lat;
  const double big_z = r * frame.sin_lat - rp * std::sin(phi);
  return {rp * std::cos(phi) * std::sin(dl), big_x * frame.cos_lat - big_z * frame.sin_lat,
          big_x * frame.sin_lat + big_z * frame.cos_lat};
}

// A zero vector comes back unchanged, which callers get for a tangent between two equal points.
dvec3 unit_or_same(dvec3 v)
{
  const double len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (len > 0.0) return {v.x / len, v.y / len, v.z / len};
  return v;
}

}  // namespace

void OGL_up_normals(float* normals, int count, int stride)
{
  static constexpr float up[3] = {0.0f, 1.0f, 0.0f};
  for (int v = 0; v < count; ++v) put3(normals + std::size_t(v) * stride, up);
}

void OGL_calc_tri_normals(const float* vertices, float* normals, int count, int stride)
{
  calc_flat_normals(vertices, normals, count, stride, 3);
}

void OGL_calc_quad_normals(const float* vertices, float* normals, int count, int stride)
{
  calc_flat_normals(vertices, normals, count, stride, 4);
}

// Smooths along the strip: both vertices of an inner pair get the mean of the quads on either
// side, and the end pairs get the normal of their single quad. An odd last vertex is ignored, and
// with fewer than two pairs nothing is written.
void OGL_calc_quad_strip_normals(const float* vertices, float* normals, int count, int stride)
{
  const int pairs = count / 2;
  if (pairs < 2) return;
  auto vert = [&](int pair, int side) { return vertices + std::size_t(2 * pair + side) * stride; };
  auto norm = [&](int pair, int side) { return normals + std::size_t(2 * pair + side) * stride; };
  // Quad k lies between pairs k and k + 1; three of its four corners define the normal.
  auto quad_normal = [&](int k, float out[3]) { face_normal(vert(k, 0), vert(k, 1), vert(k + 1, 0), out); };

  float prev[3];
  quad_normal(0, prev);
  put3(norm(0, 0), prev);
  put3(norm(0, 1), prev);
  for (int j = 1; j < pairs - 1; ++j) {
    float cur[3];
    quad_normal(j, cur);
    float out[3];
    // A negative dot product means the two quads turn by more than 90 degrees. At exactly 90, (0,
    // 1, 0) and (1, 0, 0) still blend, to about (0.707, 0.707, 0).
    if (prev[0] * cur[0] + prev[1] * cur[1] + prev[2] * cur[2] < 0.0f) {
      put3(out, prev);  // folded back: averaging would cancel out
    } else {
      out[0] = prev[0] + cur[0];
      out[1] = prev[1] + cur[1];
      out[2] = prev[2] + cur[2];
      const float len = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
      if (len > 0.0f) {
        out[0] /= len;
        out[1] /= len;
        out[2] /= len;
      }
    }
    put3(norm(j, 0), out);
    put3(norm(j, 1), out);
    // Carry the quad's own normal forward, not the blended one, or smoothing would spread down the
    // strip.
    put3(prev, cur);
  }
  put3(norm(pairs - 1, 0), prev);
  put3(norm(pairs - 1, 1), prev);
}

void OGL_calc_tri_mesh_normals(std::vector<float*>::const_iterator vertices_begin,
                               std::vector<float*>::const_iterator vertices_end,
                               std::vector<int>::const_iterator indices_begin,
                               std::vector<int>::const_iterator indices_end, int /*unused*/,
                               int normal_offset)
{
  // The sums below start from zero, so old normals must be cleared first, including those of
  // vertices no triangle uses.
  for (auto v = vertices_begin; v != vertices_end; ++v) std::fill_n(*v + normal_offset, 3, 0.0f);

  // Every face counts the same, whatever its area.
  for (auto i = indices_begin; indices_end - i >= 3; i += 3) {
    // Indices are relative to vertices_begin and are not range-checked. One or two left over at
    // the end are ignored.
    float* p0 = vertices_begin[i[0]];
    float* p1 = vertices_begin[i[1]];
    float* p2 = vertices_begin[i[2]];
    float n[3];
    face_normal(p0, p1, p2, n);
    for (float* p : {p0, p1, p2})
      for (int k = 0; k < 3; ++k) p[normal_offset + k] += n[k];
  }

  for (auto v = vertices_begin; v != vertices_end; ++v) {
    float* n = *v + normal_offset;
    // A vertex in no triangle, or whose face normals cancel exactly, points up instead of being
    // divided by zero.
    if (n[0] == 0.0f && n[1] == 0.0f && n[2] == 0.0f) {
      n[1] = 1.0f;
      continue;
    }
    const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // Very small components can be nonzero and still square to zero; such a normal is left as it
    // is.
    if (len > 0.0f) {
      n[0] /= len;
      n[1] /= len;
      n[2] /= len;
    }
  }
}

void OGL_index(const float* vertices, int count, int stride, int compare_count,
               std::vector<const float*>& out_vertices, std::vector<int>& out_indices)
{
  index_vertices(vertices, count, stride, compare_count, out_vertices, out_indices);
}

void OGL_index(float* vertices, int count, int stride, int compare_count,
               std::vector<float*>& out_vertices, std::vector<int>& out_indices)
{
  index_vertices(vertices, count, stride, compare_count, out_vertices, out_indices);
}

// Replaces components first to end - 1 of each vertex with the values the triangle a, b, c has at
// that vertex's x and z; height plays no part in the weights. Outside the triangle some weights
// are negative, so the values are extrapolated.
void OGL_bathy_interp(const float* a, const float* b, const float* c, float* vertices, int count,
                      int stride, int first, int end)
{
  for (int v = 0; v < count; ++v) {
    float* p = vertices + std::size_t(v) * stride;
    // The triangle is read afresh for each vertex: the output may be it.
    const double area =
        ((double(b[0]) - a[0]) * (double(c[2]) - b[2]) - (double(b[2]) - a[2]) * (double(c[0]) - b[0])) / 2.0;
    // A triangle with no extent in x and z has no weights, so a's values are used.
    if (area == 0.0) {
      for (int k = first; k < end; ++k) p[k] = a[k];
      continue;
    }
    const double px = p[0];
    const double pz = p[2];
    // Each weight is the signed area of the part opposite its corner over the whole, so either
    // winding works. With a, b, c at (x, z) = (0, 0), (1, 0), (0, 1), the point (0.25, 0.25) gets
    // 0.5, 0.25 and 0.25. All three are found before writing, since the range may include x or z.
    const double wa = ((pz - c[2]) * (double(c[0]) - b[0]) - (double(c[2]) - b[2]) * (px - c[0])) / 2.0 / area;
    const double wb = ((double(a[0]) - c[0]) * (pz - a[2]) - (double(a[2]) - c[2]) * (px - a[0])) / 2.0 / area;
    const double wc = ((pz - b[2]) * (double(b[0]) - a[0]) - (px - b[0]) * (double(b[2]) - a[2])) / 2.0 / area;
    for (int k = first; k < end; ++k) p[k] = static_cast<float>(wa * a[k] + wb * b[k] + wc * c[k]);
  }
}

// A grid has one more line of vertices than cells each way: 4 columns by 3 rows need 20 vertices,
// and 72 indices as triangles or 48 as quads. Zero columns and rows still give one vertex.
int OGL_sphere_section_vertex_count(int cols, int rows) { return (cols + 1) * (rows + 1); }

int OGL_sphere_section_index_count(int cols, int rows, bool triangles)
{
  return (triangles ? 6 : 4) * cols * rows;
}

void OGL_fill_sphere_section(const UTL_geoid& frame, const float lonlat[4], const float tex[4],
                             int cols, int rows, float altitude, bool triangles,
                             float* corner_normals, float* vertices, int stride,
                             std::uint32_t first_vertex, std::uint32_t* indices)
{
  // Rows run from south to north and columns from west to east. The tex array follows the same
  // order as lonlat, so tex[0] and tex[1] belong to the south-west corner.
  const double west = lonlat[0], south = lonlat[1], east = lonlat[2], north = lonlat[3];
  for (int j = 0; j <= rows; ++j) {
    const double lat = span_step(south, north, j, rows);
    for (int i = 0; i <= cols; ++i) {
      float* v = vertices + std::size_t(j * (cols + 1) + i) * stride;
      const double lon = span_step(west, east, i, cols);
      const dvec3 pos = sphere_point(frame, lon, lat, altitude);
      // The planet's centre lies at (0, -radius, 0) in this frame, so adding the radius to y gives
      // the vector from the centre, the outward normal.
      const dvec3 nrm = unit_or_same({pos.x, pos.y + frame.radius, pos.z});

      // The next column's longitude, unclamped, gives the eastward tangent.
      const double next_lon = cols == 0 ? (west + east) * 0.5 : west + (east - west) / cols * (i + 1);
      // With a clamped longitude the last column would be compared with itself and lose its
      // tangent. When cols is 0 both points do coincide, and the zero direction is stored as 0.5,
      // 0.5, 0.5.
      const dvec3 next = sphere_point(frame, next_lon, lat, altitude);
      const dvec3 east_dir = unit_or_same({next.x - pos.x, next.y - pos.y, next.z - pos.z});

      // The tangent goes from the range -1 to 1 into 0 to 1: due east, (1, 0, 0), is stored as (1,
      // 0.5, 0.5). The stride must leave room for all these floats; further ones in each vertex
      // are not touched.
      const float out[sphere_section_vertex_floats] = {
          float(pos.x), float(pos.y), float(pos.z),
          float(nrm.x), float(nrm.y), float(nrm.z),
          float(0.5 + 0.5 * east_dir.x), float(0.5 + 0.5 * east_dir.y), float(0.5 + 0.5 * east_dir.z), 1.0f,
          float(span_step(tex[0], tex[2], i, cols)), float(span_step(tex[1], tex[3], j, rows))};
      std::copy(out, out + sphere_section_vertex_floats, v);

      if (corner_normals != nullptr) {
        // A vertex on several corners (a zero count) fills only the first.
        const bool at[4] = {i == 0 && j == 0, i == 0 && j == rows, i == cols && j == 0,
                            i == cols && j == rows};
        // The slots are south-west, north-west, south-east and north-east, three floats each. With
        // cols = 0, the south vertex fills slot 0 and slot 2 keeps the caller's contents.
        for (int s = 0; s < 4; ++s) {
          if (!at[s]) continue;
          std::copy(out + 3, out + 6, corner_normals + 3 * s);
          break;
        }
      }
    }
  }

  std::uint32_t* out = indices;
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < cols; ++i) {
      // b is the cell's south-west vertex and n the one north of it. With cols = 2 and
      // first_vertex = 0, the first cell gives 0, 3, 4, 0, 4, 1 as triangles or 0, 3, 4, 1 as a
      // quad. Both run clockwise seen from above when the bounds ascend, matching face_normal.
      const std::uint32_t b = first_vertex + std::uint32_t(j * (cols + 1) + i);
      const std::uint32_t n = b + std::uint32_t(cols) + 1;
      if (triangles) {
        for (std::uint32_t k : {b, n, n + 1, b, n + 1, b + 1}) *out++ = k;
      } else {
        for (std::uint32_t k : {b, n, n + 1, b + 1}) *out++ = k;
      }
    }
  }
}

sphere_section_mesh OGL_make_sphere_section(const UTL_geoid& frame, const float lonlat[4],
                                            const float tex[4], int cols, int rows,
                                            float altitude, bool triangles,
                                            float* corner_normals)
{
  sphere_section_mesh mesh;
  mesh.primitive = triangles ? sphere_section_gl_triangles : sphere_section_gl_quads;
  // Vertices are packed without gaps here, so the stride passed below is the vertex size itself,
  // and indices start from 0.
  mesh.vertices.resize(std::size_t(OGL_sphere_section_vertex_count(cols, rows)) *
                       sphere_section_vertex_floats);
  mesh.indices.resize(OGL_sphere_section_index_count(cols, rows, triangles));
  OGL_fill_sphere_section(frame, lonlat, tex, cols, rows, altitude, triangles, corner_normals,
                          mesh.vertices.data(), sphere_section_vertex_floats, 0,
                          mesh.indices.data());
  return mesh;
}

xdl* OGL_make_sphere_section(xdl_group* group, const UTL_geoid& frame, const float lonlat[4],
                             const float tex[4], int cols, int rows, float altitude, bool triangles,
                             float* corner_normals)
{
  xdl* list = xdl_allocate(group, triangles ? sphere_section_gl_triangles : sphere_section_gl_quads, 1, 1, 1, 0, 0);
  float* vertices = nullptr;
  int* indices = nullptr;
  int first = 0, stride = 0;
  xdl_reserve_command(list, OGL_sphere_section_vertex_count(cols, rows),
                      OGL_sphere_section_index_count(cols, rows, triangles), &vertices, nullptr, nullptr, nullptr,
                      nullptr, &indices, &first, &stride);
  // The patch is written directly into the reserved space, with first added to each index because
  // the patch need not start at vertex 0. The cast is allowed because int and its unsigned
  // counterpart may alias.
  OGL_fill_sphere_section(frame, lonlat, tex, cols, rows, altitude, triangles, corner_normals, vertices, stride,
                          static_cast<std::uint32_t>(first), reinterpret_cast<std::uint32_t*>(indices));
  return list;
}
