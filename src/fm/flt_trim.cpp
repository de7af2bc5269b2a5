#include <cmath>
#include <cstdint>

#include "fm/flt.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "veh/veh.h"

namespace {

// Failure numbers of the trim actuators and of the trim runaways.
constexpr int fail_rudd_trim_actuator = 74;
constexpr int fail_ailn_trim_actuator = 75;
constexpr int fail_elev_trim_actuator = 76;
constexpr int fail_rudd_trim_runaway = 77;
constexpr int fail_ailn_trim_runaway = 78;
constexpr int fail_elev_trim_runaway = 79;

float clamp1(float v) { return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v); }

// One frame of trim travel at rate r. A design without a trim time would
// divide by zero; such a trim has no travel time, so it goes straight to
// the stop it is driven towards.
float moved_trim(float trim, float r, float trim_time)
{
  if (!(trim_time > 0.0f)) {
    if (r > 0.0f) return 1.0f;
    if (r < 0.0f) return -1.0f;
    return clamp1(trim);
  }
  return clamp1(trim + r * xtim.frame_period / trim_time);
}

// Direction of a runaway: smooth noise over running time, shifted by the
// slot so two aircraft with the same failure wander differently.
float runaway_direction(float rate_a, float rate_b, int slot)
{
  const float t = xtim.total_running_time;
  const float a = std::fabs(t * rate_a);
  const float b = std::fabs(t * rate_b);
  const auto i = static_cast<std::uint32_t>(a);
  const auto j = static_cast<std::uint32_t>(b);
  const float fa = a - static_cast<float>(i);
  const float fb = b - static_cast<float>(j);
  const auto stride = static_cast<std::uint32_t>(ran_nums_05);
  const std::uint32_t shift = 100u * static_cast<std::uint32_t>(slot);
  const std::uint32_t row0 = i * stride + shift;
  const std::uint32_t row1 = (i + 1u) * stride + shift;
  const auto n = static_cast<std::uint32_t>(randrat_size);
  const float r00 = randrat[(row0 + j) % n];
  const float r01 = randrat[(row0 + j + 1u) % n];
  const float r10 = randrat[(row1 + j) % n];
  const float r11 = randrat[(row1 + j + 1u) % n];
  const float v = (1.0f - fa) * ((1.0f - fb) * r00 + fb * r01) + fa * ((1.0f - fb) * r10 + fb * r11);
  return 2.0f * v - 1.0f < 0.0f ? -1.0f : 1.0f;
}

float design_time(const flt_class& f, float veh_class::*field)
{
  return f.veh_link ? f.veh_link->*field : 0.0f;
}

// Blocked: remote inhibit, the held disconnect, or the axis's runaway or
// actuator failure, tested in that order.
bool trim_blocked(const flt_class& f, int runaway, int actuator)
{
  return f.remote_trim_inhibit != 0 || f.trim_interrupt != 0 || f.broken(1, runaway, 0) || f.broken(1, actuator, 0);
}

}  // namespace

void flt_class::set_ptch_trim(float v)
{
  if (trim_blocked(*this, fail_elev_trim_runaway, fail_elev_trim_actuator)) return;
  elv_trim = v;
}

void flt_class::set_roll_trim(float v)
{
  if (trim_blocked(*this, fail_ailn_trim_runaway, fail_ailn_trim_actuator)) return;
  ail_trim = v;
}

void flt_class::set_hdng_trim(float v)
{
  if (trim_blocked(*this, fail_rudd_trim_runaway, fail_rudd_trim_actuator)) return;
  rud_trim = v;
}

void flt_class::move_ptch_trim(float r)
{
  if (trim_blocked(*this, fail_elev_trim_runaway, fail_elev_trim_actuator)) return;
  elv_trim = moved_trim(elv_trim, r, design_time(*this, &veh_class::acf_elev_trim_time));
}

void flt_class::move_roll_trim(float r)
{
  if (trim_blocked(*this, fail_ailn_trim_runaway, fail_ailn_trim_actuator)) return;
  ail_trim = moved_trim(ail_trim, r, design_time(*this, &veh_class::acf_ailn_trim_time));
}

void flt_class::move_hdng_trim(float r)
{
  if (trim_blocked(*this, fail_rudd_trim_runaway, fail_rudd_trim_actuator)) return;
  rud_trim = moved_trim(rud_trim, r, design_time(*this, &veh_class::acf_rudd_trim_time));
}

// The rotor-speed trim has no inhibit: it is a governor setting, not a
// flight-control trim.
void flt_class::move_rrpm_trim(float r)
{
  rot_trim = moved_trim(rot_trim, r, design_time(*this, &veh_class::acf_rrpm_trim_time));
}

void flt_class::run_ptch_trim()
{
  if (remote_trim_inhibit != 0 || trim_interrupt != 0) return;
  elv_trim = moved_trim(elv_trim, runaway_direction(0.06f, 0.03f, slot),
                        design_time(*this, &veh_class::acf_elev_trim_time));
}

void flt_class::run_roll_trim()
{
  if (remote_trim_inhibit != 0 || trim_interrupt != 0) return;
  ail_trim = moved_trim(ail_trim, runaway_direction(0.05f, 0.02f, slot),
                        design_time(*this, &veh_class::acf_ailn_trim_time));
}

void flt_class::run_hdng_trim()
{
  if (remote_trim_inhibit != 0 || trim_interrupt != 0) return;
  rud_trim = moved_trim(rud_trim, runaway_direction(0.04f, 0.01f, slot),
                        design_time(*this, &veh_class::acf_rudd_trim_time));
}
