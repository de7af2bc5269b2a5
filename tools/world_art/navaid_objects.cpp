#include "navaid_objects.h"

#include <algorithm>

#include "obj_mesh.h"

namespace world_art {

namespace {

constexpr vec3 steel{0.62f, 0.63f, 0.66f};
constexpr vec3 dark_steel{0.35f, 0.36f, 0.38f};
constexpr vec3 hut_wall{0.86f, 0.84f, 0.76f};
constexpr vec3 hut_roof{0.45f, 0.2f, 0.15f};
constexpr vec3 radome{0.97f, 0.97f, 0.94f};

// The equipment shelter every navaid has beside its antennas.
void hut(mesh& m, float x, float z, float w, float d, float h)
{
  m.colour(hut_wall);
  m.box(x - w / 2, 0, z - d / 2, x + w / 2, h, z + d / 2);
  m.colour(hut_roof);
  m.box(x - w / 2 - 0.15f, h, z - d / 2 - 0.15f, x + w / 2 + 0.15f, h + 0.25f, z + d / 2 + 0.15f);
}

// A mast painted in red and white bands.
void banded_mast(mesh& m, float x, float z, float height, float r)
{
  const int bands = 7;
  for (int i = 0; i < bands; ++i) {
    m.colour(i % 2 == 0 ? red : white);
    m.frustum(x, z, height * i / bands, height * (i + 1) / bands, r, r, 6);
  }
}

// A horizontal wire (thin bar) between two points at one height.
void wire(mesh& m, float x0, float z0, float x1, float z1, float y)
{
  const float t = 0.06f;
  m.box(std::min(x0, x1) - t, y - t, std::min(z0, z1) - t, std::max(x0, x1) + t, y + t, std::max(z0, z1) + t);
}

// Two masts with a flat-top T antenna between them.
mesh ndb_t_antenna()
{
  mesh m;
  banded_mast(m, -18, 0, 22, 0.25f);
  banded_mast(m, 18, 0, 22, 0.25f);
  m.colour(dark_steel);
  wire(m, -18, 0, 18, 0, 21.5f);
  m.box(-0.05f, 0, -0.05f, 0.05f, 21.5f, 0.05f);  // the down-lead
  hut(m, 0, 8, 3.5f, 2.5f, 2.6f);
  return m;
}

// One mast with an umbrella of top-loading wires.
mesh ndb_umbrella()
{
  mesh m;
  banded_mast(m, 0, 0, 30, 0.3f);
  m.colour(dark_steel);
  m.frustum(0, 0, 18, 30, 9.0f, 0.3f, 8);
  hut(m, 6, 6, 3, 2.5f, 2.6f);
  return m;
}

// A short single mast, as at a locator beacon.
mesh ndb_locator()
{
  mesh m;
  m.colour(steel);
  m.frustum(0, 0, 0, 12, 0.2f, 0.12f, 6);
  m.colour(dark_steel);
  wire(m, -3, 0, 3, 0, 11.5f);
  hut(m, 3, 3, 2.4f, 2, 2.4f);
  return m;
}

// The white cone house on its legs and the round counterpoise around it.
mesh vor()
{
  mesh m;
  m.colour(steel);
  for (int i = 0; i < 8; ++i) {
    const float a = 2.0f * std::numbers::pi_v<float> * i / 8;
    m.frustum(10 * std::cos(a), -10 * std::sin(a), 0, 4.5f, 0.15f, 0.15f, 4);
  }
  m.frustum(0, 0, 0, 4.5f, 2.2f, 2.2f, 8);  // the equipment room under the plate
  m.colour(white);
  m.frustum(0, 0, 4.5f, 4.8f, 15.0f, 15.0f, 24);  // counterpoise
  m.colour(radome);
  m.frustum(0, 0, 4.8f, 7.8f, 2.0f, 0.4f, 12);  // the cone house
  m.colour(red);
  m.frustum(0, 0, 7.8f, 8.2f, 0.4f, 0.1f, 8);
  return m;
}

// Antenna elements in a row across the course on a frame, with the
// shelter behind them.
mesh localizer()
{
  mesh m;
  const int elements = 14;
  const float half = 21.0f;
  m.colour(steel);
  m.box(-half, 1.6f, -0.1f, half, 1.8f, 0.1f);  // the beam carrying the elements
  for (int i = 0; i < elements; ++i) {
    const float x = -half + 2 * half * i / (elements - 1);
    m.colour(steel);
    m.box(x - 0.06f, 0, -0.06f, x + 0.06f, 1.6f, 0.06f);
    m.colour(white);
    m.box(x - 0.04f, 1.8f, -0.5f, x + 0.04f, 3.2f, 0.5f);  // log-periodic dipole board
  }
  hut(m, 0, 10, 4, 3, 2.8f);
  return m;
}

// A tall mast with the antennas stacked on its face toward the runway.
mesh glideslope()
{
  mesh m;
  banded_mast(m, 0, 0, 16, 0.25f);
  m.colour(white);
  for (float y : {4.5f, 9.0f, 13.5f}) m.box(-0.8f, y, -0.9f, 0.8f, y + 1.0f, -0.3f);
  hut(m, 4, 3, 3, 2.5f, 2.6f);
  return m;
}

// A shelter with a dipole array on a low frame: the marker beacons.
mesh marker(bool array_on_roof)
{
  mesh m;
  hut(m, 0, 0, 2.6f, 2.2f, 2.4f);
  m.colour(steel);
  if (array_on_roof) {
    for (float x : {-0.9f, 0.9f}) m.box(x - 0.04f, 2.65f, -0.04f, x + 0.04f, 3.6f, 0.04f);
    m.box(-1.5f, 3.6f, -0.05f, 1.5f, 3.7f, 0.05f);
  } else {
    for (float x : {-3.5f, 3.5f}) m.box(x - 0.06f, 0, 4 - 0.06f, x + 0.06f, 3.0f, 4 + 0.06f);
    m.box(-3.5f, 3.0f, 3.95f, 3.5f, 3.1f, 4.05f);
    for (float x : {-2.0f, 0.0f, 2.0f}) m.box(x - 0.5f, 3.1f, 3.97f, x + 0.5f, 3.15f, 4.03f);
  }
  return m;
}

const char* const paths[] = {
    "lib/airport/NAVAIDS/NDB_1.obj", "lib/airport/NAVAIDS/NDB_2.obj",   "lib/airport/NAVAIDS/NDB_3.obj",
    "lib/airport/NAVAIDS/VOR.obj",   "lib/airport/NAVAIDS/ILS.obj",     "lib/airport/NAVAIDS/glideslope.obj",
    "lib/airport/NAVAIDS/Marker1.obj", "lib/airport/NAVAIDS/Marker2.obj",
};

mesh shape(int i)
{
  switch (i) {
    case 0: return ndb_t_antenna();
    case 1: return ndb_umbrella();
    case 2: return ndb_locator();
    case 3: return vor();
    case 4: return localizer();
    case 5: return glideslope();
    case 6: return marker(true);
    default: return marker(false);
  }
}

}  // namespace

const char* const* navaid_object_paths() { return paths; }
int navaid_object_count() { return static_cast<int>(sizeof paths / sizeof paths[0]); }

bool write_navaid_objects(const std::string& package, std::ostream& library)
{
  for (int i = 0; i < navaid_object_count(); ++i) {
    const std::string path = paths[i];
    const std::string file = "objects/navaid_" + path.substr(path.rfind('/') + 1);
    if (!shape(i).write(package + file)) return false;
    library << "EXPORT " << path << " " << file << "\n";
  }
  return static_cast<bool>(library);
}

}  // namespace world_art
