// How each parameter of a generated airfoil is obtained. All of it is
// public, textbook aerodynamics; nothing is measured data of a real section.
//
// Camber effects come from thin-airfoil theory. With x = (1 - cos t) / 2
// along the chord and z'(x) the camber-line slope,
//   zero-lift angle   a0 = -(1/pi) Int_0^pi z'(x) (cos t - 1) dt
//   Fourier terms     An = (2/pi) Int_0^pi z'(x) cos(n t) dt
//   ideal lift        cl_i = pi A1 (the lift at which the flow meets the
//                     leading edge smoothly: least drag)
//   quarter-chord moment  cm0 = (pi/4) (A2 - A1), independent of angle.
//
// Lift slope: thin-airfoil theory gives 2 pi per radian; thickness raises
// it by (1 + 0.77 t/c) and the boundary layer lowers it to about 90 % of
// that, giving the 0.105 to 0.11 per degree that wind-tunnel sections show.
// The lift at 0 degrees is -slope x zero-lift angle.
//
// Maximum lift: 1.55 for a 12 % symmetric section at a Reynolds number of
// 6 million, falling by 8.7 per unit of thickness ratio below 12 % (thin
// sections stall at the leading edge) and by 2.5 above it; camber adds
// 2.5 x the greatest camber; the Reynolds number scales the sum by
// 1 + 0.1 log10(Re / 6 million), kept within 0.8 and 1.04 (the gain levels
// off at the Reynolds numbers of large aircraft).
//
// Lift curve shape: linear up to 75 % of the way from the lift at 0 degrees
// to the maximum; then a curve of power 1.5 that leaves the line with the
// line's slope and reaches the maximum with zero slope, which fixes the
// stall angle: linear range + 1.5 x (remaining lift) / slope. The negative
// side mirrors the positive one about the lift at 0 degrees. At the stall
// the lift drops by 0.30 - 1.5 t/c (kept within 0.05 and 0.2: thin sections
// stall abruptly, thick ones gently), and by 20 degrees it has fallen to
// 65 % of the maximum, along a curve of power 0.8.
//
// Drag: the least drag is the skin friction of a flat plate on both sides,
// laminar from the leading edge to transition and turbulent behind it
// (Prandtl-Schlichting: 0.455 / (log10 Re)^2.58 - A / Re, where A takes off
// the turbulent friction of the laminar run and adds back its laminar
// friction, 1.328 / sqrt(Re_tr)), times the thickness form factor
// 1 + 2 t/c + 60 (t/c)^4. On a smooth section the layer stays laminar until
// its own Reynolds number reaches about 1.8 million, and no further aft
// than 45 % of the chord, where the pressure rise behind the thickest point
// trips it. The least drag lies at the ideal lift. The profile drag grows
// with the square of the lift away from it, 0.007 x (cl - cl_i)^2, which
// sets the drag at 10 degrees on the linear lift; the curve's power is 2.
// These sections have no laminar bucket: their pressure minimum lies far
// forward, so the laminar run does not lengthen over a band of lift.
//
// Compressibility: the file has no Mach columns, only the drag-divergence
// Mach number at zero lift, from Korn's rule M_dd = kappa - t/c with kappa
// 0.95 for supercritical and 0.87 for conventional sections.
//
// Moment: cm0 between the two stall angles. Once the flow has separated the
// centre of pressure sits near 40 % of the chord, so at +-20 degrees the
// quarter-chord moment is cm0 -+ 0.15 x the normal force there.
//
// Outline: the 4-digit thickness distribution about the camber line, at
// the leading edge, 2.5, 10, 30, 50 and 75 % of the chord and the trailing
// edge, over the top and back under the bottom, in units of the thickness.
#include "section_physics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "veh/aifl_coeffs.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double deg_per_rad = 180.0 / pi;

double camber_slope(const section_input& s, double x)
{
  switch (s.camber) {
    case camber_line::none:
      return 0.0;
    case camber_line::naca_4digit: {
      const double m = s.max_camber, p = s.camber_position;
      return x < p ? 2.0 * m / (p * p) * (p - x) : 2.0 * m / ((1.0 - p) * (1.0 - p)) * (p - x);
    }
    case camber_line::aft_loaded:
      break;
  }
  // z = k x (1 - x) (1 + b x), k scaled so that the greatest z is max_camber.
  constexpr double b = 2.5;
  const double x_top = (2.0 * b - 2.0 + std::sqrt((2.0 - 2.0 * b) * (2.0 - 2.0 * b) + 12.0 * b)) / (6.0 * b);
  const double k = s.max_camber / (x_top * (1.0 - x_top) * (1.0 + b * x_top));
  return k * (1.0 - 2.0 * x + 2.0 * b * x - 3.0 * b * x * x);
}

double camber_height(const section_input& s, double x)
{
  // The slope integrated from the leading edge, where the line starts at 0.
  constexpr int steps = 400;
  double z = 0.0;
  for (int i = 0; i < steps; ++i) z += camber_slope(s, (i + 0.5) * x / steps) * x / steps;
  return z;
}

struct thin_airfoil {
  double zero_lift_deg;
  double ideal_cl;
  double cm0;
};

