/*
 * Works out the Mach number of a blade element from the rib positions, the rotation and the
 * forward speed. HWR_element_mach converts its inputs to metric units, takes the speed of sound
 * from HWR_speed_of_sound and keeps the part of the air speed that crosses the element.
 */
#include "hwr_blade_mach.h"

#include <cmath>

#include "veh/veh_wing.h"

namespace {
constexpr float ft_to_m = 0.3048f;
constexpr float rpm_to_rad_s = 0.10471976f;
constexpr float kts_to_m_s = 0.51444447f;
constexpr float deg_per_rad = 57.295776f;
}  // namespace

// The speed of sound at an altitude of the planet the world is on, m/s.
float HWR_speed_of_sound(float h, int planet)
{
  // Takes Celsius and shifts it to kelvin before the root: 15 degrees gives about 340.3 m/s.
  const auto of_temp = [](float t) { return std::sqrt(401.8f * (t + 273.15f)); };
  if (planet == 0) {
    if (h >= 80772.0f) return std::sqrt(72585.16754760742f);
    if (h < 11019.0f) return of_temp(15.000006f - 0.006488792f * h);
    if (h < 25100.0f) return of_temp(-56.499992f);
    if (h < 47350.0f) return of_temp(-56.499992f + 0.0024269663f * (h - 25100.0f));
    if (h < 53445.0f) return of_temp(-2.4999938f);
    return of_temp(-2.4999938f - 0.003293446f * (h - 53445.0f));
  }
  if (planet == 1) {
    if (h >= 40000.0f) return std::sqrt(57055.6f);
    if (h < 5000.0f) return of_temp(-60.149994f);
    return of_temp(-60.149994f - 0.0020285714f * (h - 5000.0f));
  }
  return std::sqrt(109751.66754760742f);
}

// The Mach number of the air at element k of a blade in the test condition.
float HWR_element_mach(const veh_wing_class& b, int k, float kts, float rpm, float alt_ft, int planet)
{
  const float a = HWR_speed_of_sound(alt_ft * ft_to_m, planet);
  // The element is judged at the midpoint of its two ribs, so rib k + 1 must exist too.
  const float xm = 0.5f * (b.crib_x_arm[k] + b.crib_x_arm[k + 1]) * ft_to_m;
  const float zm = 0.5f * (b.crib_z_arm[k] + b.crib_z_arm[k + 1]) * ft_to_m;
  const float vr = std::sqrt(xm * xm + zm * zm) * rpm * rpm_to_rad_s;
  const float va = kts * kts_to_m_s;
  // Rotation and forward speed are at right angles. A midpoint 1 m from the axis at 2400 rpm moves
  // at 251.3 m/s, and 100 kts through the disc raises that to about 256.5 m/s.
  const float v = std::sqrt(vr * vr + va * va);
  const float dx = b.crib_x_arm[k + 1] - b.crib_x_arm[k];
  const float dy = b.crib_y_arm[k + 1] - b.crib_y_arm[k];
  const float dz = b.crib_z_arm[k + 1] - b.crib_z_arm[k];
  const float theta = std::atan2(dz, std::sqrt(dx * dx + dy * dy)) * deg_per_rad;
  const float phi = std::atan2(zm, xm) * deg_per_rad;
  // theta is the direction of the element and phi that of its midpoint seen from the axis. When
  // they agree the full speed counts; 30 degrees of sweep between them leaves 0.866 of it.
  return v * std::cos((theta - phi) / deg_per_rad) / a;
}

