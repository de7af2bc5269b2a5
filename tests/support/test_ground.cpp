#include "test_ground.h"

#include <algorithm>
#include <cmath>

#include "ground_mesh.h"
#include "tiles/ren_region.h"
#include "utl/geoid.h"

namespace {

// A fine patch around the origin, where most tests stand, keeps the mesh's
// secant planes within a micrometre of the sphere there.
constexpr double fine_half_width = 1000.0;
constexpr int fine_levels = 9;
constexpr double min_half_width = 50000.0;
constexpr double max_half_width = 400000.0;
constexpr double cell_target = 1500.0;  // metres: keeps the mesh within a few cm of the sphere
constexpr int max_levels = 10;

struct test_ground_tile {
  ground_mesh fine{fine_half_width, fine_levels};
  ground_mesh coarse{half_width(), levels_for(half_width())};
  float elevation = 0.0f;
  int surface = yter_asphalt;

  test_ground_tile()
  {
    master_region.degrees.push_back(&fine.tile);
    master_region.degrees.push_back(&coarse.tile);
  }

  static double half_width()
  {
    double half = min_half_width;
    for (double b : {geoid.x_min, geoid.x_max, geoid.z_min, geoid.z_max}) half = std::max(half, std::fabs(b));
    return std::min(half, max_half_width);
  }
  static int levels_for(double half)
  {
    int levels = 1;
    while (levels < max_levels && 2.0 * half / (1 << (levels - 1)) > cell_target) ++levels;
    return levels;
  }
};

// Lives for the whole process, like a tile the region keeps.
test_ground_tile* ground = nullptr;

}  // namespace

void test_ground_set(float elevation_mtr, int surface)
{
  if (ground == nullptr) ground = new test_ground_tile;
  ground->elevation = elevation_mtr;
  ground->surface = surface;
  ground->fine.shape(elevation_mtr, surface);
  ground->coarse.shape(elevation_mtr, surface);
}

void test_ground_set_elevation(float elevation_mtr) { test_ground_set(elevation_mtr, test_ground_surface()); }
void test_ground_set_surface(int surface) { test_ground_set(test_ground_elevation(), surface); }
float test_ground_elevation() { return ground ? ground->elevation : 0.0f; }
int test_ground_surface() { return ground ? ground->surface : yter_asphalt; }