thin_airfoil thin_airfoil_theory(const section_input& s)
{
  constexpr int steps = 4000;
  const double dt = pi / steps;
  double i0 = 0.0, i1 = 0.0, i2 = 0.0;
  for (int i = 0; i < steps; ++i) {
    const double t = (i + 0.5) * dt;
    const double dz = camber_slope(s, (1.0 - std::cos(t)) / 2.0);
    i0 += dz * (std::cos(t) - 1.0) * dt;
    i1 += dz * std::cos(t) * dt;
    i2 += dz * std::cos(2.0 * t) * dt;
  }
  const double a1 = 2.0 / pi * i1, a2 = 2.0 / pi * i2;
  return {-i0 / pi * deg_per_rad, pi * a1, pi / 4.0 * (a2 - a1)};
}

double half_thickness(double t, double x)
{
  return 5.0 * t * (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1015 * x * x * x * x);
}

double turbulent_friction(double re) { return 0.455 / std::pow(std::log10(re), 2.58); }

// One side's friction coefficient of a smooth section at chord Reynolds
// number re, with its laminar run.
double skin_friction(double re)
{
  constexpr double transition_re = 1.8e6, transition_chord = 0.45;
  const double re_tr = std::min(transition_re, transition_chord * re);
  const double a = re_tr * (turbulent_friction(re_tr) - 1.328 / std::sqrt(re_tr));
  return turbulent_friction(re) - a / re;
}

double max_lift(const section_input& s)
{
  const double t = s.thickness;
  const double symmetric = t <= 0.12 ? 1.55 - 8.7 * (0.12 - t) : 1.55 - 2.5 * (t - 0.12);
  const double reynolds = std::clamp(1.0 + 0.1 * std::log10(s.re_millions / 6.0), 0.8, 1.04);
  return (symmetric + 2.5 * s.max_camber) * reynolds;
}

}  // namespace

void section_parameters(const section_input& s, aifl_one_class& f)
{
  const thin_airfoil thin = thin_airfoil_theory(s);
  const double t = s.thickness;
  const double slope = 2.0 * pi * (1.0 + 0.77 * t) * 0.9 / deg_per_rad;
  const double lift0 = -slope * thin.zero_lift_deg;
  const double top = max_lift(s);

  f.re_num = static_cast<float>(s.re_millions);
  f.t_rat = static_cast<float>(t);
  f.mach_div = static_cast<float>(s.korn_factor - t);
  f.clM = static_cast<float>(slope);
  f.clB = static_cast<float>(lift0);

  constexpr double linear_share = 0.75;
  constexpr double stall_power = 1.5;
  const double linear_range = linear_share * (top - lift0) / slope;
  const double stall_angle = std::min(linear_range + stall_power * (1.0 - linear_share) * (top - lift0) / slope, 19.0);
  f.cl_lin_range = static_cast<float>(linear_range);
  f.cl_pow_stall = static_cast<float>(stall_power);
  f.cl_max = static_cast<float>(top);
  f.almax = static_cast<float>(stall_angle);
  f.almin = static_cast<float>(-stall_angle);
  const double drop = std::clamp(0.30 - 1.5 * t, 0.05, 0.2);
  f.cl_drop_stall = static_cast<float>(drop);
  f.cl_pow_post = 0.8f;
  f.cl_drop_post = static_cast<float>(std::max(0.35 * top - drop, 0.0));

  const double form = 1.0 + 2.0 * t + 60.0 * t * t * t * t;
  const double least_drag = 2.0 * skin_friction(s.re_millions * 1.0e6) * form;
  const double lift_at_10 = lift0 + 10.0 * slope;
  f.cd_min = static_cast<float>(least_drag);
  f.cl_at_cd_min = static_cast<float>(thin.ideal_cl);
  f.cd_at_10 = static_cast<float>(least_drag + 0.007 * (lift_at_10 - thin.ideal_cl) * (lift_at_10 - thin.ideal_cl));
  f.cd_pow = 2.0f;
  f.lam_cl = static_cast<float>(thin.ideal_cl);
  f.lam_width = 0.0f;
  f.lam_depth = 0.0f;
  f.lam_pow = 2.0f;

  f.cm_alpha1 = f.almin;
  f.cm_alpha2 = f.almax;
  f.cm2 = f.cm3 = static_cast<float>(thin.cm0);
  // Moments of the separated flow need the lift and drag at +-20 degrees,
  // which the curves give once the parameters above are set.
  constexpr double rad20 = 20.0 / deg_per_rad;
  const double normal_up = ret_cl(f, 20.0f) * std::cos(rad20) + ret_cd(f, 20.0f) * std::sin(rad20);
  const double normal_down = -ret_cl(f, -20.0f) * std::cos(rad20) + ret_cd(f, -20.0f) * std::sin(rad20);
  f.cm4 = static_cast<float>(thin.cm0 - 0.15 * normal_up);
  f.cm1 = static_cast<float>(thin.cm0 + 0.15 * normal_down);

  constexpr std::array<double, 7> stations = {0.0, 0.025, 0.1, 0.3, 0.5, 0.75, 1.0};
  for (int p = 0; p < aifl_shape_points; ++p) {
    const bool upper = p < 7;
    const double x = upper ? stations[static_cast<std::size_t>(p)] : stations[static_cast<std::size_t>(13 - p)];
    const double y = camber_height(s, x) + (upper ? 1.0 : -1.0) * half_thickness(t, x);
    f.shape_x[p] = static_cast<float>(x - 0.25);
    f.shape_y[p] = static_cast<float>(y / t);
  }
}
