#pragma once
// Flight data recorder files: a recorded flight as text, read into the
// replay record of the user's aircraft, one sample per DATA line.
#include <string>

class xmap_class;

inline constexpr int fdr_columns = 102;

// What a load left for the recorder window: the header lines as read and
// the number of samples.
struct fdr_header {
  std::string acft, tail, time, date, pres, temp, wind;
  int records = 0;
};
extern fdr_header fdr_info;

// The help text of the column under the mouse, set while the table draws.
extern std::string descrip_str;

// One column: with a scanner reads the next field into *value_ptr (divided
// by scale) and returns 0; without one draws the column's label (label_mode)
// or value at x and returns the next column's x.
float fdr_display_dat(xmap_class* scanner, int label_mode, float x, float y, const std::string& label,
                      float* value_ptr, int is_int, float scale, const std::string& help);
