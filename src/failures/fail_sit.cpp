/*
 * Draws one failure's row: a list that picks its mode and, for the four modes with a trigger
 * value, a number field beside it. Both edit the failure state of the first aircraft in flt
 * directly.
 */
#include <string>

#include "failures/fail.h"
#include "fm/flt.h"
#include "ui/btn_number.h"
#include "ui/btn_textlist.h"
#include "utl/translate.h"

namespace {

// The entries follow the mode numbers 0 to 6 and are split at '-', so no entry may contain a
// hyphen.
constexpr const char* mode_list =
    "always working-mean time until failure-exact time until failure-fail at exact speed KIAS-"
    "fail at exact altitude AGL-fail if CTRL f or JOY-inoperative";
constexpr float value_dx = 95.0f;
constexpr int value_digits = 4;
constexpr float value_max = 9999.0f;
constexpr float margin = 10.0f;  // a speed or height trigger lies beyond where the aircraft is now
constexpr float ft_per_m = 3.2808399f;

}  // namespace

void set_fail_sit(int index, float x, float y, const std::string& label)
{
  if (flt.empty() || index < 0 || index >= fail_count) return;
  flt_class& f = flt[0];
  failure_states& s = f.fail;
  const auto i = static_cast<unsigned>(index);
  BTN_textlist(x, y, &s.state[i], label, UTL_translate_string(mode_list), '-');

  const float vx = x + value_dx;
  // Read after the list is drawn, so the field matches the mode as it now stands.
  switch (s.state[i]) {
    case fail_mode_mean_time:
      BTN_flt_range(vx, y, &s.fail_mean_min[i], value_digits, 0, 1.0f, value_max, UTL_translate_string("|min"), nullptr);
      break;
    case fail_mode_exact_time:
      BTN_flt_range(vx, y, &s.fail_left_min[i], value_digits, 0, 1.0f, value_max, UTL_translate_string("|min"), nullptr);
      break;
    case fail_mode_at_speed:
      BTN_flt_range(vx, y, &s.fail_kias[i], value_digits, 0, fail_kias_now(f) + margin, value_max,
                    UTL_translate_string("|kts"), nullptr);
      break;
    case fail_mode_at_altitude:
      // The lower limit moves with the aircraft: at 100 m it is about 328 + 10 = 338 ft.
      BTN_flt_range(vx, y, &s.fail_agl_ft[i], value_digits, 0, f.y_agl * ft_per_m + margin, value_max,
                    UTL_translate_string("|ft"), nullptr);
      break;
    default: break;
  }
}
