/*
 * Moves the simulator's clocks on by one frame from a single clock reading and UTC date. The
 * reading becomes real_elapsed_time, which gives the frame times, tick flags, mouse timing and
 * colour pulse; frame_period then steps the simulated clocks. The computer's time may overwrite
 * the result, and the date rolls last, on the final local time. The tick flags are set before the
 * simulated clocks step, so sim_tick reflects the running time before this frame's step.
 */
#include <sys/time.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "shell/cons.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "ui/focus_ring.h"
#include "ui/wins.h"
#include "world/colr.h"

namespace {

// Windows that stall the frame without being part of it: the ATC message
// boxes and the open and save dialogs.
constexpr int first_dialog_window = 994;
constexpr int last_dialog_window = 999;
constexpr float seconds_per_hour = 3600.0f;

constexpr float click_quarter = 0.25f;
constexpr float click_second = 1.0f;
constexpr float mouse_rest_distance = 0.5f;

constexpr int first_pulse_slot = 93;
// Colour of each pulsing slot at full brightness.
constexpr float pulse_rgb[6][3] = {
    {1.0f, 1.0f, 1.0f}, {1.0f, 0.5f, 0.0f}, {1.0f, 0.3f, 0.3f},
    {0.3f, 0.3f, 1.0f}, {0.2f, 0.8f, 0.2f}, {0.7f, 0.7f, 0.2f},
};

// Local midnight seen within four minutes either side.
constexpr float before_midnight = 86160.0f;
constexpr float after_midnight = 240.0f;

float wrap_year(float d)
{
  while (d < 0.0f) d += static_cast<float>(xtim_days_per_year);
  while (d >= static_cast<float>(xtim_days_per_year)) d -= static_cast<float>(xtim_days_per_year);
  return d;
}

}  // namespace

float wrap_hour(float t)
{
  while (t < 0.0f) t += seconds_per_hour;
  while (t > seconds_per_hour) t -= seconds_per_hour;
  return t;
}

std::uint64_t xtim_class::microsecs()
{
  const auto clock_us = [] {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return static_cast<std::uint64_t>(tv.tv_sec) * 1000000u + static_cast<std::uint64_t>(tv.tv_usec);
  };
  static const std::uint64_t origin = clock_us();
  return clock_us() - origin;
}

std::uint64_t xtim_class::del_time(std::uint64_t* reading)
{
  static std::uint64_t shared_reading = 0;
  std::uint64_t& last = reading ? *reading : shared_reading;
  const std::uint64_t now = microsecs();
  const std::uint64_t since = now - last;
  last = now;
  return since;
}

void xtim_class::xtim_update()
{
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  xtim_update_at(static_cast<double>(microsecs()) / 1.0e6, utc);
}

void xtim_class::xtim_update_at(double clock_sec, const std::tm& utc)
{
  ++frame_count;
  // A negative start_time marks that no update has run yet, so clock_sec is expected to be zero or
  // more.
  if (start_time < 0.0) start_time = clock_sec;
  real_elapsed_time = static_cast<float>(clock_sec - start_time);
  network_time_sec = real_elapsed_time;
  advance_frame_time();
  advance_ticks();
  advance_mouse();
  pulse_colours();
  advance_sim_clocks();
  set_calendar(utc);
  follow_system_time(utc);
  roll_date();
}

void xtim_class::set_calendar(const std::tm& utc)
{
  cal_year = utc.tm_year + 1900 - 2000;
  cal_month = utc.tm_mon + 1;
  cal_day = utc.tm_mday;
}

void xtim_class::read_calendar()
{
  // Months run from 1, so 0 can only mean that no date has been set.
  if (cal_month != 0) return;
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  set_calendar(utc);
}

void xtim_class::advance_frame_time()
{
  const int win = wins.cur_win;
  const bool live = win == 0 || cons.num_cons(-1) == 2;
  if (live) {
    // The clamp holds back a stall: after a one-second hitch, 0.02 blends to 0.75 * 0.02 + 0.25 *
    // 0.0502513, about 0.0276, instead of 0.265.
    const float dc = std::clamp(real_elapsed_time - last_time_FM, xtim_min_frame_time, xtim_max_frame_time);
    smoothed_frame_period = 0.75f * smoothed_frame_period + 0.25f * dc;
    last_time_FM = real_elapsed_time;
    frame_period = smoothed_frame_period * sim_speed;
    // At four times speed a 0.02 second frame asks for 0.08 and gets 0.0502513, so high speeds are
    // capped. The test for 0 keeps the lower clamp from creeping time forward while paused.
    if (sim_speed != 0.0f) frame_period = std::clamp(frame_period, xtim_min_frame_time, xtim_max_frame_time);
    // Weighting by the frame time lets both marks decay toward the current
    // frame time in about a second, whatever the frame rate.
    const float k = smoothed_frame_period;
    frame_time_low = std::min(dc, (1.0f - k) * frame_time_low + k * k);
    frame_time_high = std::max(dc, (1.0f - k) * frame_time_high + k * k);
    last_time_UI = real_elapsed_time;
  } else if (win < first_dialog_window || win > last_dialog_window) {
    // Both stamps are kept current in each branch, so changing between flight and a window does
    // not count the time spent in the other as one frame. Here the step is neither blended nor
    // scaled by sim_speed.
    last_time_FM = real_elapsed_time;
    const float v = std::clamp(real_elapsed_time - last_time_UI, xtim_min_frame_time, xtim_max_frame_time);
    smoothed_frame_period = v;
    frame_period = v;
    last_time_UI = real_elapsed_time;
  } else {
    // A dialog holds the frame: its wait must not show up as frame time.
    last_time_FM = real_elapsed_time;
    last_time_UI = real_elapsed_time;
  }
  measured_frame_time = 0.875f * measured_frame_time + 0.125f * (real_elapsed_time - last_time_GL);
  last_time_GL = real_elapsed_time;
}

