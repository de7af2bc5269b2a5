/*
 * Checks the mesh helpers on small arrays made by hand: normals of faces, strips and shared
 * vertices, welding of equal vertices into an index list, interpolation of attributes across a
 * triangle, and patches of a sphere in a local frame. The helpers work on float arrays with a
 * stride, and several write into the caller's vertices, so some inputs carry filler values that
 * show what was written and what was left alone. In the local frame x points east, y up and z
 * south.
 */
#include "ogl/ogl_mesh_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "utl/geoid.h"

namespace {

constexpr float tol = 1e-5f;
// About 0.7071, the size of both components of a unit vector halfway between two axes.
const float r2 = std::sqrt(0.5f);

void expect_vec3(const float* got, std::vector<float> want, const std::string& what)
{
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], tol) << what << " component " << k;
}

// Position then normal, stride 6.
struct flat_case {
  std::string name;
  std::vector<float> positions;  // three per vertex
  std::vector<float> want;       // one normal per face
};

TEST(MeshNormals, TriangleAndQuadListsGetTheFaceNormalOnEveryVertex)
{
  // The normal of a, b, c has the direction (c - a) x (b - a): the first case gives (0, 0, 1) x
  // (1, 0, 0) = (0, 1, 0). For points on one line that product is zero, and the normal falls back
  // to straight up.
  const std::vector<flat_case> cases = {
      {"clockwise from above faces up", {0, 0, 0, 1, 0, 0, 0, 0, 1}, {0, 1, 0}},
      {"upright triangle", {0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 0, -1}},
      {"collinear is up", {0, 0, 0, 1, 1, 1, 2, 2, 2}, {0, 1, 0}},
      {"two faces", {0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0}, {0, 1, 0, 0, 0, 1}},
  };
  for (const flat_case& c : cases) {
    const int count = int(c.positions.size()) / 3;
    std::vector<float> v(count * 6, -9.0f);
    for (int i = 0; i < count; ++i)
      for (int k = 0; k < 3; ++k) v[i * 6 + k] = c.positions[i * 3 + k];
    OGL_calc_tri_normals(v.data(), v.data() + 3, count, 6);
    // i / 3 * 3 is where the normal of the vertex's face starts in want: vertex 4 belongs to face
    // 1 and reads from want[3].
    for (int i = 0; i < count; ++i)
      expect_vec3(&v[i * 6 + 3], {c.want[i / 3 * 3], c.want[i / 3 * 3 + 1], c.want[i / 3 * 3 + 2]},
                  c.name + " vertex " + std::to_string(i));
  }

  // A quad takes the normal of its first three vertices on all four.
  std::vector<float> quad = {0, 0, 0, 9, 9, 9, 0, 1, 0, 9, 9, 9,
                             1, 0, 0, 9, 9, 9, 5, 5, 5, 9, 9, 9};
  // The fourth corner, (5, 5, 5), lies off the plane of the others and must not matter: (1, 0, 0)
  // x (0, 1, 0) = (0, 0, 1).
  OGL_calc_quad_normals(quad.data(), quad.data() + 3, 4, 6);
  for (int i = 0; i < 4; ++i) expect_vec3(&quad[i * 6 + 3], {0, 0, 1}, "quad vertex " + std::to_string(i));

  std::vector<float> up(10, 7.0f);
  // Two vertices 5 floats apart: floats 0 to 2 and 5 to 7 are written, and the 7s after each stay.
  OGL_up_normals(up.data(), 2, 5);
  EXPECT_EQ(up, (std::vector<float>{0, 1, 0, 7, 7, 0, 1, 0, 7, 7}));
}

