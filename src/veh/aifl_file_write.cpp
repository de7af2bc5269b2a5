/*
 * Prints an airfoil record as text, taking the parameter order and the row angles from the shared
 * format description so that they match what the reader walks.
 */
#include "veh/aifl_file_write.h"

#include <iomanip>

#include "veh/aifl_file_format.h"

namespace {

// Fixed point, right-aligned in width, with decimals after the point.
struct fixed_field {
  float value;
  int width, decimals;
};

std::ostream& operator<<(std::ostream& out, const fixed_field& f)
{
  // std::setw holds for one output only, so each field sets it again; std::fixed and the precision
  // stay on the caller's stream.
  return out << std::fixed << std::setprecision(f.decimals) << std::setw(f.width) << static_cast<double>(f.value);
}

}  // namespace

void aifl_write_body(std::ostream& out, const aifl_one_class& f)
{
  out << aifl_device_line << '\n';
  const char* gap = "";
  for (const aifl_param field : aifl_param_line) {
    out << gap;
    if (field == nullptr)
      out << 0;
    else
      out << fixed_field{f.*field, 0, 6};
    gap = " ";
  }
  out << '\n' << aifl_column_line << '\n';
  for (int r = 0; r < aifl_rows; ++r)
    out << fixed_field{aifl_row_alpha(r), 6, 1} << ' ' << fixed_field{f.cl[r], 8, 5} << ' '
        << fixed_field{f.cd[r], 8, 5} << ' ' << fixed_field{f.cm[r], 8, 5} << '\n';
  for (int p = 0; p < aifl_shape_points; ++p)
    out << fixed_field{f.shape_x[p], 8, 5} << ' ' << fixed_field{f.shape_y[p], 8, 5} << '\n';
}
