#include "world/yter.h"

#include <cmath>
#include <cstddef>

#include "utl/geoid.h"
#include "veh/veh.h"

yter_class yter;

namespace {

// Rolling and braking factors of each surface code.
struct surface_factors {
  float part, roll, brake;
};
constexpr surface_factors factors[] = {
    {1.0f, 1.0f, 1.0f},  // none
    {0.1f, 4.0f, 0.1f},  // water
    {1.0f, 1.0f, 1.0f},  // concrete
    {1.0f, 1.0f, 1.0f},  // asphalt
    {1.0f, 4.0f, 0.6f},  // grass
    {1.0f, 4.0f, 0.6f},  // dirt
    {1.0f, 3.0f, 0.7f},  // gravel
    {1.0f, 2.0f, 0.8f},  // lakebed
    {0.5f, 3.0f, 0.3f},  // snow
    {1.0f, 2.0f, 0.8f},  // shoulder
    {1.0f, 1.0f, 1.0f},  // blastpad
    {1.0f, 4.0f, 0.6f},  // ground
    {1.0f, 1.0f, 1.0f},  // object
};

bool valid_checker(int checker) { return checker >= 0 && checker < yter_checkers; }

}  // namespace

float yter_class::ret_ter_y_full(double x, double y, double z, int checker)
{
  float point[3], normal[3], velocity[3];
  return ret_ter_y_full(x, y, z, checker, point, normal, velocity);
}

float yter_class::ret_ter_y_full(double x, double, double z, int checker, float point[3], float normal[3],
                                 float velocity[3])
{
  const double r = geoid.radius > 0.0 ? geoid.radius : 6378145.0;
  const double rs = r + flat_elevation_mtr;
  const double d2 = x * x + z * z;
  const double h = d2 < rs * rs ? std::sqrt(rs * rs - d2) - r : -r;
  const double len = std::sqrt(d2 + (h + r) * (h + r));
  point[0] = static_cast<float>(x);
  point[1] = static_cast<float>(h);
  point[2] = static_cast<float>(z);
  normal[0] = static_cast<float>(x / len);
  normal[1] = static_cast<float>((h + r) / len);
  normal[2] = static_cast<float>(z / len);
  velocity[0] = velocity[1] = velocity[2] = 0.0f;
  if (valid_checker(checker)) last_surface[checker] = flat_surface;
  return static_cast<float>(h);
}

float yter_class::ret_ter_y_hs(double x, double z, int checker) { return ret_ter_y_full(x, 0.0, z, checker); }

// The flat ground lies at one elevation everywhere.
float yter_class::ret_ele_with_lonlat_hs(double, double, int checker)
{
  if (valid_checker(checker)) last_surface[checker] = flat_surface;
  return flat_elevation_mtr;
}

int yter_class::surface_of(int checker) const { return valid_checker(checker) ? last_surface[checker] : yter_none; }

void yter_class::ret_fric_cos(int slot, int checker, float* f_part, float* f_roll, float* f_brake)
{
  int s = surface_of(checker);
  if (s < 0 || s > yter_object) s = yter_none;
  const surface_factors& f = factors[s];
  float roll_co = 0.0f, brake_co = 0.0f;
  if (slot >= 0 && static_cast<std::size_t>(slot) < veh.size()) {
    roll_co = veh[static_cast<std::size_t>(slot)].acf_roll_co;
    brake_co = veh[static_cast<std::size_t>(slot)].acf_brake_co;
  }
  *f_part = 0.4f * f.part;
  *f_roll = roll_co * f.roll;
  *f_brake = brake_co * f.brake;
}

int yter_class::wheels_are_wet(int checker) const { return surface_of(checker) == yter_water ? 1 : 0; }

int yter_class::wheels_are_puffy(int checker) const
{
  const int s = surface_of(checker);
  return s == yter_none || s == yter_dirt || s == yter_snow ? 1 : 0;
}

int yter_class::get_surface_for_find(int checker) const { return surface_of(checker); }
