#include "weather/wxr_region.h"

#include "utl/random_int.h"

namespace {

// 255 cubed: the seed spans every colour of an 8-bit-per-channel triple.
constexpr int seed_max = 255 * 255 * 255;

// Sea-level air on a planet other than Earth.
constexpr float other_planet_temp_c = -60.0f;
constexpr float other_planet_pressure_pa = 920.0f;
constexpr float other_planet_rho = 0.01505f;

}  // namespace

wxr_cell wxr_default_cell(std::int32_t planet)
{
  wxr_cell c;
  if (planet != 0) {
    c.temperature_sealevel_c = other_planet_temp_c;
    c.pressure_sealevel_pa = other_planet_pressure_pa;
    c.rho_sea_level = other_planet_rho;
  }
  return c;
}

wxr_region_class::wxr_region_class(std::int32_t planet) : seed(int_rand(0, seed_max))
{
  const wxr_cell c = wxr_default_cell(planet);
  cells.fill(c);
  current = c;
}
