/*
 * Collects textured geometry in memory and writes it out as object text. The larger shapes all
 * break down into quad and tri, which append unshared vertices and pass their indices to
 * add_indices. Body entries record the drawing order: either a line of text or a range of the
 * index table, so a state line affects the geometry added after it. text() can only run usefully
 * once everything has been added, as the counts come first in its output.
 */
#include "textured_object.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>

namespace world_art {

namespace {

vec3 add(vec3 a, vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
vec3 scale(vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
vec3 lerp(vec3 a, vec3 b, float t) { return add(a, scale(b - a, t)); }
float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Rounds to the nearest whole number of pieces, never below one: 10 m in 3 m bays gives 3 bays of
// 3.33 m, and 1 m gives a single squeezed bay. The piece length must not be zero.
int pieces(float length, float piece) { return std::max(1, static_cast<int>(std::lround(length / piece))); }

// The point at angle a (anticlockwise from +x seen from above) on the
// circle of radius r around (x, z) at height y.
vec3 around(float x, float z, float y, float r, int i, int n)
{
  // North is -z, so the sine is subtracted: with n = 4, step 1 is a quarter turn and lands at z -
  // r, due north. Step n comes back round to step 0, which closes the ring.
  const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
  return {x + r * std::cos(a), y, z - r * std::sin(a)};
}

}  // namespace

// On a sheet 1024 wide, u = 0 and w = 64 give s0 = 0.5 / 1024 and s1 = 63.5 / 1024, the centres of
// the first and last texel.
swatch swatch_of(int u, int v, int w, int h, int sheet_w, int sheet_h)
{
  const float sw = static_cast<float>(sheet_w), sh = static_cast<float>(sheet_h);
  return {(static_cast<float>(u) + 0.5f) / sw, (static_cast<float>(v) + 0.5f) / sh,
          (static_cast<float>(u + w) - 0.5f) / sw, (static_cast<float>(v + h) - 0.5f) / sh};
}

textured_object::textured_object(std::string texture, std::string lit_texture)
    : texture_(std::move(texture)), lit_texture_(std::move(lit_texture))
{
}

// The text must not be empty, since an empty text is what marks an entry as a TRIS range. Adding a
// line also ends the current range, so later geometry starts a new one.
void textured_object::line(const std::string& text) { body_.push_back({text, 0, 0}); }

// Distances are rounded to whole metres, and the setting governs the geometry added after this
// call.
void textured_object::lod(float near_m, float far_m)
{
  char text[64];
  std::snprintf(text, sizeof text, "ATTR_LOD %.0f %.0f", near_m, far_m);
  line(text);
}

void textured_object::add_indices(std::initializer_list<size_t> indices)
{
  // Shapes added back to back share one range: a quad and then a tri give a single TRIS of 9
  // indices. The start is taken before the insert, so it points at the first new index.
  if (body_.empty() || !body_.back().text.empty()) body_.push_back({"", indices_.size(), 0});
  indices_.insert(indices_.end(), indices);
  body_.back().count += indices.size();
}

void textured_object::quad(vec3 a, vec3 b, vec3 c, vec3 d, const swatch& sw)
{
  // Across the diagonals, so a quad with one edge of zero length (a gable
  // piece that ends in a point) still gets its face's normal.
  const vec3 n = unit(cross(c - a, d - b));
  // Taken before the pushes, so i is the index of corner a. Each quad gets four vertices of its
  // own, which keeps its normal flat and its swatch corners separate from its neighbours'.
  const size_t i = vertices_.size();
  vertices_.push_back({a, n, sw.s0, sw.t0});
  vertices_.push_back({b, n, sw.s1, sw.t0});
  vertices_.push_back({c, n, sw.s1, sw.t1});
  vertices_.push_back({d, n, sw.s0, sw.t1});
  add_indices({i, i + 1, i + 2, i, i + 2, i + 3});
}

void textured_object::tiled_quad(vec3 a, vec3 b, vec3 c, vec3 d, const swatch& sw, int columns, int rows)
{
  for (int r = 0; r < rows; ++r) {
    const float v0 = static_cast<float>(r) / rows, v1 = static_cast<float>(r + 1) / rows;
    for (int k = 0; k < columns; ++k) {
      const float u0 = static_cast<float>(k) / columns, u1 = static_cast<float>(k + 1) / columns;
      // Blends along the bottom and top edges first, then between them, so quads that are not
      // rectangles are cut evenly too. Neighbouring pieces compute their shared corners from equal
      // fractions, which leaves no cracks.
      auto at = [&](float u, float v) { return lerp(lerp(a, b, u), lerp(d, c, u), v); };
      // The swatch is repeated by geometry because texture coordinates running past it would show
      // other parts of the sheet.
      quad(at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1), sw);
    }
  }
}

void textured_object::tri(vec3 a, vec3 b, vec3 c, const swatch& sw)
{
  const vec3 n = unit(cross(b - a, c - a));
  const size_t i = vertices_.size();
  vertices_.push_back({a, n, sw.s0, sw.t0});
  vertices_.push_back({b, n, sw.s1, sw.t0});
  // The third corner takes the middle of the swatch's top edge, so the picture narrows evenly
  // towards it.
  vertices_.push_back({c, n, lerp(sw.s0, sw.s1, 0.5f), sw.t1});
  add_indices({i, i + 1, i + 2});
}

// Every component of lo must be below that of hi, or faces turn inward.
void textured_object::box(vec3 lo, vec3 hi, const swatch& sides, const swatch& top)
{
  const float x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = hi.x, y1 = hi.y, z1 = hi.z;
  quad({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, sides);  // south (+z)
  quad({x1, y0, z1}, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, sides);  // east
  quad({x1, y0, z0}, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, sides);  // north
  quad({x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, sides);  // west
  quad({x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {x0, y1, z0}, top);
  quad({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, sides);  // underside
}

void textured_object::wall(float ax, float az, float bx, float bz, float y0, float y1, const swatch& sw,
                           float bay_m, float storey_m)
{
  const float length = std::hypot(bx - ax, bz - az);
  tiled_quad({ax, y0, az}, {bx, y0, bz}, {bx, y1, bz}, {ax, y1, az}, sw, pieces(length, bay_m),
             pieces(y1 - y0, storey_m));
}

// Walls run south, east, north, west, each starting where the last ended, which keeps the outside
// on the walker's right. This needs x0 < x1 and z0 < z1. Unlike box() there is no underside.
void textured_object::block(float x0, float z0, float x1, float z1, float y0, float y1, const swatch& walls,
                            float bay_m, float storey_m, const swatch& roof)
{
  wall(x0, z1, x1, z1, y0, y1, walls, bay_m, storey_m);
  wall(x1, z1, x1, z0, y0, y1, walls, bay_m, storey_m);
  wall(x1, z0, x0, z0, y0, y1, walls, bay_m, storey_m);
  wall(x0, z0, x0, z1, y0, y1, walls, bay_m, storey_m);
  quad({x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {x0, y1, z0}, roof);
}

// Each side is one flat quad, so the shading is faceted; different radii make the sides slope.
void textured_object::prism(float x, float z, float y0, float y1, float r0, float r1, int n, const swatch& sw,
                            bool caps)
{
  for (int i = 0; i < n; ++i)
    quad(around(x, z, y0, r0, i, n), around(x, z, y0, r0, i + 1, n), around(x, z, y1, r1, i + 1, n),
         around(x, z, y1, r1, i, n), sw);
  if (!caps) return;
  disc(x, z, y1, r1, n, sw, true);
  disc(x, z, y0, r0, n, sw, false);
}

// Swapping the two rim points flips the normal, which is all that separates a disc facing up from
// one facing down.
void textured_object::disc(float x, float z, float y, float r, int n, const swatch& sw, bool up)
{
  for (int i = 0; i < n; ++i)
    if (up)
      tri({x, y, z}, around(x, z, y, r, i, n), around(x, z, y, r, i + 1, n), sw);
    else
      tri({x, y, z}, around(x, z, y, r, i + 1, n), around(x, z, y, r, i, n), sw);
}

void textured_object::lying_cylinder(vec3 a, vec3 b, float r, int n, const swatch& side, const swatch& cap)
{
  // e1 x e2 = the axis, so stepping the angle walks anticlockwise seen
  // from b and each side quad faces outward.
  const vec3 u = unit(b - a);
  // An axis close to vertical would be nearly parallel to the y helper and leave a cross product
  // close to zero, so x stands in from 0.9 on. The points a and b must differ for there to be an
  // axis at all.
  const vec3 helper = std::fabs(u.y) < 0.9f ? vec3{0, 1, 0} : vec3{1, 0, 0};
  const vec3 e1 = unit(cross(u, helper));
  const vec3 e2 = cross(u, e1);
  auto rim = [&](vec3 c, int i) {
    const float t = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
    return add(c, add(scale(e1, r * std::cos(t)), scale(e2, r * std::sin(t))));
  };
  for (int i = 0; i < n; ++i) {
    quad(rim(a, i), rim(a, i + 1), rim(b, i + 1), rim(b, i), side);
    tri(b, rim(b, i), rim(b, i + 1), cap);
    // The rim order is reversed against the cap at b, as this end faces the other way.
    tri(a, rim(a, i + 1), rim(a, i), cap);
  }
}

std::string textured_object::text() const
{
  std::string out = "I\n800\nOBJ\n\nTEXTURE " + texture_ + "\n";
  if (!lit_texture_.empty()) out += "TEXTURE_LIT " + lit_texture_ + "\n";
  char buf[192];
  // The two zeros are the line and light counts, neither of which is produced here.
  std::snprintf(buf, sizeof buf, "POINT_COUNTS %zu 0 0 %zu\n\n", vertices_.size(), indices_.size());
  out += buf;
  for (const vertex& v : vertices_) {
    std::snprintf(buf, sizeof buf, "VT %.4f %.4f %.4f %.4f %.4f %.4f %.5f %.5f\n", v.p.x, v.p.y, v.p.z, v.n.x,
                  v.n.y, v.n.z, v.s, v.t);
    out += buf;
  }
  out += "\n";
  size_t i = 0;
  // Indices go out in tens, with the rest one to a line: a box has 36, giving three IDX10 lines
  // and six IDX lines.
  for (; i + 10 <= indices_.size(); i += 10) {
    out += "IDX10";
    for (size_t k = i; k < i + 10; ++k) out += " " + std::to_string(indices_[k]);
    out += "\n";
  }
  for (; i < indices_.size(); ++i) out += "IDX " + std::to_string(indices_[i]) + "\n";
  out += "\n";
  // Comes after the whole index table, since each TRIS names an offset and a count in it.
  for (const entry& e : body_)
    out += e.text.empty() ? "TRIS " + std::to_string(e.first) + " " + std::to_string(e.count) + "\n" : e.text + "\n";
  return out;
}

bool textured_object::write(const std::string& path) const
{
  // Binary mode keeps plain newlines on every platform. An existing file is replaced, but a
  // missing directory is not created: the open fails, and the call reports the path and returns
  // false.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text();
  if (!out) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

}  // namespace world_art