void xtim_class::advance_ticks()
{
  // Absolute differences, so a clock running backwards (replay rewind)
  // fires the flags too.
  for (int i = 0; i < xtim_tick_count; ++i) {
    sim_tick[i] = 0;
    // The stamp moves to now and not by one period, so the excess is dropped: with steady 0.02
    // second frames the 0.05 flag fires every third frame, at 0.06.
    if (std::fabs(total_running_time - sim_ot[i]) > xtim_tick_period[i]) {
      sim_ot[i] = total_running_time;
      sim_tick[i] = 1;
    }
  }
  for (int i = 0; i < xtim_tick_count; ++i) {
    real_tick[i] = 0;
    if (std::fabs(real_elapsed_time - act_ot[i]) > xtim_tick_period[i]) {
      act_ot[i] = real_elapsed_time;
      real_tick[i] = 1;
    }
  }
}

void xtim_class::advance_mouse()
{
  const float now = real_elapsed_time;
  // These four flags must be worked out before click_time is replaced below: a double click is a
  // press within a quarter second of the previous press, and a quick release is measured from its
  // own press.
  mnw.mouse_held_quarter = mnw.mouse_is_down && now > mnw.click_time + click_quarter;
  mnw.mouse_held_second = mnw.mouse_is_down && now > mnw.click_time + click_second;
  mnw.mouse_double_click = mnw.mouse_went_down && now < mnw.click_time + click_quarter;
  mnw.mouse_quick_release = mnw.mouse_went_up && now < mnw.click_time + click_quarter;
  if (mnw.mouse_went_down) {
    mnw.mouse_is_down = 1;
    mnw.mouse_move_time = now;
    mnw.click_time = now;
    BTN_unfocus_any();
  }
  if (mnw.mouse_went_up) {
    mnw.mouse_is_down = 0;
    mnw.mouse_held_quarter = 0;
  }
  if (std::fabs(mx - mnw.mouse_x) > mouse_rest_distance || std::fabs(my - mnw.mouse_y) > mouse_rest_distance)
    mnw.mouse_move_time = now;
  mx = mnw.mouse_x;
  my = mnw.mouse_y;
}

void xtim_class::pulse_colours()
{
  // Swings between 0.6 and 1.0 about 2.4 times a second.
  const float p = 0.8f + 0.2f * std::sin(15.0f * real_elapsed_time);
  for (int i = 0; i < 6; ++i)
    colr.col_assign(first_pulse_slot + i, pulse_rgb[i][0] * p, pulse_rgb[i][1] * p, pulse_rgb[i][2] * p);
  colr.pulse = p;
}

void xtim_class::advance_editor_clocks()
{
  total_running_time += frame_period;
  total_flight_time += frame_period;
  zulu_time_sec = wrap_day(zulu_time_sec + frame_period);
  local_time_sec = zulu_time_sec;
  if (timer_is_running) timer_elapsed_time_sec = wrap_hour(timer_elapsed_time_sec + frame_period);
}

void xtim_class::follow_system_time(const std::tm& utc)
{
  if (sim_speed == 0.0f || !use_system_time) return;
  const float z = static_cast<float>(utc.tm_hour * 3600 + utc.tm_min * 60 + utc.tm_sec);
  // A gap above two seconds is jumped. A smaller one closes by the fraction frame_period each
  // frame: one second off at 0.02 seconds per frame moves the clock by 0.02.
  if (std::fabs(z - zulu_time_sec) > 2.0f)
    zulu_time_sec = z;
  else
    zulu_time_sec += (z - zulu_time_sec) * frame_period;  // eased, without jitter near the second
  local_time_sec = locl_from_zulu();
  int days = 0;
  // Adds the full months before this one: 1 March gives 31 + 28, and with the day less one, 59.
  for (int m = 0; m < utc.tm_mon && m < 12; ++m) days += xtim_days_in_month[m];
  local_date_days = static_cast<float>(days + utc.tm_mday - 1);
}

void xtim_class::roll_date()
{
  if (!have_prev_locl) {
    have_prev_locl = true;
    prev_locl_time = local_time_sec;
  }
  // Only a step across midnight between the two narrow windows counts, so a jump from midday
  // changes no date. Going from 86399.9 to 0.1 adds a day, and day 364 wraps to 0; the reverse
  // step takes day 0 back to 364.
  if (prev_locl_time > before_midnight && local_time_sec < after_midnight)
    local_date_days = wrap_year(std::trunc(local_date_days + 1.0f));
  else if (prev_locl_time < after_midnight && local_time_sec > before_midnight)
    local_date_days = wrap_year(std::trunc(local_date_days - 1.0f));
  prev_locl_time = local_time_sec;
}
