/*
 * Combines the air density ratio with a curve over Mach and bypass ratio, scaled so that Mach 0 at
 * sea level gives (0.66 * 1 + 0.14) * 1.25 = 1.
 */
#include "hwr_jet_curves.h"

#include <algorithm>

#include "sim/isa_density.h"

float HWR_jet_thrust_fraction(float m, float alt_ft, float bypass)
{
  const float rho0 = get_ISA_rho_kgmmm(0.0f);
  const float sigma = rho0 > 0.0f ? get_ISA_rho_kgmmm(alt_ft * 0.3048f) / rho0 : 0.0f;
  const float a = std::clamp((sigma - 1.0f) * 1.2391574f + 1.0f, -0.14f, 1.0f);
  const float p = 0.4097f * m * m - 0.8492f * m + 0.66f;
  const float f = p * (1.0f - 0.1f * m * (bypass - 5.0f));
  return (f * a + 0.14f) * 1.25f;
}
