#include "veh/aifl_one_class.h"

#include <cmath>
#include <cstring>
#include <string>

#include "files/file_ops_output.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "utl/txt_scan.h"
#include "utl/xmap.h"
#include "veh/aifl_file_format.h"

namespace {

// The device word: an optional "-", an optional "+", then every character
// of the word taken as a digit. False when the word is empty.
bool read_device_word(xmap_class& scanner, long long& value)
{
  while (scanner.cur < scanner.end && txt_is_blank(*scanner.cur)) ++scanner.cur;
  bool negative = false;
  if (scanner.cur < scanner.end && *scanner.cur == '-') {
    negative = true;
    ++scanner.cur;
  }
  if (scanner.cur < scanner.end && *scanner.cur == '+') ++scanner.cur;
  // Unsigned arithmetic: a garbage word wraps instead of overflowing.
  unsigned long long magnitude = 0;
  const char* const start = scanner.cur;
  while (scanner.cur < scanner.end && !txt_is_word_end(*scanner.cur))
    magnitude = magnitude * 10u + static_cast<unsigned long long>(txt_digit(*scanner.cur++));
  if (scanner.cur == start) return false;
  value = static_cast<long long>(negative ? 0u - magnitude : magnitude);
  return true;
}

void corrupt_alert(const char* first_line, const char* path, int kind)
{
  MACIBM_alert(0, first_line, path, "It is corrupt!", "Throw it away or fix it in Wingsmith!", kind);
}

}  // namespace

aifl_read aifl_one_class::load_foil_with_path(const std::string& file, int alert_kind)
{
  if (file.size() >= sizeof path) {
    MACIBM_alert(0, "String too long!", file, "", "", t_crash);
    return aifl_read::refused;
  }
  std::memcpy(path, file.c_str(), file.size() + 1);
  t_rat = 0.1f;

  xmap_class scanner(file, 0, 0);
  const int version = scanner.check_file(ouf_type_text, aifl_versions, nullptr);
  if (version == 0) return aifl_read::refused;

  long long device = 0;
  if (!read_device_word(scanner, device) || device != aifl_device_code) {
    MACIBM_alert(0, "This does not appear to be a valid Airfoil for Wingsmith!", "", "", "", alert_kind);
    return aifl_read::reported;
  }
  scanner.TXT_str_scan_eoln();

  for (const aifl_param field : aifl_param_line) {
    const float value = scanner.TXT_flt_scan();
    if (field != nullptr) this->*field = value;
  }
  scanner.TXT_str_scan_eoln();  // the rest of the parameter line
  scanner.TXT_str_scan_eoln();  // the column line

  for (int row = 0; row < aifl_rows; ++row) {
    // A table cut short would leave the rest of the airfoil zero, a wing
    // without lift or drag: such a file is refused.
    if (scanner.at_end()) {
      xer_write("Refused the airfoil file " + file + ": its table ends after " + std::to_string(row) + " of " +
                std::to_string(aifl_rows) + " rows.\n");
      return aifl_read::refused;
    }
    scanner.TXT_flt_scan();  // the angle column: the row's place gives the angle
    cl[row] = scanner.TXT_flt_scan();
    cd[row] = scanner.TXT_flt_scan();
    cm[row] = scanner.TXT_flt_scan();
    scanner.TXT_str_scan_eoln();
  }

  if (version == aifl_version_current) {
    for (int p = 0; p < aifl_shape_points; ++p) {
      shape_x[p] = scanner.TXT_flt_scan();
      shape_y[p] = scanner.TXT_flt_scan();
      scanner.TXT_str_scan_eoln();
    }
  } else {
    for (int p = 0; p < aifl_shape_points; ++p) {
      shape_x[p] = aifl_old_shape_x[static_cast<std::size_t>(p)];
      shape_y[p] = aifl_old_shape_y[static_cast<std::size_t>(p)];
    }
  }

  bool not_finite = false;
  bool negative_drag = false;
  for (int row = 0; row < aifl_rows; ++row) {
    not_finite = not_finite || !std::isfinite(cl[row]) || !std::isfinite(cd[row]) || !std::isfinite(cm[row]);
    negative_drag = negative_drag || cd[row] < 0.0f;
  }
  // One report is enough: the file is refused either way.
  if (not_finite)
    corrupt_alert("I have found a NAN value for this aifoil:", path, alert_kind);
  else if (negative_drag)
    corrupt_alert("I have found a NEGATIVE DRAG for this aifoil:", path, alert_kind);
  return not_finite || negative_drag ? aifl_read::reported : aifl_read::done;
}
