#pragma once
// Flat-shaded text objects made of coloured triangles, written in the
// object format the simulator reads.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace world_art {

struct vec3 {
  float x, y, z;
};

// Colours every generated object uses.
inline constexpr vec3 white{0.95f, 0.95f, 0.95f};
inline constexpr vec3 red{0.85f, 0.15f, 0.12f};

inline vec3 operator-(vec3 a, vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline vec3 cross(vec3 a, vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline vec3 unit(vec3 a)
{
  const float l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  return l > 0 ? vec3{a.x / l, a.y / l, a.z / l} : vec3{0, 1, 0};
}

// Flat-shaded triangles in runs of one colour each: every triangle has
// its own three vertices with the face normal.
struct part {
  vec3 colour;
  std::vector<vec3> corners;  // three per triangle, counter-clockwise seen from outside
  bool deck = false;          // a hard deck that aircraft stand and land on
};

class mesh {
 public:
  // With clockwise set, the object is written with the simulator's front
  // faces; the ships' decks need it to face up to the wheels.
  explicit mesh(bool clockwise = false) : clockwise_(clockwise) {}
  void colour(vec3 rgb) { parts_.push_back({rgb, {}}); }
  // The triangles that follow, in this colour, are a hard deck.
  void deck(vec3 rgb) { parts_.push_back({rgb, {}, true}); }
  void tri(vec3 a, vec3 b, vec3 c) { parts_.back().corners.insert(parts_.back().corners.end(), {a, b, c}); }
  void quad(vec3 a, vec3 b, vec3 c, vec3 d)
  {
    tri(a, b, c);
    tri(a, c, d);
  }
  // An axis-aligned box from (x0, y0, z0) to (x1, y1, z1).
  void box(float x0, float y0, float z0, float x1, float y1, float z1)
  {
    quad({x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0});
    quad({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1});
    quad({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1});
    quad({x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0});
    quad({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1});
    quad({x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0});
  }
  // An upright frustum of n sides around the y axis at (x, z), from
  // radius r0 at y0 to r1 at y1, with its caps.
  void frustum(float x, float z, float y0, float y1, float r0, float r1, int n)
  {
    auto at = [&](int i, float r, float y) {
      const float a = 2.0f * std::numbers::pi_v<float> * i / n;
      return vec3{x + r * std::cos(a), y, z - r * std::sin(a)};
    };
    for (int i = 0; i < n; ++i) {
      quad(at(i, r0, y0), at(i + 1, r0, y0), at(i + 1, r1, y1), at(i, r1, y1));
      tri(vec3{x, y1, z}, at(i, r1, y1), at(i + 1, r1, y1));
      tri(vec3{x, y0, z}, at(i + 1, r0, y0), at(i, r0, y0));
    }
  }
  // A windsock along +x from the mast top: a cone tapering away.
  void sock(float x0, float y, float length, float r0, float r1, int n)
  {
    auto at = [&](int i, float x, float r) {
      const float a = 2.0f * std::numbers::pi_v<float> * i / n;
      return vec3{x, y + r * std::cos(a), r * std::sin(a)};
    };
    for (int i = 0; i < n; ++i) quad(at(i, x0, r0), at(i, x0 + length, r1), at(i + 1, x0 + length, r1), at(i + 1, x0, r0));
  }

  bool write(const std::string& path) const
  {
    std::ofstream out(path);
    if (!out) {
      std::fprintf(stderr, "make_world_art: cannot write %s\n", path.c_str());
      return false;
    }
    size_t count = 0;
    for (const part& p : parts_) count += p.corners.size();
    out << "I\n800\nOBJ\n\nTEXTURE\nPOINT_COUNTS " << count << " 0 0 " << count << "\n";
    char line[160];
    for (const part& p : parts_)
      for (size_t i = 0; i < p.corners.size(); i += 3) {
        const vec3 n = unit(cross(p.corners[i + 1] - p.corners[i], p.corners[i + 2] - p.corners[i]));
        // The simulator's front faces are clockwise (it culls the others,
        // and its probe takes a deck's normal from that winding): a mesh
        // made that way has each triangle written turned over.
        const size_t order[2][3] = {{0, 1, 2}, {0, 2, 1}};
        for (size_t k : order[clockwise_ ? 1 : 0]) {
          const vec3& v = p.corners[i + k];
          std::snprintf(line, sizeof line, "VT %.4f %.4f %.4f %.4f %.4f %.4f 0 0\n", v.x, v.y, v.z, n.x, n.y, n.z);
          out << line;
        }
      }
    for (size_t i = 0; i < count; ++i) out << "IDX " << i << "\n";
    size_t first = 0;
    for (const part& p : parts_) {
      std::snprintf(line, sizeof line, "ATTR_diffuse_rgb %.2f %.2f %.2f\n", p.colour.x, p.colour.y, p.colour.z);
      out << line;
      if (p.deck) out << "ATTR_hard_deck concrete\n";
      out << "TRIS " << first << " " << p.corners.size() << "\n";
      if (p.deck) out << "ATTR_no_hard\n";
      first += p.corners.size();
    }
    return static_cast<bool>(out);
  }

 private:
  std::vector<part> parts_;
  bool clockwise_;
};

}  // namespace world_art
