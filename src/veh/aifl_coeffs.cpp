/*
 * Turns an airfoil's parameters into lift, drag and moment tables over the whole circle, and reads
 * such tables back at any angle. gen_cl_cd_cm samples ret_cl, ret_cd and ret_cm within 20 degrees
 * of zero and carries their values at the two ends on into flat-plate values. aifl_table_at
 * interpolates between the rows, and get_3d_coeffs_afl corrects what it reads for a finite wing,
 * so the tables must be filled first.
 */
#include "veh/aifl_coeffs.h"

#include <cmath>

#include "veh/aifl_file_format.h"

namespace {

constexpr float rad_per_deg = 0.017453294f;
constexpr float flat_plate_lift = 1.17f;
constexpr float flat_plate_drag = 1.28f;

// t^p keeping the sign of t; 0 for 0 and for a NaN.
float spow(float t, float p)
{
  // std::pow gives NaN for a negative base with a fractional exponent, so the power is taken of
  // the size alone.
  if (t > 0.0f) return static_cast<float>(std::pow(static_cast<double>(t), static_cast<double>(p)));
  if (t < 0.0f) return -static_cast<float>(std::pow(static_cast<double>(-t), static_cast<double>(p)));
  // A range of no width makes t 0/0 in ret_cl; ending as 0 here, it keeps the lift at -20 finite
  // when almin is -20.
  return 0.0f;
}

float sin_deg(float deg) { return std::sin(deg * rad_per_deg); }

}  // namespace

float ret_cl(const aifl_one_class& f, float a)
{
  const float lin_top = f.clB + f.cl_lin_range * f.clM;
  const float lin_bot = f.clB - f.cl_lin_range * f.clM;
  const float span = f.cl_max - lin_top;
  if (a >= -20.0f && a <= f.almin) {
    const float t = (f.almin - a) / (f.almin + 20.0f);
    return 2.0f * f.clB - f.cl_max + f.cl_drop_stall + f.cl_drop_post * spow(t, f.cl_pow_post);
  }
  if (a >= f.almin && a <= -f.cl_lin_range) {
    const float t = (f.almin - a) / (f.almin + f.cl_lin_range);
    return lin_bot + (spow(t, f.cl_pow_stall) - 1.0f) * span;
  }
  if (a >= f.cl_lin_range && a <= f.almax) {
    const float t = (f.almax - a) / (f.almax - f.cl_lin_range);
    // Rises from lin_top at t = 1 to cl_max at t = 0: with lin_top 1.2, span 0.3, power 2 and t
    // 0.5 it gives 1.2 + 0.75 * 0.3 = 1.425. The negative side mirrors this about clB.
    return lin_top - (spow(t, f.cl_pow_stall) - 1.0f) * span;
  }
  if (a >= f.almax && a <= 20.0f) {
    const float t = (f.almax - a) / (f.almax - 20.0f);
    return f.cl_max - f.cl_drop_stall - f.cl_drop_post * spow(t, f.cl_pow_post);
  }
  // Tested last, so a stall angle inside the linear range still takes effect.
  if (a >= -f.cl_lin_range && a <= f.cl_lin_range) return a * f.clM + f.clB;
  return 0.0f;
}

float ret_cd(const aifl_one_class& f, float a)
{
  const float a_min_drag = (f.cl_at_cd_min - f.clB) / f.clM;
  const float g = std::fabs((a - a_min_drag) / (10.0f - a_min_drag));
  float cd = f.cd_min + spow(g, f.cd_pow) * (f.cd_at_10 - f.cd_min);
  if (f.lam_width > 0.0f && f.lam_depth > 0.0f && f.lam_pow > 0.0f) {
    const float a_bucket = (f.lam_cl - f.clB) / f.clM;
    const float half = f.lam_width * 0.5f / f.clM;
    const float full = f.lam_width / f.clM;
    const float d = std::fabs(a - a_bucket);
    // Both pieces take half the depth at d = half, so they join. With lam_width 0.4 and clM 0.1,
    // the full depth goes at the centre, half of it 2 degrees away and nothing from 4 degrees on.
    if (d < half)
      cd -= f.lam_depth * 0.5f * (1.0f + spow((half - d) / half, 1.0f / f.lam_pow));
    else if (d <= full)
      cd -= f.lam_depth * 0.5f * spow((full - d) / half, f.lam_pow);
  }
  return cd;
}

