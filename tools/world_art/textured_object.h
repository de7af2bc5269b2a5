#pragma once
// Textured objects in the version-800 text format: quads and triangles
// mapped onto rectangles (swatches) of one texture sheet, with the state,
// level-of-detail, animation and manipulator lines placed between the
// geometry in drawing order.
#include <string>
#include <vector>

#include "obj_mesh.h"

namespace world_art {

// A rectangle of the texture sheet in texture coordinates (t upward).
struct swatch {
  float s0, t0, s1, t1;
};

// The swatch of texels (u, v, w, h) on a sheet of the size, v up from the
// bottom row, pulled in by half a texel so neighbours never bleed in.
swatch swatch_of(int u, int v, int w, int h, int sheet_w, int sheet_h);

class textured_object {
 public:
  textured_object(std::string texture, std::string lit_texture);

  // A line written where the geometry has got to (ATTR_, ANIM_, COCKPIT_).
  void line(const std::string& text);
  void lod(float near_m, float far_m);

  // A quad seen from its front: a bottom-left, b bottom-right, c top-right,
  // d top-left, with the swatch stretched over it.
  void quad(vec3 a, vec3 b, vec3 c, vec3 d, const swatch& sw);
  // The same quad cut into columns x rows, the whole swatch on each piece:
  // a facade of repeating bays and storeys.
  void tiled_quad(vec3 a, vec3 b, vec3 c, vec3 d, const swatch& sw, int columns, int rows);
  void tri(vec3 a, vec3 b, vec3 c, const swatch& sw);

  // An axis-aligned box; each side carries the swatch once, the top its own.
  void box(vec3 lo, vec3 hi, const swatch& sides, const swatch& top);
  // A wall from ground point a to ground point b (its outside on the right
  // of someone walking from a to b), from y0 to y1, with a bay
  // of the swatch every bay_m metres and a storey every storey_m metres.
  void wall(float ax, float az, float bx, float bz, float y0, float y1, const swatch& sw, float bay_m,
            float storey_m);
  // Four walls around the rectangle and a flat roof; with tiling as wall().
  void block(float x0, float z0, float x1, float z1, float y0, float y1, const swatch& walls, float bay_m,
             float storey_m, const swatch& roof);
  // An upright prism of n sides around (x, z) from radius r0 at y0 to r1 at
  // y1; the swatch wraps once per side. Caps when asked.
  void prism(float x, float z, float y0, float y1, float r0, float r1, int n, const swatch& sw, bool caps);
  // A flat n-sided disc around (x, z) at height y, facing up or down.
  void disc(float x, float z, float y, float r, int n, const swatch& sw, bool up);
  // A cylinder lying along the axis from a to b (x or z axis), radius r.
  void lying_cylinder(vec3 a, vec3 b, float r, int n, const swatch& side, const swatch& cap);

  size_t vertex_count() const { return vertices_.size(); }
  std::string text() const;
  bool write(const std::string& path) const;

 private:
  struct vertex {
    vec3 p, n;
    float s, t;
  };
  struct entry {
    std::string text;  // a line, or empty for a TRIS range
    size_t first = 0, count = 0;
  };
  void add_indices(std::initializer_list<size_t> indices);

  std::string texture_, lit_texture_;
  std::vector<vertex> vertices_;
  std::vector<size_t> indices_;
  std::vector<entry> body_;
};

}  // namespace world_art