TEST(MeshNormals, QuadStripAveragesBendsButKeepsTheEarlierNormalWhereItFolds)
{
  // Quad 0 faces (0,-1,0). The second quad either bends gently (normal
  // (-1,-1,0)/sqrt2) or folds back over the first (normal (1,1,0)/sqrt2).
  struct strip_case {
    std::string name;
    // y stands before x, so the table rows give y first: the third pair is at x = 2, y = -1 in the
    // bend and at x = 0, y = 1 in the fold.
    float third_pair_y;
    float third_pair_x;
    std::vector<float> middle, last;
  };
  // One over the length of (0, -1, 0) + (-r2, -r2, 0). The middle normal of the bend is then about
  // (-0.383, -0.924, 0), halfway between faces that are 45 degrees apart. In the fold they are 135
  // degrees apart, and the middle pair keeps (0, -1, 0).
  const float bent = 1.0f / std::sqrt(0.5f + (1 + r2) * (1 + r2));
  const std::vector<strip_case> cases = {
      {"bend", -1, 2, {-r2 * bent, -(1 + r2) * bent, 0}, {-r2, -r2, 0}},
      {"fold", 1, 0, {0, -1, 0}, {r2, r2, 0}},
  };
  for (const strip_case& c : cases) {
    // Three pairs of vertices at z = 0 and z = 1 make two quads that share the middle pair. With
    // six floats a vertex the normals start at 3, 9, 15, 21, 27 and 33.
    std::vector<float> v = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0,
                            c.third_pair_x, c.third_pair_y, 0, 0, 0, 0,
                            c.third_pair_x, c.third_pair_y, 1, 0, 0, 0};
    OGL_calc_quad_strip_normals(v.data(), v.data() + 3, 6, 6);
    expect_vec3(&v[3], {0, -1, 0}, c.name + " first pair");
    expect_vec3(&v[9], {0, -1, 0}, c.name + " first pair");
    expect_vec3(&v[15], c.middle, c.name + " middle pair");
    expect_vec3(&v[21], c.middle, c.name + " middle pair");
    expect_vec3(&v[27], c.last, c.name + " last pair");
    expect_vec3(&v[33], c.last, c.name + " last pair");
  }
}

TEST(MeshNormals, IndexedMeshWeighsFacesEquallyAndGivesUnusedVerticesUp)
{
  // Vertex 0 is shared by a large face pointing up and a tiny one pointing
  // north (-z); vertex 5 belongs to no triangle.
  std::vector<std::vector<float>> store = {
      {0, 0, 0, 9, 9, 9},   {100, 0, 0, 9, 9, 9}, {0, 0, 100, 9, 9, 9},
      {1, 0, 0, 9, 9, 9},   {0, 1, 0, 9, 9, 9},   {5, 5, 5, 9, 9, 9}};
  std::vector<float*> verts;
  for (auto& v : store) verts.push_back(v.data());
  // The first face has an area of 5000, the second of one half. Weighted by area, vertex 0 would
  // point almost straight up; with equal weights (0, 1, 0) + (0, 0, -1) is normalised to (0, r2,
  // -r2).
  const std::vector<int> indices = {0, 1, 2, 0, 3, 4};
  OGL_calc_tri_mesh_normals(verts.begin(), verts.end(), indices.begin(), indices.end(), 0, 3);
  expect_vec3(&store[0][3], {0, r2, -r2}, "shared vertex");
  expect_vec3(&store[1][3], {0, 1, 0}, "large face");
  expect_vec3(&store[3][3], {0, 0, -1}, "small face");
  expect_vec3(&store[5][3], {0, 1, 0}, "unused vertex");
}

TEST(MeshWeld, EqualVerticesShareOneIndexInOrderOfFirstUse)
{
  struct weld_case {
    std::string name;
    std::vector<float> data;  // stride 3
    // How many leading floats of a vertex decide whether two are equal.
    int compare;
    std::vector<int> want_vertex_offsets;  // first-appearance vertex numbers
    std::vector<int> want_indices;
  };
  // In the first case vertices 0 and 2 are equal and share index 0, so C, the fourth vertex,
  // becomes index 2. The two zeros differ in their bits but weld, so floats are compared by value.
  const std::vector<weld_case> cases = {
      {"A B A' C", {1, 2, 3, 4, 5, 6, 1, 2, 3, 7, 8, 9}, 3, {0, 1, 3}, {0, 1, 0, 2}},
      {"last component differs", {1, 2, 3, 1, 2, 4}, 3, {0, 1}, {0, 1}},
      {"uncompared tail ignored", {1, 2, 3, 1, 2, 4}, 2, {0}, {0, 0}},
      {"plus and minus zero weld", {0.0f, 1, 1, -0.0f, 1, 1}, 3, {0}, {0, 0}},
      {"nothing", {}, 3, {}, {}},
  };
  for (const weld_case& c : cases) {
    std::vector<float> data = c.data;
    // The null pointer and the 42 must be gone afterwards: the results replace old contents and
    // are not appended.
    std::vector<float*> verts = {nullptr};
    std::vector<int> indices = {42};
    OGL_index(data.data(), int(data.size()) / 3, 3, c.compare, verts, indices);
    ASSERT_EQ(verts.size(), c.want_vertex_offsets.size()) << c.name;
    // The list points at the first of the equal vertices in the caller's own array, so that array
    // must outlive it.
    for (std::size_t i = 0; i < verts.size(); ++i)
      EXPECT_EQ(verts[i], data.data() + 3 * c.want_vertex_offsets[i]) << c.name;
    EXPECT_EQ(indices, c.want_indices) << c.name;

    std::vector<const float*> const_verts;
    std::vector<int> const_indices;
    const std::vector<float>& cdata = data;
    OGL_index(cdata.data(), int(data.size()) / 3, 3, c.compare, const_verts, const_indices);
    EXPECT_EQ(const_indices, c.want_indices) << c.name;
  }
}

