/*
 * Draws the date and time window and applies its edits in the same pass. The time slider writes
 * straight into local_time_sec, while the date slider works on a copy that is stored at the end.
 * The readouts use values saved before the sliders run, so they show an edit one frame later.
 * Local time is the master here: the zulu time is derived from it last.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "ogl/ogl_number.h"
#include "ogl/ogl_string.h"
#include "sim/xtim.h"
#include "ui/btn_frame.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_slider.h"
#include "ui/btn_window.h"
#include "utl/number_text.h"
#include "utl/translate.h"

namespace {

constexpr int box_style = 16;
constexpr float date_box_height = 110.0f;
constexpr int no_fill = 85;
constexpr int readout_style = 9;
constexpr int col_scale = 52;
constexpr int col_readout = 54;
constexpr int col_frame = 61;

constexpr float slider_x = 36.0f, slider_w = 500.0f;
constexpr float time_slider_y = 200.0f, date_slider_y = 80.0f;
// Days count from 0, so 31 December is 364.
constexpr float last_day = static_cast<float>(xtim_days_per_year - 1);

// "hh:mm" of a time of day, both fields two digits, hours held to 0..24.
std::string clock_text(float t)
{
  // 65880 gives 18 hours and 1098 - 1080 = 18 minutes, "18:18". Hour 24 is allowed because the
  // slider reaches 86400, which reads "24:00"; a limit of 23 would turn that into "23:60".
  const int hours = std::clamp(static_cast<int>(std::trunc(t / 3600.0f)), 0, 24);
  const int minutes = std::clamp(static_cast<int>(std::trunc(t / 60.0f)) - 60 * hours, 0, 60);
  std::string h, m;
  int_to_str(hours, h, 2, sf_zeros, 0);
  int_to_str(minutes, m, 2, sf_zeros, 0);
  return h + ":" + m;
}

}  // namespace

void xtim_class::xtim_wind()
{
  BTN_fillwin(1, 24);
  float next_y = 0.0f;
  BTN_subwin(0.0f, box_style, -1.0f, -1.0f, -1.0f, date_box_height, UTL_translate_string("DATE"), nullptr, &next_y);
  BTN_subwin(0.0f, box_style, -1.0f, next_y, -1.0f, -1.0f, UTL_translate_string("TIME"), nullptr, nullptr);

  // The readouts show the values as this frame found them.
  const float zulu_was = zulu_time_sec;
  const float local_was = local_time_sec;
  float date = local_date_days;
  int month = 0, day = 0;
  current_month_day(month, day);

  BTN_horz_slider(slider_x, time_slider_y, slider_w, no_fill, 0.0f, xtim_seconds_per_day, &local_time_sec, 1, "", "");
  BTN_horz_slider(slider_x, date_slider_y, slider_w, no_fill, 0.0f, last_day, &date, 1, "", "");

  // Each label starts 6 units left of the slider position it names: hour 12 lies at 36 + 250 = 286
  // and its label starts at 280.
  for (int h = 0; h <= 24; h += 2)
    OGL_number(col_scale, 30.0f + static_cast<float>(h) * slider_w / 24.0f, 188.0f, static_cast<float>(h), 2, 0,
               charset_prop, sf_plain, just_left);
  for (int i = 0; i <= 12; ++i)
    OGL_string(col_scale, 24.0f + static_cast<float>(i) * slider_w / 12.0f, 68.0f, month_name(i), 0.0f, charset_prop,
               just_left);

  BTN_frame1(readout_style, 105.0f, 158.0f, 150.0f, col_frame);
  BTN_frame1(readout_style, 105.0f, 38.0f, 150.0f, col_frame);

  BTN_bool(320.0f, 35.0f, &use_system_time,
           UTL_translate_string("always track real date and time { If you select this, Zarvex will track the system "
                                "clock of your computer."),
           0);
  BTN_flt(490.0f, 35.0f, &gmt_correction_hours, 1, 0, 1,
          UTL_translate_string("correction from GMT (should be close to 0) | (hours) { Depending on your location, "
                               "time-zone, whether or not you have daylight savings time, etc, you may put in an hour "
                               "or two offset here."));

  OGL_string(col_readout, 40.0f, 154.0f, clock_text(local_was) + UTL_translate_string(" locl"), 0.0f, charset_prop,
             just_left);
  OGL_string(col_readout, 120.0f, 154.0f, clock_text(zulu_was) + UTL_translate_string(" zulu"), 0.0f, charset_prop,
             just_left);
  // The month index can be 12 here, which month_name turns into "Jan ".
  OGL_string(col_readout, 40.0f, 34.0f, month_name(month), 0.0f, charset_prop, just_left);
  OGL_number(col_readout, 60.0f, 34.0f, static_cast<float>(day), 2, 0, charset_prop, sf_plain, just_left);

  local_date_days = date;
  // Has to follow the slider and the correction field, so that the conversion runs after both have
  // taken this frame's input.
  zulu_time_sec = zulu_from_locl();
}
