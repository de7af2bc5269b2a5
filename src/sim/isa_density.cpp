/*
 * Finds air density by straight-line interpolation in a table of altitude and density. The table
 * is picked from geoid.planet on each call, so a change of planet counts from the next call on.
 */
#include "sim/isa_density.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "utl/geoid.h"

namespace {

struct rho_point {
  float alt_m;
  float rho;
};

constexpr float metres_per_foot = 0.3048f;

constexpr rho_point ft(float feet, float rho) { return {feet * metres_per_foot, rho}; }

// Altitudes must rise from entry to entry, because neighbours are searched as segments. The
// closing zero lets the density reach 0 without a jump.
constexpr rho_point earth[] = {
    ft(0, 1.223959f),          ft(10000, 0.904233f),      ft(20000, 0.6524279f),      ft(30000, 0.4586563f),
    ft(40000, 0.3024237f),     ft(50000, 0.1873863f),     ft(60000, 0.1161703f),      ft(70000, 0.07203998f),
    ft(80000, 0.04425386f),    ft(90000, 0.02704975f),    ft(100000, 0.01653469f),    ft(110000, 0.01030393f),
    ft(120000, 0.006539727f),  ft(130000, 0.004217351f),  ft(140000, 0.002762133f),   ft(150000, 0.001835243f),
    ft(160000, 0.001252847f),  ft(170000, 0.0008717919f), ft(180000, 0.0006179269f),  ft(190000, 0.0004422812f),
    ft(200000, 0.0003121046f), ft(206000, 0.0002574695f), ft(212000, 0.0002059756f),  ft(221000, 0.0001544817f),
    ft(232500, 0.0001029878f), ft(253000, 0.00005149391f), ft(259000, 0.00004119513f), ft(268000, 0.00003089635f),
    ft(280000, 0.00002059756f), ft(300000, 0.00001029878f), ft(395000, 0.0f),
};

constexpr rho_point mars[] = {
    {-25000, 0.074f},      {0, 0.01505f},         {5000, 0.009861f},     {10000, 0.006319f},   {15000, 0.004034f},
    {20000, 0.002588f},    {25000, 0.001603f},    {30000, 0.0009217f},   {35000, 0.0005215f},  {40000, 0.0002699f},
    {45000, 0.0001001f},   {50000, 0.0000402f},   {55000, 0.0f},
};

// Below the first point the first density holds. At 1524 m (5000 ft) the first Earth segment is
// half crossed, giving about 1.0641.
float interpolate(std::span<const rho_point> hr, float alt)
{
  if (alt < hr.front().alt_m) return hr.front().rho;
  for (std::size_t i = 0; i + 1 < hr.size(); ++i) {
    const rho_point& a = hr[i];
    const rho_point& b = hr[i + 1];
    if (alt < a.alt_m || alt > b.alt_m) continue;
    const float d = a.rho + (b.rho - a.rho) * (alt - a.alt_m) / (b.alt_m - a.alt_m);
    // Rounding could carry d slightly past an end, for example below 0 near the top; the clamp
    // keeps it between the two densities.
    return std::clamp(d, std::min(a.rho, b.rho), std::max(a.rho, b.rho));
  }
  return 0.0f;
}

}  // namespace

float get_ISA_rho_kgmmm(float alt_m)
{
  switch (geoid.planet) {
    case 0: return interpolate(earth, alt_m);
    case 1: return interpolate(mars, alt_m);
    default: return 0.0f;
  }
}