TEST(MeshInterp, BarycentricWeightsInTheHorizontalPlane)
{
  // x, y, z, one attribute: A carries 10, B 20, C 30.
  const float a[4] = {0, 0, 0, 10}, b[4] = {4, 50, 0, 20}, c[4] = {0, -50, 4, 30};
  // At (1, 1) in x-z the weights give 5 + 5 + 7.5 = 17.5, and at (8, 0) they give -10 + 40 = 30.
  // The heights 50, -50 and 99 do not enter.
  std::vector<float> v = {1, 0, 1, 0,  8, 0, 0, 0,  4, 0, 0, 0,  0, 99, 4, 0};
  // After the array come the vertex count, the stride and the range of components to fill, from 3
  // up to but not including 4.
  OGL_bathy_interp(a, b, c, v.data(), 4, 4, 3, 4);
  EXPECT_NEAR(v[3], 17.5f, tol);  // weights 1/2, 1/4, 1/4
  EXPECT_NEAR(v[7], 30.0f, tol);  // outside: -1, 2, 0, not clamped
  EXPECT_NEAR(v[11], 20.0f, tol);
  EXPECT_NEAR(v[15], 30.0f, tol);
  EXPECT_EQ(v[0], 1.0f) << "positions are left alone";

  // No area in x-z: A's values everywhere.
  const float line_c[4] = {8, 0, 0, 30};
  std::vector<float> w = {1, 0, 1, 0, 0, 0, 0, 0};
  // The corners lie at x = 0, 4 and 8 on z = 0. Weights would need a division by the zero area, so
  // both points take A's 10.
  OGL_bathy_interp(a, b, line_c, w.data(), 2, 4, 3, 4);
  EXPECT_EQ(w[3], 10.0f);
  EXPECT_EQ(w[7], 10.0f);
}

TEST(MeshInterp, SourceTriangleMayBeTheOutputItself)
{
  std::vector<float> v = {0, 0, 0, 10, 1, 4, 0, 0, 20, 2, 0, 0, 4, 30, 3};
  const std::vector<float> before = v;
  // Each output vertex is a corner, with a weight of 1 for itself and 0 for the others. It must
  // get its own two attributes back although the corners are read from the array being written.
  OGL_bathy_interp(&v[0], &v[5], &v[10], v.data(), 3, 5, 3, 5);
  for (std::size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], before[i], tol) << i;
}

UTL_geoid equator_frame()
{
  UTL_geoid g;
  g.radius = 6378145.0;
  g.lon_rad = 0.0;
  g.sin_lat = 0.0;
  g.cos_lat = 1.0;
  return g;
}

TEST(SphereSection, GridAroundTheReferencePoint)
{
  const UTL_geoid g = equator_frame();
  const float box[4] = {-1, -1, 1, 1};
  const float tex[4] = {0, 0, 1, 1};
  float corners[12];
  // The box is west, south, east and north in degrees. 2 by 2 cells need 3 x 3 = 9 vertices and,
  // as triangles, 4 x 6 = 24 indices.
  const sphere_section_mesh m = OGL_make_sphere_section(g, box, tex, 2, 2, 0.0f, true, corners);
  ASSERT_EQ(m.vertices.size(), 9u * sphere_section_vertex_floats);
  ASSERT_EQ(m.indices.size(), 24u);
  EXPECT_EQ(m.primitive, sphere_section_gl_triangles);

  // The centre is the frame's origin, facing up; its colour carries the
  // chord to the next column, half a degree below due east.
  const float* centre = &m.vertices[4 * sphere_section_vertex_floats];
  const float half = 0.5f * 3.14159265f / 180.0f;
  // A vertex is position, normal, four floats of colour and two of texture coordinates. Colour
  // holds a direction component c as 0.5 + 0.5 c, so 0.5 stands for zero.
  const std::vector<float> want = {0, 0, 0, 0, 1, 0, 0.5f + 0.5f * std::cos(half),
                                   0.5f - 0.5f * std::sin(half), 0.5f, 1, 0.5f, 0.5f};
  for (int k = 0; k < sphere_section_vertex_floats; ++k) EXPECT_NEAR(centre[k], want[k], 1e-4f) << k;

  // Every vertex lies on the sphere; the south-west one is west and south.
  for (int i = 0; i < 9; ++i) {
    const float* v = &m.vertices[i * sphere_section_vertex_floats];
    // The frame's origin lies on the surface, so the sphere's centre is one radius below it;
    // adding the radius to y measures from that centre.
    const double len = std::hypot(double(v[0]), double(v[1]) + g.radius, double(v[2]));
    EXPECT_NEAR(len, g.radius, 1.0) << i;
  }
  // One degree on this sphere is about 111 km, so the corner lies more than 100 km west and as far
  // south.
  EXPECT_LT(m.vertices[0], -100000.0f);
  EXPECT_GT(m.vertices[2], 100000.0f);
  EXPECT_EQ(m.vertices[10], 0.0f);
  EXPECT_EQ(m.vertices[11], 0.0f);

  // Corner slots: (west, south), (west, north), (east, south), (east, north).
  const int corner_vertex[4] = {0, 6, 2, 8};
  for (int s = 0; s < 4; ++s)
    expect_vec3(&corners[3 * s], {m.vertices[corner_vertex[s] * 12 + 3],
                                  m.vertices[corner_vertex[s] * 12 + 4],
                                  m.vertices[corner_vertex[s] * 12 + 5]},
                "corner " + std::to_string(s));
  // The first cell has vertices 0 and 1 in the south and 3 and 4 in the north, and is split along
  // 0-4.
  EXPECT_EQ(std::vector<std::uint32_t>(m.indices.begin(), m.indices.begin() + 6),
            (std::vector<std::uint32_t>{0, 3, 4, 0, 4, 1}));
}

