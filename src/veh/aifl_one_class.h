#pragma once
// One airfoil as read from an airfoil file: its parameters, the lift, drag
// and moment tables over the whole circle of angle of attack, and a
// 14-point outline. Plain data of fixed size; a new record is all zero.
#include <string>

inline constexpr int aifl_rows = 721;           // table rows, -180 to +180 degrees
inline constexpr int aifl_row_zero = 360;       // the row of 0 degrees
inline constexpr int aifl_shape_points = 14;    // outline points
inline constexpr int aifl_path_size = 500;      // `path` with its terminating NUL

// How reading an airfoil file ended.
enum class aifl_read {
  done,      // the record holds the file
  refused,   // the header was refused or the table is cut short; nothing was shown
  reported,  // the file cannot be flown, and an alert has said why
};

class aifl_one_class {
 public:
  char path[aifl_path_size] = {};  // the resolved path, relative to the install folder
  float re_num = 0;    // Reynolds number, millions
  float t_rat = 0;     // greatest thickness over chord
  float mach_div = 0;  // drag-divergence Mach number at zero lift
  float clM = 0;       // lift per degree
  float clB = 0;       // lift at 0 degrees
  float almin = 0;     // negative stall angle, degrees
  float almax = 0;     // positive stall angle, degrees
  float cl[aifl_rows] = {};
  float cd[aifl_rows] = {};
  float cm[aifl_rows] = {};
  float cl_lin_range = 0;   // degrees either side of 0 with linear lift
  float cl_pow_stall = 0;
  float cl_max = 0;
  float cl_drop_stall = 0;
  float cl_pow_post = 0;
  float cl_drop_post = 0;
  float cd_min = 0;
  float cl_at_cd_min = 0;
  float cd_at_10 = 0;
  float cd_pow = 0;
  float lam_cl = 0;     // centre of the low-drag bucket, in lift coefficient
  float lam_width = 0;
  float lam_depth = 0;
  float lam_pow = 0;
  float cm_alpha1 = 0;  // degrees
  float cm_alpha2 = 0;  // degrees
  float cm1 = 0;        // at -20 degrees
  float cm2 = 0;        // at cm_alpha1
  float cm3 = 0;        // at cm_alpha2
  float cm4 = 0;        // at +20 degrees
  float shape_x[aifl_shape_points] = {};  // chords from the quarter-chord point
  float shape_y[aifl_shape_points] = {};  // thicknesses across the chord

  // Fills the record from the airfoil file at path (relative to the install
  // folder). A refused header or a table cut short is left to the caller to
  // report (the reason of the latter goes to the log); a wrong device code,
  // a coefficient that is not finite or a negative drag is reported here
  // with an alert of alert_kind (an alert_kind_t), and a record read so far
  // must not be flown.
  aifl_read load_foil_with_path(const std::string& path, int alert_kind);
};
