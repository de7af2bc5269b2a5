/*
 * Works out gravity and the state of the outside air at an aircraft's elevation. Standard density
 * comes from a table for the planet and standard temperature from straight-line layers; both are
 * then shifted to the sea-level weather in the aircraft's record. Pressure and speed of sound
 * follow from those results, so density and temperature must be set first. A planet other than
 * Earth or Mars gets zero density and so zero pressure.
 */
#include "fm/fm_air.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "utl/geoid.h"

namespace {

struct isa_point {
  float h;    // m
  float rho;  // kg/m3
};

// Whole numbers of feet, converted at 0.3048 m per foot.
constexpr isa_point earth_isa[] = {
    {0.0f, 1.2239587f},      {3048.0f, 0.904233f},    {6096.0f, 0.652428f},    {9144.0f, 0.458656f},
    {12192.0f, 0.302424f},   {15240.0f, 0.187386f},   {18288.0f, 0.116170f},   {21336.0f, 0.072040f},
    {24384.0f, 0.044254f},   {27432.0f, 0.027050f},   {30480.0f, 0.016535f},   {33528.0f, 0.010304f},
    {36576.0f, 0.006540f},   {39624.0f, 0.004217f},   {42672.0f, 0.002762f},   {45720.0f, 0.001835f},
    {48768.0f, 0.001253f},   {51816.0f, 0.000872f},   {54864.0f, 0.000618f},   {57912.0f, 0.000442f},
    {60960.0f, 0.000312f},   {62788.8f, 0.00025747f}, {64617.6f, 0.00020598f}, {67360.8f, 0.00015448f},
    {70866.0f, 0.00010299f}, {77114.4f, 5.1494e-05f}, {78943.2f, 4.1195e-05f}, {81686.4f, 3.0896e-05f},
    {85344.0f, 2.0598e-05f}, {91440.0f, 1.0299e-05f}, {120396.0f, 0.0f},
};

constexpr isa_point mars_isa[] = {
    {-25000.0f, 0.074f},    {0.0f, 0.01505f},       {5000.0f, 0.009861f},   {10000.0f, 0.006319f},
    {15000.0f, 0.004034f},  {20000.0f, 0.002588f},  {25000.0f, 0.001603f},  {30000.0f, 0.0009217f},
    {35000.0f, 0.0005215f}, {40000.0f, 0.0002699f}, {45000.0f, 0.0001001f}, {50000.0f, 0.0000402f},
    {55000.0f, 0.0f},
};

// Interpolates linearly in the first segment whose upper end reaches h, so rows must rise in
// elevation. At 1524 m on Earth, halfway up the first segment, the result is about 1.0641.
template <std::size_t N>
float table_rho(const isa_point (&t)[N], float h)
{
  if (h < t[0].h) return t[0].rho;
  if (h > t[N - 1].h) return 0.0f;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    const isa_point& a = t[i];
    const isa_point& b = t[i + 1];
    if (h > b.h) continue;
    if (a.h == b.h) return 0.5f * (a.rho + b.rho);
    const float r = a.rho + (b.rho - a.rho) * (h - a.h) / (b.h - a.h);
    // Keeps rounding from pushing the result outside the two rows' densities.
    return std::clamp(r, std::min(a.rho, b.rho), std::max(a.rho, b.rho));
  }
  return 0.0f;  // only a not-a-number elevation gets here
}

// Sea-level references of the two standard atmospheres.
constexpr float earth_p0_pa = 101325.0f;
constexpr float earth_t0_k = 288.15f;
constexpr float mars_p0_pa = 920.0f;
constexpr float mars_t0_k = 213.15f;
constexpr float kelvin = 273.15f;
constexpr float rho_sea_level_ref = 1.225f;  // the density ratio's divisor on both planets
constexpr float gas_constant_air = 287.0f;
constexpr float gamma_r = 401.8f;  // 1.4 x 287

}  // namespace

float get_ISA_rho_kgmmm(int planet, float h)
{
  if (planet == fm_planet_earth) return table_rho(earth_isa, h);
  if (planet == fm_planet_mars) return table_rho(mars_isa, h);
  return 0.0f;
}

// The whole profile moves by the sea-level departure from standard: with 25 C at sea level on
// Earth, 5000 m gives about -17.4 + 10 = -7.4 C.
float fm_ambient_temperature_c(int planet, float h, float t0_c)
{
  if (planet == fm_planet_earth) {
    float t;
    if (h < 11019.0f)
      t = 15.0000057f - 0.006488792f * h;
    else if (h < 25100.0f)
      t = -56.4999924f;
    else if (h < 47350.0f)
      t = -56.4999924f + 0.0024269663f * (h - 25100.0f);
    else if (h < 53445.0f)
      t = -2.4999938f;
    else if (h < 80772.0f)
      t = -2.4999938f - 0.003293446f * (h - 53445.0f);
    else
      t = -92.4999924f;
    return t + (t0_c - 15.0f);
  }
  if (planet == fm_planet_mars) {
    float t;
    if (h < 5000.0f)
      t = -60.1499939f;
    else if (h < 40000.0f)
      t = -60.1499939f - 0.0020285714f * (h - 5000.0f);
    else
      t = -131.149994f;
    return t + (t0_c + 60.0f);
  }
  return 0.0f;
}

void flt_class::update_air_and_gravity()
{
  const int planet = geoid.planet;
  const float h = ele_mtr;
  // Distance from the planet's centre, since gravity falls with its square.
  const float r = h + static_cast<float>(geoid.radius);
  // A planet without a radius has no gravity field worth the division.
  gravity_mss = r > 0.0f ? geoid.gm / (r * r) : 0.0f;

  const float t0 = wxr.temperature_sealevel_c;
  const float p0 = wxr.barometer_sealevel_pa;
  temperature_ambient_c = fm_ambient_temperature_c(planet, h, t0);

  float p_rat = 1.0f;
  float t_rat = 1.0f;
  if (planet == fm_planet_earth) {
    // Density scales with pressure and inversely with absolute temperature. At standard pressure
    // and 30 C, t_rat is 303.15 / 288.15, about 1.052, so density drops by about 5 percent at
    // every elevation.
    p_rat = p0 / earth_p0_pa;
    t_rat = (t0 + kelvin) / earth_t0_k;
  } else if (planet == fm_planet_mars) {
    p_rat = p0 / mars_p0_pa;
    t_rat = (t0 + kelvin) / mars_t0_k;
  }
  // A sea-level temperature at absolute zero would divide by zero: no air.
  rho = t_rat > 0.0f ? get_ISA_rho_kgmmm(planet, h) * p_rat / t_rat : 0.0f;
  sigma = rho / rho_sea_level_ref;

  const float t_k = temperature_ambient_c + kelvin;
  // Ideal gas law, with the same gas constant on both planets.
  pressure_pa = t_k * rho * gas_constant_air;
  // A very cold sea-level setting can shift t_k below zero, which the square root must not see.
  speed_sound_ms = std::sqrt(std::max(gamma_r * t_k, 0.0f));
  // Heating of air brought to rest, using machno as it stood before this call: at 250 K and Mach
  // 0.8 the factor is 1.128, giving 282 K.
  temperature_le_c = t_k * (1.0f + 0.2f * machno * machno) - kelvin;
}
