#pragma once
// The airfoil file (text, ".afl"), as one description that the reader and
// any writer walk: header versions, the device line, the order of the 30
// numbers of the parameter line, the table's angle grid and the outline a
// version-700 file implies.
#include <array>

#include "veh/aifl_one_class.h"

inline constexpr int aifl_version_current = 900;
inline constexpr int aifl_version_old = 700;  // no outline rows
inline constexpr int aifl_versions[] = {aifl_version_current, aifl_version_old, 0};
inline constexpr int aifl_device_code = 1234;
inline constexpr const char* aifl_device_line = "1234 device type code";
inline constexpr const char* aifl_column_line = "alpha cl cd cm:";

// The parameter line in file order; a null member is one of the three
// reserved integers, written 0 and skipped when read.
using aifl_param = float aifl_one_class::*;
inline constexpr std::array<aifl_param, 30> aifl_param_line = {
    &aifl_one_class::re_num,       &aifl_one_class::t_rat,         &aifl_one_class::mach_div,
    &aifl_one_class::clM,          &aifl_one_class::clB,           &aifl_one_class::almin,
    &aifl_one_class::almax,        &aifl_one_class::cl_lin_range,  &aifl_one_class::cl_pow_stall,
    &aifl_one_class::cl_max,       &aifl_one_class::cl_drop_stall, &aifl_one_class::cl_pow_post,
    &aifl_one_class::cl_drop_post, &aifl_one_class::cd_min,        nullptr,
    nullptr,                       nullptr,                        &aifl_one_class::cl_at_cd_min,
    &aifl_one_class::cd_at_10,     &aifl_one_class::cd_pow,        &aifl_one_class::lam_cl,
    &aifl_one_class::lam_width,    &aifl_one_class::lam_depth,     &aifl_one_class::lam_pow,
    &aifl_one_class::cm_alpha1,    &aifl_one_class::cm_alpha2,     &aifl_one_class::cm1,
    &aifl_one_class::cm2,          &aifl_one_class::cm3,           &aifl_one_class::cm4,
};

// Rows 160 to 560 are the fine part of the grid, -20 to +20 degrees.
inline constexpr int aifl_fine_half_rows = 200;

// The angle of attack, in degrees, that table row (0 to 720) stands for:
// tenths of a degree from -20 to +20, whole degrees beyond.
inline float aifl_row_alpha(int row)
{
  const int i = row - aifl_row_zero;
  if (i < -aifl_fine_half_rows) return static_cast<float>(i + 180);
  if (i > aifl_fine_half_rows) return static_cast<float>(i - 180);
  return 0.1f * static_cast<float>(i);
}

// The outline of a version-700 file: leading edge, over the top to the
// trailing edge, back under the bottom. The last y is a negative zero.
inline constexpr std::array<float, aifl_shape_points> aifl_old_shape_x = {
    -0.25f, -0.22f, -0.15f, 0.0f, 0.2f, 0.75f, 0.75f, 0.75f, 0.75f, 0.2f, 0.0f, -0.15f, -0.22f, -0.25f};
inline constexpr std::array<float, aifl_shape_points> aifl_old_shape_y = {
    0.0f, 0.2f, 0.4f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, -0.5f, -0.5f, -0.4f, -0.2f, -0.0f};
