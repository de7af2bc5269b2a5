/*
 * Turns range to go into a horizontal plot coordinate by a phase-dependent power law that
 * magnifies the last miles of the phase.
 */
#include <cmath>

#include "panel/orbiter_nav.h"

float TAEM_disX(float dis)
{
  const int m = EFIS_mode;
  if (m < 0 || m > 6) return 0.0f;
  const float p = m <= 2 ? 0.5f : m <= 4 ? 0.67f : 0.75f;
  const float a = nomin_dis[m], b = nomin_dis[m + 1];
  const float f = a == b ? 0.5f : (dis - b) / (a - b);
  // A fractional power of a negative base is NaN, so ranges past the last boundary are mirrored.
  const float y = f > 0.0f ? std::pow(f, p) : f < 0.0f ? -std::pow(-f, p) : 0.0f;
  return 138.0f * y - 47.0f;
}
