/*
 * Calendar and clock arithmetic: wraps seconds into a day, derives a whole-hour zone from the user
 * aircraft's longitude, and splits day and second counts into parts.
 */
#include "sim/xtim.h"

#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "utl/translate.h"

xtim_class xtim;

namespace {

// Thirteen keys, because current_month_day yields month 12 for a date past the last month, which
// reads as January again.
constexpr const char* month_keys[13] = {"Jan ", "Feb ", "Mar ", "Apr ", "May ", "Jun ", "Jul ",
                                        "Aug ", "Sep ", "Oct ", "Nov ", "Dec ", "Jan "};

// Half away from zero.
int round_half_out(float x) { return x >= 0.0f ? static_cast<int>(x + 0.5f) : static_cast<int>(x - 0.5f); }

}  // namespace

float wrap_day(float t)
{
  while (t < 0.0f) t += xtim_seconds_per_day;
  while (t > xtim_seconds_per_day) t -= xtim_seconds_per_day;
  return t;
}

std::string month_name(int m)
{
  if (m < 0 || m > 12) return {};
  return UTL_translate_string(month_keys[m]);
}

int xtim_class::zone_hours() const
{
  const float lon = flt.empty() ? 0.0f : flt[0].lon_deg;
  // 15 degrees make one hour; with no correction, longitude -97.5 gives -6.5 and rounds to -7.
  return round_half_out(lon / 15.0f + gmt_correction_hours);
}

void xtim_class::current_month_day(int& month, int& day) const
{
  const float d = local_date_days;
  if (d < static_cast<float>(xtim_days_in_month[0])) {
    month = 0;
    day = static_cast<int>(d + 1.0f);
    return;
  }
  int before = 0;  // days before month m
  int m = 0;
  while (m < 12 && d >= static_cast<float>(before + xtim_days_in_month[m])) before += xtim_days_in_month[m++];
  month = m;
  // Days count from 0 but dates from 1: with a 31-day first month, 31.5 becomes day 1 of month 1.
  day = static_cast<int>(d - static_cast<float>(before) + 1.0f);
}

void xtim_class::xtim_hrs_min_sec(float t, float& h, float& m, float& s)
{
  h = std::trunc(t / 3600.0f);
  // For t = 3725: 62 whole minutes less 60 leaves 2, then 5 seconds.
  m = std::trunc(t / 60.0f) - 60.0f * h;
  s = t - 3600.0f * h - 60.0f * m;
}