TEST(SphereSection, CountsIndicesAndDegenerateColumns)
{
  const UTL_geoid g = equator_frame();
  const float tex[4] = {0, 0, 1, 1};
  const float box[4] = {10, 20, 12, 24};
  const sphere_section_mesh quads = OGL_make_sphere_section(g, box, tex, 1, 1, 0.0f, false, nullptr);
  EXPECT_EQ(quads.vertices.size(), 4u * 12);
  EXPECT_EQ(quads.indices, (std::vector<std::uint32_t>{0, 2, 3, 1}));
  EXPECT_EQ(quads.primitive, sphere_section_gl_quads);

  // Into storage of a display list whose vertices start at 7.
  std::vector<float> verts(4 * 14);
  std::vector<std::uint32_t> tris(6);
  // 14 is the stride and 7 is added to each index: the quad 0, 2, 3, 1 splits into 0, 2, 3 and 0,
  // 3, 1, which become 7, 9, 10 and 7, 10, 8.
  OGL_fill_sphere_section(g, box, tex, 1, 1, 0.0f, true, nullptr, verts.data(), 14, 7, tris.data());
  EXPECT_EQ(tris, (std::vector<std::uint32_t>{7, 9, 10, 7, 10, 8}));
  EXPECT_EQ(verts[14], quads.vertices[12]) << "second vertex at the given stride";

  // No columns: one column of vertices at the middle longitude, grey, no indices.
  const sphere_section_mesh column = OGL_make_sphere_section(g, box, tex, 0, 2, 0.0f, true, nullptr);
  ASSERT_EQ(column.vertices.size(), 3u * 12);
  EXPECT_TRUE(column.indices.empty());
  const float mid_box[4] = {11, 22, 11, 22};
  // A box without extent at longitude 11, latitude 22 gives the one point that the middle vertex
  // of the column must match.
  const sphere_section_mesh mid = OGL_make_sphere_section(g, mid_box, tex, 0, 0, 0.0f, true, nullptr);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(column.vertices[12 + k], mid.vertices[k], 0.01f) << k;
  for (int k = 6; k < 9; ++k) EXPECT_EQ(column.vertices[12 + k], 0.5f) << k;
  EXPECT_EQ(column.vertices[12 + 10], 0.5f);

  // A box given east to west still stays between its edges.
  const float reversed[4] = {1, -1, -1, 1};
  const sphere_section_mesh rev = OGL_make_sphere_section(g, reversed, tex, 1, 1, 500.0f, true, nullptr);
  EXPECT_GT(rev.vertices[0], 0.0f) << "the first column is the given west edge, here east";
  EXPECT_LT(rev.vertices[12], 0.0f);
  const double len = std::hypot(double(rev.vertices[0]), double(rev.vertices[1]) + g.radius,
                                double(rev.vertices[2]));
  // The altitude adds to the radius, so the vertex is 6378145 + 500 from the sphere's centre.
  EXPECT_NEAR(len, g.radius + 500.0, 1.0);
}

}  // namespace
