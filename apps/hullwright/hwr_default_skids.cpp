// The "set to default skids" rebuild: two skid tubes under gears 0 to 3.
#include <cmath>

#include "hwr_subwin2_screens.h"
#include "veh/veh.h"

namespace {

constexpr int first_fairing = 85;  // part record of gear 0's wheel fairing
constexpr int skid_gears = 4;
constexpr int gear_type_skids = 1;
constexpr int tube_stations = 8;
constexpr int tube_points = 10;
constexpr float deg_to_rad = 0.017453293f;

// The working leg length and the longitudinal position of the wheel.
float contact_z(const veh_gear_class& g)
{
  const float leg = g.leg_len - (1.0f - g.dep_rat) * g.strut_comp;
  return g.gear_z - leg * std::sin(g.lonN * deg_to_rad);
}

// Each station: position, whether the ring has the tire's radius (else 0),
// and the ring centre's height, in multiples of the skid's length.
struct tube_station {
  float pos;
  bool round;
  float height;
};
constexpr tube_station tube[tube_stations] = {
    {-0.60f, false, 0.048f}, {-0.58f, true, 0.030f}, {-0.55f, true, 0.013f}, {-0.52f, true, 0.005f},
    {-0.48f, true, 0.0f},    {0.50f, true, 0.0f},    {1.18f, true, 0.0f},    {1.20f, false, 0.0f},
};

void shape_tube(veh_part_class& p, float d, float r)
{
  p.part_rad = 0.048f * d + r;
  p.s_dim = tube_stations;
  p.r_dim = tube_points;
  for (int s = 0; s < tube_stations; ++s) {
    const float ring = tube[s].round ? r : 0.0f;
    const float z = tube[s].pos * d, centre = tube[s].height * d;
    for (int k = 0; k <= 4; ++k) {
      const float a = 45.0f * static_cast<float>(k) * deg_to_rad;
      float* one = p.geo_xyz[s][k];
      float* other = p.geo_xyz[s][tube_points - 1 - k];
      one[0] = ring * std::sin(a), one[1] = ring * std::cos(a) + centre, one[2] = z;
      other[0] = -ring * std::sin(a), other[1] = one[1], other[2] = z;
    }
  }
}

}  // namespace

void hwr_set_default_skids(veh_class& acf)
{
  // A design read from a file may carry fewer records than a clear gives.
  if (acf.gear.size() < skid_gears || acf.part.size() < static_cast<size_t>(first_fairing + 2)) return;
  for (size_t g = 0; g < acf.gear.size() && g < veh_gears; ++g) {
    acf.gear[g].gear_type = 0;
    if (first_fairing + g < acf.part.size()) acf.part[first_fairing + g].part_specs_eq = 0;
  }
  for (int g = 0; g < skid_gears; ++g) acf.gear[static_cast<size_t>(g)].gear_type = gear_type_skids;
  for (int j = 0; j < 2; ++j) {
    const veh_gear_class& front = acf.gear[static_cast<size_t>(j)];
    const veh_gear_class& rear = acf.gear[static_cast<size_t>(j + 2)];
    veh_part_class& fairing = acf.part[static_cast<size_t>(first_fairing + j)];
    fairing.part_specs_eq = 1;
    shape_tube(fairing, contact_z(rear) - contact_z(front), front.tire_radius);
  }
}
