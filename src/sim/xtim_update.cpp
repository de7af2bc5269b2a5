#include <sys/time.h>

#include <algorithm>
#include <cmath>

#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "ui/focus_ring.h"

namespace {

constexpr float max_frame_period = 1.0f;  // a stalled frame must not throw the simulation far ahead
constexpr float mouse_rest_distance = 0.5f;  // interface units

// 1 when t has entered a new period since `before`.
int ticked(float before, float t, float period)
{
  return std::floor(t / period) != std::floor(before / period) ? 1 : 0;
}

}  // namespace

std::int64_t xtim_class::microsecs()
{
  static const std::int64_t first = [] {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return static_cast<std::int64_t>(tv.tv_sec) * 1000000 + tv.tv_usec;
  }();
  timeval tv{};
  gettimeofday(&tv, nullptr);
  return static_cast<std::int64_t>(tv.tv_sec) * 1000000 + tv.tv_usec - first;
}

void xtim_class::xtim_update()
{
  const std::int64_t now = microsecs();
  const float dt = last_update_us < 0 ? 0.0f : static_cast<float>(now - last_update_us) / 1.0e6f;
  last_update_us = now;

  smoothed_frame_period = smoothed_frame_period * 0.875f + dt * 0.125f;
  frame_period = std::clamp(smoothed_frame_period * sim_speed, 0.0f, max_frame_period);

  const float real_before = real_elapsed_time;
  const float run_before = total_running_time;
  real_elapsed_time += dt;
  total_running_time += std::min(dt * sim_speed, max_frame_period);
  tick_0_1 = ticked(run_before, total_running_time, 0.1f);
  tick_0_05 = ticked(run_before, total_running_time, 0.05f);
  tick_0_025_real = ticked(real_before, real_elapsed_time, 0.025f);

  if (mnw.mouse_went_down) {
    mnw.mouse_is_down = 1;
    mnw.mouse_move_time = real_elapsed_time;
    mnw.click_time = real_elapsed_time;
    BTN_unfocus_any();
  }
  if (mnw.mouse_went_up) mnw.mouse_is_down = 0;
  if (std::fabs(mnw.mouse_x - last_mouse_x) > mouse_rest_distance ||
      std::fabs(mnw.mouse_y - last_mouse_y) > mouse_rest_distance)
    mnw.mouse_move_time = real_elapsed_time;
  last_mouse_x = mnw.mouse_x;
  last_mouse_y = mnw.mouse_y;
}
