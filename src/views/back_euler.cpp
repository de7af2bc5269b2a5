/*
 * Folds three successive psi, theta, phi rotations into one equivalent set of angles. A forward
 * and an up vector are carried through view_rotate in the order a, b, c; heading and pitch are
 * then read from the first and roll from the second.
 */
#include <cmath>

#include "views/view_math.h"
#include "views/zoom.h"

namespace {
constexpr float deg_to_rad_f = 3.14159265f / 180.0f;
constexpr double rad_to_deg = 1.0 / deg_to_rad_f;
}  // namespace

void back_euler_with_eulers(double psi_a, double psi_b, double psi_c, double* psi_out, double the_a, double the_b,
                            double the_c, double* the_out, double phi_a, double phi_b, double phi_c,
                            double* phi_out)
{
  view_vec f{0.0, 0.0, -1.0}, u{0.0, 1.0, 0.0};
  const double psi[3] = {psi_a, psi_b, psi_c}, the[3] = {the_a, the_b, the_c}, phi[3] = {phi_a, phi_b, phi_c};
  for (int i = 0; i < 3; ++i) {
    f = view_rotate(psi[i], the[i], phi[i], f);
    u = view_rotate(psi[i], the[i], phi[i], u);
  }
  const double h = std::atan2(f.x, -f.z);
  const double p = std::atan2(f.y, std::sqrt(f.x * f.x + f.z * f.z));
  // Roll from the up vector's share across (right) and along (unrolled up)
  // the heading-pitch frame.
  const view_vec right{std::cos(h), 0.0, std::sin(h)};
  // With h and p both 0 this is (0, 1, 0), so an up vector left unturned gives atan2(0, 1), a roll
  // of 0.
  const view_vec up0{-std::sin(p) * std::sin(h), std::cos(p), std::sin(p) * std::cos(h)};
  const double across = u.x * right.x + u.y * right.y + u.z * right.z;
  const double along = u.x * up0.x + u.y * up0.y + u.z * up0.z;
  *psi_out = view_wrap_360(h * rad_to_deg);
  *the_out = p * rad_to_deg;
  *phi_out = std::atan2(across, along) * rad_to_deg;
}
