#include "airport_objects.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

#include "world/world_objects.h"

namespace world_art {

namespace {

struct vec3 {
  float x, y, z;
};

vec3 operator-(vec3 a, vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
vec3 cross(vec3 a, vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
vec3 unit(vec3 a)
{
  const float l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  return l > 0 ? vec3{a.x / l, a.y / l, a.z / l} : vec3{0, 1, 0};
}

// Flat-shaded triangles in runs of one colour each: every triangle has
// its own three vertices with the face normal.
struct part {
  vec3 colour;
  std::vector<vec3> corners;  // three per triangle, counter-clockwise seen from outside
};

class mesh {
 public:
  void colour(vec3 rgb) { parts_.push_back({rgb, {}}); }
  void tri(vec3 a, vec3 b, vec3 c) { parts_.back().corners.insert(parts_.back().corners.end(), {a, b, c}); }
  void quad(vec3 a, vec3 b, vec3 c, vec3 d)
  {
    tri(a, b, c);
    tri(a, c, d);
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
        for (size_t k = 0; k < 3; ++k) {
          const vec3& v = p.corners[i + k];
          std::snprintf(line, sizeof line, "VT %.4f %.4f %.4f %.4f %.4f %.4f 0 0\n", v.x, v.y, v.z, n.x, n.y, n.z);
          out << line;
        }
      }
    for (size_t i = 0; i < count; ++i) out << "IDX " << i << "\n";
    size_t first = 0;
    for (const part& p : parts_) {
      std::snprintf(line, sizeof line, "ATTR_diffuse_rgb %.2f %.2f %.2f\n", p.colour.x, p.colour.y, p.colour.z);
      out << line << "TRIS " << first << " " << p.corners.size() << "\n";
      first += p.corners.size();
    }
    return static_cast<bool>(out);
  }

 private:
  std::vector<part> parts_;
};

constexpr vec3 white{0.95f, 0.95f, 0.95f};
constexpr vec3 red{0.85f, 0.15f, 0.12f};
constexpr vec3 orange{1.0f, 0.45f, 0.05f};
constexpr vec3 grey{0.5f, 0.5f, 0.52f};
constexpr vec3 lamp_glass{0.8f, 0.9f, 0.7f};

// A mast of the height with a lamp housing on top.
mesh beacon(float height, vec3 mast_colour)
{
  mesh m;
  m.colour(mast_colour);
  m.frustum(0, 0, 0, height, height * 0.06f, height * 0.03f, 6);
  m.colour(lamp_glass);
  m.frustum(0, 0, height, height + 1.2f, 0.6f, 0.6f, 8);
  return m;
}

mesh buoy()
{
  mesh m;
  m.colour(red);
  m.frustum(0, 0, -0.5f, 0.8f, 0.9f, 0.7f, 10);
  m.colour(white);
  m.frustum(0, 0, 0.8f, 2.2f, 0.25f, 0.05f, 8);
  return m;
}

mesh windsock(bool lit)
{
  mesh m;
  m.colour(white);
  m.frustum(0, 0, 0, 6.0f, 0.08f, 0.06f, 6);
  m.colour(orange);
  m.sock(0.1f, 5.7f, 3.6f, 0.45f, 0.2f, 10);
  if (lit) {
    m.colour(lamp_glass);
    m.frustum(0, 0, 6.0f, 6.4f, 0.15f, 0.15f, 6);
  }
  return m;
}

// The shape of the object file of that name.
mesh shape_for(const std::string& name)
{
  if (name == "beacon_airport_big.obj") return beacon(24.0f, red);
  if (name == "beacon_airport.obj") return beacon(14.0f, red);
  if (name == "beacon_mil.obj") return beacon(14.0f, grey);
  if (name == "beacon_heliport.obj") return beacon(8.0f, white);
  if (name == "beacon_seaport.obj") return beacon(10.0f, white);
  if (name == "buoy.obj") return buoy();
  return windsock(name == "windsock_lit.obj");
}

}  // namespace

bool write_airport_objects(const std::string& package)
{
  std::ofstream library(package + "library.txt");
  if (!library) {
    std::fprintf(stderr, "make_world_art: cannot write %slibrary.txt\n", package.c_str());
    return false;
  }
  library << "A\n800\nLIBRARY\n\n";
  for (const world_object_load& o : world_objects()) {
    const std::string file = "objects/" + o.path.substr(o.path.rfind('/') + 1);
    if (!shape_for(file.substr(8)).write(package + file)) return false;
    library << "EXPORT " << o.path << " " << file << "\n";
  }
  return static_cast<bool>(library);
}

}  // namespace world_art
