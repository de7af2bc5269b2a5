/*
 * Turns vectors and attitudes between a weapon's axes and its parent's, and gives the air density
 * the force step needs. Both vector turns build the same matrix from the Euler angles, so one
 * undoes the other.
 */
#include "weapons/wpn_frame.h"

#include <cmath>

#include "fm/flt.h"
#include "sim/isa_density.h"
#include "veh/veh_euler.h"

void wpn_to_parent(float psi, float the, float phi, const float v[3], float out[3])
{
  const veh_orient r = veh_orient_from_eulers(psi, the, phi);
  for (int i = 0; i < 3; ++i) out[i] = r.m[i][0] * v[0] + r.m[i][1] * v[1] + r.m[i][2] * v[2];
}

void wpn_to_body(float psi, float the, float phi, const float v[3], float out[3])
{
  const veh_orient r = veh_orient_from_eulers(psi, the, phi);
  // Reads the matrix by columns: the transpose of a rotation is its inverse.
  for (int i = 0; i < 3; ++i) out[i] = r.m[0][i] * v[0] + r.m[1][i] * v[1] + r.m[2][i] * v[2];
}

void wpn_compose(float psi1, float the1, float phi1, float psi2, float the2, float phi2, float* psi, float* the,
                 float* phi)
{
  back_euler_with_eulers(psi1, psi2, 0.0f, psi, the1, the2, 0.0f, the, phi1, phi2, 0.0f, phi);
}

float wpn_density_at(int slot, float, float y, float)
{
  // Earth's reference day; the frame's height is close enough to the
  // sphere's for a weapon's short flight.
  constexpr float ref_pa = 101325.0f, ref_k = 288.15f;
  float rho = get_ISA_rho_kgmmm(y);
  if (slot >= 0 && static_cast<std::size_t>(slot) < flt.size()) {
    const flt_class& f = flt[static_cast<std::size_t>(slot)];
    if (f.pressure_pa > 0.0f) rho *= f.pressure_pa / ref_pa;
    const float t_k = f.temperature_ambient_c + 273.15f;
    // Temperature counts only along with a positive pressure; otherwise the plain ISA density
    // stands. The 1 K floor avoids dividing by almost nothing.
    if (t_k > 1.0f && f.pressure_pa > 0.0f) rho /= t_k / ref_k;
  }
  return rho;
}