float ret_cm(const aifl_one_class& f, float a)
{
  // Straight lines through cm1 to cm4; a segment of no width gives the mean of its ends instead of
  // dividing by zero.
  if (a >= -20.0f && a <= f.cm_alpha1)
    return f.cm_alpha1 == -20.0f ? (f.cm2 + f.cm1) * 0.5f : (f.cm2 - f.cm1) / (f.cm_alpha1 + 20.0f) * (a + 20.0f) + f.cm1;
  if (a >= f.cm_alpha1 && a <= f.cm_alpha2)
    return f.cm_alpha1 == f.cm_alpha2 ? (f.cm3 + f.cm2) * 0.5f
                                      : (f.cm3 - f.cm2) / (f.cm_alpha2 - f.cm_alpha1) * (a - f.cm_alpha1) + f.cm2;
  if (a >= f.cm_alpha2 && a <= 20.0f)
    return f.cm_alpha2 == 20.0f ? (f.cm4 + f.cm3) * 0.5f : (f.cm4 - f.cm3) / (20.0f - f.cm_alpha2) * (a - f.cm_alpha2) + f.cm3;
  return 0.0f;
}

bool gen_cl_cd_cm(aifl_one_class& f)
{
  bool finite = true;
  const float cl_p20 = ret_cl(f, 20.0f), cl_m20 = ret_cl(f, -20.0f);
  const float cd_p20 = ret_cd(f, 20.0f), cd_m20 = ret_cd(f, -20.0f);
  const float cm_p20 = ret_cm(f, 20.0f), cm_m20 = ret_cm(f, -20.0f);
  for (int r = 0; r < aifl_rows; ++r) {
    const float a = aifl_row_alpha(r);
    f.cl[r] = f.cd[r] = f.cm[r] = 0.0f;
    if (a >= -20.0f && a <= 20.0f) {
      f.cl[r] = ret_cl(f, a);
      f.cd[r] = ret_cd(f, a);
      f.cm[r] = ret_cm(f, a);
    }
    // Lift beyond the curves; where two ranges meet the later one decides.
    if (a >= -180.0f && a <= -160.0f) f.cl[r] = 0.5f * ret_cl(f, a + 180.0f);
    // The sine runs from 0 at the curve's end to 1 at the plate's peak 25 degrees on, so at -135
    // this meets 1.17 sin(-270) = 1.17.
    if (a >= -160.0f && a <= -135.0f)
      f.cl[r] = 0.5f * cl_p20 + (flat_plate_lift - 0.5f * cl_p20) * sin_deg((a + 160.0f) * 90.0f / 25.0f);
    if (a >= -135.0f && a <= -45.0f) f.cl[r] = flat_plate_lift * sin_deg(2.0f * a);
    if (a >= -45.0f && a <= -20.0f) f.cl[r] = cl_m20 + (flat_plate_lift + cl_m20) * sin_deg((a + 20.0f) * 90.0f / 25.0f);
    if (a >= 20.0f && a <= 45.0f) f.cl[r] = cl_p20 + (flat_plate_lift - cl_p20) * sin_deg((a - 20.0f) * 90.0f / 25.0f);
    if (a >= 45.0f && a <= 135.0f) f.cl[r] = flat_plate_lift * sin_deg(2.0f * a);
    if (a >= 135.0f && a <= 160.0f)
      f.cl[r] = 0.5f * cl_m20 + (flat_plate_lift + 0.5f * cl_m20) * sin_deg((a - 160.0f) * 90.0f / 25.0f);
    if (a >= 160.0f && a <= 180.0f) f.cl[r] = 0.5f * ret_cl(f, a - 180.0f);

    if (a >= -20.0f && a <= 20.0f) continue;
    // Drag and moment beyond the curves, seen from the edge the air meets.
    const float backwards = std::fabs(a) <= 90.0f ? 1.0f : 4.0f;
    // Keeps the sign of a: 170 is seen as 10, and -170 as -10.
    const float seen = std::fabs(a) <= 90.0f ? a : a > 90.0f ? 180.0f - a : -180.0f - a;
    const float cd20 = seen < 0.0f ? cd_m20 : cd_p20;
    if (std::fabs(a) >= 160.0f) {
      f.cd[r] = backwards * ret_cd(f, seen);
    } else {
      // t is 0 at 20 degrees and 1 at broadside, where the forward and backward forms meet at
      // 1.28. At 55 degrees with cd20 0.08, t is 0.5, base 0.38 and the drag about 0.714.
      const float t = (std::fabs(seen) - 20.0f) / 70.0f;
      const float base = seen == 0.0f ? 0.0f : backwards * cd20 + t * t * (flat_plate_drag - backwards * cd20);
      f.cd[r] = base + t * (flat_plate_drag * sin_deg(std::fabs(seen)) - base);
    }
    const float m = -sin_deg(a) * f.cd[r] * 0.25f;
    const float cm20 = a < 0.0f ? cm_m20 : cm_p20;
    // The blend reaches m at 45 degrees and would overshoot beyond; the clamp on the next line
    // holds it there.
    const float blend = cm20 + (m - cm20) * (std::fabs(a) - 20.0f) / 25.0f;
    f.cm[r] = std::fmin(std::fmax(blend, std::fmin(cm20, m)), std::fmax(cm20, m));
  }
  for (int r = 0; r < aifl_rows; ++r)
    if (check_nan(f.cl[r]) || check_nan(f.cd[r]) || check_nan(f.cm[r])) finite = false;
  return finite;
}

