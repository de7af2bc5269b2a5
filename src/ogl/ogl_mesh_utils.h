#pragma once
// Geometry helpers over plain float vertex arrays, used to prepare meshes
// before they go into display lists: per-vertex normals, welding of equal
// vertices into an indexed mesh, attribute interpolation for vertices made
// inside a source triangle, and tessellated sections of the planet's sphere.
// Positions are the first three floats of each vertex, in the local frame
// (x east, y up, z south). Nothing here keeps state between calls.
#include <cstdint>
#include <vector>

struct UTL_geoid;
struct xdl;
struct xdl_group;

// Orders vertex pointers by their first `count` floats, lexicographically.
// Components that are neither less nor greater (equal, or not a number)
// decide nothing, so +0 and -0 weld and a NaN never separates two vertices.
// The object writer has a comparator of the same name; this namespace keeps
// the two apart at link time, where one would otherwise replace the other.
inline namespace ogl_mesh {
template <typename T>
struct compare_typed_ptr {
  int count;
  explicit compare_typed_ptr(int n) : count(n) {}
  bool operator()(const T* a, const T* b) const
  {
    for (int i = 0; i < count; ++i) {
      if (a[i] < b[i]) return true;
      if (b[i] < a[i]) return false;
    }
    return false;
  }
};
}  // namespace ogl_mesh

// Writes (0, 1, 0) into count normals spaced stride floats apart.
void OGL_up_normals(float* normals, int count, int stride);
// Flat normals: each triangle (three vertices) or quad (four) gets the
// normal of its first three vertices on all its vertices.
void OGL_calc_tri_normals(const float* vertices, float* normals, int count, int stride);
void OGL_calc_quad_normals(const float* vertices, float* normals, int count, int stride);
// Vertices in pairs; each inner pair gets the mean of the two quads beside
// it unless the strip folds back there, when it keeps the earlier quad's.
void OGL_calc_quad_strip_normals(const float* vertices, float* normals, int count, int stride);
// Unit-face-normal average of every triangle a vertex belongs to, written
// normal_offset floats into each vertex; a vertex of no triangle gets
// (0, 1, 0). Indices count from the start of the vertex range. The integer
// before the offset is not used (callers pass 0).
void OGL_calc_tri_mesh_normals(std::vector<float*>::const_iterator vertices_begin,
                               std::vector<float*>::const_iterator vertices_end,
                               std::vector<int>::const_iterator indices_begin,
                               std::vector<int>::const_iterator indices_end, int unused,
                               int normal_offset);

// Welds vertices whose first compare_count floats are equal: out_vertices
// gets pointers into the caller's array in order of first appearance and
// out_indices one entry per input vertex. Nothing is copied.
void OGL_index(const float* vertices, int count, int stride, int compare_count,
               std::vector<const float*>& out_vertices, std::vector<int>& out_indices);
void OGL_index(float* vertices, int count, int stride, int compare_count,
               std::vector<float*>& out_vertices, std::vector<int>& out_indices);

// Sets components first..end-1 of each of count vertices from the triangle
// a, b, c by barycentric weights in the x-z plane (unclamped, so points
// outside extrapolate). A triangle of no area hands a's values to all.
// The vertices may include the triangle's own.
void OGL_bathy_interp(const float* a, const float* b, const float* c, float* vertices, int count,
                      int stride, int first, int end);

// A sphere-section vertex: position, normal, colour RGBA carrying the unit
// eastward tangent as 0.5 + 0.5 * component, texture s, t.
inline constexpr int sphere_section_vertex_floats = 12;
inline constexpr int sphere_section_normal_offset = 3;
inline constexpr int sphere_section_color_offset = 6;
inline constexpr int sphere_section_tex_offset = 10;
// OpenGL primitive numbers of the two forms.
inline constexpr int sphere_section_gl_triangles = 4;
inline constexpr int sphere_section_gl_quads = 7;

int OGL_sphere_section_vertex_count(int cols, int rows);
int OGL_sphere_section_index_count(int cols, int rows, bool triangles);

// Writes the section into storage the caller reserved: the vertex count
// above at `stride` floats each, and the index count of 32-bit indices
// numbered from first_vertex. lonlat is (west, south, east, north) in
// degrees, tex (s west, t south, s east, t north); either may run
// backwards. corner_normals, when given, receives twelve floats: the
// normals at (west, south), (west, north), (east, south), (east, north).
void OGL_fill_sphere_section(const UTL_geoid& frame, const float lonlat[4], const float tex[4],
                             int cols, int rows, float altitude, bool triangles,
                             float* corner_normals, float* vertices, int stride,
                             std::uint32_t first_vertex, std::uint32_t* indices);

// A section in storage of its own, for callers that do not build a display
// list directly.
struct sphere_section_mesh {
  int primitive = sphere_section_gl_quads;
  std::vector<float> vertices;  // sphere_section_vertex_floats per vertex
  std::vector<std::uint32_t> indices;
};

sphere_section_mesh OGL_make_sphere_section(const UTL_geoid& frame, const float lonlat[4],
                                            const float tex[4], int cols, int rows,
                                            float altitude, bool triangles,
                                            float* corner_normals);

// The same section as a new indexed display list of the group, with normal,
// colour and first texture coordinates; the caller finishes it.
xdl* OGL_make_sphere_section(xdl_group* group, const UTL_geoid& frame, const float lonlat[4],
                             const float tex[4], int cols, int rows, float altitude, bool triangles,
                             float* corner_normals);