int check_nan(float x) { return std::isnan(x) || std::isinf(x) ? 1 : 0; }

float aifl_table_at(const float* table, float a)
{
  // The position along the rows, each part of the grid within its rows.
  float x = 0.0f, lo_row = 0.0f, hi_row = 0.0f;
  if (a < -20.0f) {
    x = a + 180.0f, lo_row = 0.0f, hi_row = 160.0f;
  } else if (a < 20.0f) {
    // Inverts aifl_row_alpha: 5.25 degrees gives 412.5, halfway between the rows of 5.2 and 5.3.
    x = (a + 20.0f) * 10.0f + 160.0f, lo_row = 160.0f, hi_row = 560.0f;
  } else {
    // A NaN fails both tests above and so reads the 20-degree row.
    x = a - 20.0f + 560.0f, lo_row = 560.0f, hi_row = 719.0f;
  }
  // A NaN angle has no row: it reads the range's first.
  if (!(x > lo_row)) return table[static_cast<int>(lo_row)];
  if (x >= hi_row) return table[static_cast<int>(hi_row)];
  const int lo = static_cast<int>(x);
  const float hi = static_cast<float>(lo + 1);
  return table[lo] * (hi - x) + table[lo + 1] * (1.0f - (hi - x));
}

void get_3d_coeffs_afl(const aifl_one_class& f, float ar, float e, float alpha, float* cl, float* cd, float* ld)
{
  // Lifting-line estimate: the induced angle lowers the section angle and
  // the induced drag adds cl^2 / (pi e AR).
  const float e_ar = 3.1415927f * e * ar;
  const float q = 5.729578f / e_ar;
  const float r = 1.0f / (1.0f + q);
  // fr solves 2 fr^2 - fr = r, and the angle is scaled by r / fr and the lift by fr, so the linear
  // lift slope falls by exactly r. With e = 1 and ar = 8, r is about 0.814 and fr about 0.935.
  const float fr = (1.0f + std::sqrt(1.0f + 8.0f * r)) / 4.0f;
  const float a_zero = -f.clB / f.clM;
  const float a2 = a_zero + (r / fr) * (alpha - a_zero);
  *cl = fr * aifl_table_at(f.cl, a2);
  *cd = aifl_table_at(f.cd, a2) + (*cl) * (*cl) / e_ar;
  *ld = *cd > 0.000001f ? *cl / *cd : *cl / 0.000001f;
}
